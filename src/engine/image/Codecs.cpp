/*
 * Picks a codec by a file's first bytes when reading, and by the ending of its name when writing.
 */
#include "engine/image/internal/Decoding.h"

namespace Engine {

using namespace std::string_view_literals;

Bitmap DecodeImage(ByteView file) {
    const std::string_view bytes = AsText(file);
    if (bytes.starts_with("\x89PNG"))
        return DecodePng(file);
    if (bytes.starts_with("\xFF\xD8"))
        return DecodeJpeg(file);
    // The `sv` suffix keeps the zero byte in the comparison; a plain literal would stop there and
    // reduce the second signature to "MM".
    if (bytes.starts_with("II*\0"sv) || bytes.starts_with("MM\0*"sv))
        return DecodeTiff(file);
    throw ImageError("Not a PNG, JPEG or TIFF picture");
}

std::optional<ImageSize> ReadImageSize(ByteView file) {
    const std::string_view bytes = AsText(file);
    if (bytes.starts_with("\x89PNG"))
        return ReadPngSize(file);
    if (bytes.starts_with("\xFF\xD8"))
        return ReadJpegSize(file);
    if (bytes.starts_with("II*\0"sv) || bytes.starts_with("MM\0*"sv))
        return std::nullopt;
    throw ImageError("Not a PNG, JPEG or TIFF picture");
}

void SaveImage(const Bitmap& picture, const std::string& file, int jpegQuality, PngEffort effort) {
    // `jpegQuality` has no effect on a PNG file, nor `effort` on a JPEG one.
    const bool isJpeg = Paths::Ending(file) == ".jpg" || Paths::Ending(file) == ".jpeg";
    Files::Write(file, isJpeg ? EncodeJpeg(picture, jpegQuality) : EncodePng(picture, {}, effort));
}

} // namespace Engine
