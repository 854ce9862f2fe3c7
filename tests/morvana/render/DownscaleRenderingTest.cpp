/*
 * Checks how DownscaleRenderingImageEffect picks a scale for the screen, builds a texture of that
 * size for the camera and shows it through a presenting child. Start sets the screen size, adds
 * the effect to the fixture's camera and steps one frame, because the scale is worked out in that
 * first frame and not when the effect is switched on. The tests then change the size or the
 * settings, step again, and read the camera's target and the logged texture sizes.
 */
#include "morvana/render/quality/DownscaleRendering.h"
#include "support/RenderTest.h"

using namespace Engine;
using namespace Morvana;
using namespace Testing;
using testing::Contains;
using testing::ElementsAre;

namespace {

/// The effect on the main camera of a screen of a chosen size.
class DownscaleRendering : public RenderTest {
protected:
    // The screen size and the tag are set before the effect is added, so it finds both when it
    // starts. Settings that must hold from the first frame go into prepare, which runs while the
    // component is being added.
    DownscaleRenderingImageEffect& Start(int width, int height,
                                         const std::function<void(DownscaleRenderingImageEffect&)>& prepare = {}) {
        Resize(width, height);
        camera->GetObject().SetTag("MainCamera");
        auto& effect = camera->GetObject().Add<DownscaleRenderingImageEffect>([&](auto& added) {
            if (prepare)
                prepare(added);
        });
        Step();
        return effect;
    }

    static void Resize(int width, int height) {
        Device::Current().screenWidth = width;
        Device::Current().screenHeight = height;
    }

    /// The size that the camera draws at, or none when it draws on the screen.
    std::optional<std::pair<int, int>> Drawn() const {
        if (!camera->target)
            return {};
        return std::pair(camera->target->Width(), camera->target->Height());
    }

    // Takes the logged lines out of the log, so a second call returns only textures built since
    // the first. The prefix is 12 characters long, which leaves a size such as "1508*679".
    std::vector<std::string> TexturesBuilt() {
        std::vector<std::string> built;
        for (const std::string& line : TakeInfos())
            if (line.starts_with("RTEX res is "))
                built.push_back(line.substr(12));
        return built;
    }
};

TEST(DownscaleScale, GivesTheTargetsPixelCount) {
    // The scale is the square root of the ratio of pixel counts: 1280 * 800 / (2400 * 1080) is
    // 0.39506, whose root is 0.62854. The aspect ratio plays no part.
    EXPECT_NEAR(GetScaleForMatch({2400, 1080}, {1280, 800}), 0.62854f, 1e-5f);
    EXPECT_NEAR(GetScaleForMatch({640, 480}, {1280, 960}), 2, 1e-6f);
    EXPECT_NEAR(GetScaleForMatch({1024, 600}, {1280, 800}), 1.29099f, 1e-5f);
}

TEST_F(DownscaleRendering, TheFirstFrameRebuildsTheTextureAtTheScaleOfTheScreen) {
    struct Case {
        int width;
        int height;
        DownscaleRenderingImageEffect::Mode mode;
        float scale;
        std::optional<std::pair<int, int>> drawn;
    };
    using enum DownscaleRenderingImageEffect::Mode;
    // Sides are rounded to the nearest pixel: 1080 * 0.62854 = 678.8 gives 679. The two
    // ConstantScale rows expect different scales, so the constant is not applied raw; they come to
    // 307,200 and about 1,764,000 pixels. The 1024x600 row needs a scale above 1 and therefore
    // draws straight on the screen.
    const Case cases[] = {{2400, 1080, ReferenceResolution, 0.62854f, std::pair(1508, 679)},
                          {1280, 720, ConstantScale, 0.57735f, std::pair(739, 416)},
                          {1024, 600, ReferenceResolution, 1.29099f, std::nullopt},
                          {4000, 3000, ConstantScale, 0.38341f, std::pair(1534, 1150)}};
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", test.width, test.height));
        // A new camera for each case keeps the previous effect and its presenter out of the next
        // one, and the log is emptied for the same reason.
        camera->GetObject().DestroyNow();
        camera = Spawn<Camera>();
        TakeInfos();
        auto& effect = Start(test.width, test.height, [&](auto& added) { added.mode = test.mode; });
        EXPECT_NEAR(effect.CurrentScale(), test.scale, 1e-5f);
        EXPECT_EQ(Drawn(), test.drawn);
        EXPECT_EQ(effect.State(), test.drawn.has_value());
        const std::string full = fmt::format("{}*{}", test.width, test.height);
        if (test.drawn)
            EXPECT_THAT(TexturesBuilt(),
                        ElementsAre(full, fmt::format("{}*{}", test.drawn->first, test.drawn->second)));
        else
            EXPECT_THAT(TexturesBuilt(), ElementsAre(full)) << "the first switch-on is at scale 1";
    }
}

