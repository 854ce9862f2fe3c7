/*
 * Drives dialogs, notifications, the loading panel, overlays and list fillings through the
 * application's own overlay objects. ShowDialog returns a handle and queues the dialog behind the
 * one on show; an answer or a Close then lets the next one in. A list filling normally creates its
 * rows over several frames and shows a notification while it runs. The waits between calls let
 * fades end, or stop in the middle of one where that is what the test is about.
 */
#include "engine/base/text/Culture.h"
#include "morvana/ui/device/ExitBehaviour.h"
#include "morvana/ui/menus/UiListAdapter.h"
#include "morvana/ui/messages/InfoDialogMessage.h"
#include "morvana/ui/messages/InfoNotificationSingleton.h"
#include "morvana/ui/messages/InfoOverlay.h"
#include "morvana/ui/messages/LoadingPanelManager.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Dialogs = InfoDialogSingleton;
using Notifications = InfoNotificationSingleton;

/// The application's own managers, and a list.
class MessagesTest : public Testing::WidgetTest {
protected:
    static constexpr std::string_view kBackground = "/Overlays/Dialogs/Canvas/Background";
    static inline const std::string kCard = "/Overlays/Dialogs/Canvas/Dialog/Card";

    // The managers come from the overlays template, so they must be loaded before a static call
    // such as ShowDialog can find them. Row serves as the blueprint of the list.
    MessagesTest() {
        LoadObjects(R"([{"name": "Overlays", "template": "templates/ui/overlays.json"}, {"name": "Row"},
                        {"name": "List", "components": [{"type": "UiListAdapter", "parentLayout": ".", "blueprints": "/Row"}]}])");
    }

    static UiListAdapter& List() { return ComponentAt<UiListAdapter>("/List"); }
    static void NameRow(const std::string& name, Object& row) { row.SetName(name); }
    static std::string Rows() {
        std::string names;
        for (const Object* row : ObjectAt("/List").Children())
            names += row->Name();
        return names;
    }
};

TEST_F(MessagesTest, ADoubleTapAnswersOnceAndTheNextDialogKeepsTheBackground) {
    std::vector<std::string> answers;
    Dialogs::Handle next;
    const auto first = Dialogs::ShowDialog("First", "",
                                           [&](const std::string& name) {
                                               answers.push_back(name);
                                               // The next dialog is asked for inside the callback
                                               // of the first, so it is queued before that one has
                                               // gone, and the background must stay at full alpha
                                               // across the change.
                                               next = Dialogs::ShowDialog("Next", "");
                                           },
                                           {"No", "Yes"});
    StepSeconds(0.4f);
    Tap(kCard + "/Buttons/Normal[1]");
    // The tap before hit the second button, Yes. This one on No comes when the dialog is already
    // answered and must not give a second answer.
    Tap(kCard + "/Buttons/Normal");
    EXPECT_THAT(answers, ElementsAre("Yes"));
    ASSERT_TRUE(StepUntil([&] { return next->IsVisible(); }));
    EXPECT_TRUE(first->HasBeenDisplayed());
    EXPECT_FALSE(first->IsVisible());
    EXPECT_EQ(ComponentAt<CanvasGroup>(kBackground).alpha, 1);
    EXPECT_FALSE(ObjectAt(kCard + "/Buttons").IsActive());
}

TEST_F(MessagesTest, HandlesEditAndCloseTheirOwnDialogOnly) {
    const auto shown = Dialogs::ShowDialog("Shown", "");
    const auto dropped = Dialogs::ShowDialog("Dropped", "");
    // Style 9 ends up as a Normal button, so an unknown value still gives a button with its text.
    const auto last = Dialogs::ShowDialog("Last", "", {},
                                          {{"Delete", Dialogs::ButtonStyle::danger}, {"Odd", Dialogs::ButtonStyle(9)}});
    shown->SetTitle("Edited");
    last->SetTitle("Edited later");
    EXPECT_EQ(Dialogs::Instance()->Title(), "Edited");
    // Closing a queued dialog drops it before its turn. The second Close on shown comes when last
    // is on the screen, and must not touch that one.
    dropped->Close();
    shown->Close();
    StepSeconds(0.4f);
    shown->Close();
    StepSeconds(0.4f);
    EXPECT_EQ(Dialogs::Instance()->Title(), "Edited later");
    EXPECT_FALSE(dropped->HasBeenDisplayed());
    EXPECT_EQ(ComponentAt<InfoDialogButton>(kCard + "/Buttons/Danger").Text(), "Delete");
    EXPECT_EQ(ComponentAt<InfoDialogButton>(kCard + "/Buttons/Normal").Text(), "Odd");
}

