#pragma once

#include "engine/scene/Task.h"
#include "morvana/building/axonometry/Framing.h"
#include "morvana/camera/gestures/TapController.h"
#include "morvana/toolbox/text/LocalizedString.h"

#include <map>
#include <set>

namespace Morvana {

/// One floor of the exploded view: the object that moves, those that go with it, and what selects it.
class FloorItem {
public:
    std::string id;
    LocalizedString name;
    Engine::Ref<Engine::Object> target;
    Engine::Ref<TapControllerItemEvent> tapCollider;
    /// Whether a tap on a relative target selects the floor too.
    bool searchTapControllerItemInRelative = true;
    bool includeRelativeTargetsInBound = false;
    bool processInactiveRelative = false;
    /// Objects elsewhere in the hierarchy that follow the floor.
    std::vector<Engine::Ref<Engine::Object>> relativeTargets;

    Engine::Event<FloorItem&> onSelectEvent;

    /// Notes where everything is, and listens for taps on behalf of `owner`. From here on the item must stay in place.
    void Init(Engine::Trackable& owner);
    void InitBounds();
    /// Stops listening, and puts back the floor and its relative targets, but not its tap collider.
    void Release(const Engine::Trackable& owner);
    void onTap() { onSelectEvent.Raise(*this); }

    /// Moves the floor and what follows it at a steady pace; at once for a duration of 0.
    Engine::Task<> LerpToPositionAsync(Engine::Vector3 position, float duration, Engine::CancellationToken token) const;
    void LerpToPosition(Engine::Vector3 position, float duration, Engine::CancellationToken token) const;
    /// To an offset from where it started.
    void LerpToOffsetPosition(Engine::Vector3 offset, float duration, Engine::CancellationToken token) const;
    Engine::Task<> ResetTask(float duration, Engine::CancellationToken token) const;
    void Reset(float duration, Engine::CancellationToken token) const { ResetTask(duration, token); }
    /// The floor alone, at once, with its rotation.
    void Reset() const;

    // The relative targets' own active flags.
    void SaveRelativeState();
    void RestoreRelativeState() const;
    void SetState(bool active) const;

    FramedObjects ObjectList() const;
    /// As measured by `InitBounds`, moved along with the floor.
    Engine::Box Bounds() const;
    Engine::Vector3 Size() const { return mTargetBound.Size(); }
    Engine::Object* ColliderTransform() const { return tapCollider ? &tapCollider->GetObject() : nullptr; }

    static void Describe(Engine::Type<FloorItem>& type);

private:
    using Places = std::map<Engine::Ref<Engine::Object>, Engine::Vector3>;

    static Engine::Task<> Move(Engine::Ref<Engine::Object> floor, Places followers, Engine::Vector3 goal,
                               float duration, Engine::CancellationToken token);
    std::set<TapControllerItemEvent*> TapItems() const;

    Engine::Vector3 mInitialPosition;
    Engine::Quaternion mInitialRotation;
    Engine::Box mTargetBound;
    Places mRelativePositions; ///< In the floor's own space; the tap collider is among them.
    Places mRelativeInitialPositions;
    std::map<Engine::Ref<Engine::Object>, bool> mRelativeState;
};

} // namespace Morvana
