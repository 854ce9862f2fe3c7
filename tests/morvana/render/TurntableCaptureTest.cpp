/*
 * Runs the turntable capture over small scenes and checks which images it writes, what they show
 * and where it leaves the camera and the objects. The fixture nests three boxes at the origin and
 * lists them as targets; a test then changes the state mode, grid or size before CaptureNow, which
 * does its work without any frame being stepped. File names carry state, row and column, so
 * comparing sets of names proves the number of states and the shape of the grid together.
 */
#include "engine/image/Codecs.h"
#include "morvana/building/layers/LayerModel.h"
#include "morvana/render/capture/MorvanaCapture360.h"
#include "support/RenderTest.h"

#include <set>

using namespace Engine;
using namespace Morvana;
using namespace Testing;
using testing::ElementsAre;

namespace {

// Compares each axis on its own with a tolerance of 1e-4, since the directions come from sines and
// cosines in float.
MATCHER_P3(Near, x, y, z, "") {
    return std::abs(arg.x - x) < 1e-4f && std::abs(arg.y - y) < 1e-4f && std::abs(arg.z - z) < 1e-4f;
}

/// Three boxes of their own colours at the origin, one in front of the other from every side, and a turn-table.
class TurntableCapture : public RenderTest {
protected:
    TurntableCapture() {
        // The smallest box comes first, and the tests rely on that order when they address boxes
        // by index.
        for (const float side : {0.6f, 1.0f, 1.4f})
            boxes.push_back(&AddBox(Unlit(), {}, kUnitScale * side).GetObject());
        capture.m_Camera = camera;
        // Eight by eight pixels keep a run of hundreds of images quick and still leave a centre
        // pixel to test.
        capture.resolution = {8, 8};
        capture.config.stateMode = MorvanaCapture360Item::StateMode::SceneObjectList;
        for (Object* box : boxes)
            capture.config.activeTarget.emplace_back(box);
    }

    /// What is written, by name.
    std::set<std::string> Written() const {
        std::set<std::string> names;
        const std::vector<std::string> files = Files::ListFiles(folder);
        return {files.begin(), files.end()};
    }

    // Builds the exact names expected, counting from zero: Grid(4, 3, 24) holds 288 names and ends
    // with Capture360_3_2_23.jpg. As whole sets are compared, a surplus file fails just as a
    // missing one does.
    static std::set<std::string> Grid(int states, int rows, int columns) {
        std::set<std::string> names;
        for (int k = 0; k < states; ++k)
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < columns; ++x)
                    names.insert(fmt::format("Capture360_{}_{}_{}.jpg", k, y, x));
        return names;
    }

    /// Whether the image shows anything at its centre.
    bool ShowsSomething(std::string_view name) const {
        const Bitmap picture = DecodeImage(Files::Read(Paths::Join(folder, name)));
        // Half of the red range is the limit, which leaves room for the small colour errors of
        // JPEG.
        return picture.At(4, 4).r > 128;
    }

    const std::string folder = Device::Current().folders.temporary + "/turn table";
    std::vector<Object*> boxes;
    MorvanaCapture360& capture = Object::Create("Turntable").Add<MorvanaCapture360>();
};

TEST(TurntableDirections, StartFromZAndRiseTowardsY) {
    // The arguments are elevation and then azimuth, in degrees. For (30, 180) the height is sin 30
    // = 0.5 and z is cos 30 times cos 180 = -0.866, while x vanishes with sin 180.
    EXPECT_THAT(TurntableDirection(0, 0), Near(0, 0, 1));
    EXPECT_THAT(TurntableDirection(0, 90), Near(1, 0, 0));
    EXPECT_THAT(TurntableDirection(90, 0), Near(0, 1, 0));
    EXPECT_THAT(TurntableDirection(30, 180), Near(0, 0.5f, -0.8660254f));
}

