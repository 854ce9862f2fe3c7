#pragma once

#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/StyledText.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {

/// A face, and what must be imitated because it lacks it.
struct Typeface {
    std::shared_ptr<const FontFace> face;
    bool embolden = false;
    bool slant = false;

    auto operator<=>(const Typeface&) const = default;
};

/// The fonts that come with the system, each read when it is first used. Throws when a file is missing.
class FontLibrary {
public:
    static FontLibrary& Get();

    /// The application's typeface in a style, or the author's own font made to look so.
    Typeface ForStyle(const TextStyle& style, const std::shared_ptr<const FontFace>& ownFont);
    /// For scripts that the first choice lacks, such as Arabic and Hebrew.
    Typeface Fallback(const TextStyle& style);
    Typeface Icons();

private:
    std::shared_ptr<const FontFace> Face(const std::string& file);

    std::map<std::string, std::shared_ptr<const FontFace>> mFaces;
};

} // namespace Engine
