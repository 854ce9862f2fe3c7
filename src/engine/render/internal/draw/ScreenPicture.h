#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

/// What the cameras show on the screen, kept for as long as the scene looks the same.
///
/// A software renderer shades hidden surfaces too once a target has several samples, which triples its work. There,
/// a changing scene is drawn as a draft, with its edges smoothed by a filter, and drawn properly once it has settled.
class ScreenPicture {
public:
    using Draw = std::function<void(RenderTexture& target)>;

    ScreenPicture(int width, int height, int samples);

    /// Calls `draw` unless the picture is good enough as it is.
    void Update(const Fingerprint& scene, bool allowDraft, const Draw& draw);

    RenderTexture& Result() { return *mResult; }
    /// Says that something else has been drawn into the result.
    void Invalidate() { mScene.reset(); }

private:
    void DrawDraft(const Draw& draw);

    Shared<RenderTexture> mResult;
    Shared<RenderTexture> mDraft; ///< None where drafts are not needed.
    std::optional<Fingerprint> mScene;
    int mStillFrames = 0;
    bool mIsDraft = false;
};

} // namespace Engine
