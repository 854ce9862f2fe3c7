/*
 * Checks rounded images, line drawing, mesh effects and pointer masks by their results: computed
 * radii, rendered pixels, vertices and hit tests. The radius limits are pure arithmetic and need
 * no canvas; the other tests load a UI from JSON and change its components in place. Errors that a
 * test provokes are collected with `TakeErrors` and compared, so they are part of the expected
 * behaviour.
 */
#include "engine/ui/canvas/UiRaycast.h"
#include "engine/ui/graphics/Image.h"
#include "morvana/ui/shapes/ImageRaycastMask.h"
#include "morvana/ui/shapes/MeshEffects.h"
#include "morvana/ui/shapes/MorvanaRoundCapSettings.h"
#include "morvana/ui/shapes/UIRectLine.h"
#include "support/CanvasTest.h"

using namespace Engine;
using namespace Morvana;
using namespace Testing;
using testing::ElementsAre;

namespace {

using ShapesTest = CanvasTest;
using enum Rounding::UpdateModeEnum;

TEST(Rounding, RadiiAreLimitedToTheRoomAndNeverNegative) {
    using Corners = Rounding::Corners;
    EXPECT_EQ(Rounding{}.ClampedTo({100, 4}), Corners{});
    // One corner asks for 50 in a height of 40 and gets 30, which leaves 10 for a neighbour, as 30
    // + 10 = 40. Another corner ends at 0 where the room would be negative.
    EXPECT_EQ(Rounding{.m_RadiusUL = 50}.ClampedTo({100, 40}), (Corners{30, 10, 0, 10}));
    // `round` takes half of the shorter side: 40 / 2 = 20.
    EXPECT_EQ(Rounding{.m_Mode = Rounding::UpdateModeEnum::round}.ClampedTo({100, 40}), (Corners{20, 20, 20, 20}));
    // The opposite edge is square, so the rounded one may use the full height of 40. Two such
    // corners take 80 of the width of 100.
    EXPECT_EQ((Rounding{.m_Mode = onlyOneEdge, .m_Radius = 60}.ClampedTo({100, 40})), (Corners{40, 40, 0, 0}));
    EXPECT_FALSE(Rounding{.m_Mode = uniform}.IsClampedBy({100, 40}));
    EXPECT_TRUE(Rounding{.m_Mode = uniform}.IsClampedBy({100, 4}));
}

TEST_F(ShapesTest, ARoundImageRoundsTheCornersThatItIsTold) {
    LoadUi(
        R"({"name": "A", "components": [{"type": "UiRect", "anchor": "fill"}, {"type": "UIRoundImage", "m_Mode": "onlyOneEdge", "Radius": 40}]})");
    UIRoundImage& image = ComponentAt<UIRoundImage>("/Ui/A");
    EXPECT_THAT(Screen().At(3, 96), LooksLike("#000"));
    EXPECT_THAT(Screen().At(3, 3), LooksLike("#FFF"));
    image.SetOneEdgeMode("right");
    image.SetFill(false);
    // Mode names are matched with their case, so "Round" is not `round`. The call logs an error
    // and keeps the old mode; had it rounded all corners, the pixel at (3, 96) would be black and
    // not white.
    image.SetMode("Round");
    EXPECT_THAT(TakeErrors(), ElementsAre("[UIRoundImage] Can't convert Round to enum, please check the spell."));
    EXPECT_THAT(Screen().At(3, 96), LooksLike("#FFF"));
    // The centre is black because the fill was switched off, which leaves just the outline.
    EXPECT_THAT(Screen().At(100, 50), LooksLike("#000"));
}

TEST_F(ShapesTest, CapsFollowTheRow) {
    const std::string cell =
        R"({"name": "Cell", "components": [{"type": "UIRoundImage"}, {"type": "MorvanaRoundCapSettings", "targets": ["."],
        "startSettings": {"m_Radius": 1}, "middleSettings": {"m_Radius": 2}, "endSettings": {"m_Radius": 3}, "singleSettings": {"m_Radius": 4}}]})";
    LoadUi(cell + "," + cell + "," + cell);
    // Reads the radii in the order of the children, so their sequence shows which setting each
    // cell has chosen: 1 for the first, 2 between, 3 for the last and 4 for a cell on its own.
    const auto radii = [] {
        std::vector<float> found;
        for (const UIRoundImage* image : ObjectAt("/Ui").GetAllInChildren<UIRoundImage>())
            found.push_back(image->GetRounding().m_Radius);
        return found;
    };
    EXPECT_THAT(radii(), ElementsAre(1, 2, 3));
    // No frame runs before the next check, so the remaining cells must adjust as soon as a sibling
    // is gone.
    ObjectAt("/Ui/Cell").DestroyNow();
    EXPECT_THAT(radii(), ElementsAre(1, 3));
    ObjectAt("/Ui/Cell").DestroyNow();
    EXPECT_THAT(radii(), ElementsAre(4));
}

