#pragma once

#include "morvana/render/Targets.h"

namespace Morvana {

enum class BlendMode { Opaque, Cutout, Fade, Transparent };

/// What the two see-through components share: an alpha, its smooth changes, and the materials' transparent set-up.
class AFader : public Engine::Component {
public:
    ObjectList targets;
    float AlphaTransitionTime;
    /// Switches the renderers off at alpha 0.
    bool disableRenderer = true;

    float Alpha() const { return mAlpha; }
    /// Kept as given, and applied at once within [0, 1].
    void SetAlpha(float alpha);

    /// For the pipeline's shaders. A mode without a name changes nothing.
    static void SetupUrpMaterialWithBlendModeFunction(Engine::Material& material, BlendMode mode);

    static void Describe(Engine::Type<AFader>& type);

protected:
    explicit AFader(float transitionTime) : AlphaTransitionTime(transitionTime) {}

    /// Makes the scene show `ShownAlpha`.
    virtual void ApplyAlpha() = 0;
    float ShownAlpha() const { return Engine::Clamp01(mAlpha); }

    /// Replaces the fade under way.
    void FadeTo(float alpha, std::function<void()> onFinish = {});
    void StopFade() { mFade.Stop(); }
    /// Follows `disableRenderer`, and touches the renderers only when the answer changes.
    void UpdateVisibility(const std::vector<Engine::Ref<Engine::MeshRenderer>>& renderers);

    /// The name under which a material's shader knows "_Color".
    static std::string ColorProperty(const Engine::Material& material);

private:
    Engine::Routine Fade(float target, std::function<void()> onFinish);

    float mAlpha = 1;
    bool mRendererVisibility = true;
    Engine::RoutineHandle mFade;
};

} // namespace Morvana
