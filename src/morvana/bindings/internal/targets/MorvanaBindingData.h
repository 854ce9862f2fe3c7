#pragma once

#include "morvana/data/SerializableBindingData.h"

#include <map>
#include <typeindex>

/// What authoring tools use to offer the variables of a catalogue for binding.
namespace Morvana::MorvanaBindingData {

using Variables = std::vector<Engine::Shared<AMorvanaData>>;

/// The tag of each class of variable that the built-in targets take.
extern const std::map<std::type_index, std::string> knowTypes;

/// The variable of each binding, missing ones included.
Variables GetAppDataSubAssets(const SerializableBindingData& source);
/// Those of the type "string" or "bool"; nothing for any other type, or without a source.
std::optional<Variables> GetAppDataSubAssets(const SerializableBindingData* source, std::string_view type);
Variables GetAppDataSubAssets_StringVariable(const SerializableBindingData& source);
Variables GetAppDataSubAssets_BooleanVariable(const SerializableBindingData& source);

// These belong to an editor of catalogues. In the application they do nothing.
inline Engine::Shared<SerializableBindingData> GetMorvanaBindingData() {
    return nullptr;
}
inline std::optional<std::vector<Engine::Shared<SerializableBindingData>>> GetAllBindingData() {
    return std::nullopt;
}
inline bool CreateMorvanaBIndingData() {
    return true;
}
inline Engine::Shared<AMorvanaData> CreateAMorvanaData() {
    return nullptr;
}
inline void DeleteObject(const Engine::Asset&) {}

} // namespace Morvana::MorvanaBindingData
