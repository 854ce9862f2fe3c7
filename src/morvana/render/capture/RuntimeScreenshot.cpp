#include "morvana/render/capture/RuntimeScreenshot.h"

#include "engine/base/ScopeGuard.h"
#include "engine/base/text/Text.h"
#include "engine/device/Device.h"
#include "engine/image/Codecs.h"
#include "engine/locale/Localization.h"
#include "engine/render/Rendering.h"
#include "morvana/render/capture/CameraCaptures.h"
#include "morvana/render/internal/capture/CaptureFiles.h"
#include "morvana/ui/messages/InfoNotificationSingleton.h"

#include <fmt/chrono.h>

using namespace Engine;

namespace Morvana {
namespace {

Shared<RenderTexture> DrawInto(Camera& camera, IntVector2 size) {
    const ScopeGuard restore([&camera, previous = camera.target] { camera.target = previous; });
    camera.target = MakeAsset<RenderTexture>(size.x, size.y, kQualityLevels[Rendering::Get().QualityLevel()].samples);
    camera.Render();
    return camera.target;
}

/// "~/Pictures/Morvana" rather than the whole of "/home/someone/Pictures/Morvana".
std::string ShownFolder(const std::string& folder) {
    const char* home = std::getenv("HOME");
    const std::string prefix = home && *home ? std::string(home) + "/" : std::string();
    return !prefix.empty() && folder.starts_with(prefix) ? "~/" + folder.substr(prefix.size()) : folder;
}

} // namespace

Shared<Texture> RuntimeScreenshot::GetRTPixels(RenderTexture& renderTexture) {
    return CaptureCameraBehaviour::GetRTPixels(renderTexture);
}

Routine RuntimeScreenshot::Capture() {
    std::vector<Ref<Camera>> cameras = Camera::AllEnabled();
    std::erase(cameras, screenCam);
    if (cameras.empty()) {
        Log::Info("No camera found for screenshot");
        co_return;
    }
    const Device& device = Device::Current();
    const IntVector2 screen(device.screenWidth, device.screenHeight);
    const IntVector2 size = clampSize ? ScaleToLongestSide(screen, maxClampedSize) : screen;
    const Shared<RenderTexture> view = DrawInto(*cameras.back(), size);
    AWAIT(Wait::NextFrame());

    const Shared<RenderTexture> result = MakeAsset<RenderTexture>(size.x, size.y);
    AWAIT(Compose(view, result));
    // Kept where the user keeps their pictures, and never over one taken in the same second.
    const std::string file =
        UnusedFileName(device.folders.pictures, fmt::format("{}_{}", screenName, LocalTimeStamp()), ".png");
    if (!WriteCapture(file, EncodePng(GetRTPixels(*result)->Pixels())))
        co_return;
    InfoNotificationSingleton::ShowNotication(
        Text::Replace(Text::Replace(Localization::Get().Translate("Ui/CAPTURE_SAVED"), "{file}", Paths::FileName(file)),
                      "{folder}", ShownFolder(device.folders.pictures)));
    documentShare->ShareDocument(file);
}

Routine RuntimeScreenshot::Compose(Shared<RenderTexture> view, Shared<RenderTexture> result) {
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
    screenCam->Render();
    AWAIT(Wait::NextFrame());
}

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
        .Operation("TakeScreenshot", &RuntimeScreenshot::TakeScreenshot);
}

} // namespace Morvana
