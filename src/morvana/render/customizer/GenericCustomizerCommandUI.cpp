/*
 * Fills a customizer panel's heading and its entries, and turns a click into a request to the
 * controller. Each value arrives as a task, so the helpers wait for it and then write it to one
 * widget; callers check that the widget exists first. The widgets of a heading or an entry are
 * filled one after another, in a fixed order.
 */
#include "morvana/render/customizer/GenericCustomizerCommandUI.h"

using namespace Engine;

namespace Morvana {
namespace {

Task<> ShowText(Ref<Label> label, Task<std::string> text) {
    AWAIT(text);
    label->SetText(text.Result());
}

Task<> ShowTint(Ref<Image> image, Task<Color> tint) {
    AWAIT(tint);
    image->SetColor(tint.Result());
}

/// Gives whether a sprite came; the image keeps its own otherwise.
Task<bool> ShowSprite(Ref<Image> image, Task<Shared<Sprite>> sprite) {
    AWAIT(sprite);
    if (sprite.Result())
        image->SetSprite(sprite.Result());
    co_return bool(sprite.Result());
}

} // namespace

// Asks for the opposite of the item's present state: an item that is on is asked to go off, and
// the controller decides what that means. The controller is remembered before the wait, so the
// request goes to the one present at the click even if the panel is given another meanwhile.
Task<> GenericCustomizerCommandUI::FlipItem(int index) {
    const auto controller = Controller();
    if (!controller)
        co_return;
    const Task<bool> state = GetItemStateAsync(index);
    AWAIT(state);
    controller->SetItemAsync(index, !state.Result(), Token());
}

Task<> GenericCustomizerCommandUI::FillHeading() {
    const auto controller = Controller();
    if (!controller) {
        // Clears what an earlier controller left behind, since the panel can outlive its
        // controller.
        if (controllerImage)
            controllerImage->GetObject().SetActive(false);
        for (const Ref<Label>& label : {controllerTitle, controllerDescription}) {
            if (label)
                label->SetText("");
        }
        co_return;
    }
    if (controllerImage) {
        const Task<bool> shown = ShowSprite(controllerImage, controller->Image());
        AWAIT(shown);
        // The picture's object is visible only if the controller supplied a sprite. This also
        // brings it back after it was hidden for want of a controller or sprite.
        controllerImage->GetObject().SetActive(shown.Result());
        AWAIT(ShowTint(controllerImage, controller->Tint()));
    }
    if (controllerTitle)
        AWAIT(ShowText(controllerTitle, controller->Title()));
    if (controllerDescription)
        AWAIT(ShowText(controllerDescription, controller->Description()));
}

void GenericCustomizerCommandUI::Describe(Type<GenericCustomizerCommandUI>& type) {
    type.Inherits<ACustomizerCommandUI>()
        .Setting("controllerImage", &GenericCustomizerCommandUI::controllerImage)
        .Setting("controllerTitle", &GenericCustomizerCommandUI::controllerTitle)
        .Setting("controllerDescription", &GenericCustomizerCommandUI::controllerDescription);
}

Task<> GenericCustomizerCommandItemUI::RefreshUiAsync() {
    const Task<CustomItemInfo> request = mCommand->GetItemInfoAsync(mItemIdx);
    AWAIT(request);
    const CustomItemInfo info = request.Result();
    // Without an item the entry keeps what it showed before, including its mark.
    if (!info)
        co_return;
    if (previewImage) {
        // Without a preview the entry's own picture stays, but it still takes the item's tint.
        AWAIT(ShowSprite(previewImage, info->GetItemPreviewAsync()));
        AWAIT(ShowTint(previewImage, info->GetItemPreviewTintAsync()));
    }
    if (itemName)
        AWAIT(ShowText(itemName, info->GetItemNameAsync()));
    // Reads the label back, so it must come after the name has been written. An empty name or a
    // missing label hides the parent.
    if (parentName)
        parentName->SetActive(itemName && !itemName->Text().empty());
    if (itemDescription)
        AWAIT(ShowText(itemDescription, info->GetItemDescriptionAsync()));
    AWAIT(ShowState());
}

// Separate from the full refresh because a changed choice affects only the mark, so OnItemsChanged
// can skip loading the preview and texts again.
Task<> GenericCustomizerCommandItemUI::ShowState() {
    if (!selectionState || !mCommand)
        co_return;
    const Task<bool> state = mCommand->GetItemStateAsync(mItemIdx);
    AWAIT(state);
    selectionState->SetOn(state.Result());
}

void GenericCustomizerCommandItemUI::Describe(Type<GenericCustomizerCommandItemUI>& type) {
    type.Inherits<ACustomizerCommandItemUI>()
        .Setting("previewImage", &GenericCustomizerCommandItemUI::previewImage)
        .Setting("itemName", &GenericCustomizerCommandItemUI::itemName)
        .Setting("parentName", &GenericCustomizerCommandItemUI::parentName)
        .Setting("itemDescription", &GenericCustomizerCommandItemUI::itemDescription)
        .Setting("selectionState", &GenericCustomizerCommandItemUI::selectionState);
}

} // namespace Morvana
