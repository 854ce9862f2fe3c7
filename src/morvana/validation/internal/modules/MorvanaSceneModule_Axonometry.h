#pragma once

#include "morvana/building/axonometry/Axonometry.h"
#include "morvana/validation/AMorvanaSceneModule.h"

namespace Morvana {

class ActiveSceneObjects;

/// Prepares the exploded view: its floors, what follows them and selects them, and the lists that its states switch.
class MorvanaSceneModule_Axonometry : public AMorvanaSceneModule {
public:
    MorvanaSceneModule_Axonometry();

    void Test() override;
    /// Needs the floor model filled first. Drops whatever was wired to the axonometry's events.
    void Process() override;

    /// The first on an active object.
    static Axonometry* GetAxonometry();

private:
    using FloorItem = Axonometry::FloorItem;

    enum class State { Cache, Circulation, Environment, ProjectCollider, Highlights, LayersObjects, Custom, Count };

    void EmptyStateHolders(const Axonometry& axonometry);
    /// Skips a missing object or holder.
    void AddToState(State which, Engine::Object* object);

    void CreateFloorItems(Axonometry& axonometry);
    void BindFloors(Axonometry& axonometry);
    void BindTapCollider(Axonometry& axonometry, const Engine::Object& node);
    void BindFollowers(Axonometry& axonometry, const Engine::Object* axonometryNode);

    /// From the last `Process` that found each.
    std::array<Engine::Ref<ActiveSceneObjects>, int(State::Count)> mStateHolders;
};

} // namespace Morvana
