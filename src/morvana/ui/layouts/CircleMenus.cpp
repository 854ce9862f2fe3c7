/*
 * Runs a radial menu that opens from one button, and tiles that flip between two faces. The menu
 * is a small state machine: a command sets a transitional state and starts a routine, further
 * commands are refused meanwhile, and the routine writes the resting state as its last step. Tiles
 * work together through one record kept for the run, which holds the enabled tiles and the name of
 * the one that is on. Turning a tile on turns the other listed ones off, and the flip itself
 * advances in OnFrame.
 */
#include "morvana/ui/layouts/CircleMenus.h"

#include "engine/base/PerRun.h"
#include "engine/ui/widgets/Toggle.h"
#include "morvana/toolbox/Helpers.h"
#include "morvana/ui/menus/MorvanaUiMenu.h"

using namespace Engine;

namespace Morvana {

namespace {

// The active tile is remembered by name, not by reference, so that it is recognised even when its
// object has been created anew. Tiles that take part therefore need distinct object names.
struct Tiles {
    std::optional<std::string> lastActiveItemName;
    // Holds enabled tiles; each enters in OnEnabled and leaves in OnDisabled.
    std::vector<Ref<MenuTileItem>> itemList;
};

PerRun<Tiles> tiles;

} // namespace

void CircleMenu::OnCreated() {
    // If the search among the parents finds no source, PlaySound does nothing and the menu is
    // silent.
    source = searchAudioSourceInParent ? GetObject().GetInParents<AudioSource>() : &GetObject().GetOrAdd<AudioSource>();
}

// The handlers are added on the first enabling alone, or each click would be answered several
// times after the menu had been hidden and shown again.
void CircleMenu::OnEnabled() {
    if (std::exchange(isInit, true)) {
        // A transition cut short by a deactivation ends at once, or the menu would refuse every later click.
        if (m_MenuState == menuStateEnum::opening)
            OpenImmediate();
        else if (m_MenuState == menuStateEnum::closing)
            CloseImmediate();
        return;
    }
    if (circleGroup) {
        // Inactive items are wired as well, but an item put under the group after this point is
        // not. A toggle that is already on supplies the first picture; if several are on, the last
        // one found decides.
        for (CircleMenuItem* item :
             circleGroup->GetObject().GetAllInChildren<CircleMenuItem>(Search::IncludeInactive)) {
            item->onItemClick.Add(this, &CircleMenu::OnMenuBtnClicked);
            const Toggle* toggle = item->Get<Toggle>();
            if (toggle && toggle->IsOn())
                activeBtnSprite = item->displaySelectedSprite;
        }
        // The authored radius counts as the full one. It must be read before AnimeCircle runs for
        // the first time, since that overwrites the group's radius with a scaled value.
        circleGroupInitialDistance = circleGroup->CircleRadius();
    }
    if (mainBtn)
        mainBtn->onClick.Add(this, &CircleMenu::OnMainBtnClicked);
    // The initial state is a setting, so the menu may begin in any of the four. The transitional
    // ones play their routine from the start.
    switch (m_MenuState) {
    case menuStateEnum::closed:
        Start(Helpers::InvokeWaitEndFrame([this] { CloseImmediate(); }, 1));
        break;
    case menuStateEnum::opened:
        Start(Helpers::InvokeWaitEndFrame([this] { OpenImmediate(); }, 1));
        break;
    case menuStateEnum::closing:
        Start(Closing());
        break;
    case menuStateEnum::opening:
        Start(Opening());
        break;
    }
}

void CircleMenu::SetMenuState(menuStateEnum state) {
    if (!IsInTransition() && state != m_MenuState)
        m_MenuState = state;
}

void CircleMenu::ToggleMenu() {
    if (IsInTransition())
        return;
    if (m_MenuState == menuStateEnum::opened)
        CloseMenu();
    else
        OpenMenu();
}

void CircleMenu::OpenMenu() {
    if (IsInTransition() || !GetObject().IsActiveInHierarchy())
        return;
    // Set before the routine starts, so that a second call during the animation sees the
    // transition and returns.
    m_MenuState = menuStateEnum::opening;
    Start(Opening());
}

void CircleMenu::CloseMenu() {
    if (IsInTransition() || !GetObject().IsActiveInHierarchy())
        return;
    m_MenuState = menuStateEnum::closing;
    Start(Closing());
}

Routine CircleMenu::MoveButton(Ref<UiRect> from, Ref<UiRect> to) {
    // Both positions are read afresh at each step, so the button follows targets that move. The
    // lambda refers to parameters kept in the coroutine's frame, which lasts until the awaited
    // motion is over.
    const auto move = [&](float t) {
        if (mainBtn && from && to)
            mainBtn->GetObject().SetPosition(Slerp(from->GetObject().Position(), to->GetObject().Position(), t));
    };
    Routine moving = Over(btnLerpTime, move, {.endsAtOne = false});
    AWAIT(moving);
}

Routine CircleMenu::Opening() {
    PlaySound(soundOpenButtonClick);
    AWAIT(MoveButton(reducedTarget, deployedTarget));
    // Settles the button exactly on its target, which the glide leaves to the caller.
    if (deployedTarget)
        PlaceButtonOn(*deployedTarget);
    if (mainPicto)
        mainPicto->GetObject().SetActive(false);
    PlaySound(soundOpenCircleAnime);
    Routine opening = Over(circleAnimationTime, [this](float t) { AnimeCircle(t); });
    AWAIT(opening);
    // Written last, since this is what lets the menu accept commands again.
    m_MenuState = menuStateEnum::opened;
}

Routine CircleMenu::Closing() {
    PlaySound(soundCloseCircleAnime);
    Routine closing = Over(circleAnimationTime, [this](float t) { AnimeCircle(1 - t); });
    AWAIT(closing);
    // The picture changes while the circle is folded and the button has not yet begun its way
    // back.
    ShowChosenPicture();
    PlaySound(soundCloseButtonClick);
    AWAIT(MoveButton(deployedTarget, reducedTarget));
    if (reducedTarget)
        PlaceButtonOn(*reducedTarget);
    m_MenuState = menuStateEnum::closed;
}

// Reaches the same end as Opening, without sounds or waits; OnEnabled uses it to finish an
// interrupted opening.
void CircleMenu::OpenImmediate() {
    if (deployedTarget)
        PlaceButtonOn(*deployedTarget);
    if (mainPicto)
        mainPicto->GetObject().SetActive(false);
    AnimeCircle(1);
    m_MenuState = menuStateEnum::opened;
}

void CircleMenu::CloseImmediate() {
    AnimeCircle(0);
    ShowChosenPicture();
    if (reducedTarget)
        PlaceButtonOn(*reducedTarget);
    m_MenuState = menuStateEnum::closed;
}

void CircleMenu::PlaceButtonOn(UiRect& target) const {
    if (!mainBtn)
        return;
    Object& button = mainBtn->GetObject();
    // The parent comes first, because the zero position is meant relative to the new one.
    button.SetParent(&target.GetObject());
    button.SetLocalPosition({0, 0, 0});
}

void CircleMenu::ShowChosenPicture() const {
    if (!mainPicto)
        return;
    if (activeBtnSprite)
        mainPicto->SetSprite(activeBtnSprite);
    // Until an item with a picture has been chosen, the image stays hidden.
    mainPicto->GetObject().SetActive(bool(activeBtnSprite));
}

void CircleMenu::OnMenuBtnClicked(CircleMenuItem& item) {
    // The request is ignored if the menu is in transition, yet the choice below is still recorded.
    if (item.autoCloseMenu)
        CloseMenu();
    // An item without a picture leaves the former choice in place.
    if (item.displaySelectedSprite)
        activeBtnSprite = item.displaySelectedSprite;
}

// The curve shapes the radius alone, while the opacity follows t directly: a full radius of 200
// and a curve value of 0.5 give 100.
void CircleMenu::AnimeCircle(float t) {
    if (circleGroup)
        circleGroup->SetCircleRadius(circleAnimationCurve.Evaluate(t) * circleGroupInitialDistance);
    if (canvasGroup) {
        canvasGroup->alpha = t;
        // At zero the items are invisible and must not catch clicks meant for what lies behind
        // them.
        canvasGroup->blocksRaycasts = t > 0;
    }
}

void CircleMenu::PlaySound(const Shared<AudioClip>& clip) const {
    if (clip && source)
        source->PlayOneShot(clip);
}

void CircleMenu::Describe(Type<CircleMenu>& type) {
    type.Setting("backgroundImage", &CircleMenu::backgroundImage)
        .Setting("reducedTarget", &CircleMenu::reducedTarget)
        .Setting("deployedTarget", &CircleMenu::deployedTarget)
        .Setting("circleGroup", &CircleMenu::circleGroup)
        .Setting("canvasGroup", &CircleMenu::canvasGroup)
        .Setting("circleAnimationTime", &CircleMenu::circleAnimationTime)
        .Setting("circleAnimationCurve", &CircleMenu::circleAnimationCurve)
        .Setting("btnLerpTime", &CircleMenu::btnLerpTime)
        .Setting("mainBtn", &CircleMenu::mainBtn)
        .Setting("mainPicto", &CircleMenu::mainPicto)
        .Setting("soundOpenButtonClick", &CircleMenu::soundOpenButtonClick)
        .Setting("soundOpenCircleAnime", &CircleMenu::soundOpenCircleAnime)
        .Setting("soundCloseButtonClick", &CircleMenu::soundCloseButtonClick)
        .Setting("soundCloseCircleAnime", &CircleMenu::soundCloseCircleAnime)
        .Setting("searchAudioSourceInParent", &CircleMenu::searchAudioSourceInParent)
        .Setting("m_MenuState", &CircleMenu::m_MenuState)
        .Property("menuState", &CircleMenu::MenuState, &CircleMenu::SetMenuState)
        .Property("isInTransition", &CircleMenu::IsInTransition)
        .Operation("ToggleMenu", &CircleMenu::ToggleMenu)
        .Operation("OpenMenu", &CircleMenu::OpenMenu)
        .Operation("CloseMenu", &CircleMenu::CloseMenu)
        .Operation("OpenImmediate", &CircleMenu::OpenImmediate)
        .Operation("CloseImmediate", &CircleMenu::CloseImmediate)
        .Operation("SetState", &CircleMenu::SetState)
        .Operation("OnMainBtnClicked", &CircleMenu::OnMainBtnClicked)
        .Operation("AnimeCircle", &CircleMenu::AnimeCircle);
}

void CircleMenuItem::OnClick(PointerEvent&) {
    onItemClick.Raise(*this);
}

void CircleMenuItem::Describe(Type<CircleMenuItem>& type) {
    type.Setting("autoCloseMenu", &CircleMenuItem::autoCloseMenu)
        .Setting("displaySelectedSprite", &CircleMenuItem::displaySelectedSprite);
}

std::optional<std::string> MenuTileItem::LastActiveItemName() {
    return tiles->lastActiveItemName;
}

void MenuTileItem::SetState(bool state) {
    if (state == _state)
        return;
    if (state)
        SetOn();
    else
        SetOff();
}

// The new name is stored before the others are turned off. In SetOff a tile hides the page menu
// only if the remembered name is its own; when "A" gives way to "B", the name is already "B", so
// "A" flips back without closing the menu that "B" is about to use.
void MenuTileItem::SetOn() {
    _state = true;
    tiles->lastActiveItemName = GetObject().Name();
    // A copy: a tile turned off may leave the list.
    const std::vector<Ref<MenuTileItem>> others = tiles->itemList;
    for (const Ref<MenuTileItem>& other : others)
        if (other && other.Get() != this && other->_state)
            other->SetOff();
    if (widgetMenu)
        widgetMenu->ShowPage(pageWidgetName);
    StartFlip();
    onEventChange.Raise(true);
}

void MenuTileItem::SetOff() {
    _state = false;
    // Reached with its own name still remembered, the tile was turned off without a successor, so
    // the menu closes too.
    if (tiles->lastActiveItemName == GetObject().Name()) {
        tiles->lastActiveItemName.reset();
        if (widgetMenu)
            widgetMenu->Hide();
    }
    StartFlip();
    onEventChange.Raise(false);
}

void MenuTileItem::OnClick(PointerEvent&) {
    SetState(!_state);
}

void MenuTileItem::StartFlip() {
    // Starts from the present angle, so a flip reversed midway does not jump. The double remainder
    // brings the angle into 0 to 360: -90 becomes 270.
    _fromRotation = target ? std::fmod(std::fmod(target->LocalEulerAngles().y, 360.f) + 360.f, 360.f) : 0;
    _toRotation = _state ? 180.f : 0.f;
    currentTime = 0;
    _isAnimating = true;
}

void MenuTileItem::ShowFaces(bool on) const {
    if (frontFace)
        frontFace->SetActive(!on);
    if (backFace)
        backFace->SetActive(on);
}

void MenuTileItem::OnFrame() {
    if (!_isAnimating)
        return;
    float yaw = _toRotation;
    // One last pass after the time is up writes the exact end angle and faces, then the flip
    // stops.
    if (currentTime > animationTime) {
        _isAnimating = false;
        ShowFaces(_state);
    } else {
        // A duration of zero counts as finished instead of dividing by zero.
        const float u = animationTime > 0 ? currentTime / animationTime : 1;
        // The faces swap past the middle, when a turn from 0 to 180 has reached 90 and the tile is
        // seen edge-on. With 0.2 seconds, the old face shows for the first 0.1.
        ShowFaces(u > 0.5f ? _state : !_state);
        const float s = SmoothStep(0, 1, Clamp01(u));
        yaw = (1 - s) * _fromRotation + s * _toRotation;
    }
    if (target) {
        const Vector3 angles = target->LocalEulerAngles();
        target->SetLocalEulerAngles({angles.x, yaw, angles.z});
    }
    // Advanced after drawing, so the first frame shows the starting angle.
    currentTime += Time::Delta();
}

void MenuTileItem::OnEnabled() {
    if (std::ranges::count(tiles->itemList, Ref<MenuTileItem>(this)) == 0)
        tiles->itemList.emplace_back(this);
    // On its first enabling alone, the tile that was on earlier in the run turns itself on again,
    // which also shows its page and raises the event. The flag is set whether or not the name
    // matches.
    if (!std::exchange(isInit, true) && !_state && tiles->lastActiveItemName == GetObject().Name())
        SetOn();
}

void MenuTileItem::OnDisabled() {
    // The remembered name is left alone, so that the tile can come back on later.
    std::erase(tiles->itemList, Ref<MenuTileItem>(this));
}

void MenuTileItem::Describe(Type<MenuTileItem>& type) {
    type.Setting("animationTime", &MenuTileItem::animationTime)
        .Setting("target", &MenuTileItem::target)
        .Setting("frontFace", &MenuTileItem::frontFace)
        .Setting("backFace", &MenuTileItem::backFace)
        .Setting("pageWidgetName", &MenuTileItem::pageWidgetName)
        .Setting("widgetMenu", &MenuTileItem::widgetMenu)
        .Setting("onEventChange", &MenuTileItem::onEventChange)
        .Property("State", &MenuTileItem::State, &MenuTileItem::SetState)
        .Property("isAnimating", &MenuTileItem::IsAnimating)
        .Operation("SetOn", &MenuTileItem::SetOn)
        .Operation("SetOff", &MenuTileItem::SetOff);
}

} // namespace Morvana
