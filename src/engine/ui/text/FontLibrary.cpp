/*
 * Chooses a font file for a text style, and says which traits must be imitated. Each public choice
 * ends in Face, which reads a file at its first use and then hands out the same shared face.
 */
#include "engine/ui/text/FontLibrary.h"

#include "engine/base/PerRun.h"

namespace Engine {
namespace {

constexpr const char* kSystemFonts = "/usr/share/fonts/";

// Medium and italic give "Inter-MediumItalic.otf"; an empty style needs the name "Regular". The
// remainder keeps the index inside the table.
std::string InterFile(FontWeight weight, bool italic) {
    static constexpr const char* kWeights[] = {"", "Medium", "SemiBold", "Bold"};
    const std::string style =
        std::string(kWeights[static_cast<size_t>(weight) % std::size(kWeights)]) + (italic ? "Italic" : "");
    return "opentype/inter/Inter-" + (style.empty() ? "Regular" : style) + ".otf";
}

bool IsHeavy(const TextStyle& style) {
    return style.weight >= FontWeight::SemiBold;
}

} // namespace

FontLibrary& FontLibrary::Get() {
    static PerRun<FontLibrary> library;
    return *library;
}

Typeface FontLibrary::ForStyle(const TextStyle& style, const std::shared_ptr<const FontFace>& ownFont) {
    // An own font is a single file, so heaviness and slant are both imitated; Inter has a file for
    // each style.
    if (ownFont)
        return {ownFont, IsHeavy(style), style.italic};
    return {Face(InterFile(style.weight, style.italic))};
}

Typeface FontLibrary::Fallback(const TextStyle& style) {
    return {Face(IsHeavy(style) ? "truetype/dejavu/DejaVuSans-Bold.ttf" : "truetype/dejavu/DejaVuSans.ttf"), false,
            style.italic};
}

Typeface FontLibrary::Icons() {
    return {Face("truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf")};
}

std::shared_ptr<const FontFace> FontLibrary::Face(const std::string& file) {
    // The reference points into the map, so the assignment fills the cache. If reading throws, the
    // entry stays null and the next call tries again.
    std::shared_ptr<const FontFace>& face = mFaces[file];
    if (!face)
        face = std::make_shared<FontFace>(Files::Read(kSystemFonts + file));
    return face;
}

} // namespace Engine
