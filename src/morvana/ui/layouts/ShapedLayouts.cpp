/*
 * Places UI children on circles and honeycomb grids, and pushes settings into ordinary grids. Both
 * layout groups work alike: measuring reports a size per axis, and Arrange claims the children in
 * either pass but positions them only in the vertical one, when width and height are both known.
 * Two of the setting components resolve a target grid and write to it through its setters, either
 * on enabling or on request; one then switches the grid off for a frame, the other also reacts to
 * resizing. The last component polls a rectangle instead and copies its size into the grid's
 * cells.
 */
#include "morvana/ui/layouts/ShapedLayouts.h"

#include "engine/base/ScopeGuard.h"
#include "engine/device/Device.h"
#include "engine/ui/widgets/ScrollView.h"

using namespace Engine;

namespace Morvana {

namespace {

/// Shares of a cell by which a line moves for left (upper), centre (middle) and right (lower) alignments.
constexpr std::array kForward{0.5f, 0.25f, 0.f};
// For a given alignment the two tables differ by exactly half a cell, which is what makes
// neighbouring lines interlock. Changing an entry in one needs the same change in the other.
constexpr std::array kBackward{0.f, -0.25f, -0.5f};

} // namespace

Vector2 CircleLayout::ParametricToOrtho(float degreAngle, float distance) {
    const float radians = degreAngle * kDegreesToRadians;
    return {std::cos(radians) * distance, std::sin(radians) * distance};
}

LayoutSizes CircleLayout::MeasureChildren(Axis axis) {
    // The circle runs through the cell centres, so half a cell sticks out on either side: radius
    // 200 and cells of 100 give 500. The number of children plays no part.
    const float size = 2 * m_CircleRadius + m_CellSize[IndexOf(axis)];
    return {size, size, -1};
}

void CircleLayout::Arrange(Axis axis) {
    const std::vector<UiRect*> children = Children();
    for (UiRect* child : children)
        child->Drive(*this);
    // Both axes are placed once the height is known.
    if (axis != Axis::Vertical || children.empty())
        return;
    const Vector2 room = GetRect().Size();
    // Dividing by the count, not by the count less one, leaves a gap of one step after the last
    // child: four children over 360 degrees stand at 0, 90, 180 and 270. The empty case has
    // already returned, so the divisor is at least 1.
    const float step = (m_InverseCircle ? -m_CircleRange : m_CircleRange) / float(children.size());
    for (std::size_t index = 0; index < children.size(); ++index) {
        const Vector2 offset = ParametricToOrtho(m_CircleOffset + step * float(index), m_CircleRadius);
        // The first term centres the cell in the rectangle and the offset moves it out to the
        // circle. In a 500 by 500 rectangle with cells of 100, radius 200 and angle 0, the insets
        // are 400 and 200.
        children[index]->SetInsetAndSize(Axis::Horizontal, (room.x - m_CellSize.x) / 2 + offset.x, m_CellSize.x);
        children[index]->SetInsetAndSize(Axis::Vertical, (room.y - m_CellSize.y) / 2 + offset.y, m_CellSize.y);
    }
}

void CircleLayout::Describe(Type<CircleLayout>& type) {
    type.Inherits<LayoutGroup>()
        .Setting("cellSize", &CircleLayout::m_CellSize, &CircleLayout::SetCellSize)
        .Setting("circleRadius", &CircleLayout::m_CircleRadius, &CircleLayout::SetCircleRadius)
        .Setting("inverseCircle", &CircleLayout::m_InverseCircle, &CircleLayout::SetInverseCircle)
        .Setting("circleOffset", &CircleLayout::m_CircleOffset, &CircleLayout::SetCircleOffset)
        .Setting("circleRange", &CircleLayout::m_CircleRange, &CircleLayout::SetCircleRange);
}

// The length of a run of cells with gaps only between them: three cells of 100 with spacing 10
// take 110 * 3 - 10 = 320.
float HexagonalGrid::Span(int axis, int cells) const {
    return (m_CellSize[axis] + m_Spacing[axis]) * float(cells) - m_Spacing[axis];
}

LayoutSizes HexagonalGrid::MeasureChildren(Axis axis) {
    const int count = int(Children().size());
    if (axis == Axis::Horizontal) {
        int least = 1;
        // With no constraint the preferred width aims at a roughly square block, so 10 children
        // ask for 4 columns, while the minimum stays at one column.
        int wanted = CeilToInt(std::sqrt(double(count)));
        if (m_Constraint == Constraint::FixedColumnCount)
            least = wanted = Count();
        else if (m_Constraint == Constraint::FixedRowCount)
            least = wanted = Grid::LinesFor(count, Count());
        return {Span(0, least), Span(0, wanted), -1};
    }
    // Unlike the column count, the flexible row count depends on the rectangle's current width, so
    // the width has to be settled before this axis is measured. Dividing as double keeps the
    // fraction for rounding up: 10 children at 4 per row need 3 rows.
    int rows = 0;
    if (m_Constraint == Constraint::FixedRowCount)
        rows = Count();
    else if (m_Constraint == Constraint::FixedColumnCount)
        rows = Grid::LinesFor(count, Count());
    else
        rows = CeilToInt(double(count) / Grid::FitIn(GetRect().Size().x - GetPadding().Sum(Axis::Horizontal),
                                                     m_CellSize.x, m_Spacing.x));
    return {Span(1, rows), Span(1, rows), -1};
}

Vector2 HexagonalGrid::ShiftOf(bool oddLine) const {
    const bool rows = m_HexagonalLayout == HexLayout::HorizontalEven || m_HexagonalLayout == HexLayout::HorizontalOdd;
    // In the Even layouts the odd lines take the forward share, and in the Odd layouts the even
    // lines do; the remaining lines take the backward share.
    const bool forward =
        oddLine == (m_HexagonalLayout == HexLayout::HorizontalEven || m_HexagonalLayout == HexLayout::VerticalEven);
    const std::array<float, 3>& shares = forward ? kForward : kBackward;
    // The alignment is read as a 3 by 3 table stored row by row: the remainder gives left, centre
    // or right, and the quotient upper, middle or lower. With HorizontalEven and cells 100 wide,
    // left alignment shifts odd rows by 50 and even rows by 0, while centre gives 25 and -25,
    // keeping the block balanced.
    if (rows)
        return {shares.at(std::size_t(Align()) % 3) * m_CellSize.x, 0};
    return {0, shares.at(std::size_t(Align()) / 3) * m_CellSize.y};
}

void HexagonalGrid::Arrange(Axis axis) {
    const std::vector<UiRect*> children = Children();
    for (UiRect* child : children)
        child->Drive(*this);
    if (axis != Axis::Vertical || children.empty())
        return;
    const int count = int(children.size());
    const Vector2 room{InnerSize(Axis::Horizontal), InnerSize(Axis::Vertical)};
    const Grid::Cells cells = Grid::CountsOf(m_Constraint, Count(), count, room, m_CellSize, m_Spacing);
    const Grid::Shape shape = Grid::ShapeOf(cells, m_StartAxis, count);
    // The block is aligned by the cells it really occupies and without the line shift, which is
    // added per cell below.
    const Vector2 start{StartOffset(Axis::Horizontal, Span(0, shape.actual.x)),
                        StartOffset(Axis::Vertical, Span(1, shape.actual.y))};
    const bool rows = m_HexagonalLayout == HexLayout::HorizontalEven || m_HexagonalLayout == HexLayout::HorizontalOdd;
    for (int index = 0; index < count; ++index) {
        const Grid::Cells cell = Grid::CellOf(index, shape, m_StartAxis, m_StartCorner);
        // Parity comes from the cell's row or column, not from the child's index, so a whole line
        // moves together whichever axis is filled first.
        const Vector2 shift = ShiftOf((rows ? cell.y : cell.x) % 2 == 1);
        // Cell size plus spacing is the pitch of the grid. With cells of 100, no spacing, a start
        // of 0 and an odd-row shift of 50, the cell in column 1 of row 1 gets a horizontal inset
        // of 150.
        const Vector2 inset = start + shift + (m_CellSize + m_Spacing) * Vector2{float(cell.x), float(cell.y)};
        children[std::size_t(index)]->SetInsetAndSize(Axis::Horizontal, inset.x, m_CellSize.x);
        children[std::size_t(index)]->SetInsetAndSize(Axis::Vertical, inset.y, m_CellSize.y);
    }
}

void HexagonalGrid::Describe(Type<HexagonalGrid>& type) {
    type.Inherits<LayoutGroup>()
        .Setting("startCorner", &HexagonalGrid::m_StartCorner, &HexagonalGrid::SetStartCorner)
        .Setting("startAxis", &HexagonalGrid::m_StartAxis, &HexagonalGrid::SetStartAxis)
        .Setting("cellSize", &HexagonalGrid::m_CellSize, &HexagonalGrid::SetCellSize)
        .Setting("spacing", &HexagonalGrid::m_Spacing, &HexagonalGrid::SetSpacing)
        .Setting("constraint", &HexagonalGrid::m_Constraint, &HexagonalGrid::SetConstraint)
        .Setting("constraintCount", &HexagonalGrid::m_ConstraintCount, &HexagonalGrid::SetConstraintCount)
        .Setting("hexagonalLayout", &HexagonalGrid::m_HexagonalLayout, &HexagonalGrid::SetHexagonalLayout);
}

void CustomGridLayoutSetting::OnEnabled() {
    if (ApplySettingOnEnable)
        ApplySettings();
}

// Writes only the settings whose override flag is set, so the others keep whatever the grid
// already has. Without a grid, it logs an error and changes nothing.
void CustomGridLayoutSetting::ApplySettings() {
    const Ref<GridLayout> grid = gridTarget ? gridTarget : Ref(Get<GridLayout>());
    if (!grid) {
        Log::Error("No target CustomGridLayoutSetting");
        return;
    }
    if (overrideCorner)
        grid->SetStartCorner(startCorner);
    if (overrideAxis)
        grid->SetStartAxis(startAxis);
    if (overrideCellSize)
        grid->SetCellSize(cellSize);
    if (overrideSpacing)
        grid->SetSpacing(spacing);
    if (overrideConstraint)
        grid->SetConstraint(constraint);
    if (overrideConstraintCount)
        grid->SetConstraintCount(constraintCount);
    // On an inactive object the settings are still written, but the off-and-on cycle is not
    // started.
    if (GetObject().IsActiveInHierarchy())
        Start(Rebuild(grid));
}

// Turns the grid and any scroll view above it off, waits one frame, and lets the guard turn them
// on again, the grid before the scroll view. The caller has already checked the grid, which is
// dereferenced at once.
Routine CustomGridLayoutSetting::Rebuild(Ref<GridLayout> grid) {
    const Ref<ScrollView> scroll = grid->GetObject().GetInParents<ScrollView>();
    if (scroll)
        scroll->SetEnabled(false);
    grid->SetEnabled(false);
    // Also when this object goes inactive in the frame between.
    const ScopeGuard restore([grid, scroll] {
        // Both handles are tested again because either object may have been destroyed during the
        // wait.
        if (grid)
            grid->SetEnabled(true);
        if (scroll)
            scroll->SetEnabled(true);
    });
    AWAIT(Wait::NextFrame());
}

void CustomGridLayoutSetting::Describe(Type<CustomGridLayoutSetting>& type) {
    using Setting = CustomGridLayoutSetting;
    // These fields are registered without setters, so changing one does not reach the grid by
    // itself; ApplySettings has to run, and is therefore offered as an operation.
    type.Setting("overrideCorner", &Setting::overrideCorner)
        .Setting("startCorner", &Setting::startCorner)
        .Setting("overrideAxis", &Setting::overrideAxis)
        .Setting("startAxis", &Setting::startAxis)
        .Setting("overrideCellSize", &Setting::overrideCellSize)
        .Setting("cellSize", &Setting::cellSize)
        .Setting("overrideSpacing", &Setting::overrideSpacing)
        .Setting("spacing", &Setting::spacing)
        .Setting("overrideConstraint", &Setting::overrideConstraint)
        .Setting("constraint", &Setting::constraint)
        .Setting("overrideConstraintCount", &Setting::overrideConstraintCount)
        .Setting("constraintCount", &Setting::constraintCount)
        .Setting("ApplySettingOnEnable", &Setting::ApplySettingOnEnable)
        .Setting("gridTarget", &Setting::gridTarget)
        .Operation("ApplySettings", &Setting::ApplySettings);
}

Vector2 RelativeGridLayoutCellSetting::Settings::GetCellSize(const UiRect& model) const {
    // Works per component: a 400 by 300 model with fractions of 0.5 and a constant of 10 by 10
    // gives cells of 210 by 160.
    return model.Size() * relativeCellSize + constantCellSize;
}

void RelativeGridLayoutCellSetting::Settings::ApplySettings(GridLayout& grid, const UiRect& model) {
    grid.SetPadding(padding);
    grid.SetStartCorner(startCorner);
    grid.SetStartAxis(startAxis);
    grid.SetCellSize(GetCellSize(model));
    grid.SetSpacing(spacing);
    grid.SetConstraint(constraint);
    grid.SetConstraintCount(constraintCount);
    // Raised last, so that listeners find the grid with the complete set of settings.
    onSettingsApplied.Raise();
}

void RelativeGridLayoutCellSetting::ApplySettings() {
    const Ref<GridLayout> grid = gridTarget ? gridTarget : Ref(Get<GridLayout>());
    if (!grid) {
        Log::Error("No target Grid RelativeGridLayoutCellSetting");
        return;
    }
    const Ref<UiRect> model = rectModel ? rectModel : Ref(Get<UiRect>());
    if (!model) {
        Log::Error("No target Rect RelativeGridLayoutCellSetting");
        return;
    }
    const Vector2 screen = Device::Current().ScreenSize();
    // A pointer rather than a copy, so that the event raised belongs to the chosen member.
    // Landscape is the default and also covers a square screen.
    Settings* chosen = &landscapeScreenSettings;
    if (screen.x < screen.y) {
        const Vector2 cell = portraitScreenSettings.GetCellSize(*model);
        // A portrait screen gets its own settings only while their cells are at most twice as high
        // as wide. With fractions of 0.5 and no constant, a 300 by 600 model gives 150 by 300 and
        // passes, but 300 by 800 gives 150 by 400 and falls back to landscape.
        if (cell.y <= 2 * cell.x)
            chosen = &portraitScreenSettings;
    }
    chosen->ApplySettings(*grid, *model);
}

void RelativeGridLayoutCellSetting::OnEnabled() {
    if (ApplySettingOnEnable)
        ApplySettings();
}

// Not subject to ApplySettingOnEnable: clearing that flag skips only the application on enabling.
void RelativeGridLayoutCellSetting::OnRectResized() {
    ApplySettings();
}

void RelativeGridLayoutCellSetting::Settings::Describe(Type<Settings>& type) {
    type.Setting("padding", &Settings::padding)
        .Setting("startCorner", &Settings::startCorner)
        .Setting("startAxis", &Settings::startAxis)
        .Setting("spacing", &Settings::spacing)
        .Setting("relativeCellSize", &Settings::relativeCellSize)
        .Setting("constantCellSize", &Settings::constantCellSize)
        .Setting("constraint", &Settings::constraint)
        .Setting("constraintCount", &Settings::constraintCount)
        .Setting("onSettingsApplied", &Settings::onSettingsApplied);
}

void RelativeGridLayoutCellSetting::Describe(Type<RelativeGridLayoutCellSetting>& type) {
    using Setting = RelativeGridLayoutCellSetting;
    type.Setting("portraitScreenSettings", &Setting::portraitScreenSettings)
        .Setting("landscapeScreenSettings", &Setting::landscapeScreenSettings)
        .Setting("ApplySettingOnEnable", &Setting::ApplySettingOnEnable)
        .Setting("gridTarget", &Setting::gridTarget)
        .Setting("rectModel", &Setting::rectModel)
        .Operation("ApplySettings", &Setting::ApplySettings);
}

void GridItemSize::OnCreated() {
    mGrid = Get<GridLayout>();
}

// Does nothing while the grid or the model is absent, leaving the last cell size in place. The
// comparison keeps the setter from being called on frames where the size has not changed.
void GridItemSize::OnFrame() {
    if (!mGrid || !rectTarget)
        return;
    const Vector2 size = rectTarget->Size();
    if (mGrid->CellSize() != size)
        mGrid->SetCellSize(size);
}

void GridItemSize::Describe(Type<GridItemSize>& type) {
    type.Requires<GridLayout>().Setting("rectTarget", &GridItemSize::rectTarget);
}

} // namespace Morvana
