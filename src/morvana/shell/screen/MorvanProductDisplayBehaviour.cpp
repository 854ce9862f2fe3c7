/*
 * Shows one level of the catalogue as tiles and keeps the path text in step with it.
 * `DisplayProduct` stores the open category in state shared with the timeline, picks the library
 * items whose parent it is and hands them to the list adapter. The timeline takes no argument and
 * reads that shared state, so the category has to be stored before any refresh. A change of
 * language refreshes the timeline as well.
 */
#include "morvana/shell/screen/MorvanProductDisplayBehaviour.h"

#include "engine/base/PerRun.h"
#include "engine/base/text/Text.h"
#include "engine/locale/Localization.h"
#include "morvana/shell/catalogue/ProductLibrary.h"
#include "morvana/shell/screen/MorvanProductItemBehaviour.h"
#include "morvana/ui/Fades.h"

using namespace Engine;

namespace Morvana {

namespace {

using Display = MorvanProductDisplayBehaviour;
using Timeline = MorvanaProductHistoryTimeline;

PerRun<CatalogueItem> currentItem;

// Runs for an object of the list and the item it stands for; an object without a tile component is
// left as it is.
void HandleOnNewItemDelegate(const CatalogueItem& item, Object& object) {
    if (auto* tile = object.Get<MorvanProductItemBehaviour>())
        tile->Init(item);
}

} // namespace

CatalogueItem& Display::CurrentItem() {
    return *currentItem;
}

void Display::ClearDisplay() {
    listAdapter->ClearList();
    if (emptyListNode)
        emptyListNode->SetActive(true);
}

void Display::DisplayProduct(CatalogueItem item) {
    CurrentItem() = item;
    std::vector<CatalogueItem> children = ProductLibrary::Get().Items();
    // Keeps the direct children only. With category 7 open, an item with `parentId` 7 stays and
    // one with 3 goes. At the root `item` is null, and items with a `parentId` of 0 or less stay.
    std::erase_if(children,
                  [&](const CatalogueItem& other) { return item ? other->parentId != item->id : other->parentId > 0; });
    // The adapter is not asked to populate an empty level, so its callback can't refresh the
    // timeline; that is done here instead.
    if (children.empty()) {
        ClearDisplay();
        return RefreshTimeline();
    }
    if (emptyListNode)
        emptyListNode->SetActive(false);
    // The callback holds a `Ref` and tests it, as the display may be gone by the time it is
    // called.
    listAdapter->PopulateItems(children, &HandleOnNewItemDelegate, [self = Ref(this)] {
        if (self)
            self->RefreshTimeline();
    });
}

// Does nothing at the root. A null parent makes `DisplayProduct` show the root level.
void Display::DisplayCurrentProductParent() {
    if (CurrentItem())
        DisplayProduct(ProductLibrary::Get().GetParentProduct(CurrentItem()));
}

void Display::RefreshTimeline() {
    if (timelineBehaviour)
        timelineBehaviour->Refresh();
}

void Timeline::OnEnabled() {
    Localization::Get().changed.Add(this, &Timeline::Refresh);
    Refresh();
}

void Timeline::OnDisabled() {
    Localization::Get().changed.RemoveAll(this);
}

void Timeline::Refresh() {
    const CatalogueItem open = Display::CurrentItem();
    if (open && uiText)
        ShowPath(open);
    if (!canvas)
        return;
    // Starting from zero makes the path fade in anew at each refresh, not just when it was hidden.
    if (open) {
        canvas->alpha = 0;
        FadeIn(*canvas, fadeTime);
    } else {
        FadeOutAndDeactivate(*canvas, fadeTime);
    }
}

// If the hierarchy gives Tools, then Drills, and Drills is open, `uiText` gets "TOOLS / DRILLS".
// With a last-node label, `uiText` gets "TOOLS / " and that label "DRILLS". Without the full
// history, `uiText` gets "DRILLS" and the last-node label is emptied.
void Timeline::ShowPath(const CatalogueItem& open) {
    std::string path;
    std::string last;
    if (showFullHistory) {
        for (const CatalogueItem& item : ProductLibrary::Get().GetProductHierarchie(open))
            if (item != open)
                path += item->title.Current() + textSeparator;
        last = open->title.Current();
    } else {
        path = open->title.Current();
    }
    uiText->SetText(Text::ToUpper(uiTextLastNode ? path : path + last));
    if (uiTextLastNode)
        uiTextLastNode->SetText(Text::ToUpper(last));
}

void Timeline::Describe(Type<Timeline>& type) {
    type.Setting("canvas", &Timeline::canvas)
        .Setting("fadeTime", &Timeline::fadeTime)
        .Setting("rawImg", &Timeline::rawImg)
        .Setting("uiText", &Timeline::uiText)
        .Setting("uiTextLastNode", &Timeline::uiTextLastNode)
        .Setting("showFullHistory", &Timeline::showFullHistory)
        .Setting("textSeparator", &Timeline::textSeparator)
        .Operation("Refresh", &Timeline::Refresh);
}

void Display::Describe(Type<Display>& type) {
    type.Inherits<SingletonBase>()
        .Setting("listAdapter", &Display::listAdapter)
        .Setting("emptyListNode", &Display::emptyListNode)
        .Setting("timelineBehaviour", &Display::timelineBehaviour)
        .Operation("ClearDisplay", &Display::ClearDisplay)
        .Operation("DisplayProduct", [](Display& self) { self.DisplayProduct(); })
        .Operation("DisplayCurrentProductParent", &Display::DisplayCurrentProductParent);
}

} // namespace Morvana
