#pragma once

#include "engine/ui/graphics/Graphic.h"

#include <string>

namespace Engine {

/// A symbol of the Material icon font, by its name ("home", "arrow_back"), centred in its rectangle.
class Icon : public Graphic, public LayoutSource {
public:
    const std::string& GetIcon() const { return mName; }
    /// An unknown name logs an error and shows nothing.
    void SetIcon(std::string name);
    /// The side of the symbol's square; at 0, the shorter side of the rectangle.
    float Size() const { return mSize; }
    void SetSize(float size);

    LayoutSizes Sizes(Axis) const override { return mSize > 0 ? LayoutSizes{mSize, mSize} : LayoutSizes{}; }

    static void Describe(Type<Icon>& type);

private:
    void BuildMesh(UiMesh& mesh) override;

    std::string mName;
    uint32_t mGlyph = 0;
    float mSize = 24;
};

} // namespace Engine
