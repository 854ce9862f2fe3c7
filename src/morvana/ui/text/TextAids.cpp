/*
 * Writes numbers and listed texts into labels, reacts to clicked links and filters what is typed
 * into input fields. A click goes through LinkClickBase, which finds the link and either opens its
 * id as the address or hands it to the subclass, which looks it up in its list. The two validators
 * act once, on creation: they append a function to the field's validators, and that function then
 * answers for single characters. Missing labels or fields and bad formats are logged, not thrown.
 */
#include "morvana/ui/text/TextAids.h"

#include "engine/base/text/Culture.h"
#include "engine/base/text/Text.h"
#include "morvana/plugins/link/MorvanaWebLinkPlugin.h"

#include <stdexcept>

using namespace Engine;
using namespace Engine::Text;

namespace Morvana {

namespace {

/// The field of the object, or nothing with the error that the validators report.
InputField* FieldOf(const Component& validator) {
    InputField* field = validator.Get<InputField>();
    if (!field)
        Log::Error("No input field found");
    return field;
}

} // namespace

// A "D" format is one for whole numbers: the value is rounded to one, which NaN and the infinities are not.
std::optional<std::string> UiTextHelper::Formatted(float v, std::string_view specifier) {
    try {
        // nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and
        // 3.5 gives 4. The 9e18 limit keeps the value inside int64_t, which ends at about 9.22e18;
        // converting a float beyond that is undefined.
        if (!specifier.empty() && (specifier.front() == 'D' || specifier.front() == 'd')) {
            if (!std::isfinite(v) || std::abs(v) > 9e18f)
                return std::nullopt;
            return Culture::Current().Format(std::int64_t(std::nearbyint(v)), specifier);
        }
        return Culture::Current().Format(v, specifier);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

Label* UiTextHelper::CachedText() {
    // The lookup is repeated as long as no label is held, so one added later is still found; each
    // failed call logs again.
    if (!m_CachedText)
        m_CachedText = Get<Label>();
    if (!m_CachedText)
        Log::Error("No UI Text has been found on SceneObject {} Please add one", GetObject().Name());
    return m_CachedText.Get();
}

void UiTextHelper::SetTextValue(float v) {
    Label* label = CachedText();
    if (!label)
        return;
    if (const std::optional<std::string> text = Formatted(v, specifier))
        label->SetText(*text);
    else
        Log::Error("[UiTextHelper] {} : cannot write {} with the format \"{}\"", GetObject().Name(), v, specifier);
}

void UiTextHelper::Describe(Type<UiTextHelper>& type) {
    type.Setting("specifier", &UiTextHelper::specifier).Operation("SetTextValue", &UiTextHelper::SetTextValue);
}

void UiTextList::SetText(int i) {
    // The index tests must come before texts[i] is read. A text without entries leaves the label
    // alone, while a first entry without a text empties it.
    if (!target || i < 0 || i >= std::ssize(texts) || texts[i].entries.empty())
        return;
    target->SetText(texts[i].entries.front().text.value_or(""));
}

void UiTextList::Describe(Type<UiTextList>& type) {
    type.Setting("target", &UiTextList::target)
        .Setting("texts", &UiTextList::texts)
        .Operation("SetText", &UiTextList::SetText);
}

void LinkClickBase::OnClick(PointerEvent& event) {
    if (!mLabel)
        return;
    const std::optional<std::string> link = mLabel->LinkAt(event.position);
    if (!link)
        return;
    if (useLinkIdForUrl)
        OpenUrl(*link);
    else
        OnLink(*link);
}

// Opening the address is the link's job: the opener hands it to the system as one argument, through no shell.
void LinkClickBase::OpenUrl(const std::string& url) {
    MorvanaWebLinkPlugin::Implementation()->Open(url);
}

void TextMeshLinkHandler::OnLink(const std::string& linkId) {
    // The first item with the id wins, and an id that is not listed does nothing.
    const auto item = std::ranges::find(links, linkId, &LinkItem::linkId);
    if (item != links.end())
        OpenUrl(item->url);
}

void TextMeshLinkHandler::LinkItem::Describe(Type<LinkItem>& type) {
    type.Setting("linkId", &LinkItem::linkId).Setting("url", &LinkItem::url);
}

void TextMeshLinkHandler::Describe(Type<TextMeshLinkHandler>& type) {
    type.Setting("useLinkIdForUrl", &TextMeshLinkHandler::useLinkIdForUrl)
        .Setting("links", &TextMeshLinkHandler::links);
}

void TextMeshLinkHandlerEvent::OnLink(const std::string& linkId) {
    const auto item = std::ranges::find(links, linkId, &LinkItem::linkId);
    if (item != links.end())
        item->onEvent.Raise();
}

void TextMeshLinkHandlerEvent::LinkItem::Describe(Type<LinkItem>& type) {
    type.Setting("linkId", &LinkItem::linkId).Setting("onEvent", &LinkItem::onEvent);
}

void TextMeshLinkHandlerEvent::Describe(Type<TextMeshLinkHandlerEvent>& type) {
    type.Setting("useLinkIdForUrl", &TextMeshLinkHandlerEvent::useLinkIdForUrl)
        .Setting("links", &TextMeshLinkHandlerEvent::links);
}

char32_t ValidateInputField_LowerUpper::Converted(char32_t character, ValidateType type) {
    const std::string alone = Encode(character);
    const std::string changed = type == ValidateType::ToLower ? ToLower(alone) : ToUpper(alone);
    std::size_t offset = 0;
    const char32_t result = DecodeNext(changed, offset);
    // The result counts only if that one character used up the whole string. Where upper case
    // turns "ß" into "SS", decoding reads one S, offset is 1 of 2, and "ß" is returned.
    return offset == changed.size() ? result : character;
}

void ValidateInputField_LowerUpper::OnCreated() {
    InputField* field = FieldOf(*this);
    if (!field)
        return;
    // The function can outlive this component, so it holds a Ref and passes characters unchanged
    // once that is empty. It reads validateType on each call, so a later change takes effect.
    field->validators.push_back(
        [validator = Ref<ValidateInputField_LowerUpper>(this)](const std::string&, int, char32_t character) {
            return validator ? Converted(character, validator->validateType) : character;
        });
}

void ValidateInputField_LowerUpper::Describe(Type<ValidateInputField_LowerUpper>& type) {
    type.Requires<InputField>().Setting("validateType", &ValidateInputField_LowerUpper::validateType);
}

// The pattern is tested against the typed character alone, not the text that it would make.
void ValidateInputField_Regex::OnCreated() {
    InputField* field = FieldOf(*this);
    if (!field)
        return;
    try {
        // The pattern is built once here, so changing MyRegEx later has no effect. With the
        // default one, 'a' and '.' come back as they are and a space becomes U'\0'. A bad pattern
        // throws before push_back, so no validator is added.
        field->validators.push_back([pattern = Pattern(MyRegEx)](const std::string&, int, char32_t character) {
            return pattern.FoundIn(Encode(character)) ? character : U'\0';
        });
    } catch (const PatternError& error) {
        Log::Error("[ValidateInputField_Regex] {} : the pattern \"{}\" is not one: {}", GetObject().Name(), MyRegEx,
                   error.what());
    }
}

void ValidateInputField_Regex::Describe(Type<ValidateInputField_Regex>& type) {
    type.Requires<InputField>().Setting("MyRegEx", &ValidateInputField_Regex::MyRegEx);
}

} // namespace Morvana
