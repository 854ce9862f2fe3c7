/*
 * Drives the 360 film player through a small scene and checks what it leaves in the camera, the
 * buttons, the title, the minimap and the menu. The fixture writes the film folders, launches the
 * application and loads the scene; the tests then open folders by path and step frames until
 * playback starts or fails. A folder's info.json overrides the scene's settings for that film
 * alone, so some tests go from one film to the next to see the overrides vanish. Components are
 * found by scene path, so the names in the scene and in the tests must agree.
 */
#include "engine/render/Camera.h"
#include "engine/ui/layout/Fitters.h"
#include "morvana/camera/modes/CameraLookBehaviour.h"
#include "morvana/camera/modes/CameraZoomBehaviour.h"
#include "morvana/media/gallery/GalerieGenerator.h"
#include "morvana/media/gallery/GalerieItems.h"
#include "morvana/media/panorama/GyroscopeTouchBehaviour.h"
#include "morvana/media/video/MorvanaVideoPlayer360.h"
#include "support/DataFolderTest.h"
#include "support/Films.h"

using namespace Engine;
using namespace Morvana;
using namespace testing;

namespace {

// The turning limits and the default focal value differ from the scene's, so a check can tell
// which was applied: 40 against 120 degrees, and 50 against 60. Of the two names, the tests expect
// the English one.
constexpr std::string_view kTourInfo = R"({
  "name": {"entries": [{"language": "fr", "text": "Visite"}, {"language": "en", "text": "Tour"}]},
  "layer": "FLOOR", "startOffset": {"x": 10, "y": 90, "z": 0}, "useGyro": false,
  "limitXAxis": true, "xAxisMin": -40, "xAxisMax": 40, "loopXAxis": false,
  "focalMin": 40, "focalMax": 70, "focalDefault": 50 })";

/// A 360 player whose camera the scene limits to ±120 degrees, with a menu that it hides while a film plays.
struct Film360Test : Testing::DataFolderTest {
    // The folders are written before the launch and the scene that refers to them comes last. A
    // film's file bears the name of its folder, as in Films360/Tour/Tour.mp4, so the folder's path
    // alone is enough to find it.
    Film360Test() {
        const std::string_view film = AsText(Testing::TwoSecondFilm());
        AddFile("Films360/Tour/Tour.mp4", film);
        AddFile("Films360/Tour/info.json", kTourInfo);
        // 8 by 2 pixels, so that the minimap's fitter must end with a ratio of 4.
        AddPicture("Films360/Tour/Minimap.png", Bitmap(8, 2, {0, 0, 0, 255}));
        AddFile("Films360/Bare/Bare.mp4", film);
        AddFile("Films360/Odd/Odd.mp4", film);
        // The default of 100 lies outside 40 to 70, so the player must fall back on the scene's
        // 60.
        AddFile("Films360/Odd/info.json", R"({"focalMin": 40, "focalMax": 70, "focalDefault": 100, "useGyro": true})");
        // Only the first 700 bytes are kept: the file exists, but it cannot be played.
        AddFile("Films360/Broken/Broken.mp4", film.substr(0, 700));
        // The gallery makes its item from this picture, and the name without its extension leads
        // to the folder Films360/Tour.
        AddPicture("Thumbnails360/Tour.png");
        Launch();
        // The starting values matter here: the toggle is on, the field of view is 60, and the
        // limits are 120 degrees sideways and 30 for the gyroscope. They are what a film without a
        // record must bring back.
        LoadObjects(R"([
          { "name": "UI", "components": [{ "type": "Canvas" }], "children": [
          { "name": "Menu" },
          { "name": "Blueprints", "active": false, "children": [
            { "name": "Film360", "components": [{ "type": "GalerieItemFilm360", "player": "/Player" }] }] },
          { "name": "Gallery", "components": [
            { "type": "GalerieGenerator", "itemsLD": "Thumbnails360", "itemsHD": "Films360", "itemParent": ".",
              "itemBlueprint": "/UI/Blueprints/Film360",
              "onItemClick": [{ "target": "/Player", "call": "Object.active", "value": true }] }] },
          { "name": "Gyro", "components": [{ "type": "Toggle", "isOn": true }] },
          { "name": "Wheel", "components": [{ "type": "CanvasGroup" }] },
          { "name": "Title", "children": [{ "name": "Label", "components": [{ "type": "Label" }] }] },
          { "name": "Minimap", "components": [{ "type": "UiRect" }], "children": [
            { "name": "Image", "components": [{ "type": "Image" }, { "type": "AspectFitter" }] },
            { "name": "Floor", "children": [{ "name": "Label", "components": [{ "type": "Label" }] }] }] }] },
          { "name": "Player",
            "components": [
              { "type": "VideoPlayer" },
              { "type": "MorvanaVideoPlayer360", "player": ".", "videoNode": "Node", "videoSphere": "Node/Sphere",
                "cameraLook": "Camera", "gyroBtn": "/UI/Gyro", "titleGo": "/UI/Title", "titleLabel": "/UI/Title/Label",
                "loadingWheel": "/UI/Wheel", "minimapParent": "/UI/Minimap", "minimapImage": "/UI/Minimap/Image",
                "minimapLayer": "/UI/Minimap/Floor/Label", "deactivateWhilePlaying": ["/UI/Menu"] }],
            "children": [
              { "name": "Node", "children": [{ "name": "Sphere", "components": [{ "type": "MeshRenderer" }] }] },
              { "name": "Gyroscope", "components": [{ "type": "GyroscopeTouchBehaviour", "enabled": false,
                                                       "verticalLimit": { "min": -30, "max": 30 } }] },
              { "name": "Camera", "components": [{ "type": "Camera", "fieldOfView": 60 }, { "type": "CameraZoomBehaviour", "zoomSpeed": 1 },
                { "type": "CameraLookBehaviour", "horizontalLimit": { "min": -120, "max": 120 } }] }] }])");
    }

    MorvanaVideoPlayer360& Films() const { return ComponentAt<MorvanaVideoPlayer360>("/Player"); }
    VideoPlayer& Player() const { return ComponentAt<VideoPlayer>("/Player"); }
    CameraLookBehaviour& Look() const { return ComponentAt<CameraLookBehaviour>("/Player/Camera"); }
    CameraZoomBehaviour& Zoom() const { return ComponentAt<CameraZoomBehaviour>("/Player/Camera"); }
    // Reads the object's own flag, whatever the state of its parents.
    static bool IsShown(std::string_view path) { return ObjectAt(path).IsActive(); }

    // Opens a folder and steps frames until its film plays. A failed assertion leaves only this
    // helper, so the calling test goes on with its next line.
    void Open(const std::string& folder) {
        Films().SetCurrent360(folder);
        ASSERT_TRUE(StepUntil([&] { return Player().IsPlaying(); }));
    }
};

