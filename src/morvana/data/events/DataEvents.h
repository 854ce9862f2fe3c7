#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/WiredEvent.h"

#include <bit>

namespace Morvana {

/// A signal that anyone who holds the asset can raise or hear.
class MorvanaDataEvent : public Engine::Asset {
public:
    std::string DeveloperDescription;
    Engine::Event<> OnEventRaised;

    void Raise() { OnEventRaised.Raise(); }

    static void Describe(Engine::Type<MorvanaDataEvent>& type);
};

/// Relays a data event to wired calls.
class MorvanaEventListener : public Engine::Component {
public:
    Engine::Shared<MorvanaDataEvent> dataEvent;
    /// Answers once, in the next frame, however often the event was raised.
    bool debounceDelay = false;
    Engine::WiredEvent<> Response;

    static void Describe(Engine::Type<MorvanaEventListener>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    void OnEventRaised();

    bool needToSend = false;
};

/// A method of an object, as `MorvanaEvent` keeps it. Two are equal when both the object and the method are.
class MorvanaEventDelegate {
public:
    template <class Owner>
    MorvanaEventDelegate(Owner* owner, void (Owner::*method)())
        : mOwner(owner), mMethod(std::bit_cast<MethodBytes>(method)), mCall([=] { (owner->*method)(); }) {}

    /// Does nothing once the object is destroyed.
    void operator()() const;
    bool operator==(const MorvanaEventDelegate& other) const;

private:
    using MethodBytes = std::array<std::uintptr_t, 2>;

    Engine::AnyRef mOwner;
    MethodBytes mMethod;
    std::function<void()> mCall;
};

/// A signal whose listeners are registered once each, and called from the last to the first.
class MorvanaEvent : public Engine::Asset {
public:
    void RegisterListener(const MorvanaEventDelegate& listener);
    void UnregisterListener(const MorvanaEventDelegate& listener);
    /// A listener that another has unregistered meanwhile is not called.
    void Raise();

    static void Describe(Engine::Type<MorvanaEvent>& type);

private:
    bool StaysLoaded() const override { return true; }
    bool IsRegistered(const MorvanaEventDelegate& listener) const;

    std::vector<MorvanaEventDelegate> eventListeners;
};

} // namespace Morvana
