#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/video/FullScreenFilm.h"
#include "engine/video/VideoPlayer.h"

namespace Morvana {

/// Shows a film of the read-only data folder, either on a full-screen panel of the application's own, entered and
/// left through a short fade to black, or in the system's full-screen film player of handheld devices.
class MorvanaVideoPlayer : public Engine::Component {
public:
    Engine::Ref<Engine::VideoPlayer> player;
    /// Covers the screen; the scene gives it its colour.
    Engine::Ref<Engine::CanvasGroup> fadePanel;
    /// Shown while a film is on screen.
    Engine::Ref<Engine::Object> videoNode;
    Engine::Ref<Engine::RawImage> videoPlane;
    Engine::Ref<Engine::AspectFitter> videoRatio;
    /// Plays in the application rather than in the system's player.
    bool overrideMobilePlayer = false;
    float fadeTime = 0.3f; ///< Seconds.
    /// Hidden while a film is on screen.
    std::vector<Engine::Ref<Engine::Object>> deactivateWhilePlaying;
    Engine::FilmControls movieControl = Engine::FilmControls::Minimal;
    Engine::FilmScaling movieScaling = Engine::FilmScaling::AspectFit;

    /// `clipUrl` is relative to the read-only data folder.
    void ShowFromStreamingAssets(const std::string& clipUrl) { ShowFromStreamingAssets(clipUrl, overrideMobilePlayer); }
    void ShowFromStreamingAssets(const std::string& clipUrl, bool overrideMobilePlayer);
    void ShowFromStreamingAssetsWithMobilePlayer(const std::string& clipUrl) {
        ShowFromStreamingAssets(clipUrl, false);
    }
    void ShowFromStreamingAssetsWithEnginePlayer(const std::string& clipUrl) { ShowFromStreamingAssets(clipUrl, true); }
    /// A URL or an absolute path; the player starts preparing it.
    void SetClip(const std::string& clipUrl);
    /// Plays as soon as the film is prepared.
    void Play();
    /// Only stops a film that is playing.
    void Stop();
    /// Fades out, then deactivates its object.
    void Hide();

    void OnPrepareComplete();
    void Player_loopPointReached() { Hide(); }
    void SetTexture();
    void HideDone();

    static void Describe(Engine::Type<MorvanaVideoPlayer>& type);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void OnPlayerFailed(const std::string& reason);
    Engine::Routine PlayWhenPrepared();
    Engine::Routine Fade(bool show, void (MorvanaVideoPlayer::*done)());
    void SetPanelAlpha(float alpha) const;

    Engine::RoutineHandle mPlaying;
    Engine::RoutineHandle mFade;
};

/// Hands a film to the system's full-screen film player, with settings of its own.
class MobileVideoPlayer : public Engine::Component {
public:
    Engine::Color backgroundColor = Engine::Colors::kBlack;
    Engine::FilmControls controlMode = Engine::FilmControls::Full;
    Engine::FilmScaling scalingMode = Engine::FilmScaling::AspectFit;

    void Play(const std::string& filepath);

    static void Describe(Engine::Type<MobileVideoPlayer>& type);
};

} // namespace Morvana
