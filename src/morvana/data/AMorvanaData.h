#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Event.h"

namespace Morvana {

/// An item that a data-set snapshot can store.
class ISerializableData {
public:
    /// Its key inside a snapshot.
    virtual std::string DataKey() const = 0;
    virtual Engine::Json Serialize() const = 0;
    /// True when `node` was a record for this item, and was applied.
    virtual bool Deserialize(const Engine::Json& node) = 0;

protected:
    ~ISerializableData() = default;
};

/// The base of the variable assets: shared state that starts each run at its default and announces its changes.
class AMorvanaData : public Engine::Asset, public ISerializableData {
public:
    std::string DeveloperDescription;
    /// Passes the asset itself. Nothing guards against re-entry: loops end because equal values raise nothing.
    Engine::Event<AMorvanaData&> onChanged;

    virtual void ResetDefault() = 0;
    void TriggerEvent() { onChanged.Raise(*this); }

    std::string DataKey() const override { return Name(); }

    static void Describe(Engine::Type<AMorvanaData>& type);

protected:
    void OnLoaded() override { ResetDefault(); }
    bool StaysLoaded() const override { return true; }

    /// `{"name": …, "type": …, key: content}`.
    Engine::Json MakeRecord(std::string_view key, Engine::Json content) const;
    bool IsOwnRecord(const Engine::Json& node) const;
};

} // namespace Morvana
