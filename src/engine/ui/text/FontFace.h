#pragma once

#include "engine/base/Files.h"
#include "engine/base/Maths.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

/// One glyph as the shaper placed it, in ems.
struct ShapedGlyph {
    uint32_t index = 0;
    /// The UTF-16 position of the first character that it stands for.
    uint32_t cluster = 0;
    float advance = 0;
    Vector2 offset;
};

/// The coverage of one glyph, rows from the bottom; `left` and `bottom` lead there from the pen.
struct GlyphImage {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

/// One font file: shapes text and draws glyphs.
class FontFace {
public:
    /// Throws when the bytes are no scalable font.
    explicit FontFace(Bytes file);
    ~FontFace();

    /// Above and below the baseline, in ems; both positive.
    float Ascent() const;
    float Descent() const;
    bool Has(char32_t character) const;

    /// Shapes a stretch of one script and direction, with its neighbours as context. Glyphs come from left to right.
    /// Optional ligatures are off, so that a caret can stand between any two letters.
    std::vector<ShapedGlyph> Shape(std::u16string_view text, size_t begin, size_t end, bool rightToLeft) const;
    /// The one glyph that the font makes of a whole word, as icon fonts do, or 0.
    uint32_t Ligature(std::string_view word) const;

    /// `shift` moves the glyph right by a fraction of a pixel.
    GlyphImage Draw(uint32_t glyph, float pixelsPerEm, float shift, bool embolden, bool slant) const;

private:
    struct Handles;
    std::unique_ptr<Handles> mHandles;
};

} // namespace Engine
