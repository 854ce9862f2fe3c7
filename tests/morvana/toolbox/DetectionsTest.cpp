/*
 * Moves objects through triggers and colliders and checks who is reported inside which zone, and
 * what other components make of those reports. The Zones fixture keeps two nested zones and a
 * visitor, and turns each detection change into a line of text; the tests of ObjectDetectionTest
 * and FloorMapManager load their own objects beside them and react to the same event.
 * SimpleDetections covers the detectors that keep a list of the objects inside. Movement is
 * noticed only when the engine steps, while disabling a detector takes effect at once.
 */
#include "morvana/toolbox/Detections.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/graphics/Image.h"
#include "morvana/building/radar/FloorMapManager.h"
#include "morvana/toolbox/TriggerDetection.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Zones A (around the origin) and B (inside A), and a visitor with two colliders who moves among them.
class Zones : public Testing::EngineTest {
protected:
    Zones() {
        // On the x axis A reaches from -10 to 10 and B from 3 to 7. So x = -5 is in A alone, x = 5
        // is in both and x = 50 is in neither. The visitor's body is kinematic and stays where it
        // is put.
        LoadObjects(R"([
            { "name": "A", "components": [{ "type": "BoxCollider", "isTrigger": true, "size": [20, 20, 20] },
                                          { "type": "TriggerDetection" }] },
            { "name": "B", "position": [5, 0, 0], "components": [
                { "type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4] }, { "type": "TriggerDetection" }] },
            { "name": "Visitor", "tag": "Player", "position": [50, 0, 0], "components": [
                { "type": "BoxCollider", "size": [0.5, 0.5, 0.5] }, { "type": "BoxCollider", "size": [0.5, 0.5, 0.5] },
                { "type": "RigidBody", "isKinematic": true }] }])");
        // The event is static and outlives the test, so the listener is tied to `recorder`. The
        // zones are written in the order given: entering B while in A yields "Visitor: B A".
        TriggerDetection::onObjectDetectionChange().Add(&recorder, [this](Object& object, const auto& zones) {
            std::string names = object.Name() + ":";
            for (const Ref<TriggerDetection>& zone : zones)
                names += " " + zone->GetObject().Name();
            changes.push_back(zones.empty() ? object.Name() + ": none" : names);
        });
    }

    void MoveTo(Vector3 place) {
        ObjectAt("/Visitor").SetPosition(place);
        StepPhysics();
    }

    /// Moves one of the visitor's colliders far from the other.
    void Stretch(int index, Vector3 center) {
        // The center is relative to the visitor. With the visitor at x = 5, a center of -6 puts
        // the collider at x = -1, outside B but still inside A.
        BoxCollider& collider = *ObjectAt("/Visitor").GetAll<BoxCollider>().at(index);
        collider.center = center;
        collider.OnEdited();
        StepPhysics();
    }

    /// Triggers are told at the physics step, which not every frame has.
    void StepPhysics() { StepSeconds(Time::kPhysicsStep * 1.5f); }

    // The list is handed over and left empty, so each check sees only what happened since the one
    // before.
    std::vector<std::string> Changes() { return std::exchange(changes, {}); }
    static bool StateOf(std::string_view zone) { return ComponentAt<TriggerDetection>(zone).State(); }

    std::vector<std::string> changes;
    /// Goes before `changes`, so that the scene's unloading at the end reports nothing into a list that is gone.
    Trackable recorder;
};

TEST_F(Zones, NestedZonesListTheLatestFirstAndTheLastCollidersExitLeaves) {
    MoveTo({-5, 0, 0});
    EXPECT_THAT(Changes(), ElementsAre("Visitor: A"));
    MoveTo({5, 0, 0});
    EXPECT_THAT(Changes(), ElementsAre("Visitor: B A"));
    EXPECT_TRUE(StateOf("/B"));

    // One of two colliders leaving is no leave.
    Stretch(0, {-6, 0, 0});
    EXPECT_THAT(Changes(), IsEmpty());
    EXPECT_TRUE(StateOf("/B"));
    // Now the second collider is out of B too, and only this exit counts as the visitor leaving.
    Stretch(1, {-6, 0, 0});
    EXPECT_THAT(Changes(), ElementsAre("Visitor: A"));
    EXPECT_FALSE(StateOf("/B"));
    // The colliders keep their shifted centers and land at x = 44, still well outside A.
    MoveTo({50, 0, 0});
    EXPECT_THAT(Changes(), ElementsAre("Visitor: none"));
    EXPECT_FALSE(StateOf("/A"));
    EXPECT_THAT(TakeInfos(), testing::Contains("Visitor enters A, state False"));
}

TEST_F(Zones, ADeactivatedVisitorLeavesOneColliderAFrame) {
    MoveTo({-5, 0, 0});
    // This throws away the report of the arrival.
    Changes();
    ObjectAt("/Visitor").SetActive(false);
    // The visitor has two colliders and one is let go in each frame. After the first frame the
    // other still holds the visitor in A; the second frame removes it and sends the single report.
    Step();
    EXPECT_TRUE(StateOf("/A"));
    EXPECT_THAT(Changes(), IsEmpty());
    Step();
    EXPECT_FALSE(StateOf("/A"));
    EXPECT_THAT(Changes(), ElementsAre("Visitor: none"));
}

TEST_F(Zones, ADisabledZoneLetsEveryoneGoAtOnce) {
    MoveTo({5, 0, 0});
    Changes();
    ObjectAt("/B").Get<TriggerDetection>()->SetEnabled(false);
    // No step comes between the switch and the check: the zone sends its report while it is being
    // disabled.
    EXPECT_THAT(Changes(), ElementsAre("Visitor: A"));
    EXPECT_FALSE(StateOf("/B"));
    ObjectAt("/A").Get<TriggerDetection>()->SetEnabled(false);
    EXPECT_THAT(Changes(), ElementsAre("Visitor: none"));
}

TEST_F(Zones, ATagFilterWithoutTagsLetsNoneIn) {
    // One matching tag out of several is enough, an empty list matches nobody, and "player" is not
    // "Player".
    for (const auto& [tags, counts] :
         {std::pair{std::vector<std::string>{}, false}, {{"Guest", "Player"}, true}, {{"player"}, false}}) {
        // The visitor leaves before the filter is changed, so each round tests a fresh entry under
        // the new tags.
        MoveTo({50, 0, 0});
        auto& zone = ComponentAt<TriggerDetection>("/A");
        zone.checkTags = true;
        zone.tagList = tags;
        MoveTo({-5, 0, 0});
        EXPECT_EQ(zone.State(), counts) << testing::PrintToString(tags);
    }
}

TEST_F(Zones, AnObjectDetectionTestSwitchesByTheZonesNames) {
    // Additive loading keeps the zones and the visitor. The default check looks only at the first
    // zone in the list, so at x = 5, where the list is B then A, the item for A fails and its
    // inverted twin holds. CheckAll is content with B although there is no zone Z. NeedAll wants
    // both names, and with no names it lacks nothing and holds everywhere.
    LoadObjects(R"([
        { "name": "First", "active": false }, { "name": "Any", "active": false }, { "name": "Both", "active": false },
        { "name": "NotFirst", "active": false }, { "name": "Empty", "active": false },
        { "name": "Switch", "components": [{ "type": "ObjectDetectionTest", "items": [
            { "triggerNames": ["A"], "targets": ["/First"] },
            { "triggerNames": ["Z", "B"], "checkType": "CheckAll", "targets": ["/Any"] },
            { "triggerNames": ["A", "B"], "checkType": "NeedAll", "targets": ["/Both"] },
            { "triggerNames": ["A"], "invert": true, "targets": ["/NotFirst"] },
            { "checkType": "NeedAll", "targets": ["/Empty"] }] }] }])",
                LoadMode::Additive);
    // The names come out in this fixed order, whatever order the objects were switched in.
    const auto active = [] {
        std::string names;
        for (const char* name : {"First", "Any", "Both", "NotFirst", "Empty"})
            if (ObjectAt(std::string("/") + name).IsActive())
                names += std::string(names.empty() ? "" : " ") + name;
        return names;
    };
    MoveTo({-5, 0, 0});
    EXPECT_EQ(active(), "First Empty");
    MoveTo({5, 0, 0});
    EXPECT_EQ(active(), "Any Both NotFirst Empty");

