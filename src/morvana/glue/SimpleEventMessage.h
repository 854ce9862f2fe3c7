#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WiredEvent.h"
#include "morvana/data/Variables.h"

namespace Morvana {

enum class DelayType { timeDelay, frameDelay };

struct SimpleEventMessageItem {
    bool sendOnEnable = false;
    bool sendOnProcess = false;
    bool sendOnDisable = false;
    bool sendOnlyOnce = false;
    /// Skipped once any item with the same `uniqueId` has been sent in this run.
    bool sendOnlyOncePerAppSession = false;
    bool hasbeenSent = false;
    int uniqueId = 0;
    Engine::WiredEvent<> actionEvent;

    static void Describe(Engine::Type<SimpleEventMessageItem>& type);
};

/// Raises wired events when it is enabled, asked to, or disabled.
class SimpleEventMessage : public Engine::Component {
public:
    /// The unit of the delay on enabling: real seconds, or frames.
    DelayType delayType = DelayType::timeDelay;
    float delayedOnEnable = 0;
    Engine::Shared<FloatVariable> delayedOnEnableVariable;
    std::vector<SimpleEventMessageItem> messageList;

    float Delay() const { return delayedOnEnableVariable ? delayedOnEnableVariable->Value() : delayedOnEnable; }

    void Process() { Send(&SimpleEventMessageItem::sendOnProcess); }
    // A delayed process replaces one that is pending, of either kind.
    void ProcessWithDelay(float delay);
    void ProcessWithFrameDelay(int delay);

    static void Describe(Engine::Type<SimpleEventMessage>& type);

private:
    using Trigger = bool SimpleEventMessageItem::*;

    void OnEnabled() override;
    void OnDisabled() override { Send(&SimpleEventMessageItem::sendOnDisable); }

    void ScheduleProcess(DelayType unit, float delay, const std::string& delayText);
    Engine::Routine SendLater(DelayType unit, float delay, Trigger trigger);
    void Send(Trigger trigger);

    Engine::RoutineHandle mPendingEnable;
    Engine::RoutineHandle mPendingProcess;
};

} // namespace Morvana
