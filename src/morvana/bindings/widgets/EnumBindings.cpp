/*
 * Connects a string variable that holds an enumeration key with a slider, a dropdown or a
 * parameter of a localized text. For the slider and the dropdown, Rebuild collects the keys on
 * offer in mOffered, whose Show moves the widget to the variable's key and whose Choose writes the
 * user's pick back. A widget position is an index into mOffered.keys, so the two must be kept in
 * step. The Rebuild methods use data and bindedValue unchecked and need both to be set.
 */
#include "morvana/bindings/widgets/EnumBindings.h"

#include "engine/base/ScopeGuard.h"
#include "engine/locale/Localization.h"
#include "engine/ui/text/LocalizedText.h"

using namespace Engine;

namespace Morvana {

void SliderEnumBindingItem::Describe(Type<SliderEnumBindingItem>& type) {
    type.Setting("enumKey", &SliderEnumBindingItem::enumKey).Setting("active", &SliderEnumBindingItem::active);
}

void LocalizeParameterEnumBindingItem::Describe(Type<LocalizeParameterEnumBindingItem>& type) {
    type.Inherits<SliderEnumBindingItem>().Setting("text", &LocalizeParameterEnumBindingItem::text);
}

void DropdownEnumBindingItem::Describe(Type<DropdownEnumBindingItem>& type) {
    type.Inherits<LocalizeParameterEnumBindingItem>().Setting("image", &DropdownEnumBindingItem::image);
}

// With the keys [Low, High], "High" moves the widget to 1; "Mid" moves it to 0, and the variable
// becomes "Low". With no keys the widget still goes to 0, but the variable is left alone. A nested
// call puts mIsShowing back to true, so the outer one stays guarded.
void OfferedKeys::Show(StringVariable& variable, const std::function<void(int)>& moveWidget) {
    const auto chosen = std::ranges::find(keys, variable.Text());
    // A copy, because setting the variable may lead back to a rebuild that clears `keys`.
    const std::optional<std::string> fallback =
        chosen == keys.end() && !keys.empty() ? std::optional(keys.front()) : std::nullopt;
    {
        // A narrower range moves the widget too, and that is no choice of the user's.
        const ScopeGuard restore([this, before = std::exchange(mIsShowing, true)] { mIsShowing = before; });
        moveWidget(chosen != keys.end() ? int(chosen - keys.begin()) : 0);
    }
    if (fallback)
        variable.Set(fallback);
}

void OfferedKeys::Choose(int position, StringVariable& variable) const {
    if (!mIsShowing && position >= 0 && position < int(keys.size()))
        variable.Set(keys[position]);
}

void SliderEnumBinding::OnEnabled() {
    // Looked up before the base is enabled, as Rebuild does nothing without a slider.
    slider = Get<Slider>();
    if (slider)
        Follow(slider->onValueChanged, &SliderEnumBinding::OnSliderChange);
    EnumBinding::OnEnabled();
}

void SliderEnumBinding::Rebuild() {
    if (!slider)
        return;
    mOffered.keys.clear();
    // A key without an item is left out here, whereas the dropdown can offer it by its own name.
    for (const std::string& key : data->values)
        if (const SliderEnumBindingItem* item = ItemOf(key); item && item->active.Value())
            mOffered.keys.push_back(key);

    // Three keys give whole steps from 0 to 2, so the slider's value is the index of a key.
    mOffered.Show(*bindedValue, [this](int position) {
        slider->SetMin(0);
        slider->SetMax(float(mOffered.keys.size()) - 1);
        slider->SetWholeNumbers(true);
        slider->SetValue(float(position));
    });
}

void SliderEnumBinding::OnSliderChange(float value) {
    if (bindedValue)
        mOffered.Choose(RoundToInt(value), *bindedValue);
}

void DropdownEnumBinding::OnEnabled() {
    // Translated keys depend on the language, so the options are refreshed when it changes.
    Follow(Localization::Get().changed, &DropdownEnumBinding::Refresh);
    for (Dropdown* dropdown : GetObject().GetAll<Dropdown>())
        Follow(dropdown->onValueChanged, &DropdownEnumBinding::OnDropdownChange);
    EnumBinding::OnEnabled();
}

void DropdownEnumBinding::Rebuild() {
    for (Dropdown* dropdown : GetObject().GetAll<Dropdown>())
        Fill(*dropdown);
}

void DropdownEnumBinding::Fill(Dropdown& widget) {
    const bool isRich = dynamic_cast<RichDropdown*>(&widget);
    std::vector<Dropdown::Option> options;
    mOffered.keys.clear();
    for (const std::string& key : data->values) {
        // Options and keys grow together. If B of [A, B, C] is inactive, the widget lists A and C,
        // and index 1 stands for C.
        if (Option option = isRich ? GetTmDropdownOption(key) : GetEngineDropdownOption(key)) {
            options.push_back(std::move(*option));
            mOffered.keys.push_back(key);
        }
    }
    widget.SetOptions(std::move(options));

    if (isRich && std::ranges::count(mOffered.keys, bindedValue->Text()) > 0)
        Log::Info("{}", bindedValue->Text());
    mOffered.Show(*bindedValue, [&](int index) { widget.SetValue(index); });
}

// Where there is an item, it alone decides: an inactive one hides its key even when ignoreMissing
// is off. A key without an item is hidden by ignoreMissing, or else shown by its own name,
// translated if asked for.
DropdownEnumBinding::Option DropdownEnumBinding::OptionFor(const std::string& key, bool translateKey) const {
    if (const DropdownEnumBindingItem* item = ItemOf(key))
        return item->active.Value() ? Option({item->text.ToString(), item->image}) : std::nullopt;
    if (ignoreMissing)
        return std::nullopt;
    return Dropdown::Option{translateKey ? Localization::Get().Translate(key) : key};
}

void DropdownEnumBinding::OnDropdownChange(int index) {
    if (bindedValue)
        mOffered.Choose(index, *bindedValue);
}

void DropdownEnumBinding::Describe(Type<DropdownEnumBinding>& type) {
    type.Inherits<EnumBinding>()
        .Setting("ignoreMissing", &DropdownEnumBinding::ignoreMissing)
        .Setting("useLocalization", &DropdownEnumBinding::useLocalization);
}

void LocalizeParameterEnumBinding::OnEnabled() {
    Follow(Localization::Get().changed, &LocalizeParameterEnumBinding::Refresh);
    EnumBinding::OnEnabled();
}

void LocalizeParameterEnumBinding::Rebuild() {
    const std::string key = bindedValue->Text();
    if (LocalizedParameters* paramsManager = Get<LocalizedParameters>())
        paramsManager->Set(paramKey, data->IsValide(key) ? GetParamValue(key) : defaultText.ToString());
}

// The parameter is given a text in any case, so defaultText stands in where the dropdown would
// hide the key: for an inactive item, and for a missing one when ignoreMissing is set.
std::string LocalizeParameterEnumBinding::GetParamValue(const std::string& key) const {
    if (const LocalizeParameterEnumBindingItem* item = ItemOf(key))
        return (item->active.Value() ? item->text : defaultText).ToString();
    if (ignoreMissing)
        return defaultText.ToString();
    return useLocalization ? Localization::Get().Translate(key) : key;
}

void LocalizeParameterEnumBinding::Describe(Type<LocalizeParameterEnumBinding>& type) {
    type.Inherits<EnumBinding>()
        .Setting("paramKey", &LocalizeParameterEnumBinding::paramKey)
        .Setting("ignoreMissing", &LocalizeParameterEnumBinding::ignoreMissing)
        .Setting("useLocalization", &LocalizeParameterEnumBinding::useLocalization)
        .Setting("defaultText", &LocalizeParameterEnumBinding::defaultText);
}

} // namespace Morvana