    // Back in A alone: the first zone is A again, and everything follows.
    ObjectAt("/Any").SetActive(false);
    // The target was switched by hand just before, so the result shows the whole set of items
    // being applied again for the new first zone.
    MoveTo({-5, 0, 0});
    EXPECT_EQ(active(), "First Empty");
    // The same first zone twice does not apply anything again.
    ObjectAt("/First").SetActive(false);
    // The switch object itself enters A and is reported with A as its first zone. That equals the
    // last name applied, so the target turned off by hand stays off.
    ComponentAt<TriggerDetection>("/A").AddSceneObject(ObjectAt("/Switch"));
    EXPECT_EQ(active(), "Empty");
    MoveTo({50, 0, 0});
    // Leaving the last zone does not clear the name; the empty list shows up in the log as NULL.
    EXPECT_EQ(ComponentAt<ObjectDetectionTest>("/Switch").lastTriggerName, "A");
    EXPECT_THAT(TakeInfos(), testing::Contains("Detect Trigger on Object Visitor - NULL "));
}

TEST_F(Zones, TheFloorMapFollowsTheVisitorsFirstListedFloor) {
    LoadObjects(R"([
        { "name": "UI", "components": [{ "type": "Canvas" }], "children": [{ "name": "Radar", "active": false, "components": [
            { "type": "UiRect" }, { "type": "Image" }, { "type": "UiRadarMapBehaviour" }] }] },
        { "name": "Elsewhere" },
        { "name": "Floors", "components": [{ "type": "FloorMapManager", "uiRadarMapBehaviours": ["/UI/Radar"],
            "tagFilter": "Player", "currentEnumFloorValue": { "type": "StringVariable" } }] }])",
                LoadMode::Additive);
    auto& floors = ComponentAt<FloorMapManager>("/Floors");
    const Shared<Sprite> upper = MakeAsset<Sprite>();
    // The order here sets the precedence: with the visitor in both zones, B comes first and gives
    // "Upper". Each entry holds the zone, the sprite, the radar's height distance and the floor's
    // name.
    floors.mapItems = {{ComponentAt<TriggerDetection>("/B"), upper, 3, "Upper"},
                       {ComponentAt<TriggerDetection>("/A"), MakeAsset<Sprite>(), 1, "Ground"}};
    const auto floor = [&] {
        // Name and distance are joined so that one comparison covers both the variable and the
        // radar, as in "Ground 1".
        return fmt::format("{} {}", floors.currentEnumFloorValue->Text(),
                           ComponentAt<UiRadarMapBehaviour>("/UI/Radar").heightCheckDistance);
    };
    MoveTo({-5, 0, 0});
    EXPECT_EQ(floor(), "Ground 1");
    MoveTo({5, 0, 0});
    EXPECT_EQ(floor(), "Upper 3");
    EXPECT_EQ(ComponentAt<Image>("/UI/Radar").GetSprite(), upper);
    // Entered last, A still comes second in the list of floors.
    ComponentAt<TriggerDetection>("/A").SetEnabled(false);
    ComponentAt<TriggerDetection>("/A").SetEnabled(true);
    ComponentAt<TriggerDetection>("/A").AddSceneObject(ObjectAt("/Visitor"));
    EXPECT_EQ(floor(), "Upper 3");

    // Leaving every zone keeps the floor; another tag, or a zone of no floor, changes nothing.
    MoveTo({50, 0, 0});
    EXPECT_EQ(floor(), "Upper 3");
    // This object has no Player tag, so the manager's filter turns it away although A is a floor.
    ComponentAt<TriggerDetection>("/A").AddSceneObject(ObjectAt("/Elsewhere"));
    EXPECT_EQ(floor(), "Upper 3");
    // The opposite case: the tag fits, but the zone that reports it is not among mapItems.
    Object& stranger = Object::Create("Stranger");
    stranger.SetTag("Player");
    ObjectAt("/Elsewhere").Add<TriggerDetection>().AddSceneObject(stranger);
    EXPECT_EQ(floor(), "Upper 3");
}

