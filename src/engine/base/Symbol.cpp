#include "engine/base/Symbol.h"

#include "engine/base/text/Text.h"

#include <mutex>
#include <unordered_set>

namespace Engine {

namespace {

/// A set's nodes stay where they are as it grows, so a symbol can point into it.
const std::string* Keep(std::string_view text) {
    static std::mutex mutex;
    static auto* const kept = new std::unordered_set<std::string, Text::Hash, std::equal_to<>>();
    const std::scoped_lock lock(mutex);
    auto found = kept->find(text);
    if (found == kept->end())
        found = kept->emplace(text).first;
    return &*found;
}

} // namespace

Symbol::Symbol() {
    static const std::string* const kEmpty = Keep({});
    mText = kEmpty;
}

Symbol::Symbol(std::string_view text) : mText(Keep(text)) {}

} // namespace Engine
