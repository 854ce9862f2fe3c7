#pragma once

#include "engine/scene/WiredEvent.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/graphics/Graphic.h"
#include "morvana/data/References.h"

namespace Morvana {

class SkinUiGraphics;

/// The base of animations that run once whenever their object is clicked or submitted, unless it is not interactable.
class ClickAnimation : public Engine::Component, public Engine::ClickHandler, public Engine::SubmitHandler {
public:
    FloatReference duration{0.3f};
    /// Whether a click during the animation restarts its clock.
    bool allowRetrigger = false;
    Engine::WiredEvent<bool> onStateChange;
    Engine::WiredEvent<> onStart;
    Engine::WiredEvent<> onRetrigger;
    Engine::WiredEvent<> onEnd;

    /// Whether it is running. Stopping it early ends it as its time running out would.
    bool State() const { return mIsRunning; }
    void SetState(bool running);

    void OnClick(Engine::PointerEvent&) override { OnSubmit(); }
    void OnSubmit() override;

    static void Describe(Engine::Type<ClickAnimation>& type);

protected:
    virtual void Begin() {}
    /// `percent` runs from 0 to 1.
    virtual void DoAnimation(float percent) = 0;
    virtual void End() = 0;

    void OnDisabled() override { SetState(false); }

private:
    Engine::Routine Animate();

    bool mIsRunning = false;
    double mStartTime = 0;
    Engine::RoutineHandle mAnimation;
};

/// A click animation of the component `K` on its object, driven by a variable `T`. At rest it shows its start.
template <class T, class K>
class AGraphicClickAnimation : public ClickAnimation {
public:
    Engine::Shared<T> mBindingData;

    void RefreshSkin() {
        if (mBindingData && !State())
            DoAnimation(0);
    }

    static void Describe(Engine::Type<AGraphicClickAnimation>& type) {
        type.template Inherits<ClickAnimation>()
            .Setting("mBindingData", &AGraphicClickAnimation::mBindingData)
            .Operation("RefreshSkin", &AGraphicClickAnimation::RefreshSkin);
    }

protected:
    K* BindingTarget() const { return Get<K>(); }

private:
    void OnEnabled() override {
        RefreshSkin();
        if (mBindingData)
            mBindingData->onChanged.Add(this, &AGraphicClickAnimation::RefreshSkin);
    }
    void OnDisabled() override {
        if (mBindingData)
            mBindingData->onChanged.Remove(this, &AGraphicClickAnimation::RefreshSkin);
        ClickAnimation::OnDisabled();
    }
    void End() override { DoAnimation(1); }
};

/// Runs its object's graphic through a gradient, and leaves it at the last colour.
class GradientGraphicClickAnimation : public AGraphicClickAnimation<GradientVariable, Engine::Graphic> {
    void DoAnimation(float percent) override;
};

/// Pulses graphics to a colour and back. A colour skin on one of them is switched off meanwhile.
class ColorGraphicClickAnimation : public ClickAnimation {
public:
    struct ColorGraphicClickAnimationItem {
        Engine::Ref<Engine::Graphic> mBindingTarget;
        /// The colour at the peak.
        Engine::Shared<ColorVariable> mBindingData;

        static void Describe(Engine::Type<ColorGraphicClickAnimationItem>& type);
    };

    std::vector<ColorGraphicClickAnimationItem> items;

    static void Describe(Engine::Type<ColorGraphicClickAnimation>& type);

private:
    struct Pulse {
        Engine::Ref<Engine::Graphic> graphic;
        Engine::Shared<ColorVariable> peak;
        /// The graphic's colour when this was first enabled.
        Engine::Color usual;
        Engine::Color start;
        Engine::Ref<SkinUiGraphics> pausedSkin;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    void Begin() override;
    void DoAnimation(float percent) override;
    void End() override;

    std::vector<Pulse> mPulses;
    bool mIsInit = false;
};

} // namespace Morvana
