/*
 * Breaks shaped text into lines inside a frame and answers questions about the result: caret
 * positions, hits, selection rectangles and the mesh to draw. LineSetter first cuts, shortens and
 * reorders lines around a top of 0, with y growing upwards; the constructor then measures them and
 * Align moves them into the frame once. Ems turn into real lengths here, by multiplying with the
 * size of each cluster's style. Pieces keep indices into the shaped text, so drawing needs the
 * same text the layout was made from. BestFitSize repeats whole layouts to find a font size.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/internal/text/GlyphAtlas.h"

#include <unicode/ubidi.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Keeps a text from wrapping in a rectangle that was sized for it and lost a little to rounding.
constexpr float kSlack = 0.01f;
constexpr float kBestFitPrecision = 0.25f;
// In ems.
constexpr float kRuleThickness = 0.07f;
// Heights are measured from the baseline, so a negative one lies below it.
constexpr float kUnderlineHeight = -0.17f;
constexpr float kStrikethroughHeight = 0.26f;

using Piece = TextLayout::Piece;
using Line = TextLayout::Line;

float WidthOf(std::span<const Piece> pieces) {
    float width = 0;
    for (const Piece& piece : pieces)
        width += piece.width;
    return width;
}

// Works on reading order, so it must run before PutInVisualOrder. The span points into `pieces`
// and covers all of them when there is nothing but spaces.
std::span<Piece> TrailingSpaces(std::vector<Piece>& pieces) {
    const auto last =
        std::find_if(pieces.rbegin(), pieces.rend(), [](const Piece& piece) { return !piece.cluster.isSpace; });
    return {last.base(), pieces.end()};
}

float InkWidth(std::vector<Piece>& pieces) {
    return WidthOf(pieces) - WidthOf(TrailingSpaces(pieces));
}

void PutInVisualOrder(std::vector<Piece>& pieces) {
    if (std::ranges::all_of(pieces, [](const Piece& piece) { return piece.cluster.level == 0; }))
        return;
    std::vector<UBiDiLevel> levels;
    for (const Piece& piece : pieces)
        levels.push_back(piece.cluster.level);
    std::vector<int32_t> order(pieces.size());
    // `order` lists, from left to right, the reading index of each piece: levels 0, 1, 1 give 0,
    // 2, 1.
    ubidi_reorderVisual(levels.data(), static_cast<int32_t>(levels.size()), order.data());
    std::vector<Piece> visual;
    for (int32_t index : order)
        visual.push_back(pieces[static_cast<size_t>(index)]);
    pieces = std::move(visual);
}

/// The x of the side of a piece at which reading it starts, or ends.
float SideOf(const Piece& piece, bool start) {
    // A piece read from right to left starts at its right side: at x 10 with width 4 its start is
    // 14 and its end 10.
    const bool leftToRight = piece.cluster.level % 2 == 0;
    return start == leftToRight ? piece.x : piece.x + piece.width;
}

/// Cuts a text into lines, each with its left edge at 0, the first with its top at 0.
class LineSetter {
public:
    LineSetter(const ShapedText& text, const TextFrame& frame) : mText(text), mFrame(frame) {}

    bool Fits() const { return mFits; }

    std::vector<Line> Set() {
        const size_t count = mText.clusters.size();
        std::vector<Line> lines;
        // `begin` may equal `count`, so empty text still gets one line and a final line end is
        // followed by an empty one.
        for (size_t begin = 0, previous = 0; begin <= count;) {
            const size_t end = FindLineEnd(begin, mFrame.wrap);
            // Line spacing is counted in heights of the line before: under a line with top 0 and
            // height 12, a spacing of 1.5 puts the next top at -18.
            const float top =
                lines.empty() ? 0 : lines.back().box.Max().y - lines.back().box.height * mFrame.lineSpacing;
            Line line = MakeLine(begin, end, top, false);
            const bool tooLow = -line.box.y > mFrame.rect.height + kSlack;
            mFits = mFits && !tooLow;
            // The first line is kept however low the frame is, so there is always at least one
            // line. LineAt and CaretAt depend on that.
            if (tooLow && !lines.empty() && mFrame.overflow != TextOverflow::Visible) {
                // The last visible line is made again without wrapping, up to the end of its
                // paragraph, so the ellipsis lands where the width runs out and not at the old
                // word break. If only an empty line was dropped, there is nothing to mark.
                if (mFrame.overflow == TextOverflow::Ellipsis && begin < count)
                    lines.back() = MakeLine(previous, FindLineEnd(previous, false), lines.back().box.Max().y, true);
                break;
            }
            lines.push_back(std::move(line));
            previous = begin;
            // A line end is skipped and belongs to neither line; after a wrap the next line starts
            // at the very cluster that did not fit.
            begin = end == count || mText.clusters[end].isLineEnd ? end + 1 : end;
        }
        return lines;
    }

private:
    float SizeOf(const TextCluster& cluster) const { return mText.StyleOf(cluster).SizeAt(mFrame.fontSize); }
    Piece PieceOf(const TextCluster& cluster) const { return {cluster, 0, cluster.advance * SizeOf(cluster)}; }
    float Room() const { return mFrame.rect.width + kSlack; }

    size_t FindLineEnd(size_t begin, bool wrap) {
        size_t lastBreak = begin;
        float width = 0;
        for (size_t i = begin; i < mText.clusters.size(); ++i) {
            const TextCluster& cluster = mText.clusters[i];
            if (cluster.isLineEnd)
                return i;
            // Noted before the width is tested, so a cluster that overflows can itself start the
            // next line.
            if (cluster.mayStartLine)
                lastBreak = i;
            width += cluster.advance * SizeOf(cluster);
            // Spaces never force a wrap, as they may hang outside. Requiring `i > begin` leaves at
            // least one cluster on each line, which keeps Set moving forward.
            if (wrap && width > Room() && !cluster.isSpace && i > begin) {
                // Cutting inside a word counts as not fitting, so BestFitSize prefers a smaller
                // size to a broken word.
                mFits = mFits && lastBreak > begin;
                return lastBreak > begin ? lastBreak : i;
            }
        }
        return mText.clusters.size();
    }

    size_t ByteOf(size_t cluster) const {
        return cluster < mText.clusters.size() ? mText.clusters[cluster].begin : mText.source.text.size();
    }

    Line MakeLine(size_t begin, size_t end, float top, bool continues) {
        Line line{{}, ByteOf(begin), ByteOf(end), {}, 0};
        // A line without clusters takes the label's font size, which gives blank lines their
        // height.
        float size = begin == end ? mFrame.fontSize : 0;
        for (size_t i = begin; i < end; ++i) {
            line.pieces.push_back(PieceOf(mText.clusters[i]));
            size = std::max(size, SizeOf(mText.clusters[i]));
        }
        // Also catches lines that wrapping could not help, such as a single cluster wider than the
        // frame.
        const bool tooWide = InkWidth(line.pieces) > Room();
        mFits = mFits && !tooWide;
        if (continues || (tooWide && mFrame.overflow != TextOverflow::Visible))
            Shorten(line);

        const float height = size * (mText.ascent + mText.descent);
        // The ink has to be measured before Place, which leaves the pieces in visual order.
        line.box = {0, top - height, InkWidth(line.pieces), height};
        line.baseline = top - size * mText.ascent;
        Place(line.pieces);
        return line;
    }

    void Shorten(Line& line) const {
        std::vector<Piece>& pieces = line.pieces;
        const bool marked = mFrame.overflow == TextOverflow::Ellipsis;
        TextCluster ellipsis = mText.ellipsis;
        // With the paragraph's level, the ellipsis comes last in its reading direction: at the
        // left in a right-to-left paragraph.
        if (!pieces.empty())
            ellipsis.level = ellipsis.paragraphLevel = pieces.front().cluster.paragraphLevel;
        float width = WidthOf(pieces) + (marked ? PieceOf(ellipsis).width : 0);
        // Trailing spaces go as well, so that the ellipsis follows a letter. With room for 50, six
        // letters of 10 and an ellipsis of 10, two letters are dropped. If none fits, the ellipsis
        // stands alone even when it is too wide.
        while (!pieces.empty() && (width > Room() || pieces.back().cluster.isSpace)) {
            width -= pieces.back().width;
            line.end = pieces.back().cluster.begin;
            pieces.pop_back();
        }
        // An empty byte range at the cut, since the ellipsis is no part of the source.
        ellipsis.begin = ellipsis.end = static_cast<uint32_t>(line.end);
        if (marked)
            pieces.push_back(PieceOf(ellipsis));
    }

    /// Spaces at the end of a line hang outside it, on the side where its paragraph ends.
    static void Place(std::vector<Piece>& pieces) {
        float x = 0;
        for (Piece& space : TrailingSpaces(pieces)) {
            // Taking the paragraph's level moves the spaces to its end when the pieces are
            // reordered. In a right-to-left paragraph that is the left, so x starts below 0: a
            // space of width 5 is placed at -5 and the ink begins at 0.
            space.cluster.level = space.cluster.paragraphLevel;
            x -= space.cluster.level % 2 == 1 ? space.width : 0;
        }
        PutInVisualOrder(pieces);
        for (Piece& piece : pieces) {
            piece.x = x;
            x += piece.width;
        }
    }

    const ShapedText& mText;
    const TextFrame& mFrame;
    bool mFits = true;
};

} // namespace

TextLayout::TextLayout(const ShapedText& text, const TextFrame& frame) : mFrame(frame) {
    LineSetter setter(text, frame);
    mLines = setter.Set();
    mFits = setter.Fits();
    // The first top is still 0 here, so `-line.box.y` is the depth of a line's bottom. This has to
    // be measured before Align moves the boxes.
    for (const Line& line : mLines)
        mSize = Max(mSize, Vector2{line.box.width, -line.box.y});
    Align();
}

void TextLayout::Align() {
    const Rect& rect = mFrame.rect;
    const float top = rect.Max().y - (rect.height - mSize.y) * mFrame.alignment.y;
    for (Line& line : mLines) {
        line.box.x = rect.x + (rect.width - line.box.width) * mFrame.alignment.x;
        line.box.y += top;
        line.baseline += top;
        for (Piece& piece : line.pieces)
            piece.x += line.box.x;
    }
}

Rect TextLayout::CaretAt(size_t offset) const {
    // Picks the last line beginning at or before the offset, so the offset of a wrap belongs to
    // the lower line. The first line begins at 0, which keeps `std::prev` valid.
    const Line& line = *std::prev(std::ranges::upper_bound(mLines, offset, {}, &Line::begin));
    // Offsets that were cut off, or lie past the text, show the caret at the end of the line.
    offset = std::min(offset, line.end);
    float x = line.box.x;
    for (const Piece& piece : line.pieces) {
        // The piece that contains the offset decides. One that merely ends there is a substitute,
        // needed at the end of a line, and the search goes on after it.
        if (piece.cluster.begin <= offset && offset < piece.cluster.end) {
            x = SideOf(piece, true);
            break;
        }
        if (piece.cluster.end == offset)
            x = SideOf(piece, false);
    }
    return {x, line.box.y, 0, line.box.height};
}

const Line& TextLayout::LineAt(float y) const {
    // The search leaves out the last line, so a point below everything falls to that line, and one
    // above everything to the first.
    return *std::find_if(mLines.begin(), mLines.end() - 1, [&](const Line& line) { return y >= line.box.y; });
}

size_t TextLayout::OffsetAt(Vector2 point) const {
    const Line& line = LineAt(point.y);
    // The end of a wrapped line is the start of the next one, where the caret would be shown.
    const bool wrapped = &line != &mLines.back() && (&line + 1)->begin == line.end;
    size_t nearest = line.begin;
    float least = kInfinity;
    for (const Piece& piece : line.pieces) {
        // Both sides of a piece compete, so a click on the right half of a left-to-right letter
        // puts the caret after it.
        for (const bool start : {true, false}) {
            const size_t offset = start ? piece.cluster.begin : piece.cluster.end;
            const float distance = std::abs(SideOf(piece, start) - point.x);
            if (distance < least && !(wrapped && offset == line.end)) {
                least = distance;
                nearest = offset;
            }
        }
    }
    return nearest;
}

std::vector<Rect> TextLayout::RangeRects(size_t begin, size_t end) const {
    std::vector<Rect> rects;
    for (const Line& line : mLines) {
        bool adjoins = false;
        // Pieces are in visual order, so one range can fall into several rectangles where
        // directions mix. Neighbours inside the range are joined into one.
        for (const Piece& piece : line.pieces) {
            const bool inside = piece.cluster.begin >= begin && piece.cluster.begin < end;
            if (inside && adjoins)
                rects.back().width += piece.width;
            else if (inside)
                rects.push_back({piece.x, line.box.y, piece.width, line.box.height});
            adjoins = inside;
        }
    }
    return rects;
}

const TextCluster* TextLayout::ClusterAt(Vector2 point) const {
    const Line& line = LineAt(point.y);
    // Unlike OffsetAt, this does not settle for the nearest piece. The pointer leads into the
    // layout's own lines and lives no longer than they do.
    for (const Piece& piece : line.pieces)
        if (Rect{piece.x, line.box.y, piece.width, line.box.height}.Contains(point))
            return &piece.cluster;
    return nullptr;
}

void TextLayout::AddTo(UiMesh& mesh, const ShapedText& text, Color color) const {
    GlyphAtlas& atlas = GlyphAtlas::Get();
    const Vector2 origin = mFrame.rect.Min();
    for (const Line& line : mLines) {
        for (const Piece& piece : line.pieces) {
            const bool hangsOutside = !line.box.Contains({piece.x + piece.width / 2, line.baseline});
            // Hanging spaces are skipped so that no underline sticks out of the line. Spaces
            // within it go on, because they need their part of the rule.
            if (piece.cluster.isSpace && hangsOutside)
                continue;
            const TextStyle& style = text.StyleOf(piece.cluster);
            const float size = style.SizeAt(mFrame.fontSize);
            // A colour from the style keeps its own alpha multiplied by the label's, so fading the
            // label fades all of its text.
            const Color32 ink = (style.color ? *style.color * Color{1, 1, 1, color.a} : color).ToColor32();
            Vector2 pen = Vector2{piece.x, line.baseline} - origin;
            for (const ShapedGlyph& glyph : text.GlyphsOf(piece.cluster)) {
                atlas.AddGlyph(mesh, text.typefaces[piece.cluster.typeface], glyph.index, size, origin,
                               pen + glyph.offset * size, ink);
                pen.x += glyph.advance * size;
            }
            const auto addRule = [&](float height) {
                // Rounding could make the rule of a small text vanish, so it is at least one pixel
                // thick.
                const float thickness = std::max(mesh.pixelSize, mesh.Snap(kRuleThickness * size));
                mesh.AddRect({piece.x, origin.y + mesh.Snap(pen.y + height * size), piece.width, thickness}, ink);
            };
            if (style.underline)
                addRule(kUnderlineHeight);
            if (style.strikethrough)
                addRule(kStrikethroughHeight);
        }
    }
}

float BestFitSize(const ShapedText& text, TextFrame frame, float minSize) {
    if (TextLayout(text, frame).Fits() || !std::isfinite(frame.fontSize))
        return frame.fontSize;
    float tooLarge = std::min(frame.fontSize, 1024.0f);
    // The lower bound is never tested, so it is returned as the answer even if the text does not
    // fit at that size.
    float fitting = std::min(std::max(minSize, 1.0f), tooLarge);
    // Halves the interval each time: between 10 and 40 the size 25 is tried, then 32.5 if it fits
    // or 17.5 if not. The lower end is returned, so apart from the untested bound the answer is a
    // size that did fit.
    while (tooLarge - fitting > kBestFitPrecision) {
        frame.fontSize = (fitting + tooLarge) / 2;
        (TextLayout(text, frame).Fits() ? fitting : tooLarge) = frame.fontSize;
    }
    return fitting;
}

} // namespace Engine
