/*
 * Keeps an editable list of texts that serves as an enumeration, and looks names up in it. Lookups
 * run through IndexOf, which EnumFlag also uses on its own selection without consulting enumData.
 * The editing methods change the list first and raise the event afterwards, so handlers see the
 * new content.
 */
#include "morvana/data/EnumVariable.h"

#include "engine/base/text/Text.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

namespace {

// Both sides are brought to the same form before they are compared, and the first match wins.
// Without case and as paths, the wanted "ui/menu" finds an entry "UI\Menu" at its index, because
// both become "ui/menu".
int IndexOf(const std::vector<std::string>& names, std::string_view wanted, bool caseSensitive, bool asPath = false) {
    const auto comparable = [&](std::string_view name) {
        const std::string cased = caseSensitive ? std::string(name) : Text::ToLower(name);
        return asPath ? EnumVariable::SanitizeAsPath(cased) : cased;
    };
    const auto found = std::ranges::find(names, comparable(wanted), comparable);
    return found == names.end() ? -1 : int(found - names.begin());
}

} // namespace

bool EnumVariable::IsValide(std::string_view name, bool caseSensitive, bool compareAsPath) const {
    return IndexOf(values, name, caseSensitive, compareAsPath) >= 0;
}

int EnumVariable::GetIndex(std::string_view name, bool caseSensitive) const {
    return IndexOf(values, name, caseSensitive);
}

std::string EnumVariable::SanitizeAsPath(std::string_view path) {
    return Text::Replace(path, "\\", "/");
}

void EnumVariable::SetItem(int index, std::string name) {
    // An index outside the list, negative ones included, makes `at` throw before anything is
    // changed or raised.
    if (values.at(index) != name)
        SetValue(index, std::move(name));
}

void EnumVariable::SetValue(int index, std::string name) {
    values.at(index) = std::move(name);
    TriggerEvent();
}

void EnumVariable::Add(std::string name) {
    AddRange({std::move(name)});
}

void EnumVariable::AddRange(std::vector<std::string> names) {
    std::ranges::move(names, std::back_inserter(values));
    TriggerEvent();
}

void EnumVariable::Remove(const std::string& name) {
    // Takes out the first equal entry, so a second one of the same name stays. The comparison is
    // exact, with case.
    if (const auto place = std::ranges::find(values, name); place != values.end())
        values.erase(place);
    TriggerEvent();
}

void EnumVariable::RemoveAt(int index) {
    // Iterator arithmetic checks no bounds, unlike `at` in the methods above, so the range is
    // tested here.
    if (index < 0 || index >= Count())
        throw std::out_of_range(Name() + " has no entry " + std::to_string(index));
    values.erase(values.begin() + index);
    TriggerEvent();
}

void EnumVariable::Replace(std::vector<std::string> names) {
    // Clear comes through here with an empty list, and so raises the event too.
    values = std::move(names);
    TriggerEvent();
}

void EnumVariable::Describe(Type<EnumVariable>& type) {
    type.Setting("values", &EnumVariable::values)
        .Property("Count", &EnumVariable::Count)
        .Operation("SetValue", &EnumVariable::SetValue)
        .Operation("Add", &EnumVariable::Add)
        .Operation("AddRange", &EnumVariable::AddRange)
        .Operation("Remove", &EnumVariable::Remove)
        .Operation("RemoveAt", &EnumVariable::RemoveAt)
        .Operation("Replace", &EnumVariable::Replace)
        .Operation("Clear", &EnumVariable::Clear)
        .Operation("TriggerEvent", &EnumVariable::TriggerEvent);
}

void EnumState::Describe(Type<EnumState>& type) {
    type.Setting("enumData", &EnumState::enumData).Setting("value", &EnumState::value);
}

bool EnumFlag::IsSelected(std::string_view name, bool caseSensitive) const {
    // Ignores case unless told otherwise, whereas EnumVariable's lookups respect it by default.
    return IndexOf(selected, name, caseSensitive) >= 0;
}

void EnumFlag::Describe(Type<EnumFlag>& type) {
    type.Setting("enumData", &EnumFlag::enumData).Setting("selected", &EnumFlag::selected);
}

} // namespace Morvana
