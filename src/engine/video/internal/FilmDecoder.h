#pragma once

#include "engine/audio/Mixer.h"
#include "engine/base/Background.h"
#include "engine/image/Bitmap.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Engine {

/// A film's sound track. It plays on by itself, and jumps when it has drifted from the pictures' clock.
class FilmSound : public Voice {
public:
    void Append(double seconds, Samples samples);
    void Clear();
    /// Tells the time of the picture on screen, and drops what has long been played.
    void Follow(double seconds);

    void MixInto(std::span<float> block) override;

private:
    struct Chunk {
        std::int64_t first; // Counted in samples from the film's start.
        Samples samples;

        std::int64_t End() const { return first + std::ssize(samples); }
    };

    std::mutex mMutex;
    std::deque<Chunk> mChunks;
    std::int64_t mCursor = 0;
};

/// Decodes a film on a thread of its own, a few pictures ahead of the one on screen.
class FilmDecoder {
public:
    /// What the thread has found out so far.
    struct Status {
        /// The length is known and the first picture has been decoded.
        bool ready = false;
        /// Every picture has been decoded.
        bool atEnd = false;
        double length = 0;
        /// The time of the newest decoded picture; none right after a seek.
        std::optional<double> decodedUntil;
        std::optional<std::string> error;
    };

    /// `location` is a path, an unescaped "file://" URL or a web address.
    explicit FilmDecoder(std::string location);
    ~FilmDecoder();

    Status GetStatus() const;
    /// The newest picture due at that time, unless it was taken before. Older ones are skipped.
    std::optional<Bitmap> TakePicture(double seconds);
    void Seek(double seconds);

    const std::shared_ptr<FilmSound>& Sound() const { return mSound; }

private:
    class Reader;

    struct Picture {
        double seconds;
        Bitmap bitmap;
    };

    void Run(std::stop_token stop, const std::string& location);
    bool HasWork() const;
    void SkipLatePictures();
    void Wake();

    mutable std::mutex mMutex;
    std::condition_variable_any mWake;
    Status mStatus;
    std::deque<Picture> mPictures;
    std::optional<double> mPendingSeek;
    double mShownTime = 0;
    std::optional<Background::Activity> mActivity{std::in_place};
    std::shared_ptr<FilmSound> mSound = std::make_shared<FilmSound>();
    std::jthread mThread; // Last, so that it is joined before anything that it uses goes.
};

} // namespace Engine
