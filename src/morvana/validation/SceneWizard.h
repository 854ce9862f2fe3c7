#pragma once

#include "morvana/validation/AMorvanaSceneModule.h"

namespace Morvana {

/// Hosts the six modules: runs those that are switched on by falling priority, and puts their cards into words.
/// The scene must be loaded for authoring, or its components would wake half wired.
class SceneWizard {
public:
    SceneWizard(Engine::Object* building, Engine::Object* environment);

    // A failure that a module throws or logs becomes an error line on its card. Both tell whether no card has one.
    bool Test();
    bool Process();

    /// The cards as plain text.
    std::string Report();

private:
    struct Entry {
        std::unique_ptr<AMorvanaSceneModule> sceneModule;
        CardElement* card;
    };

    template <class Module>
    void Add(Engine::Object* building, Engine::Object* environment);
    bool RunEach(void (AMorvanaSceneModule::*step)());

    std::vector<Entry> mEntries;
};

} // namespace Morvana