TEST_F(MessagesTest, ASceneDialogIsTakenAwayByItsOwnerAndOnlyTheLastOneShown) {
    InfoDialogMessage& owner = Spawn<InfoDialogMessage>([](InfoDialogMessage& owner) {
        owner.messages = {{.title = "First"}, {.title = "Second"}};
    });
    owner.HideCurrent();
    owner.ShowMessage(0);
    const auto first = owner.currentDialogWindow;
    StepSeconds(0.4f);
    owner.HideCurrent();
    EXPECT_TRUE(StepUntil([] { return !ObjectAt(kBackground).IsActive(); }));
    EXPECT_TRUE(first->HasBeenDisplayed());
    EXPECT_FALSE(first->IsVisible());

    owner.ShowMessage(0);
    const auto again = owner.currentDialogWindow;
    // This queues the second dialog and replaces the handle in currentDialogWindow. HideCurrent
    // therefore withdraws the second, which never appears, and the first has to be closed through
    // the saved handle.
    owner.ShowMessage(1);
    StepSeconds(0.4f);
    owner.HideCurrent();
    EXPECT_TRUE(again->IsVisible());
    again->Close();
    EXPECT_TRUE(StepUntil([] { return !ObjectAt(kBackground).IsActive(); }));
    EXPECT_FALSE(owner.currentDialogWindow->HasBeenDisplayed());
}

TEST_F(MessagesTest, ALongTextScrollsAndTheButtonsStayOnAPhonesScreen) {
    Device::Current().screenWidth = 390;
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += "word ";
    Dialogs::ShowDialog("A title that is too long for a single line", text, {},
                        {"Download", "Update", "Launch", "Cancel"});
    StepSeconds(0.4f);
    EXPECT_GT(ComponentAt<ScrollView>(kCard + "/Scroll").HiddenSize().y, 100);
    EXPECT_TRUE(ComponentAt<Label>(kCard + "/Title").Fits());
    // The rectangle leaves 16 free on either side of the screen: 16 + 358 + 16 = 390. The first
    // and the last button must lie in it although the text has 2000 characters, which scroll
    // instead.
    for (const char* button : {"/Buttons/Normal", "/Buttons/Normal[3]"})
        EXPECT_TRUE(Rect(16, 48, 358, 700).Contains(PointOn(kCard + button, {1, 0}))) << button;
}

