#pragma once

// Private to the audio and video libraries: no other code may see FFmpeg.

#include "engine/audio/Mixer.h"
#include "engine/base/Files.h"

#include "engine/audio/FfmpegLibrary.h"

#include <functional>
#include <memory>
#include <stop_token>
#include <string>

namespace Engine::Ffmpeg {

template <class T, void (*Free)(T**)>
struct Deleter {
    void operator()(T* object) const { Free(&object); }
};
template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, Deleter<T, Free>>;

using Packet = Owned<AVPacket, FreePacket>;
using Frame = Owned<AVFrame, FreeFrame>;
using Codec = Owned<AVCodecContext, FreeCodec>;

/// Throws FFmpeg's reason when `result` is an error code.
int Check(int result);
/// Keeps FFmpeg off the terminal: its failures reach the log through `Check`.
void Silence();

/// An open film or sound file, read packet by packet.
class Input {
public:
    /// `location` is a path, an unescaped "file://" URL or a web address. A stop request breaks off any wait.
    explicit Input(const std::string& location, std::stop_token stop = {});
    /// Reads from memory, which must outlive it.
    explicit Input(ByteView file);
    Input(const Input&) = delete;

    /// The best stream of a kind, if there is one.
    const AVStream* FindStream(AVMediaType type) const;
    /// The same, and from now on `Read` skips every other stream.
    const AVStream* SelectStream(AVMediaType type);
    double Length() const;
    /// The next packet, valid until the following call, or null at the end.
    const AVPacket* Read();
    /// Goes to the last key frame at or before the time.
    void Seek(double seconds);
    /// The time stamp of the file's beginning, in seconds.
    double StartTime() const;

private:
    static void FreeReader(AVIOContext** reader);
    void Open(const std::string& url);

    std::stop_token mStop;
    ByteView mFile;
    std::int64_t mPosition = 0;
    Owned<AVIOContext, FreeReader> mReader;
    Owned<AVFormatContext, CloseInput> mFormat;
    Packet mPacket{Api().av_packet_alloc()};
};

/// Turns the packets of one stream into frames.
class Decoder {
public:
    using Receiver = std::function<void(const AVFrame& frame, double seconds)>;

    Decoder(const Input& input, const AVStream& stream);

    /// Ignores the packets of other streams. Null marks the end, and brings out the frames still held back.
    void Decode(const AVPacket* packet, const Receiver& receive);
    /// Forgets what came before a seek.
    void Reset();

private:
    const AVStream& mStream;
    double mStartTime;
    Codec mCodec;
    Frame mFrame{Api().av_frame_alloc()};
};

/// Converts decoded sound to the mixer's format.
class Resampler {
public:
    Samples Convert(const AVFrame& frame);
    /// What the resampler holds back of the last frames, which would otherwise cut the sound's last milliseconds.
    Samples Flush();

private:
    Owned<SwrContext, FreeResampler> mContext{Api().swr_alloc()};
};

} // namespace Engine::Ffmpeg
