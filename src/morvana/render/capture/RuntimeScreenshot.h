#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/graphics/Image.h"
#include "morvana/plugins/document/VornDocumentBehaviour.h"

namespace Morvana {

/// The user's screenshot: draws the frontmost camera, composes that through a second camera, saves the result in the
/// user's pictures folder, says so in a notification and shares it.
class RuntimeScreenshot : public Engine::Component {
public:
    std::string screenName = "Capture";
    /// Sees `rImage` and whatever frames it. Its object is active only during a screenshot.
    Engine::Ref<Engine::Camera> screenCam;
    Engine::Ref<Engine::RawImage> rImage;
    /// Makes the longer side `maxClampedSize`, even if that enlarges the screen.
    bool clampSize = true;
    int maxClampedSize = 2048;
    Engine::Ref<VornDocumentBehaviour> documentShare;

    /// Takes a few frames.
    void TakeScreenshot() { Start(Capture()); }
    /// Saves all that surrounds the frontmost camera as an equirectangular JPEG, `maxClampedSize` wide, with the
    /// metadata by which 360 viewers know it; then says so and shares it as a screenshot is.
    void TakePanorama();
    static Engine::Shared<Engine::Texture> GetRTPixels(Engine::RenderTexture& renderTexture);
    /// The whole path of the last file written; empty before the first.
    const std::string& LastCapture() const { return mLastCapture; }

    static void Describe(Engine::Type<RuntimeScreenshot>& type);

private:
    Engine::Routine Capture();
    /// Tells the user where the file is, and offers it for sharing.
    void Announce(const std::string& file);
    Engine::Routine Compose(Engine::Shared<Engine::RenderTexture> view, Engine::Shared<Engine::RenderTexture> result);
    /// With neither texture, puts the composition away.
    void SetUpComposition(const Engine::Shared<Engine::RenderTexture>& view,
                          const Engine::Shared<Engine::RenderTexture>& result);

    std::string mLastCapture;
};

} // namespace Morvana
