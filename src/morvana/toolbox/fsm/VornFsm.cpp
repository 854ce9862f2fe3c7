/*
 * Runs a state machine whose conditions are integer tests and whose effects write integers back. A
 * changed input notifies its subscribed tests, and a test whose result changes makes its state
 * combine the tests again and run the outputs for its new value. Those outputs set further inputs,
 * so one change can pass through several states within a single call; the setters end the chain
 * where nothing changes. Enabling the machine resolves the output functions, then activates each
 * state and subscribes its tests.
 */
#include "morvana/toolbox/fsm/VornFsm.h"

using namespace Engine;

namespace Morvana {

namespace {

// 32-bit two's complement arithmetic that wraps, done on unsigned values where signed ones could overflow.
int Wrap(std::uint32_t value) {
    return static_cast<int>(value);
}

std::uint32_t Bits(int value) {
    return static_cast<std::uint32_t>(value);
}

using Comparison = bool (*)(int, int);

// Returns a plain function, so a test can pick its operator once and keep it. A value outside the
// enum gives null, which Evaluate turns into false.
Comparison ComparisonFor(TestOperationFunction function) {
    switch (function) {
    case TestOperationFunction::Greater:
        return [](int a, int b) { return a > b; };
    case TestOperationFunction::GreaterOrEqual:
        return [](int a, int b) { return a >= b; };
    case TestOperationFunction::Less:
        return [](int a, int b) { return a < b; };
    case TestOperationFunction::LessOrEqual:
        return [](int a, int b) { return a <= b; };
    case TestOperationFunction::Equal:
        return [](int a, int b) { return a == b; };
    case TestOperationFunction::NotEqual:
        return [](int a, int b) { return a != b; };
    }
    return nullptr;
}

using Output = std::optional<int> (*)(int, int);

// In these functions t is the output's current value and a is the argument. An empty optional
// means that there is no result, and the output then stays unchanged.
Output OutputFor(OutputFunctionType type) {
    using R = std::optional<int>;
    switch (type) {
    case OutputFunctionType::Equal:
        return [](int, int a) -> R { return a; };
    case OutputFunctionType::Add:
        return [](int t, int a) -> R { return Wrap(Bits(t) + Bits(a)); };
    case OutputFunctionType::Sub:
        return [](int t, int a) -> R { return Wrap(Bits(t) - Bits(a)); };
    case OutputFunctionType::Multiply:
        return [](int t, int a) -> R { return Wrap(Bits(t) * Bits(a)); };
    case OutputFunctionType::Divide:
        return [](int t, int a) -> R {
            if (a == 0)
                return std::nullopt;
            // Dividing the lowest int by -1 overflows, so that divisor negates with wrapping
            // instead, and -2147483648 stays -2147483648.
            return a == -1 ? Wrap(0u - Bits(t)) : t / a;
        };
    case OutputFunctionType::ShiftLeft:
        // Shifting by 32 or more is undefined, so only the low five bits of the count are used: 33
        // shifts by 1, and -1 by 31.
        return [](int t, int a) -> R { return Wrap(Bits(t) << (a & 31)); };
    case OutputFunctionType::ShiftRight:
        return [](int t, int a) -> R { return t >> (a & 31); };
    case OutputFunctionType::Modulo:
        return [](int t, int a) -> R {
            if (a == 0)
                return std::nullopt;
            // The remainder by -1 is 0 for every value, and answering directly avoids the overflow
            // at the lowest int.
            return a == -1 ? 0 : t % a;
        };
    case OutputFunctionType::Logical_And:
        return [](int t, int a) -> R { return t & a; };
    case OutputFunctionType::Logical_Or:
        return [](int t, int a) -> R { return t | a; };
    case OutputFunctionType::Logical_Xor:
        return [](int t, int a) -> R { return t ^ a; };
    case OutputFunctionType::Logical_Nand:
        return [](int t, int a) -> R { return ~(t & a); };
    case OutputFunctionType::Logical_Nor:
        return [](int t, int a) -> R { return ~(t | a); };
    case OutputFunctionType::Logical_Inv:
        return [](int t, int) -> R { return ~t; };
    }
    return nullptr;
}

} // namespace

void AVornFsmInput::SetInValue(int value) {
    if (value == mInputValue)
        return;
    const int valid = GetValideValue(value);
    if (valid == mInputValue)
        return;
    // Stored before anyone is told, so listeners read the new value, and one that sets the same
    // value again returns at the first check.
    mInputValue = valid;
    OnValueChange();
    onInputChangedEvent.Raise(valid);
}

void AVornFsmInput::Describe(Type<AVornFsmInput>& type) {
    type.Setting("mInputValue", &AVornFsmInput::mInputValue)
        .Property("InValue", &AVornFsmInput::InValue, &AVornFsmInput::SetInValue);
}

void VornFsmIntInput::Describe(Type<VornFsmIntInput>& type) {
    type.Inherits<AVornFsmInput>().Setting("onValueChanged", &VornFsmIntInput::onValueChanged);
}

void VornFsmTestOperation::SetActive(bool active) {
    if (active == mIsActive)
        return;
    mIsActive = active;
    for (const Ref<AVornFsmInput>& input : {in1, in2}) {
        if (!input)
            continue;
        if (active)
            input->onInputChangedEvent.Add(this, &VornFsmTestOperation::OnInputChanged);
        else
            input->onInputChangedEvent.Remove(this, &VornFsmTestOperation::OnInputChanged);
    }
    // The comparison is kept from here on, so a later change of testOpFunction counts from the
    // next activation. Evaluating now picks up input changes made while the test was not
    // subscribed.
    if (active) {
        mCompare = ComparisonFor(testOpFunction);
        SetTestResult(Evaluate());
    }
}

bool VornFsmTestOperation::Evaluate() const {
    const int right = opType == OperationType::TwoInput ? in2->InValue() : inConst;
    const Comparison compare = mCompare ? mCompare : ComparisonFor(testOpFunction);
    return compare && compare(in1->InValue(), right);
}

void VornFsmTestOperation::SetTestResult(bool result) {
    // The exchange stores the result before the event goes out, because the listening state reads
    // TestResult while it handles the event.
    if (std::exchange(mTestResult, result) != result)
        onTestOperationChangedEvent.Raise(result);
}

void VornFsmTestOperation::Describe(Type<VornFsmTestOperation>& type) {
    type.Setting("testOpFunction", &VornFsmTestOperation::testOpFunction)
        .Setting("opType", &VornFsmTestOperation::opType)
        .Setting("in1", &VornFsmTestOperation::in1)
        .Setting("in2", &VornFsmTestOperation::in2)
        .Setting("inConst", &VornFsmTestOperation::inConst);
}

// Has to run before ProcessOutput, which writes nothing while mApply is null, and again after
// outFuncType changes.
void VornFsmOutputOperation::Init() {
    mApply = OutputFor(outFuncType);
}

int VornFsmOutputOperation::Argument() const {
    switch (opType) {
    case OperationType::OneInputPlusOneConstParameter:
        return Wrap(Bits(paramOffsetConst) + Bits(inputValue->InValue()));
    case OperationType::OneConstParameter:
        return paramOffsetConst;
    case OperationType::OneInput:
        break;
    }
    return inputValue->InValue();
}

void VornFsmOutputOperation::ProcessOutput() const {
    // Inversion reads no argument, so it needs no source.
    const int argument = outFuncType == OutputFunctionType::Logical_Inv ? 0 : Argument();
    if (!mApply)
        return;
    // With 7 in outValue, Divide by 2 passes 3 to SetInValue, and Divide by 0 leaves the 7.
    // Setting the value can run further tests and states before it returns.
    if (const std::optional<int> result = mApply(outValue->InValue(), argument))
        outValue->SetInValue(*result);
}

void VornFsmOutputOperation::Describe(Type<VornFsmOutputOperation>& type) {
    type.Setting("outFuncType", &VornFsmOutputOperation::outFuncType)
        .Setting("opType", &VornFsmOutputOperation::opType)
        .Setting("outValue", &VornFsmOutputOperation::outValue)
        .Setting("inputValue", &VornFsmOutputOperation::inputValue)
        .Setting("paramOffsetConst", &VornFsmOutputOperation::paramOffsetConst);
}

void VornFsmState::OutOperation::Process() const {
    if (!active)
        return;
    uEvent.Raise();
    for (const VornFsmOutputOperation& output : opList)
        output.ProcessOutput();
}

std::vector<VornFsmState*>& VornFsmState::sList() {
    static std::vector<VornFsmState*> states;
    return states;
}

namespace {
void ProcessAll(const std::vector<VornFsmState::OutOperation>& outputs) {
    for (const VornFsmState::OutOperation& output : outputs)
        output.Process();
}
} // namespace

void VornFsmState::SetActive(bool active) {
    if (std::exchange(mIsActive, active) != active)
        ProcessAll(active ? OnActivateOutput : OnDeactivateOutput);
}

void VornFsmState::SetState(bool state) {
    // The new state is stored before the outputs run, so an output that leads back here with the
    // same state runs nothing twice.
    if (std::exchange(mState, state) != state)
        ProcessAll(state ? OnStateChangeToTrue : OnStateChangeToFalse);
}

void VornFsmState::RegisterOperation() {
    for (AndOperation& group : OrOperationList) {
        if (!group.active)
            continue;
        for (VornFsmTestOperation& test : group.AndOpList) {
            // Activation evaluates the test before this state listens to it, so that first result
            // does not call OnTestChanged; the state follows from the next change of a test.
            test.SetActive(true);
            test.onTestOperationChangedEvent.Add(this, &VornFsmState::OnTestChanged);
        }
    }
}

// Picks groups by their active flag, as RegisterOperation does, so the flag has to stay the same
// between the two calls for each subscription to be removed.
void VornFsmState::UnregisterOperation() {
    for (AndOperation& group : OrOperationList) {
        if (!group.active)
            continue;
        for (VornFsmTestOperation& test : group.AndOpList) {
            test.SetActive(false);
            test.onTestOperationChangedEvent.Remove(this, &VornFsmState::OnTestChanged);
        }
    }
}

void VornFsmState::OnTestChanged() {
    // One active group whose tests all hold is enough: {true, false} and {true} give true. An
    // active group without tests counts as true, and with no active group the state is false.
    const bool state = std::ranges::any_of(OrOperationList, [](const AndOperation& group) {
        return group.active && std::ranges::all_of(group.AndOpList, &VornFsmTestOperation::TestResult);
    });
    SetState(state);
}

void VornFsmState::AndOperation::Describe(Type<AndOperation>& type) {
    type.Setting("active", &AndOperation::active).Setting("AndOpList", &AndOperation::AndOpList);
}

void VornFsmState::OutOperation::Describe(Type<OutOperation>& type) {
    type.Setting("active", &OutOperation::active)
        .Setting("uEvent", &OutOperation::uEvent)
        .Setting("opList", &OutOperation::opList);
}

void VornFsmState::Describe(Type<VornFsmState>& type) {
    type.Setting("name", &VornFsmState::name)
        .Setting("ID", &VornFsmState::ID)
        .Setting("OrOperationList", &VornFsmState::OrOperationList)
        .Setting("OnActivateOutput", &VornFsmState::OnActivateOutput)
        .Setting("OnDeactivateOutput", &VornFsmState::OnDeactivateOutput)
        .Setting("OnStateChangeToTrue", &VornFsmState::OnStateChangeToTrue)
        .Setting("OnStateChangeToFalse", &VornFsmState::OnStateChangeToFalse);
}

void VornFsmStateMachine::OnEnabled() {
    for (VornFsmState& state : states) {
        // The functions are resolved before SetActive, which runs OnActivateOutput at once and
        // needs them to write anything.
        for (auto* outputs : {&state.OnActivateOutput, &state.OnDeactivateOutput, &state.OnStateChangeToTrue,
                              &state.OnStateChangeToFalse})
            for (VornFsmState::OutOperation& output : *outputs)
                for (VornFsmOutputOperation& operation : output.opList)
                    operation.Init();
        state.SetActive(true);
        state.RegisterOperation();
    }
}

void VornFsmStateMachine::OnDisabled() {
    for (VornFsmState& state : states) {
        // Unsubscribing first keeps the deactivation outputs from switching this state through its
        // own tests. Its true or false value is not reset, so disabling does not itself run
        // OnStateChangeToFalse.
        state.UnregisterOperation();
        state.SetActive(false);
    }
}

void VornFsmStateMachine::Describe(Type<VornFsmStateMachine>& type) {
    type.Setting("states", &VornFsmStateMachine::states);
}

} // namespace Morvana
