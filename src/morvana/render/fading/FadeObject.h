#pragma once

#include "engine/physics/Collider.h"
#include "morvana/render/fading/AFader.h"

namespace Morvana {

/// Fades its targets (by default its own object) out while colliders are inside its trigger volume. Only materials
/// whose shader has "urp" in its name fade; the others vanish with their renderers.
class FadeObject : public AFader, public Engine::TriggerListener {
public:
    /// The tags of the colliders that count; none stands for all.
    std::vector<std::string> colliderTagList;
    /// Switches the renderers' colliders off at alpha 0.
    bool disableRendererCollider = false;

    FadeObject() : AFader(0.2f) {}

    void SetAlphaAnimated(float alpha, std::function<void()> onFinish = {}) { FadeTo(alpha, std::move(onFinish)); }
    /// Stops the fade under way, and gives the renderers fresh materials of their own to fade.
    void Buildlist();
    void RestoredSharedMaterials();

    /// For the standard shader; the fades do not use it.
    static void SetupMaterialWithBlendMode(Engine::Material& material, BlendMode mode);

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    static void Describe(Engine::Type<FadeObject>& type);

private:
    struct FadeMaterialItem {
        Engine::Shared<Engine::Material> material;
        float initialAlpha = 1;
        BlendMode bmode = BlendMode::Opaque; ///< To go back to.
    };

    void OnFrame() override;
    void ApplyAlpha() override;

    bool Counts(const Engine::Collider& collider) const;
    void SetState(bool faded);
    void Collect(const Engine::Shared<Engine::Material>& material);
    void UpdateColliders();

    std::vector<Engine::Ref<Engine::MeshRenderer>> mRenderers;
    std::map<Engine::Ref<Engine::MeshRenderer>, std::vector<Engine::Shared<Engine::Material>>> mOriginalMaterials;
    std::vector<FadeMaterialItem> mMaterialsItem;
    /// How often each object has entered without leaving.
    std::map<Engine::Ref<Engine::Object>, int> mInsideMap;
    bool mState = false;
    bool mShowsCopies = false;
    bool mAlphaMode = false;
    bool mColliderState = true;
};

} // namespace Morvana
