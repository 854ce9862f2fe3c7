/*
 * Fills and drives the product popup. `ShowDialog` stores the product and the callback, writes the
 * texts and picks the buttons; `Answer` closes the popup and passes the choice on. A change of
 * language writes the texts again, and each frame checks whether a size that was still being
 * worked out has become known.
 */
#include "morvana/shell/screen/MorvanaProductDialogPopup.h"

#include "engine/locale/Localization.h"
#include "morvana/shell/Messages.h"
#include "morvana/toolbox/Helpers.h"
#include "morvana/ui/Fades.h"

using namespace Engine;

namespace Morvana {

namespace {

using Popup = MorvanaProductDialogPopup;

// Until the info is ready the size means nothing yet, so that is tested first. After that 0 and
// negative sizes both count as unavailable.
std::string SizeText(const MorvanProductDataProduct& product) {
    if (!product.runtimeInfoReady)
        return Messages::Term("DOWNLOAD_SIZE_PROCESSING");
    return product.downloadSize > 0 ? Helpers::FormattedDataSize(product.downloadSize)
                                    : Messages::Term("DOWNLOAD_SIZE_UNAVAILABLE");
}

} // namespace

void Popup::OnEnabled() {
    Localization::Get().changed.Add(this, &Popup::ShowTexts);
    HideAtOnce(*dialogCanvas);
}

void Popup::OnDisabled() {
    Localization::Get().changed.RemoveAll(this);
}

void Popup::OnFrame() {
    // `CloseDialog` clears this flag together with the product, so the product isn't null when the
    // flag is set.
    if (mUpdateShowSize && mDisplayedProduct->runtimeInfoReady)
        ShowSize();
}

void Popup::ShowDialog(Product product, std::function<void(DialogUserResponse)> userResponse) {
    mDisplayedProduct = product;
    mUserResponse = std::move(userResponse);
    ShowTexts();
    // A product that must be downloaded offers only the download. An installed one offers the
    // launch, with the update beside it if there is one.
    btnDownload->SetActive(product->downloadRequired);
    btnUpdate->SetActive(!product->downloadRequired && product->updateAvailable);
    btnLaunch->SetActive(!product->downloadRequired);
    FadeIn();
    if (scrollContent)
        scrollContent->ScrollToTop();
}

void Popup::ShowTexts() {
    // The language can change while the popup is closed, when there is no product to show.
    if (!mDisplayedProduct)
        return;
    title->SetText(mDisplayedProduct->title.Current());
    contentText->SetText(mDisplayedProduct->descriptions.Current());
    ShowSize();
}

void Popup::ShowSize() {
    const bool isPending = mDisplayedProduct->IsPending();
    // Polling is only needed for a pending product; for others the size is hidden.
    mUpdateShowSize = isPending && !mDisplayedProduct->runtimeInfoReady;
    sizeText->GetObject().SetActive(isPending);
    sizeText->SetText(isPending ? SizeText(*mDisplayedProduct) : "");
}

void Popup::FadeIn() {
    // The qualifier is needed, as the method's own name hides the free function.
    Morvana::FadeIn(*dialogCanvas, dialogFadeTime);
}

// Doesn't call the callback; only `Answer` does.
void Popup::CloseDialog() {
    mDisplayedProduct = nullptr;
    mUpdateShowSize = false;
    FadeOutAndDeactivate(*dialogCanvas, dialogFadeTime);
}

void Popup::Answer(DialogUserResponse response) {
    CloseDialog();
    // The callback is taken out before it runs, so it can open the popup again without losing the
    // new callback. A second click during the fade finds none and does nothing.
    if (const auto callback = std::exchange(mUserResponse, {}))
        callback(response);
}

void Popup::Describe(Type<Popup>& type) {
    type.Inherits<SingletonBase>()
        .Setting("dialogCanvas", &Popup::dialogCanvas)
        .Setting("dialogFadeTime", &Popup::dialogFadeTime)
        .Setting("title", &Popup::title)
        .Setting("contentText", &Popup::contentText)
        .Setting("scrollContent", &Popup::scrollContent)
        .Setting("sizeText", &Popup::sizeText)
        .Setting("btnUpdate", &Popup::btnUpdate)
        .Setting("btnDownload", &Popup::btnDownload)
        .Setting("btnLaunch", &Popup::btnLaunch)
        .Operation("FadeIn", &Popup::FadeIn)
        .Operation("CloseDialog", &Popup::CloseDialog)
        .Operation("OnBtnUpdateDownloadClicked", &Popup::OnBtnUpdateDownloadClicked)
        .Operation("OnBtnLaunchClicked", &Popup::OnBtnLaunchClicked)
        .Operation("OnBtnDeleteClicked", &Popup::OnBtnDeleteClicked)
        .Operation("OnBtnCancelClicked", &Popup::OnBtnCancelClicked);
}

} // namespace Morvana
