#pragma once

namespace Engine {

/// Destroys the value of every `PerRun`, the latest made first. A `Runtime` does this when it ends.
void ResetPerRunState();

namespace Detail {
void ResetAtEndOfRun(void* holder, void (*reset)(void*));
}

/// A static variable that starts afresh with each run of the engine, so that no test sees what another left.
///
///     PerRun<std::vector<std::string>> history;   // at namespace scope, or a static local
///     history->push_back(name);
///
/// The value is made at its first use. For the main thread only.
template <class T>
class PerRun {
public:
    constexpr PerRun() = default;
    PerRun(const PerRun&) = delete;

    T& operator*() {
        if (!mValue) {
            mValue = new T();
            Detail::ResetAtEndOfRun(this, &Reset);
        }
        return *mValue;
    }

    T* operator->() { return &**this; }

    /// The value if it has been made, for destructors that may run after it went.
    T* IfMade() const { return mValue; }

private:
    static void Reset(void* holder) {
        T*& slot = static_cast<PerRun*>(holder)->mValue;
        T* value = slot;
        slot = nullptr;
        delete value;
    }

    T* mValue = nullptr;
};

} // namespace Engine
