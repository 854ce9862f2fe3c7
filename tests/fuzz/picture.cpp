// A picture in PNG, JPEG or TIFF, as downloads, panorama folders, film folders and models bring them.

#include "engine/image/Codecs.h"
#include "fuzz/Fuzzing.h"

using namespace Engine;

namespace {

/// Larger pictures are decoded, but not written back, which would only make each run slower.
constexpr long long kMostPixelsToWrite = 1 << 16;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::Environment::Get();
    Bitmap picture;
    try {
        picture = DecodeImage(ByteView(data, size));
    } catch (const ImageError&) {
        return 0;
    }
    const long long pixels = static_cast<long long>(picture.Width()) * picture.Height();
    if (picture.Width() <= 0 || picture.Height() <= 0 || pixels > Bitmap::kMaxPixels ||
        static_cast<long long>(picture.Pixels().size()) != pixels)
        Fuzzing::Fail("A decoded picture has a size that its pixels do not fill");
    // The application writes what it decoded as PNG, in screenshots and caches: that must lose nothing.
    if (pixels <= kMostPixelsToWrite && DecodePng(EncodePng(picture)) != picture)
        Fuzzing::Fail("A picture changes when written as PNG and read back");
    return 0;
}