TEST_F(Film360Test, TheRecordSetsTheLookTheZoomTheTitleAndTheMinimap) {
    // The backslash must come out as a forward slash in the address of the film.
    Films().SetCurrent360("Films360\\Tour");
    EXPECT_EQ(Player().url, "file://" + home / "application/StreamingAssets/Films360/Tour/Tour.mp4");
    // No frame has passed yet: the wheel and the node must be shown by the call itself, while the
    // film is still being prepared.
    EXPECT_TRUE(IsShown("/UI/Wheel"));
    EXPECT_TRUE(IsShown("/Player/Node"));
    ASSERT_TRUE(StepUntil([&] { return Player().IsPlaying(); }));
    // The settings are checked four frames after playback begins, not in the very frame in which
    // it does.
    Step(4);

    EXPECT_FALSE(IsShown("/UI/Wheel"));
    EXPECT_FALSE(IsShown("/UI/Menu"));
    // A record with useGyro false does two things: it hides the button and switches its toggle
    // off.
    EXPECT_FALSE(IsShown("/UI/Gyro"));
    EXPECT_FALSE(ComponentAt<Toggle>("/UI/Gyro").IsOn());
    EXPECT_TRUE(ComponentAt<MeshRenderer>("/Player/Node/Sphere").IsEnabled());
    EXPECT_EQ(ComponentAt<Label>("/UI/Title/Label").Text(), "Tour");
    EXPECT_TRUE(IsShown("/UI/Title"));
    EXPECT_TRUE(IsShown("/UI/Minimap"));
    EXPECT_TRUE(IsShown("/UI/Minimap/Floor"));
    // The record says FLOOR in capitals, but the label does not show that text as it stands.
    EXPECT_EQ(ComponentAt<Label>("/UI/Minimap/Floor/Label").Text(), "Floor");
    EXPECT_FLOAT_EQ(ComponentAt<AspectFitter>("/UI/Minimap/Image").Ratio(), 4);
    EXPECT_EQ(Look().horizontalLimit.max, 40);
    EXPECT_FALSE(Look().continusXAxisRotation);
    // The start offset is split. Its x of 10 becomes -10 in the second component of the look,
    // while its y of 90 turns the sphere, which leaves the look's first component at 0.
    EXPECT_EQ(Look().currentRotation, Vector2(0, -10));
    EXPECT_EQ(Zoom().zoomRange.min, 40);
    EXPECT_FLOAT_EQ(ComponentAt<Camera>("/Player/Camera").fieldOfView, 50);
    EXPECT_NEAR(ObjectAt("/Player/Node/Sphere").LocalEulerAngles().y, 90, 0.01f);

    // The same folder, however written, is not opened again.
    Films().SetCurrent360("Films360/Tour");
    EXPECT_TRUE(Player().IsPlaying());
}

