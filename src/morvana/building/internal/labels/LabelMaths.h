#pragma once

#include "engine/base/Maths.h"

#include <vector>

// The geometry of labels, all in screen pixels.
namespace Morvana {

/// The pull on a label towards `point`, by how much farther it is than its own diagonal plus `radius`; a push when it
/// is nearer. Its strength is kept from `least` to `most`.
Engine::Vector2 ForceToward(const Engine::Rect& label, Engine::Vector2 point, float radius, float least, float most);

/// The least shift that brings `label` inside `area` shrunk by `margin` on each side; along an axis where it cannot
/// fit, the shift that centres it.
Engine::Vector2 ShiftInside(const Engine::Rect& label, const Engine::Rect& area, float margin);

/// The shortest shift, straight up, down, left or right, that takes `label` at least `margin` away from `area` and
/// keeps it inside `room`; none when they are that far apart already, or when no such shift stays inside.
Engine::Vector2 ShiftOutside(const Engine::Rect& label, const Engine::Rect& area, float margin,
                             const Engine::Rect& room);

/// The shortest shift that takes `label` `margin` away from all of `areas` and keeps it inside `room`, by way of
/// at most two of them; none when it is clear already, or when no such shift is found.
Engine::Vector2 ShiftClear(const Engine::Rect& label, const std::vector<Engine::Rect>& areas, float margin,
                           const Engine::Rect& room);

/// Whether two rectangles overlap once each is scaled about its centre. Touching is not overlapping.
bool ScaleOverlapRect(const Engine::Rect& first, float firstScale, const Engine::Rect& second, float secondScale);

/// Which way the path from `a` through `b` to `c` turns: 1 left, -1 right, 0 not at all.
int orientation(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c);
/// Whether `c` lies on the segment from `a` to `b`.
bool pointOnLine(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c);
/// Whether the segments p1-p2 and p3-p4 have a point in common.
bool segmentsIntersect(Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p3, Engine::Vector2 p4);

} // namespace Morvana
