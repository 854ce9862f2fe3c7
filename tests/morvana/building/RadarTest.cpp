#include "morvana/building/radar/UiRadarMapBehaviour.h"

#include "engine/ui/events/PointerEvent.h"
#include "morvana/camera/CameraTest.h"

using namespace Engine;
using namespace Morvana;
using Testing::IsAt;

namespace {

/// A plan of 200 by 200 on which a step of 100 to the right is 10 m east, and 100 up is 10 m north.
class Radar : public Testing::EngineTest {
protected:
    UiRadarMapBehaviour& Load(const std::string& settings) {
        LoadObjects(R"([
          {"name": "North", "position": [0, 0, 10]}, {"name": "East", "position": [10, 0, 0]},
          {"name": "Visitor", "position": [5, 1.7, 5], "components": [{"type": "Camera", "fieldOfView": 72}]},
          {"name": "Ui", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [
            {"name": "Map", "components": [{"type": "UiRect", "size": [200, 200]}], "children": [
              {"name": "Origin", "position": [0, 100, 0], "components": [{"type": "UiRect"}]},
              {"name": "Corner", "position": [100, 0, 0], "components": [{"type": "UiRect"}]},
              {"name": "Player", "components": [{"type": "UiRect"}]},
              {"name": "Cone", "components": [{"type": "CircleGraphic"}]}]},
            {"name": "Radar", "active": false, "components": [{"type": "UiRadarMapBehaviour", "map": "../Map",
              "mapPoint1": "../Map/Origin", "mapPoint2": "../Map/Corner", "worldPoint2": "/East",
              "playerMapPoint": "../Map/Player", "cameraFieldOfView": "../Map/Cone", "allowDoubleClickTeleport": true,
              "checkCollider2Teleport": false)" +
                    settings + R"(}]}]}])");
        return ComponentAt<UiRadarMapBehaviour>("/Ui/Radar");
    }

    static void Click(UiRadarMapBehaviour& radar, Vector2 onMap) {
        PointerEvent click;
        click.position = ComponentAt<UiRect>("/Ui/Map").LocalToScreen(onMap, nullptr);
        radar.OnClick(click);
    }
};

TEST_F(Radar, PlacesTheVisitorAndTheirViewOnThePlan) {
    UiRadarMapBehaviour& radar = Load(R"(, "worldPoint1": "/North", "playerWorldTransform": "/Visitor")");
    ObjectAt("/Ui/Radar").SetActive(true);
    EXPECT_EQ(radar.World2LocalMap({10, 0, 0}), Vector2(100, 0));
    EXPECT_THAT(radar.LocalMap2World({0, 100}), IsAt(0, 0, 10));
    Step();
    EXPECT_THAT(ObjectAt("/Ui/Map/Player").LocalPosition(), IsAt(50, 50, 0));
    EXPECT_EQ(ComponentAt<CircleGraphic>("/Ui/Map/Cone").FillPercent(), 20);

    // A double click goes there, at the same height; a single one does not.
    Click(radar, {-50, -50});
    EXPECT_THAT(ObjectAt("/Visitor").Position(), IsAt(5, 1.7f, 5));
    Step();
    Click(radar, {-50, -50});
    EXPECT_THAT(ObjectAt("/Visitor").Position(), IsAt(-5, 1.7f, -5, 0.01f));
}

TEST_F(Radar, WaitsForItsAnchorAndItsVisitor) {
    UiRadarMapBehaviour& radar = Load("");
    ObjectAt("/Ui/Radar").SetActive(true);
    Step(2);
    Click(radar, {0, 0});
    Step();
    Click(radar, {0, 0});
    EXPECT_THAT(ObjectAt("/Visitor").Position(), IsAt(5, 1.7f, 5));

    // Both turn up later, as when their scene is loaded; the camera is taken at the next enabling.
    radar.worldPoint1 = ObjectAt("/North");
    radar.SetPlayerWorldTransform(&ObjectAt("/Visitor"));
    Step();
    EXPECT_EQ(ComponentAt<CircleGraphic>("/Ui/Map/Cone").FillPercent(), 100);
    ObjectAt("/Ui/Radar").SetActive(false);
    ObjectAt("/Ui/Radar").SetActive(true);
    Step();
    EXPECT_THAT(ObjectAt("/Ui/Map/Player").LocalPosition(), IsAt(50, 50, 0));
    EXPECT_EQ(ComponentAt<CircleGraphic>("/Ui/Map/Cone").FillPercent(), 20);
}

} // namespace
