#pragma once

#include "engine/base/Files.h"
#include "engine/image/Bitmap.h"

#include <optional>
#include <stdexcept>
#include <string_view>

namespace Engine {

/// Tells why a picture could not be decoded or encoded.
class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr int kDefaultJpegQuality = 75;

// Every codec may run on any thread, and throws `ImageError`.

/// Decodes a PNG, JPEG or TIFF file, which it tells apart by their first bytes.
Bitmap DecodeImage(ByteView file);
Bitmap DecodePng(ByteView file);
Bitmap DecodeJpeg(ByteView file);
Bitmap DecodeTiff(ByteView file);

struct ImageSize {
    int width = 0;
    int height = 0;
};

/// The size that a PNG or JPEG file gives in its header, read without decoding the picture; nothing for a TIFF file,
/// whose size can sit anywhere in it. Throws for a header that `DecodeImage` would refuse.
std::optional<ImageSize> ReadImageSize(ByteView file);

/// How hard a PNG encoder works at making the file small. `Fast` suits screenshots, which must not hold up the frames:
/// two and a half to three times as quick on one thread, for files up to a seventh larger, and a picture of 128 rows or
/// more is compressed in bands on up to eight threads at once.
enum class PngEffort { Small, Fast };

/// `xmp` is a metadata packet to embed. An opaque picture is written without its alpha channel.
Bytes EncodePng(const Bitmap& picture, std::string_view xmp = {}, PngEffort effort = PngEffort::Small);
Bytes EncodeJpeg(const Bitmap& picture, int quality = kDefaultJpegQuality, std::string_view xmp = {});

/// Writes a JPEG file when the name ends in ".jpg" or ".jpeg", else a PNG file. Throws when it cannot be written.
void SaveImage(const Bitmap& picture, const std::string& file, int jpegQuality = kDefaultJpegQuality,
               PngEffort effort = PngEffort::Small);

} // namespace Engine
