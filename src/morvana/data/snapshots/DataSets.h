#pragma once

#include "engine/scene/Component.h"
#include "morvana/data/AMorvanaData.h"

#include <deque>
#include <map>

namespace Morvana {

/// A snapshot is a JSON object that holds each item's record under the item's key.
namespace SerializeTools {

Engine::Json Serialize(std::span<ISerializableData* const> items);
/// Items without a record are passed over. False if any refused its record; the others are applied all the same.
bool Deserialize(std::span<ISerializableData* const> items, const Engine::Json& root);

} // namespace SerializeTools

/// Variables that are put back to their defaults together.
class ResetDataSet : public Engine::Asset {
public:
    std::vector<Engine::Shared<AMorvanaData>> data;

    void ResetToDefault();

    static void Describe(Engine::Type<ResetDataSet>& type);
};

/// Variables whose values are taken, and put back, as one snapshot.
class SerializableDataSet : public Engine::Asset {
public:
    std::vector<Engine::Shared<AMorvanaData>> data;

    Engine::Json Serialize() const;
    /// One entry's record; null when there is no such entry.
    Engine::Json Serialize(int index) const;
    Engine::Json Serialize(std::string_view dataName) const;

    bool Deserialize(const Engine::Json& root);
    bool Deserialize(int index, const Engine::Json& node);
    bool Deserialize(std::string_view dataName, const Engine::Json& node);
    /// A text that is not a JSON object applies nothing.
    void Deserialize(const std::string& json);
    void Deserialize(const Engine::TextAsset& textAsset) { Deserialize(textAsset.text); }

    void ResetData();

    static void Describe(Engine::Type<SerializableDataSet>& type);

private:
    std::vector<ISerializableData*> Items() const;
    AMorvanaData* At(int index) const;
    int IndexOf(std::string_view dataName) const;
};

/// Keeps snapshots of a data set in memory: a queue of them, and slots by name.
class SerializedDataSetSaveBehaviour : public Engine::Component {
public:
    Engine::Shared<SerializableDataSet> data;

    void Push();
    /// Applies the oldest snapshot, not the latest.
    void Pop();
    void Clear() { saveHistory.clear(); }

    void SaveToSlot(const std::string& slotName);
    void RestoreSlot(const std::string& slotName);
    void ClearSlot(const std::string& slotName);

    static void Describe(Engine::Type<SerializedDataSetSaveBehaviour>& type);

private:
    /// Warns when there is none.
    bool RequireSlot(const std::string& slotName) const;

    std::deque<std::string> saveHistory;
    std::map<std::string, std::string> mSlot;
};

} // namespace Morvana
