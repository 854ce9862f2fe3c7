/*
 * Gathers texts from references, rewrites them and keeps the results in a shared set while the
 * binding is enabled. A change in a followed reference leads to Process, which builds the whole
 * list anew and hands it to Provide. Provide compares it with addedItems, the list handed over
 * last time, and passes the set just the difference.
 */
#include "morvana/bindings/relays/StringSetBinding.h"

#include "engine/base/text/Pattern.h"
#include "engine/base/text/Text.h"

using namespace Engine;

namespace Morvana {

namespace {

std::vector<std::string> Without(std::vector<std::string> texts, const std::vector<std::string>& others) {
    std::erase_if(texts, [&](const std::string& text) { return std::ranges::count(others, text) > 0; });
    return texts;
}

} // namespace

std::string StringSetBinding::RemapItem::Process(std::string_view text) const {
    return Pattern(regex).Replace(text, mappedValue.Text());
}

std::string StringSetBinding::BindingItem::Process() const {
    std::string text = data.Text();
    // Remaps run in list order, on the result of the one before: with "c" to "b" and then "bat" to
    // "dog", "cat" ends as "dog".
    for (const RemapItem& remap : remapItems)
        text = remap.Process(text);
    return text;
}

void StringSetBinding::OnEnabled() {
    for (const BindingItem& item : bindingItems)
        Follow(item.data, &StringSetBinding::Process);
    Process();
}

void StringSetBinding::OnDisabled() {
    StopFollowing();
    Provide({});
}

void StringSetBinding::Process() {
    std::vector<std::string> texts;
    for (const BindingItem& item : bindingItems)
        Guarded([&] { texts.push_back(item.Process()); });
    // Checked after the remaps, so a remap can drop a text by replacing it with nothing.
    std::erase_if(texts, &Text::IsBlank);
    Provide(texts);
}

void StringSetBinding::Provide(const std::vector<std::string>& texts) {
    if (!stringSet)
        return;
    // Stored before the set changes, so a call that comes back here compares with the new list.
    // From [a, b] to [b, c], a is removed and c is added.
    const std::vector<std::string> before = std::exchange(addedItems, texts);
    stringSet->RemoveAndAdd(Without(before, texts), Without(texts, before));
}

void StringSetBinding::RemapItem::Describe(Type<RemapItem>& type) {
    type.Setting("regex", &RemapItem::regex).Setting("mappedValue", &RemapItem::mappedValue);
}

void StringSetBinding::BindingItem::Describe(Type<BindingItem>& type) {
    type.Setting("data", &BindingItem::data).Setting("remapItems", &BindingItem::remapItems);
}

void StringSetBinding::Describe(Type<StringSetBinding>& type) {
    type.Setting("stringSet", &StringSetBinding::stringSet)
        .Setting("bindingItems", &StringSetBinding::bindingItems)
        .Operation("Process", &StringSetBinding::Process);
}

} // namespace Morvana
