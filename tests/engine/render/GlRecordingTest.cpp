#include "engine/render/gl/GlRecording.h"
#include "engine/render/Light.h"
#include "support/RenderTest.h"

using namespace Engine;
using namespace Testing;

namespace {

/// A sunlit floor under a textured post that casts its shadow, a half-transparent quad before them, a rounded UI
/// panel over it all; drawn with smoothed edges, which on a software renderer first draws a draft and smooths it.
class GlRecordingTest : public RenderTest {
protected:
    GlRecordingTest() {
        camera->orthographic = false;
        camera->GetObject().SetPosition({0, 12, 0});
        camera->GetObject().SetEulerAngles({90, 0, 0});
        Spawn<Light>().GetObject().SetEulerAngles({45, 90, 0});
        AddBox(MakeAsset<Material>(), {0, -0.5f, 0}, {30, 1, 30});
        MeshRenderer& post = AddBox(MakeAsset<Material>(), {0, 2, 0}, {1, 4, 1});
        post.materials[0]->SetMainTexture(MakeAsset<Texture>(Quarters()));
        mPost = post.GetObject();
        AddQuad(Unlit({1, 0, 0, 0.5f}), {2, 1, 0}, 3).GetObject().SetEulerAngles({90, 0, 0});
        LoadObjects(R"([{"name": "Ui", "components": [{"type": "CanvasScaler"}], "children": [
            {"name": "Card", "components": [{"type": "UiRect", "size": [40, 30], "position": [-30, 30]},
                                            {"type": "Panel", "radius": 8, "color": "#2060E0C0"}]}]}])",
                    LoadMode::Additive);
        Step();
    }

    /// Records a frame in which the view and the post have moved, so that all of it is drawn, its shadows too.
    GlRecording RecordFrame() {
        camera->GetObject().SetPosition(camera->GetObject().Position() + Vector3(0.01f, 0, 0));
        mPost->SetPosition(mPost->Position() + Vector3(0, 0, 0.5f));
        GlRecording::Start();
        Rendering::Get().DrawFrame();
        return GlRecording::Stop();
    }

    Ref<Object> mPost;
};

TEST_F(GlRecordingTest, AReplayDrawsAllThatTheFrameDrewToThePixel) {
    Rendering::Get().DrawFrame();
    const GlRecording frame = RecordFrame();
    EXPECT_EQ(frame.Draws(), Rendering::Get().Stats().drawCalls);
    // Shadows, floor, post, sky, quad, smoothing and panel at least; and clears and copies besides.
    EXPECT_GE(frame.Draws(), 8);
    EXPECT_GT(frame.Calls(), frame.Draws());
    const Bitmap drawn = frame.ReadLastTarget(kSide, kSide);
    const Color32 panel = drawn.At(kSide / 2 - 30, kSide / 2 + 30);
    EXPECT_GT(panel.b, panel.r + 60) << "the panel should be in the last picture";

    // Spoilt, each target comes back only from the replay's own drawing.
    frame.Spoil();
    EXPECT_NE(frame.ReadLastTarget(kSide, kSide), drawn);
    frame.Replay();
    EXPECT_EQ(frame.ReadLastTarget(kSide, kSide), drawn);

    // Nor does it rely on what the engine left: other frames, from elsewhere and of fewer things, come between.
    camera->GetObject().SetPosition({3, 9, 1});
    Rendering::Get().DrawFrame();
    Scenes::FindObject("/Ui")->DestroyNow();
    mPost->SetPosition({2, 2, 2});
    Rendering::Get().DrawFrame();
    frame.Spoil();
    frame.Replay();
    EXPECT_EQ(frame.ReadLastTarget(kSide, kSide), drawn);
}

TEST_F(GlRecordingTest, NothingIsRecordedOutsideARecording) {
    EXPECT_GT(RecordFrame().Calls(), 0);
    camera->GetObject().SetPosition({3, 9, 1});
    Rendering::Get().DrawFrame();
    EXPECT_EQ(GlRecording::Stop().Calls(), 0);
}

} // namespace
