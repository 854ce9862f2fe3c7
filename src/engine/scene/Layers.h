#pragma once

#include "engine/reflect/Reader.h"

#include <cstdint>

namespace Engine {

/// The 32 layers by which cameras and ray casts pick objects; `application.json` names them.
namespace Layers {

inline constexpr int kCount = 32;

/// -1 when no layer has that name.
int Find(std::string_view name);
/// Empty for a layer without a name.
std::string NameOf(int layer);

} // namespace Layers

/// One layer, as a setting: content gives its name or its number.
struct Layer {
    int index = 0;

    void ReadFrom(const Json& json, Reader& reader);
    Json WriteTo(Writer& writer) const;
};

/// A set of layers, empty by default. Content gives a list of layers, "Everything", or the bits as a number.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < Layers::kCount ? 1u << layer : 0}; }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    void ReadFrom(const Json& json, Reader& reader);
    Json WriteTo(Writer& writer) const;
};

} // namespace Engine
