#pragma once

#include "morvana/data/variables/BaseVariable.h"

#include <map>

namespace Morvana {

/// A variable that maps keys to values. It has no default: each run starts with it empty.
template <class T, class S>
class BaseRuntimeDictionaryVariable : public AMorvanaData {
public:
    bool HasKey(const T& key) const { return mValue.contains(key); }
    /// Throws for a key that it does not have.
    const S& operator[](const T& key) const { return mValue.at(key); }

    /// Does nothing when the key already holds an equal value.
    void SetItem(const T& key, const S& value) {
        if (!HasKey(key) || !IsEqual(value, mValue.at(key)))
            SetValue(key, value);
    }

    // Each of these raises the event, whether or not the map changed.
    void SetValue(const T& key, const S& value) {
        mValue[key] = value;
        TriggerEvent();
    }

    void Add(const T& key, const S& value) { SetValue(key, value); }

    void RemoveKey(const T& key) {
        mValue.erase(key);
        TriggerEvent();
    }

    void ResetDefault() override {
        mValue.clear();
        TriggerEvent();
    }

    Engine::Json Serialize() const override { return MakeRecord("values", ConvertDataToJson()); }

    bool Deserialize(const Engine::Json& node) override {
        if (!IsOwnRecord(node) || !node["values"].IsObject())
            return false;
        const bool allRead = ConvertDataFromJson(node["values"]);
        TriggerEvent();
        return allRead;
    }

    virtual bool IsEqual(const S& x, const S& y) const = 0;
    virtual Engine::Json ConvertDataToJson() const = 0;
    /// Replaces the map with the members that can be read; false if some cannot.
    virtual bool ConvertDataFromJson(const Engine::Json& object) = 0;

    static void Describe(Engine::Type<BaseRuntimeDictionaryVariable>& type) {
        type.template Inherits<AMorvanaData>()
            .Operation("SetValue", &BaseRuntimeDictionaryVariable::SetValue)
            .Operation("Add", &BaseRuntimeDictionaryVariable::Add)
            .Operation("RemoveKey", &BaseRuntimeDictionaryVariable::RemoveKey);
    }

protected:
    std::map<T, S> mValue;
};

class StringFloatDictionaryVariable : public BaseRuntimeDictionaryVariable<std::string, float> {
public:
    bool IsEqual(const float& x, const float& y) const override { return AreSameFloat(x, y); }
    Engine::Json ConvertDataToJson() const override;
    bool ConvertDataFromJson(const Engine::Json& object) override;
};

} // namespace Morvana