TEST_F(MessagesTest, ADialogGoesEvenWhenItsCallbackFails) {
    // The exception has to be caught and logged and the dialog closed all the same, or its
    // background would go on covering the screen.
    Dialogs::ShowDialog("", "", [](const std::string&) { throw std::runtime_error("boom"); }, {"OK"});
    StepSeconds(0.4f);
    Tap(kCard + "/Buttons/Normal");
    StepSeconds(0.6f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
    EXPECT_FALSE(ObjectAt(kBackground).IsActive());
}

TEST_F(MessagesTest, WithoutManagersMessagesAreOnlyLogged) {
    const auto orphan = Dialogs::ShowDialog("Orphan", "");
    // Loading an empty list of objects takes the managers away while the orphan handle lives on.
    // Closing that handle logs nothing; the two warnings come from the messages that could not be
    // shown.
    LoadObjects("[]");
    orphan->Close();
    Dialogs::ShowDialog("Lost", "")->Close();
    EXPECT_FALSE(Notifications::ShowNotication("Unseen"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Lost"), HasSubstr("Unseen")));
}

TEST_F(MessagesTest, OnlyYesQuits) {
    Spawn<ExitBehaviour>().showConfimationDialog = true;
    for (const bool yes : {false, true}) {
        Press(Key::Escape);
        StepSeconds(0.4f);
        Tap(kCard + (yes ? "/Buttons/Normal[1]" : "/Buttons/Normal"));
        EXPECT_EQ(Runtime::IsQuitRequested(), yes);
        StepSeconds(0.3f);
    }
}

TEST_F(MessagesTest, ANotificationShownAgainWhileItFadesStays) {
    const Ref<InfoNotifItem> item =
        Notifications::ShowNotication("", Notifications::NotificationType::ProgressbarNotification, true, 0.1f);
    Culture::SetCurrent(*Culture::Named("fr-FR"));
    // The progress of 3 is limited to 1, and the text follows the culture that was set after the
    // item was shown.
    item->SetProgress(3);
    EXPECT_EQ(item->m_ProgressbarText->Text(), Culture::Current().Format(1, "P0"));
    item->Hide();
    // Showing the item while it fades must call off its removal. The Ref tests false once its item
    // is destroyed, so a second later it tells whether the item stayed.
    item->SetVisible(true);
    StepSeconds(1);
    EXPECT_TRUE(item);
    EXPECT_ANY_THROW(Notifications::ShowNotication("", Notifications::NotificationType(3)));
}

TEST_F(MessagesTest, TheLoadingPanelsAtOnceFormsOverruleARunningFade) {
    LoadingPanelManager& loading = *LoadingPanelManager::Instance();
    loading.ShowPanelWithLoadingNow();
    loading.SetProgress(0.5f);
    loading.HidePanel();
    Step(3);
    // The fade out has run for three frames. The immediate form must stop it, or it would go on
    // and hide the panel, and it also sets the progress back from 0.5 to 0.
    loading.ShowPanelWithLoadingNow();
    StepSeconds(0.5f);
    EXPECT_TRUE(loading.panel->GetObject().IsActive());
    EXPECT_EQ(std::pair(loading.panel->alpha, loading.Progress()), std::pair(1.f, 0.f));

    loading.progressUi = ObjectAt("/Row");
    loading.SetProgress(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("No Progress UI found, please Set UI to Slider or to Image"));
}

TEST_F(MessagesTest, AnOverlayShownDuringItsFadeOutNeverReportsHiding) {
    CanvasGroup& group = Spawn<CanvasGroup>();
    InfoOverlay& overlay = Spawn<InfoOverlay>([&](InfoOverlay& added) { added.targetCanvasOverlay = group; });
    const auto changes = Record(overlay.onChange);
    // Three calls give two reports: hiding is reported when its fade has ended, and the last call
    // prevents that.
    for (bool visible : {true, false, true})
        overlay.SetVisibility(visible);
    StepSeconds(0.3f);
    EXPECT_THAT(*changes, ElementsAre(true, true));
    overlay.GetObject().Destroy();
    StepSeconds(0.3f);
    EXPECT_FALSE(group.GetObject().IsActive());
}

TEST_F(MessagesTest, ANewFillingStopsTheOldOneButAddingStopsNothing) {
    std::string finished;
    List().PopulateItems<std::string>({"x", "x", "x", "x"}, NameRow, [&] { finished += "x"; });
    StepSeconds(0.15f);
    std::vector<std::string> names{"a", "b"};
    List().PopulateItems(names, NameRow, [&] { finished += "a"; });
    // The filling still runs over the next frames, so it must hold its own copy of the names; the
    // caller's vector is empty from here on.
    names.clear();
    StepSeconds(0.15f);
    // Adding leaves the running filling and its callback intact, so a, b and c arrive in order,
    // whereas the callback of the x filling is never called.
    List().AddItems<std::string>({"c"}, List().blueprints, NameRow, [&] { finished += "c"; });
    StepSeconds(1);
    EXPECT_EQ(Rows(), "abc");
    EXPECT_EQ(finished, "ac");
    EXPECT_THAT(InfoNotifItem::ItemList(), IsEmpty());
}

TEST_F(MessagesTest, AFillingThatEndsEarlyHidesItsNotification) {
    // The endings are a call with an empty blueprint, which accounts for the one error expected
    // below, a deactivated list and a destroyed one. Destroying comes last because each round
    // looks the list up again.
    const std::function<void()> endings[] = {[] { List().AddItems<int>({1}, {}, {}); },
                                             [] { ObjectAt("/List").SetActive(false); },
                                             [] { ObjectAt("/List").Destroy(); }};
    for (const auto& end : endings) {
        ObjectAt("/List").SetActive(true);
        List().PopulateItems<int>({1, 2, 3}, {});
        Step(3);
        EXPECT_EQ(InfoNotifItem::ItemList().size(), 1u);
        end();
        StepSeconds(1);
        EXPECT_THAT(InfoNotifItem::ItemList(), IsEmpty());
    }
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(MessagesTest, AFillingEndsInsideTheCallOrTwoFramesAfterItsLastItem) {
    int finished = 0;
    List().onPopulatefinished = [&] { ++finished; };
    // An empty filling still reports its end, in the second frame. With useCoroutine off, the rows
    // and the callback are done when PopulateItems returns, so no step follows it.
    List().PopulateItems<int>({}, {});
    Step();
    EXPECT_EQ(finished, 0);
    Step();
    EXPECT_EQ(finished, 1);
    List().useCoroutine = false;
    List().PopulateItems<std::string>({"a", "b"}, NameRow);
    EXPECT_EQ(std::pair(Rows(), finished), std::pair(std::string("ab"), 2));
}

} // namespace
