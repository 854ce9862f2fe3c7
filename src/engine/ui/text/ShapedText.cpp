/*
 * Turns styled UTF-8 text into clusters of glyphs measured in ems, with the help of ICU and the
 * font faces. Shaper runs its steps once and in a fixed order: the text is decoded to UTF-16 with
 * one Unit of facts for each code unit, directions and line breaks are added to those units, and
 * each stretch with an equal RunKey is shaped and cut into clusters. Cluster ends are filled in
 * afterwards, when all the beginnings are known. The source needs at least one span, because the
 * first style picks the main font.
 */
#include "engine/ui/text/ShapedText.h"

#include "engine/base/PerRun.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr UChar32 kReplacement = 0xFFFD;
constexpr float kSpacesPerTab = 4;

/// Loading the line-breaking rules is slow, so one iterator serves all texts.
struct LineBreaker {
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUBreakIteratorPointer iterator{ubrk_open(UBRK_LINE, "", nullptr, 0, &status)};
};

/// What must be the same all along a stretch that is shaped in one go.
struct RunKey {
    // A new span splits a run even when the font stays the same, since a cluster refers to a
    // single span for its style.
    uint32_t span = 0;
    uint32_t typeface = 0;
    UScriptCode script = USCRIPT_COMMON;
    uint8_t level = 0;

    bool operator==(const RunKey&) const = default;
};

/// What is known of one UTF-16 unit.
struct Unit {
    uint32_t byte = 0;
    RunKey run;
    uint8_t paragraphLevel = 0;
    bool mayStartLine = false;
};

// Maps one code point to one code point, so a character still answers to one place in the source.
// The price is that `ß` stays `ß` in upper case.
UChar32 InCase(UChar32 character, LetterCase letterCase) {
    if (letterCase == LetterCase::AsWritten)
        return character;
    return letterCase == LetterCase::Upper ? u_toupper(character) : u_tolower(character);
}

bool IsLineEnd(char16_t unit) {
    return unit == '\n' || unit == 0x2028 || unit == 0x2029;
}

class Shaper {
public:
    Shaper(StyledText text, const std::shared_ptr<const FontFace>& ownFont) : mOwnFont(ownFont) {
        mResult.source = std::move(text);
    }

    ShapedText Shape(bool rightToLeft) {
        // This first call puts the main typeface at index 0, which ShapeEllipsis and the
        // ellipsis's default `typeface` rely on.
        const FontFace& main = *mResult.typefaces[MainTypeface(0)].face;
        mResult.ascent = main.Ascent();
        mResult.descent = main.Descent();
        Decode();
        if (!mText.empty()) {
            FindDirections(rightToLeft);
            FindLineBreaks();
        }
        // `end` starts out equal to `begin`, so a unit is first compared with itself and every run
        // holds at least one unit.
        for (size_t begin = 0, end = 0; begin < mText.size(); begin = end) {
            while (end < mText.size() && mUnits[end].run == mUnits[begin].run)
                ++end;
            ShapeRun(begin, end);
        }
        CloseClusters();
        ShapeEllipsis();
        return std::move(mResult);
    }

private:
    uint32_t IndexOf(const Typeface& typeface) {
        std::vector<Typeface>& known = mResult.typefaces;
        const auto index = static_cast<uint32_t>(std::ranges::find(known, typeface) - known.begin());
        if (index == known.size())
            known.push_back(typeface);
        return index;
    }

    uint32_t MainTypeface(uint32_t span) {
        return IndexOf(FontLibrary::Get().ForStyle(mResult.source.spans[span].style, mOwnFont));
    }

    uint32_t TypefaceFor(UChar32 character, uint32_t span, uint32_t main) {
        const auto codePoint = static_cast<char32_t>(character);
        // Control characters stay with the main font, so they never bring in the fallback. So does
        // a character that neither font has.
        if (u_iscntrl(character) || mResult.typefaces[main].face->Has(codePoint))
            return main;
        const Typeface fallback = FontLibrary::Get().Fallback(mResult.source.spans[span].style);
        return fallback.face->Has(codePoint) ? IndexOf(fallback) : main;
    }

