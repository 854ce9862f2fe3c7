/*
 * Exercises integer inputs, the tests that compare them, the states that combine those tests and
 * the outputs that write results back, first one at a time and then together in a loaded scene. A
 * changed input makes the active tests reading it evaluate again, their results decide the state,
 * and a state that flips runs the events for its new side. Parts built by hand need their set-up
 * calls: Init before ProcessOutput, RegisterOperation before a state follows its inputs, SetActive
 * before a lone test does. The scene needs none of these from the test.
 */
#include "morvana/toolbox/fsm/VornFsm.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Morvana;
using testing::ElementsAre;

namespace {

/// Refuses negative values by taking their magnitude, and counts its notifications.
class Magnitude : public AVornFsmInput {
public:
    int GetValideValue(int value) override { return value < 0 ? -value : value; }
    void OnValueChange() override { ++notifications; }

    int notifications = 0;
};

class VornFsm : public Testing::EngineTest {
protected:
    VornFsmIntInput& Input(int value = 0) {
        // The start value goes straight into the field, so it passes neither validation nor the
        // change event.
        return Spawn<VornFsmIntInput>([value](VornFsmIntInput& input) { input.mInputValue = value; });
    }

    static VornFsmTestOperation Test(VornFsmIntInput& input, TestOperationFunction function, int constant) {
        VornFsmTestOperation test;
        test.in1 = input;
        test.testOpFunction = function;
        test.inConst = constant;
        return test;
    }

    /// Writes `target` op `argument` into `target`, with the argument as a constant.
    static int Apply(OutputFunctionType type, int target, int argument) {
        // The input serves as both left operand and destination, so reading it back gives the
        // result. When an operation is skipped, the value read back is simply `target`.
        VornFsmIntInput input;
        input.mInputValue = target;
        VornFsmOutputOperation output;
        output.outFuncType = type;
        output.opType = VornFsmOutputOperation::OperationType::OneConstParameter;
        output.outValue = input;
        output.paramOffsetConst = argument;
        output.Init();
        output.ProcessOutput();
        return input.InValue();
    }

