/*
 * Edits a text with keys, pointer and clipboard, and draws it with a label, a caret and selection
 * marks. The editor holds the characters, caret and selection; each handler changes it and then
 * calls `Show`, which brings the label, its scrolling and the marks in line. Positions in the
 * editor count characters, while the label's layout counts bytes of the shown text, so
 * `ByteOffset` and `PositionAt` convert between them. These read the label as `Show` last left it,
 * so a change of the characters has to be followed by `Show` before a point or caret is looked up
 * again.
 */
#include "engine/ui/widgets/InputField.h"

#include "engine/base/text/Text.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/Panel.h"
#include "engine/ui/internal/events/Focus.h"
#include "engine/ui/text/Label.h"

namespace Engine {

namespace {

constexpr char32_t kMaskDot = U'\u2022';
constexpr std::size_t kLongestText = 16'000;
constexpr float kCaretWidth = 1.5f;
constexpr float kBlinkSeconds = 0.53f;
constexpr float kSelectionAlpha = 0.3f;
constexpr float kRingSeconds = 0.1f;

/// Line feeds become blanks in a single line, and other control characters are dropped.
char32_t Printable(char32_t character, bool multiline) {
    if (character == '\n')
        return multiline ? '\n' : ' ';
    if (character == '\t')
        return ' ';
    // 0 stands for a dropped character. Carriage returns end up here, so a pasted "a\r\nb" becomes
    // "a b" in a single line.
    return character < ' ' || character == 0x7F ? 0 : character;
}

/// A caret or a piece of the selection, which moves with the label.
Graphic& AddMark(const Label& label, std::string name, float alpha) {
    Panel& mark = Object::Create(std::move(name), &label.GetObject()).Add<Panel>();
    mark.raycastTarget = false;
    mark.SetColor(label.GetColor().WithAlpha(alpha));
    // The label's local origin is its pivot. With both anchors there, rectangles from the label's
    // layout can be used as positions without conversion, and the marks move along when the label
    // is shifted.
    mark.GetRect().SetAnchors(label.GetRect().Pivot(), label.GetRect().Pivot());
    return mark;
}

void Cover(const Graphic& mark, const Rect& area) {
    mark.GetRect().SetAnchoredPosition(area.Center());
    mark.GetRect().SetSize(area.Size());
}

} // namespace

std::string InputField::Text() const {
    return Text::Encode(mEditor.Characters());
}

void InputField::SetText(const std::string& text) {
    // A copy, because the editor's own characters are replaced before the comparison.
    const std::u32string before = mEditor.Characters();
    SetTextSilently(text);
    if (mEditor.Characters() != before)
        onValueChanged.Raise(Text());
}

// Text set by code does not go through `Write`, so neither the character limit nor the validators
// apply to it.
void InputField::SetTextSilently(const std::string& text) {
    mEditor.SetCharacters(Text::Decode(text));
    Show();
}

void InputField::SetMasked(bool masked) {
    mMasked = masked;
    Show();
}

void InputField::OnEnabled() {
    Selectable::OnEnabled();
    // A fade of no duration, so the ring is hidden from the start.
    if (focusRing)
        focusRing->CrossFadeAlpha(0, 0);
    Show();
}

void InputField::OnFocused() {
    // Must be set before `Show`, which draws a caret and scrolls to it only while editing.
    mEditing = true;
    mEditor.MoveTo(mEditor.Characters().size());
    // Coming from the keyboard, the next typed character replaces the whole text; after a press
    // the caret stays for the pointer to place.
    if (Focus::IsFromKeyboard())
        mEditor.SelectAll();
    Keyboard::Get().SetTakenForText(true);
    if (focusRing)
        focusRing->CrossFadeAlpha(1, kRingSeconds);
    Show();
}

void InputField::OnFocusLost() {
    // A second call finds the flag cleared and returns, so `onEndEdit` is raised once for each
    // time of editing.
    if (!std::exchange(mEditing, false))
        return;
    Selectable::OnFocusLost();
    Keyboard::Get().SetTakenForText(false);
    if (focusRing)
        focusRing->CrossFadeAlpha(0, kRingSeconds);
    Show();
    onEndEdit.Raise(Text());
}

void InputField::OnPointerDown(PointerEvent& event) {
    if (!mEditing || !RespondsTo(event))
        return;
    MoveToPointer(event, false);
    // The caret has been moved to the pointer already, which tells `SelectWord` the word to take.
    // In a masked field a double click selects everything, as the extent of a word would give away
    // where the hidden text has blanks.
    if (event.clickCount > 2 || (event.clickCount == 2 && mMasked))
        mEditor.SelectAll();
    else if (event.clickCount == 2)
        mEditor.SelectWord();
    Show();
}

// A finger that moves scrolls the form; only the mouse selects.
bool InputField::TakesDrag(const PointerEvent& event) const {
    return mEditing && event.button == PressButton::Left;
}

void InputField::OnDrag(PointerEvent& event) {
    MoveToPointer(event, true);
    Show();
}

void InputField::MoveToPointer(const PointerEvent& event, bool select) {
    // Without a label, or if the point cannot be converted, the caret stays where it is. The check
    // also protects `PositionAt`, which uses the label unasked.
    if (const auto point =
            label ? label->GetRect().ScreenToLocal(event.position, event.pressCamera.Get()) : std::nullopt)
        mEditor.MoveTo(PositionAt(*point), select);
}

void InputField::OnKey(const KeyStroke& stroke) {
    const bool submits = stroke.key == Key::Enter && !multiline;
    const std::u32string before = mEditor.Characters();
    // Escape, like a phone's back key, puts the keyboard away and keeps what was typed.
    if (stroke.key != Key::Escape && !submits)
        Edit(stroke);

    Show();
    if (mEditor.Characters() != before)
        onValueChanged.Raise(Text());
    // The order of events is the change, then `onEndEdit` by way of the lost focus, then
    // `onSubmit`. The focus is tested again because a listener of the change may have moved it
    // already.
    if ((submits || stroke.key == Key::Escape) && HasFocus())
        Focus::MoveTo(nullptr);
    if (submits)
        onSubmit.Raise(Text());
}

void InputField::Edit(const KeyStroke& stroke) {
    // Steps by word would show where the words of a masked text end, so there Control has no
    // effect on the step.
    const auto step = stroke.control && !mMasked ? TextEditor::Step::Word : TextEditor::Step::Character;
    switch (stroke.key) {
    case Key::None:
        return Write(stroke.text);
    case Key::Enter:
        return Write("\n");
    case Key::Backspace:
    case Key::Delete:
        return mEditor.Erase(stroke.key == Key::Delete, step);
    case Key::Left:
    case Key::Right:
        return mEditor.Move(stroke.key == Key::Right, step, stroke.shift);
    case Key::Up:
    case Key::Down:
        // Up is positive, since y grows upwards in the label's space.
        return MoveByLine(stroke.key == Key::Up ? 1 : -1, stroke.shift);
    case Key::Home:
        return mEditor.MoveTo(0, stroke.shift);
    case Key::End:
        return mEditor.MoveTo(mEditor.Characters().size(), stroke.shift);
    default:
        // Control with Alt is how some keyboards type characters.
        if (stroke.control && !stroke.alt)
            Shortcut(stroke.key);
    }
}

// Copying and cutting need a selection and are refused in a masked field, whereas pasting works
// there too. Pasted text goes through `Write` and is checked like typed text.
void InputField::Shortcut(Key key) {
    std::string& clipboard = Device::Current().clipboard;
    if (key == KeyOf('a')) {
        mEditor.SelectAll();
    } else if (key == KeyOf('v')) {
        Write(clipboard);
    } else if ((key == KeyOf('c') || key == KeyOf('x')) && mEditor.HasSelection() && !mMasked) {
        clipboard = Text::Encode(mEditor.Selection());
        if (key == KeyOf('x'))
            mEditor.EraseSelection();
    }
}

void InputField::Write(std::string_view typed) {
    for (const char32_t raw : Text::Decode(typed)) {
        // Selected characters are not counted, so a full field can still be typed over. With a
        // limit of 5 and 2 of 5 characters selected, 3 are kept and the next one is let in. A
        // paste that reaches the limit keeps the part that fitted.
        const std::size_t kept = mEditor.Characters().size() - (mEditor.SelectionEnd() - mEditor.SelectionBegin());
        if (kept >= (characterLimit > 0 ? std::size_t(characterLimit) : kLongestText))
            return;
        const char32_t offered = Printable(raw, multiline);
        char32_t accepted = offered;
        if (offered != 0)
            for (const Validator& validate : validators)
                accepted = validate(Text(), int(mEditor.SelectionBegin()), offered);
        if (accepted != 0)
            mEditor.Insert(accepted);
    }
}

void InputField::MoveByLine(float lines, bool select) {
    if (!label || !multiline)
        return;
    const Rect caret = CaretRect();
    // Aims one caret height above or below the middle of the caret and takes the nearest position
    // there. With a caret 20 high and its middle at -30, Down looks at -50.
    mEditor.MoveTo(PositionAt(caret.Center() + Vector2(0, lines * caret.height)), select);
}

std::u32string InputField::ShownCharacters() const {
    // One dot for each character, so character positions are the same in the hidden and the shown
    // text.
    return mMasked ? std::u32string(mEditor.Characters().size(), kMaskDot) : mEditor.Characters();
}

// In UTF-8 a dot takes three bytes: position 2 in "abc" is byte 2 when shown plainly and byte 6
// when masked.
std::size_t InputField::ByteOffset(std::size_t position) const {
    return Text::Encode(ShownCharacters().substr(0, position)).size();
}

// The reverse of `ByteOffset`: the bytes before the hit are counted as characters, so byte 6 of a
// masked text is position 2. It needs a label.
std::size_t InputField::PositionAt(Vector2 point) const {
    return Text::Length(std::string_view(label->Text()).substr(0, label->GetLayout().OffsetAt(point)));
}

Rect InputField::CaretRect() const {
    Rect caret = label->GetLayout().CaretAt(ByteOffset(mEditor.Caret()));
    caret.width = kCaretWidth;
    return caret;
}

void InputField::Show() {
    // The text may be set before the field wakes. The editor keeps it, and a later call shows it.
    if (!HasWoken())
        return;
    if (placeholder)
        placeholder->SetEnabled(mEditor.Characters().empty());
    if (!label)
        return;
    // What the user types is shown literally, even if it looks like markup.
    label->SetMarkup(false);
    label->SetWrap(multiline);
    label->SetText(Text::Encode(ShownCharacters()));
    // Both this and the marks read the layout of the text just set, so they come after it.
    KeepCaretInView();
    ShowMarks();
}

// The label's own rectangle is the window on the text, so the shift is measured against that.
void InputField::KeepCaretInView() {
    UiRect& rect = label->GetRect();
    // When editing ends, the label goes back to its place and shows the start of the text.
    if (!mEditing)
        return rect.SetAnchoredPosition({});

    const Rect window = rect.LocalRect();
    const Rect caret = CaretRect();
    const Rect end = label->GetLayout().CaretAt(label->Text().size());
    Vector2 shift = rect.AnchoredPosition();
    if (multiline) {
        shift.y = Clamp(shift.y, 0, std::max(0.f, window.y - end.y));
        // The first clamp leaves no needless gap after the text, the second brings the caret into
        // the window and has the last word. For a window from -100 to 0 and a last line with its
        // bottom at -150, the label moves up by 50.
        shift.y = Clamp(shift.y, window.y - caret.y, window.Max().y - caret.Max().y);
    } else {
        // In a window from 0 to 100, with the text and the caret ending at 150, the shift is
        // -51.5, which leaves room for the caret's width. A text that fits gets 0.
        shift.x = Clamp(shift.x, std::min(0.f, window.Max().x - end.x - kCaretWidth), 0);
        shift.x = Clamp(shift.x, window.x - caret.x, window.Max().x - caret.Max().x);
    }
    rect.SetAnchoredPosition(shift);
}

void InputField::ShowMarks() {
    mBlink.Stop();
    // All marks are made anew on each call. A reference may be empty already, as marks are
    // children of the label and can go with it.
    for (const Ref<Graphic>& mark : std::exchange(mMarks, {}))
        if (mark)
            mark->GetObject().Destroy();
    if (!mEditing)
        return;

    if (!mEditor.HasSelection()) {
        Cover(*mMarks.emplace_back(AddMark(*label, "Caret", 1)), CaretRect());
        // The new routine starts with the caret visible, so it does not vanish while the user is
        // typing.
        mBlink = Start(Blink(mMarks.back()));
        return;
    }
    for (const Rect& area :
         label->GetLayout().RangeRects(ByteOffset(mEditor.SelectionBegin()), ByteOffset(mEditor.SelectionEnd())))
        Cover(*mMarks.emplace_back(AddMark(*label, "Selection", kSelectionAlpha)), area);
}

Routine InputField::Blink(Ref<Graphic> caret) {
    // The routine holds a reference to the caret and nothing of the field, and ends by itself once
    // the caret is gone.
    for (bool visible = true; caret; visible = !visible) {
        caret->CrossFadeAlpha(visible ? 1 : 0, 0);
        AWAIT(Wait::RealSeconds(kBlinkSeconds));
    }
}

// The text and the mask are written through their setters, so the label is refreshed, and a text
// that differs from the present one raises `onValueChanged`.
void InputField::Describe(Type<InputField>& type) {
    type.Inherits<Selectable>()
        .Setting("label", &InputField::label)
        .Setting("placeholder", &InputField::placeholder)
        .Setting("focusRing", &InputField::focusRing)
        .Setting("multiline", &InputField::multiline)
        .Setting("characterLimit", &InputField::characterLimit)
        .Setting("masked", &InputField::mMasked, &InputField::SetMasked)
        .Setting("text", &InputField::Text, &InputField::SetText)
        .Setting("onValueChanged", &InputField::onValueChanged)
        .Setting("onEndEdit", &InputField::onEndEdit)
        .Setting("onSubmit", &InputField::onSubmit)
        .Property("isEditing", &InputField::IsEditing);
}

} // namespace Engine