    void Decode() {
        StyledText& source = mResult.source;
        const auto* bytes = reinterpret_cast<const uint8_t*>(source.text.data());
        RunKey run;
        uint32_t main = MainTypeface(0);
        for (size_t next = 0; next < source.text.size();) {
            const auto byte = static_cast<uint32_t>(next);
            UChar32 character = 0;
            U8_NEXT(bytes, next, source.text.size(), character);
            if (character < 0) {
                character = kReplacement;
                source.problem = "it is not valid UTF-8";
            }
            // Spans begin at byte offsets of the source, so they are compared with `byte` and not
            // with the length of the UTF-16 text.
            while (run.span + 1 < source.spans.size() && source.spans[run.span + 1].begin <= byte)
                main = MainTypeface(++run.span);
            character = InCase(character, source.spans[run.span].style.letterCase);

            // Punctuation and marks go with the script before them, and marks with its font too.
            UErrorCode status = U_ZERO_ERROR;
            const UScriptCode script = uscript_getScript(character, &status);
            // Common and Inherited are the two lowest script codes. A comma between two Cyrillic
            // words is Common, so it keeps the Cyrillic script and does not split the run by
            // script.
            if (script > USCRIPT_INHERITED)
                run.script = script;
            if (script != USCRIPT_INHERITED)
                run.typeface = TypefaceFor(character, run.span, main);

            if (U_IS_BMP(character))
                mText += static_cast<char16_t>(character);
            else
                mText += {U16_LEAD(character), U16_TRAIL(character)};
            // Both halves of a surrogate pair get the same facts: a four-byte emoji at byte 5 adds
            // two units whose `byte` is 5.
            mUnits.resize(mText.size(), {byte, run});
        }
    }

