/*
 * Follows text through its three stages: ParseMarkup turns tags into styled spans and links,
 * ShapeText turns those into glyphs and clusters, and TextLayout breaks them into lines for a
 * frame. A tag that cannot be used stays in the text, with the reason in its problem. Offsets are
 * bytes of the UTF-8 text without its tags. Frames are mostly measured with WidthOf, so the
 * expected line breaks do not hang on the font's exact widths.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/internal/text/GlyphAtlas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

using namespace Engine;
using testing::ElementsAre;

namespace {

/// The lines as they are seen, from left to right; "~" stands for an ellipsis.
std::vector<std::string> Shown(const ShapedText& text, const TextFrame& frame) {
    const TextLayout layout(text, frame);
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.Lines()) {
        lines.emplace_back();
        // A piece whose cluster is empty stands for no text of the source, which is how an
        // ellipsis is told from a character.
        for (const auto& [cluster, x, width] : line.pieces)
            lines.back() += cluster.begin == cluster.end
                                ? "~"
                                : text.source.text.substr(cluster.begin, cluster.end - cluster.begin);
    }
    return lines;
}

ShapedText Shape(std::string_view markup) {
    return ShapeText(ParseMarkup(markup));
}

// Without wrapping the width is that of the whole text on one line, at the frame's default font
// size.
float WidthOf(std::string_view markup) {
    return TextLayout(Shape(markup), {.wrap = false}).Size().x;
}

TEST(Markup, TagsStyleTheirStretchEvenWhenTheyOverlap) {
    const StyledText text = ParseMarkup("a<b>b<color=#FF0000>c</b>d</color><link=\"https://x/?a=1\"><size=0.8e>e\nf");
    EXPECT_EQ(text.text, "abcde\nf");
    EXPECT_EQ(text.problem, "");
    // The spans are "a", "b", "c", "d" and "e\nf". Closing b inside the colour ends only the
    // weight, so "d" is regular and still red. The link and size are not closed and run to the
    // end, which is no problem; 0.8 of 20 is 16.
    ASSERT_EQ(text.spans.size(), 5u);
    EXPECT_EQ(text.spans[2].style.weight, FontWeight::Bold);
    EXPECT_EQ(text.spans[3].style.weight, FontWeight::Regular);
    EXPECT_EQ(text.spans[3].style.color, Colors::kRed);
    EXPECT_FLOAT_EQ(text.spans[4].style.SizeAt(20), 16);
    EXPECT_EQ(text.links.at(text.spans[4].style.link), "https://x/?a=1");
}

TEST(Markup, SizesAreAbsoluteRelativeOrProportional) {
    // All are taken against a size of 20: "+4" adds to it, "-30" would give -10 and stops at 0,
    // and the huge value stops at 4096.
    for (const auto& [value, size] :
         {std::pair{"30", 30.f}, {"+4", 24}, {"-30", 0}, {"150%", 30}, {"2em", 40}, {"1e30", 4096}})
        EXPECT_FLOAT_EQ(ParseMarkup(fmt::format("<size={}>a", value)).spans[0].style.SizeAt(20), size) << value;
}

TEST(Markup, WhatIsNoSoundTagStaysText) {
    for (const char* harmless : {"1 < 2 > 0", "<", "<b", "<unknown>x", "<>"}) {
        EXPECT_EQ(ParseMarkup(harmless).text, harmless);
        EXPECT_EQ(ParseMarkup(harmless).problem, "");
    }
    // These name a known tag but close nothing or carry no usable value. They stay in the text
    // like the harmless ones, but the problem is told.
    for (const char* broken : {"a</b>", "<color=nope>a", "<size=nan>a", "<size>a"}) {
        EXPECT_EQ(ParseMarkup(broken).text, broken);
        EXPECT_NE(ParseMarkup(broken).problem, "");
    }
}

TEST(TextLayout, WrapsBetweenWordsAndSplitsOnlyWordsThatCannotFit) {
    const TextFrame frame{.rect = {0, 0, WidthOf("one two"), 500}};
    // The space after "two" stays on its line though only "one two" fits, so trailing spaces do
    // not count against the width. A line break at the end opens one more, empty line.
    EXPECT_THAT(Shown(Shape("one two three\n\nx\n"), frame), ElementsAre("one two ", "three", "", "x", ""));
    EXPECT_THAT(Shown(Shape("one one\u00A0two"), frame), ElementsAre("one ", "one\u00A0two"));
    // Even with no width each line takes one character, or the layout could not get on.
    EXPECT_THAT(Shown(Shape("abc"), {.rect = {0, 0, 0, 0}}), ElementsAre("a", "b", "c"));
    EXPECT_THAT(Shown(Shape(""), frame), ElementsAre(""));
}

TEST(TextLayout, CutsWhatOverflows) {
    const ShapedText text = Shape("one two three four five");
    // A height of 42 holds two lines. The second is the last to be seen, so it is filled by
    // characters rather than by words until the ellipsis just fits.
    TextFrame frame{.rect = {0, 0, WidthOf("three fo…"), 42}, .overflow = TextOverflow::Ellipsis};
    EXPECT_THAT(Shown(text, frame), ElementsAre("one two ", "three fo~"));
    frame.overflow = TextOverflow::Truncate;
    // The first line is shown even where the height does not hold it.
    frame.rect.height = 1;
    EXPECT_THAT(Shown(text, frame), ElementsAre("one two "));
    // There is room for "one" with its space, but the space before an ellipsis is dropped.
    frame = {.rect = {0, 0, WidthOf("one …"), 42}, .wrap = false, .overflow = TextOverflow::Ellipsis};
    EXPECT_THAT(Shown(text, frame), ElementsAre("one~"));
}

TEST(TextLayout, BestFitShrinksUntilNoWordIsSplit) {
    const ShapedText text = Shape("Residence");
    const TextFrame frame{.rect = {0, 0, WidthOf("Residence"), 500}, .fontSize = 40};
    // The frame was measured at the default size, so shrinking from 40 has to come back to it.
    EXPECT_NEAR(BestFitSize(text, frame, 8), 16, 0.3);
    // The smallest size allowed wins, even if the word is then split.
    EXPECT_EQ(BestFitSize(text, frame, 20), 20);
    // A text with room to spare keeps the frame's size and is not enlarged.
    EXPECT_EQ(BestFitSize(Shape("R"), frame, 8), 40);
}

TEST(TextLayout, RightToLeftRunsAreReversedAndArabicLettersJoin) {
    EXPECT_THAT(Shown(Shape("ab אבג cd"), {.wrap = false}), ElementsAre("ab גבא cd"));
    // Digits keep their order from left to right while the letters around them run the other way.
    EXPECT_THAT(Shown(Shape("אב 12 ג"), {.wrap = false}), ElementsAre("ג 12 בא"));
    const ShapedText joined = Shape("ببب");
    // Index 0 is the glyph for a missing character. The middle letter is joined on both sides and
    // so differs from the same letter alone.
    EXPECT_NE(joined.glyphs[0].index, 0u);
    EXPECT_NE(joined.glyphs[1].index, Shape("ب").glyphs[0].index);
}

TEST(TextLayout, CaretsAndPointsAgreeAndNeverSplitACharacter) {
    const TextLayout layout(Shape("fie\u0301 é\nx"), {.rect = {10, 0, 200, 100}, .alignment = {1, 0}});
    // The missing offsets lie inside a character: 3 and 4 in the accent that combines with the e
    // at 2, and 7 in the two bytes of the é at 6. Offset 1 counts even if the font draws "fi" as
    // one glyph.
    for (size_t offset : {0, 1, 2, 5, 6, 8, 9, 10})
        EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).Center()), offset);
    EXPECT_EQ(layout.CaretAt(4), layout.CaretAt(2));
    // An offset past the end is taken as the end. The text is aligned right, so that is the
    // frame's right side, 10 + 200.
    EXPECT_FLOAT_EQ(layout.CaretAt(99).x, 210);
    EXPECT_FLOAT_EQ(layout.CaretAt(0).Max().y, 100);
    // A point far outside goes to the nearest place in the text, here the start of the first line.
    EXPECT_EQ(layout.OffsetAt({-500, 500}), 0u);
    EXPECT_EQ(layout.RangeRects(1, 10).size(), 2u);
}

TEST(TextLayout, InvalidUtf8IsShownAsReplacementsAndReported) {
    const ShapedText text = Shape("a\xFF\xE2\x82z");
    // The clusters are "a", the lone FF, the cut sequence E2 82 as one, and "z". That "z" begins
    // at 4 shows that offsets still count the bytes that were given.
    EXPECT_EQ(text.clusters.size(), 4u);
    EXPECT_EQ(text.clusters.back().begin, 4u);
    EXPECT_EQ(text.source.problem, "it is not valid UTF-8");
}

TEST(FontFace, RefusesWhatIsNoFont) {
    EXPECT_THROW(FontFace(Bytes(300, 7)), std::runtime_error);
    EXPECT_THROW(FontFace(Bytes{}), std::runtime_error);
}

TEST(FontFace, FindsIconsByName) {
    const Typeface icons = FontLibrary::Get().Icons();
    std::set<uint32_t> glyphs;
    for (const char* name : {"home", "arrow_back", "360", "3d_rotation", "looks_3"}) {
        glyphs.insert(icons.face->Ligature(name));
        EXPECT_NE(icons.face->Ligature(name), 0u) << name;
    }
    // Five different glyphs also show that names with digits are not cut short or taken for one
    // another.
    EXPECT_EQ(glyphs.size(), 5u);
    // Asked again, after others and a miss, each name still finds its own glyph.
    EXPECT_EQ(icons.face->Ligature("home_of_nobody"), 0u);
    EXPECT_EQ(icons.face->Ligature("home_of_nobody"), 0u);
    // The copy lies at another address, so names have to be compared by their characters.
    EXPECT_EQ(icons.face->Ligature("home"), icons.face->Ligature(std::string("home")));
    EXPECT_NE(icons.face->Ligature("home"), icons.face->Ligature("arrow_back"));
}

} // namespace
