#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Sets its children at their preferred size from left to right, and starts a new row when one is full.
class FlowLayout : public LayoutGroup {
public:
    Vector2 Spacing() const { return mSpacing; }
    void SetSpacing(Vector2 spacing) { Change(mSpacing, spacing); }

    void Arrange(Axis axis) override;

    static void Describe(Type<FlowLayout>& type);

private:
    struct Row {
        std::vector<UiRect*> children;
        Vector2 size;
    };

    LayoutSizes MeasureChildren(Axis axis) override;
    float WidthOf(const UiRect& child) const;
    std::vector<Row> Rows() const;
    float HeightOf(const std::vector<Row>& rows) const;

    Vector2 mSpacing;
};

} // namespace Engine
