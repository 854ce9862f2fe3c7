#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/WiredEvent.h"

#include <map>

namespace Morvana {

/// Knows which objects are inside the trigger of its own object, and announces in which such zones each object is.
class TriggerDetection : public Engine::Component, public Engine::TriggerListener {
public:
    /// The most recently entered first; empty for an object that has left the last one.
    using Zones = std::vector<Engine::Ref<TriggerDetection>>;

    /// Whether only the objects with one of the listed tags count.
    bool checkTags = false;
    std::vector<std::string> tagList;
    Engine::WiredEvent<bool> onStateChange;

    /// Raised whenever any object enters or leaves any zone.
    static Engine::Event<Engine::Object&, const Zones&>& onObjectDetectionChange();

    /// Whether anything is inside.
    bool State() const { return mState; }

    // Each counts one collider of the object.
    void AddSceneObject(Engine::Object& object);
    void RemoveSceneObject(Engine::Object& object) { Remove(object); }

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    static void Describe(Engine::Type<TriggerDetection>& type);

private:
    void OnFrame() override;
    void OnDisabled() override;

    bool Counts(const Engine::Object& object) const;
    /// The object may have been destroyed.
    void Remove(const Engine::Ref<Engine::Object>& object);
    void SetState(bool state);

    std::map<Engine::Ref<Engine::Object>, int> mInside;
    bool mState = false;
};

} // namespace Morvana
