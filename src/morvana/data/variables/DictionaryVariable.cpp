#include "morvana/data/variables/DictionaryVariable.h"

#include "engine/base/text/Culture.h"

using namespace Engine;

namespace Morvana {

Json StringFloatDictionaryVariable::ConvertDataToJson() const {
    Json::Object members;
    for (const auto& [key, value] : mValue)
        members.emplace_back(key, Culture::Current().Format(value));
    return members;
}

bool StringFloatDictionaryVariable::ConvertDataFromJson(const Json& object) {
    mValue.clear();
    for (const auto& [key, member] : object.Members())
        if (const std::optional<float> value = Culture::Current().ParseFloat(member.AsText()))
            mValue[key] = *value;
    return mValue.size() == object.Members().size();
}

} // namespace Morvana
