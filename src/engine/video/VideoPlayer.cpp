/*
 * Drives a film's clock from the frame loop and pulls pictures from a decoder that works on
 * another thread. Preparing creates the decoder; `Advance` polls its status, creates the output
 * texture once a first picture is ready, and from then on moves the position, steers the sound and
 * shows the picture due. The public calls just change state, and the frame loop raises the
 * resulting events.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/video/internal/FilmDecoder.h"

namespace Engine {
namespace {

/// How far, in seconds, the clock may run ahead of a decoder that cannot keep up before it waits.
constexpr double kMaxLag = 0.25;

} // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare() {
    Stop();
    mDecoder = std::make_unique<FilmDecoder>(url);
    mOpenedAtFrame = Time::FrameCount();
}

void VideoPlayer::Play() {
    if (!mDecoder)
        Prepare();
    // Before preparation both values are 0 and would pass for an ended film, hence the first test.
    if (IsPrepared() && mPosition >= mLength)
        Seek(0);
    mMotion = Motion::Playing;
}

void VideoPlayer::Pause() {
    if (mMotion == Motion::Playing)
        mMotion = Motion::Paused;
}

void VideoPlayer::Stop() {
    mDecoder.reset();
    // The texture is emptied before the target is updated, so the material lets go of it.
    if (std::exchange(mOutput, {}))
        ShowOnTarget();
    mMotion = Motion::Idle;
    mPosition = mLength = 0;
    mIsSeeking = false;
}

void VideoPlayer::Seek(double seconds) {
    if (!IsPrepared())
        return;
    // With a length of 10, 12 becomes 10 and -1 becomes 0.
    mPosition = seconds > 0 ? std::min(seconds, mLength) : 0;
    mIsSeeking = true;
    mDecoder->Seek(mPosition);
}

void VideoPlayer::OnFrame() {
    Advance();
    // Compared once a frame, so a pause and a resume between two frames raise nothing.
    if (IsPlaying() != mReportedPlaying) {
        mReportedPlaying = IsPlaying();
        onPlayingChanged.Raise(mReportedPlaying);
    }
}

void VideoPlayer::OnDisabled() {
    Stop();
    // Nobody hears it now; once enabled again, it reports from where it stands.
    mReportedPlaying = false;
}

void VideoPlayer::Advance() {
    // The frame that opened the film is skipped, so a caller can add its handlers after `Prepare`.
    if (!mDecoder || Time::FrameCount() == mOpenedAtFrame)
        return;
    const FilmDecoder::Status status = mDecoder->GetStatus();
    if (status.error) {
        // The status is a copy, so its error text outlives the decoder closed here.
        Stop();
        failed.Raise(*status.error);
        return;
    }
    if (!IsPrepared()) {
        if (status.ready)
            BecomePrepared(status.length);
        return;
    }

    // With pictures decoded until 2.0 the clock may reach 2.25; with none since a seek the limit
    // is 0, and it stands.
    const double limit = status.atEnd ? std::max(mLength, status.decodedUntil.value_or(0))
                                      : status.decodedUntil.value_or(-kMaxLag) + kMaxLag;
    const bool advances = IsPlaying() && !mIsSeeking && mPosition < limit;
    if (advances)
        mPosition = std::min(mPosition + Time::UnscaledDelta(), limit);
    FilmSound& sound = *mDecoder->Sound();
    sound.volume = Clamp01(volume);
    sound.paused = !advances;
    sound.Follow(mPosition);
    ShowDuePicture();

    if (mIsSeeking && (status.decodedUntil || status.atEnd)) {
        // Cleared before the event, so that a handler may seek again.
        mIsSeeking = false;
        seekCompleted.Raise();
    } else if (IsPlaying() && status.atEnd && mPosition >= limit) {
        ReachEnd();
    }
}

void VideoPlayer::BecomePrepared(double length) {
    mLength = length;
    mOutput = MakeAsset<Texture>();
    mOutput->filter = TextureFilter::Bilinear;
    ShowDuePicture();
    ShowOnTarget();
    // Paused before the mixer gets it, so nothing is heard until `Advance` lets the clock run.
    mDecoder->Sound()->paused = true;
    Mixer::Get().Add(mDecoder->Sound());
    prepared.Raise();
}

void VideoPlayer::ShowDuePicture() {
    if (std::optional<Bitmap> picture = mDecoder->TakePicture(mPosition))
        mOutput->SetPixels(std::move(*picture));
}

void VideoPlayer::ReachEnd() {
    // Looping is an ordinary seek, so `seekCompleted` follows in a later frame.
    if (loop)
        Seek(0);
    else
        mMotion = Motion::Idle;
    endReached.Raise();
}

void VideoPlayer::ShowOnTarget() const {
    if (targetRenderer)
        if (const Shared<Material> material = targetRenderer->OwnMaterial())
            material->SetMainTexture(mOutput);
}

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Setting("url", &VideoPlayer::url)
        .Setting("loop", &VideoPlayer::loop)
        .Setting("volume", &VideoPlayer::volume)
        .Setting("targetRenderer", &VideoPlayer::targetRenderer)
        .Setting("onPlayingChanged", &VideoPlayer::onPlayingChanged)
        .Property("isPlaying", &VideoPlayer::IsPlaying)
        .Property("isPaused", &VideoPlayer::IsPaused)
        .Property("position", &VideoPlayer::Position, &VideoPlayer::Seek)
        .Property("length", &VideoPlayer::Length)
        .Operation("Prepare", &VideoPlayer::Prepare)
        .Operation("Play", &VideoPlayer::Play)
        .Operation("Pause", &VideoPlayer::Pause)
        .Operation("Stop", &VideoPlayer::Stop);
}

} // namespace Engine
