/*
 * Checks buttons that count clicks and act on the count, and a button that downloads a document
 * and opens a local copy of it. Clicks close in time and place form a series that is reported
 * through ProcessClickCount once the delay has passed, while OnSubmit acts at once. For documents,
 * a download first fills the cache, and opening then copies the file to the temporary folder and
 * hands on its path, or falls back to a default path or a dialog. A local server counts the
 * requests, and the fixture collects what the button's events deliver.
 */
#include "morvana/ui/actions/ClickCountActions.h"
#include "morvana/ui/actions/UiAssetWebAction.h"
#include "morvana/ui/messages/InfoDialogSingleton.h"
#include "support/TestServer.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Notes each reported series as its count and the time of the report.
class CountWitness : public AUiClickCountActionBehaviour {
public:
    std::vector<std::pair<int, double>> reports;

    void ProcessClickCount(int click) override { reports.emplace_back(click, Time::Now()); }
};

class ClickActionsTest : public Testing::WidgetTest {
protected:
    ClickActionsTest() { RegisterTypes<CountWitness>(); }

    /// At the default density, a centimetre is 63 pixels.
    static void ClickAt(AUiClickCountActionBehaviour& button, float centimetres, bool dragging = false) {
        PointerEvent event;
        // Offsets run along x from pixel 100: 0.3 centimetres lands about 19 pixels to the right.
        event.position = {100 + AUiClickCountActionBehaviour::CentimerToScreenPixel(centimetres), 100};
        event.dragging = dragging;
        button.OnClick(event);
    }
};

TEST_F(ClickActionsTest, ClicksCloseInTimeAndPlaceMakeOneSeriesReportedOnceItIsOver) {
    struct Case {
        std::vector<std::pair<float, float>> clicks; ///< Seconds after the one before, centimetres from the start.
        // The expected reports in order. A series that was replaced leaves no entry.
        std::vector<int> counts;
    };
    const Case cases[] = {
        {{{0, 0}, {0.2f, 0.3f}}, {2}},
        // A distant second click replaces the series rather than ending it.
        {{{0, 0}, {0.2f, 1}}, {1}},
        {{{0, 0}, {0.1f, 0.1f}, {0.1f, 0.2f}}, {3}},
        // Far from the first click, near the second: the count starts again.
        {{{0, 0}, {0.1f, 0.4f}, {0.1f, 0.8f}}, {1}},
        {{{0, 0}, {0.5f, 0}}, {1, 1}},
    };
    // A fresh button for each case keeps one series from running into the next. In the last case
    // the gap of 0.5 seconds is longer than the delay of 0.3, so the first click is reported
    // before the second arrives, giving two reports of 1.
    for (const Case& c : cases) {
        CountWitness& button = Spawn<CountWitness>();
        double last = 0;
        for (const auto& [gap, place] : c.clicks) {
            StepSeconds(gap);
            ClickAt(button, place);
            last = Time::Now();
        }
        // A click that ends a drag is no click.
        ClickAt(button, 0, true);
        // One second outlasts the delay, so a pending series is reported by now.
        StepSeconds(1);
        std::vector<int> counts;
        for (const auto& [count, when] : button.reports)
            counts.push_back(count);
        EXPECT_EQ(counts, c.counts);
        // The delay runs from the last click, not the first: clicks at 0, 0.1 and 0.2 seconds are
        // reported at about 0.5.
        EXPECT_NEAR(button.reports.back().second - last, 0.3, 0.02);
    }
}

TEST_F(ClickActionsTest, WithoutADelayEveryClickIsReportedAtOnceAndDisablingDropsASeries) {
    // With no delay there is no series to build: both clicks are reported inside OnClick, each as
    // 1, without a frame in between.
    CountWitness& quick = Spawn<CountWitness>([](CountWitness& button) { button.clickDelay = 0; });
    ClickAt(quick, 0);
    ClickAt(quick, 0);
    EXPECT_EQ(quick.reports.size(), 2u);
    EXPECT_EQ(quick.reports[1].first, 1);

    CountWitness& dropped = Spawn<CountWitness>();
    ClickAt(dropped, 0);
    // Enabling the button again does not bring the pending click back.
    dropped.SetEnabled(false);
    dropped.SetEnabled(true);
    StepSeconds(1);
    EXPECT_THAT(dropped.reports, IsEmpty());
}

