#pragma once

#include "engine/base/Json.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/video/VideoPlayer.h"
#include "morvana/media/panorama/Cube360Behaviour.h"

namespace Morvana {

class CameraLookBehaviour;
class CameraZoomBehaviour;
class GyroscopeTouchBehaviour;

/// Plays a 360 film, projected on a sphere around a look-around camera, from a folder of the read-only data folder
/// that holds the film, its `info` record and its minimap. The record sets the look's limits, the zoom, the title and
/// the minimap; each film starts from the camera's settings as they were before the first.
class MorvanaVideoPlayer360 : public Engine::Component {
public:
    using MinimapFormat = PanoramaMinimapFormat;

    Engine::Ref<Engine::VideoPlayer> player;
    /// Shown while a film is loaded or playing.
    Engine::Ref<Engine::Object> videoNode;
    /// Shown once the first pictures are there.
    Engine::Ref<Engine::MeshRenderer> videoSphere;
    Engine::Ref<Engine::Canvas> canvas360Video;
    /// Hidden while a film plays.
    std::vector<Engine::Ref<Engine::Object>> deactivateWhilePlaying;
    Engine::Ref<CameraLookBehaviour> cameraLook;
    /// Each film starts from the camera's first settings, looking ahead.
    bool resetCameraOrientation = true;
    bool applyInfoSettings = true;
    Engine::Ref<Engine::Toggle> gyroBtn;
    /// Whether the camera's first settings have been taken.
    bool cameraInit = false;
    Engine::Ref<Engine::Object> titleGo;
    Engine::Ref<Engine::Label> titleLabel;
    Engine::Ref<Engine::CanvasGroup> loadingWheel;
    Engine::Ref<Engine::UiRect> minimapParent;
    Engine::Ref<Engine::Image> minimapImage;
    /// The caption of the minimap's floor.
    Engine::Ref<Engine::Label> minimapLayer;
    MinimapFormat minimapFormat = MinimapFormat::PNG;

    /// The folder open last, with the device's separators; none once it has been stopped or closed.
    const std::optional<std::string>& Current360() const { return mCurrent360; }
    /// Opens a folder of the read-only data folder, unless it is the one open.
    void SetCurrent360(const std::optional<std::string>& value);

    /// Plays clipName.mp4 of a folder of the read-only data folder.
    void ShowFromStreamingAssets(const std::string& clipFolderUrl, const std::string& clipName);
    void SetClip(const std::string& clipUrl);
    void Play();
    /// Stops a film that is playing or paused.
    void Stop();
    /// Closes the film's canvas and the player.
    void Hide();
    void InitCamera();
    /// Without a record it only restores the camera's first settings, and hides the title and the minimap.
    void ApplyInfoSettings(const std::optional<Cube360Behaviour::Info360>& record);
    void SetActiveLoadingWheel(bool active);

    void OnPrepareComplete();
    void SetTexture();
    /// The end of a 360 film leaves its last picture, or loops, as the player is set.
    void Player_loopPointReached() {}

    const std::optional<Cube360Behaviour::Info360>& Info() const { return info; }
    const std::string& FolderPath() const { return folderPath; }

    static void Describe(Engine::Type<MorvanaVideoPlayer360>& type);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void OnPlayerFailed(const std::string& reason);
    Engine::Routine PlayFolder();
    Engine::Routine ReadFolder();
    void ShowHiddenObjects();
    template <class T>
    T* Under() const;
    /// The component that turns the camera with the device's gyroscope, if there is one under the player.
    GyroscopeTouchBehaviour* Gyroscope() const;

    std::optional<Engine::Json> gyroDefaultValue;
    std::optional<Engine::Json> touchDefaultValue;
    std::optional<Engine::Json> zoomDefaultValue;
    bool defaultGyroGoState = false;
    bool defaultGyroState = false;
    std::optional<Cube360Behaviour::Info360> info;
    std::string folderPath;
    std::optional<std::string> mCurrent360;
    /// Whether playback hid `deactivateWhilePlaying`.
    bool mHidObjects = false;
    Engine::RoutineHandle mPlaying;
};

} // namespace Morvana
