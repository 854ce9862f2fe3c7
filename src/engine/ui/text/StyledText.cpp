/*
 * Parses markup into plain text plus a list of spans, each with a complete style. MarkupReader
 * walks the input once, keeping a list of open tags that each hold a function changing a style;
 * whenever that list changes, a new span is started by replaying those functions over the base
 * style. Tags it cannot accept are left in the text as written, and the first problem met is kept
 * for the caller. There is always a span at offset 0, even for empty text.
 */
#include "engine/ui/text/StyledText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

namespace Engine {
namespace {

constexpr float kMaxTextSize = 4096;
constexpr size_t kMaxOpenTags = 64;

struct Tag {
    std::string_view name;
    std::string_view value;
    bool closing = false;
};

// `size="+2"` gives the name `size` and the value `+2`, without the quotes; `/b` gives a closing
// `b`. The views point into the markup and copy nothing.
Tag SplitTag(std::string_view inside) {
    Tag tag;
    tag.closing = inside.starts_with('/');
    inside.remove_prefix(tag.closing ? 1 : 0);
    const size_t equals = inside.find('=');
    tag.name = inside.substr(0, equals);
    if (equals != std::string_view::npos)
        tag.value = inside.substr(equals + 1);
    if (tag.value.size() >= 2 && tag.value.front() == '"' && tag.value.back() == '"')
        tag.value = tag.value.substr(1, tag.value.size() - 2);
    return tag;
}

using StyleChange = std::function<void(TextStyle&)>;

// An empty result means the value is not understood. Both size fields are set each time, so an
// inner size replaces the outer one: +2 inside +2 is still +2. `18` becomes scale 0 and offset 18,
// `+2` scale 1 and offset 2, `80%` scale 0.8 and offset 0.
StyleChange ReadSize(std::string_view value) {
    const bool relative = value.starts_with('+') || value.starts_with('-');
    // std::from_chars takes a minus sign but no plus sign, so only the plus is removed.
    value.remove_prefix(value.starts_with('+') ? 1 : 0);
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    const std::string_view unit(end, value.data() + value.size());
    // std::from_chars also reads `inf` and `nan`, which must not reach a style.
    if (error != std::errc{} || !std::isfinite(number))
        return {};
    const auto resize = [](float scale, float offset) -> StyleChange {
        return [=](TextStyle& style) {
            style.sizeScale = scale;
            style.sizeOffset = offset;
        };
    };
    if (unit == "%")
        return resize(number / 100, 0);
    if (unit == "em" || unit == "e")
        return resize(number, 0);
    if (unit.empty() || unit == "px")
        return resize(relative ? 1 : 0, number);
    return {};
}

StyleChange ReadColor(std::string_view value) {
    const std::optional<Color> color = Color::Parse(value);
    if (!color)
        return {};
    return [color](TextStyle& style) { style.color = *color; };
}

/// Tags need not nest: closing one leaves those opened after it in force.
class MarkupReader {
public:
    explicit MarkupReader(const TextStyle& base) : mBase(base), mResult(PlainText({}, base)) {}

    StyledText Read(std::string_view markup) {
        while (!markup.empty()) {
            // Another `<` before the `>` makes the first one ordinary text: in `a<b<i>x` only
            // `<i>` is a tag. A refused tag loses nothing either, as its `<` is copied and reading
            // goes on behind it.
            const size_t end = markup.front() == '<' ? markup.find_first_of("<>", 1) : std::string_view::npos;
            if (end != std::string_view::npos && markup[end] == '>' && Apply(SplitTag(markup.substr(1, end - 1)))) {
                markup.remove_prefix(end + 1);
            } else {
                mResult.text += markup.front();
                markup.remove_prefix(1);
            }
        }
        return std::move(mResult);
    }

private:
    struct OpenTag {
        // Points into the markup, so it is valid only while Read's argument lives.
        std::string_view name;
        StyleChange change;
    };

    /// False when the tag is to be shown as text.
    bool Apply(const Tag& tag) {
        static constexpr std::string_view kPaired[] = {"b", "i", "u", "s", "color", "size", "link"};
        // A line break changes no style, so it starts no span.
        if (tag.name == "br") {
            mResult.text += '\n';
            return true;
        }
        if (std::ranges::find(kPaired, tag.name) == std::end(kPaired))
            return false;
        if (!(tag.closing ? Close(tag) : Open(tag)))
            return false;
        StartSpan();
        return true;
    }

    bool Open(const Tag& tag) {
        if (mOpen.size() == kMaxOpenTags)
            return Fail("too many tags are open");
        // Comes after the limit check because ChangeOf also records the target of a link, which a
        // refused tag should not leave behind.
        StyleChange change = ChangeOf(tag);
        if (!change)
            return Fail("\"" + std::string(tag.value) + "\" is no value for <" + std::string(tag.name) + ">");
        mOpen.push_back({tag.name, std::move(change)});
        return true;
    }

    bool Close(const Tag& tag) {
        const auto open =
            std::find_if(mOpen.rbegin(), mOpen.rend(), [&](const OpenTag& o) { return o.name == tag.name; });
        if (open == mOpen.rend())
            return Fail("</" + std::string(tag.name) + "> closes nothing");
        // `base()` of a reverse iterator points one element further on, hence the `std::next`.
        // Only the innermost tag of that name goes: `<b><i></b>` leaves the italics open.
        mOpen.erase(std::next(open).base());
        return true;
    }

    StyleChange ChangeOf(const Tag& tag) {
        if (tag.name == "b")
            return [](TextStyle& style) { style.weight = FontWeight::Bold; };
        if (tag.name == "i")
            return [](TextStyle& style) { style.italic = true; };
        if (tag.name == "u")
            return [](TextStyle& style) { style.underline = true; };
        if (tag.name == "s")
            return [](TextStyle& style) { style.strikethrough = true; };
        if (tag.name == "color")
            return ReadColor(tag.value);
        if (tag.name == "size")
            return ReadSize(tag.value);
        mResult.links.emplace_back(tag.value);
        return [link = static_cast<int>(mResult.links.size()) - 1](TextStyle& style) { style.link = link; };
    }

    void StartSpan() {
        TextStyle style = mBase;
        // Replayed in opening order, so the tag opened last wins where two set the same field.
        for (const OpenTag& open : mOpen)
            open.change(style);
        // A span that has no text yet is replaced, so `<b><i>x` yields one span at 0 and
        // beginnings strictly increase.
        if (mResult.spans.back().begin == mResult.text.size())
            mResult.spans.pop_back();
        mResult.spans.push_back({mResult.text.size(), style});
    }

    bool Fail(std::string problem) {
        if (mResult.problem.empty())
            mResult.problem = std::move(problem);
        return false;
    }

    TextStyle mBase;
    StyledText mResult;
    std::vector<OpenTag> mOpen;
};

} // namespace

float TextStyle::SizeAt(float fontSize) const {
    // The result stays between 0 and the maximum, and a NaN becomes 0 because std::fmax returns
    // its other argument. A 20 point label with scale 0.8 and offset 0 gives 16.
    return std::fmin(std::fmax(fontSize * sizeScale + sizeOffset, 0.0f), kMaxTextSize);
}

StyledText PlainText(std::string_view text, const TextStyle& style) {
    // The single span at 0 is there for empty text too; shaping and MarkupReader both read the
    // spans without checking for an empty list.
    return {std::string(text), {{0, style}}, {}, {}};
}

StyledText ParseMarkup(std::string_view markup, const TextStyle& base) {
    return MarkupReader(base).Read(markup);
}

} // namespace Engine
