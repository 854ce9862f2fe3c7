#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/WiredEvent.h"

namespace Engine {

class FilmDecoder;

/// Plays a film into a texture, with its sound, in unscaled time. Disabling it ends the film.
///
/// Its events come from the frame loop while it is enabled, never from inside a call.
class VideoPlayer : public Component {
public:
    /// A path, an unescaped "file://" URL or a web address. `Prepare` reads it.
    std::string url;
    bool loop = false;
    float volume = 1;
    /// Gets the pictures as the main texture of its own material.
    Ref<MeshRenderer> targetRenderer;

    /// The first picture is in `Output`.
    Event<> prepared;
    Event<> endReached;
    Event<> seekCompleted;
    /// With the reason. The film has been closed.
    Event<const std::string&> failed;
    /// Whether it plays, on each real change: playing once prepared, a pause, the end, a stop or a failure.
    WiredEvent<bool> onPlayingChanged;

    VideoPlayer();
    ~VideoPlayer() override;

    /// Opens `url` in the background, in place of any earlier film. It may be called before the player is active.
    void Prepare();
    /// Plays as soon as the film is prepared, and from the start once it has ended.
    void Play();
    void Pause();
    /// Closes the film.
    void Stop();
    void Seek(double seconds);

    bool IsPrepared() const { return bool(mOutput); }
    bool IsPlaying() const { return IsPrepared() && mMotion == Motion::Playing; }
    bool IsPaused() const { return IsPrepared() && mMotion == Motion::Paused; }
    // In seconds.
    double Position() const { return mPosition; }
    double Length() const { return mLength; }
    /// None until the film is prepared.
    const Shared<Texture>& Output() const { return mOutput; }

    static void Describe(Type<VideoPlayer>& type);

private:
    enum class Motion { Idle, Playing, Paused };

    void OnFrame() override;
    void OnDisabled() override;
    void Advance();

    void BecomePrepared(double length);
    void ShowDuePicture();
    void ReachEnd();
    void ShowOnTarget() const;

    std::unique_ptr<FilmDecoder> mDecoder;
    Shared<Texture> mOutput;
    Motion mMotion = Motion::Idle;
    double mPosition = 0;
    double mLength = 0;
    bool mIsSeeking = false;
    long mOpenedAtFrame = 0;
    /// As last reported by `onPlayingChanged`.
    bool mReportedPlaying = false;
};

} // namespace Engine
