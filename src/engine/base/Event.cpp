/*
 * Keeps an event's handlers in a shared list that is copied before a change while anyone else
 * holds it, so handlers may be added or removed during a call. `RemoveLatest` blanks an entry and
 * `Clean` sweeps the blanks out together. For long lists `mPlaces` maps an owner's id to the
 * positions of its handlers, in rising order; whatever shifts positions must reset it.
 */
#include "engine/base/Event.h"

#include <algorithm>

namespace Engine::Detail {

void HandlerList::RemoveAll(const Trackable* owner) {
    if (!mHandlers)
        return;
    std::erase_if(Writable(), [&](const Handler& handler) { return handler.owner == owner; });
    mPlaces.reset();
}

std::size_t HandlerList::Count() const {
    return mHandlers ? std::ranges::count_if(*mHandlers, [](const Handler& handler) { return bool(handler.owner); })
                     : 0;
}

void HandlerList::Append(const Trackable* owner, MethodKey method, Call call) {
    // The list is unshared from here on, so `Clean` edits this same vector and the reference stays
    // good.
    std::vector<Handler>& handlers = Writable();
    // Those of destroyed owners are dropped whenever the list would otherwise have to grow.
    if (handlers.size() == handlers.capacity())
        Clean();
    handlers.push_back({AnyRef(owner), method, std::move(call)});
    if (mPlaces)
        (*mPlaces)[handlers.back().owner.Id()].push_back(handlers.size() - 1);
}

void HandlerList::RemoveLatest(const Trackable* owner, MethodKey method) {
    if (!mHandlers || !owner)
        return;
    // Only a removal builds the index; shorter lists are simply searched from the back.
    if (!mPlaces && mHandlers->size() >= kIndexedFrom)
        BuildIndex();
    const AnyRef wanted(owner);
    const std::vector<Handler>& current = *mHandlers;
    std::size_t found = current.size();
    if (!mPlaces) {
        for (std::size_t i = current.size(); i-- > 0;)
            if (current[i].owner == wanted && current[i].method == method) {
                found = i;
                break;
            }
    } else if (const auto places = mPlaces->find(wanted.Id()); places != mPlaces->end()) {
        std::vector<std::size_t>& list = places->second;
        // Positions rise, so going backwards meets the latest handler first, and a method added
        // twice loses its newer entry.
        for (std::size_t k = list.size(); k-- > 0;)
            if (current[list[k]].method == method) {
                found = list[k];
                list.erase(list.begin() + std::ptrdiff_t(k));
                break;
            }
        if (list.empty())
            mPlaces->erase(places);
    }
    // Leaving before `Writable` avoids copying a shared list for nothing.
    if (found == current.size())
        return;
    // Left in place without an owner, so that removing many handlers one by one does not shift the rest each time;
    // such handlers are dropped together once they are half of the list.
    std::vector<Handler>& handlers = Writable();
    handlers[found] = {};
    // With ten entries, the fifth blank gives 10 and changes nothing; the sixth gives 12 and
    // triggers the sweep.
    if (++mRemovedCount * 2 > handlers.size())
        Clean();
}

void HandlerList::CallAll(const void* const* arguments) const {
    // This copy of the pointer makes `Writable` duplicate the list during the calls. A handler
    // added meanwhile waits for the next call, and one removed meanwhile is still called in this
    // one, unless its owner is gone by its turn.
    if (const auto handlers = mHandlers)
        for (const Handler& handler : *handlers)
            if (handler.owner)
                handler.call(arguments);
}

std::vector<HandlerList::Handler>& HandlerList::Writable() {
    if (!mHandlers)
        mHandlers = std::make_shared<std::vector<Handler>>();
    else if (mHandlers.use_count() > 1)
        mHandlers = std::make_shared<std::vector<Handler>>(*mHandlers);
    return *mHandlers;
}

void HandlerList::Clean() {
    std::erase_if(Writable(), [](const Handler& handler) { return !handler.owner; });
    mRemovedCount = 0;
    // Erasing moved the entries, so the old positions no longer hold.
    mPlaces.reset();
}

void HandlerList::BuildIndex() {
    mPlaces = std::make_unique<decltype(mPlaces)::element_type>();
    for (std::size_t i = 0; i < mHandlers->size(); ++i)
        if (const AnyRef& owner = (*mHandlers)[i].owner)
            (*mPlaces)[owner.Id()].push_back(i);
}

} // namespace Engine::Detail
