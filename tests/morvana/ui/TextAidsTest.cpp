/*
 * Checks the text helpers: formatting numbers for the user's culture, picking a text from a list,
 * handling taps on links and filtering typed characters. Where a helper has a static function, it
 * is tested with plain values before its component is tried in a scene. Failures are expected to
 * leave the label as it was or to report an error, and the tests collect the reported errors to
 * compare their wording.
 */
#include "morvana/ui/text/TextAids.h"
#include "engine/base/text/Culture.h"
#include "support/WidgetTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class TextAidsTest : public Testing::WidgetTest {};

TEST_F(TextAidsTest, NumbersAreWrittenInTheUsersCultureAndAWholeNumberFormatRounds) {
    // G4 keeps four significant digits. D formats take whole numbers, so 7.5 is first rounded to 8
    // and then padded to "008", and -2.4 becomes -2.
    for (const auto& [value, format, text] : {std::tuple(3.14159f, "G4", "3.142"),
                                              {7.f, "D3", "007"},
                                              {7.5f, "D3", "008"},
                                              {-2.4f, "D", "-2"},
                                              {1234.5f, "N1", "1,234.5"}})
        EXPECT_EQ(UiTextHelper::Formatted(value, format), text) << format;
    // Nothing is returned for an unsupported letter, for a NaN that has no whole number, and for a
    // format with something after its digits.
    for (const auto& [value, format] : {std::pair(1.f, "X9"), {NAN, "D3"}, {1.f, "G4x"}})
        EXPECT_EQ(UiTextHelper::Formatted(value, format), std::nullopt) << format;

    LoadUi(
        R"([{"name": "Value", "components": [{"type": "UiRect"}, {"type": "Label", "text": "-"}, {"type": "UiTextHelper"}]},
               {"name": "Bare", "components": [{"type": "UiTextHelper"}]}])");
    // The culture is shared by everything that formats text, so it is put back at the end of the
    // test.
    Culture::SetCurrent(*Culture::Named("fr-FR"));
    UiTextHelper& helper = ComponentAt<UiTextHelper>("/UI/Value");
    // The specifier is left at its default, which writes four significant digits, here with the
    // French decimal comma.
    helper.SetTextValue(3.14159f);
    EXPECT_EQ(ComponentAt<Label>("/UI/Value").Text(), "3,142");
    helper.specifier = "P";
    helper.SetTextValue(0.5f);
    // Compared with the culture's own result, so the test does not depend on how French spaces its
    // percent sign.
    EXPECT_EQ(ComponentAt<Label>("/UI/Value").Text(), Culture::Current().Format(0.5f, "P"));
    helper.specifier = "Q";
    helper.SetTextValue(1);
    EXPECT_EQ(ComponentAt<Label>("/UI/Value").Text(), Culture::Current().Format(0.5f, "P")) << "left as it was";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("with the format \"Q\"")));

    // The object has a helper but no label, so there is nowhere to write and the error names the
    // object.
    ComponentAt<UiTextHelper>("/UI/Bare").SetTextValue(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("No UI Text has been found on SceneObject Bare Please add one"));
    Culture::SetCurrent(*Culture::Named("en-US"));
}

TEST_F(TextAidsTest, AListWritesTheFirstEntryOfATextOrNothing) {
    LoadUi(R"([{"name": "Label", "components": [{"type": "UiRect"}, {"type": "Label", "text": "-"},
        {"type": "UiTextList", "target": ".", "texts": [
           {"entries": [{"language": "fr", "text": "Un"}, {"language": "en", "text": "One"}]}, {"entries": []}]}]}])");
    UiTextList& list = ComponentAt<UiTextList>("/UI/Label");
    // Two indices outside the list and one text without entries: in each case the label keeps its
    // "-".
    for (const int index : {-1, 2, 1})
        list.SetText(index);
    EXPECT_EQ(ComponentAt<Label>("/UI/Label").Text(), "-");
    // The French entry comes first and is taken although an English one follows.
    list.SetText(0);
    EXPECT_EQ(ComponentAt<Label>("/UI/Label").Text(), "Un") << "whatever the language";
}

