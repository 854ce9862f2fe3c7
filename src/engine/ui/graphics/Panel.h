#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

/// A rectangle with smoothly rounded corners, and optionally a border and a shadow.
class Panel : public Graphic {
public:
    /// Half the shorter side, or more, gives a disc or a pill.
    float Radius() const { return mRadius; }
    void SetRadius(float radius) { Change(mRadius, radius); }
    /// The border lies inside the rectangle.
    float BorderWidth() const { return mBorderWidth; }
    void SetBorderWidth(float width) { Change(mBorderWidth, width); }
    Color BorderColor() const { return mBorderColor; }
    void SetBorderColor(Color color) { Change(mBorderColor, color); }
    /// How far the shadow reaches. None lies under the panel, which may be translucent.
    float Shadow() const { return mShadow; }
    void SetShadow(float reach) { Change(mShadow, reach); }
    Color ShadowColor() const { return mShadowColor; }
    void SetShadowColor(Color color) { Change(mShadowColor, color); }

    static void Describe(Type<Panel>& type);

private:
    void BuildMesh(UiMesh& mesh) override;

    float mRadius = 0;
    float mBorderWidth = 0;
    Color mBorderColor = Colors::kWhite;
    float mShadow = 0;
    Color mShadowColor{0, 0, 0, 0.18f};
};

} // namespace Engine
