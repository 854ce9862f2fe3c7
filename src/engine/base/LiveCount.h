#pragma once

#include <atomic>

namespace Engine {

/// A member that counts how many objects of its class `T` exist, for the statistics. Objects may come and go on any
/// thread (a texture on a loader's, a voice on the audio thread's last reference).
template <class T>
class LiveCount {
public:
    LiveCount() { sCount.fetch_add(1, std::memory_order_relaxed); }
    LiveCount(const LiveCount&) : LiveCount() {}
    LiveCount& operator=(const LiveCount&) { return *this; }
    ~LiveCount() { sCount.fetch_sub(1, std::memory_order_relaxed); }

    static int Get() { return sCount.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<int> sCount = 0;
};

} // namespace Engine
