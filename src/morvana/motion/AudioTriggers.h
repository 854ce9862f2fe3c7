#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "morvana/toolbox/Conditions.h"

namespace Morvana {

/// Plays a sound when something passes through the trigger volume of its object, such as a visitor at a door.
class AudioSoundPlayTrigger : public Engine::Component, public Engine::TriggerListener {
public:
    Engine::Ref<Engine::AudioSource> source;
    ColliderTriggerCondition condition = ColliderTriggerCondition::OnEnterAndExit;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    static void Describe(Engine::Type<AudioSoundPlayTrigger>& type);

private:
    void PlayFromTheStart();
};

/// Moves the mixer to a snapshot when something passes through the trigger volume of its object, such as "inside" as
/// one walks in. Entering and leaving go to the same snapshot: a pair of these, one for each way, switches to and fro.
class SnapshotTrigger : public Engine::Component, public Engine::TriggerListener {
public:
    Engine::Shared<Engine::MixerSnapshot> snapshot;
    /// In seconds.
    float transitionTime = 0.5f;
    ColliderTriggerCondition condition = ColliderTriggerCondition::OnEnterAndExit;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    static void Describe(Engine::Type<SnapshotTrigger>& type);
};

/// Moves the mixer to a snapshot when its object is switched on or off.
class SnapshotActivator : public Engine::Component {
public:
    Engine::Shared<Engine::MixerSnapshot> snapshot;
    /// In seconds.
    float transitionTime = 0.5f;
    ActiveCondition condition = ActiveCondition::OnEnableAndDisable;

    static void Describe(Engine::Type<SnapshotActivator>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Morvana
