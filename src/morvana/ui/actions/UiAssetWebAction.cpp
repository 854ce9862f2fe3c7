/*
 * Downloads a web document into the cache and, on a click or submit, opens a local copy of it. The
 * enable, first-frame, resume and script entry points check downloadEventAllowed before calling
 * Download, which holds the running item in currentDlItem until OnFinished clears it. Opening
 * works apart from that: it reads what the cache holds at that moment and neither starts nor
 * awaits a download. The preloader calls Download directly on the buttons it finds.
 */
#include "morvana/ui/actions/UiAssetWebAction.h"

#include "engine/base/PerRun.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "morvana/ui/messages/InfoDialogSingleton.h"

using namespace Engine;

namespace Morvana {

namespace {

PerRun<std::vector<std::string>> urlAlreadyChecked;

} // namespace

std::vector<std::string>& UiAssetWebAction::UrlAlreadyChecked() {
    return *urlAlreadyChecked;
}

float UiAssetWebAction::ProgressOf(std::int64_t received, std::int64_t total) {
    // Divides as double, since integer division would give 0 until the end: 512 of 2048 bytes
    // gives 0.25.
    return total > 0 ? float(double(received) / double(total)) : 0;
}

// Cuts the query and fragment first, as they may contain slashes: docs/guide.pdf?from=a/b gives
// guide.pdf, while docs/ leaves an empty name and gives document.
std::string UiAssetWebAction::DocumentFileName(std::string_view address) {
    address = address.substr(0, address.find_first_of("?#"));
    const std::size_t slash = address.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? address : address.substr(slash + 1);
    // A single or double dot names a folder, so neither can serve as a file name.
    if (name.empty() || name == "." || name == "..")
        return std::string(kUnnamedDocument);
    return std::string(name);
}

void UiAssetWebAction::OnEnabled() {
    // The resume mode also downloads here, so the document does not wait for a first pause and
    // resume.
    if (downloadEventAllowed == DownloadEventAllowed::ON_ENABLE ||
        downloadEventAllowed == DownloadEventAllowed::ON_APP_PAUSE_RESUME)
        Download();
}

void UiAssetWebAction::OnFirstFrame() {
    if (downloadEventAllowed == DownloadEventAllowed::APP_START)
        Download();
}

void UiAssetWebAction::OnPause(bool paused) {
    if (!paused && downloadEventAllowed == DownloadEventAllowed::ON_APP_PAUSE_RESUME)
        Download();
}

void UiAssetWebAction::NewDownload() {
    if (downloadEventAllowed == DownloadEventAllowed::SCRIPTING)
        Download();
}

// One download at a time per button: a request made while one runs is dropped, not queued.
void UiAssetWebAction::Download() {
    if (currentDlItem)
        return Log::Warning("DL already in progress, discarding the request");
    DownloadCacheFactory& cache = *cacheFactory;
    currentDlItem = useCredentials ? cache.Download(url.Text(), std::string(DL_TAG), user, password)
                                   : cache.Download(url.Text(), std::string(DL_TAG));
    // The item's callbacks hold a Ref and test it, since the button may be gone when they run.
    currentDlItem->onProgressChangedDelegate = [self = Ref(this)](std::int64_t received, std::int64_t total) {
        if (self)
            self->SetProgress(ProgressOf(received, total));
    };
    currentDlItem->onFinishedDelegate = [self = Ref(this)](DownloadCacheItem& item) {
        if (self)
            self->OnFinished(item);
    };
    // Raised before Process, so that listeners get true before the false that OnFinished raises.
    dowloadState.Raise(true);
    currentDlItem->Process();
    if (loadingNode)
        loadingNode->SetActive(true);
    SetProgress(0);
}

void UiAssetWebAction::OnFinished(DownloadCacheItem& item) {
    // Cleared first, so that listeners of dowloadState already see IsDownloading as false.
    currentDlItem.reset();
    dowloadState.Raise(false);
    if (loadingNode)
        loadingNode->SetActive(false);
    if (item.HasError()) {
        Log::Warning("DL error");
        return;
    }
    std::vector<std::string>& checked = UrlAlreadyChecked();
    // An address enters the list once, however often it is downloaded again.
    if (std::ranges::find(checked, item.Url()) == checked.end())
        checked.push_back(item.Url());
}

void UiAssetWebAction::SetProgress(float value) {
    if (imageLoading)
        imageLoading->SetFillAmount(value);
    if (circleLoading)
        circleLoading->SetFillPercent(RoundToInt(value * 100));
    if (sliderLoading)
        sliderLoading->SetValue(value);
}

bool UiAssetWebAction::IsInteractable() {
    // Looked up on the first call and kept, even when none is found, so a selectable added later
    // is not noticed.
    if (!std::exchange(mLookedForSelectable, true))
        mySelectable = Get<Selectable>();
    return !mySelectable || mySelectable->Interactable();
}

void UiAssetWebAction::OnClick(PointerEvent& /*event*/) {
    if (IsInteractable())
        Start(Opening());
}

void UiAssetWebAction::OnSubmit() {
    if (IsInteractable())
        Start(Opening());
}

// The lookup must use the same address and tag that Download passed, or the document is not found.
std::optional<std::string> UiAssetWebAction::WriteCachedCopy() {
    DownloadCacheFactory* cache = cacheFactory.Get();
    const std::string address = url.Text();
    const std::string tag(DL_TAG);
    const Bytes* data =
        cache && cache->HasCacheEntryData(address, tag) ? cache->GetCacheEntryData(address, tag) : nullptr;
    if (!data)
        return std::nullopt;
    Log::Info("Cache path : {}", cache->GetCacheEntryFilePath(address, tag));
    const std::string path = Paths::Join(Device::Current().folders.temporary, DocumentFileName(address));
    // A failed write counts as having no copy, so Opening goes on to the default path or the
    // dialog.
    try {
        Files::Write(path, ByteView(*data));
    } catch (const std::exception& failure) {
        Log::Warning("Cannot copy the document of {} to {}: {}", address, path, failure.what());
        return std::nullopt;
    }
    return path;
}

Routine UiAssetWebAction::Opening() {
    if (const std::optional<std::string> copy = WriteCachedCopy()) {
        const std::string path = *copy;
        AWAIT(Wait::NextFrame());
        linkAction.Raise(path);
    } else if (!defaultLocalPath.empty()) {
        Log::Info("Default path : {}", defaultLocalPath);
        linkDefaultAction.Raise(defaultLocalPath);
    } else {
        // As they stand: the texts' own localisation setting is not applied.
        InfoDialogSingleton::ShowDialog(title.mData, description.mData, {}, {"OK"});
    }
}

void UiAssetWebAction::Describe(Type<UiAssetWebAction>& type) {
    type.Setting("cacheFactory", &UiAssetWebAction::cacheFactory)
        .Setting("useStreamingAssetAsDefault", &UiAssetWebAction::useStreamingAssetAsDefault)
        .Setting("defaultLocalPath", &UiAssetWebAction::defaultLocalPath)
        .Setting("linkDefaultAction", &UiAssetWebAction::linkDefaultAction)
        .Setting("url", &UiAssetWebAction::url)
        .Setting("downloadEventAllowed", &UiAssetWebAction::downloadEventAllowed)
        .Setting("dowloadState", &UiAssetWebAction::dowloadState)
        .Setting("linkAction", &UiAssetWebAction::linkAction)
        .Setting("useCredentials", &UiAssetWebAction::useCredentials)
        .Setting("user", &UiAssetWebAction::user)
        .Setting("password", &UiAssetWebAction::password)
        .Setting("title", &UiAssetWebAction::title)
        .Setting("description", &UiAssetWebAction::description)
        .Setting("loadingNode", &UiAssetWebAction::loadingNode)
        .Setting("imageLoading", &UiAssetWebAction::imageLoading)
        .Setting("circleLoading", &UiAssetWebAction::circleLoading)
        .Setting("sliderLoading", &UiAssetWebAction::sliderLoading)
        .Property("IsDownloading", &UiAssetWebAction::IsDownloading)
        .Operation("Download", &UiAssetWebAction::Download)
        .Operation("NewDownload", &UiAssetWebAction::NewDownload)
        .Operation("SetProgress", &UiAssetWebAction::SetProgress);
}

void UiAssetWebActionPreloader::Refresh() {
    // Inactive buttons are included and downloadEventAllowed is not consulted, so even a button
    // set to NONE downloads. One that is already downloading logs a warning and carries on.
    for (UiAssetWebAction* button : Scenes::FindAll<UiAssetWebAction>(Search::IncludeInactive)) {
        Log::Info("Document preload : {} => {}", button->GetObject().Name(), button->url.Text());
        button->Download();
    }
}

void UiAssetWebActionPreloader::OnPause(bool paused) {
    if (!paused)
        Refresh();
}

void UiAssetWebActionPreloader::Describe(Type<UiAssetWebActionPreloader>& type) {
    type.Operation("Refresh", &UiAssetWebActionPreloader::Refresh);
}

} // namespace Morvana
