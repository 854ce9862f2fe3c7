/*
 * Finds an open-data record's values by key and parses the one with path coordinates, catching a
 * parse error so that callers get the same null for absent and for unreadable coordinates.
 */
#include "morvana/map/opendata/OpenData.h"

#include "engine/base/Log.h"
#include "engine/reflect/Type.h"

#include <algorithm>

namespace Morvana {

using namespace Engine;

// The pointer leads into the payloads, so it holds only until that list changes or the record
// goes.
const std::string* OpenData::Payload(std::string_view key) const {
    const auto payload = std::ranges::find(payloads, key, &OpenDataPayload::key);
    return payload == payloads.end() ? nullptr : &payload->value;
}

Json OpenData::PathCoords() const {
    try {
        if (const std::string* text = Payload("PathCoords"))
            return Json::Parse(*text);
    } catch (const JsonError& error) {
        Log::Error("[OpenData] The \"PathCoords\" of \"{}\" cannot be read: {}", name, error.what());
    }
    return {};
}

void OpenDataPayload::Describe(Type<OpenDataPayload>& type) {
    type.Setting("key", &OpenDataPayload::key).Setting("value", &OpenDataPayload::value);
}

void OpenData::Describe(Type<OpenData>& type) {
    type.Setting("name", &OpenData::name)
        .Setting("coordLat", &OpenData::coordLat)
        .Setting("coordLon", &OpenData::coordLon)
        .Setting("payloads", &OpenData::payloads);
}

} // namespace Morvana
