/*
 * Brings the product catalogue from the server into the library and keeps the screens in step with
 * it. The first manager to be enabled opens the library and starts the download; a later one finds
 * the library open and only shows it, or reads a catalogue that came in between. A finished
 * download passes through OnDownloadApplicationInfoFinished, which checks it, to
 * ParseApplicationXml, which merges it and refreshes the display. The library outlives the
 * managers and stays open until Logout closes it, so its open state tells a new session from a
 * mere change of scene.
 */
#include "morvana/shell/screen/MorvanProductApplicationBehaviour.h"

#include "engine/base/text/Text.h"
#include "engine/device/Device.h"
#include "morvana/shell/internal/launch/ProductLaunch.h"
#include "morvana/shell/internal/login/UserInfo.h"
#include "morvana/shell/screen/MorvanProductDisplayBehaviour.h"
#include "morvana/shell/screen/MorvanProductItemBehaviour.h"
#include "morvana/shell/screen/MorvanProductSettingsDialog.h"

using namespace Engine;

namespace Morvana {

using Messages::Term;

namespace {

using Manager = MorvanProductApplicationBehaviour;

constexpr const char* kCatalogueTag = "ApplicationXML";
constexpr const char* kUnreadable = "The reply is not a catalogue";
constexpr float kPreloadDelay = 1;

/// A catalogue that came while no manager was awake: the catalogue scene was being loaded anew, say by a second
/// sign-in. The next manager reads it.
PerRun<std::shared_ptr<const DownloadCacheItem>> unclaimedCatalogue;
/// The manager that is enabled, which reads the catalogue when it comes.
PerRun<Ref<Manager>> awakeManager;

void Welcome() {
    const std::string name = (*USER_INFO)["name"].AsText();
    const std::string firstName = (*USER_INFO)["firstName"].AsText();
    // Both names are needed, as the text has a place for each; if one is missing there is no
    // greeting at all.
    if (!name.empty() && !firstName.empty())
        Messages::Notify(Text::Replace(Text::Replace(Term("WELCOME_MSG"), "%%PRENOM", firstName), "%%NOM", name));
}

/// Keeps an error page from replacing the stored catalogue, which an offline start needs.
void CheckCatalogue(const std::string& file) {
    if (!XmlTools::DeserializeFile<MorvanProductApplication>(file))
        throw XmlError(kUnreadable);
}

void ReportCatalogueFailure(const std::string& error, int status) {
    // The status alone does not tell a failure: a reply that arrives well but cannot be read may
    // show its message above "(200)".
    const std::string detail = fmt::format("{}\n({})", error, status);
    Messages::TellError(Term("RESOURCES_ERROR") + "\n" + detail);
    Log::Error("Resource Error{}", detail);
}

} // namespace

void Manager::OnEnabled() {
    *awakeManager = this;
    ProductLibrary& library = ProductLibrary::Get();
    library.itemChanged.Add(this, &Manager::RefreshItem);
    if (library.IsOpen()) {
        // The exchange empties the slot, so that a waiting catalogue is merged once and not again
        // by the next manager.
        if (const auto catalogue = std::exchange(*unclaimedCatalogue, nullptr))
            return OnDownloadApplicationInfoFinished(*catalogue);
        if (auto* display = MorvanProductDisplayBehaviour::Instance())
            display->DisplayProduct();
        return;
    }
    // The library was closed, so a catalogue still waiting here was fetched before this session
    // and must not be merged into it.
    unclaimedCatalogue->reset();
    library.Open({.cache = *applicationProductCache,
                  .dataServer = applicationDataServer,
                  .savedListPath = Device::Current().folders.persistent + "/" + savedProductDataListPath});
    DownloadApplicationInfo();
    Welcome();
}

void Manager::OnDisabled() {
    // Another manager may have been enabled before this one is disabled. Clearing the reference
    // without the test would cut that one off from the catalogue.
    if (awakeManager->Get() == this)
        *awakeManager = nullptr;
    ProductLibrary::Get().itemChanged.RemoveAll(this);
    mInfoItem.Hide();
}

void Manager::DownloadApplicationInfo() {
    const auto request = applicationInfoCache->Download(applicationInfoServer, kCatalogueTag);
    request->checkFile = &CheckCatalogue;
    // The manager that asked may be gone by the time the catalogue comes, while the library stays open for the one
    // that replaced it; that one has to read it, or the catalogue stays empty.
    request->onFinishedDelegate = [](const DownloadCacheItem& finished) {
        // Looks up the manager when the reply comes, not when the request is made. With none
        // awake, the shared pointer keeps the finished item alive until OnEnabled claims or drops
        // it.
        if (const Ref<Manager> manager = *awakeManager)
            manager->OnDownloadApplicationInfoFinished(finished);
        else
            *unclaimedCatalogue = finished.shared_from_this();
    };
    // The notice is set before the request is processed, so that even a reply that came at once
    // would find it there to hide.
    mInfoItem = Messages::Notice::Waiting(Term("LOADING_APP_CONFIG"));
    request->Process();
}

void Manager::OnDownloadApplicationInfoFinished(const DownloadCacheItem& request) {
    // Hidden ahead of every return below, or a failure or a logout would leave the waiting notice
    // on the screen.
    mInfoItem.Hide();
    if (!ProductLibrary::Get().IsOpen()) // The user has logged out meanwhile.
        return;
    // A failure is only reported. Nothing is merged, so the library keeps the products that it
    // has.
    if (request.HasError() || !request.IsSuccess())
        return ReportCatalogueFailure(request.ErrorMessage(), request.StatusCode());

    if (const auto catalogue = XmlTools::DeserializeString<MorvanProductApplication>(request.DataAsText()))
        ParseApplicationXml(*catalogue);
    else
        ReportCatalogueFailure(kUnreadable, request.StatusCode());
}

void Manager::ParseApplicationXml(const MorvanProductApplication& catalogue) {
    ProductLibrary& library = ProductLibrary::Get();
    // The merge has to come first, because the display and the settings dialog show what the
    // library holds after it. The dialog opens by itself only if the merge leaves something
    // pending.
    const bool isSomethingPending = library.Merge(catalogue);
    if (auto* display = MorvanProductDisplayBehaviour::Instance())
        display->DisplayProduct(nullptr);
    if (auto* settings = isSomethingPending ? MorvanProductSettingsDialog::Instance() : nullptr)
        settings->ShowDialog();

    ProductLaunch::CleanTempProductFolder();
    // The callback asks for the library again and captures nothing, so it holds no pointer to this
    // manager, which may be gone by then.
    CallAfter(kPreloadDelay, [] { ProductLibrary::Get().PreloadCacheImage(); });
    library.CleanCacheForCategoryOrProduct();
}

// Called by the library when an item changes. The change is already made there; this only passes
// it on to the item's view and, if there is one, the settings dialog.
void Manager::RefreshItem(int id) {
    MorvanProductItemBehaviour::RefreshItem(id);
    if (auto* settings = MorvanProductSettingsDialog::Instance())
        settings->Refresh();
}

void Manager::LaunchProduct(int id) {
    Start(ProductLaunch::LaunchProductCoroutine(id, sceneLoader));
}

void Manager::Logout() {
    *USER_INFO = nullptr;
    MorvanProductDisplayBehaviour::CurrentItem() = nullptr;
    // Closed last, so that the user and the current item are cleared even if closing fails. A
    // catalogue that arrives afterwards is dropped by the test for an open library, and the next
    // manager to be enabled starts anew with a download.
    Guarded([] { ProductLibrary::Get().Close(); });
}

void Manager::Describe(Type<Manager>& type) {
    type.Inherits<SingletonBase>()
        .Setting("savedProductDataListPath", &Manager::savedProductDataListPath)
        .Setting("applicationInfoServer", &Manager::applicationInfoServer)
        .Setting("applicationInfoCache", &Manager::applicationInfoCache)
        .Setting("applicationDataServer", &Manager::applicationDataServer)
        .Setting("applicationProductCache", &Manager::applicationProductCache)
        .Setting("sceneLoader", &Manager::sceneLoader)
        .Operation("DownloadApplicationInfo", &Manager::DownloadApplicationInfo)
        .Operation("LaunchProduct", &Manager::LaunchProduct)
        .Operation("Logout", &Manager::Logout);
}

} // namespace Morvana
