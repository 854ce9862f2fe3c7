#pragma once

#include "morvana/validation/AMorvanaSceneModule.h"

namespace Morvana {

/// Makes the card that presents a module and switches it on or off, and keeps that choice in the preferences.
class SceneModuleDescription {
public:
    SceneModuleDescription(AMorvanaSceneModule& sceneModule, CardTemplate cardTemplate,
                           std::function<void()> refreshAction);

    /// Also loads the module's `state`. The card calls back into this object, which must outlive it.
    CardElement Create();

    void OnClick_OpenManuvana() const;
    void OnBoolChanged_ModuleState(bool isOn);

private:
    std::string PreferenceKey() const { return "ModuleState_" + mSceneModule.Name(); }

    AMorvanaSceneModule& mSceneModule;
    CardTemplate mTemplate;
    std::function<void()> mRefreshAction;
};

} // namespace Morvana
