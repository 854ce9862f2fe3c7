#pragma once

#include "engine/base/text/Culture.h"
#include "morvana/bindings/BindingComponent.h"

namespace Morvana {

/// The base of components that show a variable, between a prefix and a suffix, in the label on their object.
class TextUiBinding : public BindingComponent {
public:
    std::string prefix;
    std::string suffix;

    static void Describe(Engine::Type<TextUiBinding>& type);

protected:
    /// Writes to the labels of both kinds.
    void Show(const std::string& text) const;
};

/// The base of those that show a number, as value × scale + offset.
class TextUiBindingNumber : public TextUiBinding {
public:
    /// As "F1", "N0" or "P0"; see `Engine::Culture`.
    std::string format;
    float scale = 1;
    float offset = 0;

    static void Describe(Engine::Type<TextUiBindingNumber>& type);

protected:
    void ShowNumber(float value, const Engine::Culture& culture);
};

/// Shows a float variable in a label.
class TextUiBindingFloat : public TextUiBindingNumber {
public:
    Engine::Shared<FloatVariable> data;
    /// As "fr-FR"; empty for the invariant culture.
    std::string culture;

    void Refresh();

    static void Describe(Engine::Type<TextUiBindingFloat>& type);

private:
    void OnCreated() override;
    void OnEnabled() override;

    /// Empty for the user's culture, which stands in for an unknown one.
    std::optional<Engine::Culture> cultureInfo;
};

/// Shows an integer variable in a label, in the user's culture.
class TextUiBindingInt : public TextUiBindingNumber {
public:
    Engine::Shared<IntVariable> data;

    void Refresh();

    static void Describe(Engine::Type<TextUiBindingInt>& type);

private:
    void OnEnabled() override;
};

/// Shows a text variable in a label. The text, the prefix and the suffix may each be a term to translate.
class TextUiBindingString : public TextUiBinding {
public:
    Engine::Shared<StringVariable> data;
    bool useLocalisation = false;
    bool useLocalisationPrefix = false;
    bool useLocalisationSuffix = false;

    void Refresh();

    static void Describe(Engine::Type<TextUiBindingString>& type);

private:
    void OnEnabled() override;
};

/// Fills the image on its object to value × scale + offset.
class ImageFilledUiBindingFloat : public BindingComponent {
public:
    Engine::Shared<FloatVariable> data;
    float scale = 1;
    float offset = 0;

    void Refresh();

    static void Describe(Engine::Type<ImageFilledUiBindingFloat>& type);

private:
    void OnEnabled() override;
};

/// Shows a text variable in the input field on its object, and writes it when an edit ends.
class InputUiBindingString : public BindingComponent {
public:
    Engine::Shared<StringVariable> data;

    void Refresh();
    void OnEditEnd(const std::string& text);

    static void Describe(Engine::Type<InputUiBindingString>& type);

private:
    void OnEnabled() override;
};

} // namespace Morvana
