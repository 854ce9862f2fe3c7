#pragma once

#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "morvana/data/Variables.h"
#include "morvana/shell/scenes/SceneQualitySettingsHandler.h"

namespace Morvana {

/// Ties something to the quality level that the user wants. Without a handler in the scenes, changes are ignored.
class SceneQualityBinding : public Engine::Component {
public:
    /// Found when not set.
    Engine::Ref<SceneQualitySettingsHandler> sceneQualityHandler;

    static void Describe(Engine::Type<SceneQualityBinding>& type);

protected:
    void FindHandler();
    void Choose(int quality);
};

/// The desired quality level as a variable.
class SceneQualityIntVariable : public SceneQualityBinding {
public:
    Engine::Shared<IntVariable> mValue;
    bool syncOnEnable = true;

    static void Describe(Engine::Type<SceneQualityIntVariable>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnChanged() { Choose(mValue->Value()); }
};

/// The desired quality level on a slider.
class SceneQualitySliderBinding : public SceneQualityBinding {
public:
    /// That of its own object when not set.
    Engine::Ref<Engine::Slider> mySlider;

    static void Describe(Engine::Type<SceneQualitySliderBinding>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnChanged(float value) { Choose(int(value)); }
};

/// One quality level, as one toggle of a group.
class SceneQualityToggleBinding : public SceneQualityBinding {
public:
    /// That of its own object when not set.
    Engine::Ref<Engine::Toggle> myToggle;
    int qualityNumber = 0;

    static void Describe(Engine::Type<SceneQualityToggleBinding>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnChanged(bool isOn);
};

} // namespace Morvana
