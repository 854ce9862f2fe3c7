#include "morvana/data/variables/BaseVariable.h"

using namespace Engine;

namespace Morvana {

Json AVariable::Serialize() const {
    return MakeRecord("value", ToJson(ConvertToString()));
}

bool AVariable::Deserialize(const Json& node) {
    return IsOwnRecord(node) && !node["value"].IsNull() && ConvertFromString(node["value"].AsText());
}

void AVariable::Describe(Type<AVariable>& type) {
    type.Inherits<AMorvanaData>()
        .Operation("ConvertFromString", &AVariable::ConvertFromString)
        .Operation("CopyValue", &AVariable::CopyValue);
}

} // namespace Morvana
