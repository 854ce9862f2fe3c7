/*
 * Checks rays, rigid bodies, collision and trigger events, the character controller and the
 * navigation agent in small scenes built afresh by each test. Block supplies the ground and walls,
 * Doorman and Bumper keep the names of what they meet, and WalkerTest adds a ground and a
 * character to the common fixture. Ray queries and CharacterController::Move are checked straight
 * after a change, whereas bodies, events and agents need steps before there is anything to see.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/navigation/NavigationAgent.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

/// Notes the names of what enters and leaves.
struct Doorman : Component, TriggerListener {
    std::vector<std::string> seen;

    void OnTriggerEnter(Collider& other) override { seen.push_back("+" + other.GetObject().Name()); }
    void OnTriggerExit(Collider& other) override { seen.push_back("-" + other.GetObject().Name()); }
};

/// Notes the names of what it begins and ceases to touch.
struct Bumper : Component, CollisionListener {
    std::vector<std::string> felt;

    void OnCollisionEnter(Collider& other) override { felt.push_back("+" + other.GetObject().Name()); }
    void OnCollisionExit(Collider& other) override { felt.push_back("-" + other.GetObject().Name()); }
};

struct PhysicsTest : Testing::EngineTest {
    /// A cube of triangles, as scenery is.
    static Object& Block(const std::string& name, Vector3 low, Vector3 high) {
        // Stretches a unit cube centred on its origin to fill the space from low to high: z from
        // 20 to 21 gives position 20.5 and scale 1. Low must lie below high on each axis, or the
        // scale turns zero or negative.
        Object& block = Object::Create(name);
        block.SetPosition((low + high) / 2);
        block.SetLocalScale(high - low);
        block.Add<MeshCollider>([](MeshCollider& collider) { collider.mesh = Mesh::Cube(); });
        return block;
    }

    static std::vector<std::string> NamesAlong(Ray ray, float length = kInfinity,
                                               LayerMask mask = LayerMask::Everything()) {
        std::vector<std::string> names;
        for (const RayHit& hit : Physics::CastRayAll(ray, length, mask))
            names.push_back(hit.collider->GetObject().Name());
        return names;
    }
};

// The scale of 2 applies to the sizes and to the centre. The box reaches from -0.5 to 2.5 along
// its own z, so its near face is at 10 - 1 = 9; the sphere's radius becomes 2, which gives 8, and
// the capsule's 0.5, which gives 9.5. The negative x scale mirrors the shape, and the normal must
// still face the ray.
TEST_F(PhysicsTest, RaysMeetEachShapeAtItsSurfaceUnlessTheyStartInside) {
    const std::pair<const char*, float> cases[] = {
        {R"("type": "BoxCollider", "size": [1, 1, 3], "center": [0, 0, 1])", 9},
        {R"("type": "SphereCollider", "radius": 1)", 8},
        {R"("type": "CapsuleCollider", "radius": 0.25)", 9.5f},
        {R"("type": "MeshCollider", "mesh": "builtin/cube")", 9},
    };
    for (const auto& [collider, distance] : cases) {
        SCOPED_TRACE(collider);
        // Doubled braces print as single ones, so the innermost {} is the collider's text, wrapped
        // in one pair. Each load has to replace the object before it, or the sphere at 8 would
        // hide the capsule at 9.5.
        LoadObjects(fmt::format(
            R"([{{"name": "It", "position": [0, 0, 10], "scale": [-2, 2, 2], "components": [{{{}}}]}}])", collider));
        const std::optional<RayHit> hit = Physics::CastRay({{}, kForward});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, distance, 1e-4);
        EXPECT_LT(Distance(hit->normal, -kForward), 1e-3);
        EXPECT_FALSE(Physics::CastRay({{0, 0, 10}, kForward}));
        EXPECT_FALSE(Physics::CastRay({{0, 2.1f, 0}, kForward}));
    }
}

TEST_F(PhysicsTest, RaysHonourOrderLengthAndMask) {
    // Far is made first, so the order found below comes from the distance and not from the order
    // of creation. A length of 19 ends just short of its face at 20.
    Block("Far", {-1, -1, 20}, {1, 1, 21}).SetLayer(3);
    Block("Near", {-1, -1, 5}, {1, 1, 6});
    const Ray ahead{{}, kForward};
    EXPECT_THAT(NamesAlong(ahead), ElementsAre("Near", "Far"));
    EXPECT_THAT(NamesAlong(ahead, 19), ElementsAre("Near"));
    EXPECT_THAT(NamesAlong(ahead, kInfinity, LayerMask::Of(3)), ElementsAre("Far"));
    EXPECT_THAT(NamesAlong(ahead, kInfinity, {}), ElementsAre());
    EXPECT_THAT(NamesAlong({{}, {std::nanf(""), 0, 1}}), ElementsAre());
}

// No step runs between a change and the next ray, so each query must itself see the parent's
// latest state. A quarter turn carries the wall from ahead to the right, and doubling the scale
// moves its near face from 5 to 10. The turn back is made while the floor is inactive and has to
// show once it is active again.
TEST_F(PhysicsTest, CollidersFollowTheirParentsWithinTheFrame) {
    Object& floor = Object::Create("Floor");
    Object& wall = Block("Wall", {-1, -1, 5}, {1, 1, 6});
    wall.SetParent(&floor);
    RigidBody& body = floor.Add<RigidBody>([](RigidBody& added) { added.isKinematic = true; });
    EXPECT_EQ(Physics::CastRay({{}, kForward})->body, &body);

    floor.SetEulerAngles({0, 90, 0});
    EXPECT_FALSE(Physics::CastRay({{}, kForward}));
    floor.SetLocalScale({2, 2, 2});
    EXPECT_NEAR(Physics::CastRay({{}, kRight})->distance, 10, 1e-4);
    floor.SetActive(false);
    EXPECT_FALSE(Physics::CastRay({{}, kRight}));
    floor.SetEulerAngles({});
    floor.SetActive(true);
    EXPECT_TRUE(Physics::CastRay({{}, kForward}));
    wall.DestroyNow();
    EXPECT_FALSE(Physics::CastRay({{}, kForward}));
}

TEST_F(PhysicsTest, BodiesFallRestAndWakeWhenPushed) {
    Block("Ground", {-50, -1, -50}, {50, 0, 50});
    Object& crate = Object::Create("Crate");
    crate.SetPosition({0, 3, 0});
    crate.Add<BoxCollider>();
    RigidBody& body = crate.Add<RigidBody>();

    Physics::SetAutomatic(false);
    StepSeconds(0.5f);
    EXPECT_EQ(crate.Position().y, 3);
    Physics::SetAutomatic(true);
    StepSeconds(5);
    EXPECT_NEAR(crate.Position().y, 0.5, 0.02);

    body.velocity = {3, 0, 0};
    StepSeconds(0.2f);
    EXPECT_GT(crate.Position().x, 0.3);
    // Without its collider the body has nothing to lie on and must fall through the ground, even
    // after it has come to rest.
    crate.Get<BoxCollider>()->DestroyNow();
    StepSeconds(1);
    EXPECT_LT(crate.Position().y, -1);
}

TEST_F(PhysicsTest, AFrozenBodyLandsOnItsEdgeWithoutTurning) {
    Block("Ground", {-50, -1, -50}, {50, 0, 50});
    std::vector<Ref<Object>> crates;
    for (const bool frozen : {false, true}) {
        Object& crate = Object::Create("Crate");
        // Ten units apart, the two crates cannot disturb each other. Tilted by 30 degrees, less
        // than half a quarter turn, the free one falls back onto the face it started from.
        crate.SetPosition({frozen ? 5.0f : -5.0f, 2, 0});
        crate.SetEulerAngles({0, 0, 30});
        crate.Add<BoxCollider>();
        crate.Add<RigidBody>([=](RigidBody& body) { body.freezeRotation = frozen; });
        crates.emplace_back(crate);
    }
    StepSeconds(3);
    // Left free, it tips over onto a face; frozen, it rests on its edge.
    EXPECT_NEAR(crates[0]->EulerAngles().z, 0, 1);
    EXPECT_NEAR(crates[1]->EulerAngles().z, 30, 0.01);
}

TEST_F(PhysicsTest, ABodyTouchesWhatItLandsOnUntilLiftedAndATriggerIsNoTouch) {
    Object& ground = Block("Ground", {-50, -1, -50}, {50, 0, 50});
    Object& zone = Object::Create("Zone");
    zone.Add<BoxCollider>([](BoxCollider& box) {
        box.isTrigger = true;
        box.size = {4, 4, 4};
    });
    Object& crate = Object::Create("Crate");
    crate.SetPosition({0, 3, 0});
    crate.Add<BoxCollider>();
    crate.Add<RigidBody>();
    const Bumper& felt = crate.Add<Bumper>();
    // The ground has no rigid body, yet its listener is told of the crate too.
    const Bumper& under = ground.Add<Bumper>();
    StepSeconds(0.3f);
    EXPECT_TRUE(felt.felt.empty());
    // The crate now rests with its centre at 0.5, well inside the zone, which reaches up to 2, and
    // still only the ground is felt. The lists are never emptied, so each check repeats the whole
    // history.
    StepSeconds(3);
    EXPECT_THAT(felt.felt, ElementsAre("+Ground"));
    EXPECT_THAT(under.felt, ElementsAre("+Crate"));

    crate.SetPosition({0, 5, 0});
    StepSeconds(0.1f);
    EXPECT_THAT(felt.felt, ElementsAre("+Ground", "-Ground"));
    StepSeconds(3);
    EXPECT_THAT(felt.felt, ElementsAre("+Ground", "-Ground", "+Ground"));

    // A collider that goes leaves without a word.
    ground.Get<MeshCollider>()->SetEnabled(false);
    StepSeconds(0.5f);
    EXPECT_THAT(felt.felt, ElementsAre("+Ground", "-Ground", "+Ground"));
}

// Half the height as centre puts the character's feet at the object's position, so y reads as the
// height of the feet. The members are initialised in the order they stand, and walker needs body
// to exist first.
struct WalkerTest : PhysicsTest {
    Object& ground = Block("Ground", {-10, -1, -10}, {10, 0, 10});
    Object& body = Object::Create("Walker");
    CharacterController& walker = body.Add<CharacterController>([](CharacterController& added) {
        added.radius = 0.3f;
        added.height = 1.8f;
        added.center = {0, 0.9f, 0};
    });

    void Walk(Vector3 way, int moves) {
        // Splits the way into equal moves, with a pull of 0.02 downwards whenever the last move
        // left the walker off the ground; without it the walker would not come down again after a
        // step or slope.
        for (int move = 0; move < moves; ++move)
            walker.Move(way / float(moves) - kUp * (walker.IsGrounded() ? 0 : 0.02f));
    }
};

TEST_F(WalkerTest, SlidesAlongAWallAndReportsIt) {
    Block("Wall", {-10, 0, 2}, {10, 3, 2.01f});
    std::set<std::string> met;
    walker.onHit.Add(&listener,
                     [&](const CharacterController::Hit& hit) { met.insert(hit.collider->GetObject().Name()); });

    // One move of 50 must not pass through a wall 0.01 thick. The walker stops its radius short of
    // it, at 2 - 0.3 = 1.7, and keeps the whole sideways 3. The ground it stands on is not
    // reported as a hit.
    walker.Move({3, 0, 50});
    EXPECT_LT(Distance(body.Position(), {3, 0, 1.7f}), 1e-3);
    EXPECT_TRUE(walker.IsGrounded());
    EXPECT_THAT(met, ElementsAre("Wall"));
}

TEST_F(WalkerTest, ClimbsStairsAtAnySpeedButNoBench) {
    // Each step rises 0.17 and the fifth tops out at 0.85. The bench is 0.4 high and stops the
    // walker at 2 - 0.3 = 1.7. Over 4 units, 30 moves are about 0.13 long and 4000 are 0.001, so
    // climbing must not depend on the length of a move.
    for (int step = 0; step < 5; ++step)
        Block("Step", {-1, 0, 1 + step * 0.28f}, {1, (step + 1) * 0.17f, 8});
    Block("Bench", {2, 0, -1}, {3, 0.4f, 0.5f});

    for (const int moves : {30, 4000}) {
        body.SetPosition({});
        Walk({0, 0, 4}, moves);
        EXPECT_NEAR(body.Position().y, 0.85, 1e-3) << moves;
        EXPECT_NEAR(body.Position().z, 4, 0.2) << moves;

        body.SetPosition({});
        Walk({4, 0, 0}, moves);
        EXPECT_LT(Distance(body.Position(), {1.7f, 0, 0}), 0.01) << moves;
    }
}

TEST_F(WalkerTest, WalksUpAndStandsOnGentleSlopesOnly) {
    // The ramp turns about its middle at z = 2, so it comes out of the ground there and rises
    // ahead of the walker. Pushing down at 30 degrees must not make it slide; at 60 degrees it
    // must hardly get up at all.
    Object& ramp = Block("Ramp", {-2, -0.01f, -8}, {2, 0, 12});
    ramp.SetEulerAngles({-30, 0, 0});
    Walk({0, 0, 5}, 200);
    const Vector3 reached = body.Position();
    EXPECT_GT(reached.y, 1);
    walker.Move(-kUp);
    EXPECT_LT(Distance(body.Position(), reached), 3e-3);

    ramp.SetEulerAngles({-60, 0, 0});
    body.SetPosition({});
    Walk({0, 0, 5}, 200);
    EXPECT_LT(body.Position().y, 0.31);
}

TEST_F(WalkerTest, FallsUntilGroundedAndLeavesWhatItWasPutIn) {
    body.SetPosition({0, 1, 0});
    walker.Move({0, -0.5f, 0});
    EXPECT_FALSE(walker.IsGrounded());
    walker.Move({0, -100, 0});
    EXPECT_TRUE(walker.IsGrounded());
    EXPECT_NEAR(body.Position().y, 0, 1e-3);

    // Sunk 0.2 into the ground, the walker is lifted out even by a move of nothing.
    body.SetPosition({0, -0.2f, 0});
    walker.Move({});
    EXPECT_NEAR(body.Position().y, 0, 1e-3);
}

TEST_F(WalkerTest, SetsOffTriggersButLeavesSilentlyWhenDeactivated) {
    Object& zone = Object::Create("Zone");
    zone.SetPosition({0, 0, 3});
    zone.Add<BoxCollider>([](BoxCollider& box) { box.isTrigger = true; });
    const Doorman& doorman = zone.Add<Doorman>();

    // The zone spans z from 2.5 to 3.5. The moves add up to 3, 3.1 and 5.1: in, still in without a
    // second report, and out.
    for (const float z : {3.0f, 0.1f, 2.0f}) {
        walker.Move({0, 0, z});
        Step(2);
    }
    EXPECT_THAT(doorman.seen, ElementsAre("+Walker", "-Walker"));

    body.SetPosition({0, 0, 3});
    Step(2);
    body.SetActive(false);
    Step(2);
    EXPECT_THAT(doorman.seen, ElementsAre("+Walker", "-Walker", "+Walker"));
}

TEST_F(WalkerTest, AgentGoesRoundAWallToTheNearestReachablePoint) {
    Block("Wall", {-4, 0, 2}, {4, 3, 2.2f});
    Spawn<NavigationSurface>();
    NavigationAgent& agent = body.Add<NavigationAgent>();
    agent.stoppingDistance = 0.1f;
    agent.drivesPosition = false;

    agent.SetDestination({0, 0, 30});
    // The path is not ready at once; steps have to run until it is. The goal lies beyond the
    // ground's edge at 10, so the agent settles for a point near that edge.
    EXPECT_TRUE(agent.IsPathPending());
    ASSERT_TRUE(StepUntil([&] { return !agent.IsPathPending(); }));
    ASSERT_TRUE(agent.HasPath());
    EXPECT_LT(Distance(agent.Destination(), {0, 0, 9.6f}), 0.3);
    Step(10);
    EXPECT_EQ(body.Position(), Vector3());

    agent.drivesPosition = true;
    float widest = 0;
    ASSERT_TRUE(StepUntil([&] {
        // The condition doubles as a probe, noting how far aside the body goes on its way round
        // the wall's end at x = 4.
        widest = std::max(widest, std::abs(body.Position().x));
        return agent.RemainingDistance() < agent.stoppingDistance;
    }));
    EXPECT_NEAR(widest, 4.4, 0.2);
    EXPECT_LT(Distance(body.Position(), agent.Destination()), 0.15);

    agent.Warp({100, 0, 0});
    agent.SetDestination({});
    EXPECT_FALSE(agent.HasPath());
}

} // namespace
