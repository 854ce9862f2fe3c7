#pragma once

#include "morvana/validation/AMorvanaSceneModule.h"

namespace Morvana {

/// Checks that a building model's floors and highlights follow the naming rules, and marks what is for authors only.
class MorvanaSceneModule_FileStructure : public AMorvanaSceneModule {
public:
    MorvanaSceneModule_FileStructure();

    /// Throws `std::invalid_argument` when there is no building.
    void Test() override;
    void Process() override;
    /// Logs a failure instead of passing it on.
    void OnClick_Process() override;

    /// Sorts a floor's children by the prefixes of their names, and logs those of no known kind.
    void SetFloor(Engine::Object& floor);

protected:
    // One for each kind of child. No kind needs any preparation at present.
    virtual void SetFloorInt(Engine::Object&) {}
    virtual void SetFloorCache(Engine::Object&) {}
    virtual void SetFloorVitres(Engine::Object&) {}
    virtual void SetFloorExt(Engine::Object&) {}
    virtual void SetFloorMobs(Engine::Object&) {}
    virtual void SetFloorPersos(Engine::Object&) {}
    virtual void SetFloorVeget(Engine::Object&) {}
};

} // namespace Morvana
