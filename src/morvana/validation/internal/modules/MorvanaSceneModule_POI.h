#pragma once

#include "morvana/validation/AMorvanaSceneModule.h"

namespace Morvana {

/// Shows each point of interest on its own floor only.
class MorvanaSceneModule_POI : public AMorvanaSceneModule {
public:
    MorvanaSceneModule_POI();

    void Test() override;
    /// Works on the nodes that the last `Test` found.
    void Process() override;

private:
    Engine::Ref<Engine::Object> mProject;
    Engine::Ref<Engine::Object> mPoints;
};

} // namespace Morvana
