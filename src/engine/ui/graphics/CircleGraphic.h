#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

/// The largest disc or ring that its rectangle holds, or a share of it, by default clockwise from the top.
class CircleGraphic : public Graphic {
public:
    /// From 0 to 100.
    int FillPercent() const { return mFillPercent; }
    void SetFillPercent(int percent) { Change(mFillPercent, Clamp(percent, 0, 100)); }
    /// Of the ring; 0 gives a disc.
    float Thickness() const { return mThickness; }
    void SetThickness(float thickness) { Change(mThickness, thickness); }

    /// Where a share begins, in degrees anticlockwise from the right, and which way it goes from there.
    float StartAngle() const { return mStartAngle; }
    void SetStartAngle(float degrees) { Change(mStartAngle, degrees); }
    bool IsClockwise() const { return mClockwise; }
    void SetClockwise(bool clockwise) { Change(mClockwise, clockwise); }

    bool SnapsToPixels() const override { return false; }

    static void Describe(Type<CircleGraphic>& type);

private:
    void BuildMesh(UiMesh& mesh) override;

    int mFillPercent = 100;
    float mThickness = 0;
    float mStartAngle = 90;
    bool mClockwise = true;
};

} // namespace Engine
