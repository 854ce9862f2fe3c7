/*
 * Sets up a catalogue tile, loads its picture and answers clicks on it. `Init` can run many times
 * on one tile: `RefreshItem` looks through the shared list of enabled tiles and runs it again with
 * the item the library then holds. A click opens a category or brings up the product dialog, whose
 * answer leads to a download or a launch. During a download a routine polls the library each frame
 * and moves the progress image.
 */
#include "morvana/shell/screen/MorvanProductItemBehaviour.h"

#include "engine/base/PerRun.h"
#include "engine/base/ScopeGuard.h"
#include "engine/locale/Localization.h"
#include "engine/ui/layout/Fitters.h"
#include "morvana/shell/internal/catalogue/MorvanProductDownloader.h"
#include "morvana/shell/screen/MorvanProductApplicationBehaviour.h"
#include "morvana/shell/screen/MorvanProductDisplayBehaviour.h"
#include "morvana/ui/Fades.h"

using namespace Engine;

namespace Morvana {

using Messages::Term;

namespace {

using Tile = MorvanProductItemBehaviour;

// Holds the enabled tiles: `OnEnabled` adds and `OnDisabled` removes, so `RefreshItem` can't find
// a disabled tile.
PerRun<std::vector<Ref<Tile>>> liveTiles;

} // namespace

void Tile::OnEnabled() {
    liveTiles->push_back(this);
    Localization::Get().changed.Add(this, &Tile::ShowTitle);
    canvas->alpha = 0;
    FadeIn(*canvas, fadeTime);
}

void Tile::OnDisabled() {
    std::erase(*liveTiles, Ref(this));
    Localization::Get().changed.RemoveAll(this);
}

void Tile::Init(CatalogueItem item) {
    mDataItem = std::move(item);
    // Null for a category; the other methods tell the two kinds apart by this.
    mProductItem = AsProduct(mDataItem);
    ShowFlags();
    ShowTitle();
    if (rawImage && mDataItem && mDataItem->HasImage())
        LoadImage();
    // Joins a download that is already running, so a tile built halfway through it shows the
    // progress too.
    if (mProductItem && ProductLibrary::Get().IsUpdating(mProductItem->id))
        DownloadProduct();
}

void Tile::Init(int id) {
    Init(ProductLibrary::Get().FindItem(id));
}

void Tile::RefreshItem(int id) {
    // A tile is listed from the moment it is enabled, which can be before `Init` gave it an item,
    // hence the null test. Only the first match is set up again.
    const auto tile = std::ranges::find_if(
        *liveTiles, [id](const Ref<Tile>& live) { return live->mDataItem && live->mDataItem->id == id; });
    if (tile != liveTiles->end())
        (*tile)->Init(id);
}

void Tile::ShowTitle() {
    if (title)
        title->SetText(mDataItem ? mDataItem->title.Current() : "");
}

void Tile::ShowFlags() {
    // A product not yet downloaded shows a full progress image and no flag. An installed one with
    // an update shows the flag and no progress image, until its update starts and the two swap. A
    // category shows neither.
    const bool isAwaited =
        mProductItem && (mProductItem->downloadRequired || ProductLibrary::Get().IsUpdating(mProductItem->id));
    newFlagNode->SetActive(!isAwaited && mProductItem && mProductItem->updateAvailable);
    dlProgress->GetObject().SetActive(isAwaited);
    dlProgress->SetFillAmount(1);
}

void Tile::LoadImage() {
    const auto request = ProductLibrary::Get().Request(*mDataItem, mDataItem->GetImagePath());
    // Set before `Process`, so that a request that finishes at once still reports. The tile may be
    // gone by then, hence the tested `Ref`; the id is kept for the error message.
    request->onFinishedDelegate = [self = Ref(this), id = mDataItem->id](const DownloadCacheItem& finished) {
        if (self)
            self->OnImageLoaded(finished, id);
    };
    request->Process();
}

void Tile::OnImageLoaded(const DownloadCacheItem& request, int id) {
    // A failed request and data that gives no texture take the same error path, and the picture
    // stays as it was.
    const Shared<Texture> texture = request.HasError() ? nullptr : request.DataAsTexture2D();
    if (!texture) {
        Messages::Notify(fmt::format("Download image error for {}", id));
        return Log::Error("Download image error Error {}\n({})\n URL : {}", request.ErrorMessage(),
                          request.StatusCode(), request.Url());
    }
    rawImage->SetTexture(texture);
    // The casts keep the fraction: 1920 by 1080 gives about 1.78, where whole numbers would give
    // 1.
    if (auto* fitter = rawImage->Get<AspectFitter>())
        fitter->SetRatio(float(texture->Width()) / float(texture->Height()));
}

// While a product is updating, a click only shows a message, so the dialog can't offer a second
// download.
void Tile::OnUserClicked() {
    if (!mProductItem) {
        if (auto* display = MorvanProductDisplayBehaviour::Instance())
            display->DisplayProduct(mDataItem);
    } else if (ProductLibrary::Get().IsUpdating(mProductItem->id)) {
        Messages::Tell(Term("INFO_TITLE"), Term("UPDATE_WAIT"));
    } else if (auto* dialog = MorvanaProductDialogPopup::Instance()) {
        dialog->ShowDialog(mProductItem, [self = Ref(this)](DialogUserResponse response) {
            if (self)
                self->OnDialogUserResponse(response);
        });
    }
}

// `Delete` and `Cancel` change nothing here.
void Tile::OnDialogUserResponse(DialogUserResponse response) {
    if (response == DialogUserResponse::Update || response == DialogUserResponse::Download)
        DownloadProduct();
    else if (response == DialogUserResponse::Launch)
        LaunchProduct();
}

// The flag keeps a second routine from starting while one follows the download.
void Tile::DownloadProduct() {
    if (mProductItem && !mIsUpdating)
        Start(FollowDownload());
}

Routine Tile::FollowDownload() {
    // Set first: starting the download has this tile set up again.
    mIsUpdating = true;
    // Clears the flag however the routine is left; otherwise the tile would refuse later downloads
    // and launches.
    const ScopeGuard leave([this] { mIsUpdating = false; });
    const auto downloader = ProductLibrary::Get().UpdateMorvanProduct(mProductItem->id);
    while (ProductLibrary::Get().IsUpdating(downloader->ID())) {
        // The image shows what is left: at a progress of 0.25 it is filled to 0.75.
        dlProgress->SetFillAmount(1 - downloader->Progress());
        AWAIT(Wait::NextFrame());
    }
}

void Tile::LaunchProduct() {
    if (!mProductItem)
        return;
    // A running update is reported before a missing scene. A scene name that is absent and one
    // that is empty count as the same.
    if (mIsUpdating)
        Messages::TellError(Term("UPDATE_WAIT"));
    else if (mProductItem->sceneName.value_or("").empty())
        Messages::TellError(Term("NO_SCENE") + " " + mProductItem->GetIdString());
    else if (auto* manager = MorvanProductApplicationBehaviour::Instance())
        manager->LaunchProduct(mProductItem->id);
}

void Tile::Describe(Type<Tile>& type) {
    type.Setting("canvas", &Tile::canvas)
        .Setting("fadeTime", &Tile::fadeTime)
        .Setting("rawImage", &Tile::rawImage)
        .Setting("title", &Tile::title)
        .Setting("dlProgress", &Tile::dlProgress)
        .Setting("newFlagNode", &Tile::newFlagNode)
        .Operation("OnUserClicked", &Tile::OnUserClicked)
        .Operation("DownloadProduct", &Tile::DownloadProduct)
        .Operation("LaunchProduct", &Tile::LaunchProduct);
}

} // namespace Morvana
