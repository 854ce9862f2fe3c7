/*
 * Follows an animator's state changes to their effects: entering or leaving "Waiting" makes one
 * component send message names and another start a delay that ends in setting triggers. Each
 * relies on a companion on the same object, and the message companion turns names into calls that
 * the Notebook records. Play() enters a state at once, so messages can be checked without a step.
 */
#include "morvana/motion/StateMachineMessages.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

/// Notes what it is told.
class Notebook : public Component {
public:
    std::vector<std::string> notes;

    // Registers Note by name, which is what lets the scene's "Notebook.Note" calls reach it.
    static void Describe(Type<Notebook>& type) {
        type.Operation("Note", [](Notebook& book, const std::string& note) { book.notes.push_back(note); });
    }
};

class StateMessages : public Testing::EngineTest {
protected:
    bool Load() {
        // Has to come before the loading, as the scene names Notebook as a component type.
        RegisterTypes<Notebook>();
        LoadObjects(R"([{"name": "Lift", "components": [
            {"type": "Animator", "parameters": [{"name": "Start", "type": "Trigger"}, {"name": "Next", "type": "Trigger"}],
             "states": [{"name": "Idle"}, {"name": "Waiting"}, {"name": "Done"}],
             "transitions": [{"from": "Idle", "to": "Waiting", "conditions": [{"parameter": "Start"}]},
                             {"from": "Waiting", "to": "Done", "conditions": [{"parameter": "Next"}]}]},
            {"type": "Notebook"},
            {"type": "MessageEventStateMachine", "state": "Waiting", "onStateEnterMessageList": ["A", "B"],
             "onStateExitMessageList": ["Gone"]},
            {"type": "MessageEventStateMachineBehaviour", "itemList": [
                {"name": "B", "message": [{"call": "Notebook.Note", "value": "b"}]},
                {"name": "a", "message": [{"call": "Notebook.Note", "value": "lower a"}]},
                {"name": "A", "message": [{"call": "Notebook.Note", "value": "a"}]},
                {"name": "A", "message": [{"call": "Notebook.Note", "value": "second a"}]},
                {"name": "Gone", "message": [{"call": "Notebook.Note", "value": "gone"}]}]},
            {"type": "WaitStateMachine", "state": "Waiting", "waitDelay": 2, "triggerFlagList": ["Next"]},
            {"type": "WaitStateMachineBehaviour"}]}])");
        return true;
    }

    bool loaded = Load();
    Animator& animator = ComponentAt<Animator>("/Lift");
    Notebook& notebook = ComponentAt<Notebook>("/Lift");
};

TEST_F(StateMessages, EnteringAndLeavingSendTheListsInOrderToTheFirstItemOfEachName) {
    animator.Play("Waiting");
    // The order is that of the enter list, A then B, though the item for B stands first. Names
    // match by case, so "a" is passed over, and the second "A" is not called.
    EXPECT_THAT(notebook.notes, ElementsAre("a", "b"));
    animator.Play("Idle");
    EXPECT_THAT(notebook.notes, ElementsAre("a", "b", "gone"));
}

TEST_F(StateMessages, AWaitingStateSetsItsTriggerAfterTheDelayHavingClearedAPendingOne) {
    // Left pending, Next would carry the animator through Waiting to Done at once. Entering
    // Waiting clears it, and the wait sets it anew after 2 s.
    animator.SetTrigger("Next");
    animator.SetTrigger("Start");
    Step();
    EXPECT_EQ(animator.CurrentState(), "Waiting");
    StepSeconds(1.9f);
    EXPECT_EQ(animator.CurrentState(), "Waiting");
    StepSeconds(0.15f);
    EXPECT_EQ(animator.CurrentState(), "Done");
}

TEST_F(StateMessages, EnteringTwiceWithinTheDelaySetsTheTriggersTwice) {
    animator.Play("Waiting");
    StepSeconds(1);
    // Entering again neither cancels nor restarts the first wait: that one is due at 2 s, just
    // before the check at 2.05 s, and the second at 3 s.
    animator.Play("Waiting");
    StepSeconds(1.05f);
    EXPECT_EQ(animator.CurrentState(), "Done");
    // Entered again, this one is due at 4.5 s, but the second of the first two sets the trigger at 3 s.
    StepSeconds(0.45f);
    animator.Play("Waiting");
    StepSeconds(0.55f);
    EXPECT_EQ(animator.CurrentState(), "Done");
}

TEST_F(StateMessages, WithoutCompanionsNothingHappens) {
    // Both companions have to be gone before the state is entered. The 2.5 s then outlast the
    // delay of 2 s, so a trigger would have shown.
    ObjectAt("/Lift").Get<MessageEventStateMachineBehaviour>()->DestroyNow();
    ObjectAt("/Lift").Get<WaitStateMachineBehaviour>()->DestroyNow();
    animator.Play("Waiting");
    StepSeconds(2.5f);
    EXPECT_EQ(animator.CurrentState(), "Waiting");
    EXPECT_TRUE(notebook.notes.empty());
}

} // namespace
