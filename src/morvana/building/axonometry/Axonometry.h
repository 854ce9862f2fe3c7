#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/canvas/UiRect.h"
#include "morvana/building/axonometry/AxonometryUi.h"
#include "morvana/building/axonometry/FloorItem.h"
#include "morvana/camera/modes/CameraFlyTouch.h"
#include "morvana/camera/modes/OrbiterPathTest.h"
#include "morvana/data/References.h"

namespace Morvana {

/// The exploded view. It spreads a building's floors apart; a tap then *selects* one, which slides out, and a second
/// tap makes it *current*: the others leave and the camera closes in. The back command undoes these one at a time.
///
/// Each change runs as a step, which cancels the step before it together with all the moves that this had started.
class Axonometry : public Engine::Component {
public:
    using FloorItem = Morvana::FloorItem;

    float duration = 2;
    Engine::Vector3 explodedStep{0, 3, 0}; ///< Times the floor's index.
    float updownOffset = 200;              ///< How far the other floors go from an isolated one.
    float selectedOffsetDuration = 0.5f;
    Engine::Vector3 selectedOffset{0, 0, 10};
    /// Has the orbiter take over from the fly camera for as long as the building is exploded.
    bool forceOrbiterCamera = true;
    Engine::Ref<CameraFlyTouch> flyCamera;
    Engine::Ref<OrbiterPathTest> orbiterCam;
    Engine::Color backgroundColor = Engine::Colors::kGrey;
    bool forceExplodeOutEventsAtStart = true;
    float coverageIn = 0.95f;
    float coverageIsolateOut = 0.7f; ///< When the building is assembled straight from an isolated floor.
    // Pitch and yaw. They also serve, unforced, while neither camera is active.
    bool forceStartRotation = false;
    Engine::Vector2 startRotation{30, 45};
    bool forceIsolateRotation = false;
    Engine::Vector2 isolatetRotation{30, 45};
    BooleanReference explodedRef{false};
    /// Panels over the view: the floors are framed in the largest part of the picture that the active ones leave.
    std::vector<Engine::Ref<Engine::UiRect>> avoidAreas;
    /// Kept for content that sets it: nothing reacts to hovering.
    Engine::LayerMask hoverLayerMask;
    std::vector<FloorItem> items;

    Engine::WiredEvent<> onExplodeInStart;
    Engine::WiredEvent<> onExplodeInEnd;
    Engine::WiredEvent<> onExplodeOutStart;
    Engine::WiredEvent<> onExplodeOutEnd;
    Engine::WiredEvent<bool> onHasSelected;
    Engine::WiredEvent<bool> onHasCurrent;
    Engine::WiredEvent<> onIsolateAnimationStart;
    Engine::WiredEvent<> onIsolateAnimationEnd;
    Engine::WiredEvent<> onIsolateBackAnimationStart;
    Engine::WiredEvent<> onIsolateBackAnimationEnd;
    /// Receives the index of the current floor, or -1.
    Engine::Shared<IntVariable> floorIndex;

    /// Drops the floors without a target, and notes how the others and the cameras stand. Once.
    void Init();

    bool Exploded() const { return explodedRef.Value(); }
    void SetExploded(bool exploded);
    // Each is one of `items`, or none.
    FloorItem* Selected() const { return mSelected; }
    void SetSelected(FloorItem* floor);
    FloorItem* Current() const { return mCurrent; }
    void SetCurrent(FloorItem* floor);
    /// The back command.
    void ClearCurrentSelection();

    /// Taps on floors are ignored meanwhile.
    bool IsAnimatingCamera() const { return mIsAnimatingCamera; }
    /// The fly camera if it is active, else the orbiter if that is, else none.
    Engine::Camera* CurrentCamera() const;
    AxonometryUi* GetAxonometryUi();

    /// Carry the settings from one axonometry to another through the clipboard.
    void Copy() const;
    void Paste();

    static void Describe(Engine::Type<Axonometry>& type);

private:
    using Token = Engine::CancellationToken;

    /// One of the two cameras, with the background that it had at first.
    struct Viewer {
        Engine::Ref<Engine::Camera> camera;
        Engine::ClearMode clear = Engine::ClearMode::Sky;
        Engine::Color background;

        static Viewer Of(const Engine::Component* mode);
        bool IsActive() const { return camera && camera->GetObject().IsActiveInHierarchy(); }
    };

    /// What the camera is to show, and how.
    struct Shot {
        FramedObjects objects;
        Engine::Quaternion view;
        float coverage;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void onFloorSelect(FloorItem& floor);
    void ShowFloorName(const FloorItem* floor);
    void ShowIsolateNode(bool shown);

    Token CancelStep();
    void ProcessExploded() { ProcessExplodedAsync(CancelStep()); }
    Engine::Task<> ProcessExplodedAsync(Token token);
    void ProcessSelected();
    void ProcessIsolate();
    Engine::Task<> IsolateAsync(Token token);
    Engine::Task<> LeaveIsolationAsync(Token token);

    void SpreadFloors(Token token);
    void GatherFloors(Token token);
    /// Shows every floor, and sends it to its place in the exploded building.
    void ShowExplodedFloors(const FloorItem* pulledOut, float seconds, Token token);
    void ForgetSelection();
    FramedObjects AllFloors() const;

    // The camera work is in AxonometryCameras.cpp.
    Engine::Quaternion ChooseView(bool isForced, Engine::Vector2 pitchAndYaw) const;
    /// In viewport units.
    Engine::Rect FreePart(const Engine::Camera& camera, const Shot& shot) const;
    void UsePlainBackground(bool plain) const;
    void HandViewToOrbiter(Shot shot, Token token);
    Engine::Task<> HandViewBackAsync(Shot shot, Token token);
    Engine::Task<> AnimateCameraAsync(float seconds, Shot shot, Token token);
    Engine::Task<> AutoFrameCameraAsync(float seconds, Shot shot, Token token);
    Engine::Task<> FrameOrbiterCameraAsync(float seconds, Shot shot, Token token);
    /// The orbiter's distance, in its own units, with its limit widened if it must be.
    float FarEnoughOrbit(float distance);
    void RestoreOrbiterLimit();

    Viewer mFly;
    Viewer mOrbiter;
    Engine::Ref<AxonometryUi> mUi;
    Engine::CancellationSource mStep;
    FloorItem* mSelected = nullptr;
    FloorItem* mCurrent = nullptr;
    bool mIsInit = false;
    bool mIsAnimatingCamera = false;
    bool mNeedToRestoreFlyCam = false;
    bool mHasSavedStates = false;
    std::optional<float> mOrbiterFarthest; ///< The orbiter's own far limit, while the framing has widened it.
};

} // namespace Morvana
