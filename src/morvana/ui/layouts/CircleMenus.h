#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/base/Curve.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "morvana/ui/layouts/ShapedLayouts.h"

namespace Morvana {

class CircleMenuItem;
class MorvanaUiMenu;

/// A radial menu behind one main button: opening moves the button to its deployed place and then unfolds the items
/// around it on a circle; closing does the reverse. The button can show the picture of the last chosen item.
class CircleMenu : public Engine::Component {
public:
    enum class menuStateEnum { closed, closing, opening, opened };

    Engine::Ref<Engine::Image> backgroundImage;
    /// Where the main button rests while the menu is closed, and where it stands while it is open.
    Engine::Ref<Engine::UiRect> reducedTarget;
    Engine::Ref<Engine::UiRect> deployedTarget;
    Engine::Ref<CircleLayout> circleGroup;
    /// The items' opacity and hit-testing.
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float circleAnimationTime = 1;
    /// The share of the full radius over the circle phase.
    Engine::Curve circleAnimationCurve = Engine::Curve::Linear();
    float btnLerpTime = 1;
    Engine::Ref<Engine::Button> mainBtn;
    /// The picture on the main button while the menu is closed.
    Engine::Ref<Engine::Image> mainPicto;
    Engine::Shared<Engine::AudioClip> soundOpenButtonClick;
    Engine::Shared<Engine::AudioClip> soundOpenCircleAnime;
    Engine::Shared<Engine::AudioClip> soundCloseButtonClick;
    Engine::Shared<Engine::AudioClip> soundCloseCircleAnime;
    bool searchAudioSourceInParent = true;

    menuStateEnum MenuState() const { return m_MenuState; }
    /// Only outside transitions, and only a different value; nothing is animated.
    void SetMenuState(menuStateEnum state);
    void SetState(menuStateEnum state) { SetMenuState(state); }
    bool IsInTransition() const {
        return m_MenuState == menuStateEnum::closing || m_MenuState == menuStateEnum::opening;
    }

    void ToggleMenu();
    void OpenMenu();
    void CloseMenu();
    void OpenImmediate();
    void CloseImmediate();
    void OnMainBtnClicked() { ToggleMenu(); }
    void OnMenuBtnClicked(CircleMenuItem& item);
    /// Radius and opacity of the items a share `t` of the way open.
    void AnimeCircle(float t);
    void PlaySound(const Engine::Shared<Engine::AudioClip>& clip) const;

    static void Describe(Engine::Type<CircleMenu>& type);

private:
    void OnCreated() override;
    void OnEnabled() override;

    Engine::Routine Opening();
    Engine::Routine Closing();
    Engine::Routine MoveButton(Engine::Ref<Engine::UiRect> from, Engine::Ref<Engine::UiRect> to);
    void PlaceButtonOn(Engine::UiRect& target) const;
    void ShowChosenPicture() const;

    menuStateEnum m_MenuState = menuStateEnum::closed;
    float circleGroupInitialDistance = 0;
    Engine::Shared<Engine::Sprite> activeBtnSprite;
    Engine::Ref<Engine::AudioSource> source;
    bool isInit = false;
};

/// An item of a circle menu: a click raises `onItemClick`.
class CircleMenuItem : public Engine::Component, public Engine::ClickHandler {
public:
    bool autoCloseMenu = true;
    /// Shown on the main button once the menu has closed after this item was chosen.
    Engine::Shared<Engine::Sprite> displaySelectedSprite;
    Engine::Event<CircleMenuItem&> onItemClick;

    void OnClick(Engine::PointerEvent& event) override;

    static void Describe(Engine::Type<CircleMenuItem>& type);
};

/// A tile that flips over when clicked; one tile at a time is on, and that one shows its page of a page menu.
///
/// Which tile was on is remembered for the whole run, so it comes back on when its screen is shown again.
class MenuTileItem : public Engine::Component, public Engine::ClickHandler {
public:
    float animationTime = 0.2f;
    /// The part that turns.
    Engine::Ref<Engine::Object> target;
    /// Shown while the tile is off, and while it is on.
    Engine::Ref<Engine::Object> frontFace;
    Engine::Ref<Engine::Object> backFace;
    std::string pageWidgetName;
    Engine::Ref<MorvanaUiMenu> widgetMenu;
    Engine::WiredEvent<bool> onEventChange;

    bool State() const { return _state; }
    void SetState(bool state);
    void SetOn();
    void SetOff();
    bool IsAnimating() const { return _isAnimating; }

    /// The object name of the tile that is on, if any.
    static std::optional<std::string> LastActiveItemName();

    void OnClick(Engine::PointerEvent& event) override;

    static void Describe(Engine::Type<MenuTileItem>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    void StartFlip();
    void ShowFaces(bool on) const;

    bool _state = false;
    bool _isAnimating = false;
    float currentTime = 0;
    float _fromRotation = 0;
    float _toRotation = 0;
    bool isInit = false;
};

} // namespace Morvana
