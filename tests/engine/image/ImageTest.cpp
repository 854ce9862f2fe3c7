/*
 * Round-trips images through the codecs, and feeds the decoder files built by hand so that it
 * isn't only tested against its own encoder. Bitmap rows count from the bottom while files store
 * the top row first, so the test images are lopsided and a flip shows. Helpers append big-endian
 * numbers and checksummed chunks to assemble PNG files in many forms. Later tests cover damaged
 * files, header reading, resizing and the panorama made from cube faces.
 */
#include "engine/image/Codecs.h"
#include "engine/image/Panorama.h"
#include "engine/image/Resize.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>

using namespace Engine;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

/// Blue, with a red quarter at the top left.
Bitmap Flag() {
    Bitmap flag(64, 32, kBlue);
    // Row 0 is the lowest, so the block from y 16 to 31 fills the upper half.
    flag.SetBlock(0, 16, Bitmap(32, 16, kRed));
    return flag;
}

/// An uncompressed grey TIFF file, one pixel wide: white above black.
Bytes TinyTiff() {
    Bytes file{'I', 'I', 42, 0, 10, 0, 0, 0, 255, 0, 7, 0};
    const std::pair<int, uint8_t> tags[] = {{256, 1}, {257, 2}, {258, 8}, {262, 1}, {273, 8}, {278, 2}, {279, 2}};
    // Each tag becomes an entry of twelve bytes, low byte first: 256 is written as 0, 1. The
    // pixels 255 and 0 lie ahead of the entries, at offset 8.
    for (const auto& [tag, value] : tags)
        file.insert(file.end(), {uint8_t(tag), uint8_t(tag >> 8), 3, 0, 1, 0, 0, 0, value, 0, 0, 0});
    file.insert(file.end(), 4, 0);
    return file;
}

void AppendBigEndian(Bytes& bytes, uint32_t value) {
    // The shift is signed so that it can reach −8 and end the loop. 64 is written as 0, 0, 0, 64.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(uint8_t(value >> shift));
}

void AppendChunk(Bytes& file, std::string_view type, const Bytes& data) {
    AppendBigEndian(file, uint32_t(data.size()));
    // Taken after the length is written, because the checksum covers the type and data but not the
    // length, which counts the data alone.
    const size_t start = file.size();
    file.insert(file.end(), type.begin(), type.end());
    file.insert(file.end(), data.begin(), data.end());
    AppendBigEndian(file, uint32_t(crc32(0, file.data() + start, uInt(file.size() - start))));
}