TEST_F(ClickActionsTest, EveryActionWhoseRangeHoldsTheCountFiresUnlessTheButtonIsNotInteractable) {
    LoadUi(R"([{"name": "Logo", "components": [{"type": "UiRect", "size": [200, 100]}, {"type": "Panel"},
                 {"type": "Button"}, {"type": "UiClickCountActionBehaviour",
                 "actions": [{"min": 1, "max": 1}, {"min": 1, "max": 3}, {"min": 3, "max": 3}]}]},
               {"name": "Path", "components": [{"type": "UiAssetPathAction", "clickCount": 2, "mPath": "doc.pdf"}]}])");
    auto& logo = ComponentAt<UiClickCountActionBehaviour>("/UI/Logo");
    std::string fired;
    // Each action adds its own letter. The index is captured by value because the loop variable is
    // gone when the event fires.
    for (int index = 0; index < 3; ++index)
        logo.actions[index].onClick.Add(&listener, [&fired, index] { fired += char('a' + index); });
    // A count of 1 lies in the ranges 1 to 1 and 1 to 3, so a and b fire; a count of 3 lies in 1
    // to 3 and 3 to 3, so b and c fire. Submitting counts as a single click.
    logo.ProcessClickCount(1);
    EXPECT_EQ(fired, "ab");
    logo.ProcessClickCount(3);
    EXPECT_EQ(fired, "abbc");
    logo.OnSubmit();
    EXPECT_EQ(fired, "abbcab");
    ComponentAt<Selectable>("/UI/Logo").SetInteractable(false);
    logo.ProcessClickCount(1);
    EXPECT_EQ(fired, "abbcab");

    // Three real taps in a row reach the component through the input path.
    ComponentAt<Selectable>("/UI/Logo").SetInteractable(true);
    Tap("/UI/Logo");
    Tap("/UI/Logo");
    Tap("/UI/Logo");
    // The wait lets the click delay run out. The taps then arrive as one series of 3, adding b and
    // c once, rather than as three single clicks.
    StepSeconds(0.5f);
    EXPECT_EQ(fired, "abbcabbc");

    auto& path = ComponentAt<UiAssetPathAction>("/UI/Path");
    std::vector<std::string> handed;
    path.linkAction.Add(&listener, [&](const std::string& handedPath) { handed.push_back(handedPath); });
    // The action asks for two clicks, so a count of 1 is ignored. Submitting hands over the path
    // whatever the required count is, which makes two deliveries.
    path.ProcessClickCount(1);
    path.ProcessClickCount(2);
    path.OnSubmit();
    EXPECT_THAT(handed, ElementsAre("doc.pdf", "doc.pdf"));
}

class AssetWebActionTest : public Testing::WidgetTest {
protected:
    // The failure hook is set through a static call and would outlive the test that installed it,
    // so it is cleared here for every test.
    ~AssetWebActionTest() override { Files::InjectWriteFailures({}); }

