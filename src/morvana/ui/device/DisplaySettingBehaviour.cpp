#include "morvana/ui/device/DisplaySettingBehaviour.h"

#include "engine/base/text/Text.h"
#include "engine/device/Preferences.h"
#include "engine/locale/Localization.h"

using namespace Engine;

namespace Morvana {

namespace {

std::string ModeText(const DisplayMode& mode) {
    return fmt::format("{}x{}@{}", mode.width, mode.height, mode.refreshRate);
}

/// The desktop's size, at the rate that the display lists for it.
DisplayMode DesktopMode(const Display& display) {
    DisplayMode desktop{display.systemWidth, display.systemHeight, 0};
    for (const DisplayMode& mode : display.modes)
        if (mode.width == desktop.width && mode.height == desktop.height)
            desktop.refreshRate = std::max(desktop.refreshRate, mode.refreshRate);
    return desktop;
}

std::string Flag(bool value) {
    return value ? "True" : "False";
}

} // namespace

int DisplaySettingBehaviour::Monitor() {
    if (Preferences::Has(kMonitorKey))
        return Preferences::GetInt(kMonitorKey);
    return Preferences::GetInt(kOwnMonitorKey, -1);
}

void DisplaySettingBehaviour::SetMonitor(int monitor) {
    Preferences::SetInt(kOwnMonitorKey, monitor);
    Preferences::SetInt(kMonitorKey, monitor);
}

void DisplaySettingBehaviour::OnCreated() {
    Device::Current().displaysChanged.Add(this, &DisplaySettingBehaviour::UpdateSettings);
}

void DisplaySettingBehaviour::OnDestroyed() {
    Device::Current().displaysChanged.Remove(this, &DisplaySettingBehaviour::UpdateSettings);
}

void DisplaySettingBehaviour::UpdateSettings() {
    if (_visible)
        SetUI();
}

void DisplaySettingBehaviour::ShowSettings() {
    _visible = true;
    canvas->GetObject().SetActive(true);
    SetUI();
}

void DisplaySettingBehaviour::HideSetting() {
    canvas->GetObject().SetActive(false);
    _visible = false;
}

void DisplaySettingBehaviour::SetUI() {
    const Device& device = Device::Current();
    if (Toggle* toggle = fullscreenToggle.Get())
        toggle->SetOnSilently(device.fullScreen);

    if (Dropdown* monitors = monitorDropDown.Get()) {
        monitors->ClearOptions();
        const std::string term = useTranslation ? Localization::Get().Translate(monitorTerm) : monitorTerm;
        for (std::size_t index = 0; index < device.displays.size(); ++index)
            monitors->AddOption({Text::Replace(term, "###", std::to_string(index + 1))});
        // Until a monitor is stored, the one that shows the application.
        const int monitor = Monitor();
        monitors->SetValueSilently(monitor >= 0 ? monitor : device.currentDisplay);
    }

    if (Dropdown* resolutions = resolutionDropDown.Get()) {
        resolutions->ClearOptions();
        monitorResolutionNotFound = false;
        int chosen = -1;
        const std::vector<DisplayMode> modes = device.Resolutions();
        for (std::size_t index = 0; index < modes.size(); ++index) {
            resolutions->AddOption({ModeText(modes[index])});
            if (modes[index].width == device.screenWidth && modes[index].height == device.screenHeight)
                chosen = int(index);
        }
        if (chosen < 0) {
            monitorResolutionNotFound = true;
            std::vector<Dropdown::Option> options = resolutions->Options();
            options.insert(options.begin(), {fmt::format("{}x{}", device.screenWidth, device.screenHeight)});
            resolutions->SetOptions(std::move(options));
            chosen = 0;
        }
        resolutions->SetValueSilently(chosen);
    }
}

void DisplaySettingBehaviour::Apply() {
    Start(Applying());
}

void DisplaySettingBehaviour::ApplyAndHideSettings() {
    Apply();
    HideSetting();
}

Routine DisplaySettingBehaviour::Applying() {
    Device& device = Device::Current();
    if (monitorDropDown)
        SetMonitor(monitorDropDown->Value());
    const int chosen = resolutionDropDown ? resolutionDropDown->Value() : 0;
    DisplayMode mode{device.screenWidth, device.screenHeight, 60};
    if (!monitorResolutionNotFound || chosen != 0) {
        const std::vector<DisplayMode> modes = device.Resolutions();
        const int index = monitorResolutionNotFound ? chosen - 1 : chosen;
        if (index < 0 || index >= int(modes.size())) {
            Log::Warning("{}: there is no resolution {} on this display", Address(), chosen);
            co_return;
        }
        mode = modes[index];
    }
    const bool fullScreen = fullscreenToggle && fullscreenToggle->IsOn();
    device.SetScreenMode({800, 600, 0}, fullScreen);
    AWAIT(Wait::NextFrame());
    device.SetScreenMode(mode, fullScreen);
}

void DisplaySettingBehaviour::PrintInfo() const {
    const Device& device = Device::Current();
    const std::vector<DisplayMode> modes = device.Resolutions();
    const Display* main = device.currentDisplay >= 0 && device.currentDisplay < int(device.displays.size())
                              ? &device.displays[device.currentDisplay]
                              : nullptr;
    Log::Info("Fullscreen {}", Flag(device.fullScreen));
    Log::Info("Monitor {}", Monitor());
    Log::Info("Screen Info : {}", main ? ModeText(DesktopMode(*main)) : std::string());
    Log::Info("Screen Info2 : {}x{}", device.screenWidth, device.screenHeight);
    std::string listed = "Other resolution :\n";
    for (const DisplayMode& mode : modes)
        listed += " - " + ModeText(mode) + "\n";
    Log::Info("{}", listed);
    Log::Info("Current Display : {}", main ? PrintDisplayInfo(*main) : std::string());
    std::string displays = "Other resolution :\n";
    for (const Display& display : device.displays)
        displays += " - " + PrintDisplayInfo(display) + "\n";
    Log::Info("{}", displays);
}

std::string DisplaySettingBehaviour::PrintDisplayInfo(const Display& display) {
    return fmt::format("Active {} - SystemResolution {}x{} RenderingResolution {}x{}", Flag(display.active),
                       display.systemWidth, display.systemHeight, display.renderingWidth, display.renderingHeight);
}

void DisplaySettingBehaviour::Describe(Type<DisplaySettingBehaviour>& type) {
    type.Setting("canvas", &DisplaySettingBehaviour::canvas)
        .Setting("fullscreenToggle", &DisplaySettingBehaviour::fullscreenToggle)
        .Setting("monitorDropDown", &DisplaySettingBehaviour::monitorDropDown)
        .Setting("monitorTerm", &DisplaySettingBehaviour::monitorTerm)
        .Setting("useTranslation", &DisplaySettingBehaviour::useTranslation)
        .Setting("resolutionDropDown", &DisplaySettingBehaviour::resolutionDropDown)
        .Property("Visible", &DisplaySettingBehaviour::IsVisible)
        .Property("MonitorResolutionNotFound", &DisplaySettingBehaviour::MonitorResolutionNotFound)
        .Operation("ShowSettings", &DisplaySettingBehaviour::ShowSettings)
        .Operation("HideSetting", &DisplaySettingBehaviour::HideSetting)
        .Operation("Apply", &DisplaySettingBehaviour::Apply)
        .Operation("ApplyAndHideSettings", &DisplaySettingBehaviour::ApplyAndHideSettings)
        .Operation("SetUI", &DisplaySettingBehaviour::SetUI)
        .Operation("PrintInfo", &DisplaySettingBehaviour::PrintInfo);
}

} // namespace Morvana
