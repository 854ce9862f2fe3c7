#pragma once

#include "engine/input/Keyboard.h"
#include "engine/scene/WiredEvent.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/widgets/TextEditor.h"

#include <functional>
#include <vector>

namespace Engine {

class Label;

/// A text that the user edits while the field has the focus.
class InputField : public Selectable, public DragHandler, public KeyHandler {
public:
    /// Given the text so far, the caret and a typed character, answers the character to insert, or 0 for none.
    using Validator = std::function<char32_t(const std::string& text, int index, char32_t character)>;

    /// Shows the text. It fills a masked parent, within which the field shifts it to keep the caret in view.
    Ref<Label> label;
    /// Shown while the text is empty.
    Ref<Graphic> placeholder;
    /// Shown while the text is edited.
    Ref<Graphic> focusRing;
    /// Whether Enter starts a new line instead of submitting.
    bool multiline = false;
    /// In characters; 0 for none but a generous one, which stops a huge paste from freezing the application.
    int characterLimit = 0;
    /// All are asked about each typed character, and the last answer counts.
    std::vector<Validator> validators;

    /// Raised on each real change, also by code.
    WiredEvent<const std::string&> onValueChanged;
    /// Raised when the user leaves the field, in whatever way.
    WiredEvent<const std::string&> onEndEdit;
    /// Raised after `onEndEdit` when the field was left with Enter.
    WiredEvent<const std::string&> onSubmit;

    std::string Text() const;
    void SetText(const std::string& text);
    void SetTextSilently(const std::string& text);
    /// A masked field shows dots, and never hands its text to the clipboard.
    bool Masked() const { return mMasked; }
    void SetMasked(bool masked);
    bool IsEditing() const { return mEditing; }

    void OnPointerDown(PointerEvent& event) override;
    bool TakesDrag(const PointerEvent& event) const override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(PointerEvent& event) override;
    void OnFocused() override;
    void OnFocusLost() override;
    void OnKey(const KeyStroke& stroke) override;

    static void Describe(Type<InputField>& type);

protected:
    void OnEnabled() override;

private:
    void Edit(const KeyStroke& stroke);
    void Shortcut(Key key);
    void Write(std::string_view typed);
    void MoveByLine(float lines, bool select);
    void MoveToPointer(const PointerEvent& event, bool select);
    std::u32string ShownCharacters() const;
    std::size_t ByteOffset(std::size_t position) const;
    std::size_t PositionAt(Vector2 point) const;
    Rect CaretRect() const;
    void Show();
    void KeepCaretInView();
    void ShowMarks();
    static Routine Blink(Ref<Graphic> caret);

    TextEditor mEditor;
    bool mMasked = false;
    bool mEditing = false;
    /// The caret, or the pieces of the selection.
    std::vector<Ref<Graphic>> mMarks;
    RoutineHandle mBlink;
};

} // namespace Engine
