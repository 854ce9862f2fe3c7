/*
 * Holds group levels within 0 to 1 and works out the level a snapshot gives a group, while the
 * movement between levels is left to the `Mixer` reached through `Mixer::Get`. `SetLevel` writes
 * the level and `Level` reads it with relaxed atomics, which is enough because the number stands
 * alone and orders no other data.
 */
#include "engine/audio/MixerGroups.h"

#include "engine/audio/Mixer.h"
#include "engine/base/maths/Scalar.h"

namespace Engine {

void MixerGroup::SetLevel(float level) {
    mLevel.store(Clamp01(level), std::memory_order_relaxed);
}

void MixerGroup::OnLoaded() {
    SetLevel(volume);
}

void MixerGroup::Describe(Type<MixerGroup>& type) {
    type.Setting("volume", &MixerGroup::volume).Property("level", &MixerGroup::Level, &MixerGroup::SetLevel);
}

void MixerLevel::Describe(Type<MixerLevel>& type) {
    type.Setting("group", &MixerLevel::group).Setting("volume", &MixerLevel::volume);
}

void MixerSnapshot::TransitionTo(float seconds) {
    Mixer::Get().TransitionTo(Shared<MixerSnapshot>(this), seconds);
}

bool MixerSnapshot::IsCurrent() const {
    return Mixer::Get().CurrentSnapshot() == this;
}

// The first entry that names the group wins, so a duplicate further down has no effect.
float MixerSnapshot::LevelOf(const MixerGroup& group) const {
    for (const MixerLevel& level : levels)
        if (level.group.Get() == &group)
            return Clamp01(level.volume);
    return Clamp01(group.volume);
}

void MixerSnapshot::Describe(Type<MixerSnapshot>& type) {
    type.Setting("levels", &MixerSnapshot::levels)
        .Property("isCurrent", &MixerSnapshot::IsCurrent)
        .Operation("TransitionTo", &MixerSnapshot::TransitionTo);
}

} // namespace Engine
