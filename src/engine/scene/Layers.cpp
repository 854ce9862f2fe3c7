/*
 * Converts layers and masks between JSON and numbers, with names looked up in the content's
 * manifest. Names are written for authored output only; other output gets the index or the raw
 * bits.
 */
#include "engine/scene/Layers.h"

#include "engine/assets/Content.h"

namespace Engine {

int Layers::Find(std::string_view name) {
    const Json& number = Content::Manifest()["layers"][name];
    // A name whose entry is not an integer from 0 to 31 counts as unknown.
    return number.IsInteger() && number.AsInt() >= 0 && number.AsInt() < kCount ? number.AsInt() : -1;
}

std::string Layers::NameOf(int layer) {
    for (const auto& [name, number] : Content::Manifest()["layers"].Members())
        if (number == layer)
            return name;
    return {};
}

void Layer::ReadFrom(const Json& json, Reader& reader) {
    const int found = json.IsInteger() ? json.AsInt() : Layers::Find(json.AsText());
    if (found >= 0 && found < Layers::kCount) {
        index = found;
        return;
    }
    std::vector<std::string> known;
    for (const auto& layer : Content::Manifest()["layers"].Members())
        known.push_back(layer.first);
    reader.Fail(DescribeUnknown("layer", json.AsText(), known));
}

Json Layer::WriteTo(Writer& writer) const {
    const std::string name = writer.IsAuthored() ? Layers::NameOf(index) : "";
    return name.empty() ? Json(index) : Json(name);
}

void LayerMask::ReadFrom(const Json& json, Reader& reader) {
    if (json == "Everything" || json.IsInteger()) {
        // Read as 64 bits, since a mask with its top bit set, such as 4294967295, does not fit a
        // signed 32-bit integer.
        bits = json.IsInteger() ? std::uint32_t(json.AsInt64()) : Everything().bits;
        return;
    }
    std::vector<Layer> layers;
    // A single name is read as a list of one.
    ReadValue(json.IsText() ? Json(Json::Array{json}) : json, layers, reader);
    // Repeated layers change nothing: 0, 2 and 2 give 1 | 4 | 4 = 5.
    bits = 0;
    for (Layer layer : layers)
        bits |= Of(layer.index).bits;
}

Json LayerMask::WriteTo(Writer& writer) const {
    if (!writer.IsAuthored())
        return bits;
    if (*this == Everything())
        return "Everything";
    Json layers = Json::Array();
    for (int layer = 0; layer < Layers::kCount; ++layer)
        if (Contains(layer))
            layers.Append(Layer{layer}.WriteTo(writer));
    return layers;
}

} // namespace Engine
