/*
 * Decodes a film on its own thread into a short queue of pictures and a separate sound track.
 * `Run` sleeps until there is room in the queue or a seek is pending, lets `Reader` decode one
 * packet without the lock, then publishes the pictures and the status under `mMutex`. The player's
 * side takes due pictures from the queue, which wakes the thread again. Sound bypasses the queue:
 * the reader appends chunks to `FilmSound`, which has its own mutex and is read by the mixer.
 */
#include "engine/video/internal/FilmDecoder.h"

#include "engine/audio/Ffmpeg.h"
#include "engine/video/internal/PixelConverter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

// Checked before a packet is read, so one that completes several pictures can take the queue past
// this.
constexpr std::size_t kPicturesAhead = 4;
/// Sound further than this from the picture is noticed.
constexpr double kDriftSeconds = 0.1;
/// How far ahead of the pictures the sound is decoded, at most: it must outlast the device's buffer.
constexpr double kSoundLeadSeconds = 0.3;

std::int64_t ToSamples(double seconds) {
    // Rounding comes before the multiplication, so the result is a multiple of the channel count
    // and channels cannot swap places.
    return std::llround(seconds * kSampleRate) * kSoundChannels;
}

} // namespace

void FilmSound::Append(double seconds, Samples samples) {
    const std::scoped_lock lock(mMutex);
    // Time stamps are rounded: butting a chunk against the one before avoids a click at each seam.
    std::int64_t first = ToSamples(seconds);
    if (!mChunks.empty() && std::abs(mChunks.back().End() - first) < ToSamples(kDriftSeconds))
        first = mChunks.back().End();
    mChunks.push_back({first, std::move(samples)});
}

void FilmSound::Clear() {
    const std::scoped_lock lock(mMutex);
    mChunks.clear();
}

void FilmSound::Follow(double seconds) {
    const std::scoped_lock lock(mMutex);
    // Small differences are left alone, because each jump of the cursor can be heard.
    if (std::abs(mCursor - ToSamples(seconds)) > ToSamples(kDriftSeconds))
        mCursor = ToSamples(seconds);
    // One chunk stays, so that `Append` has an end to join the next one to.
    while (mChunks.size() > 1 && mChunks.front().End() < ToSamples(seconds - kDriftSeconds))
        mChunks.pop_front();
}

void FilmSound::MixInto(std::span<float> block) {
    const std::scoped_lock lock(mMutex);
    const float gain = volume;
    const std::int64_t end = mCursor + std::ssize(block);
    // Just the overlap of block and chunk is added; gaps stay silent. With the cursor at 1000, a
    // chunk starting at 1200 begins at `block[200]`.
    for (const Chunk& chunk : mChunks)
        for (std::int64_t i = std::max(mCursor, chunk.first); i < std::min(end, chunk.End()); ++i)
            block[i - mCursor] += gain * chunk.samples[i - chunk.first];
    mCursor = end;
}

/// The decoding thread's side. Picture and sound each read the file on their own, however it is interleaved.
class FilmDecoder::Reader {
public:
    Reader(const std::string& location, const std::stop_token& stop, FilmSound& sound)
        : mPictureTrack(location, stop), mSound(sound) {
        if (!mPictureTrack.Select(AVMEDIA_TYPE_VIDEO))
            throw std::runtime_error("The file holds no pictures");
        // The second input is opened just for a film that has sound; one without it still plays.
        if (mPictureTrack.input.FindStream(AVMEDIA_TYPE_AUDIO))
            mSoundTrack.emplace(location, stop).Select(AVMEDIA_TYPE_AUDIO);
    }

    double Length() const { return mPictureTrack.input.Length(); }
    bool AtEnd() const { return mPictureTrack.atEnd; }

    void Seek(double seconds) {
        mPictureTrack.Seek(seconds);
        if (mSoundTrack)
            mSoundTrack->Seek(seconds);
        mSound.Clear();
        mStart = seconds;
        // Otherwise, after a jump back from 60 to 5, no sound would be read until the pictures
        // passed 60 again.
        mSoundUntil = 0;
        mIsFirst = true;
        mBeforeStart.reset();
    }

    /// Reads one packet, and returns the pictures that it completes.
    std::vector<Picture> Read() {
        std::vector<Picture> pictures;
        // The first picture is due at once, even if it is stamped later.
        const auto emit = [&](const AVFrame& frame, double seconds) {
            pictures.push_back({std::exchange(mIsFirst, false) ? mStart : seconds, mConverter.ToBitmap(frame)});
        };
        const auto releaseHeldPicture = [&] {
            if (const Ffmpeg::Frame held = std::move(mBeforeStart))
                emit(*held, mStart);
        };
        mPictureTrack.Read([&](const AVFrame& frame, double seconds) {
            // Decoding starts at a key frame; only the last picture up to the time sought is wanted.
            if (seconds <= mStart) {
                // The clone holds a reference to the decoded buffers, so pictures that are passed
                // over are not converted. Seeking to 10 from a key frame at 8 replaces it until a
                // picture after 10 arrives; the held one then goes out stamped 10.
                mBeforeStart.reset(Ffmpeg::Api().av_frame_clone(&frame));
                return;
            }
            releaseHeldPicture();
            emit(frame, seconds);
        });
        if (AtEnd()) {
            // No later picture will come to release it, as when the time sought is that of the
            // last picture or beyond.
            releaseHeldPicture();
            ReadSoundUntil(Length());
        } else if (!pictures.empty()) {
            ReadSoundUntil(pictures.back().seconds + kSoundLeadSeconds);
        }
        return pictures;
    }

private:
    struct Track {
        Ffmpeg::Input input;
        std::optional<Ffmpeg::Decoder> decoder;
        bool atEnd = false;

