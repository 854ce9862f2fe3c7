/*
 * Saves a project as one JSON object with an entry per controller, and opens it by handing each
 * entry back to the controller with the same DataKey. File access goes through the inherited file
 * methods. The current project's name is kept without its extension, and it changes only after a
 * save or open has got past its checks, or when that project is deleted.
 */
#include "morvana/render/customizer/CustomizerProjectManager.h"

#include "engine/device/Device.h"
#include "engine/locale/Localization.h"
#include "morvana/plugins/document/VornDocumentPlugin.h"
#include "morvana/ui/messages/InfoDialogSingleton.h"

using namespace Engine;

namespace Morvana {

namespace {

/// The reason is in the log; the user learns that the choices on screen are still the earlier ones.
void TellUnreadable() {
    const Localization& terms = Localization::Get();
    InfoDialogSingleton::ShowDialog(terms.Translate("ERROR"), terms.Translate("Ui/PROJECT_UNREADABLE"), {},
                                    {terms.Translate("OK")});
}

} // namespace

void CustomizerProjectManager::OnEnabled() {
    // A key that is already set takes precedence. A configuration without the section, or with a
    // value that is not text, changes nothing.
    if (!encryptionKey.Text().empty())
        return;
    if (const Json* projects = Device::Current().configuration.Find("projects"))
        if (const Json* key = projects->Find("keyText"); key && key->IsText())
            encryptionKey.Set(key->AsText());
}

// Removes one trailing extension at most: with the extension "abc", "Kitchen.abc" gives "Kitchen",
// "a.abc.abc" gives "a.abc", and "Kitchen" stays as it is.
std::string CustomizerProjectManager::ShownName(const std::string& filename) const {
    const std::string ending = "." + fileExtension.Text();
    return filename.ends_with(ending) ? filename.substr(0, filename.size() - ending.size()) : filename;
}

void CustomizerProjectManager::SaveCurrentProject(const std::string& filename) {
    if (!GetFullpathFor(filename))
        return;
    Json project = Json::Object();
    // Empty slots are skipped. DataKey is the only link between a stored choice and its
    // controller, so it must differ between controllers and stay the same across saves.
    for (const Ref<ABaseMorvanaCustomItemController>& controller : controllers)
        if (controller)
            project.Set(controller->DataKey(), controller->Serialize());
    Save(filename, project.Dump(), true);
    mCurrent = ShownName(filename);
}

void CustomizerProjectManager::OpenAndProcess(const std::string& filename) {
    const std::optional<std::string> text = OpenFileAsText(filename);
    if (!text)
        return TellUnreadable();
    const std::optional<Json> project = Json::TryParse(*text);
    // Both checks come before the first Deserialize, so a file that cannot be read or parsed
    // leaves the controllers and the current name alone.
    if (!project || !project->IsObject()) {
        Log::Error("The project {} is no list of choices", filename);
        return TellUnreadable();
    }
    // A controller without an entry in the project keeps its present choice, and entries that
    // match no controller are ignored.
    for (const Ref<ABaseMorvanaCustomItemController>& controller : controllers)
        if (controller)
            if (const Json* choice = project->Find(controller->DataKey()))
                controller->Deserialize(*choice);
    // Set before the event, so listeners already see the new name.
    mCurrent = ShownName(filename);
    onProjectOpened.Raise();
}

void CustomizerProjectManager::DeleteProject(const std::string& filename) {
    DeleteFile(filename);
    // Compared in shortened form, so the name matches with or without its extension.
    if (ShownName(filename) == mCurrent)
        mCurrent.clear();
}

void CustomizerProjectManager::ShareProject(const std::string& filename) {
    const std::optional<std::string> full = GetFullpathFor(filename);
    if (!full || !IsFileExits(filename))
        return;
    Start(VornDocumentPlugin::Implementation()->ShareDocument(*full, ShownName(filename), "application/json", {}));
}

void CustomizerProjectManager::Describe(Type<CustomizerProjectManager>& type) {
    type.Inherits<AMorvanaSimpleFileManager>()
        .Setting("controllers", &CustomizerProjectManager::controllers)
        .Setting("onProjectOpened", &CustomizerProjectManager::onProjectOpened);
}

} // namespace Morvana
