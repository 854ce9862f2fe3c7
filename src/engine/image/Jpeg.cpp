/*
 * Decodes and encodes JPEG pictures with libjpeg, whose C-style failures become `ImageError`. Each
 * entry point declares a `JpegErrors`, then a codec that points to it, and runs the library calls
 * inside `Guard`. With that order of declaration the codec is destroyed while its error handler
 * still exists. Rows pass directly between the library and the bitmap, flipped by `Scanline`.
 */
#include "engine/image/internal/Decoding.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <jpeglib.h>
// Needs the header above.
#include <jerror.h>

namespace Engine {
namespace {

/// Turns libjpeg's failures, which end the process by default, into exceptions.
class JpegErrors : public jpeg_error_mgr {
public:
    JpegErrors() {
        jpeg_std_error(this);
        // Set after `jpeg_std_error`, which fills in all the handlers and would overwrite these
        // two.
        error_exit = Fail;
        emit_message = OnMessage;
    }

    /// A failure jumps out of `steps`: it must hold nothing that needs destroying.
    template <class Steps>
    void Guard(std::string_view failure, Steps steps) {
        // `setjmp` returns 0 at first, so `steps` runs; `Fail` comes back here with 1. Throwing
        // from here keeps the exception from passing through the library's C frames.
        if (setjmp(mEscape))
            throw ImageError(fmt::format("{}: {}", failure, mMessage));
        steps();
    }

private:
    [[noreturn]] static void Fail(j_common_ptr codec) {
        // Valid only while `err` points to a `JpegErrors`, as each entry point sets it.
        auto* errors = static_cast<JpegErrors*>(codec->err);
        errors->format_message(codec, errors->mMessage);
        std::longjmp(errors->mEscape, 1);
    }

    /// The library only warns of missing data, and fills the rest of the picture with grey.
    static void OnMessage(j_common_ptr codec, int) {
        // These two warnings are made failures, so a truncated file is refused. Other messages are
        // dropped instead of printed.
        if (codec->err->msg_code == JWRN_JPEG_EOF || codec->err->msg_code == JWRN_HIT_MARKER)
            Fail(codec);
    }

    std::jmp_buf mEscape{};
    char mMessage[JMSG_LENGTH_MAX]{};
};

struct Decompressor : jpeg_decompress_struct {
    ~Decompressor() { jpeg_destroy_decompress(this); }
};

/// Compresses into a buffer of its own.
struct Compressor : jpeg_compress_struct {
    ~Compressor() {
        jpeg_destroy_compress(this);
        std::free(buffer);
    }

    // Starts null so that `jpeg_mem_dest` allocates the memory itself; the library leaves freeing
    // it to the caller.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
};

/// JPEG rows are counted downwards. The library's row type is not const, even for reading.
JSAMPROW Scanline(const Bitmap& picture, JDIMENSION line) {
    return reinterpret_cast<JSAMPROW>(const_cast<Color32*>(picture.Row(picture.Height() - 1 - line).data()));
}

/// Pictures made for print hold inverted ink amounts, black in the fourth channel.
void InksToColors(Bitmap& picture) {
    for (Color32& pixel : picture.Pixels()) {
        // 255 means no ink, so multiplying darkens: an ink of 200 with a black of 128 gives 25600
        // / 255 = 100.
        const auto darken = [black = pixel.a](uint8_t ink) { return static_cast<uint8_t>(ink * black / 255); };
        pixel = {darken(pixel.r), darken(pixel.g), darken(pixel.b), 255};
    }
}

} // namespace

Bitmap DecodeJpeg(ByteView file) {
    JpegErrors errors;
    // Zeroed, so that destroying it does nothing if creation failed.
    Decompressor codec{};
    codec.err = &errors;
    // Declared outside the guarded steps, so a jump out of them skips no destructor and the pixels
    // are freed normally.
    Bitmap picture;
    errors.Guard("Corrupt JPEG picture", [&] {
        jpeg_create_decompress(&codec);
        jpeg_mem_src(&codec, file.data(), file.size());
        jpeg_read_header(&codec, TRUE);
        picture = BitmapToDecodeInto(codec.image_width, codec.image_height);
        // The library cannot convert four-ink pictures to RGB, so they stay CMYK. They also take
        // four bytes a pixel, which fit the bitmap until `InksToColors` converts them. The choice
        // must precede `jpeg_start_decompress`.
        if (codec.out_color_space != JCS_CMYK)
            codec.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&codec);
        while (codec.output_scanline < codec.output_height) {
            JSAMPROW row = Scanline(picture, codec.output_scanline);
            jpeg_read_scanlines(&codec, &row, 1);
        }
    });
    if (codec.out_color_space == JCS_CMYK)
        InksToColors(picture);
    return picture;
}

ImageSize ReadJpegSize(ByteView file) {
    JpegErrors errors;
    Decompressor codec{};
    codec.err = &errors;
    errors.Guard("Corrupt JPEG picture", [&] {
        jpeg_create_decompress(&codec);
        jpeg_mem_src(&codec, file.data(), file.size());
        jpeg_read_header(&codec, TRUE);
    });
    return CheckedSize(codec.image_width, codec.image_height);
}

Bytes EncodeJpeg(const Bitmap& picture, int quality, std::string_view xmp) {
    // The zero byte that ends the identifier is added as a character, since a literal would lose
    // it. The string is built outside the guarded steps because it needs destroying.
    const std::string xmpSegment = std::string("http://ns.adobe.com/xap/1.0/") + '\0' + std::string(xmp);
    JpegErrors errors;
    Compressor codec{};
    codec.err = &errors;
    errors.Guard("Cannot encode a JPEG picture", [&] {
        jpeg_create_compress(&codec);
        jpeg_mem_dest(&codec, &codec.buffer, &codec.size);
        codec.image_width = picture.Width();
        codec.image_height = picture.Height();
        codec.input_components = 4;
        // The fourth byte is skipped: alpha is dropped, not blended.
        codec.in_color_space = JCS_EXT_RGBA;
        // Needs the input colour space set above, and resets the quality, so `jpeg_set_quality`
        // must follow.
        jpeg_set_defaults(&codec);
        jpeg_set_quality(&codec, quality, TRUE);
        jpeg_start_compress(&codec, TRUE);
        if (!xmp.empty()) {
            // Markers are accepted only between the start of compression and the first row. The
            // library refuses a segment above 65533 bytes, which ends in an `ImageError`.
            jpeg_write_marker(&codec, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(xmpSegment.data()),
                              static_cast<unsigned>(xmpSegment.size()));
        }
        while (codec.next_scanline < codec.image_height) {
            JSAMPROW row = Scanline(picture, codec.next_scanline);
            jpeg_write_scanlines(&codec, &row, 1);
        }
        // Flushes the last bytes and stores the final address and size in `buffer` and `size`,
        // which the copy below reads.
        jpeg_finish_compress(&codec);
    });
    return Bytes(codec.buffer, codec.buffer + codec.size);
}

} // namespace Engine
