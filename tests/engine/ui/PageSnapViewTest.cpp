/*
 * Drives a six-page vertical pager by finger and by call, and checks where it rests, what it
 * announces, which pages stay active and how opaque they are. The fixture builds the view and its
 * pages for each test, and Shown() turns the content's place into a number of pages. A swipe
 * leaves the finger down until Lift(), so a test chooses between a flick, lifted at once, and a
 * held drag, which steps half a second first. Glides are measured after stepping, jumps at once.
 */
#include "engine/ui/widgets/PageSnapView.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "support/WidgetTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class PageSnapViewTest : public Testing::WidgetTest {
protected:
    PageSnapViewTest() {
        LoadUi(R"([
          {"name": "View", "components": [{"type": "UiRect", "size": [300, 100]}, {"type": "Panel"}, {"type": "Mask"},
                                          {"type": "PageSnapView", "content": "Content"}],
           "children": [{"name": "Content", "components": [{"type": "UiRect"}],
              "children": [{"name": "Page", "components": [{"type": "UiRect"}, {"type": "Panel"}, {"type": "CanvasGroup"}]}]}]}])");
        // The loaded page and its five copies make pages 0 to 5.
        for (int page = 1; page < 6; ++page)
            ObjectAt("/UI/View/Content/Page").Instantiate(&ObjectAt("/UI/View/Content"));
        view = ComponentAt<PageSnapView>("/UI/View");
        Step();
    }

    /// How many pages above the view's middle the first page's middle is.
    float Shown() const {
        // Dividing by the height of one page gives a result in pages: the divisor is 100 with one
        // page visible and 33.3 with three.
        const float page = view->Viewport().Size().y / float(view->ItemsVisible());
        return (PointOn("/UI/View/Content/Page").y - PointOn("/UI/View").y) / page;
    }

    static constexpr Vector2 kMiddle{640, 400};
    Ref<PageSnapView> view;
};

TEST_F(PageSnapViewTest, ADragComesToRestOnTheNearestPageAndTellsIt) {
    const auto pages = Record(view->onPageChanged);
    EXPECT_NEAR(Shown(), 0, 0.01f);

    Swipe(kMiddle, kMiddle + Vector2(0, 140));
    StepSeconds(0.5f);
    Lift();
    StepSeconds(1);
    EXPECT_NEAR(Shown(), 1, 0.01f) << "1.4 pages, held still, round to 1";
    EXPECT_EQ(view->CurrentPage(), 1);

    // 40 pixels is 0.4 of a page, which would round back to page 1 if held; lifted at once, its
    // speed carries it on to page 2.
    Swipe(kMiddle, kMiddle + Vector2(0, 40));
    Lift();
    StepSeconds(1);
    EXPECT_EQ(view->CurrentPage(), 2) << "a flick carries on past half a page";

    Swipe(kMiddle, kMiddle - Vector2(0, 900));
    StepSeconds(0.5f);
    Lift();
    StepSeconds(1);
    EXPECT_EQ(view->CurrentPage(), 0) << "the first page is an edge";
    EXPECT_NEAR(Shown(), 0, 0.01f);
    EXPECT_THAT(*pages, ElementsAre(1, 2, 0));
}

TEST_F(PageSnapViewTest, GlidesOrJumpsToAPageAndSharesTheViewAmongSeveral) {
    // CurrentPage() gives the goal at once, while the content is still on its way there.
    view->ChangePage(4);
    EXPECT_EQ(view->CurrentPage(), 4);
    Step();
    EXPECT_GT(Shown(), 0.1f);
    EXPECT_LT(Shown(), 4);
    StepSeconds(0.5f);
    EXPECT_NEAR(Shown(), 4, 0.01f);

    // The last page is 5, so 9 is cut to that, and the jump needs no step before it is measured.
    view->GoToPage(9);
    EXPECT_EQ(view->CurrentPage(), 5);
    EXPECT_NEAR(Shown(), 5, 0.01f);
    view->NextPage();
    EXPECT_EQ(view->CurrentPage(), 5);

    view->SetItemsVisible(3);
    StepSeconds(0.5f);
    EXPECT_NEAR(PlaceOf("/UI/View/Content/Page").height, 100.f / 3, 0.01f);
    EXPECT_NEAR(Shown(), 5, 0.01f) << "the page stays in the middle";

    // The page before 5 is 4, and reversing turns the sign of the offset, hence -4.
    view->reversed = true;
    view->PreviousPage();
    StepSeconds(0.5f);
    EXPECT_NEAR(Shown(), -4, 0.01f) << "page 4 now lies below the first";
}

