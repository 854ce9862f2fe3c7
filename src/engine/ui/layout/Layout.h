#pragma once

// Layout runs in four passes over a tree of rectangles: widths are measured from the leaves up and handed out from the
// root down, then heights likewise, so that a height may depend on a width (wrapped text).

namespace Engine {

class Object;

enum class Axis { Horizontal, Vertical };
inline constexpr Axis kAxes[] = {Axis::Horizontal, Axis::Vertical};

/// The axis as an index into a vector.
constexpr int IndexOf(Axis axis) {
    return static_cast<int>(axis);
}

/// What a rectangle asks for along one axis; a negative value states no wish.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    /// The share of the room that is left once all siblings have their preferred size.
    float flexible = -1;
};

/// Implemented by components that know how much room their object needs.
class LayoutSource {
public:
    /// Called after the children were measured and before `Sizes` is read.
    virtual void Measure(Axis) {}
    virtual LayoutSizes Sizes(Axis axis) const = 0;
    /// Among the sources of one object, the wish of the highest priority counts, and among equals the largest.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~LayoutSource() = default;
};

/// Implemented by components that set the rectangle of their object, or those of its children.
class LayoutController {
public:
    virtual void Arrange(Axis axis) = 0;
    /// Controllers of children run after those of the object itself, and tie the children into the object's layout.
    virtual bool ArrangesChildren() const { return false; }

protected:
    ~LayoutController() = default;
};

namespace Layout {

/// The combined wishes of the object's enabled sources: nothing is negative, and preferred is at least the minimum.
LayoutSizes SizesOf(const Object& object, Axis axis);

/// Has the layout that the object takes part in run again before the next drawing.
void MarkDirty(Object& object);
/// Like `MarkDirty`, unless it is that very layout that has just resized the object.
void MarkResized(Object& object);
/// Runs the layout of the object and of all that it arranges, now.
void RebuildNow(Object& object);
/// Runs every layout that is due.
void Flush();

/// How many layouts have run so far.
int RebuildCount();

} // namespace Layout

} // namespace Engine
