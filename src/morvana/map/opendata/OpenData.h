#pragma once

#include "engine/base/Json.h"
#include "engine/reflect/Entity.h"

#include <optional>
#include <string>
#include <vector>

namespace Morvana {

struct OpenDataPayload {
    std::string key;
    std::string value;

    static void Describe(Engine::Type<OpenDataPayload>& type);
};

/// One entry of an open-data file, flattened to named texts.
struct OpenData {
    /// The entry that it was made from; not stored.
    Engine::Json inputNode;
    std::string name;
    std::optional<std::string> coordLat;
    std::optional<std::string> coordLon;
    std::vector<OpenDataPayload> payloads;

    /// The first payload of that key.
    const std::string* Payload(std::string_view key) const;
    /// The payload "PathCoords", parsed. Null without one, and, after an error in the log, for one that is not JSON.
    Engine::Json PathCoords() const;

    static void Describe(Engine::Type<OpenData>& type);
};

} // namespace Morvana
