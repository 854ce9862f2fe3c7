#pragma once

#include <atomic>
#include <cstdint>

namespace Engine {

/// A member that adds what its object holds, in bytes, to a total over all objects of its class `T`, for the
/// statistics. A copy starts at nothing. Objects may come and go on any thread; each one is set by one thread at a
/// time.
template <class T>
class LiveBytes {
public:
    LiveBytes() = default;
    LiveBytes(const LiveBytes&) {}
    LiveBytes& operator=(const LiveBytes&) { return *this; }
    ~LiveBytes() { sTotal.fetch_sub(mBytes, std::memory_order_relaxed); }

    void Set(std::int64_t bytes) {
        sTotal.fetch_add(bytes - mBytes, std::memory_order_relaxed);
        mBytes = bytes;
    }

    static std::int64_t Total() { return sTotal.load(std::memory_order_relaxed); }

private:
    std::int64_t mBytes = 0;
    static inline std::atomic<std::int64_t> sTotal = 0;
};

} // namespace Engine