    // `settings` is pasted in behind the description, so it must be empty or begin with a comma.
    // Literal braces are doubled because the text goes through fmt::format.
    UiAssetWebAction& LoadButton(std::string_view address, std::string_view settings = "") {
        LoadObjects(fmt::format(R"([{{"name": "Overlays", "template": "templates/ui/overlays.json"}},
            {{"name": "Cache", "components": [{{"type": "DownloadCacheFactory"}}]}},
            {{"name": "Loading", "active": false}},
            {{"name": "Brochure", "components": [{{"type": "UiAssetWebAction", "cacheFactory": "/Cache",
              "url": {{"ConstantValue": "{}"}}, "loadingNode": "/Loading", "title": "No brochure",
              "description": "Try again later" {}}}]}}])",
                                address, settings));
        UiAssetWebAction& button = ComponentAt<UiAssetWebAction>("/Brochure");
        button.linkAction.Add(&listener, [this](const std::string& path) { opened.push_back(path); });
        button.linkDefaultAction.Add(&listener, [this](const std::string& path) { defaults.push_back(path); });
        button.dowloadState.Add(&listener, [this](bool downloading) { states.push_back(downloading); });
        return button;
    }

    void Download(UiAssetWebAction& button) {
        button.Download();
        // A failed ASSERT leaves only this helper, so the calling test goes on after it.
        ASSERT_TRUE(StepUntil([&] { return !button.IsDownloading(); }));
    }

    void Open(UiAssetWebAction& button) {
        button.OnSubmit();
        Step(2);
    }

    Testing::TestServer server;
    std::vector<std::string> opened;
    std::vector<std::string> defaults;
    std::vector<bool> states;
};

TEST_F(AssetWebActionTest, ADownloadedDocumentIsCopiedUnderItsFileNameAndHandedOn) {
    server.Serve("/docs/brochure.pdf", "%PDF");
    UiAssetWebAction& button = LoadButton(server.Url("/docs/brochure.pdf?v=2#page=3"));
    // The second request arrives while the first is still running. It is dropped with a warning,
    // so the server sees a single GET and the state event fires only true, then false.
    button.Download();
    EXPECT_TRUE(ObjectAt("/Loading").IsActive());
    button.Download();
    EXPECT_THAT(TakeWarnings(), ElementsAre("DL already in progress, discarding the request"));
    ASSERT_TRUE(StepUntil([&] { return !button.IsDownloading(); }));
    EXPECT_FALSE(ObjectAt("/Loading").IsActive());
    EXPECT_THAT(states, ElementsAre(true, false));
    EXPECT_EQ(server.Count("GET", "/docs/brochure.pdf"), 1);
    // The list of checked addresses keeps the query and the fragment, although the server counts
    // the request under its bare path.
    EXPECT_THAT(UiAssetWebAction::UrlAlreadyChecked(), ElementsAre(server.Url("/docs/brochure.pdf?v=2#page=3")));

    Open(button);
    // The copy is named after the last part of the address, without its query and fragment.
    const std::string copy = Device::Current().folders.temporary + "/brochure.pdf";
    EXPECT_THAT(opened, ElementsAre(copy));
    EXPECT_EQ(Files::ReadText(copy), "%PDF");
}

TEST_F(AssetWebActionTest, TheCopysNameNeverLeavesTheTemporaryFolder) {
    // The query has to be cut off before the last slash is looked for; otherwise the first address
    // would give "passwd". A backslash separates folders just as a slash does. A last part that is
    // empty, "." or ".." names no file and becomes "document".
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"https://a.test/docs/plan.pdf?x=/etc/passwd", "plan.pdf"},
        {"https://a.test/docs/", "document"},
        {"https://a.test/docs/..", "document"},
        {"https://a.test/a\\..\\b.pdf", "b.pdf"},
        {"https://a.test/.?q", "document"},
        {"", "document"},
    };
    for (const auto& [address, name] : cases)
        EXPECT_EQ(UiAssetWebAction::DocumentFileName(address), name) << address;
}

