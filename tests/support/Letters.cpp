/*
 * Draws block letters into pictures and recognises them again from the same glyph table and the
 * same test for an inked cell, so that both sides change together. Glyph rows run from the top and
 * picture rows from the bottom, so drawing and reading each flip the row.
 */
#include "support/Letters.h"

#include <array>

using namespace Engine;

namespace Testing::Letters {
namespace {

/// Seven rows of five cells, the top row first.
using Glyph = std::array<const char*, 7>;

// Null for a letter without a glyph, which Draw takes as nothing to draw.
const Glyph* GlyphOf(char letter) {
    static const std::array<std::pair<char, Glyph>, 11> glyphs = {{
        {'N', {"10001", "11001", "10101", "10101", "10011", "10001", "10001"}},
        {'E', {"11111", "10000", "10000", "11110", "10000", "10000", "11111"}},
        {'S', {"01111", "10000", "10000", "01110", "00001", "00001", "11110"}},
        {'W', {"10001", "10001", "10001", "10101", "10101", "10101", "01010"}},
        {'F', {"11111", "10000", "10000", "11110", "10000", "10000", "10000"}},
        {'R', {"11110", "10001", "10001", "11110", "10100", "10010", "10001"}},
        {'L', {"10000", "10000", "10000", "10000", "10000", "10000", "11111"}},
        {'P', {"11110", "10001", "10001", "11110", "10000", "10000", "10000"}},
        {'J', {"00111", "00010", "00010", "00010", "00010", "10010", "01100"}},
        {'G', {"01110", "10001", "10000", "10111", "10001", "10001", "01111"}},
        {'Q', {"01110", "10001", "10001", "10001", "10101", "10010", "01101"}},
    }};
    for (const auto& [name, glyph] : glyphs)
        if (name == letter)
            return &glyph;
    return nullptr;
}

/// Whether the cell at column `column` (from the left) and row `row` (from the top) of the 7 by 7 square is inked.
bool IsInked(const Glyph& glyph, int column, int row) {
    // The glyph fills columns 1 to 5, which leaves 0 and 6 as a blank margin.
    const int x = column - 1;
    return row >= 0 && row < 7 && x >= 0 && x < 5 && glyph[row][x] == '1';
}

} // namespace

Bitmap Face(char letter, Color32 background, int side) {
    Bitmap picture(side, side, background);
    Draw(picture, letter, 0, 0, side);
    return picture;
}

void Draw(Bitmap& picture, char letter, int x, int y, int side, Color32 ink) {
    const Glyph* glyph = GlyphOf(letter);
    if (!glyph)
        return;
    for (int py = 0; py < side; ++py)
        for (int px = 0; px < side; ++px) {
            // With a side of 70 a cell is 10 pixels wide: px 9 falls in column 0 and px 10 in
            // column 1. Likewise py 0 falls in row 6, the lowest.
            const int column = px * 7 / side;
            const int row = 6 - py * 7 / side;
            if (IsInked(*glyph, column, row) && picture.Contains(x + px, y + py))
                picture.At(x + px, y + py) = ink;
        }
}

char Read(const Bitmap& picture, int x, int y, int side) {
    std::array<std::array<bool, 7>, 7> inked{};
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 7; ++column) {
            // Odd multiples of a fourteenth are the cell centres: a side of 70 gives 5, 15 and so
            // on to 65.
            const int px = x + (2 * column + 1) * side / 14;
            const int py = y + (2 * (6 - row) + 1) * side / 14;
            if (!picture.Contains(px, py))
                return '?';
            const Color32 c = picture.At(px, py);
            // Dark means a channel average below 60: the default ink sums to 60, well under the
            // limit of 180.
            inked[row][column] = c.r + c.g + c.b < 3 * 60;
        }
    // Every letter of kAlphabet must have a glyph, as the pointer goes unchecked. All 49 cells
    // have to agree, margin included.
    for (const char letter : kAlphabet) {
        const Glyph& glyph = *GlyphOf(letter);
        bool same = true;
        for (int row = 0; row < 7 && same; ++row)
            for (int column = 0; column < 7 && same; ++column)
                same = inked[row][column] == IsInked(glyph, column, row);
        if (same)
            return letter;
    }
    return '?';
}

} // namespace Testing::Letters
