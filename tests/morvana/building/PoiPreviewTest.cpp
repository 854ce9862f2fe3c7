#include "morvana/building/hub/PoiPreviews.h"

#include "engine/ui/layout/Fitters.h"
#include "morvana/plugins/MorvanaStreamingAssetsMap.h"
#include "support/DataFolderTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

struct PoiPreviewTest : Testing::DataFolderTest {
    /// A preview of that type, with an image that has a fitter and a label inside a frame.
    void Open(std::string_view type, std::string_view settings) {
        LoadUi(fmt::format(R"([
          {{ "name": "Picture", "components": [{{ "type": "UiRect" }}, {{ "type": "Image" }}, {{ "type": "AspectFitter" }}] }},
          {{ "name": "Frame", "children": [{{ "name": "Count", "components": [{{ "type": "UiRect" }}, {{ "type": "RichLabel" }}] }}] }},
          {{ "name": "Preview", "components": [{{ "type": "{}", "preview": "../Picture", "infoLabel": "../Frame/Count",
              "infoLabelParent": "../Frame", {} }}] }}])",
                           type, settings));
    }

    static Image& Picture() { return ComponentAt<Image>("/UI/Picture"); }
};

TEST_F(PoiPreviewTest, APanoramaShowsItsPictureAndFitsItsAspect) {
    AddPicture("Panos/Hall/preview.png", Bitmap(2048, 1024, {10, 20, 30, 255}));
    Launch();
    Open("LoadPoiPreview360", R"("item360": "Panos/Hall/preview.png")");
    Settle();
    ASSERT_TRUE(Picture().GetSprite());
    EXPECT_EQ(Picture().GetSprite()->texture->Width(), 2048);
    EXPECT_FLOAT_EQ(ComponentAt<AspectFitter>("/UI/Picture").Ratio(), 2);
    EXPECT_FALSE(ObjectAt("/UI/Frame").IsActive());

    // A missing file leaves the picture as it was.
    const Shared<Sprite> before = Picture().GetSprite();
    ComponentAt<LoadPoiPreview360>("/UI/Preview").SetPreview(InDataFolder("Panos/Missing.png"));
    Settle();
    EXPECT_EQ(Picture().GetSprite(), before);
    TakeWarnings();
}

TEST_F(PoiPreviewTest, PerspectivesGoRoundTheirPicturesEveryTwoSeconds) {
    for (const int width : {10, 20, 30})
        AddPicture(fmt::format("Views/Flat/{}.png", width), Bitmap(width, 10, {0, 0, 0, 255}));
    AddFile("Views/Flat/notes.txt");
    Launch();
    Open("LoadPoiPreviewPerspectives", R"("items": "Views/Flat")");
    auto& perspectives = ComponentAt<LoadPoiPreviewPerspectives>("/UI/Preview");
    EXPECT_THAT(perspectives.Files(), ElementsAre("10.png", "20.png", "30.png"));
    EXPECT_EQ(ComponentAt<RichLabel>("/UI/Frame/Count").Text(), "3");
    EXPECT_TRUE(ObjectAt("/UI/Frame").IsActive());

    std::vector<int> widths;
    const auto note = [&] {
        Settle();
        widths.push_back(Picture().GetSprite() ? Picture().GetSprite()->texture->Width() : 0);
    };
    note();
    for (const float seconds : {3.0f, 2.0f, 2.0f}) {
        StepSeconds(seconds);
        note();
    }
    EXPECT_THAT(widths, ElementsAre(10, 20, 30, 10));

    // Disabled, the slide show stops.
    perspectives.SetEnabled(false);
    StepSeconds(4);
    note();
    EXPECT_EQ(widths.back(), 10);
}

TEST_F(PoiPreviewTest, AFolderWithoutPicturesShowsNoneAndNothingChanges) {
    AddFile("Views/Empty/notes.txt");
    Launch();
    Open("LoadPoiPreviewPerspectives", R"("items": "Views/Empty")");
    EXPECT_EQ(ComponentAt<RichLabel>("/UI/Frame/Count").Text(), "0");
    StepSeconds(6);
    Settle();
    EXPECT_FALSE(Picture().GetSprite());
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
