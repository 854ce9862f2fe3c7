/*
 * Checks the panorama viewer all the way from files on disk to pixels on the screen. Most tests
 * write folders under Spheres, launch a viewer made of two inward spheres and a camera, show a
 * folder, and then read the letter in view or look into the sphere's material. The spheres change
 * places with each load that succeeds, so the one on show is found in sphereBack. A load is still
 * running when its call returns, which is why tests settle and step before they look.
 */
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/ui/text/Label.h"
#include "morvana/media/panorama/App360LoaderWithSphere.h"
#include "morvana/render/capture/CameraCaptures.h"
#include "support/DataFolderTest.h"
#include "support/Letters.h"
#include "support/Pictures.h"

using namespace Engine;
using namespace Morvana;
using namespace testing;
namespace Letters = Testing::Letters;

namespace {

// Side in pixels of the square screen, of the direct renders and of the field in which letters are
// read, so that pictures can be compared pixel by pixel.
constexpr int kSide = 140;
/// Each letter covers 20 degrees of a picture of 360 by 180.
constexpr int kWidth = 1440;
// 1440 / 18 = 80 pixels, and 80 / 1440 of 360 degrees is 20. The viewer's camera has a field of
// view of 20 too, so a letter it faces fills the screen.
constexpr int kLetter = kWidth / 18;

/// Letters on the horizon: F ahead, R to the right, L to the left, P behind, across the seam.
Bitmap LetteredHorizon() {
    Bitmap picture(kWidth, kWidth / 2, {225, 225, 200, 255});
    // The horizon is the middle row: 360 - 40 = 320 is the top of a letter centred on it.
    const int y = kWidth / 4 - kLetter / 2;
    // Yaw 0 lies in the middle of the width and a full turn spans all of it: 0 degrees is x = 720,
    // 90 is 1080 and -90 is 360.
    Letters::Draw(picture, 'F', kWidth / 2 - kLetter / 2, y, kLetter);
    Letters::Draw(picture, 'R', kWidth * 3 / 4 - kLetter / 2, y, kLetter);
    Letters::Draw(picture, 'L', kWidth / 4 - kLetter / 2, y, kLetter);
    // Straight behind is the left and the right edge at once. Drawn at -40 and at 1400, the letter
    // leaves its right half on the left edge and its left half on the right one, and only a closed
    // seam makes it whole.
    Letters::Draw(picture, 'P', -kLetter / 2, y, kLetter);
    Letters::Draw(picture, 'P', kWidth - kLetter / 2, y, kLetter);
    return picture;
}

class SpherePanoramaTest : public Testing::DataFolderTest {
protected:
    App360LoaderWithSphere& Viewer() { return ComponentAt<App360LoaderWithSphere>("Viewer"); }

