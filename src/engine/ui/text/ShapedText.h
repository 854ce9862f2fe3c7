#pragma once

#include "engine/ui/text/FontLibrary.h"

#include <span>

namespace Engine {

/// The smallest piece of text that can be placed, wrapped or selected: a letter with its marks.
struct TextCluster {
    /// Byte offsets in the text.
    uint32_t begin = 0;
    uint32_t end = 0;
    uint32_t firstGlyph = 0;
    uint32_t glyphCount = 0;
    uint32_t span = 0;
    uint32_t typeface = 0;
    /// In ems.
    float advance = 0;
    /// The embedding levels of the cluster and of its paragraph: odd ones run from right to left.
    uint8_t level = 0;
    uint8_t paragraphLevel = 0;
    bool mayStartLine = false;
    bool isSpace = false;
    bool isLineEnd = false;
};

/// Text turned into glyphs, in reading order. It holds for every size and width, so it is made once for each text.
struct ShapedText {
    StyledText source;
    std::vector<Typeface> typefaces;
    std::vector<ShapedGlyph> glyphs;
    std::vector<TextCluster> clusters;
    /// Stands for what is cut off.
    TextCluster ellipsis;
    /// Of the main font, in ems.
    float ascent = 0;
    float descent = 0;

    const TextStyle& StyleOf(const TextCluster& cluster) const { return source.spans[cluster.span].style; }
    std::span<const ShapedGlyph> GlyphsOf(const TextCluster& cluster) const {
        return std::span(glyphs).subspan(cluster.firstGlyph, cluster.glyphCount);
    }
};

/// Without `rightToLeft`, each paragraph runs the way of its first letter. Bytes that are not UTF-8 become U+FFFD and
/// are noted in the source's `problem`.
ShapedText ShapeText(StyledText text, const std::shared_ptr<const FontFace>& ownFont = {}, bool rightToLeft = false);

} // namespace Engine
