/*
 * Lets states of an animator act on components beside it, through two pairs of a state behaviour
 * and a component. In the first, entering or leaving a state sends a list of names, and the
 * component raises the event wired to each. In the second, entering a state hands over a delay and
 * a list of triggers, and the component waits and then sets them. The state side finds its
 * component on first use and keeps it.
 */
#include "morvana/motion/StateMachineMessages.h"

#include "engine/scene/Wait.h"

using namespace Engine;

namespace Morvana {

void MessageEventStateMachineBehaviour::ProcessMessage(const std::string& messageName) {
    const auto found = std::ranges::find(itemList, messageName, &MessageEventItem::name);
    if (found != itemList.end())
        found->message.Raise();
}

void MessageEventStateMachineBehaviour::MessageEventItem::Describe(Type<MessageEventItem>& type) {
    type.Setting("name", &MessageEventItem::name).Setting("message", &MessageEventItem::message);
}

void MessageEventStateMachineBehaviour::Describe(Type<MessageEventStateMachineBehaviour>& type) {
    type.Requires<Animator>()
        .Setting("itemList", &MessageEventStateMachineBehaviour::itemList)
        .Operation("ProcessMessage", &MessageEventStateMachineBehaviour::ProcessMessage);
}

void MessageEventStateMachine::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    Send(animator, onStateEnterMessageList);
}

void MessageEventStateMachine::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    Send(animator, onStateExitMessageList);
}

void MessageEventStateMachine::Send(const Animator& animator, const std::vector<std::string>& messages) {
    // Looked up again as long as none is found, so a component added later is still picked up.
    if (!msgBehaviour)
        msgBehaviour = animator.Get<MessageEventStateMachineBehaviour>();
    if (!msgBehaviour)
        return;
    // A message may change the list, or destroy the behaviour.
    const std::vector<std::string> sent = messages;
    for (const std::string& message : sent)
        if (msgBehaviour)
            msgBehaviour->ProcessMessage(message);
}

void MessageEventStateMachine::Describe(Type<MessageEventStateMachine>& type) {
    type.Inherits<StateBehaviour>()
        .Setting("onStateEnterMessageList", &MessageEventStateMachine::onStateEnterMessageList)
        .Setting("onStateExitMessageList", &MessageEventStateMachine::onStateExitMessageList);
}

void WaitStateMachineBehaviour::DelayAction(float delay, std::vector<std::string> triggerFlagList, bool resetTriggers) {
    if (!myAnimator)
        myAnimator = Get<Animator>();
    // Clears triggers still set from earlier, which could otherwise move the animator on before
    // the delay is over.
    if (resetTriggers && myAnimator)
        for (const std::string& trigger : triggerFlagList)
            myAnimator->ResetTrigger(trigger);
    // The list is given away here, so the reset above has to come first. Each call starts a wait
    // of its own: entering the state twice within the delay sets the triggers twice.
    Start(DelayActionCoroutine(delay, std::move(triggerFlagList)));
}

// Takes the list by value, because it is read after the wait, when the caller's list may have
// changed or gone.
Routine WaitStateMachineBehaviour::DelayActionCoroutine(float delay, std::vector<std::string> triggerFlagList) {
    const Wait wait = Wait::Seconds(delay);
    AWAIT(wait);
    // Tested again, as the animator may have been destroyed during the wait.
    if (myAnimator)
        for (const std::string& trigger : triggerFlagList)
            myAnimator->SetTrigger(trigger);
}

void WaitStateMachineBehaviour::Describe(Type<WaitStateMachineBehaviour>& type) {
    type.Requires<Animator>();
}

void WaitStateMachine::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    if (!waitBehaviour)
        waitBehaviour = animator.Get<WaitStateMachineBehaviour>();
    if (waitBehaviour)
        waitBehaviour->DelayAction(waitDelay, triggerFlagList, true);
}

void WaitStateMachine::Describe(Type<WaitStateMachine>& type) {
    type.Inherits<StateBehaviour>()
        .Setting("waitDelay", &WaitStateMachine::waitDelay)
        .Setting("triggerFlagList", &WaitStateMachine::triggerFlagList);
}

} // namespace Morvana