TEST_F(Film360Test, EachFilmStartsFromTheScenesSettings) {
    Open("Films360/Tour");
    auto& gyroscope = ComponentAt<GyroscopeTouchBehaviour>("/Player/Gyroscope");
    // Changed by hand after the first film has opened, so the check for -30 to 30 below proves
    // that the scene's limits come back, and not merely the latest ones.
    gyroscope.verticalLimit = {-10, 10};
    Open("Films360/Bare");
    Step(4);
    EXPECT_FALSE(IsShown("/UI/Title"));
    EXPECT_FALSE(IsShown("/UI/Minimap"));
    // Bare has no info.json, so the limit of 40 from the film before must give way to the scene's
    // 120. The title and the minimap have nothing to show and are hidden.
    EXPECT_EQ(Look().horizontalLimit.max, 120);
    EXPECT_TRUE(Look().continusXAxisRotation);
    EXPECT_EQ(Look().currentRotation, Vector2(0, 0));
    EXPECT_EQ(ObjectAt("/Player/Node/Sphere").LocalEulerAngles().y, 0);
    EXPECT_EQ(Zoom().zoomRange.max, 90);
    EXPECT_TRUE(IsShown("/UI/Gyro"));
    EXPECT_TRUE(ComponentAt<Toggle>("/UI/Gyro").IsOn());
    EXPECT_EQ(gyroscope.verticalLimit, RangeFloat(-30, 30));

    // A field of view outside the record's range gives way to the scene's start, brought into it.
    Open("Films360/Odd");
    Step(4);
    // The scene's 60 already lies within 40 to 70, so bringing it into the range leaves it
    // unchanged.
    EXPECT_FLOAT_EQ(ComponentAt<Camera>("/Player/Camera").fieldOfView, 60);
    EXPECT_TRUE(IsShown("/UI/Gyro"));
    EXPECT_TRUE(ComponentAt<Toggle>("/UI/Gyro").IsOn());
}

TEST_F(Film360Test, StoppingOrClosingShowsTheMenuAgainAndLetsTheSameFilmPlayAgain) {
    Open("Films360/Tour");
    // Stopping has to work on a paused film as well as on one that plays.
    Player().Pause();
    Films().Stop();
    EXPECT_TRUE(IsShown("/UI/Menu"));
    EXPECT_FALSE(IsShown("/Player/Node"));
    EXPECT_FALSE(Player().IsPrepared());
    // The player ignores a folder that is already current, so Stop must forget it, or the next
    // Open of the same folder would do nothing.
    EXPECT_FALSE(Films().Current360());

    Open("Films360/Tour");
    EXPECT_FALSE(IsShown("/UI/Menu"));
    Films().Hide();
    EXPECT_TRUE(IsShown("/UI/Menu"));
    EXPECT_FALSE(IsShown("/Player"));
    EXPECT_FALSE(Player().IsPrepared());

    // Hide switches off the player's own object, which has to be active again before a film can be
    // opened.
    ObjectAt("/Player").SetActive(true);
    Open("Films360/Tour");
}

TEST_F(Film360Test, AFilmThatCannotBePlayedIsReportedAndClosed) {
    Films().SetCurrent360("Films360/Broken");
    // The player closes itself on the failure, with no call to Hide from here.
    ASSERT_TRUE(StepUntil([&] { return !IsShown("/Player"); }));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot play the 360 film file://")));
    EXPECT_FALSE(IsShown("/UI/Wheel"));
    EXPECT_FALSE(IsShown("/Player/Node"));
    EXPECT_TRUE(IsShown("/UI/Menu"));

    ObjectAt("/Player").SetActive(true);
    // The path goes through the broken folder and back out to Tour, so it must be resolved before
    // the film's name is taken from its last part.
    Open("Films360/Broken/../Tour");
}

TEST_F(Film360Test, AGalleryItemShowsThePlayerAndOpensTheFolderOfItsName) {
    // Starts hidden, since it is the gallery's onItemClick action that must switch the player on
    // before the item opens its film.
    ObjectAt("/Player").SetActive(false);
    ASSERT_TRUE(StepUntil([] { return ComponentAt<GalerieGenerator>("/UI/Gallery").IsInit(); }));
    // An item is named after its index and its picture's file name.
    ComponentAt<AGalerieItem>("/UI/Gallery/Item_0_Tour.png").ItemClick();
    EXPECT_EQ(Films().Current360(), "Films360/Tour");
    ASSERT_TRUE(StepUntil([&] { return Player().IsPlaying(); }));
}

} // namespace
