/*
 * Declares the product popup and the answers it can give. A caller passes a product and a callback
 * to `ShowDialog`, and each button handler sends its answer through `Answer`, which closes the
 * popup before calling back.
 */
#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/ScrollView.h"
#include "morvana/shell/catalogue/CatalogueData.h"
#include "morvana/toolbox/SingletonTemplate.h"

namespace Morvana {

// Handed to the callback of `ShowDialog`. Closing with `CloseDialog` sends none of these, not even
// `Cancel`.
enum class DialogUserResponse { Update, Download, Launch, Delete, Cancel };

/// Presents one product, and asks whether to download, update or launch it.
class MorvanaProductDialogPopup : public SingletonTemplate<MorvanaProductDialogPopup> {
public:
    Engine::Ref<Engine::CanvasGroup> dialogCanvas;
    float dialogFadeTime = 0.25f;
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Label> contentText;
    // May be left unset; it is tested before use, unlike the other references here.
    Engine::Ref<Engine::ScrollView> scrollContent;
    Engine::Ref<Engine::Label> sizeText;
    Engine::Ref<Engine::Object> btnUpdate;
    Engine::Ref<Engine::Object> btnDownload;
    Engine::Ref<Engine::Object> btnLaunch;

    // `product` must not be null, but `userResponse` may be empty. A second call replaces both,
    // and the earlier callback is dropped without an answer.
    void ShowDialog(Product product, std::function<void(DialogUserResponse)> userResponse);
    void FadeIn();
    void CloseDialog();

    void OnBtnUpdateDownloadClicked(bool update) {
        Answer(update ? DialogUserResponse::Update : DialogUserResponse::Download);
    }
    void OnBtnLaunchClicked() { Answer(DialogUserResponse::Launch); }
    void OnBtnDeleteClicked() { Answer(DialogUserResponse::Delete); }
    void OnBtnCancelClicked() { Answer(DialogUserResponse::Cancel); }

    static void Describe(Engine::Type<MorvanaProductDialogPopup>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    void ShowTexts();
    void ShowSize();
    void Answer(DialogUserResponse response);

    // Null while the popup is closed.
    Product mDisplayedProduct;
    // Emptied by the first answer, so it runs at most once for each `ShowDialog`.
    std::function<void(DialogUserResponse)> mUserResponse;
    /// The size is still being worked out.
    bool mUpdateShowSize = false;
};

} // namespace Morvana