    void FindDirections(bool rightToLeft) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::LocalUBiDiPointer bidi(ubidi_open());
        // A paragraph without any strongly directed letter falls back to left to right, unless
        // right to left is forced for all.
        ubidi_setPara(bidi.getAlias(), mText.data(), Length(), rightToLeft ? UBIDI_RTL : UBIDI_DEFAULT_LTR, nullptr,
                      &status);
        const UBiDiLevel* levels = ubidi_getLevels(bidi.getAlias(), &status);
        // After a failure the loop is skipped or stops, and the units it did not reach keep level
        // 0, which is left to right.
        for (int32_t paragraph = 0; U_SUCCESS(status) && paragraph < ubidi_countParagraphs(bidi.getAlias());
             ++paragraph) {
            int32_t begin = 0;
            int32_t end = 0;
            UBiDiLevel level = 0;
            ubidi_getParagraphByIndex(bidi.getAlias(), paragraph, &begin, &end, &level, &status);
            for (auto i = static_cast<size_t>(begin); i < static_cast<size_t>(end); ++i) {
                mUnits[i].run.level = levels[i];
                mUnits[i].paragraphLevel = level;
            }
        }
    }

    void FindLineBreaks() {
        static PerRun<LineBreaker> breaker;
        UBreakIterator* breaks = breaker->iterator.getAlias();
        // Without the rules no unit is marked, and wrapping falls back to cutting where the width
        // runs out.
        if (!breaks)
            return;
        UErrorCode status = U_ZERO_ERROR;
        ubrk_setText(breaks, mText.data(), Length(), &status);
        // The first step already moves past position 0, so neither the start nor the end of the
        // text is marked.
        for (int32_t at = ubrk_next(breaks); at != UBRK_DONE && at < Length(); at = ubrk_next(breaks))
            mUnits[static_cast<size_t>(at)].mayStartLine = true;
    }

    void ShapeRun(size_t begin, size_t end) {
        const RunKey& run = mUnits[begin].run;
        const bool rightToLeft = run.level % 2 == 1;
        std::vector<ShapedGlyph> glyphs = mResult.typefaces[run.typeface].face->Shape(mText, begin, end, rightToLeft);
        // Sorting by cluster gives reading order: clusters 5, 5, 3 become 3, 5, 5. The sort must
        // be stable to keep the glyphs within a cluster in their order, and CloseClusters needs
        // the clusters in text order.
        if (rightToLeft)
            std::ranges::stable_sort(glyphs, {}, &ShapedGlyph::cluster);
        for (auto first = glyphs.begin(), last = first; first != glyphs.end(); first = last) {
            last = std::find_if(first, glyphs.end(),
                                [&](const ShapedGlyph& glyph) { return glyph.cluster != first->cluster; });
            AddCluster({first, last});
        }
    }

    void AddCluster(std::span<const ShapedGlyph> glyphs) {
        // The first unit speaks for the whole cluster, so marks joined to a letter take over its
        // span, level and break flag.
        const char16_t character = mText[glyphs.front().cluster];
        const Unit& unit = mUnits[glyphs.front().cluster];
        TextCluster cluster{.begin = unit.byte,
                            .span = unit.run.span,
                            .typeface = unit.run.typeface,
                            .level = unit.run.level,
                            .paragraphLevel = unit.paragraphLevel,
                            .mayStartLine = unit.mayStartLine,
                            .isSpace = u_isWhitespace(character) != 0,
                            .isLineEnd = IsLineEnd(character)};
        // A tab gets a width but no glyphs; line ends and other control characters get neither.
        // Line ends need their own test because U+2028 and U+2029 are separators, not control
        // characters.
        if (character == '\t')
            cluster.advance =
                kSpacesPerTab * mResult.typefaces[cluster.typeface].face->Shape(u" ", 0, 1, false).at(0).advance;
        else if (!cluster.isLineEnd && u_charType(character) != U_CONTROL_CHAR)
            GiveGlyphs(cluster, glyphs);
        mResult.clusters.push_back(cluster);
    }

    void GiveGlyphs(TextCluster& cluster, std::span<const ShapedGlyph> glyphs) {
        // The glyphs of a cluster lie side by side in the shared list, so a start and a count are
        // enough to find them again.
        cluster.firstGlyph = static_cast<uint32_t>(mResult.glyphs.size());
        cluster.glyphCount = static_cast<uint32_t>(glyphs.size());
        for (const ShapedGlyph& glyph : glyphs) {
            mResult.glyphs.push_back(glyph);
            cluster.advance += glyph.advance;
        }
    }

    void CloseClusters() {
        // Going backwards, each cluster ends where the one after it begins: beginnings 0, 2 and 5
        // in a text of 6 bytes give the ends 2, 5 and 6.
        auto end = static_cast<uint32_t>(mResult.source.text.size());
        for (auto cluster = mResult.clusters.rbegin(); cluster != mResult.clusters.rend(); ++cluster) {
            cluster->end = end;
            end = cluster->begin;
        }
    }

    void ShapeEllipsis() {
        const FontFace& face = *mResult.typefaces.front().face;
        const std::u16string_view dots = face.Has(U'…') ? u"…" : u"...";
        // The ellipsis shares the glyph list but is not among the clusters. Its byte offsets are
        // set for each line that is cut.
        GiveGlyphs(mResult.ellipsis, face.Shape(dots, 0, dots.size(), false));
    }

    int32_t Length() const { return static_cast<int32_t>(mText.size()); }

    std::shared_ptr<const FontFace> mOwnFont;
    ShapedText mResult;
    std::u16string mText;
    // Runs parallel to `mText`, one entry for each UTF-16 unit; the cluster numbers of glyphs
    // index both.
    std::vector<Unit> mUnits;
};

} // namespace

ShapedText ShapeText(StyledText text, const std::shared_ptr<const FontFace>& ownFont, bool rightToLeft) {
    return Shaper(std::move(text), ownFont).Shape(rightToLeft);
}

} // namespace Engine
