/*
 * Derives a scale factor from the screen's density and shape, hands it to the canvas scalers, and
 * publishes the ratio of the user's chosen size through a variable. DP runs on the first frame and
 * again some frames after enabling. It ends in UpdateSize, which also runs whenever the size text
 * changes. CanvasScaleManager works the other way round: it listens to a variable and passes each
 * change to its own canvas.
 */
#include "morvana/ui/sizing/ScaleFactor.h"

#include "engine/base/text/Culture.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "morvana/toolbox/Helpers.h"

using namespace Engine;

namespace Morvana {

namespace {

constexpr std::string_view kSizeKey = "UiSize";
constexpr float kRatioThreshold = 1.6f;
constexpr float kScaleMobile = 0.9f;
constexpr float kScaleTablet = 1.1f;
/// By then the window has settled on its size.
constexpr int kSettlingFrames = 5;

// K_SMALL has no entry: like an unknown name it falls through to 1.
float RatioOf(std::string_view size) {
    static constexpr std::pair<std::string_view, float> kRatios[] = {{ScaleFactor::K_VERY_SMALL, 0.8f},
                                                                     {ScaleFactor::K_MEDIUM, 1.2f},
                                                                     {ScaleFactor::K_BIG, 1.3f},
                                                                     {ScaleFactor::K_VERY_BIG, 1.4f}};
    for (const auto& [name, ratio] : kRatios)
        if (name == size)
            return ratio;
    return 1;
}

} // namespace

void ScaleFactor::DP() {
    const Device& device = Device::Current();
    // Without a height there is no ratio to divide out, and nothing is applied.
    if (device.screenHeight > 0)
        DP(device.dotsPerInch, float(device.screenWidth) / float(device.screenHeight));
}

void ScaleFactor::DP(float dpi, float ratio) {
    // 1920 x 1080 has a ratio of 1.78 and gets 0.9; 1024 x 768 has 1.33 and gets 1.1.
    mBaseFactor = ratio < kRatioThreshold ? kScaleTablet : kScaleMobile;
    // At twice the reference density, a base factor of 0.9 gives 1.8.
    const float factor = dpi / Device::kReferenceDotsPerInch * mBaseFactor;
    for (const Ref<CanvasScaler>& scaler : canvasScalers)
        if (scaler)
            scaler->SetScaleFactor(factor);
    UpdateSize();
    if (debug)
        debug->SetText(Culture::Current().Compose("{4} x {5}\nDPI {0} - ScaleFactor {3}\nRatio {2} - BaseFactor {1}",
                                                  dpi, mBaseFactor, ratio, factor, Device::Current().screenWidth,
                                                  Device::Current().screenHeight));
}

// Stores the size and publishes its ratio. `scale` must be set whenever both size variables are.
void ScaleFactor::UpdateSize() {
    if (!KeepsSize())
        return;
    Preferences::SetText(kSizeKey, sizeUiVariable->Text());
    scale->Set(RatioOf(sizeUiVariable->Text()));
}

// 0 selects 0.9, 2 selects 1.1 and other values 1, so 2 on a wide screen gives 1.1 × 0.9 = 0.99.
// The base factor is 0 until DP has run, so call this afterwards. The next UpdateSize that keeps a
// size replaces the result.
void ScaleFactor::SetUiFactor(int value) {
    scale->Set((value == 0 ? kScaleMobile : value == 2 ? kScaleTablet : 1) * mBaseFactor);
}

void ScaleFactor::OnCreated() {
    if (KeepsSize())
        sizeUiVariable->Set(Preferences::GetText(kSizeKey, GetDefaultUiSize()));
}

void ScaleFactor::OnEnabled() {
    if (sizeUiVariable)
        sizeUiVariable->onChanged.Add(this, &ScaleFactor::UpdateSize);
    // The pass on the first frame may have measured a window that was still changing; this one
    // computes everything again.
    Start(Helpers::InvokeWaitEndFrame([this] { DP(); }, kSettlingFrames));
}

void ScaleFactor::OnDisabled() {
    if (sizeUiVariable)
        sizeUiVariable->onChanged.Remove(this, &ScaleFactor::UpdateSize);
}

void ScaleFactor::Describe(Type<ScaleFactor>& type) {
    type.Setting("scale", &ScaleFactor::scale)
        .Setting("canvasScalers", &ScaleFactor::canvasScalers)
        .Setting("debug", &ScaleFactor::debug)
        .Setting("sizeUiEnumVariable", &ScaleFactor::sizeUiEnumVariable)
        .Setting("sizeUiVariable", &ScaleFactor::sizeUiVariable)
        .Operation("UpdateSize", &ScaleFactor::UpdateSize)
        .Operation("SetUiFactor", &ScaleFactor::SetUiFactor)
        .Operation("DP", [](ScaleFactor& scaler) { scaler.DP(); });
}

// `scale` must be set by now. A change made while this is disabled is not caught up on.
void CanvasScaleManager::OnEnabled() {
    scale->onChanged.Add(this, &CanvasScaleManager::Apply);
}

void CanvasScaleManager::OnDisabled() {
    if (scale)
        scale->onChanged.Remove(this, &CanvasScaleManager::Apply);
}

void CanvasScaleManager::Apply() {
    Ref(Get<Canvas>())->SetScaleFactor(scale->Value());
}

void CanvasScaleManager::Describe(Type<CanvasScaleManager>& type) {
    type.Requires<Canvas>().Setting("scale", &CanvasScaleManager::scale);
}

} // namespace Morvana
