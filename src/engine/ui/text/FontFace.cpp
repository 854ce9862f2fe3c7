/*
 * Turns text into placed glyphs with HarfBuzz, and glyphs into coverage images with FreeType. Both
 * read the same bytes, which Handles keeps as long as the face lives. Shape and Ligature yield the
 * glyph indices that Draw takes. The const methods still share state, namely one HarfBuzz buffer,
 * FreeType's glyph slot and the ligature cache, so calls on one face must not overlap across
 * threads.
 */
#include "engine/ui/text/FontFace.h"

#include "engine/base/text/Text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace Engine {
namespace {

constexpr float kFixedPointOne = 64; // FreeType counts in 64ths of a pixel
constexpr FT_Pos kMaxGlyphExtent = 1024 * 64;

// Makes a deleter type out of a C release function, so a Handle needs no stored function pointer.
// unique_ptr does not call it for null.
template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* handle) const {
        Release(handle);
    }
};
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

constexpr hb_feature_t Disabled(hb_tag_t feature) {
    return {feature, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// The control box also spans the curves' control points, so it may be larger than the drawn shape
// but not smaller.
bool IsOversized(const FT_Outline& outline) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    return box.xMax - box.xMin > kMaxGlyphExtent || box.yMax - box.yMin > kMaxGlyphExtent;
}

} // namespace

// The order of the members matters, as they are destroyed from last to first: the face must go
// before its library, and the bytes after both, since FreeType reads them in place.
struct FontFace::Handles {
    Bytes file;
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec_, FT_Done_Face> face;
    Handle<hb_font_t, hb_font_destroy> shaper;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    /// Icons name their glyphs, and every copy of an icon asks again.
    std::unordered_map<std::string, uint32_t, Text::Hash, std::equal_to<>> ligatures;

    // Serves FreeType's metrics and HarfBuzz's positions alike, because a new HarfBuzz font is
    // scaled to the units per em. In a face of 2048 units, 1024 becomes 0.5. The constructor turns
    // away faces with 0 units.
    float ToEms(int units) const { return static_cast<float>(units) / static_cast<float>(face->units_per_EM); }
};

FontFace::FontFace(Bytes file) : mHandles(std::make_unique<Handles>()) {
    mHandles->file = std::move(file);
    const auto* data = reinterpret_cast<const FT_Byte*>(mHandles->file.data());
    const size_t size = mHandles->file.size();

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) == 0)
        FT_New_Memory_Face(library, data, static_cast<FT_Long>(size), 0, &face);
    // The handles take ownership before the check, so the throw below releases whatever was
    // opened. If FreeType did not start, the face is still null and the check fails.
    mHandles->library.reset(library);
    mHandles->face.reset(face);
    if (!face || !FT_IS_SCALABLE(face) || !FT_IS_SFNT(face) || face->units_per_EM == 0)
        throw std::runtime_error("not a TrueType or OpenType font");

    // The blob refers to the bytes without copying them. Both local handles may go at the end of
    // the constructor, because the font holds a reference to its face, and that one to the blob.
    const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(
        reinterpret_cast<const char*>(data), static_cast<unsigned>(size), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    mHandles->shaper.reset(hb_font_create(tables.get()));
}

// Defined here because unique_ptr can delete Handles only where the type is complete.
FontFace::~FontFace() = default;

float FontFace::Ascent() const {
    return mHandles->ToEms(mHandles->face->ascender);
}

float FontFace::Descent() const {
    // The font's descender is normally negative, below the baseline: -500 of 2000 units comes out
    // as 0.25.
    return mHandles->ToEms(-mHandles->face->descender);
}

bool FontFace::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(mHandles->shaper.get(), character, &glyph);
}

std::vector<ShapedGlyph> FontFace::Shape(std::u16string_view text, size_t begin, size_t end, bool rightToLeft) const {
    // Joining forms and required ligatures, as Arabic has them, are other features and stay on.
    static constexpr hb_feature_t kFeatures[] = {Disabled(HB_TAG('l', 'i', 'g', 'a')),
                                                 Disabled(HB_TAG('c', 'a', 'l', 't'))};
    hb_buffer_t* buffer = mHandles->buffer.get();
    hb_buffer_clear_contents(buffer);
    // The whole text goes in with a range, so letters outside the range still serve as context,
    // and clusters count from the start of the text, not from `begin`.
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Set before the guess, which fills in only what is unset and would otherwise take the
    // language from the process's locale. The script is left for it to find.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(mHandles->shaper.get(), buffer, kFeatures, std::size(kFeatures));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        const Vector2 offset{mHandles->ToEms(places[i].x_offset), mHandles->ToEms(places[i].y_offset)};
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, mHandles->ToEms(places[i].x_advance), offset});
    }
    return glyphs;
}

uint32_t FontFace::Ligature(std::string_view word) const {
    if (const auto known = mHandles->ligatures.find(word); known != mHandles->ligatures.end())
        return known->second;
    hb_buffer_t* buffer = mHandles->buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, word.data(), static_cast<int>(word.size()), 0, -1);
    // A name made of digits alone has no script that could be guessed, so it is fixed here.
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_buffer_guess_segment_properties(buffer);
    // No features are passed, so the font's default ligatures apply, unlike in Shape.
    hb_shape(mHandles->shaper.get(), buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    // "home" merged into one glyph yields its index; left as four glyphs, it yields 0. A single
    // byte gives one glyph without any merging, so it does not count. Failures are cached too.
    const uint32_t glyph = count == 1 && word.size() > 1 ? infos->codepoint : 0;
    mHandles->ligatures.emplace(word, glyph);
    return glyph;
}

GlyphImage FontFace::Draw(uint32_t glyph, float pixelsPerEm, float shift, bool embolden, bool slant) const {
    FT_Face face = mHandles->face.get();
    // Light hinting only moves points vertically, so the shaper's unhinted advances stay true.
    if (FT_Set_Char_Size(face, 0, std::lround(pixelsPerEm * kFixedPointOne), 72, 72) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};
    FT_GlyphSlot slot = face->glyph;
    if (embolden)
        FT_GlyphSlot_Embolden(slot);
    if (slant)
        FT_GlyphSlot_Oblique(slot);
    // Moved before rendering, so that a fraction of a pixel changes the coverage itself: 0.25 is
    // 16 units.
    FT_Outline_Translate(&slot->outline, std::lround(shift * kFixedPointOne), 0);
    // Checked after emboldening and slanting, which widen the outline, and before rendering, which
    // allocates the bitmap.
    if (IsOversized(slot->outline) || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    // `bitmap_top` is the height of the top edge above the baseline: a top of 10 with 14 rows puts
    // the bottom at -4.
    GlyphImage image{slot->bitmap_left, slot->bitmap_top - height, width, height, {}};
    // FreeType's rows run from the top, so the last is copied first. A row may be padded up to its
    // pitch, hence just `width` bytes of it are taken. A space has no width and copies nothing.
    for (int row = height - 1; row >= 0 && width > 0; --row) {
        const uint8_t* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        image.coverage.insert(image.coverage.end(), source, source + width);
    }
    return image;
}

} // namespace Engine
