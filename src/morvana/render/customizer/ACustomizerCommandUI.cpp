/*
 * Shows a controller's items as a list of entries and passes clicks on them back to the command.
 * The controller's onValueChanged leads to RefreshItems, which has the existing entries redraw;
 * onControllerChanged leads to RefreshController, which destroys the entries and builds new ones.
 * Populating is asynchronous, so entries may appear after the call that asked for them has
 * returned. Entries hold their own subscriptions to the command and to language changes, and these
 * must be dropped before an entry is given another command.
 */
#include "morvana/render/customizer/ACustomizerCommandUI.h"

#include "engine/locale/Localization.h"

using namespace Engine;

namespace Morvana {

void ACustomizerCommandItemUI::Init(int index, ACustomizerCommandUI& command) {
    // Has to precede the new mCommand, through which alone the old command's event can be reached.
    Unregister();
    mItemIdx = index;
    mCommand = command;
    Register();
}

void ACustomizerCommandItemUI::Register() {
    if (!mCommand)
        return;
    // Makes a repeated Register harmless: each handler is first removed, so it is never added
    // twice.
    Unregister();
    mCommand->onItemsChanged.Add(this, &ACustomizerCommandItemUI::OnItemsChanged);
    Localization::Get().changed.Add(this, &ACustomizerCommandItemUI::OnLanguageChanged);
    RefreshUiAsync();
}

void ACustomizerCommandItemUI::Unregister() {
    if (mCommand)
        mCommand->onItemsChanged.Remove(this, &ACustomizerCommandItemUI::OnItemsChanged);
    Localization::Get().changed.Remove(this, &ACustomizerCommandItemUI::OnLanguageChanged);
}

void ACustomizerCommandItemUI::OnPointerClick(PointerEvent&) {
    if (mCommand)
        mCommand->OnItemClick(mItemIdx);
}

void ACustomizerCommandItemUI::Describe(Type<ACustomizerCommandItemUI>& type) {
    type.Property("mItemIdx", &ACustomizerCommandItemUI::mItemIdx);
}

void ACustomizerCommandUI::SetController(Ref<ABaseMorvanaCustomItemController> controller) {
    if (controller == mCurrentController)
        return;
    // Works on mCurrentController, so it must run before that is replaced.
    Unsubscribe();
    mCurrentController = std::move(controller);
    // While disabled no events are listened to; OnEnabled subscribes later. The list is rebuilt
    // either way, and a null controller leaves it empty because Count then gives 0.
    if (IsActiveAndEnabled())
        Subscribe();
    RefreshController();
}

Task<int> ACustomizerCommandUI::Count() {
    if (!mCurrentController)
        co_return 0;
    const Task<int> count = mCurrentController->Count();
    AWAIT(count);
    co_return count.Result();
}

Task<CustomItemInfo> ACustomizerCommandUI::GetItemInfoAsync(int index) {
    if (!mCurrentController)
        co_return nullptr;
    const Task<CustomItemInfo> info = mCurrentController->GetItemInfoAsync(index, Token());
    AWAIT(info);
    co_return info.Result();
}

Task<bool> ACustomizerCommandUI::GetItemStateAsync(int index) {
    if (!mCurrentController)
        co_return false;
    const Task<bool> state = mCurrentController->GetItemStateAsync(index, Token());
    AWAIT(state);
    co_return state.Result();
}

void ACustomizerCommandUI::RefreshController() {
    // Not awaited: RefreshUI runs as soon as populating first has to wait, perhaps before the
    // entries exist.
    PopulateAsync();
    RefreshUI();
}

void ACustomizerCommandUI::RefreshItems() {
    onItemsChanged.Raise();
    // currentItem stands outside the list and shows the selected item, so its index has to follow
    // the choice. Init registers it again, which also redraws it.
    if (currentItem)
        currentItem->Init(CurrentSelected(), *this);
}

void ACustomizerCommandUI::Clear() {
    // The member is emptied before the loop, so code reached while entries are being removed does
    // not find them in the list.
    for (const Ref<ACustomizerCommandItemUI>& entry : std::exchange(mInstanciatedList, {})) {
        if (!entry)
            continue;
        // It lives to the frame's end, and must not ask the next controller about an item that it may lack.
        entry->Unregister();
        // Without a command, Register returns at once and a click does nothing for the rest of the
        // frame.
        entry->mCommand = nullptr;
        entry->GetObject().Destroy();
    }
}

Task<> ACustomizerCommandUI::PopulateAsync() {
    Clear();
    const Task<int> count = Count();
    AWAIT(count);
    for (int index = 0; index < count.Result(); ++index) {
        const auto entry = CreateItem(index);
        // Awaited one by one, which keeps the entries in the order of the items.
        AWAIT(entry);
        mInstanciatedList.push_back(entry.Result());
    }
    // An empty list raises neither onItemsChanged nor onNewList, and currentItem is left as it
    // was.
    if (mInstanciatedList.empty())
        co_return;
    RefreshItems();
    onNewList.Raise();
}

Task<Ref<ACustomizerCommandItemUI>> ACustomizerCommandUI::CreateItem(int index) {
    const Task<CustomItemInfo> info = GetItemInfoAsync(index);
    AWAIT(info);
    // The item's own blueprint wins; blueprintModel serves when the item has no information or
    // offers no blueprint.
    Prototype<> blueprint = blueprintModel;
    if (info.Result()) {
        const Task<Prototype<>> own = info.Result()->GetUiBlueprintAsync();
        AWAIT(own);
        if (own.Result())
            blueprint = own.Result();
    }
    // Tested on the blueprint, before instantiating, so that a failure leaves no stray object
    // under parentTransform.
    if (!blueprint->Get<ACustomizerCommandItemUI>())
        throw std::runtime_error(fmt::format("The entry \"{}\" has no customizer item component", blueprint->Name()));

    Object& instance = blueprint.Instantiate(parentTransform.Get());
    instance.SetLocalPosition({});
    instance.SetLocalRotation({});
    ACustomizerCommandItemUI& entry = *instance.Get<ACustomizerCommandItemUI>();
    // Subscribes the entry and draws it before the caller puts it in the list.
    entry.Init(index, *this);
    co_return entry;
}

void ACustomizerCommandUI::OnEnabled() {
    // mController is taken over at the first enabling only. Later ones keep whatever SetController
    // chose since, as the flag is set even when mController is empty.
    if (!std::exchange(mIsInit, true) && mController)
        SetController(mController);
    if (!mCurrentController)
        return;
    Subscribe();
    RefreshController();
}

void ACustomizerCommandUI::OnDisabled() {
    mSource.Cancel();
    // mCurrentController is kept, so the next enabling subscribes to it again and rebuilds the
    // list.
    Unsubscribe();
}

void ACustomizerCommandUI::Subscribe() {
    // SetController and OnEnabled can both subscribe during the first enabling; removing first
    // leaves one handler per event, so a change is not handled twice.
    Unsubscribe();
    if (!mCurrentController)
        return;
    mCurrentController->onValueChanged.Add(this, &ACustomizerCommandUI::RefreshItems);
    mCurrentController->onControllerChanged.Add(this, &ACustomizerCommandUI::RefreshController);
}

void ACustomizerCommandUI::Unsubscribe() {
    if (!mCurrentController)
        return;
    mCurrentController->onValueChanged.RemoveAll(this);
    mCurrentController->onControllerChanged.RemoveAll(this);
}

void ACustomizerCommandUI::Describe(Type<ACustomizerCommandUI>& type) {
    using Self = ACustomizerCommandUI;
    type.Setting("blueprintModel", &Self::blueprintModel)
        .Setting("parentTransform", &Self::parentTransform)
        .Setting("currentItem", &Self::currentItem)
        .Setting("onNewList", &Self::onNewList)
        .Setting("mController", &Self::mController)
        .Property("Controller", &Self::Controller, &Self::SetController)
        .Property("CurrentSelected", &Self::CurrentSelected)
        .Operation("RefreshController", &Self::RefreshController)
        .Operation("RefreshItems", &Self::RefreshItems)
        .Operation("Clear", &Self::Clear);
}

} // namespace Morvana