        Track(const std::string& location, const std::stop_token& stop) : input(location, stop) {}

        bool Select(AVMediaType type) {
            if (const AVStream* stream = input.SelectStream(type))
                decoder.emplace(input, *stream);
            return decoder.has_value();
        }

        void Seek(double seconds) {
            input.Seek(seconds);
            decoder->Reset();
            atEnd = false;
        }

        void Read(const Ffmpeg::Decoder::Receiver& receive) {
            const AVPacket* packet = input.Read();
            atEnd = !packet;
            // The null packet at the end is passed on too, as it makes the codec hand out the
            // pictures it still holds back.
            decoder->Decode(packet, receive);
        }
    };

    void ReadSoundUntil(double until) {
        // `mSoundUntil` is the start of the newest chunk, so reading goes slightly past the time
        // asked for.
        while (mSoundTrack && !mSoundTrack->atEnd && mSoundUntil < until)
            mSoundTrack->Read([&](const AVFrame& frame, double seconds) {
                mSound.Append(seconds, mResampler.Convert(frame));
                mSoundUntil = seconds;
            });
    }

    Track mPictureTrack;
    std::optional<Track> mSoundTrack;
    FilmSound& mSound;
    PixelConverter mConverter;
    Ffmpeg::Resampler mResampler;
    Ffmpeg::Frame mBeforeStart;
    bool mIsFirst = true;
    double mStart = 0;
    double mSoundUntil = 0;
};

FilmDecoder::FilmDecoder(std::string location) {
    mThread = std::jthread([this, location = std::move(location)](std::stop_token stop) {
        // An exception leaving the thread would end the program, so it becomes the status error
        // that the player polls.
        try {
            Run(std::move(stop), location);
        } catch (const std::exception& error) {
            const std::scoped_lock lock(mMutex);
            mStatus.error = error.what();
            mActivity.reset();
        }
    });
}

FilmDecoder::~FilmDecoder() {
    // The mixer may share the sound for longer than the decoder lives. After this, the destructor
    // of `mThread` requests the stop and joins.
    mSound->finished = true;
}

FilmDecoder::Status FilmDecoder::GetStatus() const {
    const std::scoped_lock lock(mMutex);
    return mStatus;
}

std::optional<Bitmap> FilmDecoder::TakePicture(double seconds) {
    const std::scoped_lock lock(mMutex);
    mShownTime = seconds;
    // With pictures at 1.00, 1.04 and 1.08 and a time of 1.05, the first is dropped, the second
    // returned and the third kept.
    SkipLatePictures();
    if (mPictures.empty() || mPictures.front().seconds > seconds)
        return std::nullopt;
    Bitmap due = std::move(mPictures.front().bitmap);
    mPictures.pop_front();
    Wake();
    return due;
}

void FilmDecoder::Seek(double seconds) {
    const std::scoped_lock lock(mMutex);
    // The thread picks this up before its next packet; a newer seek simply replaces one still
    // waiting.
    mPendingSeek = seconds;
    mPictures.clear();
    mStatus.decodedUntil.reset();
    mStatus.atEnd = false;
    mShownTime = seconds;
    Wake();
}

void FilmDecoder::SkipLatePictures() {
    // The pictures are in order of time, so a due second one makes the first obsolete. `Run` calls
    // this too, so a decoder that lags does not fill the queue with late pictures.
    while (mPictures.size() > 1 && mPictures[1].seconds <= mShownTime)
        mPictures.pop_front();
}

void FilmDecoder::Wake() {
    // The caller holds `mMutex`. After an error the thread has ended, and no activity may be
    // started for it.
    if (!HasWork() || mStatus.error)
        return;
    mActivity.emplace();
    mWake.notify_one();
}

bool FilmDecoder::HasWork() const {
    return mPendingSeek || (!mStatus.atEnd && mPictures.size() < kPicturesAhead);
}

void FilmDecoder::Run(std::stop_token stop, const std::string& location) {
    // Opening can be slow, so it happens before the lock is taken and `GetStatus` does not wait
    // for it.
    Reader reader(location, stop, *mSound);
    std::unique_lock lock(mMutex);
    mStatus.length = reader.Length();

    // The wait returns true on a stop request if there is work as well, hence the second test.
    while (mWake.wait(lock, stop, [this] { return HasWork(); }) && !stop.stop_requested()) {
        const std::optional<double> seek = std::exchange(mPendingSeek, std::nullopt);
        lock.unlock();
        if (seek)
            reader.Seek(*seek);
        std::vector<Picture> pictures = reader.Read();
        lock.lock();
        // A seek came in during decoding, so these pictures belong to the old place and are
        // dropped.
        if (mPendingSeek)
            continue;

        for (Picture& picture : pictures) {
            mStatus.ready = true;
            mStatus.decodedUntil = picture.seconds;
            mPictures.push_back(std::move(picture));
        }
        // Unwinding releases the lock before the handler in the constructor takes it to store the
        // message.
        if (reader.AtEnd() && !mStatus.ready)
            throw std::runtime_error("The film holds no picture that can be decoded");
        mStatus.atEnd = reader.AtEnd();
        SkipLatePictures();
        if (!HasWork())
            mActivity.reset();
    }
}

} // namespace Engine
