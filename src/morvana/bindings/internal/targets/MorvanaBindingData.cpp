/*
 * Lists the variables that a catalogue's bindings refer to, either all of them or those of one
 * class, picked by a type name or by a direct call.
 */
#include "morvana/bindings/internal/targets/MorvanaBindingData.h"

#include "morvana/data/Variables.h"

using namespace Engine;

namespace Morvana::MorvanaBindingData {

namespace {

template <class Variable>
Variables VariablesOfClass(const SerializableBindingData& source) {
    Variables variables = GetAppDataSubAssets(source);
    std::erase_if(variables, [](const Shared<AMorvanaData>& variable) { return !variable.As<Variable>(); });
    return variables;
}

} // namespace

// These upper-case tags are not the names that the lookup by type compares with, which are
// "string" and "bool" in lower case.
const std::map<std::type_index, std::string> knowTypes{
    {typeid(BooleanVariable), "BOOL"}, {typeid(StringVariable), "STRING"}, {typeid(FloatVariable), "FLOAT"}};

Variables GetAppDataSubAssets(const SerializableBindingData& source) {
    Variables variables;
    // One entry is added per binding, in the same order, so a variable that is bound twice is
    // listed twice.
    for (const SerializableBindingData::Binding& binding : source.data)
        variables.push_back(binding.data);
    return variables;
}

std::optional<Variables> GetAppDataSubAssets(const SerializableBindingData* source, std::string_view type) {
    if (source && type == "string")
        return GetAppDataSubAssets_StringVariable(*source);
    if (source && type == "bool")
        return GetAppDataSubAssets_BooleanVariable(*source);
    // No value means that the question could not be answered; a known type without matches gives
    // an empty list instead.
    return std::nullopt;
}

Variables GetAppDataSubAssets_StringVariable(const SerializableBindingData& source) {
    return VariablesOfClass<StringVariable>(source);
}

Variables GetAppDataSubAssets_BooleanVariable(const SerializableBindingData& source) {
    return VariablesOfClass<BooleanVariable>(source);
}

} // namespace Morvana::MorvanaBindingData
