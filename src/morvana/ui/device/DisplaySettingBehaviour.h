#pragma once

#include "engine/device/Device.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Toggle.h"

namespace Morvana {

/// A desktop dialog that chooses the monitor, the resolution with its refresh rate, and full screen. The resolution
/// is applied in two steps; the monitor is stored for the next start, which is when the platform moves the window.
class DisplaySettingBehaviour : public Engine::Component {
public:
    static constexpr std::string_view kMonitorKey = "EngineSelectMonitor";
    static constexpr std::string_view kOwnMonitorKey = "MorvanaEngineSelectMonitor";

    /// The dialog, whose object is shown and hidden.
    Engine::Ref<Engine::CanvasGroup> canvas;
    Engine::Ref<Engine::Toggle> fullscreenToggle;
    Engine::Ref<Engine::Dropdown> monitorDropDown;
    /// "###" stands for the monitor's number from 1.
    std::string monitorTerm = "Monitor ###";
    /// `monitorTerm` is a term to translate first.
    bool useTranslation = false;
    Engine::Ref<Engine::Dropdown> resolutionDropDown;

    /// -1 when none was ever stored.
    static int Monitor();
    static void SetMonitor(int monitor);

    void ShowSettings();
    void HideSetting();
    void Apply();
    void ApplyAndHideSettings();
    void SetUI();
    void UpdateSettings();
    void PrintInfo() const;
    static std::string PrintDisplayInfo(const Engine::Display& display);

    bool IsVisible() const { return _visible; }
    bool MonitorResolutionNotFound() const { return monitorResolutionNotFound; }

    static void Describe(Engine::Type<DisplaySettingBehaviour>& type);

private:
    void OnCreated() override;
    void OnDestroyed() override;
    Engine::Routine Applying();

    bool _visible = false;
    /// The screen's size was not listed, so an extra entry was put first.
    bool monitorResolutionNotFound = false;
};

} // namespace Morvana