TEST_F(Zones, TheFloorMapReachesARadarOfASceneLoadedAfterItAndForgetsItWhenUnloaded) {
    // The floors live with the zones; the radar comes with a shared scene that may load later, or go.
    LoadObjects(R"([{ "name": "Floors", "components": [{ "type": "FloorMapManager",
        "uiRadarMapBehaviours": ["/UI/Radar"], "tagFilter": "Player", "currentEnumFloorValue": { "type": "StringVariable" } }] }])",
                LoadMode::Additive);
    auto& floors = ComponentAt<FloorMapManager>("/Floors");
    const Shared<Sprite> ground = MakeAsset<Sprite>();
    const Shared<Sprite> upper = MakeAsset<Sprite>();
    floors.mapItems = {{ComponentAt<TriggerDetection>("/B"), upper, 3, "Upper"},
                       {ComponentAt<TriggerDetection>("/A"), ground, 1, "Ground"}};
    // Nothing is at the radar's path yet, and the floor's name has to be set all the same.
    MoveTo({-5, 0, 0});
    EXPECT_EQ(floors.currentEnumFloorValue->Text(), "Ground");

    Scene& shared = LoadObjects(R"([{ "name": "UI", "components": [{ "type": "Canvas" }], "children": [
        { "name": "Radar", "active": false, "components": [{ "type": "UiRect" }, { "type": "Image" },
                                                           { "type": "UiRadarMapBehaviour" }] }] }])",
                                LoadMode::Additive);
    // The floor is applied when a report arrives, so this move is what brings the sprite and the
    // distance to the radar loaded since.
    MoveTo({5, 0, 0});
    EXPECT_EQ(ComponentAt<Image>("/UI/Radar").GetSprite(), upper);
    EXPECT_EQ(ComponentAt<UiRadarMapBehaviour>("/UI/Radar").heightCheckDistance, 3);

    Scenes::Unload(shared);
    // The radar is gone by now. The report must still update the name, without touching the
    // unloaded object.
    MoveTo({-5, 0, 0});
    EXPECT_EQ(floors.currentEnumFloorValue->Text(), "Ground");
}

