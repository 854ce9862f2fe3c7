/*
 * Takes objects and components through activation, frames, destruction, scene loads and restarts,
 * and checks what they are told and in which order. A witness component adds a line to one shared
 * list for each callback it gets. The tests empty that list as they read it, so an expectation
 * covers just what happened since the previous one. The later tests also cover references to
 * destroyed objects and the placement of children under their parents.
 */
#include "support/EngineTest.h"

#include <set>
#include <vector>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Outside the witnesses, so that what they note about their own destruction can still be read once
// they are gone.
std::vector<std::string> calls;

/// Notes its callbacks, and runs `react` in the one named `trigger`.
class Witness : public Component {
public:
    // Left at its default it equals none of the callback names, so `react`, still unset, is not
    // called.
    std::string trigger;
    std::function<void()> react;

private:
    void Note(const std::string& callback) {
        // Noted before the reaction runs, so callbacks that the reaction causes come later in the
        // list. The name is also read first, as a reaction may destroy the object that it belongs
        // to.
        calls.push_back(GetObject().Name() + " " + callback);
        if (callback == trigger)
            react();
    }

    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnEndOfFrame() override { Note("end"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnQuit() override { Note("quit"); }
};

class Lifecycle : public Testing::EngineTest {
protected:
    Lifecycle() {
        // The scenes below name "Witness" in their JSON, so the type has to be registered before a
        // test loads one.
        RegisterTypes<Witness>();
        // The list outlives a single test, and what an earlier one left must not count here.
        calls.clear();
    }

    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    /// "A", inactive, with a child "B"; each has a witness.
    void LoadPair() {
        LoadObjects(R"([{"name": "A", "active": false, "components": [{"type": "Witness"}],
                         "children": [{"name": "B", "components": [{"type": "Witness"}]}]}])");
    }

    static void On(std::string_view path, std::string callback, std::function<void()> react) {
        ComponentAt<Witness>(path).trigger = std::move(callback);
        ComponentAt<Witness>(path).react = std::move(react);
    }
};

TEST_F(Lifecycle, CallbacksComeInOrderFromActivationToQuit) {
    LoadPair();
    // Loading an inactive tree calls nothing, not even OnCreated, and B stays silent too although
    // its own flag is on.
    EXPECT_THAT(TakeCalls(), IsEmpty());
    ObjectAt("/A").SetActive(true);
    // The whole tree is created before any of it is enabled, so OnEnabled may rely on the children
    // having been created.
    EXPECT_THAT(TakeCalls(), ElementsAre("A created", "B created", "A enabled", "B enabled"));
    Step();
    // A frame goes phase by phase, not object by object: both witnesses finish one phase before
    // the next begins, the parent first.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("A first", "B first", "A frame", "B frame", "A late", "B late", "A end", "B end"));
    ComponentAt<Witness>("/A").SetEnabled(false);
    Step();
    // The flag belongs to A's component and not to its object, so B below it goes on. "first" does
    // not come again in a second frame.
    EXPECT_THAT(TakeCalls(), ElementsAre("A disabled", "B frame", "B late", "B end"));
    Restart();
    // A is told to quit even though it is disabled, but gets no second "disabled". Both hear of
    // the quit before either is destroyed.
    EXPECT_THAT(TakeCalls(), ElementsAre("A quit", "B quit", "B disabled", "A destroyed", "B destroyed"));
}

TEST_F(Lifecycle, ACallbackMayUndoTheActivationOrDestroyItsObject) {
    LoadPair();
    On("/A", "enabled", [] { ObjectAt("/A").SetActive(false); });
    ObjectAt("/A").SetActive(true);
    // A's reaction turns the tree off before B has had its turn. B was never enabled, so it is not
    // told that it was disabled.
    EXPECT_THAT(TakeCalls(), ElementsAre("A created", "B created", "A enabled", "A disabled"));

    const Ref<Object> child = ObjectAt("/A/B");
    On("/A", "frame", [] { ObjectAt("/A").DestroyNow(); });
    // "created" does not repeat on a second activation. "first" comes now, as no frame has run
    // until this Step.
    ObjectAt("/A").SetActive(true);
    Step();
    // A destroys the tree in the middle of the frame phase, so B's "frame" and both "late" calls
    // are dropped, while B still gets its "disabled" and "destroyed".
    EXPECT_THAT(TakeCalls(), ElementsAre("A enabled", "B enabled", "A first", "B first", "A frame", "A disabled",
                                         "B disabled", "A destroyed", "B destroyed"));
    EXPECT_EQ(child, nullptr);
}

