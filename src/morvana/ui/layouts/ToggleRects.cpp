/*
 * Moves UI rectangles between placements when toggles change. The burger menu's set-up routine
 * lifts items into an overlay and leaves placeholders in the layout; later switches blend the
 * items between their placeholders' rectangles and one shared collapsed rectangle. The other two
 * components use Glide, which starts from where an element stands, and they keep its handle so
 * that a new move can stop the old one. Toggle events are subscribed in OnEnabled and dropped in
 * OnDisabled. The burger acts on switches only after its set-up has ended.
 */
#include "morvana/ui/layouts/ToggleRects.h"

#include "engine/input/Keyboard.h"
#include "engine/input/TouchManager.h"
#include "engine/ui/layout/LayoutElement.h"
#include "morvana/toolbox/Helpers.h"

using namespace Engine;

namespace Morvana {

namespace {

/// Seconds that the layout of the menu is given to settle before its items are taken out of it.
constexpr float kSetUpDelay = 0.1f;

/// `Overload<bool>` would do for clang, but g++ also deduces the overload that takes a duration after the state.
constexpr void (ToggleRectTransform::*kOnChanged)(bool) = &ToggleRectTransform::OnChanged;

/// Eases a rectangle from where it stands to a placement along a curve.
Routine Glide(Ref<UiRect> target, LayoutSytemRectData to, float duration, bool ignoreTimeScale, Curve curve) {
    // The start is copied once because target is overwritten as it moves; reading it anew at each
    // step would compound the blend.
    const LayoutSytemRectData from = *target;
    const auto glide = [&](float t) { LayoutSytemRectData::Lerp(*target, from, to, curve.Evaluate(t)); };
    Routine gliding = Over(duration, glide, {.unscaled = ignoreTimeScale, .endsAtOne = false});
    AWAIT(gliding);
    // The curve need not evaluate to 1 at its end, so the exact placement is written last.
    to.RestoreRect(*target);
}

// Brings the rectangles under the parent up to date before they are read. A rectangle without a
// parent is left as it is.
void RebuildParentOf(const UiRect& rect) {
    if (Object* parent = rect.GetObject().Parent())
        Layout::RebuildNow(*parent);
}

} // namespace

// Reads both placements and the current parent at construction, so it must run before the item is
// moved to another parent.
AnimatedBurger::ItemData::ItemData(UiRect& target, int itsOrder, UiRect& onCopy, UiRect& offCopy)
    : targetTransform(target), onCopyTransform(onCopy), offCopyTransform(offCopy), onRectdata(onCopy),
      offRectdata(offCopy), originalParent(target.GetObject().Parent()), order(itsOrder) {}

// Takes the open place from the placeholder, which the menu's layout still arranges after the item
// itself has left.
void AnimatedBurger::ItemData::UpdateOnLayout() {
    onRectdata.CopyRect(*onCopyTransform);
}

void AnimatedBurger::ItemData::UpdateOffLayout() {
    offRectdata.CopyRect(*offCopyTransform);
}

void AnimatedBurger::ItemData::UpdateLayouts() {
    UpdateOnLayout();
    UpdateOffLayout();
}

// Blends from the place of the opposite state to the place of the given one, not from where the
// item stands. With state true, t = 0 is the collapsed place, 0.25 a quarter of the way to the
// open one, and 1 the open place.
void AnimatedBurger::ItemData::TweenRect(bool state, float t) const {
    LayoutSytemRectData::Lerp(*targetTransform, state ? offRectdata : onRectdata, state ? onRectdata : offRectdata, t);
}

void AnimatedBurger::ItemData::SetTarget(bool state) const {
    (state ? onRectdata : offRectdata).RestoreRect(*targetTransform);
}

// Keeps the menu invisible until SetUp has put the items in place and sets alpha back to 1.
void AnimatedBurger::OnCreated() {
    if (parentCanvasGroup)
        parentCanvasGroup->alpha = 0;
}

// The exchange returns the old value of isInit, so the first enable starts the set-up; later
// enables start it only while mIsReady is still false.
void AnimatedBurger::OnEnabled() {
    // A set-up cut short by a deactivation, during its waits, starts again.
    if (!std::exchange(isInit, true) || !mIsReady)
        Start(SetUp());
    if (burgerToggle)
        burgerToggle->onValueChanged.Add(this, &AnimatedBurger::OnBurgerValueChanged);
}

void AnimatedBurger::OnDisabled() {
    if (burgerToggle)
        burgerToggle->onValueChanged.Remove(this, &AnimatedBurger::OnBurgerValueChanged);
}

// The order matters: the layout is rebuilt and given a frame before Collect copies rectangles from
// it, and the menu is made visible only after the items have been placed.
Routine AnimatedBurger::SetUp() {
    AWAIT(Wait::Seconds(kSetUpDelay));
    Layout::RebuildNow(parentUi->GetObject());
    AWAIT(Wait::NextFrame());
    Collect();
    // Must precede the next call, which returns at once while this is false. Reading the toggle
    // there also picks up a switch that was ignored during the waits.
    mIsReady = true;
    TweeRectTransform(burgerToggle->IsOn(), 0);
    if (parentCanvasGroup)
        parentCanvasGroup->alpha = 1;
}

// Replaces the active children of the menu by placeholders and moves the originals to an overlay.
// Inactive children and those without a UiRect stay in the menu and get no item.
void AnimatedBurger::Collect() {
    Object& menu = parentUi->GetObject();
    Object& overlay = Object::Create("ItemsBurger", menu.Parent());
    overlay.SetLayer(menu.GetLayer());
    newLayout = UiRect::Of(overlay);
    // The overlay shares the menu's parent, so a layout on that parent must not give it room of
    // its own.
    overlay.Add<LayoutElement>().SetIgnoreLayout(true);
    overlay.SetSiblingIndex(menu.SiblingIndex() + 1);
    // With the overlay exactly over the menu, local placements read from placeholders under the
    // menu mean the same for items under the overlay.
    CopyRectData(*newLayout, *parentUi);

    // The children are listed first, because the loop below adds to and removes from the very
    // collection it would be walking.
    std::vector<Object*> children;
    for (Object* child : menu.Children())
        if (child->IsActive() && child->Get<UiRect>())
            children.push_back(child);
    for (Object* child : children) {
        // The placeholder takes the child's index before the child leaves, which preserves the
        // order. With A at 0 and B at 1, A's placeholder goes to 0 and pushes A to 1 and B to 2;
        // once A has left, B is back at 1.
        const int index = child->SiblingIndex();
        Object& placeholder = Object::Create("Fake_" + child->Name(), &menu);
        placeholder.SetSiblingIndex(index);
        placeholder.SetLayer(child->GetLayer());
        placeholder.SetLocalScale({1, 1, 1});
        UiRect& copy = UiRect::Of(placeholder);
        // The placeholder carries the same layout figures as the child, so the layout grants it
        // the same room.
        if (const LayoutElement* element = child->Get<LayoutElement>()) {
            LayoutElement& stand = placeholder.Add<LayoutElement>();
            stand.SetPreferredHeight(element->PreferredHeight());
            stand.SetPreferredWidth(element->PreferredWidth());
            stand.SetMinHeight(element->MinHeight());
            stand.SetMinWidth(element->MinWidth());
            stand.SetFlexibleHeight(element->FlexibleHeight());
            stand.SetFlexibleWidth(element->FlexibleWidth());
            stand.SetIgnoreLayout(element->IgnoreLayout());
        }
        UiRect& item = *Ref(child->Get<UiRect>());
        // Copied while both are still children of the menu, so the local values have the same
        // meaning for both.
        CopyRectData(copy, item);
        // Constructed before the change of parent, so originalParent is the menu and not the
        // overlay. Every item gets the same collapsed rectangle.
        items.emplace_back(item, index, copy, *offRectTransform);
        child->SetParent(&overlay, Keep::World);
    }
}

// The tests run from left to right, so Escape is taken only while the menu is ready and open; a
// closed menu leaves the key to others.
void AnimatedBurger::OnFrame() {
    if (mIsReady && burgerToggle && burgerToggle->IsOn() && (Keyboard::Get().Take(Key::Escape) || IsPressedElsewhere()))
        burgerToggle->SetOn(false);
}

// A press that hit nothing counts as elsewhere. The overlay is tested on its own because it is
// created beside the menu, and the toggle because a press on it is for the toggle to handle.
bool AnimatedBurger::IsPressedElsewhere() const {
    const auto inMenu = [this](const Object& hit) {
        return hit.IsWithin(GetObject()) || hit.IsWithin(burgerToggle->GetObject()) ||
               (newLayout && hit.IsWithin(newLayout->GetObject()));
    };
    return std::ranges::any_of(TouchManager::Get().Pointers(), [&](const Pointer& pointer) {
        return pointer.justPressed && (!pointer.pressHit.target || !inMenu(*pointer.pressHit.target));
    });
}

// When an item was shown or hidden, the items are put on their new places without a tween.
void AnimatedBurger::OnLateFrame() {
    if (mIsReady && FollowShownItems())
        TweeRectTransform(burgerToggle->IsOn(), 0);
}

// Compares the item's own active flag with its placeholder's. Items whose rectangle or placeholder
// is gone are skipped.
bool AnimatedBurger::FollowShownItems() {
    bool changed = false;
    for (const ItemData& item : items) {
        if (!item.targetTransform || !item.onCopyTransform)
            continue;
        Object& placeholder = item.onCopyTransform->GetObject();
        const bool shown = item.targetTransform->GetObject().IsActive();
        if (placeholder.IsActive() != shown) {
            placeholder.SetActive(shown);
            changed = true;
        }
    }
    // One rebuild after the loop serves all changes, and it must come before the caller reads the
    // placeholders' rectangles.
    if (changed)
        Layout::RebuildNow(parentUi->GetObject());
    return changed;
}

void AnimatedBurger::OnBurgerValueChanged(bool _state) {
    if (mIsReady)
        TweeRectTransform(_state, duration);
}

// A positive duration starts a routine if the object is active in the hierarchy; otherwise the
// items are placed within this call.
void AnimatedBurger::TweeRectTransform(bool _state, float _duration) {
    if (!mIsReady)
        return;
    if (_duration > 0 && GetObject().IsActiveInHierarchy()) {
        Start(Run(_state, _duration));
        return;
    }
    // The menu may have moved or changed size since the last switch, so the overlay is aligned
    // before placements are read.
    CopyRectData(*newLayout, *parentUi);
    for (ItemData& item : items) {
        item.UpdateLayouts();
        item.SetTarget(_state);
    }
}

// Both ends of the blend are read once at the start and stay fixed for the run.
Routine AnimatedBurger::Run(bool state, float runDuration) {
    CopyRectData(*newLayout, *parentUi);
    for (ItemData& item : items)
        item.UpdateLayouts();
    // The blend is the share of this run's own length.
    const auto tween = [&](float t) {
        for (const ItemData& item : items)
            item.TweenRect(state, t);
    };
    Routine tweening = Over(runDuration, tween, {.endsAtOne = false});
    AWAIT(tweening);
    // Puts the items exactly on their final places, whatever the last blend value was.
    for (const ItemData& item : items)
        item.SetTarget(state);
}

// Copies raw local values, so the two rectangles coincide only if their parents have the same
// frame. The offsets come last because they are measured from the anchors.
void AnimatedBurger::CopyRectData(UiRect& destRect, const UiRect& srcRect) {
    Object& dest = destRect.GetObject();
    const Object& source = srcRect.GetObject();
    destRect.SetAnchoredPosition(srcRect.AnchoredPosition());
    dest.SetLocalPosition(Vector3(dest.LocalPosition().XY(), source.LocalPosition().z));
    dest.SetLocalPosition(source.LocalPosition());
    dest.SetLocalRotation(source.LocalRotation());
    destRect.SetPivot(srcRect.Pivot());
    dest.SetLocalScale(source.LocalScale());
    destRect.SetAnchorMin(srcRect.AnchorMin());
    destRect.SetAnchorMax(srcRect.AnchorMax());
    destRect.SetOffsetMin(srcRect.OffsetMin());
    destRect.SetOffsetMax(srcRect.OffsetMax());
}

void AnimatedBurger::Describe(Type<AnimatedBurger>& type) {
    type.Setting("burgerToggle", &AnimatedBurger::burgerToggle)
        .Setting("offRectTransform", &AnimatedBurger::offRectTransform)
        .Setting("parentUi", &AnimatedBurger::parentUi)
        .Setting("duration", &AnimatedBurger::duration)
        .Setting("parentCanvasGroup", &AnimatedBurger::parentCanvasGroup)
        .Operation("OnBurgerValueChanged", &AnimatedBurger::OnBurgerValueChanged)
        .Operation("TweeRectTransform", &AnimatedBurger::TweeRectTransform)
        .Property("isReady", &AnimatedBurger::IsReady);
}

// With autoSearchToggle, the list is rebuilt at every enable; OnDisabled has by then taken the
// handler off the old entries. The first placement uses a time of 0, so the highlight does not
// slide in.
void RadioToggleRectTransform::OnEnabled() {
    if (autoSearchToggle) {
        toggleList.clear();
        for (Toggle* toggle : GetObject().GetAllInChildren<Toggle>())
            toggleList.emplace_back(toggle);
    }
    for (const Ref<Toggle>& toggle : toggleList)
        if (toggle)
            toggle->onValueChanged.Add(this, &RadioToggleRectTransform::OnToggleChanged);
    if (target)
        target->Drive(*this);
    ProcessChange(0);
}

void RadioToggleRectTransform::OnDisabled() {
    if (target)
        target->Release(*this);
    for (const Ref<Toggle>& toggle : toggleList)
        if (toggle)
            toggle->onValueChanged.Remove(this, &RadioToggleRectTransform::OnToggleChanged);
}

// The new state is not used: the whole list is read again to find which toggle is on.
void RadioToggleRectTransform::OnToggleChanged(bool) {
    ProcessChange(tweenTime);
}

void RadioToggleRectTransform::ProcessChange() {
    ProcessChange(tweenTime);
}

// With the delay, the toggles are read at the end of a frame, so a swap that turns one off before
// turning another on is seen as a whole. A frameDelayed of 0 or less still gives one wait.
void RadioToggleRectTransform::ProcessChange(float _tweenTime) {
    if (!useDelay || !GetObject().IsActiveInHierarchy()) {
        ProcessChangeFunc(_tweenTime);
        return;
    }
    Start(
        Helpers::InvokeWaitEndFrame([this, _tweenTime] { ProcessChangeFunc(_tweenTime); }, std::max(1, frameDelayed)));
}

// The first toggle in list order that is on decides the place. If none is on, the target is hidden
// and no new place is set.
void RadioToggleRectTransform::ProcessChangeFunc(float _tweenTime) {
    if (!target)
        return;
    const auto on =
        std::ranges::find_if(toggleList, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    if (on != toggleList.end()) {
        const LayoutSytemRectData place = *Ref((*on)->Get<UiRect>());
        if (Approximately(_tweenTime, 0) || !IsActive()) {
            // A glide still running would overwrite the placement on its next step, so it is
            // stopped first.
            mMove.Stop();
            place.RestoreRect(*target);
        } else {
            TweeRectTransform(place, _tweenTime, true);
        }
    }
    target->GetObject().SetActive(on != toggleList.end());
}

// The new glide starts from where the stopped one left the target, so a change of mind halfway
// causes no jump.
void RadioToggleRectTransform::TweeRectTransform(LayoutSytemRectData toRect, float duration, bool ignoreTimeScale) {
    mMove.Stop();
    mMove = Start(Glide(target, toRect, duration, ignoreTimeScale, tweenCurve));
}

void RadioToggleRectTransform::Describe(Type<RadioToggleRectTransform>& type) {
    using Radio = RadioToggleRectTransform;
    type.Setting("target", &Radio::target)
        .Setting("tweenTime", &Radio::tweenTime)
        .Setting("tweenCurve", &Radio::tweenCurve)
        .Setting("autoSearchToggle", &Radio::autoSearchToggle)
        .Setting("toggleList", &Radio::toggleList)
        .Setting("useDelay", &Radio::useDelay)
        .Setting("frameDelayed", &Radio::frameDelayed)
        .Operation("ProcessChange", [](Radio& radio) { radio.ProcessChange(); })
        .Operation("ProcessChange", Overload<float>(&Radio::ProcessChange))
        .Operation("OnToggleChanged", &Radio::OnToggleChanged);
}

// A toggle set beforehand wins over the one on the object. Without either, the targets are still
// driven, but nothing is subscribed or moved.
void ToggleRectTransform::OnEnabled() {
    if (!myToggle)
        myToggle = Get<Toggle>();
    for (const ToggleRectTransformItem& item : targetList)
        if (item.target)
            item.target->Drive(*this);
    if (!myToggle)
        return;
    myToggle->onValueChanged.Add(this, kOnChanged);
    OnChanged(myToggle->IsOn(), 0);
}

void ToggleRectTransform::OnDisabled() {
    for (const ToggleRectTransformItem& item : targetList)
        if (item.target)
            item.target->Release(*this);
    if (myToggle)
        myToggle->onValueChanged.Remove(this, kOnChanged);
}

void ToggleRectTransform::OnChanged(bool s) {
    OnChanged(s, tweenTime);
}

// Items lacking any of their three rectangles are skipped. With s true and 0.2 seconds an item
// glides to On; with 0 seconds it is put there directly.
void ToggleRectTransform::OnChanged(bool s, float _tweenTime) {
    for (ToggleRectTransformItem& item : targetList) {
        if (!item.target || !item.On || !item.Off)
            continue;
        // The model rectangles may be arranged by layouts, so these are rebuilt before being read.
        // A parent shared by both is rebuilt only once.
        RebuildParentOf(*item.On);
        if (item.Off->GetObject().Parent() != item.On->GetObject().Parent())
            RebuildParentOf(*item.Off);
        const LayoutSytemRectData dest = *(s ? item.On : item.Off);
        if (Approximately(_tweenTime, 0) || !IsActive()) {
            item.move.Stop();
            dest.RestoreRect(*item.target);
        } else {
            TweeRectTransform(item, dest, _tweenTime, true);
        }
    }
}

// The handle belongs to the item, so stopping its glide leaves those of the other items running.
void ToggleRectTransform::TweeRectTransform(ToggleRectTransformItem& item, LayoutSytemRectData toRect, float duration,
                                            bool ignoreTimeScale) {
    item.move.Stop();
    item.move = Start(Glide(item.target, toRect, duration, ignoreTimeScale, tweenCurve));
}

// The move handle is runtime state and is not registered as a setting.
void ToggleRectTransform::ToggleRectTransformItem::Describe(Type<ToggleRectTransformItem>& type) {
    type.Setting("target", &ToggleRectTransformItem::target)
        .Setting("On", &ToggleRectTransformItem::On)
        .Setting("Off", &ToggleRectTransformItem::Off);
}

void ToggleRectTransform::Describe(Type<ToggleRectTransform>& type) {
    type.Requires<Toggle>()
        .Setting("tweenTime", &ToggleRectTransform::tweenTime)
        .Setting("tweenCurve", &ToggleRectTransform::tweenCurve)
        .Setting("targetList", &ToggleRectTransform::targetList)
        .Setting("myToggle", &ToggleRectTransform::myToggle)
        .Operation("OnChanged", kOnChanged)
        .Operation("OnChanged",
                   [](ToggleRectTransform& toggle, bool s, float seconds) { toggle.OnChanged(s, seconds); });
}

} // namespace Morvana
