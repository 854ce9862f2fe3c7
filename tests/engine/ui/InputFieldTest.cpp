/*
 * Drives a text field through simulated keys, taps and clicks and checks its text, its events, the
 * clipboard and who holds the keyboard. The fixture loads two fields, A above B, and taps A, so
 * each test starts with A being edited and can type at once.
 */
#include "engine/ui/widgets/InputField.h"

#include "engine/ui/text/Label.h"
#include "support/WidgetTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class InputFieldTest : public Testing::WidgetTest {
protected:
    InputFieldTest() {
        const auto fieldAt = [](std::string_view name, int y) {
            return fmt::format(
                R"({{"name": "{}", "components": [{{"type": "UiRect", "size": [200, 40], "position": [0, {}]}},
                                      {{"type": "Panel"}}, {{"type": "Mask"}}, {{"type": "InputField", "label": "Text"}}],
                "children": [{{"name": "Text", "components": [{{"type": "UiRect", "anchor": "fill"}}, {{"type": "RichLabel"}}]}}]}})",
                name, y);
        };
        LoadUi(fmt::format("[{}, {}]", fieldAt("A", 0), fieldAt("B", -100)));
        field = ComponentAt<InputField>("/UI/A");
        Tap("/UI/A");
    }

    Ref<InputField> field;
};

TEST_F(InputFieldTest, KeysEditWholeCharactersAndWords) {
    // The last letter is an e followed by a combining accent. The first Backspace removes both
    // together, the second the space; Left then steps over é, which puts the apostrophe in front
    // of it.
    Write("un thé e\u0301");
    Press(Key::Backspace);
    Press(Key::Backspace);
    Press(Key::Left);
    Write("'");
    EXPECT_EQ(field->Text(), "un th'é");

    // Removes the word part before the caret, "th'", and leaves "un é". Backspace at the very
    // start does nothing, and the typed text replaces the selected "u".
    Press(Key::Backspace, Key::LeftControl);
    Press(Key::Home);
    Press(Key::Backspace);
    Press(Key::Right, Key::LeftShift);
    Write("<b>");
    EXPECT_EQ(field->Text(), "<b>n é");
    EXPECT_FALSE(field->label->HasMarkup());
}

TEST_F(InputFieldTest, TheMouseSelectsAndTheClipboardCarries) {
    Write("alpha beta");
    // Lets the tap of the fixture grow old, so that it does not count with the two clicks that
    // select a word.
    StepSeconds(1);
    Click(PointOn("/UI/A", {0.05f, 0.5f}));
    Click(PointOn("/UI/A", {0.05f, 0.5f}));
    Press(KeyOf('x'), Key::LeftControl);
    EXPECT_EQ(Device::Current().clipboard, "alpha");

    // In a field of one line the line break pair becomes a single space, and the byte that is not
    // valid UTF-8 becomes U+FFFD.
    Device::Current().clipboard = "two\r\nlines\xFF";
    Press(KeyOf('v'), Key::LeftControl);
    EXPECT_EQ(field->Text(), "two lines\uFFFD beta");
}

TEST_F(InputFieldTest, AMaskedTextIsNeitherShownNorCopied) {
    field->SetMasked(true);
    Write("sé");
    Press(KeyOf('a'), Key::LeftControl);
    Press(KeyOf('c'), Key::LeftControl);
    EXPECT_EQ(field->label->Text(), "••");
    EXPECT_EQ(Device::Current().clipboard, "");
}

TEST_F(InputFieldTest, TheLastValidatorDecidesAndTheLimitHolds) {
    field->characterLimit = 3;
    // No "?" arrives, as the later validator overrules this one. Its 0 drops a character, and
    // dropped ones do not use up the limit: 1, 2 and 3 fit, 4 does not.
    field->validators.push_back([](const std::string&, int, char32_t) { return U'?'; });
    field->validators.push_back([](const std::string&, int, char32_t typed) { return typed == '-' ? 0 : typed; });
    Write("1-2-3-4");
    EXPECT_EQ(field->Text(), "123");
}

TEST_F(InputFieldTest, EachWayOfLeavingEndsTheEditOnceAndFreesTheKeyboard) {
    const auto changes = Record(field->onValueChanged);
    const auto ends = Record(field->onEndEdit);
    const auto submits = Record(field->onSubmit);
    // Deactivating comes last because nothing here makes the field active again. Text is kept
    // between rounds, so each typed x makes it longer, and only Enter submits.
    const std::function<void()> ways[] = {[&] { Press(Key::Enter); }, [&] { Press(Key::Escape); },
                                          [&] { Tap(Vector2(5, 5)); }, [&] { field->GetObject().SetActive(false); }};
    for (const auto& leave : ways) {
        field->TakeFocus();
        EXPECT_TRUE(Keyboard::Get().IsTakenForText());
        Write("x");
        leave();
        EXPECT_FALSE(Keyboard::Get().IsTakenForText());
    }
    field->SetText("code");
    field->SetText("code");
    // Escape keeps what was typed.
    EXPECT_THAT(*ends, ElementsAre("x", "xx", "xxx", "xxxx"));
    EXPECT_THAT(*submits, ElementsAre("x"));
    EXPECT_THAT(*changes, ElementsAre("x", "xx", "xxx", "xxxx", "code"));
}

TEST_F(InputFieldTest, TabMovesOnAndSelectsAll) {
    InputField& next = ComponentAt<InputField>("/UI/B");
    next.SetText("old");
    Press(Key::Tab);
    Write("new");
    EXPECT_EQ(next.Text(), "new");
    EXPECT_FALSE(field->IsEditing());
    EXPECT_TRUE(Keyboard::Get().IsTakenForText());
}

TEST_F(InputFieldTest, TheCaretStaysInView) {
    for (const bool multiline : {false, true}) {
        field->multiline = multiline;
        field->label->SetAlign(Alignment::TopLeft);
        field->SetText("");
        Write("a text that is a good deal longer than its field, whether it is wrapped or not");
        for (const Key key : {Key::End, Key::Home}) {
            Press(key);
            EXPECT_TRUE(field->Get<UiRect>()->ContainsScreenPoint(PointOn("/UI/A/Text/Caret")));
        }
    }
}

} // namespace
