/*
 * Makes reference pictures, compares others with them by colour, and packs a glTF document with
 * its buffer into one binary file.
 */
#include "support/Pictures.h"

using namespace Engine;

namespace Testing {

Bitmap Quarters(int side) {
    const int half = side / 2;
    // White is the fill that shows wherever no block is set, so the bottom right needs none.
    Bitmap picture(side, side, {255, 255, 255, 255});
    picture.SetBlock(0, half, Bitmap(half, half, {255, 0, 0, 255}));
    picture.SetBlock(half, half, Bitmap(half, half, {0, 255, 0, 255}));
    picture.SetBlock(0, 0, Bitmap(half, half, {0, 0, 255, 255}));
    return picture;
}

void ExpectQuarters(const Bitmap& picture) {
    // Samples lie at 3/8 and 5/8 of each side, clear of the seams: for 64 pixels that is 24 and
    // 40, with the seam at 32.
    const int x = picture.Width() / 8;
    const int y = picture.Height() / 8;
    EXPECT_THAT(picture.At(3 * x, 5 * y), LooksLike("#F00", 12));
    EXPECT_THAT(picture.At(5 * x, 5 * y), LooksLike("#0F0", 12));
    EXPECT_THAT(picture.At(3 * x, 3 * y), LooksLike("#00F", 12));
    EXPECT_THAT(picture.At(5 * x, 3 * y), LooksLike("#FFF", 12));
}

// Pictures of different sizes count as wholly apart, two empty ones as equal; alpha is ignored.
float ShareApart(const Bitmap& first, const Bitmap& second, int tolerance) {
    if (first.Width() != second.Width() || first.Height() != second.Height())
        return 1;
    long apart = 0;
    for (int y = 0; y < first.Height(); ++y)
        for (int x = 0; x < first.Width(); ++x) {
            const Color32 a = first.At(x, y);
            const Color32 b = second.At(x, y);
            apart += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > tolerance;
        }
    return first.IsEmpty() ? 0 : float(apart) / float(first.Width() * first.Height());
}

Bytes Glb(const Json& document, ByteView buffer) {
    std::string text = document.Dump();
    // Both chunks are padded to a multiple of 4, the text with spaces: 13 bytes become 16.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    const size_t bufferSize = (buffer.size() + 3) / 4 * 4;

    Bytes file;
    const auto appendWords = [&](std::initializer_list<size_t> words) {
        for (size_t word : words)
            file.insert(file.end(), {uint8_t(word), uint8_t(word >> 8), uint8_t(word >> 16), uint8_t(word >> 24)});
    };
    // The 28 bytes are seven words of 4: five before the text and two before the buffer.
    const size_t total = 28 + text.size() + bufferSize;
    appendWords({0x46546C67, 2, total, text.size(), 0x4E4F534A});
    file.insert(file.end(), text.begin(), text.end());
    appendWords({bufferSize, 0x004E4942});
    file.insert(file.end(), buffer.begin(), buffer.end());
    file.resize(total);
    return file;
}

} // namespace Testing
