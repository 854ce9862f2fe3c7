/*
 * Runs the message, tag, switch and dispatcher components inside loaded or spawned objects and
 * checks their outward effects. Spawned messages raise the counter `sent`, while the switch and
 * dispatcher tests read the active flags of the children of "/Row" as a string of names. Warnings
 * and errors are taken from the engine's log and compared too, so a call that does nothing must
 * still report why.
 */
#include "morvana/glue/Actions.h"
#include "morvana/glue/Dispatchers.h"
#include "morvana/glue/ObjectSwitches.h"
#include "morvana/glue/SimpleEventMessage.h"
#include "morvana/glue/Tags.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

class Glue : public Testing::EngineTest {
protected:
    // The item is a copy, so the counting callback is added before that copy goes into the message
    // list. The fields are filled inside the spawn callback because sending on enable depends on
    // them.
    SimpleEventMessage& SpawnMessage(SimpleEventMessageItem item, float frames = 0) {
        item.actionEvent.Add(&listener, [this] { ++sent; });
        return Spawn<SimpleEventMessage>([&](SimpleEventMessage& message) {
            message.messageList = {item};
            message.delayType = DelayType::frameDelay;
            message.delayedOnEnable = frames;
        });
    }

    /// The names of the children of "/Row" whose own flag is set.
    static std::string ActiveInRow() {
        std::string names;
        for (const Object* child : ObjectAt("/Row").Children())
            names += child->IsActive() ? child->Name() : "";
        return names;
    }

    int sent = 0;
};

// The first component sends when it starts and stays silent when enabled again. The second shares
// uniqueId 4, which has already been sent in this run, so the total stays at 1.
TEST_F(Glue, MessagesAreSentOncePerComponentOrPerRun) {
    SimpleEventMessage& once = SpawnMessage({.sendOnEnable = true, .sendOnlyOnce = true, .uniqueId = 4});
    once.SetEnabled(false);
    once.SetEnabled(true);
    SpawnMessage({.sendOnEnable = true, .sendOnlyOncePerAppSession = true, .uniqueId = 4});
    EXPECT_EQ(sent, 1);
}

TEST_F(Glue, DelaysRoundToFramesAndReplaceEachOther) {
    SimpleEventMessage& message = SpawnMessage({.sendOnEnable = true, .sendOnProcess = true}, 2.5f);
    message.ProcessWithDelay(0.5f);
    message.ProcessWithFrameDelay(3);
    std::vector<int> counts;
    for (const int frames : {1, 1, 1, 60}) {
        Step(frames);
        counts.push_back(sent);
    }
    // The counts are taken after frames 1, 2, 3 and 63. The delay of 2.5 comes due on frame 2 and
    // the three-frame delay on frame 3. The long last step shows that the replaced delay of 0.5
    // never sends.
    EXPECT_THAT(counts, ElementsAre(0, 1, 2, 2));
    message.ProcessWithDelay(0);
    EXPECT_EQ(sent, 3);
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::EndsWith("processing events now : 0")));
}

TEST_F(Glue, CallsWiredInACircleEndInAnError) {
    LoadObjects(R"([{"components": [{"type": "SimpleEventMessage", "messageList": [{"sendOnEnable": true,
        "sendOnProcess": true, "actionEvent": [{"call": "SimpleEventMessage.Process"}]}]}]}])");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("without end")));
}

// The rule reads (a and not b) or c, since the `true` beside "b" inverts that test. Setting b
// therefore makes the rule false again.
TEST_F(Glue, TagsAreTestedAsAnOrOfAnds) {
    const TagOrOp rule{{{{{"a"}, {"b", true}}}, {{{"c"}}}}};
    EXPECT_FALSE(rule.GetValue());
    TagActionMessage::sSetTagValue("a", true);
    EXPECT_TRUE(rule.GetValue());
    TagActionMessage::sSetTagValue("b", true);
    EXPECT_FALSE(rule.GetValue());
    // An "and" without tags holds, so it makes the whole "or" true.
    EXPECT_TRUE(TagOrOp{{TagAndOp()}}.GetValue());
}

TEST_F(Glue, ActionsSwitchChildrenAndSiblingsAndWarnOfWhatTheyLack) {
    LoadObjects(R"([{"name": "Row", "children": [{"name": "a"}, {"name": "b", "active": false}, {"name": "c"}],
                     "components": [{"type": "SceneobjectsToggle", "targets": ["a", null, "c"]}]}])");
    using Kind = ActionObjectType;
    // The cases build on each other, so their order matters. The row starts as "ac", and toggling
    // the children gives "b". Toggling the siblings of a turns "c" into "b" and leaves a itself
    // off. The "Toggle" message then flips a and c, passing over the null target, which gives
    // "abc". The last two change nothing and leave the two warnings.
    const std::tuple<ActionsObject, const char*> cases[] = {
        {{Kind::ToggleChild, ObjectAt("/Row")}, "b"},
        {{Kind::EnableObjectAndDisableSibilings, ObjectAt("/Row/c")}, "c"},
        {{Kind::ToggleSibilings, ObjectAt("/Row/a")}, "b"},
        {{Kind::SendMessage, ObjectAt("/Row"), {}, "Toggle"}, "abc"},
        {{Kind::DisableSibilings, ObjectAt("/Row")}, "abc"},
        {{Kind::DisableComponent}, "abc"}};
    for (const auto& [action, active] : cases) {
        action.Process();
        EXPECT_EQ(ActiveInRow(), active);
    }
    EXPECT_THAT(TakeWarnings(),
                ElementsAre("Action Object : Row has no parent", "Action Object target component not set"));
}

TEST_F(Glue, DispatchersTurnConditionsIntoWiredCalls) {
    // The arguments and the variable's file must exist before the objects load, because the
    // dispatchers have already acted by the first check.
    Device::Current().arguments = {"morvana", "-kiosk"};
    WriteContent("flag.json", R"({"type": "BooleanVariable"})");
    LoadObjects(R"([{"name": "Row", "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}, {"name": "d"}],
        "components": [
            {"type": "CommandArgsDispatch",
             "commandFlags": [{"flag": "-kiosk", "stateEventInv": [{"target": "a", "call": "Object.active"}]}]},
            {"type": "DispatchBooleanEvent", "bindedValue": "flag.json",
             "onEventChange": [{"target": "b", "call": "Object.active"}]},
            {"type": "PlaformFilterActions", "filterAction": [{"target": "c", "call": "Object.active"}]},
            {"type": "PlaformFilterActiveSceneObjects", "filter": {"filter": "Exclude", "platFormList": ["Web"]},
             "activeList": ["d"]}]}])");
    EXPECT_EQ(ActiveInRow(), "d");
    // Loading the file again reaches the variable the component is bound to, so toggling it
    // switches b on.
    TestContent().Load<BooleanVariable>("flag.json")->Toggle();
    EXPECT_EQ(ActiveInRow(), "bd");
}

} // namespace
