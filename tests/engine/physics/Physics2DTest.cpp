/*
 * Checks which flat shapes meet and what colliders report about it. The shape test hands polygons
 * and circles straight to Overlaps, with no scene. The event test loads objects, moves them and
 * calls Step before it reads what each Onlooker2D has noted. The last test reads a collider's
 * world shape without any step.
 */
#include "engine/physics/Collider2D.h"

#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Turns the corners about the square's own centre, then moves them there, counterclockwise for a
// positive side. With side 2 and 45 degrees, (-1, -1) becomes about (0, -1.41), so the tips lie
// 1.41 from the centre along the axes.
Polygon2D Square(Vector2 center, float side, float degrees = 0) {
    Polygon2D square;
    const float radians = degrees * kDegreesToRadians;
    for (const Vector2 corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)}) {
        const Vector2 half = corner * (side / 2);
        square.corners.push_back(center + Vector2(half.x * std::cos(radians) - half.y * std::sin(radians),
                                                  half.x * std::sin(radians) + half.y * std::cos(radians)));
    }
    return square;
}

// Touching counts as meeting. The turned square at (2.3, 2.3) has its left tip at x = 0.89, yet
// its nearest edge runs along x + y = 3.19, beyond the corner (1, 1). The circle at (1.5, 1.5) is
// 0.71 from that corner, more than its radius of 0.6.
TEST(Overlaps2D, ShapesMeetWhenTheyOverlapOrTouch) {
    const std::tuple<const char*, Shape2D, Shape2D, bool> cases[] = {
        {"squares apart", Square({0, 0}, 2), Square({2.5f, 0}, 2), false},
        {"squares edge to edge", Square({0, 0}, 2), Square({2, 0}, 2), true},
        {"square within square", Square({0, 0}, 4), Square({0.5f, 0.5f}, 1), true},
        // Their boxes overlap, but the turned square's corner falls short of the other's.
        {"turned square at a corner", Square({0, 0}, 2), Square({2.3f, 2.3f}, 2, 45), false},
        {"turned square reaching in", Square({0, 0}, 2), Square({2.3f, 0}, 2, 45), true},
        {"circles apart", Circle2D{{0, 0}, 1}, Circle2D{{2.1f, 0}, 1}, false},
        {"circles touching", Circle2D{{0, 0}, 1}, Circle2D{{0, 2}, 1}, true},
        {"circle by an edge", Square({0, 0}, 2), Circle2D{{1.5f, 0}, 0.6f}, true},
        {"circle off a corner", Square({0, 0}, 2), Circle2D{{1.5f, 1.5f}, 0.6f}, false},
        {"circle inside", Circle2D{{0.2f, 0}, 0.1f}, Square({0, 0}, 2), true},
    };
    for (const auto& [name, first, second, meet] : cases) {
        EXPECT_EQ(Overlaps(first, second), meet) << name;
        // The order of the arguments must not matter, and a mixed pair stands in the table one way
        // round only.
        EXPECT_EQ(Overlaps(second, first), meet) << name;
    }
}

/// Notes whatever it meets, with the other's tag.
struct Onlooker2D : Component, TriggerListener2D, CollisionListener2D {
    std::vector<std::string> seen;

    void Note(const char* what, const Collider2D& other) {
        seen.push_back(fmt::format("{} {} {}", what, other.GetObject().Name(), other.GetObject().Tag()));
    }
    void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("leave", other); }
    void OnCollisionEnter2D(Collider2D& other) override { Note("begin", other); }
    void OnCollisionExit2D(Collider2D& other) override { Note("end", other); }
};

class Colliders2D : public Testing::EngineTest {
protected:
    Colliders2D() { RegisterTypes<Onlooker2D>(); }
};

