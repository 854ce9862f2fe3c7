/*
 * Drives the application from the sign-in to an opened product scene, against a product server
 * whose folder the test fills itself. The constructor publishes version 1 and starts the server;
 * Launch restarts the engine with both addresses in its configuration and loads the sign-in scene.
 * From there the steps build on one another: SignIn, AwaitCatalogue, Download, Open, Back. They
 * step the engine until a state is reached, and several stop early when a dialog reports a
 * failure, so the caller has to check the outcome.
 */
#include "ShellTest.h"

#include "engine/assets/Archive.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/Label.h"
#include "morvana/shell/Messages.h"
#include "morvana/shell/catalogue/ProductLibrary.h"
#include "morvana/shell/internal/catalogue/MorvanProductDownloader.h"
#include "morvana/shell/login/MorvanProductLoginBehaviour.h"
#include "morvana/shell/scenes/SceneLoader.h"
#include "morvana/shell/screen/MorvanProductApplicationBehaviour.h"
#include "morvana/toolbox/io/CrytographyTools.h"
#include "morvana/ui/messages/InfoDialogSingleton.h"

#include <filesystem>
#include <fstream>

using namespace Engine;
using namespace Morvana;

namespace Testing {

namespace {

constexpr const char* kDialogs = "/Application/Overlays/Dialogs/Canvas";

// Only the version attribute varies, so publishing a higher number offers the same product as an
// update. The asset paths are relative to the product's folder, which Publish names ID_0010 for id
// 10.
std::string Catalogue(int version) {
    return fmt::format(R"(<?xml version="1.0" encoding="utf-8"?>
<Application serializedVersion="1" isValide="true">
  <Categories id="1" parentId="0" name="homes" visible="true">
    <Titles><entries><MorvanaTextEntry><language>en</language><text>Homes</text></MorvanaTextEntry></entries></Titles>
  </Categories>
  <Products id="10" parentId="1" name="tiny" visible="true" version="{}">
    <Titles><entries><MorvanaTextEntry><language>en</language><text>Tiny</text></MorvanaTextEntry></entries></Titles>
    <SceneName>Tiny</SceneName>
    <Assets path="tiny.bundle" type="Bundle" />
    <Assets path="about.txt" type="Document" />
  </Products>
</Application>
)",
                       version);
}

} // namespace

ShellTest::ShellTest() {
    Publish(1);
    // The account holds the digest alone; the password as typed reaches the server only through a
    // sign-in.
    const std::string digest = CrytographyTools::GetHashString(CrytographyTools::HashAlgorithm::Sha256, kPassword);
    const Json account = Json::Object{
        {"login", "demo"}, {"passwordSha256", digest}, {"user", Json::Object{{"firstName", "Ada"}, {"name", "L"}}}};
    server.emplace(ProductServer::Settings{.folder = site / "www", .accounts = Json::Array{account}});
    // Configure reads both addresses at launch, so a derived fixture or a test can still point
    // either of them elsewhere after this.
    productsUrl = server->Url();
    loginUrl = server->Url() + "login";
}

// The home folder belongs to the base class, which is destroyed after this body, so its files can
// still be searched here.
ShellTest::~ShellTest() {
    // Whatever the test did, no file of the home holds the password as it was typed.
    EXPECT_THAT(FilesHolding(kPassword), testing::IsEmpty());
    for (const auto& lines : {TakeInfos(), TakeWarnings()})
        for (const std::string& line : lines)
            EXPECT_THAT(line, testing::Not(testing::HasSubstr(kPassword)));
}

void ShellTest::Publish(int version) {
    site.Write("www/catalogue.xml", Catalogue(version));
    site.Write("www/ID_0010/about.txt", fmt::format("About version {}", version));
    // Each version is packed from a source folder of its own, so nothing of an earlier version
    // gets into the new bundle. The packed file keeps its name and replaces the earlier one on the
    // server.
    const std::string source = site / fmt::format("bundle-{}", version);
    // Doubled braces come out of fmt as single ones. For version 2 the scene's object is called
    // "Version2", the name that Open returns, and its SceneLoader is the one that Back uses.
    site.Write(fmt::format("bundle-{}/scenes/Tiny.json", version),
               fmt::format(R"({{ "objects": [{{ "name": "Version{}", "components": [{{ "type": "HideLoadingPanel" }},
                               {{ "type": "SceneLoader" }}] }}] }})",
                           version));
    std::filesystem::create_directories(site / "www/ID_0010");
    PackBundle(source, site / "www/ID_0010/tiny.bundle");
}

void ShellTest::Configure(Device& device) const {
    device.configuration = Json::Parse(fmt::format(
        R"({{ "servers": {{ "Products": "{}", "Login": "{}" }},
              "storedLogin": {{ "keyText": "test-key-123", "controlText": "MORVANA-TESTS!" }} }})",
        productsUrl, loginUrl));
}