    // Both settings are spliced into JSON objects that already have members, so a text that is not
    // empty must begin with a comma.
    void LaunchViewer(std::string_view sphereSettings = "", std::string_view loaderSettings = "") {
        Launch();
        // As wide as high, so that the 20 degrees hold in both directions.
        Device::Current().screenWidth = Device::Current().screenHeight = kSide;
        // Doubled braces are fmt's way to write a single one. The finished text goes into the
        // scene below as an argument, which fmt does not parse again, so its single braces do no
        // harm there.
        const std::string sphere = fmt::format(
            R"("components": [{{"type": "Sphere360Behaviour"{}}}], "children": [{{"name": "Mesh", "components": [
                {{"type": "MeshShape", "mesh": "builtin/inward-sphere"}},
                {{"type": "MeshRenderer", "materials": [{{"type": "Material",
                                                          "shader": "builtin/panorama-sphere.shader"}}]}}]}}])",
            sphereSettings);
        // Argument {0} is used twice, which gives both spheres the same make-up; {1} extends the
        // loader only.
        LoadObjects(fmt::format(R"([
            {{"name": "Viewer", "components": [{{"type": "App360LoaderWithSphere", "source": "StreamingAssets",
                                                "sphereFront": "SphereA", "sphereBack": "SphereB"{1}}}],
              "children": [
                {{"name": "SphereA", {0}}}, {{"name": "SphereB", {0}}},
                {{"name": "Wheel", "active": false, "components": [{{"type": "UiRect"}}, {{"type": "CanvasGroup"}}]}},
                {{"name": "Camera", "components": [
                    {{"type": "Camera", "fieldOfView": 20, "nearClip": 0.05, "clear": "Solid"}}]}}]}}])",
                                sphere, loaderSettings));
    }

    // The turn shows on the screen only after the next frame, hence the step before reading.
    char LetterSeen(float yaw) {
        ObjectAt("Viewer/Camera").SetLocalEulerAngles({0, yaw, 0});
        Step();
        return Letters::Read(Rendering::Get().ReadScreen(), 0, 0, kSide);
    }

    // Settle lets the load finish, and the second after it leaves time for what runs over several
    // frames, such as fades.
    void Show(const std::string& name) {
        Viewer().SetCurrent360(name);
        Settle();
        StepSeconds(1);
    }
};

TEST_F(SpherePanoramaTest, ThePictureIsUprightAndNotMirroredAllAround) {
    AddPicture("Spheres/Horizon/Equirectangular.jpg", LetteredHorizon());
    LaunchViewer();
    Show("Spheres/Horizon");

    // A mirrored picture would exchange R and L, and one upside down would spoil the letters
    // themselves. The look at 180 degrees falls on the seam.
    for (const auto& [yaw, letter] : std::vector<std::pair<float, char>>{{0, 'F'}, {90, 'R'}, {-90, 'L'}, {180, 'P'}})
        EXPECT_EQ(LetterSeen(yaw), letter) << yaw;
    EXPECT_EQ(Viewer().sphereBack->Alpha(), 1);
    // Both spheres stand in the same place, so different queues are needed to settle which one is
    // drawn over the other.
    EXPECT_EQ(Viewer().sphereBack->RenderQueue(), 3000);
    EXPECT_EQ(Viewer().sphereFront->RenderQueue(), 3001);
}

TEST_F(SpherePanoramaTest, BrokenFoldersAreReportedAndTheViewerGoesOn) {
    AddPicture("Spheres/Horizon/Equirectangular.jpg", LetteredHorizon());
    AddFile("Spheres/Corrupt/Equirectangular.jpg", "no picture at all");
    AddPicture("Spheres/BrokenRecord/Equirectangular.jpg", LetteredHorizon());
    AddFile("Spheres/BrokenRecord/info.json", "{\"name\": ");
    AddFile("Spheres/Empty/info.json", "{}");
    LaunchViewer();

    // Each load is paired with a text that its error must contain. The cases are a picture that
    // cannot be decoded, a record cut short beside a good picture, a record without a picture, and
    // a path that climbs out of the data folder.
    const std::pair<std::function<void()>, std::string> failures[] = {
        {[&] { Viewer().SetCurrent360("Spheres/Corrupt"); }, "Spheres/Corrupt/Equirectangular.jpg"},
        {[&] { Viewer().SetCurrent360("Spheres/BrokenRecord"); }, "Spheres/BrokenRecord/info.json"},
        {[&] { Viewer().SetCurrent360("Spheres/Empty"); }, "Spheres/Empty/Equirectangular.jpg"},
        {[&] { Viewer().Load("Spheres/../../secret"); }, "not in the data folder"},
    };
    for (const auto& [load, error] : failures) {
        SCOPED_TRACE(error);
        load();
        Settle();
        StepSeconds(1);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(error)));
        EXPECT_FALSE(Viewer().IsLoading());
        // A good load follows each failure, since a viewer stuck in the failed load would show up
        // only here.
        Viewer().Load("Spheres/Horizon");
        Settle();
        StepSeconds(1);
        EXPECT_EQ(LetterSeen(90), 'R');
        // TakeErrors hands the errors over and clears them, so an empty list means that the good
        // load reported nothing.
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }
}

