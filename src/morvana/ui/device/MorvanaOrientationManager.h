#pragma once

#include "engine/device/Device.h"
#include "morvana/toolbox/SingletonTemplate.h"

namespace Morvana {

/// Watches the screen's orientation for the whole run, and tells its listeners each time it turns.
class MorvanaOrientationManager : public SingletonTemplate<MorvanaOrientationManager> {
public:
    /// The new orientation, then the one before.
    using OrientationChangeDelegate = Engine::Event<Engine::Orientation, Engine::Orientation>;

    OrientationChangeDelegate onOrientationChange;

    MorvanaOrientationManager() { dontDestroyOnSceneChange = true; }

    Engine::Orientation CurrentOrientation() const;
    /// A change raises `onOrientationChange`.
    void SetCurrentOrientation(Engine::Orientation orientation);
    /// Once.
    void Init();

    static void Describe(Engine::Type<MorvanaOrientationManager>& type);

private:
    void OnCreated() override;
    void OnFrame() override;

    Engine::Orientation _currentOrientation = Engine::Orientation::Unknown;
    bool isInit = false;
};

} // namespace Morvana