TEST_F(DownscaleRendering, APresentingChildShowsTheSmallPictureAndTakesTheTag) {
    AddQuarters();
    // Half of each side is a quarter of the pixels, so the scale is exactly 0.5.
    auto& effect = Start(kSide, kSide, [](auto& added) { added.referenceResolution = {kSide / 2, kSide / 2}; });
    ASSERT_EQ(Drawn(), std::pair(kSide / 2, kSide / 2));
    Object& presenter = *effect.Presenter();
    EXPECT_EQ(presenter.Name(), "DownscaleRenderer");
    EXPECT_EQ(presenter.Parent(), &camera->GetObject());
    EXPECT_EQ(Camera::Main().Get(), presenter.Get<Camera>());
    EXPECT_EQ(camera->GetObject().Tag(), "Untagged");
    EXPECT_EQ(presenter.Get<Camera>()->cullingMask, LayerMask());
    ExpectQuarters(Screen());
    for (const Camera* seeing : {Camera::Main().Get(), camera.Get()}) {
        // The main camera draws at half size, yet both cameras must answer in full screen pixels,
        // or code that places things by screen position would be off by a factor of two.
        const Vector3 onScreen = seeing->WorldToScreen({-0.5f, 0.5f, 0});
        EXPECT_NEAR(onScreen.x, kSide / 4, 1e-3f) << "points are found on the screen as without the effect";
        EXPECT_NEAR(onScreen.y, kSide * 3 / 4, 1e-3f);
        const Ray ray = seeing->ScreenRay({kSide / 4, kSide * 3 / 4});
        EXPECT_NEAR(ray.origin.x, -0.5f, 1e-4f);
        EXPECT_NEAR(ray.origin.y, 0.5f, 1e-4f);
    }

    camera->SetEnabled(false);
    Step();
    EXPECT_FALSE(presenter.Get<Camera>()->IsEnabled()) << "nothing is shown for a camera that is off";
    camera->SetEnabled(true);
    Step();

    effect.SetState(false);
    EXPECT_FALSE(presenter.IsActive());
    EXPECT_FALSE(camera->target);
    EXPECT_EQ(camera->GetObject().Tag(), "MainCamera");
    EXPECT_EQ(Camera::Main(), camera);
    ExpectQuarters(Screen());
}

TEST_F(DownscaleRendering, TurningTheScreenRebuildsWithinOneFrame) {
    Start(2400, 1080);
    TakeInfos();
    // Turning the screen keeps the pixel count and thus the scale of 0.62854; only the sides swap.
    // Comparing scales alone would miss this change.
    Resize(1080, 2400);
    Step();
    EXPECT_EQ(Drawn(), std::pair(679, 1508));
    Step(3);
    EXPECT_THAT(TexturesBuilt(), ElementsAre("679*1508"));
}

TEST_F(DownscaleRendering, AScreenWithoutAreaIsSkippedAndTheTextureHasAPixelAtLeast) {
    auto& effect = Start(2400, 1080);
    Resize(2400, 0);
    Step(2);
    EXPECT_EQ(Drawn(), std::pair(1508, 679)) << "nothing changes while minimised";
    Resize(1, 1);
    effect.mode = DownscaleRenderingImageEffect::Mode::ConstantScale;
    // With the limits off, the scale of 0.4 stands and 1 * 0.4 would round to 0, so the side must
    // be held at 1.
    effect.checkMinResolution = effect.checkMaxResolution = false;
    effect.scale = 0.4f;
    Step();
    EXPECT_EQ(Drawn(), std::pair(1, 1));
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(DownscaleRendering, AResizeWhileOffIsHandledOnce) {
    Start(1024, 600);
    // The new size matches the reference exactly, so the scale goes from 1.291 to 1 and the effect
    // stays off. Five frames must add one line, not five.
    Resize(1280, 800);
    Step(5);
    std::vector<std::string> detected;
    for (const std::string& line : TakeInfos())
        if (line.starts_with("onlyDoScaleDown detected"))
            detected.push_back(line);
    EXPECT_THAT(detected, ElementsAre("onlyDoScaleDown detected, current scale was : 1.291",
                                      "onlyDoScaleDown detected, current scale was : 1"));
    EXPECT_FALSE(Drawn());
}

TEST_F(DownscaleRendering, EnablingAgainOnASmallScreenDoesNotDrawLargerThanIt) {
    auto& effect = Start(1024, 600);
    // Enabling uses the kept scale of 1.29099 at once, and 1024x600 becomes 1322x775. The check
    // that turns the effect off comes with the next frame.
    effect.SetEnabled(false);
    effect.SetEnabled(true);
    EXPECT_EQ(Drawn(), std::pair(1322, 775)) << "switched on at the kept scale";
    Step();
    EXPECT_FALSE(Drawn());
    EXPECT_FALSE(effect.State());
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(DownscaleRendering, WithoutOnlyScalingDownASmallScreenDrawsLarger) {
    auto& effect = Start(1024, 600, [](auto& added) { added.onlyDoScaleDown = false; });
    EXPECT_TRUE(effect.State());
    EXPECT_EQ(Drawn(), std::pair(1322, 775));
}

} // namespace