TEST_F(SpherePanoramaTest, LogoRectanglesFillTheirSlotsAndNoMore) {
    // More rectangles than the 8 slots asked for: the last four have to be dropped.
    std::vector<Info360RectsData> rects(12);
    for (size_t i = 0; i < rects.size(); ++i)
        rects[i] = {{float(i), 2, 3}, {0, 90, 0}, {4, 5}};
    const LogoRectangles eight = MakeLogoRectangles(rects, 8);
    ASSERT_EQ(eight.centers.size(), 8u);
    // The centre's x changes its sign on the way: 7 becomes -7. Sizes and axes keep theirs.
    EXPECT_EQ(eight.centers[7], Vector4(-7, 2, 3, 0));
    EXPECT_EQ(eight.sizes[0], Vector4(4, 5, 0, 0));
    // Turned a quarter to the right: its right points back, its forward right.
    EXPECT_NEAR(eight.rights[0].z, -1, 1e-5);
    EXPECT_NEAR(eight.forwards[0].x, 1, 1e-5);
    EXPECT_NEAR(eight.ups[0].y, 1, 1e-5);

    rects.resize(3);
    const LogoRectangles three = MakeLogoRectangles(rects, 8);
    // The length is the number of slots, however few rectangles there are. Slots 3 to 7 are filled
    // with zeros, so that nothing of an earlier panorama can remain in them.
    ASSERT_EQ(three.centers.size(), 8u);
    for (size_t i = 3; i < 8; ++i) {
        EXPECT_EQ(three.centers[i], Vector4()) << i;
        EXPECT_EQ(three.forwards[i], Vector4()) << i;
    }
}

/// A face of a cube around the eye of a capture: how a camera there turns (pitch, yaw) to see the whole of it, and
/// what it shows.
struct CubeFace {
    // Used as Euler angles in degrees, relative to the way the eye faces.
    Vector3 look;
    char letter;
    Color32 background;
};

