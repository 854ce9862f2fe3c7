#include "morvana/data/events/DataEvents.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

void MorvanaDataEvent::Describe(Type<MorvanaDataEvent>& type) {
    type.Setting("DeveloperDescription", &MorvanaDataEvent::DeveloperDescription)
        .Operation("Raise", &MorvanaDataEvent::Raise);
}

void MorvanaEventListener::OnEnabled() {
    dataEvent->OnEventRaised.Add(this, &MorvanaEventListener::OnEventRaised);
}

void MorvanaEventListener::OnDisabled() {
    dataEvent->OnEventRaised.Remove(this, &MorvanaEventListener::OnEventRaised);
}

void MorvanaEventListener::OnFrame() {
    if (!needToSend)
        return;
    // Cleared afterwards, so that a response that raises the event again does not loop.
    Response.Raise();
    needToSend = false;
}

void MorvanaEventListener::OnEventRaised() {
    if (debounceDelay)
        needToSend = true;
    else
        Response.Raise();
}

void MorvanaEventListener::Describe(Type<MorvanaEventListener>& type) {
    type.Setting("dataEvent", &MorvanaEventListener::dataEvent)
        .Setting("debounceDelay", &MorvanaEventListener::debounceDelay)
        .Setting("Response", &MorvanaEventListener::Response);
}

void MorvanaEventDelegate::operator()() const {
    if (mOwner)
        mCall();
}

bool MorvanaEventDelegate::operator==(const MorvanaEventDelegate& other) const {
    return mOwner == other.mOwner && mMethod == other.mMethod;
}

void MorvanaEvent::RegisterListener(const MorvanaEventDelegate& listener) {
    if (!IsRegistered(listener))
        eventListeners.push_back(listener);
}

void MorvanaEvent::UnregisterListener(const MorvanaEventDelegate& listener) {
    std::erase(eventListeners, listener);
}

void MorvanaEvent::Raise() {
    for (const MorvanaEventDelegate& listener : std::vector(eventListeners.rbegin(), eventListeners.rend()))
        if (IsRegistered(listener))
            listener();
}

bool MorvanaEvent::IsRegistered(const MorvanaEventDelegate& listener) const {
    return std::ranges::find(eventListeners, listener) != eventListeners.end();
}

void MorvanaEvent::Describe(Type<MorvanaEvent>& type) {
    type.Operation("Raise", &MorvanaEvent::Raise);
}

} // namespace Morvana
