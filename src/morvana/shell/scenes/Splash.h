#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Slider.h"

namespace Morvana {

/// What the two splash screens share. Each change of picture happens behind the foreground, which fades in and out.
class SplashScreen : public Engine::Component {
public:
    Engine::Ref<Engine::Graphic> backgroundImage;
    Engine::Ref<Engine::Graphic> foregroundImage;
    std::string animeName;
    Engine::Ref<Engine::Animator> animator;
    /// After the animation, in seconds.
    float waitDelay = 0.5f;
    float fadeInDelay = 0.25f;
    float fadeOutDelay = 0.25f;

    static void Describe(Engine::Type<SplashScreen>& type);

protected:
    Engine::Routine AwaitAnimation();
    /// Shows the foreground, transparent for some frames, and makes it opaque.
    Engine::Routine Cover(int framesBefore);
    /// Makes the foreground transparent, and hides it.
    Engine::Routine Uncover();

private:
    virtual Engine::Routine Play() = 0;

    void OnEnabled() override;

    Engine::RoutineHandle mRoutine;
};

/// The application's first screen: an intro, then a page of progress while the next scene of the list loads. It
/// outlives its own scene, to fade out over the new one.
class MorvanaSplashScreenManager : public SplashScreen {
public:
    bool playStartAnimation = true;
    Engine::Ref<Engine::Object> page;
    Engine::Ref<Engine::Slider> progress;
    /// From the start of the load, in seconds.
    float minDisplayTime = 0;
    bool autodestroy = true;
    bool displayVersion = true;
    Engine::Ref<Engine::Label> uiVersion;

    static void Describe(Engine::Type<MorvanaSplashScreenManager>& type);

private:
    Engine::Routine Play() override;
    Engine::Routine LoadNextScene();
    void ShowProgress(float value);
};

/// Plays a logo's animation, fades out and hides itself.
class SplashscreenController : public SplashScreen {
private:
    Engine::Routine Play() override;
};

} // namespace Morvana
