#pragma once

#include "engine/scene/CrossSceneRef.h"
#include "morvana/building/radar/UiRadarMapBase.h"

namespace Morvana {

/// The radar of the screen: a double click takes the visitor there, at the same height above the ground.
class UiRadarMapBehaviour : public UiRadarMapBase {
public:
    /// The visitor, while a loaded scene has this object.
    Engine::CrossSceneRef<> playerWorldTransformGuidReference;

    static void Describe(Engine::Type<UiRadarMapBehaviour>& type);

private:
    Engine::Object* Visitor() const override;
    void OnMapClicked(Engine::Vector2 point, int clickCount) override;
    void MoveVisitor(Engine::Vector3 point, bool isOnGround) override;
};

/// The radar of the stereo mode: any click asks to go there, and whoever listens does the moving.
class UiRadarMapBehaviourVR : public UiRadarMapBase {
public:
    /// Marks the point that was clicked.
    Engine::Ref<Engine::UiRect> mapTargetRectTr;
    /// Gives the ground point itself, and never a rotation.
    Engine::Event<std::optional<Engine::Vector3>, std::optional<Engine::Quaternion>> OnTeleportRequest;

    static void Describe(Engine::Type<UiRadarMapBehaviourVR>& type);

private:
    void OnMapClicked(Engine::Vector2 point, int clickCount) override;
    void MoveVisitor(Engine::Vector3 point, bool isOnGround) override;
};

} // namespace Morvana