// Renders ten looks into a lettered scene, captures the scene as one picture, shows that picture
// in the viewer and compares the same ten looks. An error of turning, mirroring or scale in either
// the capture or the viewer makes the pairs differ.
TEST_F(SpherePanoramaTest, ACaptureShownOnTheSphereLooksAsTheSceneDid) {
    constexpr float kFieldOfView = 60;
    constexpr float kDistance = 4;
    const std::vector<CubeFace> faces = {
        {{0, 0, 0}, 'F', {255, 160, 160, 255}},   {{0, 90, 0}, 'R', {160, 255, 160, 255}},
        {{0, 180, 0}, 'P', {160, 160, 255, 255}}, {{0, -90, 0}, 'L', {255, 255, 140, 255}},
        {{-90, 0, 0}, 'J', {255, 160, 255, 255}}, {{90, 0, 0}, 'G', {140, 255, 255, 255}}};
    // Looks across the faces' edges, near the poles and over the picture's seam, behind.
    const std::vector<Vector3> between = {{-35, 45, 0}, {25, -135, 0}, {-60, -100, 0}, {75, 160, 0}};

    // The scene: the faces fill a view each, seen from an eye turned away from the world's axes.
    const Vector3 eye(3, 1, -2);
    // The turn of 30 degrees makes the capture take account of the camera's own heading. Aligned
    // with the world's axes, a capture that ignored it would pass.
    const Quaternion facing = Quaternion::Euler({0, 30, 0});
    // 2 * 4 * tan(30 degrees) is about 4.62, just what a view of 60 degrees spans at a distance of
    // 4. Closed faces would need 90 degrees and a side of 8, so the camera's grey shows between
    // them.
    const float side = 2 * kDistance * std::tan(kFieldOfView / 2 * kDegreesToRadians);
    for (const CubeFace& face : faces) {
        const auto material = MakeAsset<Material>(Shaders::kUnlit);
        material->SetMainTexture(MakeAsset<Texture>(Letters::Face(face.letter, face.background)));
        Object& quad = Object::Create(std::string(1, face.letter));
        // The order matters: the look is applied within the eye's frame and then turned by facing.
        // Exchanged, the pitched faces would end up elsewhere.
        quad.SetRotation(facing * Quaternion::Euler(face.look));
        quad.SetPosition(eye + quad.Rotation() * kForward * kDistance);
        quad.SetLocalScale({side, side, 1});
        MeshRenderer::AddTo(quad, Mesh::Quad(), {material});
    }
    Camera& camera = Spawn<Camera>([&](Camera& added) {
        added.fieldOfView = kFieldOfView;
        added.clear = ClearMode::Solid;
        added.background = {0.5f, 0.5f, 0.5f, 1};
        added.GetObject().SetPosition(eye);
    });
    std::vector<Vector3> looks;
    // The faces' looks come first and in order, so below an index under faces.size() also picks
    // the face and its letter.
    std::ranges::transform(faces, std::back_inserter(looks), &CubeFace::look);
    looks.insert(looks.end(), between.begin(), between.end());
    std::vector<Bitmap> direct;
    for (const Vector3& look : looks) {
        camera.GetObject().SetRotation(facing * Quaternion::Euler(look));
        // Kept as bitmaps, at the size of the viewer's screen, since the scene itself is not
        // consulted again.
        direct.push_back(camera.RenderToBitmap(kSide, kSide));
    }
    // The last look left the camera turned. It has to face forward again, because the capture puts
    // its forward in the middle of the picture.
    camera.GetObject().SetRotation(facing);
    auto& capture = camera.GetObject().Add<CaptureCamera360Equirectangular>();
    capture.resolutions = {{"", 1024}};
    capture.CaptureNow(home / "captures");
    AddFile("Spheres/Capture/Equirectangular.jpg", AsText(Files::Read(home / "captures/Capture.jpg")));

    // The viewer: its look of (pitch, yaw) is the capture's of the same, from the capture's forward.
    LaunchViewer();
    // The viewer's camera is launched with 20 degrees; the looks can be compared only at the 60 of
    // the direct renders.
    ComponentAt<Camera>("Viewer/Camera").fieldOfView = kFieldOfView;
    Show("Spheres/Capture");
    for (size_t i = 0; i < looks.size(); ++i) {
        SCOPED_TRACE(fmt::format("pitch {} yaw {}", looks[i].x, looks[i].y));
        ObjectAt("Viewer/Camera").SetLocalEulerAngles(looks[i]);
        Step();
        const Bitmap seen = Rendering::Get().ReadScreen();
        // Looks between the faces show pieces of several letters, so for them only the comparison
        // of pixels counts.
        if (i < faces.size()) {
            // Reading the direct render as well tells a scene set up wrongly from a capture or a
            // viewer that is wrong.
            EXPECT_EQ(Letters::Read(direct[i], 0, 0, kSide), faces[i].letter);
            EXPECT_EQ(Letters::Read(seen, 0, 0, kSide), faces[i].letter);
        }
        // Some 1 to 3 in a hundred differ, along the letters' edges; a look 2 degrees off gives 4 to 23.
        EXPECT_LT(Testing::ShareApart(seen, direct[i], 24), 0.05f);
    }
}

Material& MaterialOf(Sphere360Behaviour& sphere) {
    return *sphere.Renderer()->OwnMaterial();
}

