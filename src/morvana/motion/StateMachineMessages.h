#pragma once

#include "engine/animation/Animator.h"

namespace Morvana {

/// Answers named messages of its animator's states with wired calls.
class MessageEventStateMachineBehaviour : public Engine::Component {
public:
    struct MessageEventItem {
        std::string name;
        Engine::WiredEvent<> message;

        static void Describe(Engine::Type<MessageEventItem>& type);
    };

    std::vector<MessageEventItem> itemList;

    /// Runs the first item of exactly that name; a name that no item has is ignored.
    void ProcessMessage(const std::string& messageName);

    static void Describe(Engine::Type<MessageEventStateMachineBehaviour>& type);
};

/// Sends messages to the `MessageEventStateMachineBehaviour` of its animator's object when its state is entered and
/// left.
class MessageEventStateMachine : public Engine::StateBehaviour {
public:
    std::vector<std::string> onStateEnterMessageList;
    std::vector<std::string> onStateExitMessageList;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override;

    static void Describe(Engine::Type<MessageEventStateMachine>& type);

private:
    void Send(const Engine::Animator& animator, const std::vector<std::string>& messages);

    Engine::Ref<MessageEventStateMachineBehaviour> msgBehaviour;
};

/// Sets triggers of its animator after a delay, for the `WaitStateMachine` of a state.
class WaitStateMachineBehaviour : public Engine::Component {
public:
    /// Resets the triggers at once if asked, and sets them after `delay` seconds. Leaving the state does not stop it.
    void DelayAction(float delay, std::vector<std::string> triggerFlagList, bool resetTriggers);
    Engine::Routine DelayActionCoroutine(float delay, std::vector<std::string> triggerFlagList);

    static void Describe(Engine::Type<WaitStateMachineBehaviour>& type);

private:
    Engine::Ref<Engine::Animator> myAnimator;
};

/// Steps its animator on after a time in its state: entering it sets triggers `waitDelay` seconds later.
class WaitStateMachine : public Engine::StateBehaviour {
public:
    float waitDelay = 0;
    std::vector<std::string> triggerFlagList;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override;

    static void Describe(Engine::Type<WaitStateMachine>& type);

private:
    Engine::Ref<WaitStateMachineBehaviour> waitBehaviour;
};

} // namespace Morvana
