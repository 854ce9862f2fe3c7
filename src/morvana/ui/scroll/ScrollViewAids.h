#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "morvana/data/Variables.h"

#include <optional>

namespace Morvana {

/// Whether a scrollbar is needed, with some give: needed until its size rises above the threshold, and not needed
/// until it falls below.
bool IsScrollbarNeeded(bool wasNeeded, float size, float threshold);

/// Shows a scroll view's scrollbars only while the content overflows and, unless told otherwise, fades them out two
/// seconds after the last touch. It takes the showing and hiding of the bars over from the view.
class AutoHideUIScrollbar : public Engine::Component,
                            public Engine::HoverHandler,
                            public Engine::ScrollHandler,
                            public Engine::DragHandler {
public:
    /// One scrollbar of the view.
    struct ScrollbarClass {
        explicit ScrollbarClass(Engine::Ref<Engine::Scrollbar> bar_) : bar(std::move(bar_)) {}

        Engine::Ref<Engine::Scrollbar> bar;
        bool active = true;
        bool allowTimer = true;
        Engine::Ref<Engine::CanvasGroup> canvas;

        bool Visible() const { return mVisible; }
        void SetVisible(bool visible);
        /// At once, without a fade.
        void Hide();
        void ActiveTimer();
        void DisableTimer();
        void UpdateTimer(float deltaTime);
        void OnFadeFinish();

    private:
        friend class AutoHideUIScrollbar;

        Engine::Object& Shown() const;

        /// Outlives the record's fades only while the record itself lives.
        Engine::Ref<Engine::Component> owner;
        bool mVisible = true;
        bool m_ActiveTimer = false;
        float currentTime = 0;
    };

    bool alsoDisableScrolling = true;
    bool onlyShowOnDrag = true;

    void OnPointerEnter(Engine::PointerEvent&) override { Touched(true); }
    void OnPointerExit(Engine::PointerEvent&) override { Touched(true); }
    void OnScroll(Engine::PointerEvent&) override { Touched(true); }
    /// It hears drags but takes none: those are the view's.
    bool TakesDrag(const Engine::PointerEvent&) const override { return false; }
    void OnBeginDrag(Engine::PointerEvent&) override;
    void OnEndDrag(Engine::PointerEvent&) override;

    const std::optional<ScrollbarClass>& Vertical() const { return scrollbarVertical; }
    const std::optional<ScrollbarClass>& Horizontal() const { return scrollbarHorizontal; }

    static void Describe(Engine::Type<AutoHideUIScrollbar>& type);

private:
    void OnEnabled() override;
    void OnFrame() override;

    bool Init();
    void Follow(std::optional<ScrollbarClass>& record, bool& scrolls);
    /// Every needed bar comes into view; with `timed`, it goes again two seconds later.
    void Touched(bool timed);

    float disableRange = 0.99f;
    Engine::Ref<Engine::ScrollView> scrollRect;
    std::optional<ScrollbarClass> scrollbarVertical;
    std::optional<ScrollbarClass> scrollbarHorizontal;
    bool isInit = false;
    bool pointerDrag = false;
};

/// Centres a scroll view's content while it fits, and aligns it to its start once it overflows.
class AutoAlignScrollContentPivot : public Engine::Component {
public:
    struct ScrollbarClass {
        explicit ScrollbarClass(Engine::Ref<Engine::Scrollbar> bar_) : bar(std::move(bar_)) {}

        Engine::Ref<Engine::Scrollbar> bar;
        bool active = true;
    };

    bool autoAlignVertical = true;
    float verticalContentFitPivot = 0.5f;
    float verticalContentFillPivot = 0;
    bool autoAlignHorizontal = true;
    float horizontalContentFitPivot = 0.5f;
    float horizontalContentFillPivot = 0;

    static void Describe(Engine::Type<AutoAlignScrollContentPivot>& type);

private:
    void OnEnabled() override;
    void OnFrame() override;

    bool Init();

    float disableRange = 0.99f;
    Engine::Ref<Engine::ScrollView> scrollRect;
    std::optional<ScrollbarClass> scrollbarVertical;
    std::optional<ScrollbarClass> scrollbarHorizontal;
    bool isInit = false;
};

/// Shows a marker at either end of a horizontal scroll view while more content lies that way.
class ScrollRectLimits : public Engine::Component {
public:
    Engine::Ref<Engine::Object> limitLeft;
    Engine::Ref<Engine::Object> limitRight;
    float startScrollValue = 0;

    static void Describe(Engine::Type<ScrollRectLimits>& type);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    bool IsContentWider() const { return scrollRect && scrollRect->HiddenSize().x > 0; }
    void UpdateHelpers(Engine::Vector2 position);

    bool showHelpers = true;
    Engine::Ref<Engine::ScrollView> scrollRect;
};

/// Sets a scroll view's position after laying its content out, so that a position set just after the content
/// changed counts with its new size.
class ForceScrollrectPosition : public Engine::Component {
public:
    float HorizontalNormalizedPosition() const { return View().NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position);
    float VerticalNormalizedPosition() const { return View().NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position);

    static void Describe(Engine::Type<ForceScrollrectPosition>& type);

private:
    Engine::ScrollView& View() const;

    mutable Engine::Ref<Engine::ScrollView> scrollRect;
};

/// A scrollbar that scrolls by itself while a pointer rests on one of its hover zones, in virtual reality.
class VRScrollbar : public Engine::Component {
public:
    Engine::Ref<Engine::Scrollbar> scrollbar;
    Engine::Ref<Engine::Object> hoverUp;
    Engine::Ref<Engine::Object> hoverDown;
    Engine::Shared<BooleanVariable> applicationVrState;
    float speedFactor = 1;

    /// +1 scrolls up, -1 down, 0 stops.
    void UpdateFactor(float _value) { factor = _value; }

    static void Describe(Engine::Type<VRScrollbar>& type);

private:
    void OnCreated() override;
    void OnFrame() override;

    bool IsVr() const { return applicationVrState && applicationVrState->Value(); }
    void SetHoverZones(bool active) const;

    float factor = 0;
};

} // namespace Morvana
