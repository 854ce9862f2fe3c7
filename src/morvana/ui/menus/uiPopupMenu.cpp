/*
 * Opening builds one item for each entry of infos, and the end of closing destroys them, so
 * changes to infos appear at the next full opening. Losing the focus starts a short countdown to
 * closing, which regaining the focus stops. An item that is clicked raises its action and then
 * closes the menu.
 */
#include "morvana/ui/menus/uiPopupMenu.h"

#include "engine/ui/text/LocalizedText.h"
#include "morvana/toolbox/Helpers.h"
#include "morvana/ui/Fades.h"

using namespace Engine;

namespace Morvana {

namespace {

/// Lets a click on an item arrive first.
constexpr int kFramesBeforeClosing = 5;

} // namespace

void uiPopupMenu::SetOpen(bool open) {
    // Asking for the state the menu is already in does nothing, so fades and events are not
    // repeated.
    if (open != mOpened)
        open ? ShowPopup() : HidePopup();
}

void uiPopupMenu::ShowPopup() {
    // A countdown left from a lost focus would close the popup again.
    mDelayedClose.Stop();
    mOpened = true;
    itemsCanvasParent->GetObject().SetActive(true);
    // Items still exist if the popup is reopened during its closing fade; they are then kept and
    // not built twice.
    if (mItems.empty() && !BuildItems())
        return;
    if (scrollRect)
        scrollRect->SetNormalizedPosition(resetScrollVector);
    onChange.Raise(true);
    FadeIn(*itemsCanvasParent, fadeTime);
}

void uiPopupMenu::HidePopup() {
    // Counts as closed from the start of the fade, so a click during the fade opens the menu
    // again.
    mOpened = false;
    FadeOut(*itemsCanvasParent, fadeTime, *this, [this] { HidePopupFinish(); });
}

// Ends the closing without a fade, and sets the flag itself because OnDisabled calls it directly.
// Disabling a closed menu raises the event too, so listeners must accept a repeated false.
void uiPopupMenu::HidePopupFinish() {
    mOpened = false;
    for (const Ref<Object>& item : std::exchange(mItems, {}))
        if (item)
            item->Destroy();
    if (itemsCanvasParent)
        HideAtOnce(*itemsCanvasParent);
    onChange.Raise(false);
}

void uiPopupMenu::OnFocused() {
    Selectable::OnFocused();
    mDelayedClose.Stop();
}

void uiPopupMenu::OnFocusLost() {
    Selectable::OnFocusLost();
    mDelayedClose.Stop();
    // A new countdown replaces the old one. None starts on an inactive menu, which OnDisabled
    // closes at once. If a choice has closed the menu meanwhile, SetOpen(false) does nothing.
    if (IsActiveAndEnabled())
        mDelayedClose = Start(Helpers::InvokeWaitEndFrame([this] { SetOpen(false); }, kFramesBeforeClosing));
}

void uiPopupMenu::OnEnabled() {
    Selectable::OnEnabled();
    if (!std::exchange(mIsInit, true))
        HideAtOnce(*itemsCanvasParent);
}

void uiPopupMenu::OnDisabled() {
    Selectable::OnDisabled();
    HidePopupFinish();
}

bool uiPopupMenu::BuildItems() {
    for (const uiPopupMenuitemInfo& info : infos) {
        Object& object = itemBlueprint.Instantiate(&itemsCanvasParent->GetObject());
        // Recorded before the check, so that an object without the item component is still
        // destroyed on closing.
        mItems.push_back(object);
        uiPopupMenuItem* item = object.Get<uiPopupMenuItem>();
        if (!item) {
            Log::Error("Can't find uiPopupMenuItem");
            return false;
        }
        item->Init(*this, info);
    }
    return true;
}

void uiPopupMenu::uiPopupMenuitemInfo::Describe(Type<uiPopupMenuitemInfo>& type) {
    type.Setting("btnText", &uiPopupMenuitemInfo::btnText)
        .Setting("btnSprite", &uiPopupMenuitemInfo::btnSprite)
        .Setting("SpriteColor", &uiPopupMenuitemInfo::SpriteColor)
        .Setting("action", &uiPopupMenuitemInfo::action);
}

void uiPopupMenu::Describe(Type<uiPopupMenu>& type) {
    type.Inherits<Selectable>()
        .Setting("itemBlueprint", &uiPopupMenu::itemBlueprint)
        .Setting("itemsCanvasParent", &uiPopupMenu::itemsCanvasParent)
        .Setting("fadeTime", &uiPopupMenu::fadeTime)
        .Setting("scrollRect", &uiPopupMenu::scrollRect)
        .Setting("resetScrollVector", &uiPopupMenu::resetScrollVector)
        .Setting("infos", &uiPopupMenu::infos)
        .Setting("onChange", &uiPopupMenu::onChange)
        .Property("Open", &uiPopupMenu::Open, &uiPopupMenu::SetOpen)
        .Operation("ShowPopup", &uiPopupMenu::ShowPopup)
        .Operation("HidePopup", &uiPopupMenu::HidePopup)
        .Operation("HidePopupFinish", &uiPopupMenu::HidePopupFinish);
}

// Keeps a copy of the entry, so later edits to the menu's infos do not reach an item that is
// already built.
void uiPopupMenuItem::Init(uiPopupMenu& menu, uiPopupMenu::uiPopupMenuitemInfo info) {
    mMenu = menu;
    mInfo = std::move(info);
    Refresh();
}

void uiPopupMenuItem::Refresh() {
    // Without a sprite in the entry, the image keeps the one from its blueprint; the colour is
    // applied either way.
    if (image && mInfo.btnSprite)
        image->SetSprite(mInfo.btnSprite);
    if (image)
        image->SetColor(mInfo.SpriteColor);
    if (!text)
        return;
    text->SetText(mInfo.btnText);
    if (LocalizedText* localized = text->Get<LocalizedText>())
        localized->SetTerm(mInfo.btnText);
}

void uiPopupMenuItem::OnClick(PointerEvent&) {
    // The action runs while the menu still counts as open. The menu is tested only afterwards, as
    // the action may have destroyed it.
    mInfo.action.Raise();
    if (mMenu)
        mMenu->SetOpen(false);
}

void uiPopupMenuItem::OnPointerDown(PointerEvent& event) {
    // The base class goes first, so any focus it gives to the item is then handed back to the
    // menu.
    Selectable::OnPointerDown(event);
    if (mMenu)
        mMenu->TakeFocus();
}

void uiPopupMenuItem::Describe(Type<uiPopupMenuItem>& type) {
    type.Inherits<Selectable>()
        .Setting("image", &uiPopupMenuItem::image)
        .Setting("text", &uiPopupMenuItem::text)
        .Operation("Refresh", &uiPopupMenuItem::Refresh);
}

} // namespace Morvana
