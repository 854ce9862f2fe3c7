#pragma once

namespace Engine {

/// A member that counts how many objects of its class `T` exist, for the statistics.
template <class T>
class LiveCount {
public:
    LiveCount() { ++sCount; }
    LiveCount(const LiveCount&) { ++sCount; }
    ~LiveCount() { --sCount; }

    static int Get() { return sCount; }

private:
    static inline int sCount = 0;
};

} // namespace Engine
