/*
 * Puts notifications on screen as instances of one of three prototypes. A request goes from the
 * static entry point to the manager found in the scene, which makes the item and passes it to
 * Init; from there the item runs its own fades and, after the last one, destroys its object. Items
 * list themselves in enabledItems while they are enabled. The manager looks at that list in
 * OnFrame and switches its canvas off once it is empty, and the next request switches it on again.
 */
#include "morvana/ui/messages/InfoNotificationSingleton.h"

#include "engine/base/PerRun.h"
#include "engine/base/text/Culture.h"
#include "engine/scene/Scene.h"
#include "morvana/ui/Fades.h"
#include "morvana/ui/Labels.h"

using namespace Engine;

namespace Morvana {

namespace {

// Shared by all items, whichever manager made them. OnEnabled adds to it and OnDisabled takes
// away, so an item leaves the list when it is disabled, even if its object still exists.
PerRun<std::vector<Ref<InfoNotifItem>>> enabledItems;

// The empty result lets callers treat a missing manager and one without its canvas or layout group
// alike.
Ref<InfoNotifItem> LogInstead(const std::string& text) {
    Log::Warning("[InfoNotificationSingleton] No notification manager is loaded to show: {}", text);
    return {};
}

} // namespace

const std::vector<Ref<InfoNotifItem>>& InfoNotifItem::ItemList() {
    return *enabledItems;
}

void InfoNotifItem::Init(const std::string& text, bool autoHide, float autoHideDelay) {
    // The exchange sets the flag and yields its old value, so a second call returns before it can
    // change the text or start another timer.
    if (std::exchange(mIsInit, true))
        return;
    SetText(text);
    SetProgress(0);
    // Must come before SetVisible, so that the item is transparent when its fade in begins.
    m_Canvas->alpha = 0;
    // If the item has already been hidden by hand when the delay ends, this Hide changes nothing,
    // because SetVisible ignores a state it already has.
    if (autoHide)
        CallAfter(autoHideDelay, [this] { Hide(); });
    SetVisible(true);
}

std::string InfoNotifItem::Text() const {
    return ReadLabels(m_Text, m_TM_Text);
}

void InfoNotifItem::SetText(const std::string& text) {
    WriteLabels(m_Text, m_TM_Text, text);
}

float InfoNotifItem::Progress() const {
    return m_Progressbar ? m_Progressbar->Value() : 0;
}

void InfoNotifItem::SetProgress(float progress) {
    if (!m_Progressbar || m_Progressbar->Value() == progress)
        return;
    m_Progressbar->SetValue(progress);
    // Reads the value back from the slider instead of using the argument, so the label agrees with
    // what the bar holds. 0.25 is written as 25 percent, in the form of the current culture.
    WriteLabels(m_ProgressbarText, m_TM_ProgressbarText, Culture::Current().Format(Progress(), "P0"));
}

void InfoNotifItem::SetVisible(bool visible) {
    // Stores the new state and compares the old one in a single step. Hiding twice therefore
    // starts one fade out and leads to one HideNow; hiding an item that was never shown does
    // nothing.
    if (std::exchange(mVisible, visible) == visible || !m_Canvas)
        return;
    if (visible)
        FadeIn(*m_Canvas, fadeTime);
    else
        FadeOut(*m_Canvas, fadeTime, *this, [this] { HideNow(); });
}

void InfoNotifItem::OnEnabled() {
    enabledItems->push_back(this);
}

void InfoNotifItem::OnDisabled() {
    std::erase(*enabledItems, this);
}

void InfoNotifItem::Describe(Type<InfoNotifItem>& type) {
    type.Setting("fadeTime", &InfoNotifItem::fadeTime)
        .Setting("m_Text", &InfoNotifItem::m_Text)
        .Setting("m_TM_Text", &InfoNotifItem::m_TM_Text)
        .Setting("m_Progressbar", &InfoNotifItem::m_Progressbar)
        .Setting("m_ProgressbarText", &InfoNotifItem::m_ProgressbarText)
        .Setting("m_TM_ProgressbarText", &InfoNotifItem::m_TM_ProgressbarText)
        .Setting("m_Canvas", &InfoNotifItem::m_Canvas)
        .Property("Text", &InfoNotifItem::Text, &InfoNotifItem::SetText)
        .Property("Progress", &InfoNotifItem::Progress, &InfoNotifItem::SetProgress)
        .Property("Visible", &InfoNotifItem::Visible, &InfoNotifItem::SetVisible)
        .Operation("Hide", &InfoNotifItem::Hide)
        .Operation("HideNow", &InfoNotifItem::HideNow);
}

Ref<InfoNotifItem> InfoNotificationSingleton::ShowNotication(const std::string& text, NotificationType nType,
                                                             bool autoHide, float autoHideDelay) {
    InfoNotificationSingleton* manager = Scenes::FindFirst<InfoNotificationSingleton>();
    return manager ? manager->ShowNoticationFunction(text, nType, autoHide, autoHideDelay) : LogInstead(text);
}

Ref<InfoNotifItem> InfoNotificationSingleton::ShowNoticationFunction(const std::string& text, NotificationType nType,
                                                                     bool autoHide, float autoHideDelay) {
    if (!canvasSceneobject || !parentLayoutGroup)
        return LogInstead(text);
    // The enumerator's value is the index, so this order must match NotificationType:
    // ProgressbarNotification is 1 and picks the second entry. A value outside the enumeration
    // makes at() throw.
    const std::array byType{&TextNotification, &ProgressbarNotification, &WaitNotification};
    const Prototype<InfoNotifItem>& blueprint = *byType.at(size_t(nType));
    // OnFrame may have switched the canvas off since the last notification, so it is woken before
    // the item is made.
    canvasSceneobject->SetActive(true);
    parentLayoutGroup->SetActive(true);

    InfoNotifItem& item = blueprint.Instantiate(parentLayoutGroup.Get());
    Object& object = item.GetObject();
    if (spawnTransform) {
        object.SetPosition(spawnTransform->GetObject().Position());
        UiRect::Of(object).SetSize(spawnTransform->Size());
    }
    object.SetLocalScale(kUnitScale);
    // A progress bar asked for with the default autoHide gets false here, starts no timer and
    // stays until the holder of the result hides it.
    item.Init(text, autoHide && nType == NotificationType::TextNotification, autoHideDelay);
    return item;
}

// An item that is fading out is still enabled and keeps the canvas on until its object goes. The
// test for an active canvas comes first, so an idle manager does not switch it off again every
// frame.
void InfoNotificationSingleton::OnFrame() {
    if (canvasSceneobject && canvasSceneobject->IsActiveInHierarchy() && enabledItems->empty())
        canvasSceneobject->SetActive(false);
}

void InfoNotificationSingleton::Describe(Type<InfoNotificationSingleton>& type) {
    type.Inherits<SingletonBase>()
        .Setting("canvasSceneobject", &InfoNotificationSingleton::canvasSceneobject)
        .Setting("parentLayoutGroup", &InfoNotificationSingleton::parentLayoutGroup)
        .Setting("spawnTransform", &InfoNotificationSingleton::spawnTransform)
        .Setting("TextNotification", &InfoNotificationSingleton::TextNotification)
        .Setting("ProgressbarNotification", &InfoNotificationSingleton::ProgressbarNotification)
        .Setting("WaitNotification", &InfoNotificationSingleton::WaitNotification)
        .Operation("ShowNotication", [](InfoNotificationSingleton& manager,
                                        const std::string& text) { manager.ShowNoticationFunction(text); })
        .Operation("ShowNotication", [](InfoNotificationSingleton& manager, const std::string& text,
                                        NotificationType nType) { manager.ShowNoticationFunction(text, nType); });
}

} // namespace Morvana
