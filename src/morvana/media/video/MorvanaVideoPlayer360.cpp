/*
 * Plays a film together with the record and minimap lying in its folder. SetCurrent360 turns a
 * folder into a clip name, and ShowFromStreamingAssets snapshots the camera's settings, starts
 * preparing the clip and launches PlayFolder. That routine waits for the player, reads the folder,
 * applies the record and only then plays. Stopping, hiding and disabling bring back the objects
 * that playback hid, with a flag making sure this happens once per film.
 */
#include "morvana/media/video/MorvanaVideoPlayer360.h"

#include "engine/base/text/Text.h"
#include "engine/device/Device.h"
#include "engine/locale/Localization.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureRequest.h"
#include "engine/ui/layout/Fitters.h"
#include "morvana/camera/modes/CameraLookBehaviour.h"
#include "morvana/camera/modes/CameraZoomBehaviour.h"
#include "morvana/media/internal/panorama/LookSettings.h"
#include "morvana/media/panorama/GyroscopeTouchBehaviour.h"
#include "morvana/toolbox/Activation.h"
#include "morvana/toolbox/Helpers.h"

using namespace Engine;

namespace Morvana {
namespace {

// Turns "a\b" into "a/b", so that both spellings of a folder compare equal and can be split at
// "/".
std::string WithSeparators(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path;
}

std::optional<Json> SnapshotOf(const Entity* component) {
    return component ? std::optional(Snapshot(*component)) : std::nullopt;
}

// Does nothing if the component is missing now or was missing when the snapshot was taken.
void RestoreFrom(Entity* component, const std::optional<Json>& snapshot) {
    if (component && snapshot)
        Restore(*component, *snapshot);
}

} // namespace

void MorvanaVideoPlayer360::OnCreated() {
    SetActiveIfSet(videoNode, false);
    if (videoSphere)
        videoSphere->SetEnabled(false);
}

void MorvanaVideoPlayer360::OnEnabled() {
    SetActiveLoadingWheel(false);
    player->prepared.Add(this, &MorvanaVideoPlayer360::OnPrepareComplete);
    player->endReached.Add(this, &MorvanaVideoPlayer360::Player_loopPointReached);
    player->failed.Add(this, &MorvanaVideoPlayer360::OnPlayerFailed);
}

// The indicator, the open folder and the hidden objects are reset before the test for a player, so
// that they are put right even without one.
void MorvanaVideoPlayer360::OnDisabled() {
    SetActiveLoadingWheel(false);
    // Forgotten, so that the same folder can be opened again.
    mCurrent360.reset();
    ShowHiddenObjects();
    if (videoSphere)
        videoSphere->SetEnabled(false);
    if (!player)
        return;
    player->prepared.Remove(this, &MorvanaVideoPlayer360::OnPrepareComplete);
    player->endReached.Remove(this, &MorvanaVideoPlayer360::Player_loopPointReached);
    player->failed.Remove(this, &MorvanaVideoPlayer360::OnPlayerFailed);
    player->Stop();
    player->url.clear();
}

void MorvanaVideoPlayer360::SetCurrent360(const std::optional<std::string>& value) {
    const std::string folder = WithSeparators(value.value_or(""));
    // An empty optional equals no string, so after Stop or a disabling the same folder passes this
    // test and opens again.
    if (folder == mCurrent360)
        return;
    folderPath = folder;
    mCurrent360 = folder;
    std::string clipName;
    // The last step that is not empty names the clip, so a trailing slash does no harm:
    // "films\harbour/" becomes "films/harbour/", the name is "harbour", and the film played is
    // films/harbour/harbour.mp4.
    for (const std::string& step : Text::Split(folder, "/"))
        if (!step.empty())
            clipName = step;
    ShowFromStreamingAssets(folder, clipName);
}

void MorvanaVideoPlayer360::ShowFromStreamingAssets(const std::string& clipFolderUrl, const std::string& clipName) {
    // Keeps a trailing slash, because the clip, the record and the minimap are found by appending
    // their file names to this path.
    folderPath = WithSeparators(Device::Current().folders.readOnlyData + "/" + clipFolderUrl + "/");
    // Must come before PlayFolder, whose ApplyInfoSettings changes the very components that are
    // snapshotted here.
    InitCamera();
    SetClip(folderPath + clipName + ".mp4");
    // An earlier routine may still be waiting for the same player; left running, it would also
    // read the folder and start the film.
    mPlaying.Stop();
    mPlaying = Start(PlayFolder());
}

void MorvanaVideoPlayer360::SetClip(const std::string& clipUrl) {
    const std::string url = ToUrl(clipUrl);
    Log::Info("Video Path : {}", url);
    player->url = url;
    player->Prepare();
}

// Runs the whole folder routine again, record and minimap included, for the current folderPath.
// SetClip alone does not change that path.
void MorvanaVideoPlayer360::Play() {
    mPlaying.Stop();
    mPlaying = Start(PlayFolder());
}

// Takes the snapshots once only. A later call would find settings already altered by a film's
// record and keep those as the defaults.
void MorvanaVideoPlayer360::InitCamera() {
    if (cameraInit)
        return;
    gyroDefaultValue = SnapshotOf(Gyroscope());
    touchDefaultValue = SnapshotOf(Under<CameraLookBehaviour>());
    zoomDefaultValue = SnapshotOf(Under<CameraZoomBehaviour>());
    // Whether the button is visible and whether it is switched on are separate states, and both
    // are restored later.
    if (gyroBtn) {
        defaultGyroGoState = gyroBtn->GetObject().IsActive();
        defaultGyroState = gyroBtn->IsOn();
    }
    cameraInit = true;
}

// Everything that depends on the record is in place before the player starts. If preparation
// fails, the wait below does not end by itself; OnPlayerFailed stops the routine.
Routine MorvanaVideoPlayer360::PlayFolder() {
    SetActiveIfSet(videoNode, true);
    SetActiveLoadingWheel(true);
    while (!player->IsPrepared())
        AWAIT(Wait::NextFrame());

    Routine reading = ReadFolder();
    AWAIT(reading);
    // Goes before the orientation below, since it may restore the look component's snapshot and so
    // overwrite a rotation set earlier.
    ApplyInfoSettings(info);
    const Vector3 offset = info ? info->startOffset : Vector3();
    // The start offset is split: its y turns the sphere about the vertical axis, its x goes
    // negated into the look's rotation. An offset of {10, 90, 0} gives the sphere {0, 90, 0} and
    // the camera {0, -10}. Without a record both are zero.
    if (videoSphere)
        videoSphere->GetObject().SetLocalEulerAngles({0, offset.y, 0});
    if (cameraLook && resetCameraOrientation) {
        cameraLook->currentRotation = {0, -offset.x};
        // Takes the current rotation as the start, so it has to follow the assignment above.
        cameraLook->setStartPositionToCurrentPosition();
    }

    // Left until all waiting is over, so that these objects stay up while the film loads. The flag
    // tells ShowHiddenObjects that there is something to bring back.
    for (const Ref<Object>& object : deactivateWhilePlaying)
        SetActiveIfSet(object, false);
    mHidObjects = true;
    SetActiveLoadingWheel(false);
    player->Play();
}

Routine MorvanaVideoPlayer360::ReadFolder() {
    const std::string base = ToUrl(folderPath);
    // Cleared first, so that a missing or malformed record leaves none rather than the previous
    // film's.
    info.reset();
    WebRequest record(base + "info.json");
    record.Send();
    AWAIT(record);
    if (record.IsSuccess())
        info = ParseInfo360(record.Text());
    if (!info)
        Log::Info("The film {} has no record: {}", folderPath, record.IsSuccess() ? "it is malformed" : record.Error());

    // Requested even without a record, but then dropped, since the sprite is kept inside the
    // record. A minimap that cannot be read is not logged, and the film plays without it.
    TextureRequest minimap(base + (minimapFormat == MinimapFormat::JPG ? "Minimap.jpg" : "Minimap.png"));
    AWAIT(minimap);
    if (minimap.IsSuccess() && info) {
        info->minimap = Sprite::Of(minimap.Result());
        AWAIT(Wait::NextFrame());
    }
}

// Goes back to the defaults first and then lays the record over them, so that a value set by one
// film does not leak into the next. With applyInfoSettings off, nothing is restored either.
void MorvanaVideoPlayer360::ApplyInfoSettings(const std::optional<Cube360Behaviour::Info360>& record) {
    if (!applyInfoSettings)
        return;
    GyroscopeTouchBehaviour* gyroscope = Gyroscope();
    auto* look = Under<CameraLookBehaviour>();
    auto* zoom = Under<CameraZoomBehaviour>();

    // The button is restored for each record applied, whereas the three components follow
    // resetCameraOrientation.
    RestoreGyroscopeButton(gyroBtn.Get(), defaultGyroGoState, defaultGyroState);
    if (resetCameraOrientation) {
        RestoreFrom(gyroscope, gyroDefaultValue);
        RestoreFrom(look, touchDefaultValue);
        RestoreFrom(zoom, zoomDefaultValue);
    }
    if (!record) {
        // Else the previous film's title and minimap would stay on screen.
        SetActiveIfSet(titleGo, false);
        if (minimapParent)
            minimapParent->GetObject().SetActive(false);
        return;
    }

    ApplyLookSettings(*record, gyroBtn.Get(), look, zoom);
    if (titleGo) {
        std::string title = record->name.GetText(Localization::Get().CurrentCode());
        // The title's object shows only with both a label and a text in the current language. The
        // test has to come before the text is moved into the label.
        titleGo->SetActive(titleLabel && !title.empty());
        if (titleLabel)
            titleLabel->SetText(std::move(title));
    }
    ShowMinimap(*record, minimapParent.Get(), minimapImage.Get(), minimapLayer.Get());
}

void MorvanaVideoPlayer360::Stop() {
    if (player->IsPlaying() || player->IsPaused()) {
        player->Stop();
        SetActiveIfSet(videoNode, false);
        ShowHiddenObjects();
    }
    // Outside the condition, so that the folder can be opened again even if its film was not
    // playing yet.
    mCurrent360.reset();
}

// Closes at once, without a fade. If OnDisabled then calls ShowHiddenObjects again, the cleared
// flag makes that call do nothing.
void MorvanaVideoPlayer360::Hide() {
    ShowHiddenObjects();
    if (canvas360Video)
        canvas360Video->GetObject().SetActive(false);
    GetObject().SetActive(false);
}

// Tests and clears the flag in one step. Without it, a Stop or Hide with no film shown would
// activate objects that something else had hidden. Each listed object is made active, whatever its
// state before the film.
void MorvanaVideoPlayer360::ShowHiddenObjects() {
    if (!std::exchange(mHidObjects, false))
        return;
    for (const Ref<Object>& object : deactivateWhilePlaying)
        SetActiveIfSet(object, true);
}

void MorvanaVideoPlayer360::SetActiveLoadingWheel(bool active) {
    if (loadingWheel)
        loadingWheel->GetObject().SetActive(active);
}

void MorvanaVideoPlayer360::OnPrepareComplete() {
    Log::Info("OnPrepareComplete");
    player->volume = 1;
    Start(Helpers::InvokeWaitEndFrame([this] { SetTexture(); }, 3));
}

// Assigns no texture, despite its name; it only makes the sphere visible, once the delay started
// in OnPrepareComplete is over.
void MorvanaVideoPlayer360::SetTexture() {
    if (videoSphere)
        videoSphere->SetEnabled(true);
}

// A film that never prepares would keep the indicator up, and the routine waiting, for ever.
void MorvanaVideoPlayer360::OnPlayerFailed(const std::string& reason) {
    // Logged before Hide, because OnDisabled clears the address.
    Log::Error("Cannot play the 360 film {}: {}", player->url, reason);
    mPlaying.Stop();
    SetActiveLoadingWheel(false);
    SetActiveIfSet(videoNode, false);
    Hide();
}

// Searches inactive objects too, so that a camera component is found even while its object is
// switched off. The result may be null, and the search is repeated on each call.
template <class T>
T* MorvanaVideoPlayer360::Under() const {
    return GetObject().GetInChildren<T>(Search::IncludeInactive);
}

GyroscopeTouchBehaviour* MorvanaVideoPlayer360::Gyroscope() const {
    return Under<GyroscopeTouchBehaviour>();
}

// Current360 is registered with its setter, so assigning the property opens the folder and starts
// its film.
void MorvanaVideoPlayer360::Describe(Type<MorvanaVideoPlayer360>& type) {
    type.Setting("player", &MorvanaVideoPlayer360::player)
        .Setting("videoNode", &MorvanaVideoPlayer360::videoNode)
        .Setting("videoSphere", &MorvanaVideoPlayer360::videoSphere)
        .Setting("canvas360Video", &MorvanaVideoPlayer360::canvas360Video)
        .Setting("deactivateWhilePlaying", &MorvanaVideoPlayer360::deactivateWhilePlaying)
        .Setting("cameraLook", &MorvanaVideoPlayer360::cameraLook)
        .Setting("resetCameraOrientation", &MorvanaVideoPlayer360::resetCameraOrientation)
        .Setting("applyInfoSettings", &MorvanaVideoPlayer360::applyInfoSettings)
        .Setting("gyroBtn", &MorvanaVideoPlayer360::gyroBtn)
        .Setting("cameraInit", &MorvanaVideoPlayer360::cameraInit)
        .Setting("titleGo", &MorvanaVideoPlayer360::titleGo)
        .Setting("titleLabel", &MorvanaVideoPlayer360::titleLabel)
        .Setting("loadingWheel", &MorvanaVideoPlayer360::loadingWheel)
        .Setting("minimapParent", &MorvanaVideoPlayer360::minimapParent)
        .Setting("minimapImage", &MorvanaVideoPlayer360::minimapImage)
        .Setting("minimapLayer", &MorvanaVideoPlayer360::minimapLayer)
        .Setting("minimapFormat", &MorvanaVideoPlayer360::minimapFormat)
        .Property("Current360", &MorvanaVideoPlayer360::Current360, &MorvanaVideoPlayer360::SetCurrent360)
        .Operation("ShowFromStreamingAssets", &MorvanaVideoPlayer360::ShowFromStreamingAssets)
        .Operation("SetClip", &MorvanaVideoPlayer360::SetClip)
        .Operation("Play", &MorvanaVideoPlayer360::Play)
        .Operation("Stop", &MorvanaVideoPlayer360::Stop)
        .Operation("Hide", &MorvanaVideoPlayer360::Hide)
        .Operation("InitCamera", &MorvanaVideoPlayer360::InitCamera)
        .Operation("SetActiveLoadingWheel", &MorvanaVideoPlayer360::SetActiveLoadingWheel);
}

} // namespace Morvana
