/*
 * Loads a canvas with one graphic from JSON, draws it, and judges it by the pixels that reach the
 * screen. Show puts the graphic in a known 80 by 80 square, and Ink finds what it covered, so most
 * expectations are plain pixel coordinates with y growing upwards. Changes made to a component
 * after loading must show in the next picture. The last test also reads the logged warnings and
 * errors.
 */
#include "engine/ui/graphics/Image.h"
#include "engine/ui/internal/text/GlyphAtlas.h"
#include "engine/ui/text/Label.h"
#include "support/CanvasTest.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class GraphicsTest : public CanvasTest {
protected:
    /// One graphic, "/Ui/A", over the pixels from (60, 10) to (140, 90).
    void Show(std::string_view graphic) {
        LoadUi(
            fmt::format(R"({{"name": "A", "components": [{{"type": "UiRect", "size": [80, 80]}}, {{{}}}]}})", graphic));
    }

    // The sprite is set after loading, since its texture is made in memory. Red is its upper left
    // quarter, green the upper right and blue the lower left, so a turned or mirrored image shows
    // at once.
    Image& ShowQuarters(std::string_view settings) {
        Show(fmt::format(R"("type": "Image", {})", settings));
        Image& image = ComponentAt<Image>("/Ui/A");
        image.SetSprite(Sprite::Of(MakeAsset<Texture>(Quarters(16))));
        return image;
    }

    /// The smallest rectangle around the pixels that are not black.
    static Rect Ink() {
        const Bitmap screen = Screen();
        Vector2 low{kInfinity, kInfinity};
        Vector2 high;
        for (int y = 0; y < screen.Height(); ++y)
            for (int x = 0; x < screen.Width(); ++x)
                if (const Color32 pixel = screen.At(x, y); pixel.r + pixel.g + pixel.b > 40) {
                    low = Min(low, Vector2(float(x), float(y)));
                    // The far corner is one past the pixel, so that a single lit pixel gives a
                    // rectangle of width 1 rather than 0.
                    high = Max(high, Vector2(float(x + 1), float(y + 1)));
                }
        // A lit pixel makes high.x at least 1. Without one, low is still infinite and must not
        // reach the result.
        return high.x > 0 ? Rect::FromCorners(low, high) : Rect{};
    }
};

// Negating x also reverses the winding of the triangles, so the test that uses this needs images
// to be drawn whichever way they wind.
struct Mirror : MeshEffect {
    void ModifyMesh(UiMesh& mesh) override {
        for (UiVertex& vertex : mesh.vertices)
            vertex.position.x = -vertex.position.x;
    }
};

// The triangle names vertices that were not added here, which the canvas has to report without
// losing the other graphics.
struct BrokenGraphic : Graphic {
    void BuildMesh(UiMesh& mesh) override { mesh.AddTriangle(0, 1, 1000); }
};

