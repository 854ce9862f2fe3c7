/*
 * Holds a list of distinct items and tells listeners when it changes. The Add and Remove overloads
 * lead to AddFunction and RemoveFunction, which edit the list, compare its length before and
 * after, and leave the event to Announce. The combined methods run both steps silently and then
 * raise at most one event.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Event.h"
#include "engine/render/Material.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace Morvana {

/// A shared list of distinct items with a change event. It starts with its authored items and is never reset.
template <class T>
class BaseSet : public Engine::Asset {
public:
    using List = std::vector<T>;

    std::string DeveloperDescription;
    // Open to direct edits, which skip both the test for duplicates and the event.
    List Items;
    Engine::Event<> onChanged;

    int Count() const { return int(Items.size()); }
    const T& operator[](int index) const { return Items.at(index); }
    // Searches the whole list, so adding many items to a long set costs a pass for each.
    bool Contain(const T& item) const { return std::ranges::find(Items, item) != Items.end(); }
    auto begin() const { return Items.begin(); }
    auto end() const { return Items.end(); }

    // Each of these raises the event once, and only if it changed something.
    void Add(const T& thing) { AddFunction({thing}); }
    void Add(const List& things) { AddFunction(things); }
    void Remove(const T& thing) { RemoveFunction({thing}); }
    void Remove(const List& things) { RemoveFunction(things); }

    // Returns whether the list grew, even when the event is held back. Adding {b, c, c} to {a, b}
    // gives {a, b, c} and one event, because the second c already finds the first in the list.
    bool AddFunction(List things, bool triggerEvent = true) {
        const int before = Count();
        for (T& thing : things)
            if (!Contain(thing))
                Items.push_back(std::move(thing));
        return Announce(Count() != before, triggerEvent);
    }

    // The list comes by value, so the items to remove stay readable while the set erases its own,
    // as when RemoveAll passes the front item.
    bool RemoveFunction(List things, bool triggerEvent = true) {
        const int before = Count();
        for (const T& thing : things)
            if (const auto place = std::ranges::find(Items, thing); place != Items.end())
                Items.erase(place);
        return Announce(Count() != before, triggerEvent);
    }

    // An item in both lists ends up in the set, moved to the end.
    void RemoveAndAdd(const List& thingsToRemove, const List& thingsToAdd) {
        const bool removed = RemoveFunction(thingsToRemove, false);
        // AddFunction stands left of `||` because it must run even when something was removed.
        Announce(AddFunction(thingsToAdd, false) || removed);
    }

    // Here an item in both lists ends up outside the set, since the removal comes last.
    void AddAndremove(const List& thingsToAdd, const List& thingsToRemove) {
        const bool added = AddFunction(thingsToAdd, false);
        Announce(RemoveFunction(thingsToRemove, false) || added);
    }

    /// One at a time, raising the event for each.
    void RemoveAll() {
        // Handlers must not keep adding items back, as the loop ends only on an empty list.
        while (!Items.empty())
            Remove(Items.front());
    }

    /// Raises nothing.
    void Clear() { Items.clear(); }
    void TriggerEvent() { onChanged.Raise(); }

    static void Describe(Engine::Type<BaseSet>& type) {
        using Engine::Overload;
        type.Setting("DeveloperDescription", &BaseSet::DeveloperDescription)
            .Setting("Items", &BaseSet::Items)
            .Property("Count", &BaseSet::Count)
            .Operation("Add", Overload<const T&>(&BaseSet::Add))
            .Operation("Add", Overload<const List&>(&BaseSet::Add))
            .Operation("Remove", Overload<const T&>(&BaseSet::Remove))
            .Operation("Remove", Overload<const List&>(&BaseSet::Remove))
            .Operation("RemoveAll", &BaseSet::RemoveAll)
            .Operation("Clear", &BaseSet::Clear)
            .Operation("TriggerEvent", &BaseSet::TriggerEvent);
    }

private:
    bool StaysLoaded() const override { return true; }

    bool Announce(bool changed, bool triggerEvent = true) {
        // The result ignores triggerEvent, which lets the combined methods learn what their silent
        // steps did.
        if (changed && triggerEvent)
            TriggerEvent();
        return changed;
    }
};

class StringSet : public BaseSet<std::string> {};
class MaterialSet : public BaseSet<Engine::Shared<Engine::Material>> {};
class SceneObjectSet : public BaseSet<Engine::Ref<Engine::Object>> {};

} // namespace Morvana