/// A simple detector of each kind on a wall that a ball runs into.
class SimpleDetections : public Testing::EngineTest {};

TEST_F(SimpleDetections, EachKindCountsTheObjectOnceAndForgetsItWhenItGoes) {
    // The ball's two circles lie 0.1 apart, so they touch a detector together and would count
    // twice if colliders were counted instead of objects. The stone has no tag and tries the
    // wall's filter.
    LoadObjects(R"([
        { "name": "Wall", "components": [{ "type": "BoxCollider2D", "size": [1, 10] },
            { "type": "Collision2dDetection", "checkTags": true, "tagList": ["Player"] }] },
        { "name": "Gate", "position": [0, 20, 0], "components": [
            { "type": "BoxCollider2D", "isTrigger": true, "size": [4, 4] }, { "type": "Trigger2dDetection" }] },
        { "name": "Ball", "tag": "Player", "position": [5, 0, 0], "components": [
            { "type": "CircleCollider2D" }, { "type": "CircleCollider2D", "offset": [0, 0.1] }] },
        { "name": "Stone", "position": [5, 0, 0], "components": [{ "type": "CircleCollider2D" }] }])");
    auto& wall = ComponentAt<Collision2dDetection>("/Wall");
    auto& gate = ComponentAt<Trigger2dDetection>("/Gate");
    std::vector<bool> states;
    wall.onStateChange.Add(&listener, [&](bool state) { states.push_back(state); });
    Object& ball = ObjectAt("/Ball");
    // The wall's edge is at x = 0.5, so the stone's circle overlaps it; only the missing tag keeps
    // it out.
    ObjectAt("/Stone").SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_FALSE(wall.State());

    ball.SetPosition({0.7f, 0, 0});
    Step();
    EXPECT_TRUE(wall.State());
    EXPECT_EQ(wall.insideList().size(), 1u);
    // A single step shows both sides of the jump: the wall loses the ball and the gate, which
    // spans y = 18 to 22, gains it.
    ball.SetPosition({0, 20, 0});
    Step();
    EXPECT_FALSE(wall.State());
    EXPECT_TRUE(gate.State());
    // One change each way, although two circles came and went.
    EXPECT_THAT(states, ElementsAre(true, false));

    // A deactivated object sends nothing, and is gone at the next frame.
    ball.SetActive(false);
    Step();
    EXPECT_FALSE(gate.State());
    EXPECT_THAT(gate.insideList(), IsEmpty());

    // The ball has not moved, yet being activated inside the gate counts as a new entry.
    ball.SetActive(true);
    Step();
    EXPECT_TRUE(gate.State());
    gate.SetEnabled(false);
    // Disabling clears the state and the list without waiting for a step.
    EXPECT_FALSE(gate.State());
    EXPECT_THAT(gate.insideList(), IsEmpty());
}

TEST_F(SimpleDetections, ASolidDetectorFeelsABodyLandOnIt) {
    LoadObjects(R"([
        { "name": "Floor", "components": [{ "type": "BoxCollider", "size": [20, 1, 20] }, { "type": "CollisionDetection" }] },
        { "name": "Crate", "position": [0, 3, 0], "components": [{ "type": "BoxCollider" }, { "type": "RigidBody" }] }])");
    auto& floor = ComponentAt<CollisionDetection>("/Floor");
    // Three seconds leave the crate time to fall from its height of 3 and come to rest on the
    // floor.
    StepSeconds(3);
    EXPECT_TRUE(floor.State());
    ASSERT_EQ(floor.insideList().size(), 1u);
    EXPECT_EQ(floor.insideList()[0]->Name(), "Crate");
    ObjectAt("/Crate").SetPosition({0, 10, 0});
    // Two frames are enough to notice the lost contact and far too few for the crate to fall back
    // from a height of 10.
    Step(2);
    EXPECT_FALSE(floor.State());
}

} // namespace