TEST_F(Colliders2D, TriggersAndSolidsReportBothWaysWithTheOthersTag) {
    LoadObjects(R"([
        { "name": "Zone", "position": [10, 0, 0], "components": [
            { "type": "BoxCollider2D", "isTrigger": true, "size": [4, 4] }, { "type": "Onlooker2D" }] },
        { "name": "Wall", "position": [-10, 0, 0], "tag": "Wall", "components": [
            { "type": "BoxCollider2D", "size": [1, 10] }, { "type": "Onlooker2D" }] },
        { "name": "Ball", "tag": "Player", "components": [
            { "type": "CircleCollider2D", "radius": 0.5 }, { "type": "CircleCollider2D", "radius": 0.5 },
            { "type": "Onlooker2D" }] },
        { "name": "Beam", "position": [10, 0, 0], "components": [
            { "type": "BoxCollider2D", "isTrigger": true, "size": [1, 1] }] }])");
    Object& ball = ObjectAt("/Ball");
    // Empties the record as it reads it, so a check sees just what came since that object's last
    // reading.
    const auto seen = [](std::string_view path) { return std::exchange(ObjectAt(path).Get<Onlooker2D>()->seen, {}); };
    Step();
    // The ball's two colliders never meet each other, nor do the two triggers.
    EXPECT_THAT(seen("/Ball"), IsEmpty());
    EXPECT_THAT(seen("/Zone"), IsEmpty());

    // The ball now spans x from 8.5 to 9.5: inside the Zone, which starts at 8, and just touching
    // the Beam, which starts at 9.5. Its two circles report separately, so each event comes twice.
    ball.SetPosition({9, 0, 0});
    Step();
    EXPECT_THAT(seen("/Zone"), ElementsAre("enter Ball Player", "enter Ball Player"));
    EXPECT_THAT(seen("/Ball"), ElementsAre("enter Zone Untagged", "enter Zone Untagged", "enter Beam Untagged",
                                           "enter Beam Untagged"));
    // One jump leaves both triggers and reaches -9.9, past the Wall's face at -9.5. The leaving is
    // told before the beginning.
    ball.SetPosition({-9.4f, 0, 0});
    Step();
    EXPECT_THAT(seen("/Zone"), ElementsAre("leave Ball Player", "leave Ball Player"));
    EXPECT_THAT(seen("/Wall"), ElementsAre("begin Ball Player", "begin Ball Player"));
    EXPECT_THAT(seen("/Ball"), ElementsAre("leave Zone Untagged", "leave Zone Untagged", "leave Beam Untagged",
                                           "leave Beam Untagged", "begin Wall Wall", "begin Wall Wall"));

    // A collider that is disabled leaves without a word; one that ceases to overlap ends the collision.
    ObjectAt("/Wall").Get<BoxCollider2D>()->SetEnabled(false);
    Step();
    EXPECT_THAT(seen("/Ball"), IsEmpty());
    ObjectAt("/Wall").Get<BoxCollider2D>()->SetEnabled(true);
    Step();
    ball.SetPosition({0, 0, 0});
    Step();
    // The Wall was last read before its collider was disabled, so this list also shows that it
    // heard nothing in that step.
    EXPECT_THAT(seen("/Wall"),
                ElementsAre("begin Ball Player", "begin Ball Player", "end Ball Player", "end Ball Player"));
}

// The offset of 1 is scaled to 2 and then turned, which puts the centre 2 above or below y = 1.
// The box spans x from 2.5 to 3.5. Two circles sit just inside opposite corners, the others just
// outside a long side and the near end.
TEST_F(Colliders2D, ATurnedAndScaledBoxStandsWhereItsObjectPutsIt) {
    Object& box = Object::Create("Box");
    box.SetPosition({3, 1, 5});
    box.SetEulerAngles({0, 0, 90});
    box.SetLocalScale({2, 1, 1});
    const Shape2D shape = box.Add<BoxCollider2D>([](BoxCollider2D& collider) {
                                 collider.offset = {1, 0};
                             })
                              .WorldShape();
    // The offset turns with the object, and the long side stands upright: from 1 to 3 above or below it.
    const float up = box.Right().y;
    ASSERT_NEAR(std::abs(up), 1, 1e-5f);
    EXPECT_TRUE(Overlaps(shape, Circle2D{{3.4f, 1 + 2.9f * up}, 0.05f}));
    EXPECT_TRUE(Overlaps(shape, Circle2D{{2.6f, 1 + 1.1f * up}, 0.05f}));
    EXPECT_FALSE(Overlaps(shape, Circle2D{{3.6f, 1 + 3 * up}, 0.05f}));
    EXPECT_FALSE(Overlaps(shape, Circle2D{{3, 1 + 0.8f * up}, 0.05f}));
}

} // namespace
