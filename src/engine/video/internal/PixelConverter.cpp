/*
 * Converts decoded frames to RGBA bitmaps and bitmaps to a codec's format through libswscale. Both
 * directions keep their scaler in `mContext`, which is rebuilt when size or format changes, so a
 * converter used for one direction and one film sets it up once. Bitmaps store their bottom row
 * first and frames their top row, so each direction also flips the picture.
 */
#include "engine/video/internal/PixelConverter.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <cstring>

namespace Engine {

PixelConverter::~PixelConverter() {
    // A null context is allowed here, as in a converter that was not used.
    Ffmpeg::Api().sws_freeContext(mContext);
}

Bitmap PixelConverter::ToBitmap(const AVFrame& frame) {
    // The call may free the old context and return another, so the result has to replace the
    // member.
    mContext = Ffmpeg::Api().sws_getCachedContext(mContext, frame.width, frame.height,
                                                  static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                                  AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    Ffmpeg::Check(mContext ? 0 : AVERROR_INVALIDDATA);
    const int* matrix = Ffmpeg::Api().sws_getCoefficients(frame.colorspace);
    constexpr int kUnchanged = 1 << 16;
    // Set for each frame, since colour space and range can change while the size stays. The output
    // has full range; 1 << 16 is 1.0 in fixed point for contrast and saturation.
    Ffmpeg::Api().sws_setColorspaceDetails(mContext, matrix, frame.color_range == AVCOL_RANGE_JPEG, matrix, 1, 0,
                                           kUnchanged, kUnchanged);

    // The converter writes past the end of a row, which only a frame's padded buffers allow.
    const Ffmpeg::Frame converted(Ffmpeg::Api().av_frame_alloc());
    converted->format = AV_PIX_FMT_RGBA;
    converted->width = frame.width;
    converted->height = frame.height;
    Ffmpeg::Check(Ffmpeg::Api().av_frame_get_buffer(converted.get(), 64));
    Ffmpeg::Check(Ffmpeg::Api().sws_scale(mContext, frame.data, frame.linesize, 0, frame.height, converted->data,
                                          converted->linesize));

    Bitmap picture(frame.width, frame.height);
    for (int y = 0; y < frame.height; ++y) {
        // At a height of 1080, frame row 0 goes to bitmap row 1079. Copying by row leaves out the
        // padding of the frame's lines.
        const std::span<Color32> row = picture.Row(frame.height - 1 - y);
        std::memcpy(row.data(), converted->data[0] + std::ptrdiff_t(y) * converted->linesize[0], row.size_bytes());
    }
    return picture;
}

void PixelConverter::ToFrame(const Bitmap& picture, AVFrame& frame) {
    mContext = Ffmpeg::Api().sws_getCachedContext(mContext, frame.width, frame.height, AV_PIX_FMT_RGBA, frame.width,
                                                  frame.height, static_cast<AVPixelFormat>(frame.format), SWS_BILINEAR,
                                                  nullptr, nullptr, nullptr);
    Ffmpeg::Check(mContext ? 0 : AVERROR(EINVAL));
    const std::span<const Color32> top = picture.Row(picture.Height() - 1);
    const std::uint8_t* planes[4] = {&top[0].r};
    // Starting at the top row and stepping backwards flips the picture without a copy: a width of
    // 4 gives a stride of -16 bytes.
    const int strides[4] = {-static_cast<int>(top.size_bytes())};
    Ffmpeg::Check(Ffmpeg::Api().sws_scale(mContext, planes, strides, 0, frame.height, frame.data, frame.linesize));
}

} // namespace Engine