// An object with no component and no child is the quick case of a change of activity; it still follows its parents.
TEST_F(Lifecycle, AnObjectWithNothingToTellStillFollowsItsParents) {
    LoadObjects(R"([{"name": "Off", "active": false, "children": [{"name": "Leaf"}]}, {"name": "On"}])");
    Object& leaf = ObjectAt("/Off/Leaf");
    Object& on = ObjectAt("/On");
    // The leaf's state first, then that of On, each with its parents taken into account.
    const auto shown = [&] { return std::pair(leaf.IsActiveInHierarchy(), on.IsActiveInHierarchy()); };
    EXPECT_EQ(shown(), std::pair(false, true));
    leaf.SetActive(false);
    leaf.SetActive(true);
    // Turning the leaf off and on again under an inactive parent must not show it.
    EXPECT_EQ(shown(), std::pair(false, true));
    ObjectAt("/Off").SetActive(true);
    EXPECT_EQ(shown(), std::pair(true, true));
    leaf.SetActive(false);
    on.SetActive(false);
    EXPECT_EQ(shown(), std::pair(false, false));
    leaf.SetActive(true);
    on.SetActive(true);
    ObjectAt("/Off").SetActive(false);
    EXPECT_EQ(shown(), std::pair(false, true));
    // The leaf's own flag is on and Off is inactive, so the move to an active parent is what shows
    // it.
    leaf.SetParent(&on);
    EXPECT_EQ(shown(), std::pair(true, true));
}

