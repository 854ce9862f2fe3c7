/*
 * Loads gallery thumbnails one at a time through a queue shared by the items of all galleries.
 * Init or enabling puts an item in the queue and starts its Refresh routine, which hides the
 * graphics, waits until the item is at the front, loads the picture, fades it in and leaves the
 * queue. Disabling and destruction leave the queue too, so the next item gets its turn.
 */
#include "morvana/media/gallery/AGalerieItem.h"

#include "engine/base/PerRun.h"
#include "engine/net/Url.h"
#include "engine/render/TextureRequest.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/text/Label.h"
#include "morvana/media/gallery/GalerieGenerator.h"
#include "morvana/plugins/MorvanaStreamingAssetsMap.h"

using namespace Engine;

namespace Morvana {
namespace {

PerRun<std::vector<Ref<AGalerieItem>>> sList;

// The casts keep the fraction: 400 by 300 pixels give 1.33, where whole numbers would give 1.
// Graphics without a fitter keep their shape.
void FitRatio(const Graphic& graphic, const Texture& texture) {
    if (AspectFitter* fitter = graphic.Get<AspectFitter>())
        fitter->SetRatio(float(texture.Width()) / float(texture.Height()));
}

} // namespace

// An item already waiting keeps its place, so a restarted refresh does not send it to the back.
void AGalerieItem::Register(AGalerieItem& item) {
    if (std::ranges::find(*sList, Ref(item)) == sList->end())
        sList->emplace_back(item);
}

void AGalerieItem::Unregister(AGalerieItem& item) {
    std::erase(*sList, Ref(item));
}

// Items that are gone are dropped first, since a dead entry at the front would equal no waiting
// item and hold up the rest.
const std::vector<Ref<AGalerieItem>>& AGalerieItem::Queue() {
    std::erase_if(*sList, [](const Ref<AGalerieItem>& item) { return !item; });
    return *sList;
}

void AGalerieItem::Init(GalerieGenerator& galleryGenerator, std::string fileName, int index) {
    mGalleryGenerator = galleryGenerator;
    mFileName = std::move(fileName);
    mIndex = index;
    mIsRefreshed = false;
    // An inactive item holds no place in the queue, which it would block: it takes one when it is enabled.
    if (IsActiveAndEnabled())
        StartRefresh();
    if (drawName)
        DrawName();
}

void AGalerieItem::OnEnabled() {
    // An item hidden before its thumbnail came would otherwise stay transparent.
    if (mGalleryGenerator && !mIsRefreshed)
        StartRefresh();
}

// The routine restarts from the beginning on the next enabling if the thumbnail had not been
// finished.
void AGalerieItem::OnDisabled() {
    Unregister(*this);
    mRefresh.Stop();
}

void AGalerieItem::OnDestroyed() {
    Unregister(*this);
    // Clears the graphic only while it still shows this item's own picture, so one set by other
    // code stays.
    if (image && image->GetSprite() == mPicture)
        image->SetSprite({});
    if (rawImage && rawImage->GetTexture() == mTexture)
        rawImage->SetTexture({});
    mPicture = {};
    mTexture = {};
}

// Registers before starting, because Refresh looks for this item at the front of the queue.
void AGalerieItem::StartRefresh() {
    Register(*this);
    mRefresh.Stop();
    mRefresh = Start(Refresh());
}

Routine AGalerieItem::Refresh() {
    if (image)
        image->CrossFadeAlpha(0, 0);
    if (rawImage)
        rawImage->CrossFadeAlpha(0, 0);
    while (!Queue().empty() && Queue().front().Get() != this)
        AWAIT(Wait::NextFrame());

    // An empty path or a failed load skips the pictures but still reaches the end of the routine,
    // which gives up the place in the queue.
    const std::string path = InDataFolder(Paths::Join(Generator().itemsLD, mFileName));
    if (!path.empty()) {
        TextureRequest request(ToUrl(path));
        AWAIT(request);
        mTexture = request.Result();
        if (!mTexture)
            Log::Error("Cannot show the thumbnail {}: {}", path, request.Error());
    }
    if (mTexture && image) {
        mPicture = Sprite::Of(mTexture);
        image->SetSprite(mPicture);
        AWAIT(Wait::NextFrame());
        FitRatio(*image, *mTexture);
    }
    if (mTexture && rawImage) {
        rawImage->SetTexture(mTexture);
        AWAIT(Wait::NextFrame());
        FitRatio(*rawImage, *mTexture);
    }
    if (image)
        image->CrossFadeAlpha(1, fadeTime);
    if (rawImage)
        rawImage->CrossFadeAlpha(1, fadeTime);
    mIsRefreshed = true;
    // The turn passes on as the fade begins, so the next thumbnail need not wait for `fadeTime`.
    Unregister(*this);
}

void AGalerieItem::DrawName() const {
    // A rich label is preferred to a plain one, and hidden labels count too. With the underscore
    // setting, "Blue_Room.jpg" is shown as "Blue Room".
    Label* label = GetObject().GetInChildren<RichLabel>(Search::IncludeInactive);
    if (!label)
        label = GetObject().GetInChildren<Label>(Search::IncludeInactive);
    if (!label)
        return;
    std::string name = MediaName();
    if (replaceUnderscoreWithSpace)
        std::ranges::replace(name, '_', ' ');
    label->SetText(std::move(name));
}

std::string AGalerieItem::MediaName() const {
    return Paths::Stem(mFileName);
}

std::string AGalerieItem::InMediaFolder(std::string_view name) const {
    return Paths::Join(Generator().itemsHD, name);
}

void AGalerieItem::Describe(Type<AGalerieItem>& type) {
    type.Setting("image", &AGalerieItem::image)
        .Setting("rawImage", &AGalerieItem::rawImage)
        .Setting("fadeTime", &AGalerieItem::fadeTime)
        .Setting("drawName", &AGalerieItem::drawName)
        .Setting("replaceUnderscoreWithSpace", &AGalerieItem::replaceUnderscoreWithSpace)
        .Property("fileName", &AGalerieItem::FileName)
        .Property("index", &AGalerieItem::Index)
        .Property("isRefreshed", &AGalerieItem::IsRefreshed)
        .Operation("ItemClick", &AGalerieItem::ItemClick);
}

} // namespace Morvana
