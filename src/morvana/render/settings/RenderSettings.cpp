/*
 * Applies application-wide settings from components: the frame rate, the quality level and a flag
 * for running headless. The quality toggles have no link to one another in code; they agree
 * through one stored preference, which each compares with its own number when enabled.
 */
#include "morvana/render/settings/RenderSettings.h"

#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/render/Rendering.h"

using namespace Engine;

namespace Morvana {

void TargetFPS::OnEnabled() {
    Time::SetTargetFrameRate(targetFps);
}

void TargetFPS::Describe(Type<TargetFPS>& type) {
    type.Setting("targetFps", &TargetFPS::targetFps).Setting("runInBatchMode", &TargetFPS::runInBatchMode);
}

void QualitySettingsToggle::OnEnabled() {
    if (!toggle)
        toggle = Get<Toggle>();
    if (!toggle)
        return Log::Warning("{}: there is no toggle to follow", Address());
    // Both `SetOn` calls come before the handler is added, so setting the initial state cannot
    // make this toggle store a level.
    toggle->SetOn(false);
    Rendering& rendering = Rendering::Get();
    // With nothing stored, the current level stands in: at level 2, the toggle with
    // `qualityNumber` 2 comes up on.
    if (Preferences::GetInt(kQualityKey, rendering.QualityLevel()) == qualityNumber) {
        toggle->SetOn(true);
        rendering.SetQualityLevel(qualityNumber);
    }
    toggle->onValueChanged.Add(this, &QualitySettingsToggle::OnQualitySettingsToogleChanged);
}

void QualitySettingsToggle::OnDisabled() {
    if (toggle)
        toggle->onValueChanged.Remove(this, &QualitySettingsToggle::OnQualitySettingsToogleChanged);
}

void QualitySettingsToggle::OnQualitySettingsToogleChanged(bool on) {
    // Switching off changes nothing; the level stays until some toggle is switched on.
    if (!on)
        return;
    Rendering::Get().SetQualityLevel(qualityNumber);
    Preferences::SetInt(kQualityKey, qualityNumber);
}

void QualitySettingsToggle::Describe(Type<QualitySettingsToggle>& type) {
    type.Setting("qualityNumber", &QualitySettingsToggle::qualityNumber)
        .Setting("toggle", &QualitySettingsToggle::toggle)
        .Operation("OnQualitySettingsToogleChanged", &QualitySettingsToggle::OnQualitySettingsToogleChanged);
}

void ApplicationBatchMode::OnCreated() {
    if (batchMode)
        batchMode->Set(Device::Current().headless);
}

void ApplicationBatchMode::Describe(Type<ApplicationBatchMode>& type) {
    type.Setting("batchMode", &ApplicationBatchMode::batchMode);
}

} // namespace Morvana