TEST_F(AssetWebActionTest, WithoutACopyTheDefaultPathOrADialogWithAButtonIsOffered) {
    server.Serve("/brochure.pdf", "%PDF");
    UiAssetWebAction& button = LoadButton(server.Url("/brochure.pdf"), R"(, "defaultLocalPath": "docs/default.pdf")");
    // Nothing has been downloaded yet, so the default path is handed over through its own event.
    Open(button);
    EXPECT_THAT(defaults, ElementsAre("docs/default.pdf"));

    // A copy that cannot be written falls back too.
    Download(button);
    // The hook is installed after the download, so that only the copy made on opening fails. That
    // failure leaves one warning, and nothing reaches the normal link event.
    Files::InjectWriteFailures([](const std::string& path) { return path.ends_with("/brochure.pdf"); });
    Open(button);
    EXPECT_THAT(defaults, ElementsAre("docs/default.pdf", "docs/default.pdf"));
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_EQ(TakeWarnings().size(), 1u);

    // The copy still cannot be written and there is no default path any more, so the dialog with
    // the button's own title is what remains.
    button.defaultLocalPath.clear();
    Open(button);
    StepSeconds(0.5f);
    const std::string buttons = "/Overlays/Dialogs/Canvas/Dialog/Card/Buttons";
    EXPECT_EQ(InfoDialogSingleton::Instance()->Title(), "No brochure");
    EXPECT_EQ(ComponentAt<InfoDialogButton>(buttons + "/Normal").Text(), "OK");
    // Its button dismisses it, so that later dialogs are seen.
    Tap(buttons + "/Normal");
    const auto next = InfoDialogSingleton::ShowDialog("Next", "");
    EXPECT_TRUE(StepUntil([&] { return next->IsVisible(); }));
}

TEST_F(AssetWebActionTest, AFailedDownloadOnlyLogsAndProgressWithoutASizeStaysAtZero) {
    server.Fail("/missing.pdf", 404);
    // With SCRIPTING the button does not download by itself, so no request has been made after a
    // frame; NewDownload then starts one.
    UiAssetWebAction& button = LoadButton(server.Url("/missing.pdf"), R"(, "downloadEventAllowed": "SCRIPTING")");
    Step();
    EXPECT_EQ(server.Count("GET", "/missing.pdf"), 0);
    button.NewDownload();
    ASSERT_TRUE(StepUntil([&] { return !button.IsDownloading(); }));
    EXPECT_THAT(TakeWarnings(), ElementsAre("DL error"));
    // A failed address is not recorded as checked.
    EXPECT_THAT(UiAssetWebAction::UrlAlreadyChecked(), IsEmpty());
    // A total size of 0 or -1 gives no usable ratio, so progress stays at 0. With a known size, 5
    // of 20 is 0.25.
    EXPECT_FLOAT_EQ(UiAssetWebAction::ProgressOf(10, 0), 0);
    EXPECT_FLOAT_EQ(UiAssetWebAction::ProgressOf(10, -1), 0);
    EXPECT_FLOAT_EQ(UiAssetWebAction::ProgressOf(5, 20), 0.25f);
}

TEST_F(AssetWebActionTest, ThePreloaderDownloadsEveryButtonAtStartAndOnResume) {
    server.Serve("/brochure.pdf", "%PDF");
    // SCRIPTING keeps the button from downloading by itself, so the requests counted below come
    // from the preloader.
    UiAssetWebAction& button = LoadButton(server.Url("/brochure.pdf"), R"(, "downloadEventAllowed": "SCRIPTING")");
    // The preloader has to find buttons on inactive objects as well.
    ObjectAt("/Brochure").SetActive(false);
    Spawn<UiAssetWebActionPreloader>();
    ASSERT_TRUE(StepUntil([&] { return !button.IsDownloading(); }));
    // Pausing and resuming starts a second round, which is why the log line is expected twice.
    Runtime::SetPaused(true);
    Runtime::SetPaused(false);
    ASSERT_TRUE(StepUntil([&] { return !button.IsDownloading(); }));
    const std::vector<std::string> infos = TakeInfos();
    EXPECT_EQ(std::ranges::count(infos, "Document preload : Brochure => " + server.Url("/brochure.pdf")), 2);
    // A repeated download may ask with HEAD or GET, so the two are counted together.
    EXPECT_GE(server.Count("HEAD", "/brochure.pdf") + server.Count("GET", "/brochure.pdf"), 2);
}

} // namespace
