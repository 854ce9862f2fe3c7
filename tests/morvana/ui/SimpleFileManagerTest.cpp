/*
 * Tests a project file manager in two stages: first by direct calls that check what lands on disk,
 * then through the file dialog that drives it. Notebook supplies the overrides and records what
 * was opened and shared, so tests can compare the dialog's requests with the files. ProjectDialog
 * inherits the fixture and builds a window, a row template and the message overlays around a
 * notebook. Dialog tests save projects, show the dialog, tap rows or buttons, and let time pass so
 * that fades and messages finish before they look.
 */
#include "engine/device/Device.h"
#include "engine/locale/Localization.h"
#include "engine/ui/events/PointerTrigger.h"
#include "morvana/toolbox/io/CrytographyTools.h"
#include "morvana/ui/files/SimpleFileDialog.h"
#include "morvana/ui/messages/InfoDialogSingleton.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

namespace {

/// A project that is one text.
class Notebook : public AMorvanaSimpleFileManager {
public:
    // The name exactly as it was last saved, with or without the extension. The dialog reads it
    // through CurrentProjectName to choose the row that starts selected.
    std::string current;
    std::string text = "oak floor";
    // Holds the texts that were read, not the names asked for.
    std::vector<std::string> opened;
    std::vector<std::string> shared;

    std::string CurrentProjectName() const override { return current; }
    // The true lets the write replace an existing file. Without that argument Save keeps the old
    // contents, as the enciphering test shows.
    void SaveCurrentProject(const std::string& filename) override {
        Save(filename, text, true);
        current = filename;
    }
    // A failed read is recorded as "(none)", so it still shows up in the list instead of passing
    // unnoticed.
    void OpenAndProcess(const std::string& filename) override {
        opened.push_back(OpenFileAsText(filename).value_or("(none)"));
    }
    void DeleteProject(const std::string& filename) override { DeleteFile(filename); }
    void ShareProject(const std::string& filename) override { shared.push_back(filename); }
};

class SimpleFileManager : public Testing::WidgetTest {
protected:
    SimpleFileManager() { MakeNotebook(); }

    /// A scene load takes the earlier one away.
    void MakeNotebook() {
        // The pointer is overwritten, so after a scene load this has to run again before the
        // notebook is used.
        notebook = &Spawn<Notebook>();
        notebook->baseDirectory.Set(std::string("Projects"));
        notebook->fileExtension.Set(std::string("proj"));
    }

    static std::string Persistent(std::string_view path) {
        return Paths::Join(Device::Current().folders.persistent, path);
    }

    // Sets both values on the current notebook; a notebook made later by MakeNotebook starts
    // without them.
    void Encipher(std::string key) {
        notebook->encryptData.Set(true);
        notebook->encryptionKey.Set(std::move(key));
    }

