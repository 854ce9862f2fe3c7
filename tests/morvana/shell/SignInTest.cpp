/*
 * Exercises the sign-in against a scripted service, while the catalogue and the product still come
 * from the base fixture's own server. A test sets the service's reply first and launches
 * afterwards, because a stored sign-in is repeated at launch without any input. It then watches
 * whether the catalogue or a dialog appears, and some tests count the requests to see that
 * attempts were not doubled.
 */
#include "ShellTest.h"

#include "engine/scene/Scene.h"
#include "morvana/shell/catalogue/ProductLibrary.h"
#include "morvana/shell/login/MorvanProductLoginBehaviour.h"
#include "morvana/shell/scenes/SceneLoader.h"
#include "morvana/shell/screen/MorvanProductApplicationBehaviour.h"
#include "morvana/ui/messages/LoadingPanelManager.h"
#include "support/TestServer.h"

using namespace Engine;
using namespace Morvana;
using testing::HasSubstr;
using testing::Optional;
using Testing::TestServer;

namespace {

/// The sign-in service is one that answers as it is told.
class SignInTest : public Testing::ShellTest {
protected:
    // The base constructor has already set loginUrl to the product server; this replaces it before
    // the first Launch. productsUrl stays as it was.
    SignInTest() { loginUrl = service.Url("/login"); }

    void Accept() { service.Answer("/login", {.body = R"({"firstName": "Ada", "name": "L"})"}); }

    TestServer service;
};

TEST_F(SignInTest, OnlyASuccessStatusSignsIn) {
    // The first two bodies are well-formed user data, so only the status can tell them from a
    // success.
    const TestServer::Reply failures[] = {
        {401, R"({"name": "Intruder"})"}, {500, R"({"name": "Intruder"})"}, {503, "<html>Busy</html>"}};
    for (const TestServer::Reply& failure : failures) {
        SCOPED_TRACE(failure.status);
        service.Answer("/login", failure);
        Launch();
        SignIn();
        EXPECT_FALSE(IsInCatalogue());
        EXPECT_THAT(Dialog(), Optional(HasSubstr("Could not reach the sign-in service")));
        EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty()));
    }
}

TEST_F(SignInTest, AServerThatFailsKeepsTheReplyThatAnOfflineStartNeeds) {
    Accept();
    Launch();
    SignIn();
    ASSERT_TRUE(IsInCatalogue());
    // The body with status 500 could be read as a user. If it replaced the stored reply, or the
    // failure erased it, the offline start below would not reach the catalogue.
    for (const TestServer::Reply& failure : {TestServer::Reply{500, R"({"name": "X"})"}, {503, "<html>Busy</html>"}}) {
        SCOPED_TRACE(failure.status);
        service.Answer("/login", failure);
        // The stored sign-in is tried again by itself.
        Launch();
        EXPECT_TRUE(StepUntil([&] { return Dialog().has_value(); }));
        EXPECT_FALSE(IsInCatalogue());
        TakeErrors();
    }
    // From here on nothing answers at all. That case falls back on the stored reply, whereas an
    // answer with a failure status shows a dialog.
    service.Stop();
    Launch();
    EXPECT_TRUE(StepUntil([&] { return IsInCatalogue(); }));
    TakeErrors();
}

TEST_F(SignInTest, ASecondAttemptLeavesNoWaitingNoticeBehind) {
    // The stalled reply is held until Release, so both StartLogin calls fall into the same wait.
    service.Answer("/login", {.body = R"({"name": "L"})", .fault = TestServer::Fault::Stall});
    Launch();
    auto& login = ComponentAt<MorvanProductLoginBehaviour>("/Shell");
    login.SetLoginField("demo");
    login.SetPasswordField(kPassword);
    login.StartLogin();
    login.StartLogin();
    StepSeconds(1);
    const auto waiting = [] {
        return std::ranges::count_if(Scenes::FindAll<InfoNotifItem>(),
                                     [](const InfoNotifItem* item) { return item->GetObject().IsActiveInHierarchy(); });
    };
    EXPECT_EQ(waiting(), 1);
    service.Release();
    EXPECT_TRUE(StepUntil([&] { return IsInCatalogue(); }));
    EXPECT_TRUE(StepUntil([&] { return waiting() <= 2; })); // the greetings
    // The second attempt waited for the first instead of signing in, and loading the catalogue, twice.
    EXPECT_EQ(service.Count("POST", "/login"), 1);
    TakeErrors();
}

TEST_F(SignInTest, SigningInByHandWhileTheStoredSignInIsRepeatedSignsInOnce) {
    Accept();
    Launch();
    SignIn();
    ASSERT_TRUE(IsInCatalogue());

    service.Answer("/login", {.body = R"({"firstName": "Ada", "name": "L"})", .fault = TestServer::Fault::Stall});
    Launch();
    // The count covers both runs: one request from the sign-in by hand and one from the repeated
    // sign-in. Waiting for the second makes sure that the click below comes while it is under way.
    ASSERT_TRUE(StepUntil([&] { return service.Count("POST", "/login") == 2; }));
    ComponentAt<MorvanProductLoginBehaviour>("/Shell").StartLogin();
    Step(10);
    service.Release();
    EXPECT_TRUE(StepUntil([&] { return IsInCatalogue(); }));
    EXPECT_TRUE(AwaitCatalogue());
    EXPECT_EQ(service.Count("POST", "/login"), 2);
    // A failure lets the user try again.
    service.Answer("/login", {503, "<html>Busy</html>"});
    Launch();
    EXPECT_TRUE(StepUntil([&] { return Dialog().has_value(); }));
    TakeErrors();
    // SignIn returns as soon as it sees a dialog, so this one has to go first.
    CloseDialog();
    Accept();
    SignIn();
    EXPECT_TRUE(IsInCatalogue());
}

TEST_F(SignInTest, LoggingOutTwiceForgetsNoInstalledProduct) {
    Accept();
    Launch();
    SignIn();
    ASSERT_TRUE(AwaitCatalogue());
    ASSERT_TRUE(Download());
    auto* catalogue = MorvanProductApplicationBehaviour::Instance();
    catalogue->Logout();
    // No frame passes between the two calls, so the second one meets whatever the first has left.
    catalogue->Logout();

    Launch();
    // Nobody signs in here: the stored sign-in outlives the logout and brings the catalogue back
    // by itself.
    EXPECT_TRUE(StepUntil([&] { return IsInCatalogue(); }));
    ASSERT_TRUE(AwaitCatalogue());
    EXPECT_TRUE(IsInstalled());
}

TEST_F(SignInTest, AnUnknownSceneIsLoggedAndTakesThePanelAway) {
    Accept();
    Launch();
    ComponentAt<SceneLoader>("/Shell").LoadSceneFromName("NoSuchScene");
    // Sixty frames leave time for the loading panel to appear and go away again.
    Step(60);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("NoSuchScene")));
    EXPECT_FALSE(ObjectAt("/Application/Overlays/Loading/Panel").IsActiveInHierarchy());
    EXPECT_TRUE(Scenes::Find("Login"));
}

} // namespace
