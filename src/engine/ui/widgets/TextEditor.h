#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A text with a caret and a selection, and the edits that keys make to them. Positions count code points.
class TextEditor {
public:
    enum class Step { Character, Word };

    const std::u32string& Characters() const { return mText; }
    /// Keeps the caret where it is, as far as the new text allows.
    void SetCharacters(std::u32string text);

    std::size_t Caret() const { return mCaret; }
    std::size_t SelectionBegin() const { return std::min(mCaret, mAnchor); }
    std::size_t SelectionEnd() const { return std::max(mCaret, mAnchor); }
    bool HasSelection() const { return mCaret != mAnchor; }
    std::u32string Selection() const { return mText.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()); }

    /// With `select`, the other end of the selection stays.
    void MoveTo(std::size_t position, bool select = false);
    void Move(bool forwards, Step step, bool select);
    void SelectAll();
    void SelectWord();

    /// Replaces the selection.
    void Insert(char32_t character);
    void EraseSelection();
    /// Erases the selection, or without one, a step from the caret.
    void Erase(bool forwards, Step step);

private:
    std::size_t Before(std::size_t position, Step step) const;
    std::size_t After(std::size_t position, Step step) const;

    std::u32string mText;
    std::size_t mCaret = 0;
    std::size_t mAnchor = 0;
};

} // namespace Engine