    // Not owned here. It points at the object spawned last and dangles once a scene load has
    // removed that object.
    Notebook* notebook = nullptr;
};

TEST_F(SimpleFileManager, ANameWithOrWithoutTheExtensionIsOneFileInTheFolder) {
    const std::string plan = Persistent("Projects/plan.proj");
    EXPECT_EQ(notebook->GetFullpathFor("plan"), plan);
    EXPECT_EQ(notebook->GetFullpathFor("plan.proj"), plan);
    // The extension counts only at the very end of the name. "plan.proj.bak" ends in something
    // else, so it gets ".proj" added like any other name.
    EXPECT_EQ(notebook->GetFullpathFor("plan.proj.bak"), Persistent("Projects/plan.proj.bak.proj"));
}

TEST_F(SimpleFileManager, ANameThatIsNoPlainFileNameTouchesNoFile) {
    // Where "../x" would lead, with something there already.
    const std::string outside = Persistent("x.proj");
    // Projects/../x.proj is this very file, so a name that was followed out of the folder would
    // change or delete it.
    Files::Write(outside, std::string_view("keep me"));
    // The explicit length 3 keeps the zero character inside the name; without it the string would
    // end after "a" and be an ordinary name.
    for (const std::string& name :
         std::vector<std::string>{"../x", "/etc/passwd", "a\\b", std::string("a\0b", 3), ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(notebook->GetFullpathFor(name), std::nullopt);
        // Replacing is allowed here, so an unchanged file can't be explained by the rule that
        // keeps existing files.
        notebook->Save(name, std::string("overwritten"), true);
        notebook->Save(name, ByteView(AsBytes("overwritten")), true);
        EXPECT_FALSE(notebook->IsFileExits(name));
        EXPECT_EQ(notebook->OpenFileAsText(name), std::nullopt);
        EXPECT_EQ(notebook->OpenFileAsBytes(name), std::nullopt);
        notebook->DeleteFile(name);
        EXPECT_THAT(TakeErrors(), Each(HasSubstr("Refused project name")));
    }
    EXPECT_EQ(Files::ReadText(outside), "keep me");
    // A refused save must not even create the project folder as a side effect.
    EXPECT_FALSE(Files::IsFolder(Persistent("Projects")));
}

TEST_F(SimpleFileManager, ContentsAreEncipheredUnderTheKeyAndAnythingElseOpensAsNone) {
    Encipher("show flat");
    notebook->Save("plan", std::string("oak floor"));
    EXPECT_NE(Files::ReadText(Persistent("Projects/plan.proj")), "oak floor");
    EXPECT_THAT(notebook->OpenFileAsText("plan"), Optional(std::string("oak floor")));
    // No third argument, so the existing plan stays and the next read still gives "oak floor".
    notebook->Save("plan", std::string("walnut floor"));
    EXPECT_THAT(notebook->OpenFileAsText("plan.proj"), Optional(std::string("oak floor")));
    // The byte overloads go through the same enciphering, and the three bytes come back without a
    // terminator or any padding.
    notebook->Save("raw", ByteView(AsBytes("\x01\x02\x03")));
    EXPECT_THAT(notebook->OpenFileAsBytes("raw"), Optional(Bytes{1, 2, 3}));

    // Another key, a damaged file, and one saved in the clear.
    Files::Write(Persistent("Projects/foreign.proj"),
                 std::string_view(CrytographyTools::EncryptTDES(std::string_view("oak"), "another key")));
    // Never went through the manager's enciphering, so it must fail to open and not come back as
    // garbage.
    Files::Write(Persistent("Projects/damaged.proj"), std::string_view("bm90IGEgY2lwaGVy"));
    Files::Write(Persistent("Projects/clear.proj"), std::string_view("oak floor"));
    for (const std::string name : {"foreign", "damaged", "clear"}) {
        EXPECT_EQ(notebook->OpenFileAsText(name), std::nullopt) << name;
        EXPECT_EQ(notebook->OpenFileAsBytes(name), std::nullopt) << name;
        // Two errors for each file, in call order: one from the text read, one from the byte read.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot open the project"), HasSubstr("Cannot open")));
    }
}

TEST_F(SimpleFileManager, AnEmptyKeyKeepsTheTextInTheClear) {
    Encipher("");
    notebook->Save("plan", std::string("oak floor"));
    EXPECT_EQ(Files::ReadText(Persistent("Projects/plan.proj")), "oak floor");
    EXPECT_THAT(notebook->OpenFileAsText("plan"), Optional(std::string("oak floor")));
}

TEST_F(SimpleFileManager, OnlyTheProjectFilesDirectlyInTheFolderAreListed) {
    // With no folder yet the answer is none, which differs from the empty list given for a folder
    // without projects.
    EXPECT_EQ(notebook->GetAllFiles(), std::nullopt);
    // Written with b before a to show that the result is sorted. The ".projx" file rules out
    // matching the extension as a mere prefix, and the one in "deeper" rules out descending into
    // subfolders.
    for (const char* path :
         {"Projects/b.proj", "Projects/a.proj", "Projects/c.projx", "Projects/d.txt", "Projects/deeper/e.proj"})
        Files::Write(Persistent(path), std::string_view("x"));
    EXPECT_THAT(notebook->GetAllFiles(),
                Optional(ElementsAre(Persistent("Projects/a.proj"), Persistent("Projects/b.proj"))));
}

/// The dialog as the show flat has it, on the notebook, with the application's message dialogs.
class ProjectDialog : public SimpleFileManager {
protected:
    // Path of the message card inside the overlays; its first button is Buttons/Normal and the
    // second Buttons/Normal[1].
    static inline const std::string kCard = "/Overlays/Dialogs/Canvas/Dialog/Card";

    // The base constructor has already spawned a notebook, but the scene load below removes it,
    // which is why a second one is made near the end.
    ProjectDialog() {
        // The template has to exist before the window loads, because the list names it as its
        // blueprint. The row's toggle and long press call the item on the row itself, while the
        // delete button sits on a child and targets "..".
        WriteContent("templates/row.json", R"({ "name": "Row",
            "components": [{ "type": "UiRect", "size": [300, 40] }, { "type": "LayoutElement", "width": 300, "height": 40 }, { "type": "Panel" },
              { "type": "MorvanaSimpleFileDialogItem", "titleText": "Title", "toogle": ".", "deleteNode": "Delete" },
              { "type": "Toggle", "onValueChanged": [{ "call": "MorvanaSimpleFileDialogItem.OnToggleStateChanged" }] },
              { "type": "PointerTrigger", "onLongPress": [{ "call": "MorvanaSimpleFileDialogItem.OnLongPress" }] }],
            "children": [{ "name": "Title", "components": [{ "type": "Label" }] },
              { "name": "Delete", "components": [{ "type": "UiRect", "anchor": "right", "size": [40, 40] }, { "type": "Panel" },
                { "type": "Button", "onClick": [{ "target": "..", "call": "MorvanaSimpleFileDialogItem.OnDeletePress" }] }] }] })");
        // The dialog component sits on a child and controls its parent through windowFrame "..".
        // The toggle group allows no row at all to be on, which the dialog needs when no project
        // is open.
        LoadUi(R"([
            { "name": "Window", "components": [{ "type": "UiRect", "size": [400, 600] }, { "type": "CanvasGroup", "alpha": 0 }],
              "children": [
                { "name": "List", "components": [{ "type": "UiRect", "size": [300, 400] }, { "type": "VerticalLayout", "stretch": false },
                    { "type": "ToggleGroup", "allowAllOff": true },
                    { "type": "UiListAdapter", "parentLayout": ".", "useCoroutine": false, "blueprints": "templates/row.json" }] },
                { "name": "None", "active": false },
                { "name": "Several", "active": false },
                { "name": "Name", "components": [{ "type": "UiRect", "position": [0, 250], "size": [200, 40] }, { "type": "InputField" }] },
                { "name": "Save", "components": [{ "type": "UiRect", "position": [-150, -250], "size": [40, 40] }, { "type": "Button" }] },
                { "name": "Open", "components": [{ "type": "UiRect", "position": [-50, -250], "size": [40, 40] }, { "type": "Button" }] },
                { "name": "Delete", "components": [{ "type": "UiRect", "position": [50, -250], "size": [40, 40] }, { "type": "Button" }] },
                { "name": "Share", "components": [{ "type": "UiRect", "position": [150, -250], "size": [40, 40] }, { "type": "Button" }] },
                { "name": "Dialog", "components": [{ "type": "MorvanaSimpleFileDialogBehaviour", "windowFrame": "..",
                    "listAdapter": "../List", "tGroup": "../List", "noFiles": "../None", "multiSelectionCommand": "../Several",
                    "btnSave": "../Save", "btnOpen": "../Open", "btnDelete": "../Delete", "btnShare": "../Share",
                    "inputField": "../Name" }] }] }])");
        // Additive loading keeps the window just built; the overlays bring the message dialogs
        // that kCard points into.
        LoadObjects(R"([{ "name": "Overlays", "template": "templates/ui/overlays.json" }])", LoadMode::Additive);
        dialog = ComponentAt<MorvanaSimpleFileDialogBehaviour>("/UI/Window/Dialog");
        MakeNotebook();
        // Must come after MakeNotebook, so that the dialog refers to the new notebook and not to
        // the one the load removed.
        dialog->aFileManager = *notebook;
    }

