#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "morvana/shell/screen/MorvanaProductDialogPopup.h"

namespace Morvana {

class DownloadCacheItem;

/// The tile of a category or a product.
class MorvanProductItemBehaviour : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> canvas;
    float fadeTime = 0.2f;
    Engine::Ref<Engine::RawImage> rawImage;
    Engine::Ref<Engine::Label> title;
    /// Filled by what is still to be downloaded, and hidden once the product is installed.
    Engine::Ref<Engine::Image> dlProgress;
    /// Shown while there is an update.
    Engine::Ref<Engine::Object> newFlagNode;

    void Init(CatalogueItem item);
    void Init(int id);
    /// Sets up that item's tile again, if one is shown.
    static void RefreshItem(int id);

    void OnUserClicked();
    void OnDialogUserResponse(DialogUserResponse response);
    void DownloadProduct();
    void LaunchProduct();
    void LoadImage();

    static void Describe(Engine::Type<MorvanProductItemBehaviour>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void ShowTitle();
    void ShowFlags();
    void OnImageLoaded(const DownloadCacheItem& request, int id);
    Engine::Routine FollowDownload();

    CatalogueItem mDataItem;
    Product mProductItem;
    bool mIsUpdating = false;
};

} // namespace Morvana
