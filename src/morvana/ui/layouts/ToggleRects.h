#pragma once

#include "engine/base/Curve.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Toggle.h"
#include "morvana/ui/layouts/LayoutSystems.h"

namespace Morvana {

/// Gathers a row or column of menu items into one collapsed place while its toggle is off: a "burger" menu.
///
/// The items move in an overlay container above the menu, while invisible placeholders keep their room in the
/// menu's layout; each switch takes both places afresh, so the items follow later changes of the layout. An item that
/// is hidden gives its room up, and the others close up at once. An open menu closes on Escape (or Back) and on a
/// press anywhere outside it and its toggle.
class AnimatedBurger : public Engine::Component {
public:
    struct ItemData {
        Engine::Ref<Engine::UiRect> targetTransform;
        Engine::Ref<Engine::UiRect> onCopyTransform;
        Engine::Ref<Engine::UiRect> offCopyTransform;
        LayoutSytemRectData onRectdata;
        LayoutSytemRectData offRectdata;
        Engine::Ref<Engine::Object> originalParent;
        int order = 0;

        ItemData(Engine::UiRect& target, int itsOrder, Engine::UiRect& onCopy, Engine::UiRect& offCopy);
        void UpdateOnLayout();
        void UpdateOffLayout();
        void UpdateLayouts();
        void TweenRect(bool state, float t) const;
        /// Puts the item on its open place, or on the collapsed one.
        void SetTarget(bool state) const;
    };

    Engine::Ref<Engine::Toggle> burgerToggle;
    Engine::Ref<Engine::UiRect> offRectTransform;
    Engine::Ref<Engine::UiRect> parentUi;
    /// Seconds; 0 or less moves at once.
    float duration = 0;
    Engine::Ref<Engine::CanvasGroup> parentCanvasGroup;

    void OnBurgerValueChanged(bool _state);
    void TweeRectTransform(bool _state, float _duration);
    /// The whole placement of `srcRect`, offsets included, written into `destRect`.
    static void CopyRectData(Engine::UiRect& destRect, const Engine::UiRect& srcRect);

    bool IsReady() const { return mIsReady; }
    const std::vector<ItemData>& Items() const { return items; }

    static void Describe(Engine::Type<AnimatedBurger>& type);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnLateFrame() override;

    Engine::Routine SetUp();
    bool IsPressedElsewhere() const;
    /// Keeps a placeholder only for an item that is shown. True when one changed.
    bool FollowShownItems();
    Engine::Routine Run(bool state, float runDuration);
    void Collect();

    Engine::Ref<Engine::UiRect> newLayout;
    std::vector<ItemData> items;
    bool isInit = false;
    /// The set-up has ended: until then switches are ignored, and a set-up cut short starts again at the next enable.
    bool mIsReady = false;
};

/// Moves one highlight onto whichever toggle of a group is on, and hides it when none is: a sliding tab marker.
class RadioToggleRectTransform : public Engine::Component {
public:
    Engine::Ref<Engine::UiRect> target;
    float tweenTime = 0.2f;
    Engine::Curve tweenCurve = Engine::Curve::EaseInOut();
    /// Collects the toggles of its object and its active descendants when enabled.
    bool autoSearchToggle = true;
    std::vector<Engine::Ref<Engine::Toggle>> toggleList;
    bool useDelay = true;
    /// End-of-frame waits before a change is handled: at least 1.
    int frameDelayed = 1;

    void ProcessChange();
    void ProcessChange(float _tweenTime);
    void OnToggleChanged(bool s);
    void ProcessChangeFunc(float _tweenTime);
    void TweeRectTransform(LayoutSytemRectData toRect, float duration, bool ignoreTimeScale);
    bool IsActive() const { return IsActiveAndEnabled(); }

    static void Describe(Engine::Type<RadioToggleRectTransform>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::RoutineHandle mMove;
};

/// Moves each of several elements between an "on" and an "off" model rectangle when its toggle changes.
class ToggleRectTransform : public Engine::Component {
public:
    struct ToggleRectTransformItem {
        Engine::Ref<Engine::UiRect> target;
        Engine::Ref<Engine::UiRect> On;
        Engine::Ref<Engine::UiRect> Off;
        Engine::RoutineHandle move;

        static void Describe(Engine::Type<ToggleRectTransformItem>& type);
    };

    float tweenTime = 0.2f;
    Engine::Curve tweenCurve = Engine::Curve::EaseInOut();
    std::vector<ToggleRectTransformItem> targetList;
    /// The toggle on its object when none is set.
    Engine::Ref<Engine::Toggle> myToggle;

    void OnChanged(bool s);
    void OnChanged(bool s, float _tweenTime);
    void TweeRectTransform(ToggleRectTransformItem& item, LayoutSytemRectData toRect, float duration,
                           bool ignoreTimeScale);
    bool IsActive() const { return IsActiveAndEnabled(); }

    static void Describe(Engine::Type<ToggleRectTransform>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Morvana