TEST_F(TurntableCapture, AListOfThreeWritesFourStatesOfTheWholeGrid) {
    capture.CaptureNow(folder);
    // Three targets give four states, because state 0 with nothing shown is counted too. The 3
    // rows and 24 columns are the defaults, as this test sets neither count.
    EXPECT_EQ(Written(), Grid(4, 3, 24));
    EXPECT_FALSE(ShowsSomething("Capture360_0_0_0.jpg")) << "state 0 shows none";
    EXPECT_TRUE(ShowsSomething("Capture360_3_2_23.jpg"));
    for (Object* box : boxes)
        EXPECT_TRUE(box->IsActive()) << "the last state is left";
    // The last grid point: elevation 2/3 of 80 and azimuth 23/24 of 360 degrees.
    const Vector3 last = TurntableDirection(80.f * 2 / 3, 345);
    // The camera stands 10 units from the centre and looks back at it. At an elevation of 53.3
    // degrees its height is 10 times 0.802, about 8.02.
    EXPECT_THAT(camera->GetObject().Position(), Near(last.x * 10, last.y * 10, last.z * 10));
    EXPECT_THAT(camera->GetObject().Forward(), Near(-last.x, -last.y, -last.z));
    EXPECT_THAT(TakeInfos(), testing::Contains("Save screenshot to path : " + folder + "/Capture360_3_2_23.jpg"));
}

TEST_F(TurntableCapture, CombinationsEndWhereTheyStarted) {
    capture.config.stateMode = MorvanaCapture360Item::StateMode::SceneObjectCombinaison;
    capture.config.activeTarget.pop_back();
    // The largest box is no longer a target, so no state would hide it. Left active it would fill
    // the centre of every image, including those of the empty state.
    boxes.back()->SetActive(false);
    capture.config.countX = 2;
    capture.config.countY = 1;
    capture.CaptureNow(folder);
    // Two targets have 2 x 2 = 4 combinations, and one more state closes the circle. countX gives
    // the columns and countY the rows.
    EXPECT_EQ(Written(), Grid(5, 1, 2));
    EXPECT_FALSE(ShowsSomething("Capture360_0_0_1.jpg"));
    EXPECT_TRUE(ShowsSomething("Capture360_1_0_1.jpg"));
    EXPECT_FALSE(ShowsSomething("Capture360_4_0_1.jpg")) << "state 4 is state 0";
    EXPECT_FALSE(boxes[0]->IsActive());
}

TEST_F(TurntableCapture, FloorsRepeatTheLastOneAndAMissingCentreIsTheOriginPlusTheOffset) {
    // Four names face three layers. The masks are 2, 4 and 8, so value 0 matches no box and value
    // 3 shows just the largest.
    LayerModel& floors = Object::Create("Floors").Add<LayerModel>([&](LayerModel& model) {
        model.layerNames = {"R0", "R1", "R2", "R3"};
        for (int floor = 0; floor < 3; ++floor)
            model.layers.push_back({.target = Ref(boxes[floor]), .visibilityMask = 1u << (floor + 1)});
    });
    capture.config.stateMode = MorvanaCapture360Item::StateMode::LayerModel;
    capture.config.layerModel = Ref(&floors);
    capture.config.countX = 1;
    capture.config.countY = 1;
    capture.config.offset = {0, 3, 0};
    capture.CaptureNow(folder);
    // Four floors give five states. State 4 stays at floor 3, which is why the last two images are
    // compared byte for byte further down.
    EXPECT_EQ(Written(), Grid(5, 1, 1));
    EXPECT_FALSE(ShowsSomething("Capture360_0_0_0.jpg"));
    EXPECT_EQ(floors.Value(), 3);
    EXPECT_TRUE(boxes[2]->IsActive());
    EXPECT_FALSE(boxes[0]->IsActive());
    EXPECT_EQ(Files::Read(Paths::Join(folder, "Capture360_3_0_0.jpg")),
              Files::Read(Paths::Join(folder, "Capture360_4_0_0.jpg")));
    // Row 0 and column 0 look along z, so the camera is at (0, 0, 10) plus the offset (0, 3, 0).
    EXPECT_THAT(camera->GetObject().Position(), Near(0, 3, 10));
}

TEST_F(TurntableCapture, ResamplingWritesTheResolution) {
    capture.useResampling = true;
    capture.baseResamplingSize = 64;
    // Unequal sides reveal a swap of width and height, and neither equals the base size of 64,
    // which must not show in the file.
    capture.resolution = {16, 8};
    capture.config.countX = capture.config.countY = 1;
    // Without targets there is still state 0, so exactly the image read below can be expected.
    capture.config.activeTarget.clear();
    capture.CaptureNow(folder);
    const Bitmap picture = DecodeImage(Files::Read(Paths::Join(folder, "Capture360_0_0_0.jpg")));
    EXPECT_EQ(picture.Width(), 16);
    EXPECT_EQ(picture.Height(), 8);
}

} // namespace