TEST_F(SpherePanoramaTest, APictureOfThePicturesFolderIsShownAloneAndTheFolderShownBeforeComesBack) {
    AddPicture("Spheres/Horizon/Equirectangular.jpg", LetteredHorizon());
    // Gives the folder a name, so that the title has something to show and later something to
    // lose.
    AddFile("Spheres/Horizon/info.json", R"({"name": {"entries": [{"language": "en", "text": "Horizon"}]}})");
    // A capture, with what a folder would hold beside it: the lone picture reads neither.
    const std::string pictures = Device::Current().folders.pictures;
    // 720 by 360, half the size of the folder's picture, so that PictureSize tells the two apart.
    // The letter is halved as well and again covers 20 degrees.
    Bitmap capture(kWidth / 2, kWidth / 4, {200, 225, 225, 255});
    Letters::Draw(capture, 'J', kWidth / 4 - kLetter / 4, kWidth / 8 - kLetter / 4, kLetter / 2);
    Files::MakeFolders(pictures);
    Files::Write(pictures + "/Capture_360.jpg", EncodeJpeg(capture));
    // A mask and a record of the wrong shape lie in wait: reading them would give the sphere a
    // mask texture, an info or an error.
    Files::Write(pictures + "/Equirectangular_MaskTint.png", EncodePng(Bitmap(4, 2, {255, 0, 0, 255})));
    Files::Write(pictures + "/info.json", R"({"name": "Not a record"})");
    LaunchViewer();
    // Additive, so that the viewer loaded just before stays.
    LoadObjects(R"([{"name": "Title", "components": [{"type": "UiRect"}, {"type": "Label"}]}])", LoadMode::Additive);
    Viewer().titleGo = &ObjectAt("Title");
    Viewer().titleLabel = &ComponentAt<Label>("Title");
    Show("Spheres/Horizon");
    ASSERT_EQ(LetterSeen(90), 'R');
    // Asserted first, because the title's absence further down means something only if it was
    // there.
    ASSERT_TRUE(ObjectAt("Title").IsActive());

    Viewer().ShowPicture(pictures + "/Capture_360.jpg");
    Settle();
    StepSeconds(1);
    EXPECT_EQ(LetterSeen(0), 'J');
    // The sphere that shows is the back one, once the load has swapped them.
    Sphere360Behaviour& shown = *Viewer().sphereBack;
    EXPECT_EQ(shown.PictureSize(), IntVector2(kWidth / 2, kWidth / 4));
    EXPECT_FALSE(shown.info);
    // The mask beside the capture has not been picked up.
    EXPECT_FALSE(MaterialOf(shown).GetTexture("_MaskTint"));
    EXPECT_FALSE(ObjectAt("Title").IsActive()) << "the title of the folder shown before";

    Show("Spheres/Horizon");
    EXPECT_EQ(LetterSeen(90), 'R');
    EXPECT_TRUE(ObjectAt("Title").IsActive());
}

