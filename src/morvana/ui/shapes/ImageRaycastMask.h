#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/canvas/UiRaycast.h"

namespace Morvana {

/// Lets pointers through the fully transparent pixels of its object's image.
class ImageRaycastMask : public Engine::Component, public Engine::RaycastFilter {
public:
    bool IsRaycastLocationValid(Engine::Vector2 screenPoint, const Engine::Camera* eventCamera);
    bool AcceptsHit(Engine::Vector2 screenPoint, const Engine::Camera* camera) override {
        return IsRaycastLocationValid(screenPoint, camera);
    }

    static void Describe(Engine::Type<ImageRaycastMask>& type);

private:
    void OnFirstFrame() override;

    void GiveUp(std::string_view reason);
};

} // namespace Morvana
