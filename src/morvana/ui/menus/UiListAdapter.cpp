/*
 * Fillings arrive in Fill, which adds the items in one go or starts a routine that spreads them
 * over frames. Both ways share AddItem and Finish. The copies are recorded in mInstances, so that
 * ClearList can destroy them. PopulateItems clears first, while AddItems adds to what is there and
 * to fillings still under way.
 */
#include "morvana/ui/menus/UiListAdapter.h"

#include "engine/base/ScopeGuard.h"
#include "engine/locale/Localization.h"
#include "morvana/ui/messages/InfoNotificationSingleton.h"

using namespace Engine;

namespace Morvana {

void UiListAdapter::PopulateTexts(std::vector<std::string> texts) {
    PopulateItems(std::move(texts),
                  [](const std::string& text, Object& item) { Ref(item.GetInChildren<Label>())->SetText(text); });
}

void UiListAdapter::ClearList() {
    // Comes first, since a filling still running would go on adding items to the emptied list.
    StopRoutines();
    for (const Ref<Object>& instance : std::exchange(mInstances, {}))
        if (instance)
            instance->Destroy();
}

void UiListAdapter::SetAlignment(Alignment alignment) {
    const Vector2 shares = SharesOf(alignment);
    // The vertical axis is turned round: a share of 0 becomes position 1, and a share of 1 becomes
    // 0.
    if (scroll)
        scroll->SetNormalizedPosition({shares.x, 1 - shares.y});
}

void UiListAdapter::OnEnabled() {
    if (restoreAlignmentOnEnable)
        SetDefaultAlignment();
}

void UiListAdapter::Fill(Filling filling) {
    if (useCoroutine) {
        Start(FillOverFrames(std::move(filling)));
        return;
    }
    SetDefaultAlignment();
    for (size_t index = 0; index < filling.count; ++index)
        AddItem(filling, index);
    // Set again, as the new items can change the size of the content.
    SetDefaultAlignment();
    Finish(filling);
}

Routine UiListAdapter::FillOverFrames(Filling filling) {
    // The adding is a routine of its own, so its guard has hidden the notification before the
    // finish actions run.
    AWAIT(AddOverFrames(filling));
    AWAIT(Wait::NextFrame());
    Finish(filling);
}

Routine UiListAdapter::AddOverFrames(Filling filling) {
    Ref<InfoNotifItem> notification;
    if (showNotification)
        notification = InfoNotificationSingleton::ShowNotication(
            Localization::Get().Translate(notificationMessage),
            InfoNotificationSingleton::NotificationType::ProgressbarNotification);
    // A guard also hides the notification if the routine is destroyed before its last item.
    const ScopeGuard hide([notification] {
        if (notification)
            notification->Hide();
    });
    AWAIT(Wait::NextFrame());
    SetDefaultAlignment();
    for (size_t index = 0; index < filling.count; ++index) {
        AddItem(filling, index);
        // With four items the progress goes 0.25, 0.5, 0.75, 1. An empty list never gets here, so
        // there is no division by zero.
        if (notification)
            notification->SetProgress(float(index + 1) / float(filling.count));
        AWAIT(Wait::Seconds(delayInstanciate));
    }
}

void UiListAdapter::AddItem(const Filling& filling, size_t index) {
    Object& instance = filling.blueprint.Instantiate(&*parentLayout);
    // Recorded before the set-up runs, so ClearList can find the item whatever the set-up does.
    mInstances.push_back(instance);
    if (spawnTransform)
        instance.SetPosition(spawnTransform->Position());
    instance.SetLocalScale(kUnitScale);
    // Runs last, so the caller's function gets a placed and scaled item and may change both.
    filling.setUp(index, instance);
}

// Also runs for an empty list, so callers can rely on their action unless ClearList stops the
// filling.
void UiListAdapter::Finish(const Filling& filling) {
    if (filling.onFinished)
        filling.onFinished();
    // A copy, since the action may replace itself.
    if (const Action finished = onPopulatefinished)
        finished();
}

void UiListAdapter::Describe(Type<UiListAdapter>& type) {
    type.Setting("scroll", &UiListAdapter::scroll)
        .Setting("parentLayout", &UiListAdapter::parentLayout)
        .Setting("spawnTransform", &UiListAdapter::spawnTransform)
        .Setting("blueprints", &UiListAdapter::blueprints)
        .Setting("defaultAlignment", &UiListAdapter::defaultAlignment)
        .Setting("restoreAlignmentOnEnable", &UiListAdapter::restoreAlignmentOnEnable)
        .Setting("useCoroutine", &UiListAdapter::useCoroutine)
        .Setting("delayInstanciate", &UiListAdapter::delayInstanciate)
        .Setting("showNotification", &UiListAdapter::showNotification)
        .Setting("notificationMessage", &UiListAdapter::notificationMessage)
        .Operation("PopulateTexts", &UiListAdapter::PopulateTexts)
        .Operation("ClearList", &UiListAdapter::ClearList)
        .Operation("SetAlignment", &UiListAdapter::SetAlignment)
        .Operation("SetDefaultAlignment", &UiListAdapter::SetDefaultAlignment);
}

} // namespace Morvana
