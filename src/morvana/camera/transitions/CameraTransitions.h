#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Routine.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "morvana/data/Variables.h"

namespace Morvana {

/// One node of a set of camera nodes: an object with a camera somewhere below it, of which one is active at a time.
class CameraTransitionItem {
public:
    CameraTransitionItem() = default;
    explicit CameraTransitionItem(Engine::Ref<Engine::Object> cameraNode) : mCameraNode(std::move(cameraNode)) {}

    /// The first camera on the node or below it, inactive ones included; none without one.
    Engine::Camera* mCamera() const;
    bool State() const { return mCameraNode && mCameraNode->IsActiveInHierarchy(); }
    void SetState(bool active) const;
    std::string NodeName() const { return mCameraNode ? mCameraNode->Name() : std::string(); }
    Engine::Object* Node() const { return mCameraNode.Get(); }

private:
    Engine::Ref<Engine::Object> mCameraNode;
    mutable Engine::Ref<Engine::Camera> cachedCamera;
};

/// A way of going from one camera node to another, played by a `TransitionBehaviour` over a time of its choosing.
class ACameraTransitionBehaviour : public Engine::Component {
public:
    virtual void OnTransitionStart(const CameraTransitionItem& fromCamera, const CameraTransitionItem& toCamera) = 0;
    virtual void OnTransitionEnd(const CameraTransitionItem& fromCamera, const CameraTransitionItem& toCamera) = 0;
    /// `transitionProgress` runs from 0 towards 1; the end state is set by `OnTransitionEnd`.
    virtual void DoTransition(float transitionProgress) = 0;

    static void Describe(Engine::Type<ACameraTransitionBehaviour>& type);
};

/// Plays `transition` from one node to the other over `seconds` of game time; cut short, it ends the transition at
/// once, so that only the target node is left on.
Engine::Routine PlayCameraTransition(Engine::Ref<ACameraTransitionBehaviour> transition, float seconds,
                                     CameraTransitionItem from, CameraTransitionItem to);

/// Covers the screen with a panel, swaps the nodes at half time and uncovers it.
class FadeCameraTransitionBehaviour : public ACameraTransitionBehaviour {
public:
    Engine::Ref<Engine::CanvasGroup> canvas;

    void OnTransitionStart(const CameraTransitionItem& fromCamera, const CameraTransitionItem& toCamera) override;
    void OnTransitionEnd(const CameraTransitionItem& fromCamera, const CameraTransitionItem& toCamera) override;
    void DoTransition(float transitionProgress) override;

    static void Describe(Engine::Type<FadeCameraTransitionBehaviour>& type);

private:
    void OnEnabled() override { canvas->GetObject().SetActive(false); }

    CameraTransitionItem camFrom;
    CameraTransitionItem camTo;
};

/// Flies a camera of its own from the first node's camera to the second's, under an optional veil.
class SmoothLerpCameraTransitionBehaviour : public ACameraTransitionBehaviour {
public:
    Engine::Ref<Engine::Camera> transitionCamera;
    Engine::Ref<Engine::CanvasGroup> canvas;

    void OnTransitionStart(const CameraTransitionItem& fromCamera, const CameraTransitionItem& toCamera) override;
    void OnTransitionEnd(const CameraTransitionItem& fromCamera, const CameraTransitionItem& toCamera) override;
    void DoTransition(float transitionProgress) override;

    static void Describe(Engine::Type<SmoothLerpCameraTransitionBehaviour>& type);

private:
    void OnEnabled() override;

    CameraTransitionItem camFrom;
    CameraTransitionItem camTo;
    /// The two cameras' fields of view differ.
    bool lerpFocal = false;
};

/// Owns a set of camera nodes, knows the transition between each pair, and plays one at a time.
class TransitionBehaviour : public Engine::Component {
public:
    struct ToTransitionMap {
        Engine::Ref<Engine::Object> node;
        Engine::Ref<ACameraTransitionBehaviour> transition;
        float transitionTime = 0.5f;

        static void Describe(Engine::Type<ToTransitionMap>& type);
    };

    struct FromTransitionMap {
        Engine::Ref<Engine::Object> node;
        std::vector<ToTransitionMap> toMap;

        bool GetTransition(const Engine::Object* toNode, Engine::Ref<ACameraTransitionBehaviour>& transition,
                           float& time) const;
        void SetTransition(Engine::Object& toNode, Engine::Ref<ACameraTransitionBehaviour> transition, float time);
        void RemoveTransition(const Engine::Object* toNode);

        static void Describe(Engine::Type<FromTransitionMap>& type);
    };

    Engine::Ref<ACameraTransitionBehaviour> defaultTransition;
    float defaultTransitionTime = 0.5f;
    /// The first is the start node.
    std::vector<Engine::Ref<Engine::Object>> nodeList;
    std::vector<FromTransitionMap> transitionMap;

    /// Once: only the start node is left active.
    void Init();
    void DoTransitionTo(const std::string& nodeName);
    void DoTransitionToSceneObject(Engine::Ref<Engine::Object> go);
    Engine::Ref<ACameraTransitionBehaviour> GetTransistion(const Engine::Object* fromGo, const Engine::Object* toGo,
                                                           float& time) const;
    void SetTransistion(Engine::Object& fromGo, Engine::Object& toGo,
                        Engine::Ref<ACameraTransitionBehaviour> transition, float time);
    void RemoveTransistion(const Engine::Object* fromGo, const Engine::Object* toGo);
    bool IsTransitioning() const { return transitionCoroutine.IsRunning(); }

    static void Describe(Engine::Type<TransitionBehaviour>& type);

private:
    void OnFirstFrame() override { Init(); }
    void DoTransition(Engine::Object& toGo);

    std::vector<std::pair<Engine::Ref<Engine::Object>, CameraTransitionItem>> camTransitionDictionnary;
    const CameraTransitionItem* ItemOf(const Engine::Object* node) const;
    Engine::RoutineHandle transitionCoroutine;
    bool isInit = false;
};

/// Toggles between two nodes with one transition, for trying a transition out.
class TestTransition : public Engine::Component {
public:
    Engine::Ref<Engine::Object> node1;
    Engine::Ref<Engine::Object> node2;
    Engine::Ref<ACameraTransitionBehaviour> transition;
    float transitionTime = 0.5f;

    /// Goes to the other node unless a transition is playing.
    void DoTransition();

    static void Describe(Engine::Type<TestTransition>& type);

private:
    void OnFirstFrame() override { Init(); }
    void Init();
    Engine::Routine Toggle();

    CameraTransitionItem camItem1;
    CameraTransitionItem camItem2;
    Engine::RoutineHandle transitionCoroutine;
    bool mIsInit = false;
};

/// Shows the node of the current camera mode through a `TransitionBehaviour`: a change of `mode` asks for the node at
/// that index of `modeNodes`. The behaviour drops a request made while it plays a transition; this one asks again
/// once that has ended, so that the node shown always catches up with the mode.
class CameraModeTransitions : public Engine::Component {
public:
    Engine::Ref<TransitionBehaviour> transitions;
    Engine::Shared<IntVariable> mode;
    /// One per mode, by the mode's number; an empty entry leaves the node as it is.
    std::vector<Engine::Ref<Engine::Object>> modeNodes;

    /// Asks for the current mode's node now, or once the transition that plays has ended.
    void Follow();

    static void Describe(Engine::Type<CameraModeTransitions>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    bool mPending = false;
};

} // namespace Morvana
