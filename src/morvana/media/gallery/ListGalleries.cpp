/*
 * Builds lists of pictures, films and panoramas from assets set on the generator rather than from
 * a folder listing. Init lets the derived list prepare its data, then Populate makes the items
 * over several frames and InitItem fills each one by its index. The items keep what they need to
 * answer a tap: pictures open a gallery at their index, while films and panoramas build a path
 * from the name of their sprite or texture. Captions for panoramas are looked up in a map made
 * before the items.
 */
#include "morvana/media/gallery/ListGalleries.h"

#include "engine/base/text/Text.h"
#include "engine/net/Url.h"
#include "engine/reflect/Type.h"
#include "engine/render/TextureRequest.h"
#include "engine/scene/Wait.h"
#include "engine/ui/layout/Fitters.h"

using namespace Engine;

namespace Morvana {

namespace {

/// In the order of the pictures' names, as the user's culture sorts them.
std::vector<Shared<Sprite>> ByName(std::vector<Shared<Sprite>> sprites) {
    // Empty entries go first because the comparison reads both names. The result can thus be
    // shorter than the configured list, and the items' indices count this result.
    std::erase_if(sprites, [](const Shared<Sprite>& sprite) { return !sprite; });
    std::ranges::stable_sort(sprites, [](const Shared<Sprite>& a, const Shared<Sprite>& b) {
        return Text::Collate(a->Name(), b->Name()) < 0;
    });
    return sprites;
}

void FitAspect(const Ref<Image>& image, const Shared<Sprite>& sprite) {
    if (!image || !sprite || !sprite->texture)
        return;
    // The height is taken as at least 1, which avoids a division by zero. A picture of 1600 by 900
    // gives 1.78.
    if (AspectFitter* fitter = image->GetObject().Get<AspectFitter>())
        fitter->SetRatio(float(sprite->texture->Width()) / float(std::max(sprite->texture->Height(), 1)));
}

} // namespace

// Filling, shared.

void ListGalleryBase::Init() {
    // Covers both a finished list and one still being filled, so repeated calls do not make the
    // items twice.
    if (mIsInit || mPopulating)
        return;
    // Must come before Populate, since InitItem reads what is prepared here: the sorted sprites,
    // or the captions.
    Prepare();
    mPopulating = true;
    Start(Populate());
}

Routine ListGalleryBase::Populate() {
    // The member is emptied at once, so the new items are added to a fresh list.
    for (const Ref<Object>& item : std::exchange(mInstanciated, {}))
        if (item)
            item->Destroy();
    AWAIT(Wait::NextFrame());
    float spent = 0;
    for (int i = 0; i < int(Count()); ++i) {
        Object& item = model.Instantiate(parentNode.Get());
        InitItem(item, i);
        item.SetName(fmt::format("Item {}", i));
        mInstanciated.emplace_back(item);
        // Each item adds one frame length to the sum. At `fpsRate` 25 the limit is 0.04 seconds,
        // so with frames of 0.016 seconds the third item reaches 0.048 and the rest wait for the
        // next frame.
        spent += Time::Delta();
        if (spent > 1 / fpsRate) {
            spent = 0;
            AWAIT(Wait::NextFrame());
        }
    }
    mIsInit = true;
    mPopulating = false;
}

void ListGalleryBase::Describe(Type<ListGalleryBase>& type) {
    type.Setting("model", &ListGalleryBase::model)
        .Setting("parentNode", &ListGalleryBase::parentNode)
        .Setting("fpsRate", &ListGalleryBase::fpsRate)
        .Operation("Init", &ListGalleryBase::Init);
}

// Pictures.

void GalerieListGenerator::Prepare() {
    // Sorts a copy and leaves the configured order as it is.
    mSorted = ByName(sprites);
}

void GalerieListGenerator::InitItem(Object& item, int index) {
    // A model without this component still yields an object in the list, only without a picture.
    if (GalerieListItem* thumbnail = item.Get<GalerieListItem>())
        thumbnail->Init(mSorted[std::size_t(index)], index, galleryPath, gallery);
}

void GalerieListGenerator::Describe(Type<GalerieListGenerator>& type) {
    type.Inherits<ListGalleryBase>()
        .Setting("galleryPath", &GalerieListGenerator::galleryPath)
        .Setting("gallery", &GalerieListGenerator::gallery)
        .Setting("sprites", &GalerieListGenerator::sprites);
}

// The fields are set before the refresh starts. On an inactive object nothing starts, and
// OnEnabled does it later from these fields.
void GalerieListItem::Init(const Shared<Sprite>& sprite, int id, std::string galleryPath,
                           const Ref<VornGalleryBehaviour>& gallery) {
    mSprite = sprite;
    mId = id;
    mGalleryPath = std::move(galleryPath);
    mGallery = gallery;
    StartRefresh();
}

void GalerieListItem::Init(std::string fileName, int id, std::string galleryPath,
                           const Ref<VornGalleryBehaviour>& gallery) {
    // Set before the other Init is called, as that one starts the refresh. The empty sprite passed
    // on makes the routine load this file.
    mFileName = std::move(fileName);
    Init(Shared<Sprite>(), id, std::move(galleryPath), gallery);
}

void GalerieListItem::OnEnabled() {
    // Before Init there is neither a sprite nor a file name, so the first enabling of a new item
    // does nothing.
    if (mSprite || !mFileName.empty())
        StartRefresh();
}

void GalerieListItem::OnDisabled() {
    mRefresh.Stop();
    // A picture loaded from a file goes, to be loaded again; one given by the list stays.
    if (mLoadedFromFile) {
        mSprite = {};
        mLoadedFromFile = false;
        if (image)
            image->SetSprite({});
    }
}

void GalerieListItem::StartRefresh() {
    mRefresh.Stop();
    if (GetObject().IsActiveInHierarchy())
        mRefresh = Start(RefreshRoutine());
}

Routine GalerieListItem::RefreshRoutine() {
    // A sprite that was given wins over the file name. After a file has loaded, a second refresh
    // uses the sprite already held.
    if (!mSprite && !mFileName.empty()) {
        TextureRequest request(ToUrl(mFileName));
        AWAIT(request);
        if (!request.IsSuccess())
            co_return; // The image stays empty.
        mSprite = Sprite::Of(request.Result());
        // Marks the sprite as one that can be loaded again, which is how OnDisabled knows it may
        // drop it.
        mLoadedFromFile = true;
    }
    if (image)
        image->SetSprite(mSprite);
    AWAIT(Wait::NextFrame());
    FitAspect(image, mSprite);
}

void GalerieListItem::OnClick(PointerEvent&) {
    if (!mGallery || mGalleryPath.empty())
        return;
    // The index is the place in the list sorted by name, so the gallery's folder has to hold the
    // same pictures in that order.
    mGallery->SetStartGalleryIndex(mId);
    mGallery->ShowGalleryFromStreamingAsset(mGalleryPath);
}

void GalerieListItem::Describe(Type<GalerieListItem>& type) {
    type.Setting("image", &GalerieListItem::image);
}

// Films.

void GalerieVideoListGenerator::Prepare() {
    mSorted = ByName(sprites);
}

void GalerieVideoListGenerator::InitItem(Object& item, int index) {
    if (GalerieVideoListItem* thumbnail = item.Get<GalerieVideoListItem>())
        thumbnail->Init(mSorted[std::size_t(index)], index, galleryPath, player);
}

void GalerieVideoListGenerator::Describe(Type<GalerieVideoListGenerator>& type) {
    type.Inherits<ListGalleryBase>()
        .Setting("galleryPath", &GalerieVideoListGenerator::galleryPath)
        .Setting("player", &GalerieVideoListGenerator::player)
        .Setting("sprites", &GalerieVideoListGenerator::sprites);
}

void GalerieVideoListItem::Init(const Shared<Sprite>& sprite, int id, std::string galleryPath,
                                const Ref<MorvanaVideoPlayer>& player) {
    mId = id;
    mGalleryPath = std::move(galleryPath);
    mPlayer = player;
    // The sprite is already at hand, so it is shown directly without a routine, and this works on
    // an inactive object too.
    Refresh(sprite);
}

void GalerieVideoListItem::Refresh(const Shared<Sprite>& sprite) {
    if (image)
        image->SetSprite(sprite);
    FitAspect(image, sprite);
}

void GalerieVideoListItem::OnClick(PointerEvent&) {
    // The film's name is taken from the displayed sprite, so without one there is nothing to play.
    // A sprite "Tour" with the path "Films" opens "Films/Tour.mp4".
    if (!mPlayer || mGalleryPath.empty() || !image || !image->GetSprite())
        return;
    mPlayer->ShowFromStreamingAssets(mGalleryPath + "/" + image->GetSprite()->Name() + ".mp4");
}

void GalerieVideoListItem::Describe(Type<GalerieVideoListItem>& type) {
    type.Setting("image", &GalerieVideoListItem::image);
}

// Panoramas.

void Galerie360ListGenerator::Prepare() {
    mInfoMap.clear();
    // Empty entries are passed over here but keep their place in `textures`, so an item can be
    // given an empty texture. This list is shown in its configured order, not sorted.
    for (const Shared<Texture>& texture : textures) {
        if (!texture)
            continue;
        const auto caption = std::ranges::find(info, texture->Name(), &DisplayInfo::keyName);
        // A texture listed twice keeps its first caption.
        if (caption != info.end())
            mInfoMap.emplace(texture->Name(), *caption);
    }
}

void Galerie360ListGenerator::InitItem(Object& item, int index) {
    if (Galerie360ListItem* thumbnail = item.Get<Galerie360ListItem>())
        thumbnail->Init(textures[std::size_t(index)], index, *this);
}

// The result points into the map and is valid until Prepare clears it. It is null for a texture
// without a caption.
const Galerie360ListGenerator::DisplayInfo* Galerie360ListGenerator::GetDisplay(const Texture& texture) const {
    const auto found = mInfoMap.find(texture.Name());
    return found == mInfoMap.end() ? nullptr : &found->second;
}

void Galerie360ListGenerator::Show360Text(const Texture& texture) {
    if (!gallery360Text)
        return;
    const DisplayInfo* caption = GetDisplay(texture);
    const std::string text = caption ? caption->displayName : "";
    gallery360Text->SetText(text);
    // Hides the label when there is no caption or an empty one, and shows it again for the next
    // panorama that has one.
    gallery360Text->GetObject().SetActive(!text.empty());
}

// Replaces all existing captions, including those written by hand. The prefix goes before the
// underscores, otherwise it would no longer match: "Pano_Main_Hall" becomes "Main_Hall", then
// "Main Hall". Items read the map made by Prepare, so this has to run before Init to have an
// effect on them.
void Galerie360ListGenerator::BuildDisplayName() {
    info.clear();
    for (const Shared<Texture>& texture : textures)
        if (texture)
            info.push_back({texture->Name(), Text::Replace(Text::Replace(texture->Name(), "Pano_", ""), "_", " ")});
}

void Galerie360ListGenerator::DisplayInfo::Describe(Type<DisplayInfo>& type) {
    type.Setting("keyName", &DisplayInfo::keyName).Setting("displayName", &DisplayInfo::displayName);
}

void Galerie360ListGenerator::Describe(Type<Galerie360ListGenerator>& type) {
    type.Inherits<ListGalleryBase>()
        .Setting("gallery360Path", &Galerie360ListGenerator::gallery360Path)
        .Setting("onItemClick", &Galerie360ListGenerator::onItemClick)
        .Setting("gallery360", &Galerie360ListGenerator::gallery360)
        .Setting("gallery360Text", &Galerie360ListGenerator::gallery360Text)
        .Setting("textures", &Galerie360ListGenerator::textures)
        .Setting("info", &Galerie360ListGenerator::info)
        .Operation("BuildDisplayName", &Galerie360ListGenerator::BuildDisplayName);
}

void Galerie360ListItem::Init(const Shared<Texture>& texture, int id, Galerie360ListGenerator& generator) {
    mId = id;
    m360Name = texture ? texture->Name() : "";
    // Needed before Refresh, which asks the generator for the caption.
    mGenerator = generator;
    Refresh(texture);
}

void Galerie360ListItem::Refresh(const Shared<Texture>& texture) {
    if (image)
        image->SetTexture(texture);
    if (!title)
        return;
    const Galerie360ListGenerator::DisplayInfo* caption =
        mGenerator && texture ? mGenerator->GetDisplay(*texture) : nullptr;
    // A caption with an empty text counts as none, and the title is hidden.
    const bool shown = caption && !caption->displayName.empty();
    if (shown)
        title->SetText(caption->displayName);
    title->GetObject().SetActive(shown);
}

void Galerie360ListItem::OnClick(PointerEvent&) {
    if (!mGenerator || !mGenerator->gallery360 || mGenerator->gallery360Path.empty())
        return;
    // The event is raised before the viewer gets its folder, as the 360 items of the folder
    // galleries do. The path joins the list's folder and the texture's name, such as
    // "Panos/Pano_Hall".
    mGenerator->onItemClick.Raise();
    mGenerator->gallery360->SetCurrent360(mGenerator->gallery360Path + "/" + m360Name);
    if (image && image->GetTexture())
        mGenerator->Show360Text(*image->GetTexture());
}

void Galerie360ListItem::Describe(Type<Galerie360ListItem>& type) {
    type.Setting("image", &Galerie360ListItem::image).Setting("title", &Galerie360ListItem::title);
}

} // namespace Morvana
