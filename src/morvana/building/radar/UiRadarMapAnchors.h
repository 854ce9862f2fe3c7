#pragma once

#include "engine/scene/Component.h"

namespace Morvana {

/// The two places of a scene that match a radar's anchors.
class UiRadarMapAnchorsBase : public Engine::Component {
public:
    Engine::Ref<Engine::Object> anchor1;
    Engine::Ref<Engine::Object> anchor2;

    static void Describe(Engine::Type<UiRadarMapAnchorsBase>& type) {
        type.Setting("anchor1", &UiRadarMapAnchorsBase::anchor1).Setting("anchor2", &UiRadarMapAnchorsBase::anchor2);
    }
};

/// Gives its anchors to every radar, of either kind and in whichever scene, that is enabled afterwards.
class UiRadarMapAnchors : public UiRadarMapAnchorsBase {};

/// Kept for content that has one: the stereo radar reads `UiRadarMapAnchors` too.
class UiRadarMapAnchorsVR : public UiRadarMapAnchorsBase {};

} // namespace Morvana