TEST_F(SpherePanoramaTest, OnlyPicturesOfThePicturesFolderAreShown) {
    AddPicture("Spheres/Horizon/Equirectangular.jpg", LetteredHorizon());
    const std::string pictures = Device::Current().folders.pictures;
    const std::string elsewhere = Paths::Parent(pictures) + "/elsewhere.jpg";
    // Both files are real pictures, so a refusal can only come from where they lie. The second
    // folder has the name of the pictures folder plus an s: a path that merely begins with the
    // same characters does not count as inside.
    for (const std::string& file : {elsewhere, pictures + "s/beside.jpg"}) {
        Files::MakeFolders(Paths::Parent(file));
        Files::Write(file, EncodeJpeg(LetteredHorizon()));
    }
    LaunchViewer();
    Show("Spheres/Horizon");

    // Besides the two files, the list holds a path that starts in the pictures folder and leaves
    // it by .. and a relative path.
    const std::pair<std::string, std::string> refusals[] = {
        {elsewhere, "is not in the pictures folder"},
        {pictures + "/../elsewhere.jpg", "is not in the pictures folder"},
        {pictures + "s/beside.jpg", "is not in the pictures folder"},
        {"elsewhere.jpg", "is not in the pictures folder"},
        {"", "is not in the pictures folder"},
    };
    for (const auto& [file, error] : refusals) {
        SCOPED_TRACE(file);
        Viewer().ShowPicture(file);
        Settle();
        StepSeconds(1);
        // Exactly one error for each refusal, with nothing about reading or decoding after it.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
        EXPECT_FALSE(Viewer().IsLoading());
    }
    EXPECT_EQ(LetterSeen(90), 'R') << "a refused file leaves the panorama shown";

    // This path lies inside the folder, so it passes that check and fails at reading, with a
    // message of its own.
    Viewer().ShowPicture(pictures + "/missing.jpg");
    Settle();
    StepSeconds(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing.jpg cannot be read")));
}

TEST_F(SpherePanoramaTest, TheWaitIndicatorGoesAlsoWhenEverythingWasCached) {
    AddPicture("Spheres/A/Equirectangular.jpg", LetteredHorizon());
    AddPicture("Spheres/B/Equirectangular.jpg");
    LaunchViewer("", R"(, "loadingWheel": "Wheel", "loadingWheelFadeTime": 0.1)");
    // The third load returns to a folder loaded before, so there may be nothing left to wait for,
    // and the wheel still has to go.
    for (const char* name : {"Spheres/A", "Spheres/B", "Spheres/A"}) {
        SCOPED_TRACE(name);
        Viewer().SetCurrent360(name);
        // No frame in between: the wheel is on as soon as the call returns.
        EXPECT_TRUE(ObjectAt("Viewer/Wheel").IsActive());
        Settle();
        StepSeconds(1);
        EXPECT_FALSE(ObjectAt("Viewer/Wheel").IsActive());
    }
    // Only A has letters, so F shows that the last load did bring A back.
    EXPECT_EQ(LetterSeen(0), 'F');
}

TEST_F(SpherePanoramaTest, ALanguageKeyedLinkSurvivesTheRecordCache) {
    AddFile("../resources/markers/note.json", R"({"name": "Note", "children": [
        {"name": "Text", "components": [{"type": "UiRect"}, {"type": "Label"}]}]})");
    for (const char* folder : {"Spheres/A", "Spheres/B"}) {
        AddPicture(std::string(folder) + "/Equirectangular.jpg");
        // The link is an object with a text for each language instead of a plain string, and that
        // form has to outlast the cache.
        AddFile(std::string(folder) + "/info.json", R"({"pointsOfInterest": [{"linkType": 4,
            "poiResourcePath": "markers/note", "link": {"fr": "Cuisine", "en": "Kitchen"}}]})");
    }
    LaunchViewer("", R"(, "poiState": true)");
    // The third visit meets A's record again after it was read once, and must choose the language
    // from it just as the first did.
    for (const char* name : {"Spheres/A", "Spheres/B", "Spheres/A"}) {
        SCOPED_TRACE(name);
        Show(name);
        // One marker, not two or three: those of the folder shown before are gone. It is an ASSERT
        // because the next line takes the first element.
        ASSERT_EQ(Viewer().DisplayedPoi().size(), 1u);
        EXPECT_EQ(Viewer().DisplayedPoi()[0]->GetInChildren<Label>()->Text(), "Kitchen");
    }
}

