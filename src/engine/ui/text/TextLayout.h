#pragma once

#include "engine/ui/graphics/UiMesh.h"
#include "engine/ui/text/ShapedText.h"

namespace Engine {

/// What happens to text for which its rectangle is too small. The first line is always shown.
enum class TextOverflow { Visible, Truncate, Ellipsis };

/// The room that a text gets, and how it is set there.
struct TextFrame {
    Rect rect;
    float fontSize = 16;
    /// The shares of the free room that are left of and above the text.
    Vector2 alignment;
    float lineSpacing = 1;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Visible;
};

/// A shaped text set in lines, in the space of its frame's rectangle.
class TextLayout {
public:
    struct Piece {
        TextCluster cluster;
        float x = 0;
        float width = 0;
    };
    struct Line {
        /// From left to right.
        std::vector<Piece> pieces;
        /// Byte offsets; a line feed belongs to neither line.
        size_t begin = 0;
        size_t end = 0;
        /// Without the spaces at its end.
        Rect box;
        float baseline = 0;
    };

    TextLayout() = default;
    TextLayout(const ShapedText& text, const TextFrame& frame);

    const std::vector<Line>& Lines() const { return mLines; }
    float FontSize() const { return mFrame.fontSize; }
    /// The size of the lines that are shown.
    Vector2 Size() const { return mSize; }
    /// Whether all of the text is inside the frame, with no word split.
    bool Fits() const { return mFits; }

    /// A rectangle without width, as high as the line, before the character at a byte offset.
    Rect CaretAt(size_t offset) const;
    /// The byte offset of the caret position nearest to a point.
    size_t OffsetAt(Vector2 point) const;
    /// The rectangles that cover the characters between two byte offsets.
    std::vector<Rect> RangeRects(size_t begin, size_t end) const;
    /// The cluster under a point, if any.
    const TextCluster* ClusterAt(Vector2 point) const;

    /// Adds the glyphs, with the atlas's texture coordinates. Colours from markup take `color`'s opacity.
    void AddTo(UiMesh& mesh, const ShapedText& text, Color color) const;

private:
    void Align();
    const Line& LineAt(float y) const;

    TextFrame mFrame;
    std::vector<Line> mLines{1};
    Vector2 mSize;
    bool mFits = true;
};

/// The largest font size from `minSize` up to the frame's own at which the text fits, or `minSize`.
float BestFitSize(const ShapedText& text, TextFrame frame, float minSize);

} // namespace Engine
