/*
 * Restarts a sound or moves the mixer to a snapshot when a collider enters or leaves a trigger
 * volume, or when an object is switched on or off. Each callback asks the matching `ActsOn` test
 * about `condition` and then does the same thing for both directions. The collider itself is
 * ignored.
 */
#include "morvana/motion/AudioTriggers.h"

using namespace Engine;

namespace Morvana {

void AudioSoundPlayTrigger::OnTriggerEnter(Collider&) {
    if (ActsOnEnter(condition))
        PlayFromTheStart();
}

void AudioSoundPlayTrigger::OnTriggerExit(Collider&) {
    if (ActsOnExit(condition))
        PlayFromTheStart();
}

void AudioSoundPlayTrigger::PlayFromTheStart() {
    // Stopped and rewound first, so that a second visitor in mid-sound hears it from the
    // beginning, not from where it had got to.
    source->Stop();
    source->SetTime(0);
    source->Play();
}

void AudioSoundPlayTrigger::Describe(Type<AudioSoundPlayTrigger>& type) {
    type.Setting("source", &AudioSoundPlayTrigger::source).Setting("condition", &AudioSoundPlayTrigger::condition);
}

void SnapshotTrigger::OnTriggerEnter(Collider&) {
    if (ActsOnEnter(condition))
        snapshot->TransitionTo(transitionTime);
}

void SnapshotTrigger::OnTriggerExit(Collider&) {
    if (ActsOnExit(condition))
        snapshot->TransitionTo(transitionTime);
}

void SnapshotTrigger::Describe(Type<SnapshotTrigger>& type) {
    type.Setting("snapshot", &SnapshotTrigger::snapshot)
        .Setting("transitionTime", &SnapshotTrigger::transitionTime)
        .Setting("condition", &SnapshotTrigger::condition);
}

void SnapshotActivator::OnEnabled() {
    if (ActsOnEnable(condition))
        snapshot->TransitionTo(transitionTime);
}

void SnapshotActivator::OnDisabled() {
    if (ActsOnDisable(condition))
        snapshot->TransitionTo(transitionTime);
}

void SnapshotActivator::Describe(Type<SnapshotActivator>& type) {
    type.Setting("snapshot", &SnapshotActivator::snapshot)
        .Setting("transitionTime", &SnapshotActivator::transitionTime)
        .Setting("condition", &SnapshotActivator::condition);
}

} // namespace Morvana
