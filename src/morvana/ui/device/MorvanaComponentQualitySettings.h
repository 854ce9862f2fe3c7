#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Template.h"
#include "morvana/toolbox/PlatformFilter.h"

namespace Morvana {

/// Models of components per quality level, for one platform.
class MorvanaComponentQualitySettingsSO : public Engine::Asset {
public:
    struct Quality {
        int qualityLevel = 0;
        Engine::Prototype<> qualityModel;

        static void Describe(Engine::Type<Quality>& type);
    };

    std::vector<std::string> ignoreTypes;
    Engine::Prototype<> defaultModel;
    std::vector<Quality> qualities;

    /// That of the first entry of that level, else the default.
    Engine::Object* GetModel(int quality) const;

    static void Describe(Engine::Type<MorvanaComponentQualitySettingsSO>& type);
};

/// When created, copies the settings of the components of a model object, chosen by platform and quality level, onto
/// the components of its own object.
class MorvanaComponentQualitySettings : public Engine::Component {
public:
    struct MorvanaComponentQualitySettingsItem {
        PlatformFilter platform;
        Engine::Shared<MorvanaComponentQualitySettingsSO> qualityModel;

        static void Describe(Engine::Type<MorvanaComponentQualitySettingsItem>& type);
    };

    /// When no preset applies.
    Engine::Prototype<> defaultModel;
    /// Short names of component types that are never copied.
    std::vector<std::string> ignoreTypes;
    /// The first whose platform passes wins.
    std::vector<MorvanaComponentQualitySettingsItem> settings;

    /// The first component of the model's class on `target`, else a new one on this object, overwritten with the
    /// model's settings.
    void AddOrReplace(Engine::Object& target, const Engine::Component& model);

    static void Describe(Engine::Type<MorvanaComponentQualitySettings>& type);

private:
    void OnCreated() override;
};

} // namespace Morvana