// The flag lies beside what references share: read or written through one, it must be the object's, however the
// object got it, and a change through a reference tells the same as one on the object.
TEST_F(Lifecycle, AnObjectsFlagThroughAReferenceIsItsOwn) {
    LoadPair();
    const Ref<Object> a = ObjectAt("/A");
    const Ref<Object> b = ObjectAt("/A/B");
    // Four ways to get an object: two loaded, one copied, one created in code. The copy takes over
    // A's inactive flag, so its witnesses stay silent when A is activated below. The fresh object
    // is active itself but hidden until A is.
    const Ref<Object> copy = a->Instantiate();
    const Ref<Object> fresh = Object::Create("Fresh", b.Get());
    for (const Ref<Object>& object : {a, b, copy, fresh})
        EXPECT_EQ(Object::IsActiveThrough(object), object->IsActive()) << object->Path();
    EXPECT_FALSE(Object::IsActiveThrough(copy));

    Object::SetActiveThrough(a, true);
    EXPECT_THAT(TakeCalls(), ElementsAre("A created", "B created", "A enabled", "B enabled"));
    EXPECT_TRUE(fresh->IsActiveInHierarchy());
    Object::SetActiveThrough(b, false);
    EXPECT_THAT(TakeCalls(), ElementsAre("B disabled"));
    EXPECT_FALSE(b->IsActive());
    EXPECT_FALSE(fresh->IsActiveInHierarchy());
    // Setting the flag to the value it already has tells nobody.
    Object::SetActiveThrough(b, false);
    EXPECT_THAT(TakeCalls(), IsEmpty());

    // An empty or a gone reference changes nothing.
    copy->DestroyNow();
    // Drops whatever the destruction itself reported, so that the list shows the loop below alone.
    TakeCalls();
    for (const bool active : {true, false}) {
        Object::SetActiveThrough(copy, active);
        Object::SetActiveThrough(Ref<Object>(), active);
    }
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(Lifecycle, DestructionIsDeferredAndReferencesStayKeys) {
    const Ref<Object> object = Object::Create("Doomed");
    const Ref<Object> later = Object::Create("Later");
    // Hash and equality of a reference must not depend on its target being alive, or the lookups
    // after the destruction would miss.
    const std::unordered_map<Ref<Object>, int> marks{{object, 1}, {later, 2}};
    const long before = Object::LiveCount();
    object->Destroy();
    later->Destroy(0.5f);
    // Destroy leaves the object usable until the frame is run; the Step that follows takes it
    // away. The one with a delay outlasts that Step and goes during the 0.6 s.
    EXPECT_TRUE(object);
    Step();
    EXPECT_FALSE(object);
    EXPECT_TRUE(later);
    EXPECT_THROW(object->Name(), std::logic_error);
    StepSeconds(0.6f);
    EXPECT_EQ(marks.at(object), 1);
    EXPECT_EQ(marks.at(later), 2);
    // The count was taken with both objects alive, and both are gone by now.
    EXPECT_EQ(Object::LiveCount(), before - 2);
}

// Anchors are recycled: one that a reference still holds must not come back for another target.
TEST_F(Lifecycle, AReferenceToADestroyedObjectNeverLeadsToANewOne) {
    Ref<Object> kept = Object::Create("Kept");
    const std::uint64_t keptId = kept.Id();
    kept->DestroyNow();
    std::set<std::uint64_t> ids;
    for (int round = 0; round < 3; ++round) {
        std::vector<Ref<Object>> batch;
        // The batch is alive together and then destroyed together, so the next round finds many
        // anchors free to be used again. Over three rounds, 9000 ids must all differ, and none of
        // the objects may equal the reference kept from before.
        for (int i = 0; i < 3000; ++i)
            batch.push_back(Object::Create("Churn"));
        for (const Ref<Object>& object : batch) {
            EXPECT_NE(object, kept);
            EXPECT_TRUE(ids.insert(object.Id()).second);
            object->DestroyNow();
        }
    }
    EXPECT_FALSE(kept);
    EXPECT_EQ(kept.Id(), keptId);
}

TEST_F(Lifecycle, AFailingCallbackIsLoggedWithItsPlaceAndStopsNoOther) {
    LoadPair();
    // Using an unset reference throws from inside the callback.
    On("/A", "frame", [] { Ref<Object>()->Name(); });
    ObjectAt("/A").SetActive(true);
    Step();
    // B still gets its frame, and A itself still gets its later phases.
    EXPECT_THAT(TakeCalls(), testing::IsSupersetOf({"B frame", "A late"}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/A (Witness): A reference to Object is not set")));
}

TEST_F(Lifecycle, AReplacingLoadDestroysTheOldSceneFirstAndSparesWhatIsKept) {
    LoadObjects(R"([{"name": "Old", "components": [{"type": "Witness"}]}, {"name": "Kept"}])");
    ObjectAt("/Kept").KeepAcrossScenes();
    // Drops the calls of the first load, so the next expectation starts with the replacement.
    TakeCalls();
    LoadObjects(R"([{"name": "New", "components": [{"type": "Witness"}]}])");
    EXPECT_THAT(TakeCalls(), ElementsAre("Old disabled", "Old destroyed", "New created", "New enabled"));
    // The kept object has no witness; that it can still be found, and in the persistent scene, is
    // the proof that it was spared.
    EXPECT_EQ(ObjectAt("/Kept").GetScene(), &Scenes::Persistent());
}

TEST_F(Lifecycle, NoCallbackRunsInAuthoring) {
    Restart({}, Runtime::Mode::Authoring);
    LoadPair();
    ObjectAt("/A").SetActive(true);
    Step(2);
    // The witnesses do exist, so the silence checked below is not for want of them. The restart
    // before that check brings no "quit" or "destroyed" either.
    EXPECT_EQ(Scenes::FindAll<Witness>().size(), 2u);
    Restart();
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(Lifecycle, PlacementFollowsParentsAndSurvivesReparenting) {
    LoadObjects(R"([{"name": "Arm", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
                     "children": [{"name": "Hand", "position": [0, 0, 3]}]}])");
    Object& hand = ObjectAt("/Arm/Hand");
    // The hand's offset 3 is scaled to 6 and turned by 90 degrees about the vertical from forward
    // to right, then added to the arm's 1: x is 1 + 6 = 7.
    EXPECT_TRUE(Approximately(hand.Position(), {7, 0, 0}));
    ObjectAt("/Arm").SetLocalPosition({1, 5, 0});
    // A position that is not a number is ignored. The 5 in the next line comes from the arm having
    // moved.
    hand.SetLocalPosition({std::nanf(""), 0, 0});
    EXPECT_TRUE(Approximately(hand.Position(), {7, 5, 0}));

    // An object cannot go under its own descendant, which would close a loop.
    EXPECT_THROW(ObjectAt("/Arm").SetParent(&hand), std::logic_error);
    // Without Keep::Local the object stays where it is in the world, so its local values take over
    // what the arm used to add: position, scale 2 and the turn.
    hand.SetParent(nullptr);
    EXPECT_TRUE(Approximately(hand.LocalPosition(), {7, 5, 0}));
    EXPECT_TRUE(Approximately(hand.LocalScale(), {2, 2, 2}));
    EXPECT_TRUE(Approximately(hand.Forward(), kRight));

    // Keeping the local pose carries the object along with its new parent, and it leaves the former one.
    hand.SetLocalPosition({0, 0, 3});
    hand.SetLocalScale({1, 1, 1});
    hand.SetLocalRotation({});
    hand.SetParent(&ObjectAt("/Arm"), Keep::Local);
    EXPECT_TRUE(Approximately(hand.LocalPosition(), {0, 0, 3}));
    // The same arithmetic under the moved arm: (1, 5, 0) plus 3 x 2 along the right gives (7, 5,
    // 0).
    EXPECT_TRUE(Approximately(hand.Position(), {7, 5, 0}));
    EXPECT_TRUE(Approximately(hand.Forward(), kRight));
    EXPECT_EQ(ObjectAt("/Arm").ChildCount(), 1);
    EXPECT_EQ(&ObjectAt("/Arm").Child(0), &hand);
    hand.SetParent(nullptr, Keep::Local);
    EXPECT_EQ(ObjectAt("/Arm").ChildCount(), 0);
    EXPECT_TRUE(Approximately(hand.Position(), {0, 0, 3}));
}

} // namespace
