#pragma once

#include "engine/scene/Object.h"

namespace Morvana {

using FramedObjects = std::vector<Engine::Ref<Engine::Object>>;

/// The box around every vertex of the active meshes on and below the objects, after `frame` has transformed them.
/// Without a mesh, an empty box at the origin.
Engine::Box GetObjectsBounds(const FramedObjects& objects, const Engine::Matrix4& frame);
/// The same along the right, up and forward axes of a view.
Engine::Box GetObjectsBounds(const FramedObjects& objects, Engine::Quaternion view);
/// Looser but quicker: the union of the active renderers' boxes in the world.
Engine::Box GetObjectsBounds(const FramedObjects& objects);

/// Where a camera turned to `view` must be for the front of a box, given in that view's axes, to take the share
/// `coverage` of its field of view in the tighter direction, centred. Within a part of its picture (viewport units,
/// 0 to 1), the same for that part alone.
Engine::Vector3 GetCameraFromPosition(const Engine::Box& box, float fieldOfView, float aspect, Engine::Quaternion view,
                                      float coverage, const Engine::Rect& within = {0, 0, 1, 1});

/// The part of `screen` free of all `panels` in which a box `aspect` times as wide as it is high can be shown the
/// largest, the more so the nearer it is to the middle across. The whole screen when the panels leave nothing.
Engine::Rect FreeArea(const Engine::Rect& screen, const std::vector<Engine::Rect>& panels, float aspect);

/// The two angles of an orbiter, in half turns, from which it has that view.
Engine::Vector2 OrbiterAnglesFor(Engine::Quaternion view);

/// The horizontal angle that means the same as `target` and is the shorter way round from `current`.
float ShortWayRound(float current, float target);

} // namespace Morvana
