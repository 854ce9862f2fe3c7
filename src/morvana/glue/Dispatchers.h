#pragma once

// Components that turn a condition into wired events.

#include "engine/scene/Component.h"
#include "morvana/data/Variables.h"
#include "morvana/toolbox/PlatformFilter.h"
#include "morvana/toolbox/TypedEvents.h"

namespace Morvana {

/// Passes on the flags and the numeric options of the command line when it is enabled.
class CommandArgsDispatch : public Engine::Component {
public:
    struct CommandFlags {
        std::string flag;
        BoolEvent stateEvent;
        BoolEvent stateEventInv;
        Engine::WiredEvent<> stateEventTrue;
        Engine::WiredEvent<> stateEventFalse;

        static void Describe(Engine::Type<CommandFlags>& type);
    };

    template <class Number>
    struct CommandNumber {
        std::string flag;
        Number defaultValue = 0;
        Engine::WiredEvent<Number> stateEvent;

        static void Describe(Engine::Type<CommandNumber>& type);
    };

    using CommandInt = CommandNumber<int>;
    using CommandFloat = CommandNumber<float>;

    std::vector<CommandFlags> commandFlags;
    std::vector<CommandInt> commandInt;
    std::vector<CommandFloat> commandFloats;

    void Dispatch();

    static void Describe(Engine::Type<CommandArgsDispatch>& type);

private:
    void OnEnabled() override { Dispatch(); }
};

/// Passes on the changes of a boolean variable.
class DispatchBooleanEvent : public Engine::Component {
public:
    Engine::Shared<BooleanVariable> bindedValue;
    bool syncOnEnable = true;
    BoolEvent onEventChange;
    BoolEvent onEventChangeInverted;
    Engine::WiredEvent<> onEventChangeTrue;
    Engine::WiredEvent<> onEventChangeFalse;

    void Dispatch(bool state);

    static void Describe(Engine::Type<DispatchBooleanEvent>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void OnBindedValueChanged() { Dispatch(bindedValue->Value()); }
};

/// Raises, on request, the event of the current language; the first one for a language that it does not list.
class LocalizeDispatch : public Engine::Component {
public:
    struct LocalizeDispatchItem {
        std::string lang;
        Engine::WiredEvent<> message;

        static void Describe(Engine::Type<LocalizeDispatchItem>& type);
    };

    std::vector<LocalizeDispatchItem> items;

    void Process();

    static void Describe(Engine::Type<LocalizeDispatch>& type);
};

/// Says, when it is enabled, whether the platform passes a filter.
class PlaformFilterActions : public Engine::Component {
public:
    PlatformFilter filter;
    /// A run without a window then counts as failing.
    bool ignoreInBatchMode = true;
    BoolEvent filterAction;
    Engine::WiredEvent<> filterSucces;
    Engine::WiredEvent<> filterFail;

    void ProcessActiveList(bool passes);

    static void Describe(Engine::Type<PlaformFilterActions>& type);

private:
    void OnEnabled() override;
};

} // namespace Morvana
