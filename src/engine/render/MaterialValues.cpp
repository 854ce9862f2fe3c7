/*
 * Converts material values from and to JSON: reading picks the kind of value from the shape of the
 * JSON, and writing goes by the kind held.
 */
#include "engine/render/MaterialValues.h"

namespace Engine {
namespace {

MaterialValue BlankValueFor(const Json& json) {
    if (json.IsNumber())
        return 0.f;
    if (json.IsArray() && !json[0].IsNumber())
        return std::vector<Vector4>();
    if (json.IsArray())
        return Vector4();
    // Text that parses as a colour becomes one; other text, like null, is left to the texture
    // case.
    if (json.IsText() && Color::Parse(json.AsText()))
        return Color();
    return Shared<Texture>();
}

} // namespace

void MaterialValues::ReadFrom(const Json& json, Reader& reader) {
    if (!json.IsObject())
        reader.FailExpecting("an object of values by property", json);
    for (const auto& member : json.Members()) {
        const Reader::Step step(reader, member.first);
        // The blank must be stored first, as its kind selects the `ReadValue` that fills it in
        // place.
        MaterialValue& value = (*this)[member.first] = BlankValueFor(member.second);
        std::visit([&](auto& typed) { ReadValue(member.second, typed, reader); }, value);
    }
}

Json MaterialValues::WriteTo(Writer& writer) const {
    Json json = Json::Object();
    for (const auto& [property, value] : *this)
        json.Set(property, std::visit([&](const auto& typed) { return WriteValue(typed, writer); }, value));
    return json;
}

} // namespace Engine
