#pragma once

#include <functional>
#include <string_view>

namespace Engine {

/// A hash of all that a picture depends on, to tell whether it must be drawn again.
class Fingerprint {
public:
    /// Takes each value's bytes, so none may have padding or own memory.
    template <class... Values>
    void Add(const Values&... values) {
        (AddBytes({reinterpret_cast<const char*>(&values), sizeof values}), ...);
    }

    bool operator==(const Fingerprint&) const = default;

private:
    void AddBytes(std::string_view bytes) { mHash = mHash * 1099511628211U ^ std::hash<std::string_view>()(bytes); }

    std::size_t mHash = 0;
};

} // namespace Engine
