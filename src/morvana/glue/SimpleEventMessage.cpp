#include "morvana/glue/SimpleEventMessage.h"

#include "engine/base/PerRun.h"
#include "engine/base/text/Culture.h"

#include <set>

using namespace Engine;

namespace Morvana {

namespace {
PerRun<std::set<int>> sendedMessageList;
}

void SimpleEventMessage::ProcessWithDelay(float delay) {
    ScheduleProcess(DelayType::timeDelay, delay, Culture::Current().Format(delay, "G5"));
}

void SimpleEventMessage::ProcessWithFrameDelay(int delay) {
    ScheduleProcess(DelayType::frameDelay, float(delay), std::to_string(delay));
}

void SimpleEventMessage::OnEnabled() {
    if (Approximately(Delay(), 0))
        return Send(&SimpleEventMessageItem::sendOnEnable);
    mPendingEnable.Stop();
    mPendingEnable = Start(SendLater(delayType, Delay(), &SimpleEventMessageItem::sendOnEnable));
}

void SimpleEventMessage::ScheduleProcess(DelayType unit, float delay, const std::string& delayText) {
    if (!(delay > 0)) {
        Log::Warning("[{}] ProcessWithDelay wrong delay specified, processing events now : {}", GetObject().Name(),
                     delayText);
        return Process();
    }
    mPendingProcess.Stop();
    mPendingProcess = Start(SendLater(unit, delay, &SimpleEventMessageItem::sendOnProcess));
}

Routine SimpleEventMessage::SendLater(DelayType unit, float delay, Trigger trigger) {
    if (unit == DelayType::timeDelay)
        AWAIT(Wait::RealSeconds(delay));
    else
        for (int frames = RoundToInt(delay); frames > 0; --frames)
            AWAIT(Wait::NextFrame());
    Send(trigger);
}

void SimpleEventMessage::Send(Trigger trigger) {
    for (SimpleEventMessageItem& item : messageList) {
        const bool isSpent = (item.sendOnlyOnce && item.hasbeenSent) ||
                             (item.sendOnlyOncePerAppSession && sendedMessageList->contains(item.uniqueId));
        if (isSpent || !(item.*trigger))
            continue;
        item.actionEvent.Raise();
        item.hasbeenSent = true;
        sendedMessageList->insert(item.uniqueId);
    }
}

void SimpleEventMessageItem::Describe(Type<SimpleEventMessageItem>& type) {
    type.Setting("sendOnEnable", &SimpleEventMessageItem::sendOnEnable)
        .Setting("sendOnProcess", &SimpleEventMessageItem::sendOnProcess)
        .Setting("sendOnDisable", &SimpleEventMessageItem::sendOnDisable)
        .Setting("sendOnlyOnce", &SimpleEventMessageItem::sendOnlyOnce)
        .Setting("sendOnlyOncePerAppSession", &SimpleEventMessageItem::sendOnlyOncePerAppSession)
        .Setting("hasbeenSent", &SimpleEventMessageItem::hasbeenSent)
        .Setting("uniqueId", &SimpleEventMessageItem::uniqueId)
        .Setting("actionEvent", &SimpleEventMessageItem::actionEvent);
}

void SimpleEventMessage::Describe(Type<SimpleEventMessage>& type) {
    type.Setting("delayType", &SimpleEventMessage::delayType)
        .Setting("delayedOnEnable", &SimpleEventMessage::delayedOnEnable)
        .Setting("delayedOnEnableVariable", &SimpleEventMessage::delayedOnEnableVariable)
        .Setting("messageList", &SimpleEventMessage::messageList)
        .Operation("Process", &SimpleEventMessage::Process)
        .Operation("ProcessWithDelay", &SimpleEventMessage::ProcessWithDelay)
        .Operation("ProcessWithFrameDelay", &SimpleEventMessage::ProcessWithFrameDelay);
}

} // namespace Morvana
