#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace Engine {

/// A text kept once for the whole program, for a value that thousands of records share, such as the name of a group.
/// It takes the room of a pointer, and copying or comparing two costs as little. Whatever text was ever given stays
/// until the program ends, so it suits texts from a small set. Any thread may make one.
class Symbol {
public:
    /// The empty text.
    Symbol();
    Symbol(std::string_view text);
    Symbol(const char* text) : Symbol(std::string_view(text)) {}
    Symbol(const std::string& text) : Symbol(std::string_view(text)) {}

    const std::string& Text() const { return *mText; }
    operator std::string_view() const { return *mText; }
    bool IsEmpty() const { return mText->empty(); }

    bool operator==(const Symbol& other) const { return mText == other.mText; }
    template <class Text>
        requires std::convertible_to<const Text&, std::string_view>
    bool operator==(const Text& other) const {
        return *mText == std::string_view(other);
    }

private:
    const std::string* mText;
};

} // namespace Engine
