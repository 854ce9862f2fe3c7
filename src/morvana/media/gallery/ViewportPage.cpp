/*
 * Each late frame, the page climbs its parents to the nearest object with a ScrollView and copies
 * that view's size into its own LayoutElement; with no such parent it changes nothing.
 */
#include "morvana/media/gallery/ViewportPage.h"

#include "engine/ui/widgets/ScrollView.h"

using namespace Engine;

namespace Morvana {

void ViewportPage::OnLateFrame() {
    for (const Object* above = GetObject().Parent(); above; above = above->Parent()) {
        if (const ScrollView* view = above->Get<ScrollView>()) {
            const Vector2 size = view->Get<UiRect>()->Size();
            LayoutElement& element = *Get<LayoutElement>();
            // Width and height are tested apart, so a setter is called only for a side that
            // differs.
            if (element.Width() != size.x)
                element.SetWidth(size.x);
            if (element.Height() != size.y)
                element.SetHeight(size.y);
            return;
        }
    }
}

void ViewportPage::Describe(Type<ViewportPage>& type) {
    // OnLateFrame dereferences the layout element without a test and relies on this requirement.
    type.Requires<LayoutElement>();
}

} // namespace Morvana
