/*
 * Writes and recognises the named, typed records that carry a variable's content in a snapshot.
 */
#include "morvana/data/AMorvanaData.h"

using namespace Engine;

namespace Morvana {

Json AMorvanaData::MakeRecord(std::string_view key, Json content) const {
    return Json::Object{{"name", Name()}, {"type", GetType().Name()}, {std::string(key), std::move(content)}};
}

bool AMorvanaData::IsOwnRecord(const Json& node) const {
    // Name and class must both match, so assets that share a name but differ in class leave each
    // other's records alone.
    return !node["name"].IsNull() && node["name"].AsText() == Name() && node["type"].AsText() == GetType().Name();
}

void AMorvanaData::Describe(Type<AMorvanaData>& type) {
    type.Setting("DeveloperDescription", &AMorvanaData::DeveloperDescription)
        .Operation("ResetDefault", &AMorvanaData::ResetDefault)
        .Operation("TriggerEvent", &AMorvanaData::TriggerEvent);
}

} // namespace Morvana
