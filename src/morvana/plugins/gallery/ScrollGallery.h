#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/PageSnapView.h"
#include "morvana/plugins/gallery/ScrollGalleryItem.h"

namespace Morvana {

/// The full-screen picture viewer: a strip of pages on a scroll view, turned by swiping or by buttons.
///
/// It builds its pages when it is enabled, so callers set it up while it is not. The title of "P.jpg" comes from
/// "P.json" (`{"title": text or {code: text}}`), else from "P.txt", else it is "P".
///
/// On a page-snap view, the view places the pages and snaps them, and the gallery follows its page.
class ScrollGallery : public Engine::Component,
                      public Engine::PressHandler,
                      public Engine::DragHandler,
                      public Engine::RectListener {
public:
    GalleryType galleryType = GalleryType::StreamingAssetFolder;
    /// The folder, for the two folder types.
    std::string basePath;
    std::vector<ScrollGalleryItemInfo> itemsInfoList;
    Engine::Prototype<ScrollGalleryItem> scrollItemBlueprints;
    float scrollTime = 0.25f;
    bool useSwipe = true;
    float minSwipeDistanceInCm = 2;
    /// Whether a released drag snaps to the nearest page when swiping is off.
    bool scrollToNearest = true;
    Engine::Ref<Engine::Button> previousButton;
    Engine::Ref<Engine::Button> nextButton;
    Engine::Ref<Engine::Label> imgTitle;
    Engine::WiredEvent<int> OnIndexChange;
    int startIndex = 0;

    int CurrentIndex() const { return mCurrentIndex; }
    /// Glides to that page, or to the nearest that there is.
    void SetCurrentIndex(int index);
    void Previous() { SetCurrentIndex(mCurrentIndex - 1); }
    void Next() { SetCurrentIndex(mCurrentIndex + 1); }

    void SnapToNearest();
    void SnapToChild(int index);
    void SnapToChildImmediate(int index);
    void SnapToCurrentImmediate() { SnapToChildImmediate(mCurrentIndex); }
    void ResetScroll();

    void SetGallerTypeToRessourceList() { galleryType = GalleryType::RessourceList; }
    void SetGallerTypeToStreamingAssetList() { galleryType = GalleryType::StreamingAssetList; }
    void SetGallerTypeToAbsoluteList() { galleryType = GalleryType::AbsoluteList; }
    void SetGallerTypeToStreamingAssetFolder() { galleryType = GalleryType::StreamingAssetFolder; }
    void SetGallerTypeToAbsoluteFolder() { galleryType = GalleryType::AbsoluteFolder; }

    /// Brings `itemsInfoList` into line with the type and the folder.
    void InitPath();
    void PopulateGallery();
    /// Loads the pages around the current one, and unloads the others.
    void UpdateItemList();
    /// Shows the title of a page.
    void UpdateImageInfo(int idx);
    static std::vector<std::string> GetListFromPath(const std::string& directoryPath);
    /// -1 without pages.
    int GetNearestChildIndex() const;
    bool isValidIndex(int index) const { return index >= 0 && index < std::ssize(mItemsList); }

    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;
    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override;
    void OnRectResized() override;

    static void Describe(Engine::Type<ScrollGallery>& type);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::ScrollView& View() const { return *Engine::Ref(Get<Engine::ScrollView>()); }
    Engine::PageSnapView* SnapView() const { return dynamic_cast<Engine::PageSnapView*>(&View()); }
    void OnPageChanged(int page);
    Engine::Vector2 AllowedAxes() const;
    Engine::Vector3 OffsetOfPage(int index) const;
    void MoveContentTo(Engine::Vector2 position);
    void UpdateButtons();
    Engine::Routine Snap(int index);
    Engine::Routine SnapAfterLayout();
    Engine::Routine ShowCaption(ScrollGalleryItemInfo page);

    std::vector<Engine::Ref<ScrollGalleryItem>> mItemsList;
    int mCurrentIndex = 0;
    Engine::Vector2 mDragStart;
    bool mSnapWasInterrupted = false;
    Engine::RoutineHandle mSnap;
    Engine::RoutineHandle mResizeSnap;
    Engine::RoutineHandle mTitle;
};

} // namespace Morvana