TEST_F(TextAidsTest, ALinkOpensItsAddressOrRunsItsEvent) {
    // In the first label the link's id is itself the address. In the second, ids are looked up in
    // lists: the address handler knows just "mail", while the event handler has both "A" and "a".
    LoadUi(R"([
      {"name": "Open", "components": [{"type": "UiRect", "size": [600, 40], "position": [0, 100]},
         {"type": "RichLabel", "text": "<link=https://example.org/a>aaaaaaaaaaaa</link> bbbbbbbbbbbb <link=mail>cccccccccccc</link>", "wrap": false},
         {"type": "TextMeshLinkHandler"}]},
      {"name": "Named", "components": [{"type": "UiRect", "size": [600, 40], "position": [0, -100]},
         {"type": "RichLabel", "text": "<link=a>aaaaaaaaaaaa</link> bbbbbbbbbbbb <link=mail>cccccccccccc</link>", "wrap": false},
         {"type": "TextMeshLinkHandler", "useLinkIdForUrl": false, "links": [{"linkId": "mail", "url": "mailto:sales@example.org"}]},
         {"type": "TextMeshLinkHandlerEvent", "useLinkIdForUrl": false, "links": [{"linkId": "A"}, {"linkId": "a"}]}]}])");
    int events = 0;
    // Listens on the second entry, "a"; a match that ignored case would stop at "A" and leave the
    // count at 0.
    ComponentAt<TextMeshLinkHandlerEvent>("/UI/Named").links[1].onEvent.Add(&listener, [&] { ++events; });
    // A point 20 units in from the left edge at half height, which falls on the first link because
    // the text starts there.
    const auto start = [](std::string_view path) {
        const Rect rect = ComponentAt<UiRect>(path).LocalRect();
        return ComponentAt<UiRect>(path).LocalToScreen({rect.Min().x + 20, rect.Center().y});
    };
    Tap(start("/UI/Open"));
    EXPECT_THAT(openedUrls, ElementsAre("https://example.org/a"));
    // The rectangle is wider than its text, so this point near the right edge lies inside the
    // object but beyond the last link.
    Tap(PointOn("/UI/Open", {0.97f, 0.5f}));
    EXPECT_THAT(openedUrls, ElementsAre("https://example.org/a")) << "nothing past the text";

    openedUrls.clear();
    Tap(start("/UI/Named"));
    EXPECT_THAT(openedUrls, IsEmpty()) << "no address for a";
    EXPECT_EQ(events, 1) << "the exact id, not A";
}

class InputValidationTest : public Testing::WidgetTest {
protected:
    // The validators are spliced in after the input field as further components of the same
    // object; doubled braces are literal ones for the formatter.
    void Load(std::string_view validators) {
        LoadUi(fmt::format(
            R"([{{"name": "Field", "components": [{{"type": "UiRect", "size": [300, 40]}}, {{"type": "Panel"}},
            {{"type": "InputField"}}, {}]}}])",
            validators));
    }
};

TEST_F(InputValidationTest, FieldsTakeOnlyWhatTheirValidatorsLetThrough) {
    Load(R"({"type": "ValidateInputField_Regex"})");
    Tap("/UI/Field");
    // By default letters, digits, dot and underscore pass, accented letters included. The space,
    // "!" and "@" are dropped one by one and the rest is kept.
    Write("Jean.Dupont_42 é!@");
    EXPECT_EQ(ComponentAt<InputField>("/UI/Field").Text(), "Jean.Dupont_42é");

    Load(R"({"type": "ValidateInputField_LowerUpper"})");
    Tap("/UI/Field");
    // The default direction is to lower case; characters without a case, such as the space and the
    // digit, pass unchanged.
    Write("ÉtÉ 2");
    EXPECT_EQ(ComponentAt<InputField>("/UI/Field").Text(), "été 2");

    // The pattern is applied to one character at a time, so one that demands two characters lets
    // nothing through.
    Load(R"({"type": "ValidateInputField_Regex", "MyRegEx": "^[a-z]{2}$"})");
    Tap("/UI/Field");
    Write("ab");
    EXPECT_EQ(ComponentAt<InputField>("/UI/Field").Text(), "") << "no single character makes two";

    EXPECT_EQ(ValidateInputField_LowerUpper::Converted(U'é', ValidateInputField_LowerUpper::ValidateType::ToUpper),
              U'É');
    // The capital of ß is written with two letters, which one character can't hold, so it stays as
    // it is.
    EXPECT_EQ(ValidateInputField_LowerUpper::Converted(U'ß', ValidateInputField_LowerUpper::ValidateType::ToUpper),
              U'ß');

    // An unclosed bracket makes the pattern invalid, and that is reported on loading, before
    // anything is typed.
    Load(R"({"type": "ValidateInputField_Regex", "MyRegEx": "(["})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is not one")));
    LoadUi(R"([{"name": "Bare", "components": [{"type": "UiRect"}]}])");
    // Inactive while it is put together, so the validator does not look for its field until the
    // object is switched on.
    ObjectAt("/UI/Bare").SetActive(false);
    ObjectAt("/UI/Bare").Add<ValidateInputField_Regex>();
    // Adding the validator has brought an input field along, so it has to be removed at once to
    // reach the case without one.
    ObjectAt("/UI/Bare").Get<InputField>()->DestroyNow();
    ObjectAt("/UI/Bare").SetActive(true);
    EXPECT_THAT(TakeErrors(), ElementsAre("No input field found"));
}

} // namespace
