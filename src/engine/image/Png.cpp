#include "engine/image/internal/Decoding.h"

#include <png.h>

#include <memory>
#include <string>

namespace Engine {
namespace {

constexpr int kCompressionLevel = 3; // Thrice as quick as the default, for files a tenth larger.
// Each row against the one above it, at zlib's quickest level: the adaptive choice of a filter for every row costs
// more than the compression itself.
constexpr int kFastCompressionLevel = 1;

/// Owns libpng's writing state and collects what it writes.
class PngWriter {
public:
    PngWriter()
        : mPng(png_create_write_struct(PNG_LIBPNG_VER_STRING, this, OnError, nullptr)),
          mInfo(png_create_info_struct(mPng)) {}
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
    ~PngWriter() { png_destroy_write_struct(&mPng, &mInfo); }

    Bytes Write(const Bitmap& picture, std::string xmp, PngEffort effort) {
        if (setjmp(png_jmpbuf(mPng)))
            throw ImageError("Cannot encode a PNG picture: " + mError);
        WriteFile(picture, xmp, effort);
        return std::move(mFile);
    }

private:
    /// An error jumps out of this function: it must hold nothing that needs destroying.
    void WriteFile(const Bitmap& picture, std::string& xmp, PngEffort effort) {
        const bool opaque = picture.IsOpaque();
        png_set_write_fn(mPng, this, OnData, [](png_structp) {});
        if (effort == PngEffort::Fast) {
            png_set_compression_level(mPng, kFastCompressionLevel);
            png_set_filter(mPng, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
        } else {
            png_set_compression_level(mPng, kCompressionLevel);
        }
        png_set_IHDR(mPng, mInfo, picture.Width(), picture.Height(), 8,
                     opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        if (!xmp.empty()) {
            char key[] = "XML:com.adobe.xmp";
            png_text text{};
            text.compression = PNG_ITXT_COMPRESSION_NONE;
            text.key = key;
            text.text = xmp.data();
            png_set_text(mPng, mInfo, &text, 1);
        }
        png_write_info(mPng, mInfo);
        if (opaque)
            png_set_filler(mPng, 0, PNG_FILLER_AFTER);
        for (int y = picture.Height() - 1; y >= 0; --y) {
            png_write_row(mPng, reinterpret_cast<png_const_bytep>(picture.Row(y).data()));
        }
        png_write_end(mPng, nullptr);
    }

    static void OnData(png_structp png, png_bytep data, size_t size) {
        Bytes& file = static_cast<PngWriter*>(png_get_io_ptr(png))->mFile;
        file.insert(file.end(), data, data + size);
    }

    static void OnError(png_structp png, png_const_charp message) {
        static_cast<PngWriter*>(png_get_error_ptr(png))->mError = message;
        png_longjmp(png, 1);
    }

    Bytes mFile;
    std::string mError;
    png_structp mPng;
    png_infop mInfo;
};

} // namespace

Bitmap DecodePng(ByteView file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::unique_ptr<png_image, decltype(&png_image_free)> owner(&image, png_image_free);
    const auto require = [&](int succeeded) {
        if (!succeeded)
            throw ImageError(fmt::format("Corrupt PNG picture: {}", image.message));
    };

    require(png_image_begin_read_from_memory(&image, file.data(), file.size()));
    Bitmap picture = BitmapToDecodeInto(image.width, image.height);
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    const int upwardStride = -4 * picture.Width();
    require(png_image_finish_read(&image, nullptr, picture.Pixels().data(), upwardStride, nullptr));
    return picture;
}

ImageSize ReadPngSize(ByteView file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::unique_ptr<png_image, decltype(&png_image_free)> owner(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size()))
        throw ImageError(fmt::format("Corrupt PNG picture: {}", image.message));
    return CheckedSize(image.width, image.height);
}

Bytes EncodePng(const Bitmap& picture, std::string_view xmp, PngEffort effort) {
    if (picture.IsEmpty())
        throw ImageError("Cannot encode an empty picture");
    return PngWriter().Write(picture, std::string(xmp), effort);
}

} // namespace Engine
