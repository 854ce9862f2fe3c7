/*
 * Encodes pictures and optional sound into an MP4 held in memory. EncodeFilm sets up the encoders,
 * adds their streams to an Output, writes the header, then all pictures, then the sound, and takes
 * the bytes after the trailer. That order is fixed: the header needs every stream, and the codecs
 * get their final parameters when AddStream opens them. FFmpeg's status codes go through Check,
 * which throws on failure.
 */
#include "engine/video/FilmEncoder.h"

#include "engine/audio/Ffmpeg.h"
#include "engine/video/internal/PixelConverter.h"

extern "C" {
#include <libavutil/opt.h>
}

namespace Engine {
namespace {

using Ffmpeg::Check;

/// An MP4 file being written to memory.
class Output {
public:
    Output() {
        Check(Ffmpeg::Api().avformat_alloc_output_context2(&mFormat, nullptr, "mp4", nullptr));
        Check(Ffmpeg::Api().avio_open_dyn_buf(&mFormat->pb));
    }
    // The destructor frees the context, so a copy would free it twice.
    Output(const Output&) = delete;

    ~Output() {
        std::uint8_t* bytes = nullptr;
        // Freeing the format context does not free its buffer, so the buffer is closed and
        // released first, while the context still points to it.
        Ffmpeg::Api().avio_close_dyn_buf(mFormat->pb, &bytes);
        Ffmpeg::Api().av_free(bytes);
        Ffmpeg::Api().avformat_free_context(mFormat);
    }

    /// Opens the codec and gives the number of its stream.
    int AddStream(AVCodecContext& codec) {
        // MP4 keeps the codec's setup data in the file header, not in the packets. The flag has to
        // be set before opening, and the parameters are copied after it, when that data exists.
        codec.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(Ffmpeg::Api().avcodec_open2(&codec, nullptr, nullptr));
        AVStream* stream = Ffmpeg::Api().avformat_new_stream(mFormat, nullptr);
        stream->time_base = codec.time_base;
        Check(Ffmpeg::Api().avcodec_parameters_from_context(stream->codecpar, &codec));
        return stream->index;
    }

    void Begin() { Check(Ffmpeg::Api().avformat_write_header(mFormat, nullptr)); }

    /// A null frame ends the stream.
    void Write(int stream, AVCodecContext& codec, const AVFrame* frame) {
        // The encoder may hold frames back, so one frame can yield no packet or several. The null
        // frame at the end drains what is left.
        Check(Ffmpeg::Api().avcodec_send_frame(&codec, frame));
        const Ffmpeg::Packet packet(Ffmpeg::Api().av_packet_alloc());
        while (Ffmpeg::Api().avcodec_receive_packet(&codec, packet.get()) == 0) {
            if (codec.codec_type == AVMEDIA_TYPE_VIDEO)
                packet->duration = 1;
            Ffmpeg::Api().av_packet_rescale_ts(packet.get(), codec.time_base, mFormat->streams[stream]->time_base);
            packet->stream_index = stream;
            Check(Ffmpeg::Api().av_interleaved_write_frame(mFormat, packet.get()));
        }
    }

