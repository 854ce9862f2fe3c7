#pragma once

#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/Label.h"
#include "morvana/data/variables/BaseVariable.h"

namespace Morvana {

/// A variable that holds a record; its text form is the record as JSON.
template <class Record>
class RecordVariable : public BaseVariable<Record> {
public:
    bool IsEqual(const Record& x, const Record& y) const override { return x == y; }
    std::optional<std::string> ConvertToString() const override { return Engine::ToJson(this->Value()).Dump(); }

    bool ConvertFromString(std::string_view text) override {
        const std::optional<Engine::Json> json = Engine::Json::TryParse(text);
        if (!json || !json->IsObject())
            return false;
        Record record;
        Engine::FromJson(*json, record);
        return this->Accept(record);
    }
};

struct TextSettingsDataItem {
    enum class Style { Normal, Bold, Italic, BoldAndItalic };
    enum class Alignment { Left, Center, Right };

    Engine::Shared<Engine::Font> font;
    /// -1 leaves a label's size as it is.
    int size = 0;
    Style style = Style::Normal;
    Alignment alignment = Alignment::Left;

    bool operator==(const TextSettingsDataItem&) const = default;
    static void Describe(Engine::Type<TextSettingsDataItem>& type);
};

class TextSettingsData : public RecordVariable<TextSettingsDataItem> {
public:
    /// The font and the size only.
    void ApplyLayout(Engine::Label& label) const;

    static void Describe(Engine::Type<TextSettingsData>& type);
};

/// The settings of a layout element; -1 leaves a size unset.
struct UiLayoutElementDataItem {
    bool m_IgnoreLayout = false;
    float m_MinWidth = -1;
    float m_MinHeight = -1;
    float m_PreferredWidth = -1;
    float m_PreferredHeight = -1;
    float m_FlexibleWidth = -1;
    float m_FlexibleHeight = -1;

    UiLayoutElementDataItem() = default;
    explicit UiLayoutElementDataItem(const Engine::LayoutElement& layoutElement);

    void CopyToLayout(Engine::LayoutElement& layoutElement) const;
    /// Blends every size, unset ones included; the flag changes half-way.
    static void LerpLayout(Engine::LayoutElement& layoutElement, const UiLayoutElementDataItem& from,
                           const UiLayoutElementDataItem& to, float t);

    bool operator==(const UiLayoutElementDataItem&) const = default;
    static void Describe(Engine::Type<UiLayoutElementDataItem>& type);
};

class uiLayoutElementData : public RecordVariable<UiLayoutElementDataItem> {
public:
    void ApplyLayout(Engine::LayoutElement& layoutElement) const { Value().CopyToLayout(layoutElement); }
    static void LerpLayout(Engine::LayoutElement& layoutElement, const uiLayoutElementData& from,
                           const uiLayoutElementData& to, float t);

    static void Describe(Engine::Type<uiLayoutElementData>& type);
};

} // namespace Morvana
