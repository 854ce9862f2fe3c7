#pragma once

#include "engine/ui/layout/GridLayout.h"

namespace Morvana {

/// Gives a layout group the motion of its children: instead of placing each child at once, it eases it towards the
/// place that the layout computed. Adding, removing, showing or resizing one child thus makes the others slide.
template <class Group>
class ChildMotions : public Group {
public:
    /// A motion under way: one per child and axis.
    struct CoroutineItem {
        Engine::Ref<Engine::UiRect> rTarget;
        /// 0 horizontal, 1 vertical.
        int axis = 0;
        /// The inset from the parent's left edge (axis 0) or top edge (axis 1).
        float pos = 0;
        float size = 0;
        Engine::RoutineHandle cr;

        bool IsSameTarget(const Engine::UiRect& rect, int itsAxis) const {
            return rTarget.Get() == &rect && axis == itsAxis;
        }
        bool IsSameValue(float itsPos, float itsSize) const { return pos == itsPos && size == itsSize; }
    };

    /// Seconds that one motion takes.
    float AnimationTime() const { return animationTime; }
    void SetAnimationTime(float seconds) { this->Change(animationTime, seconds); }
    /// Whether children are placed at once.
    bool DisableAnimation() const { return disableAnimation; }
    void SetDisableAnimation(bool disable) { this->Change(disableAnimation, disable); }

    /// How many motions are under way.
    int MotionCount() const;

    /// The placement step that the layout rules call for every child and axis.
    void SetChildAlongAxis(Engine::UiRect* rect, int axis, float pos, float size);

    static void Describe(Engine::Type<ChildMotions>& type);

protected:
    float animationTime = 1;
    bool disableAnimation = false;

    void OnDisabled() override;

private:
    Engine::Routine Motion(Engine::Ref<Engine::UiRect> rect, int axis, float pos, float size);
    void Forget(const Engine::UiRect* rect, int axis);

    std::vector<CoroutineItem> crList;
};

/// The base of groups whose children glide to their places; it holds the motions.
class AnimatedLayoutGroup : public ChildMotions<Engine::LayoutGroup> {
public:
    static void Describe(Engine::Type<AnimatedLayoutGroup>& type);
};

/// The rules of a group that stacks its children along one axis.
class AnimatedHorizontalOrVerticalLayoutGroup : public AnimatedLayoutGroup {
public:
    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { Change(m_Spacing, spacing); }
    bool ChildForceExpandWidth() const { return m_ChildForceExpandWidth; }
    void SetChildForceExpandWidth(bool expand) { Change(m_ChildForceExpandWidth, expand); }
    bool ChildForceExpandHeight() const { return m_ChildForceExpandHeight; }
    void SetChildForceExpandHeight(bool expand) { Change(m_ChildForceExpandHeight, expand); }

    /// The group's minimum, preferred and flexible size on an axis, padding included.
    Engine::LayoutSizes CalcAlongAxis(int axis, bool isVertical) const;
    void SetChildrenAlongAxis(int axis, bool isVertical);

    static void Describe(Engine::Type<AnimatedHorizontalOrVerticalLayoutGroup>& type);

protected:
    /// The sizes of `CalcAlongAxis` less the padding, which the base adds back.
    Engine::LayoutSizes InnerSizes(Engine::Axis axis, bool isVertical) const;

    float m_Spacing = 0;
    bool m_ChildForceExpandWidth = true;
    bool m_ChildForceExpandHeight = true;

private:
    Engine::LayoutSizes SizesOf(const Engine::UiRect& child, int axis) const;
};

/// A row whose children glide to their places.
class AnimatedHorizontalLayoutGroup : public AnimatedHorizontalOrVerticalLayoutGroup {
public:
    void Arrange(Engine::Axis axis) override;

    static void Describe(Engine::Type<AnimatedHorizontalLayoutGroup>& type);

private:
    Engine::LayoutSizes MeasureChildren(Engine::Axis axis) override;
};

/// A vertical stack whose children glide to their places.
class AnimatedVerticalLayoutGroup : public AnimatedHorizontalOrVerticalLayoutGroup {
public:
    void Arrange(Engine::Axis axis) override;

    static void Describe(Engine::Type<AnimatedVerticalLayoutGroup>& type);

private:
    Engine::LayoutSizes MeasureChildren(Engine::Axis axis) override;
};

} // namespace Morvana

namespace Morvana {

/// A grid whose children glide to their cells when one comes, goes or the grid changes its shape.
class AnimatedGridLayout : public ChildMotions<Engine::GridLayout> {
public:
    static void Describe(Engine::Type<AnimatedGridLayout>& type);

private:
    void Place(Engine::UiRect& child, Engine::Axis axis, float inset, float size) override {
        SetChildAlongAxis(&child, Engine::IndexOf(axis), inset, size);
    }
};

} // namespace Morvana