TEST_F(GraphicsTest, PanelsHaveCrispSidesAndSoftCorners) {
    Show(R"("type": "Panel", "radius": 20, "borderWidth": 2, "borderColor": "#F00")");
    // The shift is less than half a pixel, and the sides must still fall on whole pixels: column
    // 59 stays black, 60 and 61 are the border and 62 is already the fill.
    RectAt("/Ui/A").SetAnchoredPosition({0.3f, -0.3f});
    const Bitmap screen = Screen();
    EXPECT_THAT((std::array{screen.At(59, 50), screen.At(60, 50), screen.At(61, 50), screen.At(62, 50)}),
                ElementsAre(LooksLike("#000"), LooksLike("#F00"), LooksLike("#F00"), LooksLike("#FFF")));
    // The corner's circle has its centre at (80, 30) and a radius of 20. The middle of this pixel
    // is about 23 away from it, so it lies outside the panel though inside its rectangle.
    EXPECT_THAT(screen.At(63, 13), LooksLike("#000"));
    int partlyCovered = 0;
    // Border and fill both have full red, so a middling value can only come from blending with the
    // black behind the curve.
    for (int x = 60; x < 80; ++x)
        partlyCovered += screen.At(x, 11).r > 30 && screen.At(x, 11).r < 225;
    EXPECT_GT(partlyCovered, 0);
}

TEST_F(GraphicsTest, ImagesAreUprightAndEffectsAlterThem) {
    Image& image = ShowQuarters(R"("mode": "simple")");
    EXPECT_THAT(Screen().At(70, 80), LooksLike("#F00"));
    EXPECT_THAT(Screen().At(70, 20), LooksLike("#00F"));
    Mirror& mirror = image.GetObject().Add<Mirror>();
    EXPECT_THAT(Screen().At(70, 80), LooksLike("#0F0"));
    // Switching the effect off must bring back the mesh as it was before, not leave the altered
    // one.
    mirror.SetEnabled(false);
    EXPECT_THAT(Screen().At(70, 80), LooksLike("#F00"));
}

TEST_F(GraphicsTest, SlicedImagesKeepTheirBorders) {
    // The border keeps 12 of the sprite's 16 columns at their own size, from x = 60 to 72. Red
    // ends after 8 of them, at 68, so 66 is red and 70 is green. An image stretched as a whole
    // would stay red up to 100.
    ShowQuarters(R"("mode": "sliced")").GetSprite()->border = {12, 0, 0, 0};
    EXPECT_THAT(Screen().At(66, 80), LooksLike("#F00"));
    EXPECT_THAT(Screen().At(70, 80), LooksLike("#0F0"));
}

TEST_F(GraphicsTest, FillsCoverTheirShare) {
    // Each rectangle follows from the 80 pixel square. A quarter filled is 20 columns from the
    // left, or with "down" the top 20 rows. "anticlockwise" starts at the top and takes the upper
    // left quarter, while the circle runs clockwise into the upper right. An amount of 7 counts as
    // full. The relative line may leave its rectangle: 1.5 times 80 is 120 wide, and its repeated
    // first point adds nothing. A line of one point draws nothing.
    const std::pair<const char*, Rect> cases[] = {
        {R"("type": "Image", "mode": "filled", "fillAmount": 0.25)", {60, 10, 20, 80}},
        {R"("type": "Image", "mode": "filled", "fillAmount": 0.25, "fillDirection": "down")", {60, 70, 80, 20}},
        {R"("type": "Image", "mode": "filled", "fillAmount": 0.25, "fillDirection": "anticlockwise")",
         {60, 50, 40, 40}},
        {R"("type": "Image", "mode": "filled", "fillAmount": 7)", {60, 10, 80, 80}},
        {R"("type": "CircleGraphic", "fillPercent": 25)", {100, 50, 40, 40}},
        {R"("type": "CircleGraphic", "fillPercent": 50, "thickness": 4)", {100, 10, 40, 80}},
        {R"("type": "LineGraphic", "relative": true, "thickness": 4, "points": [[0, 0.5], [0, 0.5], [1.5, 0.5]])",
         {60, 48, 120, 4}},
        {R"("type": "LineGraphic", "points": [[3, 3]])", {}},
        {R"("type": "Icon", "icon": "stop", "size": 48)", {88, 38, 24, 24}},
    };
    // Ink looks at the whole screen, so each graphic has to replace the one before it.
    for (const auto& [graphic, ink] : cases) {
        Show(graphic);
        EXPECT_EQ(Ink(), ink) << graphic;
    }
}

TEST_F(GraphicsTest, CrossFadesCanIgnoreTheTimeScale) {
    Show(R"("type": "Image")");
    // With the scale at 0 a fade that followed the scaled time would never move.
    Time::SetScale(0);
    ComponentAt<Image>("/Ui/A").CrossFadeAlpha(0, 1);
    Step(30);
    // Thirty steps are half of the one-second fade, and white at half alpha over black is #808080.
    EXPECT_THAT(Screen().At(100, 50), LooksLike("#808080"));
    // The fade is kept apart from the graphic's own colour, which stays as it was set.
    EXPECT_EQ(ComponentAt<Image>("/Ui/A").GetColor(), Colors::kWhite);
}

TEST_F(GraphicsTest, TextLandsInItsCornerUprightAtAnyDensity) {
    Show(R"("type": "Label", "text": "L", "fontSize": 20, "align": "topLeft")");
    const Rect small = Ink();
    EXPECT_NEAR(small.x, 61, 1);
    EXPECT_NEAR(small.Max().y, 86, 1);
    // The foot of the L reaches to the right at the bottom and leaves the top right empty, so
    // these two pixels tell an upright letter from one upside down.
    EXPECT_GT(Screen().At(int(small.Max().x) - 2, int(small.y)).r, 200);
    EXPECT_EQ(Screen().At(int(small.Max().x) - 2, int(small.Max().y) - 1).r, 0);

    ComponentAt<Label>("/Ui/A").SetAlign(Alignment::Center);
    Device::Current().dotsPerInch = 480;
    Step();
    const Rect large = Ink();
    // The letter must be drawn larger in pixels, not just placed anew; the fully lit pixel in its
    // foot below shows that it is not a blurred enlargement.
    EXPECT_NEAR(large.height, 3 * small.height, 2);
    EXPECT_NEAR(large.Center().y, 50, 1);
    EXPECT_EQ(Screen().At(int(large.Center().x), int(large.y)).r, 255);
}

TEST_F(GraphicsTest, TextSurvivesAFullAtlas) {
    Show(R"("type": "Label", "text": "Stay")");
    // Drawing the label first puts its glyphs into the atlas before the loop crowds it.
    const Rect before = Ink();
    GlyphAtlas& atlas = GlyphAtlas::Get();
    UiMesh scratch;
    // Adds one new glyph after another until the atlas moves on to another generation. The quads
    // go into a mesh that is not drawn, so the label must look the same afterwards although its
    // glyphs were placed in the earlier generation.
    for (uint32_t glyph = 1, generation = atlas.Generation(); atlas.Generation() == int(generation); ++glyph)
        atlas.AddGlyph(scratch, FontLibrary::Get().Icons(), glyph, 256, {}, {}, {});
    EXPECT_EQ(Ink(), before);
}

TEST_F(GraphicsTest, RichLabelsColourTextAndFindLinks) {
    Show(R"("type": "RichLabel", "text": "II<link=home><color=#F00>II</color></link>", "fontSize": 60)");
    const RichLabel& label = ComponentAt<RichLabel>("/Ui/A");
    const Vector2 stem = RectAt("/Ui/A").LocalToScreen(label.GetLayout().RangeRects(2, 3).at(0).Center());
    EXPECT_THAT(Screen().At(int(stem.x), int(stem.y)), LooksLike("#F00"));
    EXPECT_EQ(label.LinkAt(stem), "home");
    EXPECT_EQ(label.LinkAt({65, 50}), std::nullopt);
}

TEST_F(GraphicsTest, ALabelAsksForMoreHeightWhenItIsNarrow) {
    Show(R"("type": "Label", "text": "one two three four")");
    const Label& label = ComponentAt<Label>("/Ui/A");
    // At 80 wide the text needs two lines. Given the width that it prefers, it fits on one, and
    // the preferred height follows from the present width.
    EXPECT_EQ(label.Sizes(Axis::Vertical).preferred, 39);
    RectAt("/Ui/A").SetSize(Axis::Horizontal, label.Sizes(Axis::Horizontal).preferred);
    EXPECT_EQ(label.Sizes(Axis::Vertical).preferred, 20);
}

TEST_F(GraphicsTest, FaultsAreReportedOnceAndTheRestIsDrawn) {
    Show(R"("type": "Icon", "icon": "no_such_icon")");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no_such_icon")));

    Show(R"("type": "RichLabel", "text": "a</b>")");
    Object::Create("Broken", &ObjectAt("/Ui")).Add<BrokenGraphic>();
    // Ink draws again after this, so a fault that was reported at every drawing would appear twice
    // in the lists below.
    Screen();
    EXPECT_GT(Ink().width, 0);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("</b> closes nothing")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/Ui/Broken")));

    WriteContent("bad.ttf", "not a font");
    // A file that is no font fails at loading, where the caller can deal with it, and not at the
    // first drawing.
    EXPECT_ANY_THROW(TestContent().Load<Font>("bad.ttf"));
}

} // namespace
