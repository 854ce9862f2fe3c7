/*
 * Runs a project list window whose rows report back to the dialog through callbacks. Show fades
 * the window in and Refresh asks the file manager for its files, then gives the list adapter a
 * callback that binds a row to each project and records it in displayList. The rows' toggles are
 * the only record of what is selected, so the button states and the open, delete and share
 * commands are worked out from them when needed. Saving takes its name from the input field and
 * asks a yes/no question first when a typed name belongs to a listed file.
 */
#include "morvana/ui/files/SimpleFileDialog.h"

#include "engine/base/text/Text.h"
#include "engine/locale/Localization.h"
#include "morvana/ui/messages/InfoDialogSingleton.h"
#include "morvana/ui/tween/UiAlphaFade.h"

using namespace Engine;

namespace Morvana {

namespace {

// Shared by Show and Close, so that opening and closing take the same time.
constexpr float kFadeSeconds = 0.2f;

// Looked up at each call rather than kept, so the text follows the current language.
std::string Term(std::string_view term) {
    return Localization::Get().Translate(term);
}

} // namespace

// A row without a toggle ignores this, and as State() then stays false it never counts as
// selected.
void MorvanaSimpleFileDialogItem::SetState(bool on) {
    if (toogle)
        toogle->SetOn(on);
}

// Overwrites the name and all three callbacks, so a row that is initialised again keeps nothing of
// its earlier project. Callbacks left out are empty, which Call allows for.
void MorvanaSimpleFileDialogItem::Init(std::string projectName, Callback stateChanged, Callback itemLongPress,
                                       Callback itemDeletePress, Ref<ToggleGroup> tgroup) {
    mProjectName = std::move(projectName);
    // The labels read the member, because the parameter has just been moved from.
    if (titleText)
        titleText->SetText(mProjectName);
    if (titleTextTM)
        titleTextTM->SetText(mProjectName);
    mStateChanged = std::move(stateChanged);
    mLongPressEvent = std::move(itemLongPress);
    mDeletePressEvent = std::move(itemDeletePress);
    // Tests the member for the same reason: itemDeletePress no longer holds the callback.
    if (deleteNode)
        deleteNode->SetActive(bool(mDeletePressEvent));
    SetToogleGroup(std::move(tgroup));
}

// An empty group leaves the toggle on its own, which multiple selection relies on.
void MorvanaSimpleFileDialogItem::SetToogleGroup(Ref<ToggleGroup> group) {
    if (toogle)
        toogle->SetGroup(std::move(group));
}

// Callbacks are optional, and calling an empty std::function would throw std::bad_function_call.
void MorvanaSimpleFileDialogItem::Call(const Callback& callback, MorvanaSimpleFileDialogItem& row) {
    if (callback)
        callback(row);
}

// The new state is not passed on; the receiver reads it from the row through State().
void MorvanaSimpleFileDialogItem::OnToggleStateChanged(bool) {
    Call(mStateChanged, *this);
}

void MorvanaSimpleFileDialogItem::OnLongPress() {
    Call(mLongPressEvent, *this);
}

void MorvanaSimpleFileDialogItem::OnDeletePress() {
    Call(mDeletePressEvent, *this);
}

// ProjectName is registered without a setter, since the name changes only through Init.
void MorvanaSimpleFileDialogItem::Describe(Type<MorvanaSimpleFileDialogItem>& type) {
    type.Setting("titleText", &MorvanaSimpleFileDialogItem::titleText)
        .Setting("titleTextTM", &MorvanaSimpleFileDialogItem::titleTextTM)
        .Setting("toogle", &MorvanaSimpleFileDialogItem::toogle)
        .Setting("deleteNode", &MorvanaSimpleFileDialogItem::deleteNode)
        .Property("ProjectName", &MorvanaSimpleFileDialogItem::ProjectName)
        .Property("State", &MorvanaSimpleFileDialogItem::State, &MorvanaSimpleFileDialogItem::SetState)
        .Operation("OnToggleStateChanged", &MorvanaSimpleFileDialogItem::OnToggleStateChanged)
        .Operation("OnLongPress", &MorvanaSimpleFileDialogItem::OnLongPress)
        .Operation("OnDeletePress", &MorvanaSimpleFileDialogItem::OnDeletePress);
}

// Subscribed only while enabled; OnDisabled must remove the same object and method pair that is
// added here.
void MorvanaSimpleFileDialogBehaviour::OnEnabled() {
    if (inputField)
        inputField->onValueChanged.Add(this, &MorvanaSimpleFileDialogBehaviour::OnUserInputFieldChanged);
}

void MorvanaSimpleFileDialogBehaviour::OnDisabled() {
    if (inputField)
        inputField->onValueChanged.Remove(this, &MorvanaSimpleFileDialogBehaviour::OnUserInputFieldChanged);
}

// An unset button is skipped, so a layout may leave it out. SetShown does the same for objects.
void MorvanaSimpleFileDialogBehaviour::SetInteractable(const Ref<Button>& button, bool interactable) {
    if (button)
        button->SetInteractable(interactable);
}

void MorvanaSimpleFileDialogBehaviour::SetShown(const Ref<Object>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// aFileManager and windowFrame must be set, as they are used without a test; the other widgets may
// be missing.
void MorvanaSimpleFileDialogBehaviour::Show() {
    SetShown(multiSelectionCommand, false);
    const std::string current = aFileManager->CurrentProjectName();
    if (inputField)
        inputField->SetText(current);
    // Same rule as in OnUserInputFieldChanged: an empty name cannot be saved. Applied here
    // directly, so it also holds without an input field or a change event.
    SetInteractable(btnSave, !current.empty());
    UiAlphaFade::FadeCanvas(*windowFrame, 1, kFadeSeconds);
    Refresh();
}

// Both lists are emptied before the adapter runs, because AddRow appends to displayList; rows left
// from an earlier fill would otherwise still count in SelectedRows.
void MorvanaSimpleFileDialogBehaviour::Refresh() {
    fileList.clear();
    displayList.clear();
    // A missing folder gives no list at all, and is treated as an empty one, so noFiles is shown
    // in both cases.
    fileList = aFileManager->GetAllFiles().value_or(std::vector<std::string>());
    SetShown(noFiles, fileList.empty());
    if (!listAdapter)
        return;
    // The callbacks hold a Ref and test it before use, in case the adapter calls them once the
    // dialog is gone.
    const Ref<MorvanaSimpleFileDialogBehaviour> self = this;
    listAdapter->PopulateItems<std::string>(
        fileList,
        [self](const std::string& file, Object& row) {
            if (self)
                self->AddRow(file, row);
        },
        [self] {
            // No row is passed, so this only brings the buttons in line with the new rows and
            // leaves the name in the input field alone.
            if (self)
                self->OnSeletedItemChanged(nullptr);
        });
}

// A row object without the item component is left unbound and stays out of displayList, so no
// command reaches it.
void MorvanaSimpleFileDialogBehaviour::AddRow(const std::string& file, Object& row) {
    MorvanaSimpleFileDialogItem* item = row.Get<MorvanaSimpleFileDialogItem>();
    if (!item)
        return;
    const Ref<MorvanaSimpleFileDialogBehaviour> self = this;
    // Turns a dialog method into a row callback that tests the Ref first. The selection callback
    // is written out below instead, because OnSeletedItemChanged takes a pointer, which may be
    // null, and not a reference.
    const auto forward = [self](void (MorvanaSimpleFileDialogBehaviour::*method)(MorvanaSimpleFileDialogItem&)) {
        return [self, method](MorvanaSimpleFileDialogItem& from) {
            if (self)
                ((*self).*method)(from);
        };
    };
    // The folder and the extension are dropped: a path ending in "plan.proj" gives "plan". The
    // file manager adds both again when it is given the name.
    const std::string name = Paths::Stem(file);
    item->Init(
        name,
        [self](MorvanaSimpleFileDialogItem& from) {
            if (self)
                self->OnSeletedItemChanged(&from);
        },
        forward(&MorvanaSimpleFileDialogBehaviour::OnItemLongPress),
        forward(&MorvanaSimpleFileDialogBehaviour::OnItemDeletePress), tGroup);
    // Comes after Init, so the row has its name, callbacks and group if the toggle reports the
    // change. The row is not in displayList yet and would be missing from a count made now; the
    // adapter's last callback in Refresh counts again.
    if (name == aFileManager->CurrentProjectName())
        item->SetState(true);
    displayList.emplace_back(item);
}

// Built afresh from the toggles, in the order the rows were added. Rows that are gone are left
// out, so callers use the entries without a test.
std::vector<Ref<MorvanaSimpleFileDialogItem>> MorvanaSimpleFileDialogBehaviour::SelectedRows() const {
    std::vector<Ref<MorvanaSimpleFileDialogItem>> selected;
    for (const Ref<MorvanaSimpleFileDialogItem>& row : displayList)
        if (row && row->State())
            selected.push_back(row);
    return selected;
}

// Open and Share need exactly one selected row, Delete at least one: with two rows on, only Delete
// stays usable. A null row updates the buttons and nothing else.
void MorvanaSimpleFileDialogBehaviour::OnSeletedItemChanged(MorvanaSimpleFileDialogItem* row) {
    const std::size_t selected = SelectedRows().size();
    SetInteractable(btnOpen, selected == 1);
    SetInteractable(btnDelete, selected > 0);
    SetInteractable(btnShare, selected == 1);
    // A row that was just turned off leaves the name as it is. The flag is cleared after SetText,
    // because OnUserInputFieldChanged sets it when the field reports a change; in the other order
    // a picked name could pass for a typed one.
    if (row && row->State() && inputField) {
        inputField->SetText(row->ProjectName());
        hasUserCustomInput = false;
    }
}

// Only the mode changes; the pressed row is not selected by this.
void MorvanaSimpleFileDialogBehaviour::OnItemLongPress(MorvanaSimpleFileDialogItem&) {
    ShowMultiSelectionMode();
}

// Acts on the pressed row whether or not it is selected, and leaves the dialog open with a list
// read anew.
void MorvanaSimpleFileDialogBehaviour::OnItemDeletePress(MorvanaSimpleFileDialogItem& row) {
    aFileManager->DeleteProject(row.ProjectName());
    Refresh();
}

// Marks the name as typed, which makes SaveAndClose look for a listed file of that name.
void MorvanaSimpleFileDialogBehaviour::OnUserInputFieldChanged(const std::string& text) {
    hasUserCustomInput = true;
    SetInteractable(btnSave, !text.empty());
}

// Takes the rows out of their common group, so that one toggle turned on no longer affects the
// others.
void MorvanaSimpleFileDialogBehaviour::ShowMultiSelectionMode() {
    for (const Ref<MorvanaSimpleFileDialogItem>& row : displayList)
        if (row)
            row->SetToogleGroup({});
    SetShown(multiSelectionCommand, true);
}

// The rows are turned off before they rejoin the group, so it never receives several toggles that
// are on. The selection is lost on the way.
void MorvanaSimpleFileDialogBehaviour::HideMultiSelectionMode() {
    SetAllItemState(false);
    for (const Ref<MorvanaSimpleFileDialogItem>& row : displayList)
        if (row)
            row->SetToogleGroup(tGroup);
    SetShown(multiSelectionCommand, false);
}

void MorvanaSimpleFileDialogBehaviour::SetAllItemState(bool s) {
    for (const Ref<MorvanaSimpleFileDialogItem>& row : displayList)
        if (row)
            row->SetState(s);
}

// Opens the first selected row only; with none selected the dialog just closes.
void MorvanaSimpleFileDialogBehaviour::UserCommandOpen() {
    if (const auto selected = SelectedRows(); !selected.empty())
        aFileManager->OpenAndProcess(selected.front()->ProjectName());
    Close();
}

void MorvanaSimpleFileDialogBehaviour::UserCommandDelete() {
    // The selection is collected once, before the first deletion, in a vector separate from
    // displayList.
    for (const Ref<MorvanaSimpleFileDialogItem>& row : SelectedRows())
        aFileManager->DeleteProject(row->ProjectName());
    Close();
}

// Unlike opening and deleting, sharing leaves the dialog open.
void MorvanaSimpleFileDialogBehaviour::UserCommandShare() {
    for (const Ref<MorvanaSimpleFileDialogItem>& row : SelectedRows())
        aFileManager->ShareProject(row->ProjectName());
}

// "plan" and "plan.proj" name one file, so the question compares files, not the names shown.
bool MorvanaSimpleFileDialogBehaviour::ListsFileOf(const std::string& name) const {
    // A refused name has no path and counts as not listed. The comparison is with the files found
    // by the last Refresh.
    const std::optional<std::string> full = aFileManager->GetFullpathFor(name);
    return full && std::ranges::count(fileList, *full) > 0;
}

void MorvanaSimpleFileDialogBehaviour::SaveAndClose() {
    const std::string name = inputField ? inputField->Text() : "";
    // With "plan.proj" listed, typing "plan" asks first, picking the row "plan" does not, and
    // typing an unlisted "draft" saves at once.
    if (hasUserCustomInput && ListsFileOf(name)) {
        const Ref<MorvanaSimpleFileDialogBehaviour> self = this;
        InfoDialogSingleton::ShowDialog(Term("Ui/REPLACE_PROJECT_TITLE"),
                                        Text::Replace(Term("Ui/REPLACE_PROJECT"), "{name}", name),
                                        [self](const std::string& answer) {
                                            if (self)
                                                self->UserSaveRemplaceDialogResponse(answer);
                                        },
                                        {Term("Ui/YES"), Term("Ui/NO")});
        // Nothing is saved yet: the dialog stays open, and the answer callback carries on from
        // here.
        return;
    }
    SaveAndCloseImmediate();
}

// Any answer but yes leaves the dialog open and the project unsaved.
void MorvanaSimpleFileDialogBehaviour::UserSaveRemplaceDialogResponse(const std::string& answer) {
    // The answer is the button's text, in the language that the question was asked in.
    if (answer == Term("Ui/YES"))
        SaveAndCloseImmediate();
}

// Asks nothing, and takes the name from the field at the time of the call; without an input field
// the name is empty.
void MorvanaSimpleFileDialogBehaviour::SaveAndCloseImmediate() {
    aFileManager->SaveCurrentProject(inputField ? inputField->Text() : "");
    Close();
}

// The window is deactivated in the fade's callback rather than here, so that it stays active while
// it fades. The callback needs only the frame, so it holds that and not the dialog.
void MorvanaSimpleFileDialogBehaviour::Close() {
    const Ref<CanvasGroup> frame = windowFrame;
    UiAlphaFade::FadeCanvas(*windowFrame, 0, kFadeSeconds, [frame] {
        if (frame)
            frame->GetObject().SetActive(false);
    });
}

// The handlers for rows, typed text and the dialog's answer are not registered, as they are
// reached through callbacks set up in code.
void MorvanaSimpleFileDialogBehaviour::Describe(Type<MorvanaSimpleFileDialogBehaviour>& type) {
    type.Setting("aFileManager", &MorvanaSimpleFileDialogBehaviour::aFileManager)
        .Setting("windowFrame", &MorvanaSimpleFileDialogBehaviour::windowFrame)
        .Setting("listAdapter", &MorvanaSimpleFileDialogBehaviour::listAdapter)
        .Setting("tGroup", &MorvanaSimpleFileDialogBehaviour::tGroup)
        .Setting("noFiles", &MorvanaSimpleFileDialogBehaviour::noFiles)
        .Setting("multiSelectionCommand", &MorvanaSimpleFileDialogBehaviour::multiSelectionCommand)
        .Setting("btnSave", &MorvanaSimpleFileDialogBehaviour::btnSave)
        .Setting("btnOpen", &MorvanaSimpleFileDialogBehaviour::btnOpen)
        .Setting("btnDelete", &MorvanaSimpleFileDialogBehaviour::btnDelete)
        .Setting("btnShare", &MorvanaSimpleFileDialogBehaviour::btnShare)
        .Setting("inputField", &MorvanaSimpleFileDialogBehaviour::inputField)
        .Property("hasUserCustomInput", &MorvanaSimpleFileDialogBehaviour::hasUserCustomInput)
        .Operation("Show", &MorvanaSimpleFileDialogBehaviour::Show)
        .Operation("Refresh", &MorvanaSimpleFileDialogBehaviour::Refresh)
        .Operation("Close", &MorvanaSimpleFileDialogBehaviour::Close)
        .Operation("UserCommandOpen", &MorvanaSimpleFileDialogBehaviour::UserCommandOpen)
        .Operation("UserCommandDelete", &MorvanaSimpleFileDialogBehaviour::UserCommandDelete)
        .Operation("UserCommandShare", &MorvanaSimpleFileDialogBehaviour::UserCommandShare)
        .Operation("ShowMultiSelectionMode", &MorvanaSimpleFileDialogBehaviour::ShowMultiSelectionMode)
        .Operation("HideMultiSelectionMode", &MorvanaSimpleFileDialogBehaviour::HideMultiSelectionMode)
        .Operation("SetAllItemState", &MorvanaSimpleFileDialogBehaviour::SetAllItemState)
        .Operation("SaveAndClose", &MorvanaSimpleFileDialogBehaviour::SaveAndClose)
        .Operation("SaveAndCloseImmediate", &MorvanaSimpleFileDialogBehaviour::SaveAndCloseImmediate);
}

} // namespace Morvana
