#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/scene/WiredEvent.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/graphics/CircleGraphic.h"
#include "morvana/building/radar/RadarCalibration.h"
#include "morvana/building/radar/UiRadarMapPoiItem.h"

namespace Morvana {

/// A plan of the site with the visitor, the cone of their view and points of interest on it. It sits on the plan's
/// image, and is calibrated by two places that are known both on the plan and in the world.
class UiRadarMapBase : public Engine::Component, public Engine::ClickHandler, public Engine::RectListener {
public:
    /// What moves, when there is no `centerPoint`: the marker over the map, or the map under the marker.
    enum class MapBehaviour { PLAYER, MAP };

    Engine::Ref<Engine::UiRect> map;
    // The world points of the scene's `UiRadarMapAnchors`, if it has one, take the place of those given here.
    Engine::Ref<Engine::UiRect> mapPoint1;
    Engine::Ref<Engine::Object> worldPoint1;
    Engine::Ref<Engine::UiRect> mapPoint2;
    Engine::Ref<Engine::Object> worldPoint2;
    Engine::Ref<Engine::UiRect> playerMapPoint;
    Engine::Ref<Engine::Object> playerWorldTransform;
    /// Must sweep anticlockwise from the left.
    Engine::Ref<Engine::CircleGraphic> cameraFieldOfView;
    /// If set, the map scrolls to keep the visitor on it.
    Engine::Ref<Engine::UiRect> centerPoint;
    Engine::Prototype<UiRadarMapPoiItemBase> poiItemTemplate;
    std::vector<UiRadarMapPoiData> poiList;

    bool allowDoubleClickTeleport = false;
    float doubleClickTime = 0.5f;
    /// Whether a move needs ground of `layerMask`, which is looked for from `heightCheckDistance` above the visitor.
    bool checkCollider2Teleport = true;
    Engine::LayerMask layerMask;
    float heightCheckDistance = 5;
    float rayDistance = Engine::kInfinity;
    bool autoCloseAfterTeleport = true;
    Engine::WiredEvent<> closeAction;
    MapBehaviour mapBehaviour = MapBehaviour::PLAYER;

    Engine::Vector2 World2LocalMap(Engine::Vector3 position) const;
    /// At the height of `worldPoint1`.
    Engine::Vector3 LocalMap2World(Engine::Vector2 point) const;

    /// Does nothing when there must be ground and there is none.
    void TryMovePlayer(Engine::Vector3 position);
    /// Puts the visitor there, if the visitor is a walker.
    void OnSelectPoi(const UiRadarMapPoiItemBase& icon);

    void SetPlayerWorldTransform(Engine::Object* visitor) { playerWorldTransform = visitor; }
    void UpdateHeightCheckDistance(float height) { heightCheckDistance = height; }

    void OnClick(Engine::PointerEvent& event) override;
    void OnRectResized() override { Calibrate(); }

    static void Describe(Engine::Type<UiRadarMapBase>& type);

protected:
    virtual Engine::Object* Visitor() const { return playerWorldTransform.Get(); }
    /// A click at a point of the map, the `clickCount`th of a quick series.
    virtual void OnMapClicked(Engine::Vector2 point, int clickCount) = 0;
    /// To a point on the ground, or else to one at the visitor's present height.
    virtual void MoveVisitor(Engine::Vector3 point, bool isOnGround) = 0;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    /// The anchors and the visitor may be in a scene that is not loaded.
    bool IsReady() const { return worldPoint1 && Visitor(); }
    void Calibrate();
    void CreateIcons();
    void PlaceVisitor(Engine::Vector2 point);
    void TurnCone();
    void CloseIfWanted() const;

    RadarCalibration mCalibration;
    Engine::Vector2 mLocalMapPoint1;
    std::vector<Engine::Ref<UiRadarMapPoiItemBase>> mIcons;
    Engine::Ref<Engine::Camera> mCamera;
    bool mHasSoughtCamera = false;
    double mLastClickTime = -1;
    int mClickCount = 0;
};

} // namespace Morvana
