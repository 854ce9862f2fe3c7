#include "morvana/ui/device/MorvanaComponentQualitySettings.h"

#include "engine/render/Rendering.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

Object* MorvanaComponentQualitySettingsSO::GetModel(int quality) const {
    const auto found = std::ranges::find(qualities, quality, &Quality::qualityLevel);
    return found != qualities.end() ? found->qualityModel.Get() : defaultModel.Get();
}

void MorvanaComponentQualitySettingsSO::Quality::Describe(Type<Quality>& type) {
    type.Setting("qualityLevel", &Quality::qualityLevel).Setting("qualityModel", &Quality::qualityModel);
}

void MorvanaComponentQualitySettingsSO::Describe(Type<MorvanaComponentQualitySettingsSO>& type) {
    type.Setting("ignoreTypes", &MorvanaComponentQualitySettingsSO::ignoreTypes)
        .Setting("defaultModel", &MorvanaComponentQualitySettingsSO::defaultModel)
        .Setting("qualities", &MorvanaComponentQualitySettingsSO::qualities);
}

void MorvanaComponentQualitySettings::OnCreated() {
    const auto preset = std::ranges::find_if(
        settings, [](const MorvanaComponentQualitySettingsItem& item) { return item.platform.CheckPlatform(); });
    Object* model = defaultModel.Get();
    std::vector<std::string> ignore = ignoreTypes;
    if (preset != settings.end() && preset->qualityModel) {
        model = preset->qualityModel->GetModel(Rendering::Get().QualityLevel());
        ignore.insert(ignore.end(), preset->qualityModel->ignoreTypes.begin(), preset->qualityModel->ignoreTypes.end());
        if (!model)
            model = defaultModel.Get();
    }
    if (!model)
        return Log::Warning("{}: there is no quality model to copy", Address());
    Log::Info("Coying Quality Model : {} on {}", model->Name(), GetObject().Name());
    for (const Component* component : model->Components()) {
        const std::string_view name = component->GetType().Name();
        Log::Info("Find component : {}", name);
        if (component->IsEnabled() && std::ranges::find(ignore, name) == ignore.end())
            AddOrReplace(GetObject(), *component);
    }
}

void MorvanaComponentQualitySettings::AddOrReplace(Object& target, const Component& model) {
    if (Component* present = target.Get(model.GetType())) {
        CopySettings(*present, model);
        return;
    }
    GetObject().Add(model.GetType(), [&](Component& added) { CopySettings(added, model); });
}

void MorvanaComponentQualitySettings::MorvanaComponentQualitySettingsItem::Describe(
    Type<MorvanaComponentQualitySettingsItem>& type) {
    type.Setting("platform", &MorvanaComponentQualitySettingsItem::platform)
        .Setting("qualityModel", &MorvanaComponentQualitySettingsItem::qualityModel);
}

void MorvanaComponentQualitySettings::Describe(Type<MorvanaComponentQualitySettings>& type) {
    type.Setting("defaultModel", &MorvanaComponentQualitySettings::defaultModel)
        .Setting("ignoreTypes", &MorvanaComponentQualitySettings::ignoreTypes)
        .Setting("settings", &MorvanaComponentQualitySettings::settings);
}

} // namespace Morvana
