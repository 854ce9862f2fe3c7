#include "morvana/ui/device/DebugScreenInfo.h"

#include "engine/base/text/Text.h"
#include "engine/device/Device.h"
#include "engine/input/TouchManager.h"
#include "engine/reflect/Codecs.h"

using namespace Engine;

namespace Morvana {

namespace {

std::string Flag(bool value) {
    return value ? "True" : "False";
}

std::string_view TouchPhase(const Pointer& touch) {
    if (touch.justPressed)
        return "Began";
    if (touch.justReleased)
        return touch.cancelled ? "Canceled" : "Ended";
    return touch.Delta() == Vector2() ? "Stationary" : "Moved";
}

std::string SleepTime(int timeout) {
    if (timeout == kSleepNever)
        return "-1";
    if (timeout == kSleepSystem)
        return "-2";
    return std::to_string(timeout);
}

} // namespace

std::vector<std::string> DebugScreenInfo::Lines() const {
    const Device& device = Device::Current();
    std::vector<std::string> lines;
    lines.push_back(
        fmt::format("Screen Info : {}x{} - (dpi){}", device.screenWidth, device.screenHeight, device.dotsPerInch));
    lines.push_back(fmt::format("Orientation {} SleepTime : {}", EnumName(device.ScreenOrientation()),
                                SleepTime(device.sleepTimeout)));
    bool held[3] = {false, false, false};
    std::vector<const Pointer*> touches;
    for (const Pointer& pointer : TouchManager::Get().Pointers()) {
        if (pointer.kind == PointerKind::Mouse) {
            held[0] = pointer.IsHeld(PointerButton::Left);
            held[1] = pointer.IsHeld(PointerButton::Right);
            held[2] = pointer.IsHeld(PointerButton::Middle);
        } else {
            touches.push_back(&pointer);
        }
    }
    lines.push_back(fmt::format("Mouse Input : {} - {} - {}", Flag(held[0]), Flag(held[1]), Flag(held[2])));
    lines.push_back(fmt::format("Touch Count : {}", touches.size()));
    if (showTouchPoints)
        for (const Pointer* touch : touches)
            lines.push_back(fmt::format("Touch id : {} - Pos : ({:.1f}, {:.1f}) - Phase : {}", touch->id,
                                        touch->position.x, touch->position.y, TouchPhase(*touch)));
    return lines;
}

std::string DebugScreenInfo::Text() const {
    return mOverlay ? mOverlay->Text() : std::string();
}

void DebugScreenInfo::OnEnabled() {
    mOverlay = std::make_unique<TextOverlay>();
}

void DebugScreenInfo::OnDisabled() {
    mOverlay.reset();
}

void DebugScreenInfo::OnLateFrame() {
    const float top = float(Device::Current().screenHeight) - displayRect.y - displayRect.height;
    mOverlay->Show({displayRect.x, top, displayRect.width, displayRect.height}, Lines());
}

void DebugScreenInfo::Describe(Type<DebugScreenInfo>& type) {
    type.Setting("displayRect", &DebugScreenInfo::displayRect)
        .Setting("showTouchPoints", &DebugScreenInfo::showTouchPoints)
        .Property("Text", &DebugScreenInfo::Text);
}

} // namespace Morvana
