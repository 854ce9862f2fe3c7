#pragma once

#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Slider.h"
#include "morvana/bindings/BindingComponent.h"
#include "morvana/data/EnumVariable.h"
#include "morvana/toolbox/text/LocalizedString.h"

namespace Morvana {

/// Says whether a key of an enumeration is on offer.
struct SliderEnumBindingItem {
    std::string enumKey;
    BooleanReference active{true};

    static void Describe(Engine::Type<SliderEnumBindingItem>& type);
};

/// Also gives the key its text.
struct LocalizeParameterEnumBindingItem : SliderEnumBindingItem {
    LocalizedString text;

    static void Describe(Engine::Type<LocalizeParameterEnumBindingItem>& type);
};

/// Also gives the key its picture.
struct DropdownEnumBindingItem : LocalizeParameterEnumBindingItem {
    Engine::Shared<Engine::Sprite> image;

    static void Describe(Engine::Type<DropdownEnumBindingItem>& type);
};

/// The base of components that present the keys of an enumeration, and the one of them that a variable holds.
template <class Item>
class EnumBinding : public BindingComponent {
public:
    Engine::Shared<EnumVariable> data;
    Engine::Shared<StringVariable> bindedValue;
    std::vector<Item> items;

    void Refresh() {
        if (data && bindedValue)
            Rebuild();
    }

    /// Follows the variables that make items available; to be called again after changing `items`.
    void RegisterActive() {
        UnregisterActive();
        for (const Item& item : items)
            activeList.Join(item.active, [this] { Refresh(); });
    }

    void UnregisterActive() { activeList.LeaveAll(); }

    static void Describe(Engine::Type<EnumBinding>& type) {
        type.Setting("data", &EnumBinding::data)
            .Setting("bindedValue", &EnumBinding::bindedValue)
            .Setting("items", &EnumBinding::items)
            .Operation("Refresh", &EnumBinding::Refresh);
    }

protected:
    virtual void Rebuild() = 0;

    void OnEnabled() override {
        Follow(data, &EnumBinding::Refresh);
        Follow(bindedValue, &EnumBinding::Refresh);
        Refresh();
        RegisterActive();
    }

    void OnDisabled() override {
        StopFollowing();
        UnregisterActive();
    }

    const Item* ItemOf(std::string_view key) const {
        const auto found = std::ranges::find(items, key, &Item::enumKey);
        return found != items.end() ? &*found : nullptr;
    }

private:
    Subscriptions activeList;
};

/// The keys that a widget offers, by position, and the exchange between the widget's position and the variable.
class OfferedKeys {
public:
    std::vector<std::string> keys;

    /// Moves the widget to the variable's key. A variable that holds no offered key takes the first, if there is one.
    void Show(StringVariable& variable, const std::function<void(int position)>& moveWidget);
    /// Writes the key at the widget's position, unless it is `Show` that is moving the widget.
    void Choose(int position, StringVariable& variable) const;

private:
    bool mIsShowing = false;
};

/// Chooses a key of an enumeration with the slider on its object, which gets a step for each available item.
class SliderEnumBinding : public EnumBinding<SliderEnumBindingItem> {
public:
    const SliderEnumBindingItem* GetSliderItem(std::string_view key) const { return ItemOf(key); }

private:
    void OnEnabled() override;
    void Rebuild() override;
    void OnSliderChange(float value);

    Engine::Ref<Engine::Slider> slider;
    OfferedKeys mOffered;
};

/// Chooses a key of an enumeration with the dropdown on its object, of either kind.
class DropdownEnumBinding : public EnumBinding<DropdownEnumBindingItem> {
public:
    using Option = std::optional<Engine::Dropdown::Option>;

    /// Whether keys without an item are left out.
    bool ignoreMissing = true;
    /// Whether such keys are translated, which a rich-text dropdown never does.
    bool useLocalization = true;

    Option GetEngineDropdownOption(const std::string& key) const { return OptionFor(key, useLocalization); }
    Option GetTmDropdownOption(const std::string& key) const { return OptionFor(key, false); }

    static void Describe(Engine::Type<DropdownEnumBinding>& type);

private:
    void OnEnabled() override;
    void Rebuild() override;
    void OnDropdownChange(int index);

    Option OptionFor(const std::string& key, bool translateKey) const;
    void Fill(Engine::Dropdown& widget);

    OfferedKeys mOffered;
};

/// Puts the text of the chosen key of an enumeration into a parameter of the localised texts on and below its object.
class LocalizeParameterEnumBinding : public EnumBinding<LocalizeParameterEnumBindingItem> {
public:
    std::string paramKey;
    /// Whether a key without an item gives `defaultText` rather than itself.
    bool ignoreMissing = true;
    /// Whether such a key is translated.
    bool useLocalization = true;
    LocalizedString defaultText = "No Text";

    std::string GetParamValue(const std::string& key) const;

    static void Describe(Engine::Type<LocalizeParameterEnumBinding>& type);

private:
    void OnEnabled() override;
    void Rebuild() override;
};

} // namespace Morvana
