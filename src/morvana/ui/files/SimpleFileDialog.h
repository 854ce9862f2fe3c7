#pragma once

// The project dialog: the saved projects in a list with single and multiple selection, their commands, and a name to
// save under that asks before it replaces a project.

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Toggle.h"
#include "morvana/ui/files/SimpleFileManager.h"
#include "morvana/ui/menus/UiListAdapter.h"

namespace Morvana {

/// One row of the project dialog's list.
class MorvanaSimpleFileDialogItem : public Engine::Component {
public:
    using Callback = std::function<void(MorvanaSimpleFileDialogItem&)>;

    Engine::Ref<Engine::Label> titleText;
    Engine::Ref<Engine::RichLabel> titleTextTM;
    Engine::Ref<Engine::Toggle> toogle;
    /// The row's delete button, shown only when there is a delete callback.
    Engine::Ref<Engine::Object> deleteNode;

    const std::string& ProjectName() const { return mProjectName; }
    bool State() const { return toogle && toogle->IsOn(); }
    void SetState(bool on);

    void Init(std::string projectName, Callback stateChanged = {}, Callback itemLongPress = {},
              Callback itemDeletePress = {}, Engine::Ref<Engine::ToggleGroup> tgroup = {});
    void SetToogleGroup(Engine::Ref<Engine::ToggleGroup> group);

    // Wired in the row's template.
    void OnToggleStateChanged(bool on);
    void OnLongPress();
    void OnDeletePress();

    static void Describe(Engine::Type<MorvanaSimpleFileDialogItem>& type);

private:
    static void Call(const Callback& callback, MorvanaSimpleFileDialogItem& row);

    std::string mProjectName;
    Callback mStateChanged;
    Callback mLongPressEvent;
    Callback mDeletePressEvent;
};

/// Lists the projects of a file manager, opens, deletes and shares them, and saves the current one under a name.
class MorvanaSimpleFileDialogBehaviour : public Engine::Component {
public:
    Engine::Ref<AMorvanaSimpleFileManager> aFileManager;
    Engine::Ref<Engine::CanvasGroup> windowFrame;
    Engine::Ref<UiListAdapter> listAdapter;
    Engine::Ref<Engine::ToggleGroup> tGroup;
    Engine::Ref<Engine::Object> noFiles;
    Engine::Ref<Engine::Object> multiSelectionCommand;
    Engine::Ref<Engine::Button> btnSave;
    Engine::Ref<Engine::Button> btnOpen;
    Engine::Ref<Engine::Button> btnDelete;
    Engine::Ref<Engine::Button> btnShare;
    Engine::Ref<Engine::InputField> inputField;

    /// Full paths.
    std::vector<std::string> fileList;
    std::vector<Engine::Ref<MorvanaSimpleFileDialogItem>> displayList;
    /// The name was changed since a row was last selected.
    bool hasUserCustomInput = false;

    void Show();
    void Refresh();
    void Close();
    void UserCommandOpen();
    void UserCommandDelete();
    void UserCommandShare();
    void ShowMultiSelectionMode();
    void HideMultiSelectionMode();
    void SetAllItemState(bool s);
    /// Asks first when a typed name is that of a listed project.
    void SaveAndClose();
    void SaveAndCloseImmediate();

    void OnSeletedItemChanged(MorvanaSimpleFileDialogItem* row);
    void OnItemLongPress(MorvanaSimpleFileDialogItem& row);
    void OnItemDeletePress(MorvanaSimpleFileDialogItem& row);
    void OnUserInputFieldChanged(const std::string& text);
    void UserSaveRemplaceDialogResponse(const std::string& answer);

    static void Describe(Engine::Type<MorvanaSimpleFileDialogBehaviour>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void AddRow(const std::string& file, Engine::Object& row);
    std::vector<Engine::Ref<MorvanaSimpleFileDialogItem>> SelectedRows() const;
    bool ListsFileOf(const std::string& name) const;
    static void SetInteractable(const Engine::Ref<Engine::Button>& button, bool interactable);
    static void SetShown(const Engine::Ref<Engine::Object>& object, bool shown);
};

} // namespace Morvana
