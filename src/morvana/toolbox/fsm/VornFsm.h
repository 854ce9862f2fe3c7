#pragma once

// A logic network over integer inputs: tests compare inputs, a state is an OR of ANDs of tests, and a state's changes
// run outputs that write inputs in turn. Nothing polls: every change cascades synchronously from the write that made
// it, and nothing guards against states that write each other's inputs in a cycle.

#include "engine/scene/Component.h"
#include "engine/scene/WiredEvent.h"

namespace Morvana {

/// An integer that tests read and outputs write; a subclass says which values are valid.
class AVornFsmInput : public Engine::Component {
public:
    int mInputValue = 0;
    /// With the value stored.
    Engine::Event<int> onInputChangedEvent;

    int InValue() const { return mInputValue; }
    /// A write of the current value, or of one that validates to it, changes and raises nothing.
    void SetInValue(int value);

    /// The valid form of a proposed value.
    virtual int GetValideValue(int value) = 0;
    virtual void OnValueChange() = 0;

    static void Describe(Engine::Type<AVornFsmInput>& type);
};

/// An input that takes any value and passes its changes on to content.
class VornFsmIntInput : public AVornFsmInput {
public:
    Engine::WiredEvent<int> onValueChanged;

    int GetValideValue(int value) override { return value; }
    void OnValueChange() override { onValueChanged.Raise(mInputValue); }

    static void Describe(Engine::Type<VornFsmIntInput>& type);
};

enum class TestOperationFunction { Greater, GreaterOrEqual, Less, LessOrEqual, Equal, NotEqual };

/// Compares two inputs, or an input with a constant; while active it follows its inputs.
class VornFsmTestOperation : public Engine::Trackable {
public:
    enum class OperationType { TwoInput, OneInput };

    TestOperationFunction testOpFunction = TestOperationFunction::Equal;
    OperationType opType = OperationType::OneInput;
    Engine::Ref<AVornFsmInput> in1;
    Engine::Ref<AVornFsmInput> in2;
    int inConst = -1;
    bool mIsActive = false;
    bool mTestResult = false;
    Engine::Event<bool> onTestOperationChangedEvent;

    bool Active() const { return mIsActive; }
    /// On, it subscribes to its inputs and evaluates at once; off, it lets them go.
    void SetActive(bool active);
    bool Evaluate() const;
    bool TestResult() const { return mTestResult; }
    void SetTestResult(bool result);

    static void Describe(Engine::Type<VornFsmTestOperation>& type);

private:
    void OnInputChanged() { SetTestResult(Evaluate()); }

    bool (*mCompare)(int, int) = nullptr;
};

enum class OutputFunctionType {
    Equal,
    Add,
    Sub,
    Multiply,
    Divide,
    ShiftLeft,
    ShiftRight,
    Modulo,
    Logical_And,
    Logical_Or,
    Logical_Xor,
    Logical_Nand,
    Logical_Nor,
    Logical_Inv,
};

/// Writes into `outValue` the result of its operation on the current value and an argument.
class VornFsmOutputOperation {
public:
    enum class OperationType { OneInput, OneInputPlusOneConstParameter, OneConstParameter };

    OutputFunctionType outFuncType = OutputFunctionType::Equal;
    OperationType opType = OperationType::OneInput;
    Engine::Ref<AVornFsmInput> outValue;
    Engine::Ref<AVornFsmInput> inputValue;
    int paramOffsetConst = -1;

    /// Binds the operation; a type outside the list binds none, and the output then writes nothing.
    void Init();
    void ProcessOutput() const;

    static void Describe(Engine::Type<VornFsmOutputOperation>& type);

private:
    int Argument() const;

    /// The result for (current, argument), or none when nothing is to be written.
    std::optional<int> (*mApply)(int, int) = nullptr;
};

/// True while at least one active group has all its tests true.
class VornFsmState : public Engine::Trackable {
public:
    struct AndOperation {
        bool active = true;
        std::vector<VornFsmTestOperation> AndOpList;

        static void Describe(Engine::Type<AndOperation>& type);
    };

    struct OutOperation {
        bool active = true;
        Engine::WiredEvent<> uEvent;
        std::vector<VornFsmOutputOperation> opList;

        void Process() const;

        static void Describe(Engine::Type<OutOperation>& type);
    };

    std::string name = "UnknownState";
    std::string ID;
    std::vector<AndOperation> OrOperationList;
    std::vector<OutOperation> OnActivateOutput;
    std::vector<OutOperation> OnDeactivateOutput;
    std::vector<OutOperation> OnStateChangeToTrue;
    std::vector<OutOperation> OnStateChangeToFalse;
    bool mIsActive = false;
    bool mState = false;

    /// Kept for the editor's lists; the run adds nothing to it.
    static std::vector<VornFsmState*>& sList();

    bool Active() const { return mIsActive; }
    /// Runs the activation or deactivation outputs on a change; it does not register the tests.
    void SetActive(bool active);
    bool State() const { return mState; }
    void SetState(bool state);

    /// Activates the tests of the active groups and follows them. The state is not evaluated here: it changes with the
    /// first test that changes afterwards.
    void RegisterOperation();
    void UnregisterOperation();

    static void Describe(Engine::Type<VornFsmState>& type);

private:
    void OnTestChanged();
};

/// Holds states in a scene: while it is enabled they are registered and active.
class VornFsmStateMachine : public Engine::Component {
public:
    std::vector<VornFsmState> states;

    static void Describe(Engine::Type<VornFsmStateMachine>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Morvana
