#pragma once

#include <cstdint>

namespace Engine {

/// A member that adds what its object holds, in bytes, to a total over all objects of its class `T`, for the
/// statistics. A copy starts at nothing.
template <class T>
class LiveBytes {
public:
    LiveBytes() = default;
    LiveBytes(const LiveBytes&) {}
    LiveBytes& operator=(const LiveBytes&) { return *this; }
    ~LiveBytes() { sTotal -= mBytes; }

    void Set(std::int64_t bytes) {
        sTotal += bytes - mBytes;
        mBytes = bytes;
    }

    static std::int64_t Total() { return sTotal; }

private:
    std::int64_t mBytes = 0;
    static inline std::int64_t sTotal = 0;
};

} // namespace Engine
