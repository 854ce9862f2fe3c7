#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The frame loop's books: which components get which callbacks, and what is waiting to be destroyed.
class Lifecycle {
public:
    using Tick = Component::Tick;

    static Lifecycle& Get();

    /// Puts a component that was just enabled on the lists; one that is new waits for its first frame.
    void Join(Component& component);
    void Leave(Component& component);
    void Leave(Component& component, Tick tick);

    void RunFirstFrames();
    /// Those that join meanwhile wait for the next run.
    void Run(Tick tick);
    void RunQuit(const Object& top);
    void RunPause(const Object& top, bool paused);

    void DestroyLater(Object& object, float delay);
    void DestroyLater(Component& component);
    void DestroyDue();

    /// Keeps the memory of what was destroyed until `FreeBuried`, when no call can be using it.
    void Bury(std::unique_ptr<Trackable> destroyed) { mBuried.push_back(std::move(destroyed)); }
    void FreeBuried();

private:
    /// Leaving makes a gap, closed before the next run, so that a run is a plain loop whatever its callbacks do.
    struct TickList {
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    struct Doomed {
        Ref<Object> object;
        Ref<Component> component;
        double time;
    };

    template <void (Component::*Callback)()>
    void Run(Tick tick);

    TickList mLists[int(Tick::Count)];
    std::vector<Ref<Component>> mNewcomers;
    std::vector<Doomed> mDoomed;
    std::vector<std::unique_ptr<Trackable>> mBuried;
};

} // namespace Engine
