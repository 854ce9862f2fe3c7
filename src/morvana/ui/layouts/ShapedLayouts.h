#pragma once

#include "engine/scene/WiredEvent.h"
#include "engine/ui/layout/GridLayout.h"

namespace Morvana {

/// Places its children evenly on a circle or an arc, each at `cellSize`.
///
/// Angle 0 is to the right of the centre, and angles grow clockwise on screen (anticlockwise with `inverseCircle`).
class CircleLayout : public Engine::LayoutGroup {
public:
    Engine::Vector2 CellSize() const { return m_CellSize; }
    void SetCellSize(Engine::Vector2 size) { Change(m_CellSize, size); }
    float CircleRadius() const { return m_CircleRadius; }
    void SetCircleRadius(float radius) { Change(m_CircleRadius, radius); }
    bool InverseCircle() const { return m_InverseCircle; }
    void SetInverseCircle(bool inverse) { Change(m_InverseCircle, inverse); }
    /// The angle of the first child, in degrees.
    float CircleOffset() const { return m_CircleOffset; }
    void SetCircleOffset(float degrees) { Change(m_CircleOffset, degrees); }
    /// The angle spread over all the children: with 360 the first and the last do not meet.
    float CircleRange() const { return m_CircleRange; }
    void SetCircleRange(float degrees) { Change(m_CircleRange, degrees); }

    /// The point at `distance` from the origin in the direction of `degreAngle`, in y-up axes.
    static Engine::Vector2 ParametricToOrtho(float degreAngle, float distance);

    void Arrange(Engine::Axis axis) override;

    static void Describe(Engine::Type<CircleLayout>& type);

private:
    Engine::LayoutSizes MeasureChildren(Engine::Axis axis) override;

    Engine::Vector2 m_CellSize{100, 100};
    float m_CircleRadius = 200;
    bool m_InverseCircle = false;
    float m_CircleOffset = 0;
    float m_CircleRange = 360;
};

/// A grid whose every other row (or column) is shifted by half a cell: a honeycomb.
class HexagonalGrid : public Engine::LayoutGroup {
public:
    using Corner = Engine::GridLayout::Corner;
    using Axis = Engine::Axis;
    using Constraint = Engine::GridLayout::Constraint;
    enum class HexLayout { HorizontalEven, HorizontalOdd, VerticalEven, VerticalOdd };

    Corner StartCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner corner) { Change(m_StartCorner, corner); }
    Axis StartAxis() const { return m_StartAxis; }
    void SetStartAxis(Axis axis) { Change(m_StartAxis, axis); }
    Engine::Vector2 CellSize() const { return m_CellSize; }
    void SetCellSize(Engine::Vector2 size) { Change(m_CellSize, size); }
    Engine::Vector2 Spacing() const { return m_Spacing; }
    void SetSpacing(Engine::Vector2 spacing) { Change(m_Spacing, spacing); }
    Constraint GetConstraint() const { return m_Constraint; }
    void SetConstraint(Constraint constraint) { Change(m_Constraint, constraint); }
    /// A count below 1 counts as 1.
    int ConstraintCount() const { return m_ConstraintCount; }
    void SetConstraintCount(int count) { Change(m_ConstraintCount, count); }
    HexLayout HexagonalLayout() const { return m_HexagonalLayout; }
    void SetHexagonalLayout(HexLayout layout) { Change(m_HexagonalLayout, layout); }

    /// The shift of a cell on a line of this parity, for the group's alignment.
    Engine::Vector2 ShiftOf(bool oddLine) const;

    void Arrange(Engine::Axis axis) override;

    static void Describe(Engine::Type<HexagonalGrid>& type);

private:
    Engine::LayoutSizes MeasureChildren(Engine::Axis axis) override;
    float Span(int axis, int cells) const;
    int Count() const { return std::max(1, m_ConstraintCount); }

    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    Engine::Vector2 m_CellSize{100, 100};
    Engine::Vector2 m_Spacing;
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
    HexLayout m_HexagonalLayout = HexLayout::HorizontalEven;
};

/// Overrides chosen settings of a grid, and has the grid and the scroll view that holds it rebuild.
class CustomGridLayoutSetting : public Engine::Component {
public:
    bool overrideCorner = false;
    Engine::GridLayout::Corner startCorner = Engine::GridLayout::Corner::UpperLeft;
    bool overrideAxis = false;
    Engine::Axis startAxis = Engine::Axis::Horizontal;
    bool overrideCellSize = false;
    Engine::Vector2 cellSize{100, 100};
    bool overrideSpacing = false;
    Engine::Vector2 spacing;
    bool overrideConstraint = false;
    Engine::GridLayout::Constraint constraint = Engine::GridLayout::Constraint::Flexible;
    bool overrideConstraintCount = false;
    int constraintCount = 2;
    bool ApplySettingOnEnable = true;
    /// The grid on the same object when none is set.
    Engine::Ref<Engine::GridLayout> gridTarget;

    void ApplySettings();

    static void Describe(Engine::Type<CustomGridLayoutSetting>& type);

private:
    void OnEnabled() override;
    Engine::Routine Rebuild(Engine::Ref<Engine::GridLayout> grid);
};

/// Sizes the cells of a grid in proportion to a model rectangle, one way on portrait screens and one on landscape.
class RelativeGridLayoutCellSetting : public Engine::Component, public Engine::RectListener {
public:
    struct Settings {
        Engine::Padding padding;
        Engine::GridLayout::Corner startCorner = Engine::GridLayout::Corner::UpperLeft;
        Engine::Axis startAxis = Engine::Axis::Horizontal;
        Engine::Vector2 spacing;
        /// Fractions of the model's width and height.
        Engine::Vector2 relativeCellSize{0.5f, 0.5f};
        /// Added to the relative size.
        Engine::Vector2 constantCellSize;
        Engine::GridLayout::Constraint constraint = Engine::GridLayout::Constraint::Flexible;
        int constraintCount = 2;
        Engine::WiredEvent<> onSettingsApplied;

        Engine::Vector2 GetCellSize(const Engine::UiRect& model) const;
        void ApplySettings(Engine::GridLayout& grid, const Engine::UiRect& model);

        static void Describe(Engine::Type<Settings>& type);
    };

    Settings portraitScreenSettings;
    Settings landscapeScreenSettings;
    bool ApplySettingOnEnable = true;
    Engine::Ref<Engine::GridLayout> gridTarget;
    /// Its own rectangle when none is set.
    Engine::Ref<Engine::UiRect> rectModel;

    void ApplySettings();

    static void Describe(Engine::Type<RelativeGridLayoutCellSetting>& type);

private:
    void OnEnabled() override;
    void OnRectResized() override;
};

/// Keeps a grid's cells as large as a model rectangle.
class GridItemSize : public Engine::Component {
public:
    Engine::Ref<Engine::UiRect> rectTarget;

    static void Describe(Engine::Type<GridItemSize>& type);

private:
    void OnCreated() override;
    void OnFrame() override;

    Engine::Ref<Engine::GridLayout> mGrid;
};

} // namespace Morvana