    std::vector<int> changes;
};

TEST_F(VornFsm, AnInputRaisesOnlyForAValueThatValidatesToANewOne) {
    Magnitude& input = Spawn<Magnitude>([](Magnitude& made) { made.mInputValue = 3; });
    input.onInputChangedEvent.Add(&listener, [this](int value) { changes.push_back(value); });
    // 3 is already stored, and -3 validates to 3, so neither raises anything. Only -7, which
    // becomes 7, differs from the stored value; the listener receives the validated 7 rather than
    // the -7 passed in.
    input.SetInValue(3);
    input.SetInValue(-3);
    input.SetInValue(-7);
    EXPECT_THAT(changes, ElementsAre(7));
    EXPECT_EQ(input.notifications, 1);
}

TEST_F(VornFsm, AStateIsAnOrOfActiveAndGroups) {
    VornFsmIntInput& a = Input();
    VornFsmIntInput& b = Input();
    VornFsmState state;
    state.OrOperationList.resize(2);
    // The tests within one group must all hold: here a must equal 1 and b must exceed 5. One such
    // group is enough for the state.
    state.OrOperationList[0].AndOpList = {Test(a, TestOperationFunction::Equal, 1),
                                          Test(b, TestOperationFunction::Greater, 5)};
    // A group that is switched off never counts, even when all its tests hold.
    state.OrOperationList[1].active = false;
    state.OrOperationList[1].AndOpList = {Test(a, TestOperationFunction::Equal, 9)};
    std::vector<std::string> runs;
    state.OnStateChangeToTrue.resize(1);
    state.OnStateChangeToTrue[0].uEvent.Add(&listener, [&] { runs.push_back("true"); });
    state.OnStateChangeToFalse.resize(1);
    state.OnStateChangeToFalse[0].uEvent.Add(&listener, [&] { runs.push_back("false"); });
    // The state is false when registered and runs no event for that: `runs` would otherwise begin
    // with an extra "false".
    state.RegisterOperation();

    // With a at 1 and b at 5 the first group still fails, since 5 is not greater than 5. Moving b
    // to 6 turns the state true, and 7 keeps it true without running the event again. Setting a to
    // 9 breaks the first group and would satisfy only the inactive one.
    a.SetInValue(1);
    b.SetInValue(5);
    EXPECT_FALSE(state.State());
    b.SetInValue(6);
    b.SetInValue(7);
    EXPECT_TRUE(state.State());
    a.SetInValue(9);
    EXPECT_FALSE(state.State());
    EXPECT_THAT(runs, ElementsAre("true", "false"));

    // With b still at 7, setting a back to 1 would make the first group hold again. The state
    // stays false because unregistering also switches off the tests inside its groups.
    state.UnregisterOperation();
    a.SetInValue(1);
    EXPECT_FALSE(state.State());
    EXPECT_FALSE(state.OrOperationList[0].AndOpList[0].Active());
}

TEST_F(VornFsm, TestsCompareTwoInputsOrAConstant) {
    VornFsmIntInput& left = Input(4);
    VornFsmIntInput& right = Input(4);
    const std::tuple<TestOperationFunction, bool, bool> cases[] = {
        // Against the other input (4), then against the constant (5).
        {TestOperationFunction::Greater, false, false},
        {TestOperationFunction::GreaterOrEqual, true, false},
        {TestOperationFunction::Less, false, true},
        {TestOperationFunction::LessOrEqual, true, true},
        {TestOperationFunction::Equal, true, false},
        {TestOperationFunction::NotEqual, false, true},
        {static_cast<TestOperationFunction>(42), false, false}};
    // The left input is 4 throughout, so the comparisons are 4 with 4 and 4 with 5. A function
    // value outside the enumeration evaluates to false in both forms.
    for (const auto& [function, withInput, withConstant] : cases) {
        // The operation type is left at its default here, which compares with the constant. Once
        // it is TwoInput, the constant 5 stays set but no longer counts.
        VornFsmTestOperation test = Test(left, function, 5);
        EXPECT_EQ(test.Evaluate(), withConstant) << int(function);
        test.opType = VornFsmTestOperation::OperationType::TwoInput;
        test.in2 = right;
        EXPECT_EQ(test.Evaluate(), withInput) << int(function);
    }
}

TEST_F(VornFsm, AnActiveTestFollowsBothInputs) {
    VornFsmIntInput& left = Input(1);
    VornFsmIntInput& right = Input(2);
    VornFsmTestOperation test = Test(left, TestOperationFunction::Less, 0);
    test.opType = VornFsmTestOperation::OperationType::TwoInput;
    test.in2 = right;
    std::vector<bool> results;
    test.onTestOperationChangedEvent.Add(&listener, [&](bool result) { results.push_back(result); });
    // Activation evaluates at once: 1 < 2 reports true. Then 1 < 0 reports false and -1 < 0
    // reports true, so a change on either side is noticed.
    test.SetActive(true);
    right.SetInValue(0);
    left.SetInValue(-1);
    test.SetActive(false);
    // 5 < 0 would be false, but an inactive test neither reports nor recomputes, so the last
    // result remains true.
    left.SetInValue(5);
    EXPECT_THAT(results, ElementsAre(true, false, true));
    EXPECT_TRUE(test.TestResult());
}

TEST_F(VornFsm, OutputsWrapAndSkipADivisionByZero) {
    // Each row is operation, target, argument and expected result. Arithmetic wraps at 32 bits:
    // 0x40000000 times 4 is 2^32, which leaves 0. Division truncates towards zero, and a shift
    // uses the low five bits of its count, so 33 shifts by 1. Nand of 6 and 3 is ~2, or -3. The
    // inversion ignores its argument, while a zero divisor or an unknown operation leaves the
    // target as it was.
    const std::tuple<OutputFunctionType, int, int, int> cases[] = {
        {OutputFunctionType::Equal, 3, 8, 8},           {OutputFunctionType::Add, INT_MAX, 1, INT_MIN},
        {OutputFunctionType::Sub, INT_MIN, 1, INT_MAX}, {OutputFunctionType::Multiply, 0x40000000, 4, 0},
        {OutputFunctionType::Divide, -7, 2, -3},        {OutputFunctionType::Divide, INT_MIN, -1, INT_MIN},
        {OutputFunctionType::Divide, 7, 0, 7},          {OutputFunctionType::ShiftLeft, 1, 33, 2},
        {OutputFunctionType::ShiftRight, -8, 1, -4},    {OutputFunctionType::Modulo, -7, 3, -1},
        {OutputFunctionType::Modulo, INT_MIN, -1, 0},   {OutputFunctionType::Modulo, 7, 0, 7},
        {OutputFunctionType::Logical_And, 6, 3, 2},     {OutputFunctionType::Logical_Or, 6, 3, 7},
        {OutputFunctionType::Logical_Xor, 6, 3, 5},     {OutputFunctionType::Logical_Nand, 6, 3, -3},
        {OutputFunctionType::Logical_Nor, 6, 3, -8},    {OutputFunctionType::Logical_Inv, 0, 99, -1},
        {static_cast<OutputFunctionType>(14), 5, 1, 5}};
    for (const auto& [type, target, argument, result] : cases)
        EXPECT_EQ(Apply(type, target, argument), result) << int(type) << " " << target << " " << argument;
}

TEST_F(VornFsm, ADivisionByZeroRaisesNothing) {
    VornFsmIntInput& target = Input(7);
    VornFsmIntInput& zero = Input(0);
    target.onInputChangedEvent.Add(&listener, [this](int value) { changes.push_back(value); });
    // The default operation type takes its argument from `inputValue`, so the first run would
    // divide 7 by 0 and is skipped without an event.
    VornFsmOutputOperation output;
    output.outFuncType = OutputFunctionType::Divide;
    output.outValue = target;
    output.inputValue = zero;
    output.Init();
    output.ProcessOutput();
    // The argument may also be the input plus an offset.
    output.opType = VornFsmOutputOperation::OperationType::OneInputPlusOneConstParameter;
    // The argument is now 0 + 7, and 7 / 7 gives 1, the only change the listener sees. Init is not
    // repeated after the operation type is switched.
    output.paramOffsetConst = 7;
    output.ProcessOutput();
    EXPECT_THAT(changes, ElementsAre(1));
}

TEST_F(VornFsm, AMachineInSceneCascadesFromOneStateToTheNext) {
    // Each open door adds one; two or more turn the lights on, which a second state shows as "lit".
    LoadObjects(R"([
        { "name": "Doors", "components": [{ "type": "VornFsmIntInput" }] },
        { "name": "Lights", "components": [{ "type": "VornFsmIntInput" }] },
        { "name": "Lamp", "active": false },
        { "name": "Machine", "components": [{ "type": "VornFsmStateMachine", "states": [
            { "name": "Bright", "OrOperationList": [{ "AndOpList": [
                { "testOpFunction": "GreaterOrEqual", "in1": "/Doors", "inConst": 2 }] }],
              "OnStateChangeToTrue": [{ "opList": [
                { "outFuncType": "Equal", "opType": "OneConstParameter", "outValue": "/Lights", "paramOffsetConst": 1 }] }],
              "OnStateChangeToFalse": [{ "opList": [
                { "outFuncType": "Logical_And", "opType": "OneConstParameter", "outValue": "/Lights", "paramOffsetConst": 0 }] }] },
            { "name": "Lit", "OrOperationList": [{ "AndOpList": [{ "in1": "/Lights", "inConst": 1 }] }],
              "OnStateChangeToTrue": [{ "uEvent": [{ "target": "/Lamp", "call": "Object.active", "value": true }] }],
              "OnStateChangeToFalse": [{ "uEvent": [{ "target": "/Lamp", "call": "Object.active", "value": false }] }] }
        ] }] }
    ])");
    auto& doors = ComponentAt<VornFsmIntInput>("/Doors");
    // One door fails the test for 2 or more. At 2 the first state writes 1 to Lights, which makes
    // the second state true and switches the lamp on. At 0 the first state turns false and its And
    // with 0 clears Lights, so the second state follows and the lamp goes off, all within the
    // SetInValue call.
    doors.SetInValue(1);
    EXPECT_FALSE(ObjectAt("/Lamp").IsActive());
    doors.SetInValue(2);
    EXPECT_TRUE(ObjectAt("/Lamp").IsActive());
    doors.SetInValue(0);
    EXPECT_FALSE(ObjectAt("/Lamp").IsActive());

    // Three doors would light the lamp, but a disabled machine no longer reacts to its inputs.
    ObjectAt("/Machine").Get<VornFsmStateMachine>()->SetEnabled(false);
    doors.SetInValue(3);
    EXPECT_FALSE(ObjectAt("/Lamp").IsActive());
}

} // namespace
