#pragma once

#include "engine/base/Curve.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "morvana/data/References.h"
#include "morvana/data/Sets.h"

namespace Morvana {

// Switches that change one aspect of the drawing while they are enabled, or as a variable says.

/// Gives its camera one of two culling masks, as a boolean says.
class ChangeCameraCullingMask : public Engine::Component {
public:
    /// Each copy is made at the first refresh, so both may take the camera's mask as it was.
    bool copyCurrentCameraLayerForOnState = true;
    Engine::LayerMask onCameraLayer;
    bool copyCurrentCameraLayerForOffState = false;
    Engine::LayerMask offCameraLayer;
    BooleanReference mVisibility;

    bool Visibility() const { return mVisibility.Value(); }
    /// A variable's change event refreshes; a constant refreshes at once.
    void SetVisibility(bool visible);
    void Refresh();

    static void Describe(Engine::Type<ChangeCameraCullingMask>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Ref<Engine::Camera> mCamera;
    bool mInitialised = false;
};

/// Gives its light one of two shadow types, as a boolean says.
class ChangeLightShadowType : public Engine::Component {
public:
    bool copyCurrentShadowTypeForOnState = true;
    Engine::ShadowType onShadowType = Engine::ShadowType::None;
    bool copyCurrentShadowTypeForOffState = false;
    Engine::ShadowType offShadowType = Engine::ShadowType::None;
    BooleanReference mState;

    bool State() const { return mState.Value(); }
    void SetState(bool on);
    void Refresh();

    static void Describe(Engine::Type<ChangeLightShadowType>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Ref<Engine::Light> mLight;
    bool mInitialised = false;
};

/// Gives one material the properties of an entry of a material set, chosen by a number, and gives it back its own
/// when disabled. The material keeps its identity, so all who share it follow.
class MaterialSetSwitcher : public Engine::Component {
public:
    /// Takes the target from the renderer of its object, slot `materialId`.
    bool autoSetFromRenderer = false;
    int materialId = 0;
    /// Of the renderer's shared materials, else of its own.
    bool useSharedMaterial = true;
    Engine::Shared<Engine::Material> mTargetMaterial;
    IntReference mValue;
    Engine::Shared<MaterialSet> materialSet;

    int Value() const { return mValue.Value(); }
    /// Clamped to the set. Nothing happens while the set is empty.
    void SetValue(int value);
    /// No wrapping.
    void Next() { SetValue(Value() + 1); }
    void Previous() { SetValue(Value() - 1); }
    void Refresh();

    static void Describe(Engine::Type<MaterialSetSwitcher>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void Initialise();

    /// The target as it was first seen.
    Engine::Shared<Engine::Material> mDefaultMaterial;
    bool mInitialised = false;
};

/// Switches the haze on or off while it is enabled.
class ChangeFogSettings : public Engine::Component {
public:
    bool fogState = false;

    static void Describe(Engine::Type<ChangeFogSettings>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    bool previousState = false;
};

/// Puts other materials in the slots whose material's name starts with a given text, for the renderers under a target.
/// A slot goes back on `SetShaders(false)` only if the swapped material's own name starts with the text too.
class SwapMaterial : public Engine::Component {
public:
    struct SwapEntry {
        std::string startName;
        Engine::Shared<Engine::Material> normalMaterial;
        Engine::Shared<Engine::Material> swappedMaterial;

        static void Describe(Engine::Type<SwapEntry>& type);
    };

    /// Its own object when not set.
    Engine::Ref<Engine::Object> target;
    std::vector<SwapEntry> swapList;
    /// Swaps when enabled, and back when disabled.
    bool setOnEnableOrDisable = true;

    void SetShaders(bool swapped);

    static void Describe(Engine::Type<SwapMaterial>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Moves the own materials of its object's renderer along the render queue while it is enabled.
class OffsetRenderQueue : public Engine::Component {
public:
    int offset = 0;

    static void Describe(Engine::Type<OffsetRenderQueue>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    /// Before the offset. A material put in a slot since then is not in it, and is left alone.
    std::map<Engine::Ref<Engine::Material>, int> defaultQueue;
};

/// On Android, tones the glossiness of the "Standard" materials under a target down by a curve of their metallic
/// value, and restores it when disabled. Shared materials change, so every user of them sees it.
class AndroidAdjustShader : public Engine::Component {
public:
    struct AdjustEntry {
        float defaultValue1 = 0.5f; ///< The metallic value as read.
        float defaultValue2 = 0.5f; ///< The glossiness as read.
        bool canBeModify = false;
        Engine::Ref<Engine::Material> material;
        std::string propertyName1 = "_Metallic";
        std::string propertyName2 = "_Glossiness";

        /// The curve's rule: the glossiness times the curve at the metallic value.
        float CurvedGlossiness(const Engine::Curve& curve) const;
        /// The other rule, which nothing applies: below the limit, scaled and raised; otherwise as it was.
        float LimitedGlossiness(float limit, float multiplyFactor, float addFactor) const;
    };

    Engine::Ref<Engine::Object> target;
    Engine::Curve adjustCurve;

    float Limit() const { return mLimit; }
    void SetLimit(float limit);
    float MultiplyFactor() const { return mMultiplyFactor; }
    void SetMultiplyFactor(float factor);
    float AddFactor() const { return mAddFactor; }
    void SetAddFactor(float factor);

    void ApplyValues();
    void ResetValues();
    const std::vector<AdjustEntry>& Entries() const { return mEntries; }

    static void Describe(Engine::Type<AndroidAdjustShader>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Initialise();

    float mLimit = 0.9f;
    float mMultiplyFactor = 0.5f;
    float mAddFactor = 0;
    std::map<Engine::Ref<Engine::Material>, size_t> mMaterials;
    std::vector<AdjustEntry> mEntries;
    bool mInitialised = false;
};

} // namespace Morvana