TEST_F(SpherePanoramaTest, MasksAreTintedByTheCustomColoursElseByTheRecord) {
    struct Case {
        const char* folder;
        // Without a value no info.json is written, which is not the same as an empty record.
        std::optional<std::string> info;
        bool custom;
        Color expected;
    };
    // A mask without a record gets a colour of all zeros, a record gives its own red, and the
    // custom colours, once switched on, win with their blue over the same red.
    const std::vector<Case> cases = {
        {"Spheres/NoRecord", std::nullopt, false, {0, 0, 0, 0}},
        {"Spheres/Record", R"({"customColorDefaultPrimary": {"r": 1, "g": 0, "b": 0, "a": 1}})", false, {1, 0, 0, 1}},
        {"Spheres/Custom", R"({"customColorDefaultPrimary": {"r": 1, "g": 0, "b": 0, "a": 1}})", true, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        AddPicture(std::string(c.folder) + "/Equirectangular.jpg");
        AddPicture(std::string(c.folder) + "/Equirectangular_MaskTint.png");
        if (c.info)
            AddFile(std::string(c.folder) + "/info.json", *c.info);
    }
    AddPicture("Spheres/Unmasked/Equirectangular.jpg");
    LaunchViewer(R"(, "customSO": {"type": "CustomSO", "voVviColor1": "#0000FFFF"})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        // Set on both spheres, as the next load goes to the one that is not on show.
        for (Sphere360Behaviour* sphere : {Viewer().sphereFront.Get(), Viewer().sphereBack.Get()})
            sphere->customSO->voVviCustomColorState = c.custom;
        Show(c.folder);
        Material& shown = MaterialOf(*Viewer().sphereBack);
        EXPECT_TRUE(shown.GetTexture("_MaskTint"));
        EXPECT_EQ(shown.GetColor("_ColorTint01"), c.expected);
        // None of the cases sets the fourth tint, so it stays white throughout.
        EXPECT_EQ(shown.GetColor("_ColorTint04"), Color(1, 1, 1, 1));
    }
    Show("Spheres/Unmasked");
    EXPECT_FALSE(MaterialOf(*Viewer().sphereBack).GetTexture("_MaskTint"));
    // The spheres take turns, so the fourth load lands on the one that showed the red of the
    // second. White means that this colour was cleared.
    EXPECT_EQ(MaterialOf(*Viewer().sphereBack).GetColor("_ColorTint01"), Color(1, 1, 1, 1));
}

TEST_F(SpherePanoramaTest, APanoramaWithoutRecordShowsNoneOfTheLogosThatItsSphereShowedBefore) {
    const char* withLogo = R"({"rects": [{"position": {"x": 1, "y": 0, "z": 2}, "size": {"x": 1, "y": 1}}]})";
    AddPicture("Spheres/A/Equirectangular.jpg");
    AddFile("Spheres/A/info.json", withLogo);
    AddPicture("Spheres/B/Equirectangular.jpg");
    AddFile("Spheres/B/info.json", withLogo);
    AddPicture("Spheres/C/Equirectangular.jpg");
    LaunchViewer(R"(, "customSO": {"type": "CustomSO", "logoBackgroundColor": "#FFFFFF80"})");
    // The textures are made in code and must be in place on both spheres before the first load.
    for (Sphere360Behaviour* sphere : {Viewer().sphereFront.Get(), Viewer().sphereBack.Get()})
        sphere->customSO->voVviLogoImage = MakeAsset<Texture>(Bitmap(2, 2, {255, 0, 0, 255}));

    Show("Spheres/A");
    Sphere360Behaviour* sphere = Viewer().sphereBack.Get();
    // The record's x = 1 arrives as -1, the change of sign that MakeLogoRectangles makes.
    EXPECT_EQ(MaterialOf(*sphere).GetVectors("_Centers").at(0), Vector4(-1, 0, 2, 0));
    // The alpha 80 is hexadecimal: 128 / 255 is about 0.502.
    EXPECT_NEAR(MaterialOf(*sphere).GetVector("_ColorBackground").w, 0.5f, 0.01f);
    Show("Spheres/B");
    Show("Spheres/C");
    // B is there only to turn the spheres once more, so that C lands on the one that showed A. On
    // any other sphere the zeros below would prove little.
    ASSERT_EQ(Viewer().sphereBack.Get(), sphere);
    for (const Vector4& center : MaterialOf(*sphere).GetVectors("_Centers"))
        EXPECT_EQ(center, Vector4());
}

} // namespace