    Bytes End() {
        // The trailer writes the index without which the file cannot be played, so it comes before
        // the buffer is read.
        Check(Ffmpeg::Api().av_write_trailer(mFormat));
        std::uint8_t* bytes = nullptr;
        const int size = Ffmpeg::Api().avio_get_dyn_buf(mFormat->pb, &bytes);
        // Copied, because the buffer still belongs to the context and goes with the destructor.
        return Bytes(bytes, bytes + size);
    }

private:
    AVFormatContext* mFormat = nullptr;
};

Ffmpeg::Codec MakeEncoder(AVCodecID id) {
    const AVCodec* encoder = Ffmpeg::Api().avcodec_find_encoder(id);
    // Check takes status codes, so a missing encoder is turned into one.
    Check(encoder ? 0 : AVERROR_ENCODER_NOT_FOUND);
    return Ffmpeg::Codec(Ffmpeg::Api().avcodec_alloc_context3(encoder));
}

Ffmpeg::Codec MakePictureEncoder(const Bitmap& first, int picturesPerSecond) {
    Ffmpeg::Codec codec = MakeEncoder(AV_CODEC_ID_H264);
    codec->width = first.Width();
    codec->height = first.Height();
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one picture, so a picture's index is its timestamp.
    codec->time_base = {1, picturesPerSecond};
    // A key frame at least once a second, which keeps seeking quick.
    codec->gop_size = picturesPerSecond;
    Ffmpeg::Api().av_opt_set(codec->priv_data, "preset", "superfast", 0);
    return codec;
}

Ffmpeg::Codec MakeSoundEncoder() {
    Ffmpeg::Codec codec = MakeEncoder(AV_CODEC_ID_AAC);
    codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec->sample_rate = kSampleRate;
    // One tick is one sample, so timestamps count samples per channel.
    codec->time_base = {1, kSampleRate};
    Ffmpeg::Api().av_channel_layout_default(&codec->ch_layout, kSoundChannels);
    return codec;
}

void WritePictures(Output& output, int stream, AVCodecContext& codec, const FilmSource& source, const Bitmap& first) {
    PixelConverter converter;
    for (int index = 0; index < source.pictureCount; ++index) {
        // The first picture was already fetched for its size, and the source is to be asked once
        // for each index.
        const Bitmap picture = index == 0 ? first : source.picture(index);
        Check(picture.Width() == codec.width && picture.Height() == codec.height ? 0 : AVERROR_INPUT_CHANGED);
        const Ffmpeg::Frame frame(Ffmpeg::Api().av_frame_alloc());
        frame->format = codec.pix_fmt;
        frame->width = codec.width;
        frame->height = codec.height;
        frame->pts = index;
        // The buffer's size follows from format, width and height, so these are set before it.
        Check(Ffmpeg::Api().av_frame_get_buffer(frame.get(), 0));
        converter.ToFrame(picture, *frame);
        output.Write(stream, codec, frame.get());
    }
    output.Write(stream, codec, nullptr);
}

void WriteSound(Output& output, int stream, AVCodecContext& codec, const Samples& sound) {
    const auto total = static_cast<int>(sound.size() / kSoundChannels);
    // The frame size is known once the codec is open, so AddStream must have run. With 1024, a
    // sound of 2500 samples gives frames of 1024, 1024 and 452.
    for (int first = 0; first < total; first += codec.frame_size) {
        const Ffmpeg::Frame frame(Ffmpeg::Api().av_frame_alloc());
        frame->format = codec.sample_fmt;
        frame->nb_samples = std::min(codec.frame_size, total - first);
        frame->pts = first;
        Ffmpeg::Api().av_channel_layout_default(&frame->ch_layout, kSoundChannels);
        Check(Ffmpeg::Api().av_frame_get_buffer(frame.get(), 0));
        for (int channel = 0; channel < kSoundChannels; ++channel)
            for (int i = 0; i < frame->nb_samples; ++i)
                reinterpret_cast<float*>(frame->data[channel])[i] = sound[(first + i) * kSoundChannels + channel];
        output.Write(stream, codec, frame.get());
    }
    output.Write(stream, codec, nullptr);
}

} // namespace

Bytes EncodeFilm(const FilmSource& source) {
    Ffmpeg::Silence();
    const Bitmap first = source.picture(0);
    const Ffmpeg::Codec pictures = MakePictureEncoder(first, source.picturesPerSecond);
    const Ffmpeg::Codec sound = source.sound.empty() ? nullptr : MakeSoundEncoder();

    Output output;
    const int pictureStream = output.AddStream(*pictures);
    const int soundStream = sound ? output.AddStream(*sound) : -1;
    output.Begin();
    WritePictures(output, pictureStream, *pictures, source, first);
    if (sound)
        WriteSound(output, soundStream, *sound, source.sound);
    return output.End();
}

} // namespace Engine