TEST_F(ShapesTest, ALineJoinsTwoScreenPoints) {
    Device::Current().dotsPerInch = 320;
    LoadUi(
        R"({"name": "Line", "components": [{"type": "UIRectLine", "content": "Dot"}], "children": [{"name": "Dot"}]})");
    UIRectLine& line = ComponentAt<UIRectLine>("/Ui/Line");
    line.SetLine({100, 100}, {100, 300});
    EXPECT_LT(Distance(RectAt("/Ui/Line").WorldCorners()[3], {100, 300, 0}), 0.01f);
    EXPECT_TRUE(ObjectAt("/Ui/Line/Dot").IsActive());
    // Start and end are the same point, so the line has no length or direction and its content is
    // hidden.
    line.SetLine({5, 5}, {5, 5});
    EXPECT_FALSE(ObjectAt("/Ui/Line/Dot").IsActive());
}

TEST_F(ShapesTest, EffectsApplyInTheirOrder) {
    LoadUi(
        R"({"name": "A", "components": [{"type": "UiRect", "size": [60, 80]}, {"type": "Image"}, {"type": "uiGradientCircle", "scale": [1, 0]},
               {"type": "VertBend", "scale": 0, "phase": 1.5707964, "amplitude": 7}]})");
    ComponentAt<uiGradientCircle>("/Ui/A").colorGradient.colorKeys[0].color = Colors::kBlack;
    const UiVertex corner = ComponentAt<Image>("/Ui/A").MeshAt(1).vertices.at(0);
    // The corner of a 60 by 80 rectangle lies at (-30, -40). The bend has a scale of 0, so the
    // phase of a quarter turn gives a sine of 1 and an offset of 7: -40 + 7 = -33.
    EXPECT_EQ(corner.position, Vector2(-30, -33));
    // #999 is a grey of 0.6, which matches 30 / 50: the horizontal distance of the corner over
    // half the diagonal, the vertical scale being 0.
    EXPECT_THAT(corner.color, LooksLike("#999"));
}

TEST_F(ShapesTest, PointersPassThroughClearPixelsAndEdgesStayInsideTheSprite) {
    LoadUi(R"({"name": "A", "components": [{"type": "UiRect", "anchor": "fill"}, {"type": "ImageRaycastMask"}]})");
    EXPECT_THAT(TakeErrors(), ElementsAre("Image sprite not set"));
    // Without a sprite the mask logs the error and removes itself, so a new one is added below
    // once the sprite is set.
    EXPECT_EQ(ObjectAt("/Ui/A").Get<ImageRaycastMask>(), nullptr);

    Bitmap pixels(3, 1, Color32{});
    // An alpha of 1 out of 255 is already enough to catch the pointer.
    pixels.At(1, 0).a = 1;
    const Shared<Sprite> sprite = Sprite::Of(MakeAsset<Texture>(pixels));
    // The sprite covers two of the three pixels, so each is 100 wide on an image of 200: 99 falls
    // on the clear one, 101 on the other.
    sprite->rect.width = 2;
    ComponentAt<Image>("/Ui/A").SetSprite(sprite);
    ImageRaycastMask& mask = ObjectAt("/Ui/A").Add<ImageRaycastMask>();
    EXPECT_EQ(RaycastUi({99, 50}).size(), 0u);
    EXPECT_EQ(RaycastUi({101, 50}).size(), 1u);
    // The far edge at 200 would map to the third pixel, which is clear and outside the sprite. It
    // has to count as the last pixel inside, while 201 is off the image.
    EXPECT_TRUE(mask.IsRaycastLocationValid({200, 100}, nullptr));
    EXPECT_FALSE(mask.IsRaycastLocationValid({201, 50}, nullptr));
}

} // namespace