/// A square PNG file written by hand, in any colour type and depth, whole or in the seven passes of interlacing: the
/// samples of the pixel at x, y (counted from the top) are `depth` bits each.
Bytes HandMadePng(int size, int type, int depth, bool interlaced,
                  const std::function<std::vector<int>(int, int)>& samples,
                  const std::vector<std::pair<std::string_view, Bytes>>& chunks) {
    // Where a pass starts and how far it steps in each direction. Together the seven passes visit
    // each pixel once.
    struct Pass {
        int x, y, dx, dy;
    };
    const std::vector<Pass> passes = interlaced
                                         ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                                             {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                                         : std::vector<Pass>{{0, 0, 1, 1}};
    Bytes raw;
    for (const Pass& pass : passes) {
        // A pass that starts outside the image has no rows, not even a filter byte. At size 7 none
        // is skipped, as the furthest start is 4; a size of 4 would skip two.
        if (pass.x >= size || pass.y >= size)
            continue;
        for (int y = pass.y; y < size; y += pass.dy) {
            raw.push_back(0); // No filter.
            // Samples are packed from the highest bit down, and each row starts afresh on a whole
            // byte.
            uint32_t bits = 0;
            int held = 0;
            for (int x = pass.x; x < size; x += pass.dx) {
                for (const int sample : samples(x, y)) {
                    // Bits already written move up and are cut off by the cast to a byte, so they
                    // need no clearing. At depth 2 the samples 1, 2, 3, 0 make the byte 01101100,
                    // or 108.
                    bits = (bits << depth) | uint32_t(sample);
                    // A loop, because one sample of 16 bits gives two bytes, the high one first.
                    for (held += depth; held >= 8; held -= 8)
                        raw.push_back(uint8_t(bits >> (held - 8)));
                }
            }
            // Fills the last byte with zeros on the right. Seven samples of 2 bits are 14 bits:
            // one full byte, then 6 bits moved up by 2.
            if (held > 0)
                raw.push_back(uint8_t(bits << (8 - held)));
        }
    }
    // The buffer starts at the largest size compression could need; compress() then sets the true
    // length and the rest is cut away.
    Bytes compressed(compressBound(uLong(raw.size())));
    uLongf length = compressed.size();
    EXPECT_EQ(compress(compressed.data(), &length, raw.data(), uLong(raw.size())), Z_OK);
    compressed.resize(length);

    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    AppendBigEndian(header, size);
    AppendBigEndian(header, size);
    header.insert(header.end(), {uint8_t(depth), uint8_t(type), 0, 0, uint8_t(interlaced)});
    AppendChunk(file, "IHDR", header);
    // The extra chunks go in ahead of the pixel data, since a palette must be known before the
    // pixels that use it.
    for (const auto& [name, data] : chunks)
        AppendChunk(file, name, data);
    AppendChunk(file, "IDAT", compressed);
    AppendChunk(file, "IEND", {});
    return file;
}

TEST(Bitmap, BlocksMustLieInside) {
    Bitmap flag = Flag();
    EXPECT_EQ(flag.Block(0, 16, 32, 16), Bitmap(32, 16, kRed));
    EXPECT_THROW(flag.SetBlock(33, 0, Bitmap(32, 16)), std::out_of_range);
    // 1 + INT_MAX overflows an int, so a bounds check that simply adds would let this block
    // through.
    EXPECT_THROW(flag.Block(1, 1, INT_MAX, 1), std::out_of_range);
    EXPECT_THROW(flag.At(0, -1), std::out_of_range);
    // Ten thousand million pixels are more than an int can count, so the size is refused before
    // anything is allocated.
    EXPECT_THROW(Bitmap(100000, 100000), std::invalid_argument);
    // The refused write above must not have changed a single pixel.
    EXPECT_EQ(flag, Flag());
}

TEST(Codecs, PngKeepsEveryPixel) {
    for (const PngEffort effort : {PngEffort::Small, PngEffort::Fast}) {
        SCOPED_TRACE(int(effort));
        Bitmap flag = Flag();
        EXPECT_EQ(DecodeImage(EncodePng(flag, {}, effort)), flag);
        // Up to here every pixel was opaque. One that isn't means alpha has to be stored and read
        // back exactly.
        flag.At(3, 4) = {10, 20, 30, 40};
        EXPECT_EQ(DecodeImage(EncodePng(flag, {}, effort)), flag);
        // Rows that each differ from the one above, which the quick filter stores as differences.
        for (int y = 0; y < flag.Height(); ++y)
            for (int x = 0; x < flag.Width(); ++x)
                flag.At(x, y) = {uint8_t(x * 7 + y * 13), uint8_t(x * y), uint8_t(255 - y * 5), 255};
        EXPECT_EQ(DecodeImage(EncodePng(flag, {}, effort)), flag);
        // Tall enough for the quick form's bands, each compressed apart, with and without alpha, and odd rows over.
        for (const int alpha : {255, 99}) {
            Bitmap tall(97, 1001);
            for (int y = 0; y < tall.Height(); ++y)
                for (int x = 0; x < tall.Width(); ++x)
                    tall.At(x, y) = {uint8_t(x * y), uint8_t(y / 3), uint8_t(x + y), uint8_t(x == 5 ? alpha : 255)};
            EXPECT_EQ(DecodeImage(EncodePng(tall, "<x:xmpmeta/>", effort)), tall);
        }
    }
}

TEST(Codecs, PngsOfEveryColourTypeAndDepthInterlacedOrNotReadAsTheirPixels) {
    // Four colours, of which one is partly transparent, in a pattern that no two passes of interlacing repeat.
    constexpr int kSize = 7;
    constexpr Color32 kColours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 96}};
    constexpr Color32 kGreys[] = {{0, 0, 0, 255}, {85, 85, 85, 255}, {170, 170, 170, 255}, {255, 255, 255, 96}};
    // Picks one of the four colours by position: (1, 0) gives 1, (0, 1) gives 2 and (1, 1) wraps
    // round to 0.
    const auto which = [](int x, int y) { return (x + 2 * y + x * y) % 4; };
    // Repeats the byte in both halves of 16 bits: 96 becomes 24672, or 0x6060, which reduces to
    // exactly 96 again.
    const auto wide = [](int value) { return value * 257; };
    Bytes palette;
    for (const Color32 colour : kColours)
        palette.insert(palette.end(), {colour.r, colour.g, colour.b});
    // Each case turns a colour into the samples its format stores. The two flags say what the
    // format can't hold: colour, or alpha.
    const struct {
        std::string_view name;
        int type, depth;
        std::function<std::vector<int>(Color32)> samples;
        std::vector<std::pair<std::string_view, Bytes>> chunks;
        bool grey = false, opaque = false;
    } cases[] = {
        {"RGBA",
         6,
         8,
         [](Color32 c) {
             return std::vector<int>{c.r, c.g, c.b, c.a};
         },
         {}},
        {"RGBA 16",
         6,
         16,
         [&](Color32 c) {
             return std::vector{wide(c.r), wide(c.g), wide(c.b), wide(c.a)};
         },
         {}},
        {"RGB 16",
         2,
         16,
         [&](Color32 c) {
             return std::vector{wide(c.r), wide(c.g), wide(c.b)};
         },
         {},
         false,
         true},
        {"grey 16 with alpha",
         4,
         16,
         [&](Color32 c) {
             return std::vector{wide(c.r), wide(c.a)};
         },
         {},
         true},
        {"grey 2 with a transparent grey",
         0,
         2,
         [](Color32 c) { return std::vector{c.r / 85}; },
         {{"tRNS", {0, 3}}},
         true},
        {"palette 2 with transparency",
         3,
         2,
         [](Color32 c) {
             // Finds the palette index from the channels: blue is 2, red with green is yellow at
             // 3, red alone is 0, and what remains is green at 1.
             return std::vector{c.b ? 2 : c.r ? (c.g ? 3 : 0) : 1};
         },
         {{"PLTE", palette}, {"tRNS", {255, 255, 255, 96}}}},
    };
    for (const auto& each : cases) {
        Bitmap expected(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                Color32 colour = (each.grey ? kGreys : kColours)[which(x, y)];
                if (each.opaque)
                    colour.a = 255;
                // The format marks one grey as transparent and can't say by how much. The
                // lightest, sample 3, has alpha 96 in the table but can only come back as 0.
                if (each.depth == 2 && each.grey && colour.a < 255)
                    colour.a = 0; // A transparent grey is wholly transparent.
                // The pattern counts rows from the top and the bitmap from the bottom, so file row
                // 0 lands in row 6.
                expected.At(x, kSize - 1 - y) = colour;
            }
        for (const bool interlaced : {false, true}) {
            SCOPED_TRACE(fmt::format("{}{}", each.name, interlaced ? ", interlaced" : ""));
            const auto samples = [&](int x, int y) {
                Color32 colour = (each.grey ? kGreys : kColours)[which(x, y)];
                return each.samples(colour);
            };
            EXPECT_EQ(DecodeImage(HandMadePng(kSize, each.type, each.depth, interlaced, samples, each.chunks)),
                      expected);
        }
    }
}

