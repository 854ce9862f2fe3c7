#include "engine/image/internal/Decoding.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Engine {
namespace {

constexpr int kCompressionLevel = 3; // Thrice as quick as the default, for files a tenth larger.
// For quick pictures, each row against the one above it, at zlib's quickest level: the adaptive choice of a filter
// for every row costs more than the compression itself.
constexpr int kFastCompressionLevel = 1;
/// A quick picture is compressed in bands of rows on threads of their own, each band without the others' history:
/// bands of fewer rows would make the file larger for little time saved.
constexpr int kRowsInABand = 64;
constexpr unsigned kMostBands = 8;

/// Owns libpng's writing state and collects what it writes.
class PngWriter {
public:
    PngWriter()
        : mPng(png_create_write_struct(PNG_LIBPNG_VER_STRING, this, OnError, nullptr)),
          mInfo(png_create_info_struct(mPng)) {}
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
    ~PngWriter() { png_destroy_write_struct(&mPng, &mInfo); }

    Bytes Write(const Bitmap& picture, std::string xmp) {
        if (setjmp(png_jmpbuf(mPng)))
            throw ImageError("Cannot encode a PNG picture: " + mError);
        WriteFile(picture, xmp);
        return std::move(mFile);
    }

private:
    /// An error jumps out of this function: it must hold nothing that needs destroying.
    void WriteFile(const Bitmap& picture, std::string& xmp) {
        const bool opaque = picture.IsOpaque();
        png_set_write_fn(mPng, this, OnData, [](png_structp) {});
        png_set_compression_level(mPng, kCompressionLevel);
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

/// The quick form: the rows filtered against the ones above and compressed at zlib's quickest level, in bands that
/// are compressed at once on as many threads, each ending on a byte boundary so that the bands follow one another in
/// one stream. Written without libpng, which compresses a picture in one piece.
class QuickPngWriter {
public:
    explicit QuickPngWriter(const Bitmap& picture) : mPicture(picture), mOpaque(picture.IsOpaque()) {}

    Bytes Write(std::string_view xmp) {
        const int bandCount = int(std::clamp(unsigned(mPicture.Height() / kRowsInABand), 1u,
                                             std::clamp(std::thread::hardware_concurrency(), 1u, kMostBands)));
        std::vector<Band> bands(bandCount);
        {
            std::vector<std::jthread> helpers;
            for (int band = 1; band < bandCount; ++band)
                helpers.emplace_back([&, band] { Compress(band, bandCount, bands[band]); });
            Compress(0, bandCount, bands[0]);
        }
        Bytes stream{0x78, 0x01}; // Deflate with a window of 32 KiB, at the quickest level.
        uLong checksum = 0;
        for (const Band& band : bands) {
            if (!band.error.empty())
                throw ImageError("Cannot encode a PNG picture: " + band.error);
            stream.insert(stream.end(), band.compressed.begin(), band.compressed.end());
            checksum = &band == bands.data() ? band.checksum
                                             : adler32_combine(checksum, band.checksum, z_off_t(band.rawBytes));
        }
        AppendBigEndian(stream, std::uint32_t(checksum));

        Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        Bytes header;
        AppendBigEndian(header, std::uint32_t(mPicture.Width()));
        AppendBigEndian(header, std::uint32_t(mPicture.Height()));
        // 8 bits a channel, RGB or RGBA; deflate, adaptive filters (of which each row takes one), no interlacing.
        header.insert(header.end(), {8, std::uint8_t(mOpaque ? 2 : 6), 0, 0, 0});
        AppendChunk(file, "IHDR", header);
        if (!xmp.empty()) {
            // Its keyword, uncompressed, with no language tag and no translated keyword.
            constexpr std::string_view kKeyword("XML:com.adobe.xmp\0\0\0\0\0", 22);
            Bytes text(kKeyword.begin(), kKeyword.end());
            text.insert(text.end(), xmp.begin(), xmp.end());
            AppendChunk(file, "iTXt", text);
        }
        AppendChunk(file, "IDAT", stream);
        AppendChunk(file, "IEND", {});
        return file;
    }

private:
    struct Band {
        Bytes compressed;
        uLong checksum = 0;
        std::size_t rawBytes = 0;
        std::string error;
    };

    /// The band's rows as the file holds them, top first, each after its filter's byte.
    Bytes Filter(int band, int bandCount) const {
        const int height = mPicture.Height();
        const int first = int(std::int64_t(height) * band / bandCount);
        const int end = int(std::int64_t(height) * (band + 1) / bandCount);
        const int channels = mOpaque ? 3 : 4;
        const std::size_t rowBytes = std::size_t(mPicture.Width()) * channels;
        Bytes filtered((rowBytes + 1) * std::size_t(end - first));
        std::uint8_t* out = filtered.data();
        // Counted from the top, as the file is; the picture's rows count from the bottom.
        for (int row = first; row < end; ++row) {
            const std::span<const Color32> pixels = mPicture.Row(height - 1 - row);
            const Color32* above = row > 0 ? mPicture.Row(height - row).data() : nullptr;
            *out++ = above ? 2 : 0; // Up, or None for the first row, which has nothing above it.
            for (std::size_t x = 0; x < pixels.size(); ++x) {
                const Color32 pixel = pixels[x];
                const Color32 up = above ? above[x] : Color32{0, 0, 0, 0};
                *out++ = std::uint8_t(pixel.r - up.r);
                *out++ = std::uint8_t(pixel.g - up.g);
                *out++ = std::uint8_t(pixel.b - up.b);
                if (!mOpaque)
                    *out++ = std::uint8_t(pixel.a - up.a);
            }
        }
        return filtered;
    }

    void Compress(int band, int bandCount, Band& result) const {
        const Bytes filtered = Filter(band, bandCount);
        result.rawBytes = filtered.size();
        result.checksum = adler32(adler32(0, nullptr, 0), filtered.data(), uInt(filtered.size()));
        z_stream zip{};
        // Raw deflate: the stream's header and checksum are written once for all bands.
        if (deflateInit2(&zip, kFastCompressionLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
            result.error = "zlib cannot start";
            return;
        }
        // A sync flush ends a band on a byte boundary, with a bound of its own on what it adds.
        result.compressed.resize(deflateBound(&zip, uLong(filtered.size())) + 16);
        zip.next_in = const_cast<Bytef*>(filtered.data());
        zip.avail_in = uInt(filtered.size());
        zip.next_out = result.compressed.data();
        zip.avail_out = uInt(result.compressed.size());
        const bool last = band == bandCount - 1;
        const int status = deflate(&zip, last ? Z_FINISH : Z_SYNC_FLUSH);
        if (status != (last ? Z_STREAM_END : Z_OK) || zip.avail_in != 0)
            result.error = zip.msg ? zip.msg : "zlib ran out of room";
        result.compressed.resize(zip.total_out);
        deflateEnd(&zip);
    }

    static void AppendBigEndian(Bytes& bytes, std::uint32_t value) {
        bytes.insert(bytes.end(), {std::uint8_t(value >> 24), std::uint8_t(value >> 16), std::uint8_t(value >> 8),
                                   std::uint8_t(value)});
    }

    static void AppendChunk(Bytes& file, const char (&type)[5], const Bytes& data) {
        AppendBigEndian(file, std::uint32_t(data.size()));
        const std::size_t start = file.size();
        file.insert(file.end(), type, type + 4);
        file.insert(file.end(), data.begin(), data.end());
        AppendBigEndian(file, std::uint32_t(crc32(0, file.data() + start, uInt(file.size() - start))));
    }

    const Bitmap& mPicture;
    const bool mOpaque;
};

/// Owns libpng's reading state, and reads a picture of any of the format's colour types and depths as 8-bit sRGB
/// with straight alpha. libpng's simplified reader shuffles the rows of 16-bit interlaced pictures.
class PngReader {
public:
    explicit PngReader(ByteView file)
        : mFile(file), mPng(png_create_read_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning)),
          mInfo(png_create_info_struct(mPng)) {
        if (!mPng || !mInfo)
            throw ImageError("Cannot decode a PNG picture: libpng cannot start");
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&mPng, &mInfo, nullptr); }

    Bitmap Read() {
        if (mFile.size() < 8 || png_sig_cmp(mFile.data(), 0, 8) != 0)
            throw ImageError("Corrupt PNG picture: not a PNG file");
        // Nothing that owns memory may live in the frames that an error jumps out of.
        if (setjmp(png_jmpbuf(mPng)))
            throw ImageError("Corrupt PNG picture: " + mError);
        png_set_read_fn(mPng, this, OnRead);
        png_read_info(mPng, mInfo);
        mPicture = BitmapToDecodeInto(png_get_image_width(mPng, mInfo), png_get_image_height(mPng, mInfo));
        SetTransforms();
        mRows.resize(mPicture.Height());
        // Rows are counted downwards in the file, upwards in the picture.
        for (int y = 0; y < mPicture.Height(); ++y)
            mRows[y] = reinterpret_cast<png_bytep>(mPicture.Row(mPicture.Height() - 1 - y).data());
        png_read_image(mPng, mRows.data());
        png_read_end(mPng, nullptr);
        return std::move(mPicture);
    }

private:
    void SetTransforms() {
        // A picture that tells its gamma is brought to sRGB; one that does not is taken to be sRGB.
        png_set_alpha_mode(mPng, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
        png_set_expand(mPng); // Palettes, greys of fewer than 8 bits and transparent colours.
        png_set_scale_16(mPng);
        png_set_gray_to_rgb(mPng);
        png_set_add_alpha(mPng, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(mPng);
        png_read_update_info(mPng, mInfo);
        if (png_get_rowbytes(mPng, mInfo) != sizeof(Color32) * size_t(mPicture.Width()))
            png_error(mPng, "the picture's rows do not convert to 8-bit RGBA");
    }

    static void OnRead(png_structp png, png_bytep data, size_t size) {
        PngReader& reader = *static_cast<PngReader*>(png_get_io_ptr(png));
        if (size > reader.mFile.size() - reader.mRead)
            png_error(png, "the file is cut short");
        std::memcpy(data, reader.mFile.data() + reader.mRead, size);
        reader.mRead += size;
    }

    static void OnError(png_structp png, png_const_charp message) {
        static_cast<PngReader*>(png_get_error_ptr(png))->mError = message;
        png_longjmp(png, 1);
    }

    /// Such as a colour profile that does not match its sRGB tag: the picture is still read.
    static void OnWarning(png_structp, png_const_charp) {}

    ByteView mFile;
    size_t mRead = 0;
    std::string mError;
    Bitmap mPicture;
    std::vector<png_bytep> mRows;
    png_structp mPng;
    png_infop mInfo;
};

} // namespace

Bitmap DecodePng(ByteView file) {
    return PngReader(file).Read();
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
    if (effort == PngEffort::Fast)
        return QuickPngWriter(picture).Write(xmp);
    return PngWriter().Write(picture, std::string(xmp));
}

} // namespace Engine
