/*
 * Fills a scroll view with one page per picture, keeps one of them current, and moves the content
 * so that this page sits at the gallery's origin. Enabling runs the whole build: InitPath settles
 * the picture list, PopulateGallery makes the pages, and the buttons, title and loaded pictures
 * then follow mCurrentIndex. Buttons and swipes go through SetCurrentIndex, which ends in a glide
 * run as a routine. When the view is a PageSnapView, that view does the moving and reports page
 * turns back through OnPageChanged. Disabling stops the routines and destroys the pages, so the
 * next enabling starts from nothing.
 */
#include "morvana/plugins/gallery/ScrollGallery.h"

#include "engine/base/text/Text.h"
#include "engine/device/Device.h"
#include "engine/locale/Localization.h"
#include "engine/net/Url.h"
#include "morvana/plugins/MorvanaStreamingAssetsMap.h"
#include "morvana/toolbox/text/Languages.h"

using namespace Engine;

namespace Morvana {
namespace {

constexpr float kInchesPerCentimetre = 0.39370078f;
constexpr float kResizeSnapDelay = 1;

/// The caption file beside a picture.
std::optional<std::string> FindCaption(const ScrollGalleryItemInfo& page) {
    const std::string picture = NormalizeSeparators(page.Location());
    const std::size_t endingSize = Paths::Ending(picture).size();
    const bool indexed =
        page.gType == GalleryType::StreamingAssetList || page.gType == GalleryType::StreamingAssetFolder;
    if (endingSize == 0)
        return std::nullopt;
    for (const char* ending : {".json", ".txt"}) {
        const std::string path = picture.substr(0, picture.size() - endingSize) + ending;
        if (indexed ? MorvanaStreamingAssetsMap::FileExits(RelativeToDataFolder(path).value_or(path))
                    : Files::IsFile(path))
            return path;
    }
    return std::nullopt;
}

// A plain text title is taken as it stands; among translations, the last one whose code matches
// the current language wins. Text that does not parse, or has no match, gives an empty title, and
// ShowCaption then leaves the file's name on the label.
std::string TitleOfJsonCaption(std::string_view text) {
    const Json caption = Json::TryParse(text).value_or(Json());
    std::string title = caption["title"].IsText() ? caption["title"].AsText() : "";
    for (const auto& [code, translation] : caption["title"].Members())
        if (LocalizationHelper::AreTheSameLanguageCode(code, Localization::Get().CurrentCode()))
            title = translation.AsText();
    return title;
}

} // namespace

void ScrollGallery::Describe(Type<ScrollGallery>& type) {
    using Self = ScrollGallery;
    // View() dereferences the scroll view without a null check, so it leans on this requirement.
    type.Requires<ScrollView>()
        .Setting("galleryType", &Self::galleryType)
        .Setting("basePath", &Self::basePath)
        .Setting("itemsInfoList", &Self::itemsInfoList)
        .Setting("scrollItemBlueprints", &Self::scrollItemBlueprints)
        .Setting("scrollTime", &Self::scrollTime)
        .Setting("useSwipe", &Self::useSwipe)
        .Setting("minSwipeDistanceInCm", &Self::minSwipeDistanceInCm)
        .Setting("scrollToNearest", &Self::scrollToNearest)
        .Setting("previousButton", &Self::previousButton)
        .Setting("nextButton", &Self::nextButton)
        .Setting("imgTitle", &Self::imgTitle)
        .Setting("OnIndexChange", &Self::OnIndexChange)
        .Setting("startIndex", &Self::startIndex)
        .Property("CurrentIndex", &Self::CurrentIndex, &Self::SetCurrentIndex)
        .Operation("Previous", &Self::Previous)
        .Operation("Next", &Self::Next)
        .Operation("SnapToNearest", &Self::SnapToNearest)
        .Operation("SnapToChild", &Self::SnapToChild)
        .Operation("SnapToChildImmediate", &Self::SnapToChildImmediate)
        .Operation("SnapToCurrentImmediate", &Self::SnapToCurrentImmediate)
        .Operation("ResetScroll", &Self::ResetScroll)
        .Operation("SetGallerTypeToRessourceList", &Self::SetGallerTypeToRessourceList)
        .Operation("SetGallerTypeToStreamingAssetList", &Self::SetGallerTypeToStreamingAssetList)
        .Operation("SetGallerTypeToAbsoluteList", &Self::SetGallerTypeToAbsoluteList)
        .Operation("SetGallerTypeToStreamingAssetFolder", &Self::SetGallerTypeToStreamingAssetFolder)
        .Operation("SetGallerTypeToAbsoluteFolder", &Self::SetGallerTypeToAbsoluteFolder)
        .Operation("InitPath", &Self::InitPath)
        .Operation("PopulateGallery", &Self::PopulateGallery)
        .Operation("UpdateItemList", &Self::UpdateItemList)
        .Operation("UpdateImageInfo", &Self::UpdateImageInfo);
}

void ScrollGallery::OnCreated() {
    View().edges = ScrollEdges::Unrestricted;
}

// The order matters: the clamp needs the list that InitPath fills, and UpdateItemList and
// UpdateButtons need the pages that PopulateGallery makes. A startIndex of 7 with five pictures
// becomes 4, and with no pictures 0. OnIndexChange is not raised for this first page.
void ScrollGallery::OnEnabled() {
    if (PageSnapView* view = SnapView())
        view->onPageChanged.Add(this, &ScrollGallery::OnPageChanged);
    InitPath();
    mCurrentIndex = Clamp(startIndex, 0, std::max(0, int(itemsInfoList.size()) - 1));
    PopulateGallery();
    UpdateItemList();
    UpdateButtons();
    UpdateImageInfo(mCurrentIndex);
}

void ScrollGallery::OnDisabled() {
    if (PageSnapView* view = SnapView())
        view->onPageChanged.Remove(this, &ScrollGallery::OnPageChanged);
    StopRoutines();
    mResizeSnap.Stop();
    // The list is emptied before the pages go, so isValidIndex rejects every index from here on. A
    // page that something else has already destroyed is skipped.
    for (const Ref<ScrollGalleryItem>& page : std::exchange(mItemsList, {}))
        if (page)
            page->GetObject().Destroy();
}

void ScrollGallery::InitPath() {
    // An absolute folder that lies inside the data folder is rewritten as a streaming asset folder
    // with a relative path. The change stays in galleryType and basePath, so a second call goes
    // straight to the streaming branch.
    if (galleryType == GalleryType::AbsoluteFolder)
        if (const std::optional<std::string> relative = RelativeToDataFolder(basePath)) {
            galleryType = GalleryType::StreamingAssetFolder;
            basePath = *relative;
        }

    if (galleryType == GalleryType::AbsoluteFolder) {
        itemsInfoList.clear();
        for (const std::string& path : GetListFromPath(basePath))
            itemsInfoList.push_back({.imagePath = path});
    } else if (galleryType == GalleryType::StreamingAssetFolder) {
        itemsInfoList.clear();
        // These paths are stored with the data folder already in front, which is why Location()
        // adds it for StreamingAssetList only.
        for (const std::string& name : ListGalleryImages(basePath))
            itemsInfoList.push_back({.imagePath = Paths::Join(InDataFolder(NormalizeSeparators(basePath)), name)});
    }
    // The list types keep the entries their caller supplied; those only receive the type, which
    // Location(), the captions and the page loader read.
    for (ScrollGalleryItemInfo& page : itemsInfoList)
        page.gType = galleryType;
}

std::vector<std::string> ScrollGallery::GetListFromPath(const std::string& directoryPath) {
    std::vector<std::string> paths;
    for (const std::string& name : Files::ListFiles(directoryPath))
        if (IsGalleryImage(name))
            paths.push_back(Paths::Join(directoryPath, name));
    // Page order follows this sort, not the order in which the file system lists the names.
    Text::Sort(paths);
    return paths;
}

// Pages are appended, so mItemsList must be empty on entry, as OnDisabled leaves it. A page's
// place in mItemsList is also its place in itemsInfoList, and the titles rely on that match.
void ScrollGallery::PopulateGallery() {
    for (int index = 0; index < std::ssize(itemsInfoList); ++index) {
        ScrollGalleryItem& page = scrollItemBlueprints.Instantiate(&View().content->GetObject());
        page.GetObject().SetLocalScale(kUnitScale);
        page.GetObject().SetLocalPosition({});
        page.Init(index, itemsInfoList[index]);
        mItemsList.push_back(page);
    }
    ResetScroll();
    Start(SnapAfterLayout());
}

// New pages all start at the same local position, so their offsets mean nothing until layout has
// placed them. The index is read after the wait, so a page chosen in the meantime is respected.
Routine ScrollGallery::SnapAfterLayout() {
    AWAIT(Wait::EndOfFrame());
    AWAIT(Wait::EndOfFrame());
    SnapToCurrentImmediate();
}

void ScrollGallery::ResetScroll() {
    View().content->SetAnchoredPosition({});
}

// Clamping lets Next on the last page and Previous on the first stay where they are, yet the glide
// and the event still happen. The index is stored before the snap, so a page-snap view that
// reports this same page is ignored by OnPageChanged and the event is not raised twice.
void ScrollGallery::SetCurrentIndex(int index) {
    if (mItemsList.empty())
        return;
    mCurrentIndex = Clamp(index, 0, int(mItemsList.size()) - 1);
    UpdateImageInfo(mCurrentIndex);
    UpdateButtons();
    SnapToChild(mCurrentIndex);
    OnIndexChange.Raise(mCurrentIndex);
}

void ScrollGallery::UpdateButtons() {
    if (previousButton)
        previousButton->SetInteractable(isValidIndex(mCurrentIndex - 1));
    if (nextButton)
        nextButton->SetInteractable(isValidIndex(mCurrentIndex + 1));
}

void ScrollGallery::UpdateItemList() {
    for (const Ref<ScrollGalleryItem>& page : mItemsList)
        page->OnImageIndexChange(mCurrentIndex);
}

Vector2 ScrollGallery::AllowedAxes() const {
    return {View().horizontal ? 1.0f : 0.0f, View().vertical ? 1.0f : 0.0f};
}

// The page's position in the gallery's own space; zero means the page is in place, so subtracting
// the offset from the content's position brings it there.
Vector3 ScrollGallery::OffsetOfPage(int index) const {
    return GetObject().InverseTransformPoint(mItemsList[index]->GetObject().Position());
}

// The axis that does not scroll is set to zero rather than kept: (-800, 30) on a horizontal strip
// becomes (-800, 0). Stopping the movement keeps leftover inertia from carrying the content away
// again.
void ScrollGallery::MoveContentTo(Vector2 position) {
    View().content->SetAnchoredPosition(position * AllowedAxes());
    View().StopMovement();
}

void ScrollGallery::SnapToChild(int index) {
    if (!isValidIndex(index))
        return;
    if (PageSnapView* view = SnapView()) {
        view->ChangePage(index);
        return UpdateItemList();
    }
    // Two glides would both write the content's position, so the running one is stopped first.
    mSnap.Stop();
    mSnap = Start(Snap(index));
}

// With the content at x = -800 and the page at offset 800, the target is -1600. The last step is
// left to SnapToChildImmediate, which measures the offset afresh, makes the index current and
// updates which pictures are loaded.
Routine ScrollGallery::Snap(int index) {
    const Vector2 start = View().content->AnchoredPosition();
    const Vector2 target = start - OffsetOfPage(index).XY();
    Routine move = Over(scrollTime, [&](float t) { MoveContentTo(Lerp(start, target, t)); }, {.endsAtOne = false});
    AWAIT(move);
    SnapToChildImmediate(index);
}

void ScrollGallery::SnapToChildImmediate(int index) {
    if (!isValidIndex(index))
        return;
    if (PageSnapView* view = SnapView())
        view->GoToPage(index);
    else
        MoveContentTo(View().content->AnchoredPosition() - OffsetOfPage(index).XY());
    mCurrentIndex = index;
    UpdateItemList();
}

// Distances are compared squared, which gives the same order. Offsets of -300 and 500 choose the
// first page, and a tie keeps the lower index.
int ScrollGallery::GetNearestChildIndex() const {
    int nearest = -1;
    for (int index = 0; isValidIndex(index); ++index)
        if (nearest < 0 || OffsetOfPage(index).SquaredLength() < OffsetOfPage(nearest).SquaredLength())
            nearest = index;
    return nearest;
}

void ScrollGallery::SnapToNearest() {
    SetCurrentIndex(GetNearestChildIndex());
}

// Stopping the glide lets the finger take hold of the strip. The note is for OnPointerUp, which
// resumes the glide after a tap and leaves a drag to OnEndDrag.
void ScrollGallery::OnPointerDown(PointerEvent&) {
    mSnapWasInterrupted = mSnap.IsRunning();
    mSnap.Stop();
}

void ScrollGallery::OnPointerUp(PointerEvent& event) {
    // A mere tap must not leave the strip between two pages.
    if (std::exchange(mSnapWasInterrupted, false) && !event.dragging)
        SnapToChild(mCurrentIndex);
}

void ScrollGallery::OnBeginDrag(PointerEvent& event) {
    mDragStart = event.position;
}

void ScrollGallery::OnEndDrag(PointerEvent& event) {
    if (SnapView())
        return;
    const Vector2 drag = (event.position - mDragStart) * AllowedAxes();
    // Measuring in centimetres makes a swipe equally long on any screen density: 2 cm at 160 dots
    // per inch is about 126 pixels.
    const float swipePixels = minSwipeDistanceInCm * kInchesPerCentimetre * Device::Current().dotsPerInch;
    // A drag towards negative coordinates, such as leftwards, turns to the next page. A shorter
    // one settles on the nearest page; scrollToNearest matters only when useSwipe is off.
    if (useSwipe && drag.Length() > swipePixels)
        SetCurrentIndex(mCurrentIndex + ((View().horizontal ? drag.x : drag.y) < 0 ? 1 : -1));
    else if (useSwipe || scrollToNearest)
        SnapToNearest();
}

// The view has turned a page, from a drag or a swipe: the gallery takes it as its own.
void ScrollGallery::OnPageChanged(int page) {
    if (!isValidIndex(page) || page == mCurrentIndex)
        return;
    mCurrentIndex = page;
    UpdateImageInfo(mCurrentIndex);
    UpdateButtons();
    UpdateItemList();
    OnIndexChange.Raise(mCurrentIndex);
}

// A running glide aims at a position measured for the old size, so it is dropped. Each further
// resize restarts the delay, so the snap comes once, after the last of them, and gives way to a
// drag or a new glide.
void ScrollGallery::OnRectResized() {
    if (SnapView())
        return;
    mSnap.Stop();
    mResizeSnap.Stop();
    mResizeSnap = CallAfter(kResizeSnapDelay, [this] {
        if (!mSnap && !View().IsDragged())
            SnapToCurrentImmediate();
    });
}

void ScrollGallery::UpdateImageInfo(int idx) {
    if (!imgTitle)
        return;
    // A caption still loading for the previous page would otherwise overwrite this title. The
    // file's name is shown at once and stays unless a caption with text arrives.
    mTitle.Stop();
    if (idx < 0 || idx >= std::ssize(itemsInfoList))
        return imgTitle->SetText("");
    const ScrollGalleryItemInfo& page = itemsInfoList[idx];
    imgTitle->SetText(Paths::Stem(NormalizeSeparators(page.imagePath)));
    if (page.gType != GalleryType::RessourceList)
        mTitle = Start(ShowCaption(page));
}

// The page is taken by value because the routine can outlive the caller's reference while it waits
// for the request. A failed request gives blank text, which leaves the label alone.
Routine ScrollGallery::ShowCaption(ScrollGalleryItemInfo page) {
    const std::optional<std::string> path = FindCaption(page);
    if (!path)
        co_return;
    std::string text;
    if (Text::Contains(*path, "://")) {
        WebRequest request(*path);
        request.Send();
        AWAIT(request);
        text = request.IsSuccess() ? request.Text() : "";
    } else {
        text = std::string(WithoutByteOrderMark(Files::ReadText(*path)));
    }
    const std::string title = Paths::Ending(*path) == ".json" ? TitleOfJsonCaption(text) : text;
    if (!Text::IsBlank(title))
        imgTitle->SetText(title);
}

} // namespace Morvana
