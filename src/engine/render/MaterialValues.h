#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <variant>

namespace Engine {

using MaterialValue = std::variant<float, Color, Vector4, Shared<Texture>, std::vector<Vector4>>;

/// Values by property name. Content writes a number, a colour, a list of four numbers, a list of such lists, or a
/// texture's path (null for none).
struct MaterialValues : std::map<std::string, MaterialValue, std::less<>> {
    using map::map;

    void ReadFrom(const Json& json, Reader& reader);
    Json WriteTo(Writer& writer) const;
};

} // namespace Engine
