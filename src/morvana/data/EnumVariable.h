#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Event.h"

namespace Morvana {

/// An enumeration whose members are texts that authors list. The chosen one is usually kept in a `StringVariable`.
class EnumVariable : public Engine::Asset {
public:
    std::vector<std::string> values;
    Engine::Event<EnumVariable&> onChanged;

    int Count() const { return int(values.size()); }
    const std::string& operator[](int index) const { return values.at(index); }
    std::vector<std::string> All() const { return values; }

    bool IsValide(std::string_view name, bool caseSensitive = true, bool compareAsPath = false) const;
    /// -1 for a name that is no member.
    int GetIndex(std::string_view name, bool caseSensitive = true) const;
    static std::string SanitizeAsPath(std::string_view path);

    /// Does nothing when the entry already is that name.
    void SetItem(int index, std::string name);

    // Each of these raises the event, whether or not the list changed.
    void SetValue(int index, std::string name);
    void Add(std::string name);
    void AddRange(std::vector<std::string> names);
    void Remove(const std::string& name);
    void RemoveAt(int index);
    void Replace(std::vector<std::string> names);
    void Clear() { Replace({}); }
    void TriggerEvent() { onChanged.Raise(*this); }

    static void Describe(Engine::Type<EnumVariable>& type);

private:
    bool StaysLoaded() const override { return true; }
};

/// One member of an enumeration.
struct EnumState {
    Engine::Shared<EnumVariable> enumData;
    std::string value;

    static void Describe(Engine::Type<EnumState>& type);
};

/// A selection of an enumeration's members.
struct EnumFlag {
    Engine::Shared<EnumVariable> enumData;
    std::vector<std::string> selected;

    bool IsSelected(std::string_view name, bool caseSensitive = false) const;

    static void Describe(Engine::Type<EnumFlag>& type);
};

} // namespace Morvana
