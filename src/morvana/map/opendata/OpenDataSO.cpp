/*
 * Turns open-data files into flat records: each file's text is parsed, each entry at its root goes
 * through the converter, and the records gather in one list in the order of the files. The JSON
 * converter gets names, coordinates and payloads alike by walking a key path down from the entry.
 * A path that leads nowhere gives a text, not an error, so a missing value does not keep a record
 * from being made.
 */
#include "morvana/map/opendata/OpenDataSO.h"

#include "engine/base/text/Text.h"

#include <algorithm>

namespace Morvana {

using namespace Engine;

namespace {

const Json* ChildAt(const Json& node, int index) {
    return index >= 0 && size_t(index) < node.Size() ? &node[size_t(index)] : nullptr;
}

} // namespace

OpenData JsonOpenDataConverter::Convert(const Json& node) const {
    OpenData data{.inputNode = node, .name = GetJsonValue(node, nameKey)};
    // An empty path leaves the coordinate without a value, while a path that is not found gives it
    // an empty text.
    if (!latKey.empty())
        data.coordLat = GetJsonValue(node, latKey);
    if (!lonKey.empty())
        data.coordLon = GetJsonValue(node, lonKey);
    for (const JsonOpenDataPayload& payload : payloads)
        data.payloads.push_back({payload.name, GetJsonValue(node, payload.key)});
    return data;
}

std::string JsonOpenDataConverter::GetJsonValue(const Json& node, std::string_view key,
                                                const std::string& defaultValue) const {
    const Json* reached = &node;
    std::optional<int> index;
    for (const std::string& step : Text::Split(key, keySeparator, Text::EmptyPieces::Drop)) {
        // A step that reads as a whole number is used as an index, never as a name. The path
        // "fields.0.name" finds "fields", takes its first child, then finds "name" in that.
        index = Culture::Invariant().ParseInt(step);
        const Json* child = index ? ChildAt(*reached, *index) : reached->Find(step);
        if (!child)
            return reached == &node ? defaultValue : "";
        reached = child;
    }
    // Still at the entry itself, so the path had no steps: it was empty or held nothing but
    // separators.
    if (reached == &node)
        return defaultValue;
    return !index && reached->IsArray() ? reached->Dump() : reached->AsText();
}

void OpenDataSO::Convert() {
    datas.clear();
    for (const Shared<TextAsset>& file : IN) {
        const Json root = Json::Parse(file->text);
        for (size_t i = 0; i < root.Size(); ++i)
            datas.push_back(converter->Convert(root[i]));
    }
}

void OpenDataSO::AppendNewNames(std::vector<OpenData>& list) const {
    // A record just appended counts for those after it, so of several new ones with the same name
    // only the first gets in.
    for (const OpenData& record : datas)
        if (std::ranges::find(list, record.name, &OpenData::name) == list.end())
            list.push_back(record);
}

void JsonOpenDataConverter::JsonOpenDataPayload::Describe(Type<JsonOpenDataPayload>& type) {
    type.Setting("name", &JsonOpenDataPayload::name).Setting("key", &JsonOpenDataPayload::key);
}

void JsonOpenDataConverter::Describe(Type<JsonOpenDataConverter>& type) {
    type.Inherits<AOpenDataConverterSO>()
        .Setting("keySeparator", &JsonOpenDataConverter::keySeparator)
        .Setting("nameKey", &JsonOpenDataConverter::nameKey)
        .Setting("latKey", &JsonOpenDataConverter::latKey)
        .Setting("lonKey", &JsonOpenDataConverter::lonKey)
        .Setting("payloads", &JsonOpenDataConverter::payloads);
}

void OpenDataSO::Describe(Type<OpenDataSO>& type) {
    type.Setting("IN", &OpenDataSO::IN)
        .Setting("converter", &OpenDataSO::converter)
        .Setting("datas", &OpenDataSO::datas)
        .Operation("Convert", &OpenDataSO::Convert);
}

} // namespace Morvana
