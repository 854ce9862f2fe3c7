/*
 * Opens, decodes and converts media through FFmpeg's loaded functions. An `Input` hands out
 * packets from a location or from memory, a `Decoder` turns them into frames with times, and a
 * `Resampler` turns sound frames into interleaved floats in the mixer's format. To get the whole
 * of a sound, the null that `Read` gives at the end must also go to `Decode`, and `Flush` must
 * follow. FFmpeg's error codes become exceptions in `Check`.
 */
#include "engine/audio/Ffmpeg.h"

#include <stdexcept>

namespace Engine::Ffmpeg {
namespace {

// Playlist formats are left out: they would make FFmpeg open whatever files or addresses they name.
constexpr const char* kFormats = "mov,matroska,wav,ogg,mp3,flac";
constexpr const char* kProtocols = "file,http,https,tcp,tls";
// The option counts in microseconds, so this is 30 seconds.
constexpr const char* kTimeoutMicroseconds = "30000000";

std::string ToFfmpegUrl(const std::string& location) {
    constexpr std::string_view kFileScheme = "file://";
    if (location.starts_with(kFileScheme))
        return "file:" + location.substr(kFileScheme.size());
    return location.find("://") == std::string::npos ? "file:" + location : location;
}

} // namespace

int Check(int result) {
    if (result >= 0)
        return result;
    char reason[AV_ERROR_MAX_STRING_SIZE] = "";
    Api().av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(reason);
}

Input::Input(const std::string& location, std::stop_token stop) : mStop(std::move(stop)) {
    Open(ToFfmpegUrl(location));
}

Input::Input(ByteView file) : mFile(file) {
    const auto read = [](void* self, std::uint8_t* buffer, int size) {
        Input& input = *static_cast<Input*>(self);
        // A seek may have gone past the end, which makes this count negative; that is reported as
        // the end, just like zero.
        const auto count = static_cast<int>(std::min<std::int64_t>(size, std::ssize(input.mFile) - input.mPosition));
        if (count <= 0)
            return AVERROR_EOF;
        std::copy_n(input.mFile.begin() + input.mPosition, count, buffer);
        input.mPosition += count;
        return count;
    };
    const auto seek = [](void* self, std::int64_t offset, int whence) -> std::int64_t {
        Input& input = *static_cast<Input*>(self);
        // FFmpeg asks for the size this way, and the position must not move.
        if (whence == AVSEEK_SIZE)
            return std::ssize(input.mFile);
        return whence == SEEK_SET && offset >= 0 ? input.mPosition = offset : AVERROR(EINVAL);
    };
    constexpr int kBufferSize = 4096;
    // The callbacks get `this`, so the input has to stay at its address for as long as the reader
    // lives.
    mReader.reset(Api().avio_alloc_context(static_cast<std::uint8_t*>(Api().av_malloc(kBufferSize)), kBufferSize, 0,
                                           this, read, nullptr, seek));
    Open("");
}

void Input::FreeReader(AVIOContext** reader) {
    // Freeing the context does not free its buffer. FFmpeg may also have replaced the one first
    // allocated, so the buffer is taken from the context.
    Api().av_freep(&(*reader)->buffer);
    Api().avio_context_free(reader);
}

void Input::Open(const std::string& url) {
    Silence();
    AVDictionary* options = nullptr;
    Api().av_dict_set(&options, "format_whitelist", kFormats, 0);
    Api().av_dict_set(&options, "protocol_whitelist", kProtocols, 0);
    Api().av_dict_set(&options, "rw_timeout", kTimeoutMicroseconds, 0);
    Api().av_dict_set(&options, "tls_verify", "1", 0);

    AVFormatContext* format = Api().avformat_alloc_context();
    // When this is null, FFmpeg opens the URL itself; otherwise it reads through the callbacks.
    // `mReader` is declared before `mFormat` and so outlives the format that points to it.
    format->pb = mReader.get();
    format->interrupt_callback = {
        [](void* token) -> int { return static_cast<std::stop_token*>(token)->stop_requested(); }, &mStop};
    // On failure FFmpeg frees the context and sets `format` to null, so `mFormat` then owns
    // nothing. Options that it did not use stay in the dictionary, which is freed either way.
    const int opened = Api().avformat_open_input(&format, url.c_str(), nullptr, &options);
    Api().av_dict_free(&options);
    mFormat.reset(format);
    // What FFmpeg says of a file whose kind it knows but may not open here.
    if (opened == AVERROR(EINVAL))
        throw std::runtime_error("Not a film or sound of a kind that is played here: MP4, QuickTime, Matroska, WebM, "
                                 "WAV, Ogg, MP3 or FLAC");
    Check(opened);
    Check(Api().avformat_find_stream_info(format, nullptr));
}

const AVStream* Input::FindStream(AVMediaType type) const {
    const int index = Api().av_find_best_stream(mFormat.get(), type, -1, -1, nullptr, 0);
    return index < 0 ? nullptr : mFormat->streams[index];
}

const AVStream* Input::SelectStream(AVMediaType type) {
    const AVStream* selected = FindStream(type);
    // When there is no stream of the kind, all of them are discarded.
    for (AVStream* stream : std::span(mFormat->streams, mFormat->nb_streams))
        stream->discard = stream == selected ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    return selected;
}

double Input::Length() const {
    // An unknown duration is a negative value and comes out as 0. A duration of 2500000 is 2.5
    // seconds.
    return mFormat->duration > 0 ? static_cast<double>(mFormat->duration) / AV_TIME_BASE : 0;
}

double Input::StartTime() const {
    return mFormat->start_time > 0 ? static_cast<double>(mFormat->start_time) / AV_TIME_BASE : 0;
}

const AVPacket* Input::Read() {
    Api().av_packet_unref(mPacket.get());
    const int result = Api().av_read_frame(mFormat.get(), mPacket.get());
    if (result == AVERROR_EOF)
        return nullptr;
    Check(result);
    return mPacket.get();
}

void Input::Seek(double seconds) {
    // Callers count from the file's beginning, but stamps need not start at 0: with a start time
    // of 1.4, seeking to 2 asks for 3.4 seconds. Stream -1 means that the stamp is in units of
    // `AV_TIME_BASE`.
    const auto stamp = static_cast<int64_t>((seconds + StartTime()) * AV_TIME_BASE);
    Check(Api().av_seek_frame(mFormat.get(), -1, stamp, AVSEEK_FLAG_BACKWARD));
}

Decoder::Decoder(const Input& input, const AVStream& stream) : mStream(stream), mStartTime(input.StartTime()) {
    const AVCodec* codec = Api().avcodec_find_decoder(stream.codecpar->codec_id);
    Check(codec ? 0 : AVERROR_DECODER_NOT_FOUND);
    mCodec.reset(Api().avcodec_alloc_context3(codec));
    Check(Api().avcodec_parameters_to_context(mCodec.get(), stream.codecpar));
    mCodec->pkt_timebase = stream.time_base;
    mCodec->thread_count = 2;
    Check(Api().avcodec_open2(mCodec.get(), codec, nullptr));
}

void Decoder::Decode(const AVPacket* packet, const Receiver& receive) {
    if (packet && packet->stream_index != mStream.index)
        return;
    // The loop below empties the codec after each packet, so it has room for the next one.
    Check(Api().avcodec_send_packet(mCodec.get(), packet));
    for (;;) {
        const int result = Api().avcodec_receive_frame(mCodec.get(), mFrame.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return;
        Check(result);
        // A frame without a stamp counts as stamp 0. With a time base of 1/90000, stamp 180000 is
        // 2 seconds, less the file's start time.
        const int64_t stamp = mFrame->best_effort_timestamp == AV_NOPTS_VALUE ? 0 : mFrame->best_effort_timestamp;
        receive(*mFrame, static_cast<double>(stamp) * av_q2d(mStream.time_base) - mStartTime);
    }
}

void Decoder::Reset() {
    // This also lets a codec that was drained by a null packet take packets again.
    Api().avcodec_flush_buffers(mCodec.get());
}

Samples Resampler::Convert(const AVFrame& frame) {
    // The clone shares the sound data but has its own fields, so a missing channel layout can be
    // filled in without touching the caller's frame.
    const Frame source(Api().av_frame_clone(&frame));
    if (source->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        Api().av_channel_layout_default(&source->ch_layout, frame.ch_layout.nb_channels);
    const Frame converted(Api().av_frame_alloc());
    converted->format = AV_SAMPLE_FMT_FLT;
    converted->sample_rate = kSampleRate;
    Api().av_channel_layout_default(&converted->ch_layout, kSoundChannels);

    // This call sets the context up from the first frame, and refuses a later frame of another format.
    Check(Api().swr_convert_frame(mContext.get(), converted.get(), source.get()));
    // This sample format is interleaved, so all channels lie in the first plane, while
    // `nb_samples` counts per channel.
    const auto* first = reinterpret_cast<const float*>(converted->data[0]);
    return Samples(first, first + converted->nb_samples * kSoundChannels);
}

Samples Resampler::Flush() {
    // A resampler that never saw a frame has not been set up, and holds nothing.
    if (!Api().swr_is_initialized(mContext.get()))
        return {};
    // This is an upper bound; the buffer is cut down to what the conversion really gives.
    const int held = Api().swr_get_out_samples(mContext.get(), 0);
    if (held <= 0)
        return {};
    Samples samples(std::size_t(held) * kSoundChannels);
    auto* first = reinterpret_cast<std::uint8_t*>(samples.data());
    const int flushed = Check(Api().swr_convert(mContext.get(), &first, held, nullptr, 0));
    samples.resize(std::size_t(flushed) * kSoundChannels);
    return samples;
}

void Silence() {
    [[maybe_unused]] static const bool once = (Api().av_log_set_level(AV_LOG_QUIET), true);
}

} // namespace Engine::Ffmpeg
