#pragma once

#include "engine/assets/Asset.h"

#include <atomic>

namespace Engine {

/// A bus that sources go through on their way to the output, so that their level can be set together: by snapshots,
/// which move it, or by code.
class MixerGroup : public Asset {
public:
    /// Its level when no snapshot names it, 0 to 1.
    float volume = 1;

    /// Where it is now, 0 to 1; snapshots move it.
    float Level() const { return mLevel.load(std::memory_order_relaxed); }
    void SetLevel(float level);

    static void Describe(Type<MixerGroup>& type);

private:
    void OnLoaded() override;

    std::atomic<float> mLevel = 1;
};

/// A group's level in a snapshot.
struct MixerLevel {
    Shared<MixerGroup> group;
    /// 0 to 1.
    float volume = 1;

    static void Describe(Type<MixerLevel>& type);
};

/// A stored state of the mixer, such as "inside" or "outside": a level for each group that it names, and for the
/// others their own `volume`.
class MixerSnapshot : public Asset {
public:
    std::vector<MixerLevel> levels;

    /// Moves the mixer to this state, in a straight line over `seconds` (at once for 0 or less).
    void TransitionTo(float seconds);
    /// Whether it is the one that the mixer was last asked to become.
    bool IsCurrent() const;
    /// The level that it gives `group`.
    float LevelOf(const MixerGroup& group) const;

    static void Describe(Type<MixerSnapshot>& type);
};

} // namespace Engine
