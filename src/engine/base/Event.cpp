#include "engine/base/Event.h"

#include <algorithm>

namespace Engine::Detail {

void HandlerList::RemoveAll(const Trackable* owner) {
    if (mHandlers)
        std::erase_if(Writable(), [&](const Handler& handler) { return handler.owner == owner; });
}

std::size_t HandlerList::Count() const {
    return mHandlers ? std::ranges::count_if(*mHandlers, [](const Handler& handler) { return bool(handler.owner); })
                     : 0;
}

void HandlerList::Append(const Trackable* owner, MethodKey method, Call call) {
    std::vector<Handler>& handlers = Writable();
    // Those of destroyed owners are dropped whenever the list would otherwise have to grow.
    if (handlers.size() == handlers.capacity()) {
        std::erase_if(handlers, [](const Handler& handler) { return !handler.owner; });
        mRemovedCount = 0;
    }
    handlers.push_back({AnyRef(owner), method, std::move(call)});
}

void HandlerList::RemoveLatest(const Trackable* owner, MethodKey method) {
    const AnyRef wanted(owner);
    for (std::size_t i = mHandlers ? mHandlers->size() : 0; i-- > 0;) {
        if (const Handler& handler = (*mHandlers)[i]; handler.owner == wanted && handler.method == method) {
            // Left in place without an owner, so that removing many handlers one by one does not shift the rest
            // each time; such handlers are dropped together once they are half of the list.
            std::vector<Handler>& handlers = Writable();
            handlers[i] = {};
            if (++mRemovedCount * 2 > handlers.size()) {
                std::erase_if(handlers, [](const Handler& left) { return !left.owner; });
                mRemovedCount = 0;
            }
            return;
        }
    }
}

void HandlerList::CallAll(const void* const* arguments) const {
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

} // namespace Engine::Detail
