/*
 * Loads the picture of one gallery page and switches the page's nodes between idle, loading, shown
 * and failed. The gallery calls Init once and then OnImageIndexChange at each page turn; that
 * decides visibility, and a change of visibility starts or stops the Load routine. Load takes the
 * texture from the resources or through a request, and Show alone applies the outcome to the
 * images and nodes.
 */
#include "morvana/plugins/gallery/ScrollGalleryItem.h"

#include "engine/assets/Resources.h"
#include "engine/net/Url.h"
#include "engine/render/TextureRequest.h"
#include "engine/ui/layout/Fitters.h"
#include "morvana/plugins/MorvanaStreamingAssetsMap.h"
#include "morvana/toolbox/Activation.h"

using namespace Engine;

namespace Morvana {

std::string ScrollGalleryItemInfo::Location() const {
    return gType == GalleryType::StreamingAssetList ? InDataFolder(imagePath) : imagePath;
}

void ScrollGalleryItemInfo::Describe(Type<ScrollGalleryItemInfo>& type) {
    type.Setting("gType", &ScrollGalleryItemInfo::gType)
        .Setting("imagePath", &ScrollGalleryItemInfo::imagePath)
        .Setting("width", &ScrollGalleryItemInfo::width)
        .Setting("height", &ScrollGalleryItemInfo::height);
}

void ScrollGalleryItem::Describe(Type<ScrollGalleryItem>& type) {
    type.Setting("rImage", &ScrollGalleryItem::rImage)
        .Setting("defaultNode", &ScrollGalleryItem::defaultNode)
        .Setting("loadingNode", &ScrollGalleryItem::loadingNode)
        .Setting("errorNode", &ScrollGalleryItem::errorNode)
        .Setting("extraRawImage", &ScrollGalleryItem::extraRawImage)
        .Property("Visible", &ScrollGalleryItem::Visible, &ScrollGalleryItem::SetVisible)
        .Operation("LoadImage", &ScrollGalleryItem::LoadImage)
        .Operation("UnloadImage", &ScrollGalleryItem::UnloadImage);
}

// Must come before OnImageIndexChange, which measures the distance from mIdx. Unloading puts the
// nodes of a fresh instance into the idle state.
void ScrollGalleryItem::Init(int imageId, const ScrollGalleryItemInfo& info) {
    mIdx = imageId;
    mImgInfo = info;
    UnloadImage();
}

void ScrollGalleryItem::OnImageIndexChange(int currentIndex) {
    // With page 4 current, pages 3, 4 and 5 are visible. Widening to 64 bits keeps the subtraction
    // from overflowing for extreme indices.
    SetVisible(std::abs(std::int64_t(currentIndex) - mIdx) <= CACHE_WINDOWS);
}

void ScrollGalleryItem::SetVisible(bool visible) {
    // Only a change acts, so repeated updates neither reload a shown picture nor retry a failed
    // one; a retry comes when the page leaves the window and returns.
    if (std::exchange(mVisible, visible) == visible)
        return;
    if (visible)
        LoadImage();
    else
        UnloadImage();
}

void ScrollGalleryItem::LoadImage() {
    if (mLoading)
        return;
    // The loading state is set before the routine starts, so it can never cover a result that Load
    // has already shown.
    Show(State::Loading);
    mLoading = Start(Load());
}

// Stopping the routine first keeps a late result from appearing on a page that has gone idle.
void ScrollGalleryItem::UnloadImage() {
    mLoading.Stop();
    Show(State::Idle);
}

void ScrollGalleryItem::SetRawTexture(RawImage* image, const Shared<Texture>& texture) {
    if (!image || !texture)
        return;
    image->SetTexture(texture);
    FitAspectTo(*texture, *image);
}

// Both branches end in one Show call, where a missing texture means failure. The preset problem
// text serves the resource branch, which yields no error of its own; a request replaces it.
Routine ScrollGalleryItem::Load() {
    Shared<Texture> texture;
    std::string problem = "there is no such resource";
    if (mImgInfo.gType == GalleryType::RessourceList) {
        AWAIT(Wait::NextFrame());
        texture = Resources::Load<Texture>(mImgInfo.imagePath);
    } else {
        TextureRequest request(ToUrl(mImgInfo.Location()));
        AWAIT(request);
        texture = request.Result();
        problem = request.Error();
    }
    if (!texture)
        Log::Error("Cannot show the picture {}: {}", mImgInfo.imagePath, problem);
    Show(texture ? State::Shown : State::Failed, texture);
}

void ScrollGalleryItem::Show(State state, const Shared<Texture>& texture) {
    const auto show = [&](const Ref<RawImage>& image) {
        if (!image)
            return;
        // SetRawTexture ignores a null texture, so without this line an unloaded page would keep
        // its old picture and the memory behind it.
        image->SetTexture({});
        SetRawTexture(image.Get(), texture);
        image->GetObject().SetActive(state == State::Shown);
    };
    show(rImage);
    std::ranges::for_each(extraRawImage, show);
    // Each node belongs to one state, so at most one of the three is on, and none while the
    // picture is shown.
    SetActiveIfSet(defaultNode, state == State::Idle);
    SetActiveIfSet(loadingNode, state == State::Loading);
    SetActiveIfSet(errorNode, state == State::Failed);
}

void FitAspectTo(const Texture& picture, Graphic& graphic) {
    // The casts keep the fraction: 1920 by 1080 gives about 1.78, where integer division would
    // give 1.
    if (AspectFitter* fitter = graphic.Get<AspectFitter>())
        fitter->SetRatio(float(picture.Width()) / float(picture.Height()));
}

} // namespace Morvana
