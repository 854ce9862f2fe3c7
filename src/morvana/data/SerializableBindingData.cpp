/*
 * Searches a catalogue of variables by path, class or name, and derives from it a tree of paths
 * and a list of the classes in use. Both derived lists are snapshots of `data`: they are rebuilt
 * by their Refresh methods and go stale when `data` is edited afterwards.
 */
#include "morvana/data/SerializableBindingData.h"

#include "engine/base/text/Text.h"

#include <algorithm>
#include <map>

using namespace Engine;

namespace Morvana {

std::vector<SerializableBindingData::Binding>
SerializableBindingData::FilterBinding(const TypeInfo* type, std::string_view path, bool exactlyTheSame) const {
    std::vector<Binding> found;
    std::ranges::copy_if(data, std::back_inserter(found), [&](const Binding& binding) {
        // Classes are compared by identity, so a subclass does not fit. An entry without a
        // variable passes only when no class is asked for.
        const bool typeFits = !type || (binding.data && &binding.data->GetType() == type);
        // The prefix is compared by characters, not by segments: "UI/Me" finds "UI/Menu/Visible".
        // An empty path falls back to the prefix test even when an exact match is wanted.
        return typeFits && (exactlyTheSame && !path.empty() ? binding.path == path : binding.path.starts_with(path));
    });
    return found;
}

Shared<AMorvanaData> SerializableBindingData::GetData(std::string_view name) const {
    // The first variable of that name wins; null means that there is none.
    for (const Binding& binding : data)
        if (binding.data && binding.data->Name() == name)
            return binding.data;
    return nullptr;
}

void SerializableBindingData::RefreshTreeData() {
    // Keyed by path, so shared parents appear once, and a parent sorts before its children.
    std::map<std::string, TreeData> nodes;
    for (const Binding& binding : data) {
        if (binding.path.empty())
            continue;
        TreeData node;
        for (const std::string& segment : Text::Split(binding.path, "/")) {
            // The right side still reads the previous node, which is the parent. "UI/Menu" gives
            // {"UI", "UI", 1}, then {"Menu", "UI/Menu", 2}.
            node = {segment, node.depth == 0 ? segment : node.path + "/" + segment, node.depth + 1};
            nodes.emplace(node.path, node);
        }
    }
    treeDatas = {{"TOUT", "", 1}};
    for (const auto& entry : nodes)
        treeDatas.push_back(entry.second);
}

void SerializableBindingData::RefreshAvailableTypes() {
    typesAvailable.clear();
    // Classes are listed once each, in the order of their first appearance.
    for (const Binding& binding : data)
        if (binding.data && std::ranges::count(typesAvailable, &binding.data->GetType()) == 0)
            typesAvailable.push_back(&binding.data->GetType());
}

void TreeData::Describe(Type<TreeData>& type) {
    type.Setting("name", &TreeData::name).Setting("path", &TreeData::path).Setting("depth", &TreeData::depth);
}

void SerializableBindingData::Binding::Describe(Type<Binding>& type) {
    type.Setting("path", &Binding::path).Setting("data", &Binding::data);
}

void SerializableBindingData::Describe(Type<SerializableBindingData>& type) {
    type.Setting("data", &SerializableBindingData::data)
        .Setting("treeDatas", &SerializableBindingData::treeDatas)
        .Operation("RefreshTreeData", &SerializableBindingData::RefreshTreeData)
        .Operation("RefreshAvailableTypes", &SerializableBindingData::RefreshAvailableTypes);
}

} // namespace Morvana