    // Goes through SaveCurrentProject, so the project saved last also becomes the open one.
    void Save(const std::string& name, const std::string& text) {
        notebook->text = text;
        notebook->SaveCurrentProject(name);
    }

    void ShowDialog() {
        dialog->Show();
        // Gives the window time to fade in from alpha 0 to 1.
        StepSeconds(0.3f);
    }

    static bool Interactable(std::string_view button) {
        return ComponentAt<Button>("/UI/Window/" + std::string(button)).Interactable();
    }
    // Siblings with the same name are told apart by index from the second on: Row(0) ends in
    // "Row", Row(1) in "Row[1]".
    std::string Row(int index) const { return "/UI/Window/List/Row" + (index ? fmt::format("[{}]", index) : ""); }
    std::string Typed() const { return ComponentAt<InputField>("/UI/Window/Name").Text(); }

    Ref<MorvanaSimpleFileDialogBehaviour> dialog;
};

TEST_F(ProjectDialog, ShowsTheProjectsWithTheOpenOneSelected) {
    ShowDialog();
    EXPECT_TRUE(ObjectAt("/UI/Window/None").IsActive());
    EXPECT_FALSE(Interactable("Save"));
    dialog->Close();
    StepSeconds(0.3f);
    EXPECT_FALSE(ObjectAt("/UI/Window").IsActive());

    Save("kitchen", "oak");
    // Saved last, so lounge is the open project and its row, the second in sorted order, starts
    // selected.
    Save("lounge", "walnut");
    ShowDialog();
    EXPECT_TRUE(ObjectAt("/UI/Window").IsActive());
    EXPECT_EQ(ComponentAt<CanvasGroup>("/UI/Window").alpha, 1);
    EXPECT_FALSE(ObjectAt("/UI/Window/None").IsActive());
    ASSERT_EQ(dialog->displayList.size(), 2u);
    EXPECT_EQ(ComponentAt<Label>(Row(0) + "/Title").Text(), "kitchen");
    EXPECT_FALSE(dialog->displayList[0]->State());
    EXPECT_TRUE(dialog->displayList[1]->State());
    EXPECT_EQ(Typed(), "lounge");
    EXPECT_TRUE(Interactable("Open"));
    EXPECT_TRUE(Interactable("Delete"));
    EXPECT_TRUE(Interactable("Share"));

    // The rows share a toggle group, so turning on kitchen turns off lounge and the name field
    // follows.
    Tap(Row(0));
    EXPECT_EQ(Typed(), "kitchen");
    EXPECT_FALSE(dialog->displayList[1]->State());
    dialog->UserCommandShare();
    // The file manager is handed the bare name, without folder or extension.
    EXPECT_THAT(notebook->shared, ElementsAre("kitchen"));
    dialog->UserCommandOpen();
    EXPECT_THAT(notebook->opened, ElementsAre("oak"));
}

