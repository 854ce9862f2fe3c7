#pragma once

#include "engine/ui/events/Handlers.h"
#include "engine/ui/events/PointerEvent.h"
#include "engine/ui/widgets/Selectable.h"
#include "morvana/toolbox/TypedEvents.h"

#include <optional>

namespace Morvana {

/// The base of buttons that tell single, double and triple clicks apart. Clicks close enough in time and on screen
/// make one series, whose count is reported once it is over.
class AUiClickCountActionBehaviour : public Engine::Component, public Engine::ClickHandler {
public:
    /// Seconds, 0 to 5: the longest gap between two clicks of a series. At 0 every click is reported at once.
    float clickDelay = 0.3f;
    /// Centimetres, 0.1 to 5: how far from the series' first click the others may land.
    float clickDistance = 0.5f;

    static float CentimerToScreenPixel(float cm);

    void OnClick(Engine::PointerEvent& event) override;
    virtual void ProcessClickCount(int click) = 0;

    static void Describe(Engine::Type<AUiClickCountActionBehaviour>& type);

protected:
    void OnDisabled() override;
    /// Whether it reacts: it has no selectable, or that selectable's own flag says so.
    bool IsInteractable();

private:
    void StartSeries(const Engine::PointerEvent& click);
    Engine::Routine Series();

    Engine::Vector2 clickedStartPosition;
    int clickedCount = 0;
    Engine::RoutineHandle mSeries;
    std::optional<Engine::PointerEvent> currentPointerData;
    double clickTime = 0;
    Engine::Ref<Engine::Selectable> mySelectable;
    bool mLookedForSelectable = false;
};

/// Runs the reactions of the entries whose range holds the click count.
class UiClickCountActionBehaviour : public AUiClickCountActionBehaviour, public Engine::SubmitHandler {
public:
    struct ClickAction {
        int min = 1; ///< 1 to 5.
        int max = 1;
        Engine::WiredEvent<> onClick;

        static void Describe(Engine::Type<ClickAction>& type);
    };

    std::vector<ClickAction> actions;

    void ProcessClickCount(int click) override;
    void OnSubmit() override;

    static void Describe(Engine::Type<UiClickCountActionBehaviour>& type);
};

/// Hands a fixed path to a reaction after a given number of clicks.
class UiAssetPathAction : public AUiClickCountActionBehaviour, public Engine::SubmitHandler {
public:
    /// 1 to 3.
    int clickCount = 1;
    StringEvent linkAction;
    std::string mPath;

    void ProcessClickCount(int click) override;
    void OnSubmit() override;

    static void Describe(Engine::Type<UiAssetPathAction>& type);
};

} // namespace Morvana
