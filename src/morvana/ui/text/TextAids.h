#pragma once

#include "engine/base/text/Pattern.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/InputField.h"
#include "morvana/toolbox/MorvanaText.h"

namespace Morvana {

/// Writes a number into the label on its object, in the user's culture.
class UiTextHelper : public Engine::Component {
public:
    /// A number format: "G4" for general use, "D3" for a whole number, "P" for a percentage.
    std::string specifier = "G4";

    /// A "D" format rounds the value to a whole number first. A format that is not one leaves the label as it is.
    void SetTextValue(float v);
    Engine::Label* CachedText();

    /// The text of `v` in `specifier`, or nothing for a format that is not one.
    static std::optional<std::string> Formatted(float v, std::string_view specifier);

    static void Describe(Engine::Type<UiTextHelper>& type);

private:
    Engine::Ref<Engine::Label> m_CachedText;
};

/// Writes one of a list of texts into a label.
class UiTextList : public Engine::Component {
public:
    Engine::Ref<Engine::Label> target;
    std::vector<MorvanaText> texts;

    /// The first entry of text `i`, whatever the language; an index outside the list changes nothing.
    void SetText(int i);

    static void Describe(Engine::Type<UiTextList>& type);
};

/// Finds the link under a click on the rich label of its object.
class LinkClickBase : public Engine::Component, public Engine::ClickHandler {
public:
    bool useLinkIdForUrl = true;

    void OnClick(Engine::PointerEvent& event) override;

protected:
    /// A link that `useLinkIdForUrl` does not open itself.
    virtual void OnLink(const std::string& linkId) = 0;
    static void OpenUrl(const std::string& url);

private:
    void OnCreated() override { mLabel = Get<Engine::RichLabel>(); }

    Engine::Ref<Engine::RichLabel> mLabel;
};

/// Opens the web address of a link of its rich label when it is clicked.
class TextMeshLinkHandler : public LinkClickBase {
public:
    struct LinkItem {
        std::string linkId;
        std::string url;

        static void Describe(Engine::Type<LinkItem>& type);
    };

    std::vector<LinkItem> links;

    static void Describe(Engine::Type<TextMeshLinkHandler>& type);

private:
    void OnLink(const std::string& linkId) override;
};

/// Runs the event of a link of its rich label when it is clicked.
class TextMeshLinkHandlerEvent : public LinkClickBase {
public:
    struct LinkItem {
        std::string linkId;
        Engine::WiredEvent<> onEvent;

        static void Describe(Engine::Type<LinkItem>& type);
    };

    std::vector<LinkItem> links;

    static void Describe(Engine::Type<TextMeshLinkHandlerEvent>& type);

private:
    void OnLink(const std::string& linkId) override;
};

/// Turns what is typed into its input field to lower or upper case.
class ValidateInputField_LowerUpper : public Engine::Component {
public:
    enum class ValidateType { ToLower, ToUpper };

    ValidateType validateType = ValidateType::ToLower;

    /// The character in the other case, by the user's culture; one that changes length stays as it is.
    static char32_t Converted(char32_t character, ValidateType type);

    static void Describe(Engine::Type<ValidateInputField_LowerUpper>& type);

private:
    void OnCreated() override;
};

/// Lets into its input field only the characters that, each taken alone, match a pattern.
class ValidateInputField_Regex : public Engine::Component {
public:
    std::string MyRegEx = R"(^[\w.]+$)";

    static void Describe(Engine::Type<ValidateInputField_Regex>& type);

private:
    void OnCreated() override;
};

} // namespace Morvana
