#pragma once

#include "engine/animation/Animator.h"

#include <variant>

namespace Morvana {

/// Lets animated objects be switched off and on without their animations starting over: it saves each animator's
/// parameters, layers and speed when disabled, and when enabled puts each hierarchy back into its first pose before
/// restoring them.
class SaveAnimatorsState : public Engine::Component {
public:
    struct AnimParam {
        Engine::AnimatorParameterType type = Engine::AnimatorParameterType::Float;
        int paramNameHash = 0;
        /// None for a trigger.
        std::variant<std::monostate, float, int, bool> data;

        AnimParam() = default;
        AnimParam(const Engine::Animator& animator, const Engine::AnimatorParameter& parameter);
        const std::variant<std::monostate, float, int, bool>& getData() const { return data; }
        void Restore(Engine::Animator& animator) const;
    };

    struct AnimLayer {
        int layerIndex = 0;
        float weight = 0;
        int stateNameHash = 0;
        float stateNormalizedTime = 0;

        AnimLayer() = default;
        AnimLayer(const Engine::Animator& animator, int index);
        void Restore(Engine::Animator& animator) const;
    };

    struct AnimTransform {
        struct TransformInfo {
            Engine::Ref<Engine::Object> tr;
            bool active = true;
            Engine::Vector3 position;
            Engine::Quaternion rotation;
            Engine::Vector3 scale{1, 1, 1};

            TransformInfo() = default;
            explicit TransformInfo(Engine::Object& transform);
            void Restore() const;
        };

        std::vector<TransformInfo> animeHierachie;

        AnimTransform() = default;
        /// The animator's own object and every active one below it.
        explicit AnimTransform(const Engine::Animator& animator);
        void Restore() const;
    };

    struct SaveAnimatorStateItem {
        Engine::Ref<Engine::Animator> anim;
        std::vector<AnimParam> parms;
        std::vector<AnimLayer> layers;
        float savedSpeed = 1;
        bool canRestore = false;

        void ProcessOnDisable();
        void ProcessOnEnable();
        void SaveParameters();
        void SaveLayers();
        void RestoreParameters();
        void RestoreLayers();

        static void Describe(Engine::Type<SaveAnimatorStateItem>& type);
    };

    std::vector<SaveAnimatorStateItem> mTargetAnimatorList;

    void Init();

    static void Describe(Engine::Type<SaveAnimatorsState>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<AnimTransform> mSavedOriginalAnimeTransform;
    bool isInit = false;
};

} // namespace Morvana
