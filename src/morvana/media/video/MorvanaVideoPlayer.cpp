/*
 * Drives one film through an asynchronous player and a covering fade panel. For a film in the
 * scene, SetClip starts the preparation while Fade covers the screen; Fade then calls Play, which
 * waits until the player is prepared. The prepared event separately leads to SetTexture, which
 * puts the picture on the plane. The film's end and a failure both go to Hide, whose fade ends in
 * HideDone. Apart from the player, the scene references are optional and tested before use.
 */
#include "morvana/media/video/MorvanaVideoPlayer.h"

#include "engine/device/Device.h"
#include "engine/net/Url.h"
#include "morvana/toolbox/Activation.h"
#include "morvana/toolbox/Helpers.h"

using namespace Engine;

namespace Morvana {

void MorvanaVideoPlayer::OnCreated() {
    SetPanelAlpha(0);
    if (fadePanel)
        fadePanel->GetObject().SetActive(false);
    SetActiveIfSet(videoNode, false);
    if (videoPlane)
        videoPlane->SetEnabled(false);
}

void MorvanaVideoPlayer::OnEnabled() {
    player->prepared.Add(this, &MorvanaVideoPlayer::OnPrepareComplete);
    player->endReached.Add(this, &MorvanaVideoPlayer::Player_loopPointReached);
    player->failed.Add(this, &MorvanaVideoPlayer::OnPlayerFailed);
}

// The handlers go before the player is stopped, so that nothing raised by stopping comes back
// here. Clearing the texture keeps the plane from holding the last picture of this film when the
// next one opens.
void MorvanaVideoPlayer::OnDisabled() {
    if (!player)
        return;
    player->prepared.Remove(this, &MorvanaVideoPlayer::OnPrepareComplete);
    player->endReached.Remove(this, &MorvanaVideoPlayer::Player_loopPointReached);
    player->failed.Remove(this, &MorvanaVideoPlayer::OnPlayerFailed);
    player->Stop();
    player->url.clear();
    if (videoPlane) {
        videoPlane->SetTexture({});
        videoPlane->SetEnabled(false);
    }
}

// The system's player gets `clipUrl` as it stands, whereas the scene's player gets it behind the
// read-only data folder.
void MorvanaVideoPlayer::ShowFromStreamingAssets(const std::string& clipUrl, bool inScene) {
    if (!inScene) {
        Log::Info("Playing Handheld video : {}", clipUrl);
        FullScreenFilm{clipUrl, Colors::kBlack, movieControl, movieScaling}.Play();
        return;
    }
    // Preparing begins before the fade, so that loading overlaps with the covering of the screen.
    // The object is activated before the routine starts on it, because an earlier Hide leaves it
    // inactive.
    SetClip(Device::Current().folders.readOnlyData + "/" + clipUrl);
    GetObject().SetActive(true);
    // A fade out still under way would otherwise reach HideDone and deactivate the object just
    // shown.
    mFade.Stop();
    mFade = Start(Fade(true, &MorvanaVideoPlayer::Play));
}

void MorvanaVideoPlayer::SetClip(const std::string& clipUrl) {
    const std::string url = ToUrl(clipUrl);
    Log::Info("Video Path : {}", url);
    player->url = url;
    player->Prepare();
}

void MorvanaVideoPlayer::Play() {
    // Replaces an earlier wait, so that at most one routine is waiting to start the player.
    mPlaying.Stop();
    mPlaying = Start(PlayWhenPrepared());
}

Routine MorvanaVideoPlayer::PlayWhenPrepared() {
    while (!player->IsPrepared())
        AWAIT(Wait::NextFrame());
    player->Play();
}

void MorvanaVideoPlayer::Stop() {
    if (player->IsPlaying())
        player->Stop();
}

void MorvanaVideoPlayer::Hide() {
    mFade.Stop();
    mFade = Start(Fade(false, &MorvanaVideoPlayer::HideDone));
}

void MorvanaVideoPlayer::HideDone() {
    GetObject().SetActive(false);
}

void MorvanaVideoPlayer::OnPrepareComplete() {
    Log::Info("OnPrepareComplete");
    // A fade out lowers the volume towards 0, so it is raised again for the next film.
    player->volume = 1;
    Start(Helpers::InvokeWaitEndFrame([this] { SetTexture(); }, 3));
}

void MorvanaVideoPlayer::SetTexture() {
    const Shared<Texture>& output = player->Output();
    if (!output)
        return;
    // The casts matter: 1920 by 1080 gives about 1.78, where a division of whole numbers would
    // give 1.
    if (videoRatio)
        videoRatio->SetRatio(float(output->Width()) / float(output->Height()));
    if (videoPlane) {
        videoPlane->SetTexture(output);
        videoPlane->SetEnabled(true);
    }
}

// A film that cannot be prepared would otherwise leave an empty black screen that waits for ever.
void MorvanaVideoPlayer::OnPlayerFailed(const std::string& reason) {
    // The address is logged before Hide, since OnDisabled clears it.
    Log::Error("Cannot play the film {}: {}", player->url, reason);
    mPlaying.Stop();
    Hide();
}

// Covers the screen, swaps the scene for the film or back while nothing can be seen, then calls
// `done`. With a fadeTime of 0.3, showing takes about 0.3 seconds and ends with the cover removed
// at once; hiding takes about 0.6, because the scene is also uncovered gradually.
Routine MorvanaVideoPlayer::Fade(bool show, void (MorvanaVideoPlayer::*done)()) {
    SetPanelAlpha(0);
    if (fadePanel)
        fadePanel->GetObject().SetActive(true);
    // Only a fade out touches the sound: at t = 0.25 the panel's alpha is 0.25 and the volume
    // 0.75. The captured `show` lives in the routine's own frame, so it outlasts the waits.
    const auto cover = [&](float t) {
        SetPanelAlpha(t);
        if (!show)
            player->volume = 1 - t;
    };
    Routine covering = Over(fadeTime, cover, {.unscaled = true, .endsAtOne = false});
    AWAIT(covering);
    // The ramp was asked not to end at one, so full cover is set here, before the swap below could
    // be seen.
    SetPanelAlpha(1);
    SetActiveIfSet(videoNode, show);
    for (const Ref<Object>& object : deactivateWhilePlaying)
        SetActiveIfSet(object, !show);
    if (!show) {
        Routine uncovering = Over(fadeTime, [this](float t) { SetPanelAlpha(1 - t); }, {.unscaled = true});
        AWAIT(uncovering);
    }
    SetPanelAlpha(0);
    // The panel is switched off before `done` runs, as HideDone deactivates this object.
    if (fadePanel)
        fadePanel->GetObject().SetActive(false);
    (this->*done)();
}

void MorvanaVideoPlayer::SetPanelAlpha(float alpha) const {
    if (fadePanel)
        fadePanel->alpha = alpha;
}

// The strings are the outside names of settings and operations; renaming a member does not change
// them.
void MorvanaVideoPlayer::Describe(Type<MorvanaVideoPlayer>& type) {
    type.Setting("player", &MorvanaVideoPlayer::player)
        .Setting("fadePanel", &MorvanaVideoPlayer::fadePanel)
        .Setting("videoNode", &MorvanaVideoPlayer::videoNode)
        .Setting("videoPlane", &MorvanaVideoPlayer::videoPlane)
        .Setting("videoRatio", &MorvanaVideoPlayer::videoRatio)
        .Setting("overrideMobilePlayer", &MorvanaVideoPlayer::overrideMobilePlayer)
        .Setting("fadeTime", &MorvanaVideoPlayer::fadeTime)
        .Setting("deactivateWhilePlaying", &MorvanaVideoPlayer::deactivateWhilePlaying)
        .Setting("movieControl", &MorvanaVideoPlayer::movieControl)
        .Setting("movieScaling", &MorvanaVideoPlayer::movieScaling)
        // Not `Overload<const std::string&>`, in which g++ also deduces the overload with more parameters.
        .Operation(
            "ShowFromStreamingAssets",
            [](MorvanaVideoPlayer& player, const std::string& clipUrl) { player.ShowFromStreamingAssets(clipUrl); })
        .Operation("ShowFromStreamingAssetsWithMobilePlayer",
                   &MorvanaVideoPlayer::ShowFromStreamingAssetsWithMobilePlayer)
        .Operation("ShowFromStreamingAssetsWithEnginePlayer",
                   &MorvanaVideoPlayer::ShowFromStreamingAssetsWithEnginePlayer)
        .Operation("SetClip", &MorvanaVideoPlayer::SetClip)
        .Operation("Play", &MorvanaVideoPlayer::Play)
        .Operation("Stop", &MorvanaVideoPlayer::Stop)
        .Operation("Hide", &MorvanaVideoPlayer::Hide);
}

// The path is handed over unchanged, without the read-only data folder in front.
void MobileVideoPlayer::Play(const std::string& filepath) {
    FullScreenFilm{filepath, backgroundColor, controlMode, scalingMode}.Play();
}

void MobileVideoPlayer::Describe(Type<MobileVideoPlayer>& type) {
    type.Setting("backgroundColor", &MobileVideoPlayer::backgroundColor)
        .Setting("controlMode", &MobileVideoPlayer::controlMode)
        .Setting("scalingMode", &MobileVideoPlayer::scalingMode)
        .Operation("Play", &MobileVideoPlayer::Play);
}

} // namespace Morvana
