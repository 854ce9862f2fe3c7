#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class FontWeight { Regular, Medium, SemiBold, Bold };
enum class LetterCase { AsWritten, Lower, Upper };

/// How a stretch of text looks, relative to its label.
struct TextStyle {
    FontWeight weight = FontWeight::Regular;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    LetterCase letterCase = LetterCase::AsWritten;
    std::optional<Color> color;
    /// The size is `sizeScale` times the label's font size, plus `sizeOffset`.
    float sizeScale = 1;
    float sizeOffset = 0;
    /// An index into the text's links, or -1.
    int link = -1;

    float SizeAt(float fontSize) const;
};

/// UTF-8 text without markup, cut into stretches of one style.
struct StyledText {
    struct Span {
        size_t begin; ///< A byte offset; the span ends where the next one begins.
        TextStyle style;
    };

    std::string text;
    std::vector<Span> spans;
    std::vector<std::string> links;
    /// What was wrong with the markup, if anything.
    std::string problem;
};

StyledText PlainText(std::string_view text, const TextStyle& style = {});

/// Reads `<b>`, `<i>`, `<u>`, `<s>`, `<br>`, `<color=…>`, `<size=…>` (18, +2, 80%, 0.8em) and `<link=…>`. Anything else
/// between angle brackets is ordinary text; a tag left open lasts to the end.
StyledText ParseMarkup(std::string_view markup, const TextStyle& base = {});

} // namespace Engine
