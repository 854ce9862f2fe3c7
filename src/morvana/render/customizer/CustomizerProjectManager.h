#pragma once

#include "morvana/render/customizer/ABaseMorvanaCustomItemController.h"
#include "morvana/ui/files/SimpleFileManager.h"

namespace Morvana {

/// Keeps the choices of a configurator's controllers as named projects: a project is what each controller chose.
///
/// Without a key of its own, it takes the key text of the deployment's configuration, at "projects.keyText".
class CustomizerProjectManager : public AMorvanaSimpleFileManager {
public:
    std::vector<Engine::Ref<ABaseMorvanaCustomItemController>> controllers;
    /// After a project was opened.
    Engine::WiredEvent<> onProjectOpened;

    std::string CurrentProjectName() const override { return mCurrent; }
    void SaveCurrentProject(const std::string& filename) override;
    void OpenAndProcess(const std::string& filename) override;
    void DeleteProject(const std::string& filename) override;
    /// Hands the project's file to the platform's sharing.
    void ShareProject(const std::string& filename) override;

    static void Describe(Engine::Type<CustomizerProjectManager>& type);

private:
    void OnEnabled() override;

    /// The name without the extension, as the dialog lists it.
    std::string ShownName(const std::string& filename) const;

    std::string mCurrent;
};

} // namespace Morvana
