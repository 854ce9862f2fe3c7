#include "engine/assets/Archive.h"
#include "engine/scene/Runtime.h"
#include "morvana/plugins/android/ObbDownloader.h"
#include "morvana/shell/launch/MorvanaObbBehaviour.h"
#include "morvana/ui/messages/InfoDialogSingleton.h"
#include "morvana/ui/messages/LoadingPanelManager.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;
using testing::Contains;
using testing::HasSubstr;
using Outcome = ObbDownloaderStandIn::Outcome;

namespace {

class ExpansionStart : public Testing::WidgetTest {
protected:
    static inline const std::string kCard = "/Overlays/Dialogs/Canvas/Dialog/Card";

    ExpansionStart() {
        WriteContent("scenes/Developer.json", R"({ "objects": [{ "name": "FirstScene" }] })");
        WriteContent("expansion/readme.json", R"({ "name": "Readme" })");
        standIn->bundleFolder = Paths::Join(home.Path(), "bundle");
        Files::Write(Paths::Join(standIn->bundleFolder, "scenes/Extra.json"), std::string_view(R"({ "objects": [] })"));
    }

    /// The start scene, with a store that behaves as `outcome` says, or with none at all.
    void Start(std::optional<Outcome> outcome, bool withSettings = true) {
        // Without an outcome nothing is registered, which is how a device without the store is
        // played. The 1.2 seconds are longer than two of the half-second waits, so a download can
        // be observed while it runs.
        if (outcome) {
            standIn->outcome = *outcome;
            standIn->downloadSeconds = 1.2;
            MorvanaObbDownloader::Register(standIn, kPlatformPluginPriority);
        }
        // The title and the buttons have a French entry first and an English one second, while the
        // message has only the French one, to try both the choice of language and the fallback.
        // The settings are the one part filled in by fmt, so all other braces are doubled.
        LoadObjects(fmt::format(R"([
            {{ "name": "Overlays", "template": "templates/ui/overlays.json" }},
            {{ "name": "Loader", "components": [{{ "type": "SceneLoader", "showLoadingPanel": false }}] }},
            {{ "name": "Start", "components": [{{ "type": "MorvanaObbBehaviour", "loader": "/Loader", {}
                "downloadWarningTitle": {{ "entries": [{{ "language": "fr", "text": "Téléchargement" }}, {{ "language": "en", "text": "Download" }}] }},
                "downloadWarningMsg": {{ "entries": [{{ "language": "fr", "text": "Télécharger les données ?" }}] }},
                "YesBtn": {{ "entries": [{{ "language": "fr", "text": "Oui" }}, {{ "language": "en", "text": "Yes" }}] }},
                "NoBtn": {{ "entries": [{{ "language": "fr", "text": "Non" }}, {{ "language": "en", "text": "No" }}] }} }}] }}])",
                                withSettings ? R"("settings": "resources/GoogleObbSettings.json",)" : ""));
    }

    static InfoDialogSingleton& Dialogs() { return *InfoDialogSingleton::Instance(); }
    static bool FirstSceneIsLoaded() { return Scenes::Find("Developer") != nullptr; }

    std::shared_ptr<ObbDownloaderStandIn> standIn = std::make_shared<ObbDownloaderStandIn>();
};

TEST_F(ExpansionStart, APresentFileGoesStraightOnAfterTheDelay) {
    Start(Outcome::Present);
    StepSeconds(0.4f);
    // After 0.4 seconds the delay is not over and the behaviour has not begun. The other tests
    // step 0.9 seconds to be past it.
    EXPECT_THAT(TakeInfos(), testing::Not(Contains("MorvanaObbBehaviour OnEnabled ")));
    ASSERT_TRUE(StepUntil(&FirstSceneIsLoaded));
    EXPECT_THAT(TakeInfos(), Contains(HasSubstr("Main = /main.1.obb")));
    EXPECT_EQ(standIn->FetchCount(), 0);
}