TEST(Codecs, JpegKeepsThePictureUpright) {
    // JPEG changes pixels slightly, so only places well inside each block are checked, and with
    // some slack. The three points together would reveal a flip in either direction.
    const Bitmap read = DecodeImage(EncodeJpeg(Flag(), 90));
    EXPECT_GT(read.At(4, 28).r, 240);
    EXPECT_GT(read.At(4, 4).b, 240);
    EXPECT_GT(read.At(60, 28).b, 240);
}

TEST(Codecs, TheFirstRowOfAFileIsTheTopOne) {
    const Bitmap read = DecodeImage(TinyTiff());
    EXPECT_EQ(read.At(0, 1), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(read.At(0, 0), (Color32{0, 0, 0, 255}));
}

TEST(Codecs, CutOrDamagedFilesAreRefusedWithoutHarm) {
    for (const Bytes& whole : {EncodePng(Flag()), EncodeJpeg(Flag()), TinyTiff()}) {
        // The TIFF file is 12 + 7 × 12 + 4 = 100 bytes, so cutting off 24 still ends it inside its
        // tag entries.
        for (size_t size : {size_t(0), size_t(5), whole.size() / 2, whole.size() - 24})
            EXPECT_THROW(DecodeImage(ByteView(whole).first(size)), ImageError) << size << " of " << whole.size();
        // Spoils one byte at a time. Decoding may then succeed with some picture or throw
        // ImageError; any other exception isn't caught here and fails the test.
        for (size_t place = 0; place < whole.size(); ++place) {
            Bytes damaged = whole;
            damaged[place] ^= 0x15;
            try {
                EXPECT_FALSE(DecodeImage(damaged).IsEmpty());
            } catch (const ImageError&) {
            }
        }
    }
    EXPECT_THROW(EncodePng({}), ImageError);
    EXPECT_THROW(EncodeJpeg({}), ImageError);
}

TEST(Codecs, TheSizeOfAPngOrJpegIsReadFromItsHeader) {
    const Bitmap flag = Flag();
    for (const Bytes& file : {EncodePng(flag), EncodeJpeg(flag)}) {
        const std::optional<ImageSize> size = ReadImageSize(file);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, 64);
        EXPECT_EQ(size->height, 32);
        // The format is recognised but the size is cut off, which is an error and not an empty
        // result.
        EXPECT_THROW(ReadImageSize(ByteView(file).first(10)), ImageError);
    }
    // A whole image in a format whose size isn't read from the header gives an empty optional; the
    // four GIF bytes below throw instead.
    EXPECT_FALSE(ReadImageSize(TinyTiff()));
    EXPECT_THROW(ReadImageSize(Bytes{'G', 'I', 'F', '8'}), ImageError);
}

