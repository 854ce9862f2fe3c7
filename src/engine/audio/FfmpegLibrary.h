#pragma once

// Private to the audio and video libraries. FFmpeg, and the hundred and more libraries that it needs in turn, are
// loaded when the first sound or film is opened: linked in, they would cost every start of the program their
// relocations, some 40 ms, also when nothing plays.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

// clang-format off
#define ENGINE_FFMPEG_FUNCTIONS(X)                                                                                     \
    X(av_channel_layout_default) X(av_dict_free) X(av_dict_set) X(av_find_best_stream) X(av_frame_alloc)               \
    X(av_frame_clone) X(av_frame_free) X(av_frame_get_buffer) X(av_free) X(av_freep) X(av_interleaved_write_frame)     \
    X(av_log_set_level) X(av_malloc) X(av_opt_set) X(av_packet_alloc) X(av_packet_free) X(av_packet_rescale_ts)        \
    X(av_packet_unref) X(av_read_frame) X(av_seek_frame) X(av_strerror) X(av_write_trailer) X(avcodec_alloc_context3)  \
    X(avcodec_find_decoder) X(avcodec_find_encoder) X(avcodec_flush_buffers) X(avcodec_free_context) X(avcodec_open2)  \
    X(avcodec_parameters_from_context) X(avcodec_parameters_to_context) X(avcodec_receive_frame)                       \
    X(avcodec_receive_packet) X(avcodec_send_frame) X(avcodec_send_packet) X(avformat_alloc_context)                   \
    X(avformat_alloc_output_context2) X(avformat_close_input) X(avformat_find_stream_info) X(avformat_free_context)     \
    X(avformat_new_stream) X(avformat_open_input) X(avformat_write_header) X(avio_alloc_context) X(avio_close_dyn_buf)  \
    X(avio_context_free) X(avio_get_dyn_buf) X(avio_open_dyn_buf) X(swr_alloc) X(swr_convert) X(swr_convert_frame)      \
    X(swr_free) X(swr_get_out_samples) X(swr_is_initialized)                                                           \
    X(sws_freeContext) X(sws_getCachedContext) X(sws_getCoefficients) X(sws_scale) X(sws_setColorspaceDetails)
// clang-format on

namespace Engine::Ffmpeg {

/// The FFmpeg functions that the engine calls, by their own names.
struct Functions {
#define ENGINE_FFMPEG_POINTER(name) decltype(&::name) name = nullptr;
    ENGINE_FFMPEG_FUNCTIONS(ENGINE_FFMPEG_POINTER)
#undef ENGINE_FFMPEG_POINTER
};

/// Loads the libraries on the first call, from any thread. Throws `std::runtime_error`, naming the library or the
/// function, when one is missing; and again on each later call.
const Functions& Api();

// To own FFmpeg's objects, whose freeing functions are loaded.
inline void FreePacket(AVPacket** packet) {
    Api().av_packet_free(packet);
}
inline void FreeFrame(AVFrame** frame) {
    Api().av_frame_free(frame);
}
inline void FreeCodec(AVCodecContext** codec) {
    Api().avcodec_free_context(codec);
}
inline void CloseInput(AVFormatContext** format) {
    Api().avformat_close_input(format);
}
inline void FreeResampler(SwrContext** context) {
    Api().swr_free(context);
}

} // namespace Engine::Ffmpeg
