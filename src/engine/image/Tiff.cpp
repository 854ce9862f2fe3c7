/*
 * Decodes a TIFF picture from memory by giving libtiff callbacks that read, seek and report errors
 * on a `MemoryFile`. The size is read and checked before the pixel buffers are allocated; libtiff
 * then renders the whole picture into packed RGBA, which is unpacked to straight alpha. A failing
 * step throws with the last message that the error callback stored. The `MemoryFile` must outlive
 * the TIFF handle, which keeps a pointer to it.
 */
#include "engine/image/internal/Decoding.h"

#include <tiffio.h>

#include <algorithm>
#include <memory>
#include <string>

namespace Engine {
namespace {

/// A file in memory, behind the calls that libtiff makes to read one.
struct MemoryFile {
    ByteView bytes;
    uint64_t position = 0;
    // Stands in when libtiff fails without reporting a message.
    std::string error = "unreadable";

    static MemoryFile& From(void* handle) { return *static_cast<MemoryFile*>(handle); }

    static tmsize_t Read(thandle_t handle, void* destination, tmsize_t wanted) {
        MemoryFile& file = From(handle);
        // `Seek` accepts positions past the end, so the position is clamped before the span is
        // cut. With 100 bytes and the position at 90, a request for 20 copies 10; at or past the
        // end it copies none.
        const auto rest = file.bytes.subspan(std::min<uint64_t>(file.position, file.bytes.size()));
        const tmsize_t count = std::min<tmsize_t>(wanted, std::ssize(rest));
        std::copy_n(rest.begin(), count, static_cast<uint8_t*>(destination));
        file.position += count;
        return count;
    }

    static toff_t Seek(thandle_t handle, toff_t offset, int origin) {
        MemoryFile& file = From(handle);
        // Offsets are unsigned, and a negative one works by wrapping round: -4 from the end of 100
        // bytes gives 96.
        if (origin == SEEK_CUR)
            offset += file.position;
        if (origin == SEEK_END)
            offset += file.bytes.size();
        return file.position = offset;
    }

    static int OnError(TIFF*, void* handle, const char*, const char* format, va_list arguments) {
        char message[256];
        // Longer messages are cut to 255 characters and stay terminated.
        std::vsnprintf(message, sizeof message, format, arguments);
        From(handle).error = message;
        // A result other than 0 tells libtiff not to call its global handler as well.
        return 1;
    }

    static tmsize_t Write(thandle_t, void*, tmsize_t) { return 0; }
    static int Close(thandle_t) { return 0; }
    static toff_t Size(thandle_t handle) { return From(handle).bytes.size(); }
    static int OnWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }
};

std::unique_ptr<TIFF, decltype(&TIFFClose)> Open(MemoryFile& file) {
    const std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> options(TIFFOpenOptionsAlloc(),
                                                                                   TIFFOpenOptionsFree);
    // No single allocation by libtiff may exceed the bytes of the largest RGBA picture allowed,
    // whatever the file claims.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), 4 * Bitmap::kMaxPixels);
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), MemoryFile::OnError, &file);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), MemoryFile::OnWarning, nullptr);
    // The "m" turns off memory mapping, so the two mapping callbacks can be null.
    return {TIFFClientOpenExt("picture", "rm", &file, MemoryFile::Read, MemoryFile::Write, MemoryFile::Seek,
                              MemoryFile::Close, MemoryFile::Size, nullptr, nullptr, options.get()),
            TIFFClose};
}

/// libtiff hands out colours multiplied by their alpha.
Color32 Unpack(uint32_t packed) {
    // Division by alpha undoes the multiplication, rounding down: 64 at alpha 128 becomes 127.
    // Alpha 0 would divide by zero and gives black; a colour above its alpha is capped at 255.
    const uint32_t alpha = TIFFGetA(packed);
    const auto straight = [alpha](uint32_t value) {
        return static_cast<uint8_t>(alpha == 0 ? 0 : std::min(value * 255 / alpha, 255U));
    };
    return {straight(TIFFGetR(packed)), straight(TIFFGetG(packed)), straight(TIFFGetB(packed)),
            static_cast<uint8_t>(alpha)};
}

} // namespace

Bitmap DecodeTiff(ByteView bytes) {
    MemoryFile file{.bytes = bytes};
    const auto require = [&](bool succeeded) {
        if (!succeeded)
            throw ImageError("Corrupt TIFF picture: " + file.error);
    };

    const auto tiff = Open(file);
    require(tiff != nullptr);
    // A missing tag leaves its 0, which `BitmapToDecodeInto` rejects.
    uint32_t width = 0;
    uint32_t height = 0;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    Bitmap picture = BitmapToDecodeInto(width, height);
    std::vector<uint32_t> packed(picture.Pixels().size());
    // The bottom row comes first, as in `Bitmap`, so the pixels can be copied in order. The final
    // 1 makes libtiff stop at the first error instead of carrying on with a damaged picture.
    require(TIFFReadRGBAImageOriented(tiff.get(), width, height, packed.data(), ORIENTATION_BOTLEFT, 1) != 0);
    std::ranges::transform(packed, picture.Pixels().begin(), Unpack);
    return picture;
}

} // namespace Engine