TEST(Resize, BoxAveragesAndEnlargesWhileBilinearBlends) {
    // A quarter of the pixels are red: 255 / 4 is 63.75, rounded to 64, and three quarters of blue
    // are 191.25, rounded to 191.
    EXPECT_EQ(ResizeBox(Flag(), 1, 1).At(0, 0), (Color32{64, 0, 191, 255}));
    // At 2 × 2 each quarter is one even colour, so nothing is lost and enlarging by repetition
    // restores the flag exactly.
    EXPECT_EQ(ResizeBox(ResizeBox(Flag(), 2, 2), 64, 32), Flag());

    Bitmap pair(2, 1, {0, 0, 0, 255});
    pair.At(1, 0).r = 200;
    const Bitmap ramp = ResizeBilinear(pair, 4, 1);
    // Pixels are sampled at their centres. The four fall at −0.25, 0.25, 0.75 and 1.25 between the
    // two sources; the outer ones are clamped, the inner ones blend to 50 and 150.
    const int expected[] = {0, 50, 150, 200};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(ramp.At(x, 0).r, expected[x]);
}

TEST(Panorama, IsCentredOnForwardWithRightToItsRight) {
    CubeMap faces;
    for (size_t face = 0; face < faces.size(); ++face)
        faces[face] = Bitmap(4, 4, {uint8_t(face), 0, 0, 255});
    const Bitmap panorama = CubeToEquirectangular(faces, 64);
    ASSERT_EQ(panorama.Height(), 32);
    // One point for each face, in face order. Column 32 of 64 is straight ahead, 48 a quarter turn
    // to the right, 0 behind and 16 to the left. Row 31 is the top and row 0 the bottom, where a
    // single face fills the whole row and any column will do.
    const std::pair<int, int> centres[] = {{32, 16}, {48, 16}, {0, 16}, {16, 16}, {20, 31}, {20, 0}};
    for (size_t face = 0; face < faces.size(); ++face)
        EXPECT_EQ(panorama.At(centres[face].first, centres[face].second).r, face);
}

} // namespace