TEST_F(ProjectDialog, ASelectedNameIsReplacedAtOnceAndATypedOneAfterAYes) {
    Save("kitchen", "oak");
    ShowDialog();
    Tap(Row(0));
    notebook->text = "walnut";
    dialog->SaveAndClose();
    // Read back with no step in between, so the replacement did not wait for an answer.
    EXPECT_THAT(notebook->OpenFileAsText("kitchen"), Optional(std::string("walnut")));

    // Typed, with or without the extension, it is the same project, so the dialog asks, in the user's language.
    const struct {
        std::string language, typed, question, yes, no;
    } asked[] = {
        {"en", "kitchen", "The project 'kitchen' already exists. Do you want to replace it with this new project?",
         "Yes", "No"},
        {"fr", "kitchen.proj", "Le projet 'kitchen.proj' existe déjà. Voulez-vous le remplacer par ce nouveau projet ?",
         "Oui", "Non"},
    };
    for (const auto& [language, typed, question, yes, no] : asked) {
        SCOPED_TRACE(language);
        // Set before the dialog is shown. The choice lasts beyond the loop, so the last part still
        // runs in French.
        Localization::Get().SetLanguage(language);
        ShowDialog();
        // The field already shows the open project's name, so writing "kitchen" straight away
        // would change nothing. Going through another text makes it count as typed.
        ComponentAt<InputField>("/UI/Window/Name").SetText("");
        ComponentAt<InputField>("/UI/Window/Name").SetText(typed);
        notebook->text = "cherry";
        dialog->SaveAndClose();
        StepSeconds(0.4f);
        EXPECT_EQ(InfoDialogSingleton::Instance()->Text(), question);
        EXPECT_EQ(ComponentAt<InfoDialogButton>(kCard + "/Buttons/Normal").Text(), yes);
        EXPECT_EQ(ComponentAt<InfoDialogButton>(kCard + "/Buttons/Normal[1]").Text(), no);
        // The second button is the "no": the window has to stay fully visible and the file has to
        // keep "walnut".
        Tap(kCard + "/Buttons/Normal[1]");
        StepSeconds(0.4f);
        EXPECT_EQ(ComponentAt<CanvasGroup>("/UI/Window").alpha, 1) << typed;
        EXPECT_THAT(notebook->OpenFileAsText("kitchen"), Optional(std::string("walnut")));
    }
    // In French, "Oui" replaces it.
    dialog->SaveAndClose();
    StepSeconds(0.4f);
    Tap(kCard + "/Buttons/Normal");
    StepSeconds(0.4f);
    EXPECT_THAT(notebook->OpenFileAsText("kitchen"), Optional(std::string("cherry")));
    EXPECT_FALSE(ObjectAt("/UI/Window").IsActive());
}