void ShellTest::Launch(const std::function<void()>& whileStopped) {
    Restart([&](Device& device) {
        // This runs before Configure, so a callback that changes productsUrl or loginUrl still
        // affects the coming run.
        if (whileStopped)
            whileStopped();
        Configure(device);
    });
    // The application object carries the overlays, with the dialogs among them, and has to be
    // there before a scene wants to show one.
    LoadObjects(R"([{ "name": "Application", "template": "templates/shell/application.json" }])");
    Scenes::Load("Login");
    Step(5);
}

void ShellTest::SignIn(const std::string& password) {
    auto& login = ComponentAt<MorvanProductLoginBehaviour>("/Shell");
    login.SetLoginField("demo");
    login.SetPasswordField(password);
    login.StartLogin();
    // A dialog ends the wait as well, so a refused sign-in does not fail here. One left open from
    // an earlier attempt would end it at once: close it first.
    EXPECT_TRUE(StepUntil([&] { return IsInCatalogue() || Dialog(); }));
}

bool ShellTest::IsInCatalogue() const {
    return Scenes::Find("Catalogue") && MorvanProductApplicationBehaviour::Instance();
}

bool ShellTest::AwaitCatalogue() {
    const auto isReady = [] {
        const std::vector<Product> products = ProductLibrary::Get().GetAvailableProductList();
        // all_of holds for an empty list, so the list is checked for products first. A product
        // that is not pending needs no runtime info.
        return !products.empty() && std::ranges::all_of(products, [](const Product& product) {
            return !product->IsPending() || product->runtimeInfoReady;
        });
    };
    EXPECT_TRUE(StepUntil([&] { return isReady() || Dialog(); }));
    return isReady();
}

bool ShellTest::Download() {
    const auto downloader = ProductLibrary::Get().UpdateMorvanProduct(kProduct);
    // The progress only grows, and never passes the end.
    float progress = 0;
    EXPECT_TRUE(StepUntil([&] {
        EXPECT_GE(downloader->Progress(), progress);
        // The assignment inside the check keeps this frame's value as the lower bound for the next
        // frame.
        EXPECT_LE(progress = downloader->Progress(), 1);
        return !ProductLibrary::Get().IsUpdating(kProduct);
    }));
    Step(2);
    return IsInstalled();
}

bool ShellTest::IsInstalled() const {
    const Product product = ProductLibrary::Get().FindProduct(kProduct);
    return product && !product->downloadRequired;
}

std::optional<std::string> ShellTest::Open() {
    MorvanProductApplicationBehaviour::Instance()->LaunchProduct(kProduct);
    // The launch asks the user to wait behind a dialog of its own.
    const std::string waiting = Messages::Term("LOADING_WAIT");
    // No dialog at all is treated like the waiting one, so only a dialog with another text ends
    // the wait without the scene.
    EXPECT_TRUE(StepUntil([&] { return Scenes::Find("Tiny") || Dialog().value_or(waiting) != waiting; }));
    if (!Scenes::Find("Tiny"))
        return std::nullopt;
    EXPECT_TRUE(StepUntil([&] { return !Dialog(); }));
    // The bundle's scene has a single object, so the first child is the one named after the
    // version.
    return Scenes::Find("Tiny")->Top().Children().at(0)->Name();
}

void ShellTest::Back() {
    // The product's scene must be open. The loader is reached through the first child's path
    // because the object's name changes with the version.
    ComponentAt<SceneLoader>(Scenes::Find("Tiny")->Top().Children().at(0)->Path()).LoadPreviousScene();
    EXPECT_TRUE(StepUntil([&] { return IsInCatalogue(); }));
    Step(5);
}

std::optional<std::string> ShellTest::Dialog() const {
    const Object* dialog = Scenes::FindObject(std::string(kDialogs) + "/Dialog");
    if (!dialog || !dialog->IsActiveInHierarchy())
        return std::nullopt;
    return ComponentAt<Label>(std::string(kDialogs) + "/Dialog/Card/Scroll/Content/Text").Text();
}

void ShellTest::CloseDialog() {
    const std::optional<std::string> text = Dialog();
    const std::vector<InfoDialogButton*> buttons = Scenes::FindAll<InfoDialogButton>();
    const auto ok = std::ranges::find(buttons, "OK", &InfoDialogButton::Text);
    ASSERT_NE(ok, buttons.end()) << "No dialog has an OK button";
    (*ok)->OnSubmit();
    // The wait is for another text, not for an empty screen: a second dialog that follows with a
    // different message also counts as closing this one.
    EXPECT_TRUE(StepUntil([&] { return Dialog() != text; }));
}

std::vector<std::string> ShellTest::FilesHolding(std::string_view text) const {
    std::vector<std::string> holding;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.Path())) {
        if (!entry.is_regular_file())
            continue;
        // Files are read whole and as raw bytes, so the text is found inside binary files too,
        // provided it is stored byte for byte.
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(file)), {});
        if (content.find(text) != std::string::npos)
            holding.push_back(entry.path());
    }
    return holding;
}

} // namespace Testing
