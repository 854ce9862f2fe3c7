/*
 * Pictures the highest-depth scene camera, either as a screenshot composed through a second camera
 * or as an equirectangular panorama. The screenshot is a routine spread over several frames:
 * DrawInto makes the view, Compose renders it through screenCam into a second texture, and that
 * one is read back and saved as PNG. The panorama is done within one call, through a temporary
 * disabled camera. Both paths end in WriteCapture, and Announce runs just when that reports
 * success, so LastCapture names a file that was written.
 */
#include "morvana/render/capture/RuntimeScreenshot.h"

#include "engine/base/ScopeGuard.h"
#include "engine/base/text/Text.h"
#include "engine/device/Device.h"
#include "engine/image/Codecs.h"
#include "engine/image/Panorama.h"
#include "engine/locale/Localization.h"
#include "engine/render/Rendering.h"
#include "morvana/media/panorama/EquirectangularEffect.h"
#include "morvana/render/capture/CameraCaptures.h"
#include "morvana/render/internal/capture/CaptureFiles.h"
#include "morvana/ui/messages/InfoNotificationSingleton.h"

#include <fmt/chrono.h>

using namespace Engine;

namespace Morvana {
namespace {

// Renders the camera once, off screen, with the multisampling of the current quality level. The
// return value is built before the guard runs, so the caller gets the new texture while the camera
// gets its former target back.
Shared<RenderTexture> DrawInto(Camera& camera, IntVector2 size) {
    const ScopeGuard restore([&camera, previous = camera.target] { camera.target = previous; });
    camera.target = MakeAsset<RenderTexture>(size.x, size.y, kQualityLevels[Rendering::Get().QualityLevel()].samples);
    camera.Render();
    return camera.target;
}

/// "~/Pictures/Morvana" rather than the whole of "/home/someone/Pictures/Morvana".
std::string ShownFolder(const std::string& folder) {
    // An unset or empty HOME gives an empty prefix, and the folder is then shown whole. The slash
    // belongs to the prefix so that with HOME at /home/me the folder /home/me/Pictures becomes
    // ~/Pictures, while /home/melon/Pictures stays as it is.
    const char* home = std::getenv("HOME");
    const std::string prefix = home && *home ? std::string(home) + "/" : std::string();
    return !prefix.empty() && folder.starts_with(prefix) ? "~/" + folder.substr(prefix.size()) : folder;
}

/// The enabled cameras that draw the scene, by rising depth: one that only shows another's picture is left out, and so
/// is the composer's.
std::vector<Ref<Camera>> SceneCameras(const Ref<Camera>& composer) {
    std::vector<Ref<Camera>> cameras = Camera::AllEnabled();
    std::erase_if(cameras, [&](const Ref<Camera>& camera) { return camera == composer || camera->presented; });
    return cameras;
}

} // namespace

Shared<Texture> RuntimeScreenshot::GetRTPixels(RenderTexture& renderTexture) {
    return CaptureCameraBehaviour::GetRTPixels(renderTexture);
}

Routine RuntimeScreenshot::Capture() {
    const std::vector<Ref<Camera>> cameras = SceneCameras(screenCam);
    if (cameras.empty()) {
        Log::Info("No camera found for screenshot");
        co_return;
    }
    const Device& device = Device::Current();
    const IntVector2 screen(device.screenWidth, device.screenHeight);
    // With clampSize and a limit of 2048, a 1920x1080 screen gives 2048x1152. The view and the
    // composed result both take this size.
    const IntVector2 size = clampSize ? ScaleToLongestSide(screen, maxClampedSize) : screen;
    const Shared<RenderTexture> view = DrawInto(*cameras.back(), size);
    AWAIT(Wait::NextFrame());

    const Shared<RenderTexture> result = MakeAsset<RenderTexture>(size.x, size.y);
    AWAIT(Compose(view, result));
    // Kept where the user keeps their pictures, and never over one taken in the same second.
    const std::string file =
        UnusedFileName(device.folders.pictures, fmt::format("{}_{}", screenName, LocalTimeStamp()), ".png");
    if (WriteCapture(file, EncodePng(GetRTPixels(*result)->Pixels(), {}, PngEffort::Fast)))
        Announce(file);
}

void RuntimeScreenshot::TakePanorama() {
    const std::vector<Ref<Camera>> cameras = SceneCameras(screenCam);
    if (cameras.empty())
        return Log::Info("No camera found for screenshot");
    const Camera& source = *cameras.back();
    // The floor of 4 keeps the cube faces, a quarter of the width, at one pixel or more. A face
    // covers 90 of the 360 degrees, hence the quarter: 2048 gives faces of 512 and a picture of
    // 2048x1024.
    const int width = std::max(4, maxClampedSize);

    // A copy of the camera, where it stands, drawn once through the effect.
    Object& holder = Object::Create("Panorama", &source.GetObject());
    // Removes the temporary object however the function is left, even when encoding or writing
    // throws.
    const ScopeGuard removeHolder([&holder] { holder.DestroyNow(); });
    // Added disabled, so the camera draws just when RenderToBitmap asks and Camera::AllEnabled
    // does not list it.
    Camera& camera = holder.Add<Camera>([](Camera& added) { added.SetEnabled(false); });
    camera.CopyFrom(source);
    holder.Add<EquirectangularEffect>([width](EquirectangularEffect& effect) {
        effect.cubemapSize = width / 4;
        effect.equirectangularSize = width / 2;
    });
    const Bitmap panorama = camera.RenderToBitmap(width, width / 2, 1);

    const Device& device = Device::Current();
    const std::string file =
        UnusedFileName(device.folders.pictures, fmt::format("{}_360_{}", screenName, LocalTimeStamp()), ".jpg");
    if (WriteCapture(file,
                     EncodeJpeg(panorama, kDefaultJpegQuality, PanoramaMetadata(panorama.Width(), panorama.Height()))))
        Announce(file);
}

// The path is stored before the notification and the sharing, so whatever reads LastCapture during
// either sees the new file. The notification gets the bare file name and the shortened folder;
// sharing gets the whole path.
void RuntimeScreenshot::Announce(const std::string& file) {
    mLastCapture = file;
    InfoNotificationSingleton::ShowNotication(
        Text::Replace(Text::Replace(Localization::Get().Translate("Ui/CAPTURE_SAVED"), "{file}", Paths::FileName(file)),
                      "{folder}", ShownFolder(Device::Current().folders.pictures)));
    documentShare->ShareDocument(file);
}

Routine RuntimeScreenshot::Compose(Shared<RenderTexture> view, Shared<RenderTexture> result) {
    // Runs when the routine ends, also if it is dropped during one of the waits. The composition's
    // parts may be gone by then, hence the test before they are touched.
    const ScopeGuard putAway([this] {
        if (screenCam && rImage)
            SetUpComposition(nullptr, nullptr);
    });
    SetUpComposition(view, result);
    // The composition gets two frames to lay itself out.
    AWAIT(Wait::NextFrame());
    AWAIT(Wait::NextFrame());
    // Another screenshot may have used it since.
    SetUpComposition(view, result);
    // Rendered by hand, so the result is filled at this point; the guard detaches the texture only
    // after one more frame.
    screenCam->Render();
    AWAIT(Wait::NextFrame());
}

// The object's activity follows the result: a texture switches the composition on, null switches
// it off and lets go of both textures.
void RuntimeScreenshot::SetUpComposition(const Shared<RenderTexture>& view, const Shared<RenderTexture>& result) {
    rImage->SetTexture(view);
    screenCam->target = result;
    screenCam->GetObject().SetActive(bool(result));
}

void RuntimeScreenshot::Describe(Type<RuntimeScreenshot>& type) {
    type.Setting("screenName", &RuntimeScreenshot::screenName)
        .Setting("screenCam", &RuntimeScreenshot::screenCam)
        .Setting("rImage", &RuntimeScreenshot::rImage)
        .Setting("clampSize", &RuntimeScreenshot::clampSize)
        .Setting("maxClampedSize", &RuntimeScreenshot::maxClampedSize)
        .Setting("documentShare", &RuntimeScreenshot::documentShare)
        .Property("LastCapture", &RuntimeScreenshot::LastCapture)
        .Operation("TakeScreenshot", &RuntimeScreenshot::TakeScreenshot)
        .Operation("TakePanorama", &RuntimeScreenshot::TakePanorama);
}

} // namespace Morvana
