#include "morvana/data/snapshots/DataSets.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

Json SerializeTools::Serialize(std::span<ISerializableData* const> items) {
    Json root = Json::Object();
    for (const ISerializableData* item : items)
        root.Set(item->DataKey(), item->Serialize());
    return root;
}

bool SerializeTools::Deserialize(std::span<ISerializableData* const> items, const Json& root) {
    bool allApplied = true;
    for (ISerializableData* item : items)
        if (const Json& record = root[item->DataKey()]; !record.IsNull())
            allApplied &= item->Deserialize(record);
    return allApplied;
}

void ResetDataSet::ResetToDefault() {
    for (const Shared<AMorvanaData>& entry : data)
        entry->ResetDefault();
}

void ResetDataSet::Describe(Type<ResetDataSet>& type) {
    type.Setting("data", &ResetDataSet::data).Operation("ResetToDefault", &ResetDataSet::ResetToDefault);
}

Json SerializableDataSet::Serialize() const {
    return SerializeTools::Serialize(Items());
}

Json SerializableDataSet::Serialize(int index) const {
    return At(index) ? At(index)->Serialize() : Json();
}

Json SerializableDataSet::Serialize(std::string_view dataName) const {
    return Serialize(IndexOf(dataName));
}

bool SerializableDataSet::Deserialize(const Json& root) {
    return SerializeTools::Deserialize(Items(), root);
}

bool SerializableDataSet::Deserialize(int index, const Json& node) {
    return At(index) && At(index)->Deserialize(node);
}

bool SerializableDataSet::Deserialize(std::string_view dataName, const Json& node) {
    return Deserialize(IndexOf(dataName), node);
}

void SerializableDataSet::Deserialize(const std::string& json) {
    Deserialize(Json::Parse(json));
}

void SerializableDataSet::ResetData() {
    for (const Shared<AMorvanaData>& entry : data)
        entry->ResetDefault();
}

std::vector<ISerializableData*> SerializableDataSet::Items() const {
    std::vector<ISerializableData*> items;
    for (const Shared<AMorvanaData>& entry : data)
        items.push_back(&*entry);
    return items;
}

AMorvanaData* SerializableDataSet::At(int index) const {
    return index >= 0 && index < std::ssize(data) ? data[index].Get() : nullptr;
}

int SerializableDataSet::IndexOf(std::string_view dataName) const {
    return int(std::ranges::find_if(data, [&](const auto& entry) { return entry->Name() == dataName; }) - data.begin());
}

void SerializableDataSet::Describe(Type<SerializableDataSet>& type) {
    type.Setting("data", &SerializableDataSet::data)
        .Operation("Deserialize", Overload<const TextAsset&>(&SerializableDataSet::Deserialize))
        .Operation("Deserialize", Overload<const std::string&>(&SerializableDataSet::Deserialize))
        .Operation("ResetData", &SerializableDataSet::ResetData);
}

void SerializedDataSetSaveBehaviour::Push() {
    saveHistory.push_back(data->Serialize().Dump());
}

void SerializedDataSetSaveBehaviour::Pop() {
    if (saveHistory.empty())
        return;
    const std::string oldest = std::move(saveHistory.front());
    saveHistory.pop_front();
    data->Deserialize(oldest);
}

void SerializedDataSetSaveBehaviour::SaveToSlot(const std::string& slotName) {
    mSlot[slotName] = data->Serialize().Dump();
}

void SerializedDataSetSaveBehaviour::RestoreSlot(const std::string& slotName) {
    if (RequireSlot(slotName))
        data->Deserialize(mSlot.at(slotName));
}

void SerializedDataSetSaveBehaviour::ClearSlot(const std::string& slotName) {
    if (RequireSlot(slotName))
        mSlot.erase(slotName);
}

bool SerializedDataSetSaveBehaviour::RequireSlot(const std::string& slotName) const {
    if (!mSlot.contains(slotName))
        Log::Warning("Slot does not exits : {}", slotName);
    return mSlot.contains(slotName);
}

void SerializedDataSetSaveBehaviour::Describe(Type<SerializedDataSetSaveBehaviour>& type) {
    using Self = SerializedDataSetSaveBehaviour;
    type.Setting("data", &Self::data)
        .Operation("Push", &Self::Push)
        .Operation("Pop", &Self::Pop)
        .Operation("Clear", &Self::Clear)
        .Operation("SaveToSlot", &Self::SaveToSlot)
        .Operation("RestoreSlot", &Self::RestoreSlot)
        .Operation("ClearSlot", &Self::ClearSlot);
}

} // namespace Morvana