TEST_F(PageSnapViewTest, PagesWellOutOfViewRest) {
    const auto active = [&] {
        std::string pages;
        for (Object* page : view->content->GetObject().Children())
            pages += page->IsActive() ? '+' : '-';
        return pages;
    };
    EXPECT_EQ(active(), "+++---") << "the page shown, and a page and a half either side";
    view->GoToPage(5);
    Step();
    EXPECT_EQ(active(), "---+++");
    // Pages 0 to 4 lie within two of page 2; page 5 is three away and rests.
    view->ChangePage(2);
    StepSeconds(0.5f);
    EXPECT_EQ(active(), "+++++-");
    view->hidesPagesOutOfView = false;
    Step();
    EXPECT_EQ(active(), "++++++");
}

TEST_F(PageSnapViewTest, PagesCrossingTheEdgesFadeRatherThanBeingCut) {
    const auto opacities = [&] {
        std::vector<float> alphas;
        for (Object* page : view->content->GetObject().Children())
            alphas.push_back(page->Get<CanvasGroup>()->alpha);
        return alphas;
    };
    view->SetItemsVisible(3);
    view->GoToPage(2);
    StepSeconds(0.5f);
    EXPECT_THAT(opacities(), testing::Each(1.f)) << "left alone unless asked";

    view->fadesPagesAtEdges = true;
    Step();
    EXPECT_THAT(opacities(), ElementsAre(0, 1, 1, 1, 0, 0)) << "the three in view whole, the two beside them gone";

    // Held part of the way to the next page: whole while half a page or more inside the edges, gone from a quarter.
    Swipe(kMiddle, kMiddle + Vector2(0, 45));
    const float halfPage = 100.f / 6;
    const float quarterPage = halfPage / 2;
    int partly = 0;
    for (Object* page : view->content->GetObject().Children()) {
        // Read back from the content rather than worked out from the swipe's 45 pixels, part of
        // which may go into starting the drag.
        const float middle = view->content->AnchoredPosition().y + page->Get<UiRect>()->AnchoredPosition().y;
        const float inside = 50 - std::abs(middle);
        const float alpha = page->Get<CanvasGroup>()->alpha;
        // Between the limits the opacity rises evenly: 12.5 inside gives (12.5 - 8.33) / 8.33,
        // about 0.5. The 0.1 leaves a page right on the lower limit to the tolerant check below.
        if (inside <= quarterPage - 0.1f)
            EXPECT_EQ(alpha, 0) << "a page at the edge, " << middle << " from the middle";
        else if (inside >= halfPage)
            EXPECT_EQ(alpha, 1) << "a page well inside, " << middle << " from the middle";
        else
            EXPECT_NEAR(alpha, (inside - quarterPage) / quarterPage, 0.02f)
                << "a page nearing the edge, " << middle << " from the middle";
        partly += alpha > 0 && alpha < 1;
    }
    // Without this the loop could pass with no page in the fading band.
    EXPECT_GE(partly, 1) << "the drag leaves a page across an edge";
    Lift();
    StepSeconds(1);
    const int page = view->CurrentPage();
    // Both neighbours are looked up by index, so the drag has to end on one of pages 1 to 4.
    for (int shown = page - 1; shown <= page + 1; ++shown)
        EXPECT_EQ(opacities()[shown], 1) << "page " << shown << " at rest beside " << page;
}

} // namespace