TEST_F(ExpansionStart, ADownloadIsWaitedForEveryHalfSecondThenOpened) {
    Start(Outcome::Downloading);
    StepSeconds(0.9f);
    EXPECT_EQ(Dialogs().Title(), "Download");
    // The message has no English entry, so its first one stands in.
    EXPECT_EQ(Dialogs().Text(), "Télécharger les données ?");
    Tap(kCard + "/Buttons/Normal");
    EXPECT_EQ(standIn->FetchCount(), 1);
    // One second after the tap, the download of 1.2 seconds is still running. A single waiting
    // message by then shows that the path is not asked for in every frame.
    StepSeconds(1);
    EXPECT_FALSE(FirstSceneIsLoaded());
    const auto infos = TakeInfos();
    EXPECT_EQ(std::ranges::count(infos, "waiting mainPath "), 1);
    ASSERT_TRUE(StepUntil(&FirstSceneIsLoaded));
    EXPECT_THAT(TakeInfos(), Contains(HasSubstr("downloading file://")));
}

TEST_F(ExpansionStart, ADamagedDownloadEndsWithItsErrorAndThePanelUp) {
    Start(Outcome::Failed);
    StepSeconds(0.9f);
    Tap(kCard + "/Buttons/Normal");
    // TakeErrors hands over the errors and forgets them, so those found while waiting are gathered
    // here. Asking again after the wait would miss them.
    std::vector<std::string> errors;
    ASSERT_TRUE(StepUntil([&] {
        std::ranges::copy(TakeErrors(), std::back_inserter(errors));
        return !errors.empty();
    }));
    EXPECT_THAT(errors, Contains(HasSubstr("wwww error Cannot open the bundle")));
    // One more second shows that the start really ends here: neither does the first scene come
    // after all, nor does the application quit.
    StepSeconds(1);
    EXPECT_FALSE(FirstSceneIsLoaded());
    EXPECT_FALSE(Runtime::IsQuitRequested());
}

TEST_F(ExpansionStart, AnyAnswerButTheLocalisedYesQuits) {
    Start(Outcome::Missing);
    StepSeconds(0.9f);
    // The second button is the No. It quits without anything having been fetched.
    Tap(kCard + "/Buttons/Normal[1]");
    EXPECT_TRUE(Runtime::IsQuitRequested());
    EXPECT_EQ(standIn->FetchCount(), 0);
}

TEST_F(ExpansionStart, AMissingStoreOrMissingSettingsEndInADialog) {
    Start(std::nullopt);
    StepSeconds(0.9f);
    EXPECT_EQ(Dialogs().Title(), "Error");
    EXPECT_THAT(Dialogs().Text(), HasSubstr("Android devices only"));

    // The store is now there and has the file, which would lead straight to the first scene, so it
    // is the missing settings alone that stop the start.
    Start(Outcome::Present, false);
    StepSeconds(0.9f);
    EXPECT_THAT(TakeErrors(), Contains("Error, No OBB settings found"));
    EXPECT_EQ(Dialogs().Text(), "No OBB settings found");
    EXPECT_FALSE(FirstSceneIsLoaded());
}

TEST_F(ExpansionStart, ABundleTellsHowMuchOfItHasBeenChecked) {
    const std::string file = Paths::Join(home.Path(), "checked.zip");
    // Two files of 300,000 and 100,000 bytes. One report for each file would give only two shares,
    // so asking for at least three makes sure that progress is told inside a file as well.
    Files::Write(Paths::Join(home.Path(), "big/a.bin"), ByteView(Bytes(300'000, 7)));
    Files::Write(Paths::Join(home.Path(), "big/b.bin"), ByteView(Bytes(100'000, 9)));
    PackBundle(Paths::Join(home.Path(), "big"), file);
    std::vector<float> shares;
    Archive::OpenBundle(file, [&](float share) { shares.push_back(share); });
    ASSERT_GE(shares.size(), 3u);
    // The share never goes back, starts above 0 and ends at exactly 1, so a progress bar can show
    // it as it is.
    EXPECT_TRUE(std::ranges::is_sorted(shares));
    EXPECT_GT(shares.front(), 0);
    EXPECT_LT(shares.front(), 0.5f);
    EXPECT_EQ(shares.back(), 1);
}

} // namespace