TEST_F(ProjectDialog, ALongPressSelectsSeveralForDeletingTogether) {
    for (const char* name : {"bath", "kitchen", "lounge"})
        Save(name, "oak");
    // Otherwise lounge, saved last, would start selected and blur which taps turned rows on.
    notebook->current = "";
    ShowDialog();
    Input::Get().PressFinger(0, PointOn(Row(0)));
    // Long enough for the press to count as a long one while the finger stays down.
    StepSeconds(0.6f);
    Lift();
    EXPECT_TRUE(ObjectAt("/UI/Window/Several").IsActive());
    // The long press switches the mode but does not select the row it was made on.
    EXPECT_FALSE(dialog->displayList[0]->State());
    Tap(Row(0));
    Tap(Row(2));
    EXPECT_TRUE(dialog->displayList[0]->State());
    EXPECT_TRUE(dialog->displayList[2]->State());
    // Opening and sharing are off with two rows selected, while deleting works on the whole
    // selection.
    EXPECT_FALSE(Interactable("Open"));
    EXPECT_FALSE(Interactable("Share"));
    EXPECT_TRUE(Interactable("Delete"));

    // Leaving the mode also clears the selection, so the rows have to be tapped again below.
    dialog->HideMultiSelectionMode();
    EXPECT_FALSE(ObjectAt("/UI/Window/Several").IsActive());
    EXPECT_FALSE(dialog->displayList[0]->State());
    EXPECT_FALSE(dialog->displayList[2]->State());
    dialog->ShowMultiSelectionMode();
    Tap(Row(0));
    Tap(Row(2));
    dialog->UserCommandDelete();
    EXPECT_THAT(notebook->GetAllFiles(), Optional(ElementsAre(Persistent("Projects/kitchen.proj"))));

    // The row's own delete button deletes it and lists again.
    ShowDialog();
    // Kitchen is the one project left, so it is now the first row.
    Tap(Row(0) + "/Delete");
    Step();
    // The folder is still there, so the list is empty and not none.
    EXPECT_THAT(notebook->GetAllFiles(), Optional(IsEmpty()));
    EXPECT_TRUE(ObjectAt("/UI/Window/None").IsActive());
}

} // namespace
