#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "morvana/media/panorama/App360LoaderWithSphere.h"
#include "support/DataFolderTest.h"
#include "support/Letters.h"

using namespace Engine;
using namespace Morvana;
using namespace testing;
namespace Letters = Testing::Letters;

namespace {

constexpr int kSide = 140;
/// Each letter covers 20 degrees of a picture of 360 by 180.
constexpr int kWidth = 1440;
constexpr int kLetter = kWidth / 18;

/// Letters on the horizon: F ahead, R to the right, L to the left, P behind, across the seam.
Bitmap LetteredHorizon() {
    Bitmap picture(kWidth, kWidth / 2, {225, 225, 200, 255});
    const int y = kWidth / 4 - kLetter / 2;
    Letters::Draw(picture, 'F', kWidth / 2 - kLetter / 2, y, kLetter);
    Letters::Draw(picture, 'R', kWidth * 3 / 4 - kLetter / 2, y, kLetter);
    Letters::Draw(picture, 'L', kWidth / 4 - kLetter / 2, y, kLetter);
    Letters::Draw(picture, 'P', -kLetter / 2, y, kLetter);
    Letters::Draw(picture, 'P', kWidth - kLetter / 2, y, kLetter);
    return picture;
}

class SpherePanoramaTest : public Testing::DataFolderTest {
protected:
    App360LoaderWithSphere& Viewer() { return ComponentAt<App360LoaderWithSphere>("Viewer"); }

    void LaunchViewer(std::string_view sphereSettings = "") {
        Launch();
        Device::Current().screenWidth = Device::Current().screenHeight = kSide;
        const std::string sphere = fmt::format(
            R"("components": [{{"type": "Sphere360Behaviour"{}}}], "children": [{{"name": "Mesh", "components": [
                {{"type": "MeshShape", "mesh": "builtin/inward-sphere"}},
                {{"type": "MeshRenderer", "materials": [{{"type": "Material",
                                                          "shader": "builtin/panorama-sphere.shader"}}]}}]}}])",
            sphereSettings);
        LoadObjects(fmt::format(R"([
            {{"name": "Viewer", "components": [{{"type": "App360LoaderWithSphere", "source": "StreamingAssets",
                                                "sphereFront": "SphereA", "sphereBack": "SphereB"}}],
              "children": [
                {{"name": "SphereA", {0}}}, {{"name": "SphereB", {0}}},
                {{"name": "Camera", "components": [
                    {{"type": "Camera", "fieldOfView": 20, "nearClip": 0.05, "clear": "Solid"}}]}}]}}])",
                                sphere));
    }

    char LetterSeen(float yaw) {
        ObjectAt("Viewer/Camera").SetLocalEulerAngles({0, yaw, 0});
        Step();
        return Letters::Read(Rendering::Get().ReadScreen(), 0, 0, kSide);
    }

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

    for (const auto& [yaw, letter] : std::vector<std::pair<float, char>>{{0, 'F'}, {90, 'R'}, {-90, 'L'}, {180, 'P'}})
        EXPECT_EQ(LetterSeen(yaw), letter) << yaw;
    EXPECT_EQ(Viewer().sphereBack->Alpha(), 1);
    EXPECT_EQ(Viewer().sphereBack->RenderQueue(), 3000);
    EXPECT_EQ(Viewer().sphereFront->RenderQueue(), 3001);
}

TEST_F(SpherePanoramaTest, LogoRectanglesFillTheirSlotsAndNoMore) {
    std::vector<Info360RectsData> rects(12);
    for (size_t i = 0; i < rects.size(); ++i)
        rects[i] = {{float(i), 2, 3}, {0, 90, 0}, {4, 5}};
    const LogoRectangles eight = MakeLogoRectangles(rects, 8);
    ASSERT_EQ(eight.centers.size(), 8u);
    EXPECT_EQ(eight.centers[7], Vector4(-7, 2, 3, 0));
    EXPECT_EQ(eight.sizes[0], Vector4(4, 5, 0, 0));
    // Turned a quarter to the right: its right points back, its forward right.
    EXPECT_NEAR(eight.rights[0].z, -1, 1e-5);
    EXPECT_NEAR(eight.forwards[0].x, 1, 1e-5);
    EXPECT_NEAR(eight.ups[0].y, 1, 1e-5);

    rects.resize(3);
    const LogoRectangles three = MakeLogoRectangles(rects, 8);
    ASSERT_EQ(three.centers.size(), 8u);
    for (size_t i = 3; i < 8; ++i) {
        EXPECT_EQ(three.centers[i], Vector4()) << i;
        EXPECT_EQ(three.forwards[i], Vector4()) << i;
    }
}

} // namespace
