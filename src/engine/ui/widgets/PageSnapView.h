#pragma once

#include "engine/ui/widgets/ScrollView.h"

namespace Engine {

/// How opaque a page is whose middle lies `inside` units within the viewport's edge (negative beyond it): whole from
/// half a page in, gone from a quarter of a page in, so that what a page shows about its middle fades out before the
/// edge can cut it.
float PageEdgeOpacity(float inside, float pageSize);

/// A scroll view that always comes to rest with a whole page in its middle. The content's children are the pages, in
/// order; the view sizes and places them itself, `itemsVisible` to the viewport along its direction.
///
/// Its direction is horizontal when `horizontal` is set, else vertical; the view scrolls along that axis only, and its
/// edges are its first and last pages.
class PageSnapView : public ScrollView {
public:
    /// Pages run from the bottom up, or from right to left.
    bool reversed = false;
    /// How long a page takes to glide into the middle.
    float snapSeconds = 0.25f;
    /// How many pages share the viewport along its direction; below 1 counts as 1.
    int itemsVisible = 1;
    /// Deactivates the pages that lie a page or more outside the viewport, so that a long list costs what a short one
    /// does.
    bool hidesPagesOutOfView = true;
    /// Fades the pages that cross the viewport's edges, through each page's CanvasGroup; pages without one are cut.
    bool fadesPagesAtEdges = false;
    /// Raised with the new page whenever the current page changes, from a drag or from code.
    WiredEvent<int> onPageChanged;

    Axis Direction() const { return horizontal ? Axis::Horizontal : Axis::Vertical; }
    int ItemsVisible() const { return std::max(itemsVisible, 1); }
    void SetItemsVisible(int count) { itemsVisible = count; }
    int PageCount() const;
    /// The page that the view rests on, or glides to.
    int CurrentPage() const { return mPage; }
    /// Glides to a page, clamped to those there are.
    void ChangePage(int page);
    /// Shows a page at once.
    void GoToPage(int page);
    void NextPage() { ChangePage(mPage + 1); }
    void PreviousPage() { ChangePage(mPage - 1); }

    void OnBeginDrag(PointerEvent& event) override;
    /// Past the first and the last page the content gives way ever less.
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    /// A notch turns a page.
    void OnScroll(PointerEvent& event) override;

    static void Describe(Type<PageSnapView>& type);

protected:
    void OnEnabled() override;
    void OnLateFrame() override;

private:
    /// The page as wide or high as the viewport's share.
    float PageSize() const;
    /// +1 or -1: which way the content moves as the page number rises.
    float Way() const;
    float PositionOf(float page) const;
    float PageAtPosition(float position) const;
    void SetPage(int page);
    void ArrangeIfDue();
    void ShowPagesInView();
    void FadePagesAtEdges();

    int mPage = 0;
    bool mGliding = false;
    /// The pages left active, from the first to the last; none at first.
    int mShownFirst = 0;
    int mShownLast = -1;
    bool mShowsAll = true;
    /// The pages were placed anew: each is looked at again.
    bool mRecull = true;
    float mGlideSpeed = 0;
    /// What the pages were last arranged for.
    struct Arrangement {
        int count = -1;
        float pageSize = -1;
        Vector2 viewSize;
        bool horizontal = false;
        bool reversed = false;
        bool operator==(const Arrangement&) const = default;
    } mArranged;
};

} // namespace Engine
