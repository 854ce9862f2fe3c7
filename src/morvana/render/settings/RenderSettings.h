#pragma once

#include "engine/ui/widgets/Toggle.h"
#include "morvana/data/Variables.h"

namespace Morvana {

/// Sets the application's target frame rate when enabled.
class TargetFPS : public Engine::Component {
public:
    int targetFps = 60;
    /// Kept for scenes that set it; nothing reads it.
    bool runInBatchMode = false;

    static void Describe(Engine::Type<TargetFPS>& type);

private:
    void OnEnabled() override;
};

/// A toggle that stands for one quality level: switched on, it sets the level and stores it for the next runs.
class QualitySettingsToggle : public Engine::Component {
public:
    /// Shared by every such toggle.
    static constexpr std::string_view kQualityKey = "QualityPlayerPrefKey";

    int qualityNumber = 0;
    /// Its own when not set.
    Engine::Ref<Engine::Toggle> toggle;

    void OnQualitySettingsToogleChanged(bool on);

    static void Describe(Engine::Type<QualitySettingsToggle>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Publishes whether the application runs without a window.
class ApplicationBatchMode : public Engine::Component {
public:
    Engine::Shared<BooleanVariable> batchMode;

    static void Describe(Engine::Type<ApplicationBatchMode>& type);

private:
    void OnCreated() override;
};

} // namespace Morvana
