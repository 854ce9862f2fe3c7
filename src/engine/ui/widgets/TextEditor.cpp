/*
 * Holds a text with two positions in it, the caret and the anchor; what lies between them is the
 * selection, and when they are equal there is none. Moving goes through MoveTo, which clamps to
 * the text and brings the anchor along unless the selection is to grow. Both positions must stay
 * within the text, since the edits use them as indices unchecked.
 */
#include "engine/ui/widgets/TextEditor.h"

#include "engine/base/text/Text.h"

namespace Engine {

void TextEditor::SetCharacters(std::u32string text) {
    mText = std::move(text);
    mCaret = std::min(mCaret, mText.size());
    mAnchor = std::min(mAnchor, mText.size());
}

void TextEditor::MoveTo(std::size_t position, bool select) {
    mCaret = std::min(position, mText.size());
    if (!select)
        mAnchor = mCaret;
}

void TextEditor::Move(bool forwards, Step step, bool select) {
    // A plain move with a selection takes no step: it collapses to the edge on the side of the
    // movement.
    if (HasSelection() && !select)
        MoveTo(forwards ? SelectionEnd() : SelectionBegin());
    else
        MoveTo(forwards ? After(mCaret, step) : Before(mCaret, step), select);
}

void TextEditor::SelectAll() {
    mAnchor = 0;
    mCaret = mText.size();
}

void TextEditor::SelectWord() {
    // In "one two" with the caret at 5, the anchor walks back to 4 and the caret on to 7. Between
    // two spaces nothing is selected.
    mAnchor = mCaret;
    while (mAnchor > 0 && !Text::IsWhiteSpace(mText[mAnchor - 1]))
        --mAnchor;
    while (mCaret < mText.size() && !Text::IsWhiteSpace(mText[mCaret]))
        ++mCaret;
}

void TextEditor::Insert(char32_t character) {
    // This also leaves the caret at the start of the gap: "abcd" with "bc" selected becomes "axd"
    // with the caret at 2.
    EraseSelection();
    mText.insert(mCaret, 1, character);
    MoveTo(mCaret + 1);
}

void TextEditor::EraseSelection() {
    mText.erase(SelectionBegin(), SelectionEnd() - SelectionBegin());
    MoveTo(SelectionBegin());
}

void TextEditor::Erase(bool forwards, Step step) {
    if (!HasSelection())
        Move(forwards, step, true);
    EraseSelection();
}

// An accent that follows its letter as a code point of its own moves with it.
std::size_t TextEditor::Before(std::size_t position, Step step) const {
    if (step == Step::Word) {
        while (position > 0 && Text::IsWhiteSpace(mText[position - 1]))
            --position;
        while (position > 0 && !Text::IsWhiteSpace(mText[position - 1]))
            --position;
        return position;
    }
    // The position drops before each test, so the loop stops on the letter itself: from 2, behind
    // a letter and its accent, it goes to 0.
    while (position > 0 && Text::IsNonSpacingMark(mText[--position])) {
    }
    return position;
}

std::size_t TextEditor::After(std::size_t position, Step step) const {
    const std::size_t end = mText.size();
    if (step == Step::Word) {
        while (position < end && Text::IsWhiteSpace(mText[position]))
            ++position;
        while (position < end && !Text::IsWhiteSpace(mText[position]))
            ++position;
        return position;
    }
    while (position < end && ++position < end && Text::IsNonSpacingMark(mText[position])) {
    }
    return position;
}

} // namespace Engine
