/*
 * Keeps the lists behind the frame loop: components waiting for their first frame, those that get
 * each tick, and what is due to be destroyed or freed. A component passes from Join to mNewcomers,
 * then through RunFirstFrames into the tick lists, where mTickSlots remembers its position so that
 * Leave needs no search. Callbacks may change these lists while they are being run, so the loops
 * go by index and removals leave gaps.
 */
#include "engine/scene/internal/Lifecycle.h"

#include "engine/base/PerRun.h"

#include <algorithm>

namespace Engine {

Lifecycle& Lifecycle::Get() {
    static PerRun<Lifecycle> lifecycle;
    return *lifecycle;
}

void Lifecycle::Join(Component& component) {
    if (!component.mHadFirstFrame) {
        mNewcomers.push_back(component);
        return;
    }
    for (int tick = 0; tick < int(Tick::Count); ++tick) {
        // A set bit in mDeclinedTicks keeps the component off that list: the value 2 skips tick 1.
        // A slot of 0 or more means it is already listed, so joining twice adds nothing.
        if (component.mDeclinedTicks & 1 << tick || component.mTickSlots[tick] >= 0)
            continue;
        component.mTickSlots[tick] = int(mLists[tick].components.size());
        mLists[tick].components.push_back(&component);
    }
}

void Lifecycle::Leave(Component& component) {
    for (int tick = 0; tick < int(Tick::Count); ++tick)
        Leave(component, Tick(tick));
}

void Lifecycle::Leave(Component& component, Tick tick) {
    if (const int slot = std::exchange(component.mTickSlots[int(tick)], -1); slot >= 0) {
        mLists[int(tick)].components[slot] = nullptr;
        mLists[int(tick)].hasGaps = true;
    }
}

void Lifecycle::RunFirstFrames() {
    for (std::size_t i = 0; i < mNewcomers.size(); ++i) {
        Component* component = mNewcomers[i].Get();
        // A component can be queued twice if it was enabled again while waiting, and the exchange
        // lets only the first entry through. One that is not running keeps its flag unset, so its
        // next Join queues it again.
        if (!component || !component->mIsRunning || std::exchange(component->mHadFirstFrame, true))
            continue;
        Join(*component);
        component->Run(&Component::OnFirstFrame);
    }
    mNewcomers.clear();
}

template <void (Component::*Callback)()>
void Lifecycle::Run(Tick tick) {
    TickList& list = mLists[int(tick)];
    if (std::exchange(list.hasGaps, false)) {
        // Closing gaps moves the components behind them, so slots are numbered anew: in A, null, C
        // the slot of C goes from 2 to 1.
        std::erase(list.components, nullptr);
        for (std::size_t i = 0; i < list.components.size(); ++i)
            list.components[i]->mTickSlots[int(tick)] = int(i);
    }
    for (std::size_t i = 0, count = list.components.size(); i < count; ++i)
        if (Component* component = list.components[i])
            component->Guarded([component] { (component->*Callback)(); });
}

void Lifecycle::Run(Tick tick) {
    switch (tick) {
    case Tick::PhysicsStep:
        return Run<&Component::OnPhysicsStep>(tick);
    case Tick::Frame:
        return Run<&Component::OnFrame>(tick);
    case Tick::LateFrame:
        return Run<&Component::OnLateFrame>(tick);
    default:
        return Run<&Component::OnEndOfFrame>(tick);
    }
}

void Lifecycle::RunQuit(const Object& top) {
    for (Component* component : top.GetAllInChildren<Component>(Search::IncludeInactive))
        if (component->mPhase == Component::Phase::Awake)
            component->Run(&Component::OnQuit);
}

void Lifecycle::RunPause(const Object& top, bool paused) {
    for (Component* component : top.GetAllInChildren<Component>(Search::IncludeInactive))
        if (component->mPhase == Component::Phase::Awake)
            component->Guarded([component, paused] { component->OnPause(paused); });
}

void Lifecycle::DestroyLater(Object& object, float delay) {
    mDoomed.push_back({object, nullptr, Time::Now() + delay});
}

void Lifecycle::DestroyLater(Component& component) {
    mDoomed.push_back({nullptr, component, Time::Now()});
}

void Lifecycle::DestroyDue() {
    // By position, since a destruction may doom others.
    for (std::size_t i = 0; i < mDoomed.size(); ++i) {
        // The entry is copied because the vector may reallocate while DestroyNow runs.
        if (const Doomed doomed = mDoomed[i]; doomed.time > Time::Now())
            continue;
        else if (doomed.object)
            doomed.object->DestroyNow();
        else if (doomed.component)
            doomed.component->DestroyNow();
    }
    std::erase_if(mDoomed, [](const Doomed& doomed) { return !doomed.object && !doomed.component; });
}

void Lifecycle::FreeBuried() {
    // Destructors may bury more, so each batch is moved out first and the loop goes on until
    // nothing new was added.
    while (!mBuried.empty())
        std::exchange(mBuried, {});
}

} // namespace Engine
