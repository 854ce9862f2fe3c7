/*
 * Plays the splash screens as routines, in which each step waits for the one before. The base
 * class starts Play on enabling and offers the shared steps: wait for the animation, cover the
 * screen with the foreground, uncover it. Both screens swap their pictures between Cover and
 * Uncover, while the foreground is opaque. The application's screen does so twice, before and
 * after it loads the next scene, and the controller once before it switches itself off.
 */
#include "morvana/shell/scenes/Splash.h"

#include "engine/device/Device.h"
#include "morvana/shell/scenes/SceneLoader.h"

using namespace Engine;

namespace Morvana {

namespace {

constexpr float kDestroyDelay = 0.2f;

void Show(const Ref<Component>& component, bool shown) {
    component->GetObject().SetActive(shown);
}

} // namespace

void SplashScreen::OnEnabled() {
    // Enabling the object again while Play still runs must not start a second sequence on the same
    // images.
    if (!mRoutine)
        mRoutine = Start(Play());
}

Routine SplashScreen::AwaitAnimation() {
    while (animator->NormalizedTime() < 1)
        AWAIT(Wait::NextFrame());
    AWAIT(Wait::Seconds(waitDelay));
}

Routine SplashScreen::Cover(int framesBefore) {
    // Made transparent before it is shown, or the foreground would appear for a moment with
    // whatever alpha it had last.
    foregroundImage->CrossFadeAlpha(0, 0);
    Show(foregroundImage, true);
    for (int frame = 0; frame < framesBefore; ++frame)
        AWAIT(Wait::NextFrame());
    foregroundImage->CrossFadeAlpha(1, fadeInDelay);
    // The fade runs by itself, so the routine waits for the same time. Callers rely on the
    // foreground being opaque when Cover ends.
    AWAIT(Wait::Seconds(fadeInDelay));
}

Routine SplashScreen::Uncover() {
    foregroundImage->CrossFadeAlpha(0, fadeOutDelay);
    AWAIT(Wait::Seconds(fadeOutDelay));
    Show(foregroundImage, false);
}

Routine MorvanaSplashScreenManager::Play() {
    GetObject().KeepAcrossScenes();
    if (displayVersion && uiVersion)
        uiVersion->SetText(Device::Current().applicationVersion);
    Show(backgroundImage, true);
    page->SetActive(false);
    if (playStartAnimation) {
        Show(animator, true);
        Show(foregroundImage, false);
        animator->Restart();
        AWAIT(AwaitAnimation());
    }

    AWAIT(Cover(1));
    // Done whether or not the intro was played, so the animator has to be set even with
    // playStartAnimation off.
    Show(animator, false);
    page->SetActive(true);
    // The bar is put back to zero while it is still covered, so that no old value shows when the
    // foreground fades.
    ShowProgress(0);
    AWAIT(Wait::NextFrame());
    AWAIT(Uncover());

    AWAIT(LoadNextScene());

    AWAIT(Cover(0));
    page->SetActive(false);
    Show(backgroundImage, false);
    AWAIT(Uncover());
    if (autodestroy)
        GetObject().Destroy(kDestroyDelay);
}

Routine MorvanaSplashScreenManager::LoadNextScene() {
    const double startTime = Time::Now();
    // A splash scene at place 0 loads the scene at place 1. It must not be the last in the list,
    // as there is no name to load beyond the end.
    const SceneChange load = Scenes::LoadAsync(SceneNameAt(Scenes::Active().BuildIndex() + 1));
    while (!load.IsDone()) {
        ShowProgress(load.Progress());
        AWAIT(Wait::NextFrame());
    }
    ShowProgress(1);
    // Counts from the start of the load, not from its end. With a minimum of 2 seconds, a load of
    // 1.5 seconds waits 0.5 more with a full bar, and a load of 3 seconds does not wait.
    while (Time::Now() - startTime < minDisplayTime)
        AWAIT(Wait::NextFrame());
}

void MorvanaSplashScreenManager::ShowProgress(float value) {
    if (progress)
        progress->SetValue(value);
}

Routine SplashscreenController::Play() {
    Show(backgroundImage, true);
    Show(animator, true);
    Show(foregroundImage, false);
    animator->Play(animeName);
    AWAIT(AwaitAnimation());

    AWAIT(Cover(2));
    Show(backgroundImage, false);
    Show(animator, false);
    AWAIT(Wait::NextFrame());
    AWAIT(Uncover());
    // Comes last because it switches off the very object that runs this routine.
    GetObject().SetActive(false);
}

void SplashScreen::Describe(Type<SplashScreen>& type) {
    type.Setting("backgroundImage", &SplashScreen::backgroundImage)
        .Setting("foregroundImage", &SplashScreen::foregroundImage)
        .Setting("animeName", &SplashScreen::animeName)
        .Setting("animator", &SplashScreen::animator)
        .Setting("waitDelay", &SplashScreen::waitDelay)
        .Setting("fadeInDelay", &SplashScreen::fadeInDelay)
        .Setting("fadeOutDelay", &SplashScreen::fadeOutDelay);
}

void MorvanaSplashScreenManager::Describe(Type<MorvanaSplashScreenManager>& type) {
    type.Inherits<SplashScreen>()
        .Setting("playStartAnimation", &MorvanaSplashScreenManager::playStartAnimation)
        .Setting("page", &MorvanaSplashScreenManager::page)
        .Setting("progress", &MorvanaSplashScreenManager::progress)
        .Setting("minDisplayTime", &MorvanaSplashScreenManager::minDisplayTime)
        .Setting("autodestroy", &MorvanaSplashScreenManager::autodestroy)
        .Setting("displayVersion", &MorvanaSplashScreenManager::displayVersion)
        .Setting("uiVersion", &MorvanaSplashScreenManager::uiVersion);
}

} // namespace Morvana
