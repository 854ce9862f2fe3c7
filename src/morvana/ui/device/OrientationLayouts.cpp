/*
 * Swaps layout components when the orientation manager reports a turn. LayoutGroupSwitcher copies
 * one of two model groups onto its target, while MainMenuSquaredLayout builds a new row or column
 * on its own object. Both subscribe when enabled and unsubscribe when disabled, and both destroy
 * the old group before they put the new one in place.
 */
#include "morvana/ui/device/OrientationLayouts.h"

#include "morvana/toolbox/Helpers.h"
#include "morvana/ui/device/MorvanaOrientationManager.h"

using namespace Engine;

namespace Morvana {

void LayoutGroupSwitcher::OnEnabled() {
    if (MorvanaOrientationManager* manager = MorvanaOrientationManager::Instance()) {
        manager->onOrientationChange.Add(this, &LayoutGroupSwitcher::Process);
        Process();
    }
}

void LayoutGroupSwitcher::OnDisabled() {
    if (MorvanaOrientationManager* manager = MorvanaOrientationManager::Existing())
        manager->onOrientationChange.Remove(this, &LayoutGroupSwitcher::Process);
}

// Serves as listener and as direct call. It takes no orientation from the event but reads it from
// the manager, which has stored the new one by then.
void LayoutGroupSwitcher::Process() {
    const MorvanaOrientationManager* manager = MorvanaOrientationManager::Instance();
    if (!manager)
        return;
    Load(IsLandscape(manager->CurrentOrientation()) ? landscapeModel : portraitModel);
}

void LayoutGroupSwitcher::LoadLandscape() {
    Load(landscapeModel);
}

void LayoutGroupSwitcher::LoadPortrait() {
    Load(portraitModel);
}

// The target has to be set before any load.
void LayoutGroupSwitcher::Load(const Ref<LayoutGroup>& model) {
    Object& container = *target;
    // AddOrReplace looks only for a component of the model's own class, so a present group of
    // another class would stay beside the new one.
    if (LayoutGroup* present = container.Get<LayoutGroup>())
        present->DestroyNow();
    // The old group is gone by now, so a missing model leaves the container without it.
    if (!model)
        return Log::Warning("{}: there is no layout group to copy for this orientation", Address());
    AddOrReplace(container, *model);
}

void LayoutGroupSwitcher::AddOrReplace(Object& container, const Component& model) {
    Helpers::AddOrReplace(container, model);
}

void LayoutGroupSwitcher::Describe(Type<LayoutGroupSwitcher>& type) {
    type.Setting("target", &LayoutGroupSwitcher::target)
        .Setting("landscapeModel", &LayoutGroupSwitcher::landscapeModel)
        .Setting("portraitModel", &LayoutGroupSwitcher::portraitModel)
        .Operation("Process", &LayoutGroupSwitcher::Process)
        .Operation("LoadLandscape", &LayoutGroupSwitcher::LoadLandscape)
        .Operation("LoadPortrait", &LayoutGroupSwitcher::LoadPortrait);
}

// Also called from OnChange, so that a resize or a direct call that comes before the first
// enabling finds rTransform set.
void MainMenuSquaredLayout::Init() {
    if (std::exchange(isInit, true))
        return;
    layoutInstance = Get<StackLayout>();
    rTransform = &UiRect::Of(GetObject());
}

void MainMenuSquaredLayout::OnEnabled() {
    Init();
    // Only subscribes: the layout is built at the next turn or resize. As the listener is a
    // lambda, OnDisabled removes it by its owner.
    if (MorvanaOrientationManager* manager = MorvanaOrientationManager::Instance())
        manager->onOrientationChange.Add(this,
                                         [this](Orientation turned, Orientation) { OnChange(IsLandscape(turned)); });
}

void MainMenuSquaredLayout::OnDisabled() {
    if (MorvanaOrientationManager* manager = MorvanaOrientationManager::Existing())
        manager->onOrientationChange.RemoveAll(this);
}

void MainMenuSquaredLayout::OnRectResized() {
    if (const MorvanaOrientationManager* manager = MorvanaOrientationManager::Instance())
        OnChange(IsLandscape(manager->CurrentOrientation()));
}

// Rebuilds the group on each call, even when the direction is the same, since a resize changes the
// command element's length too.
void MainMenuSquaredLayout::OnChange(bool isHorizontal) {
    Init();
    if (layoutInstance)
        layoutInstance->DestroyNow();
    const Vector2 size = rTransform->Size();
    StackLayout* group = nullptr;
    if (isHorizontal)
        group = &GetObject().Add<HorizontalLayout>();
    else
        group = &GetObject().Add<VerticalLayout>();
    group->SetStretch(true);
    group->SetExpand(true);
    layoutInstance = group;
    // With a ratio of 0.5, a row 800 wide and 120 high gives the command a preferred width of 60,
    // and a column 120 wide gives it a preferred height of 60. The other side is set to -1, which
    // replaces the value left from the other direction.
    if (LayoutElement* command = commandTransform.Get()) {
        command->SetPreferredWidth(isHorizontal ? size.y * commandAspectRatio : -1);
        command->SetPreferredHeight(isHorizontal ? -1 : size.x * commandAspectRatio);
    }
}

void MainMenuSquaredLayout::Describe(Type<MainMenuSquaredLayout>& type) {
    type.Setting("commandTransform", &MainMenuSquaredLayout::commandTransform)
        .Setting("commandAspectRatio", &MainMenuSquaredLayout::commandAspectRatio)
        .Operation("OnChange", &MainMenuSquaredLayout::OnChange);
}

} // namespace Morvana
