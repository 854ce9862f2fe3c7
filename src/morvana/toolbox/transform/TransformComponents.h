#pragma once

#include "engine/base/maths/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/scene/CrossSceneRef.h"
#include "morvana/toolbox/maths/Ranges.h"

#include <optional>

namespace Engine {
class MeshRenderer;
}

namespace Morvana {

enum class ClampSpace { localSpace, worldSpace };

/// Keeps its object inside a box: of the world, or of its parent's frame in `localSpace`.
class ClampTransformPosition : public Engine::Component {
public:
    ClampSpace space = ClampSpace::localSpace;
    Engine::Box boxSize;

    /// The world position in `worldSpace`, the local one in `localSpace`.
    Engine::Vector3 Position() const;
    void SetPosition(Engine::Vector3 position);
    void ResetToBoxCenter();
    const Engine::Box& ClampedBox() const { return clampedBox; }

    static void Describe(Engine::Type<ClampTransformPosition>& type);

private:
    void OnCreated() override;
    void OnLateFrame() override;

    Engine::Box clampedBox;
};

enum class CopySpace { World, Self };
enum class RefreshCopy { START, LATE_UPDATE };

/// Copies position, rotation and scale from other objects to its own (or, inverted, from its own to them), with
/// offsets, once or every frame.
class CopyTransformFull : public Engine::Component {
public:
    Engine::Ref<Engine::Object> target;
    /// A second object, possibly of another loaded scene; it is copied after `target`, so it wins.
    Engine::CrossSceneRef<> guidReference;
    bool copyPosition = true;
    bool copyRotation = true;
    bool copyScale = false;
    Engine::Vector3 offsetPosition;
    CopySpace offsetPositionSpace = CopySpace::Self;
    /// Euler degrees.
    Engine::Vector3 offsetRotation;
    CopySpace offsetRotationtionSpace = CopySpace::Self;
    /// Kept with the scale copy, which does not apply it.
    Engine::Vector3 scaleMultiplier{1, 1, 1};
    RefreshCopy refreshCopy = RefreshCopy::LATE_UPDATE;
    bool invertCopy = false;

    void Refresh();
    void Process(Engine::Object& source, Engine::Object& destination) const;
    void ChangeTarget(Engine::Ref<Engine::Object> object) { target = object; }
    void ProcessWithTargetOnce(Engine::Ref<Engine::Object> object);

    static void Describe(Engine::Type<CopyTransformFull>& type);

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;
};

/// Puts a target object under its own object while enabled, placed as it says, and gives it back when disabled.
class SetParentBehaviour : public Engine::Component {
public:
    Engine::Ref<Engine::Object> target;
    Engine::Vector3 localPosition;
    Engine::Quaternion localRotation;
    bool changeScale = false;
    Engine::Vector3 localScale{1, 1, 1};
    bool resetParentOnDisable = true;

    static void Describe(Engine::Type<SetParentBehaviour>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Ref<Engine::Object> mPreviousParent;
    Engine::Vector3 mPreviousPosition;
    Engine::Quaternion mPreviousRotation;
    Engine::Vector3 mPreviousScale{1, 1, 1};
    bool mHasSaved = false;
};

/// Turns a sun about the vertical axis to a fraction of an angle range.
class SunTimeBehaviour : public Engine::Component {
public:
    Engine::Ref<Engine::Object> sunTarget;
    /// Degrees.
    RangeFloat sunRange{-50, 50};

    void SetSunPercentRange(float fraction);

    static void Describe(Engine::Type<SunTimeBehaviour>& type);
};

/// Cuts its targets along a plane through its object, facing its forward direction: every renderer below them whose
/// materials take a section plane draws only what lies behind it.
class CrossSectionPlaneBehaviour : public Engine::Component {
public:
    /// Absent and empty differ: without a list the component gives up, with an empty one it keeps searching.
    std::optional<std::vector<Engine::Ref<Engine::Object>>> targets;

    void BuildList();
    void DoSection(Engine::MeshRenderer& renderer) const;
    // For sliders and fields: Euler degrees, world coordinates.
    void RotateX(float angle) { Rotate(0, angle); }
    void RotateY(float angle) { Rotate(1, angle); }
    void RotateZ(float angle) { Rotate(2, angle); }
    void MoveX(float value) { Move(0, value); }
    void MoveY(float value) { Move(1, value); }
    void MoveZ(float value) { Move(2, value); }
    int RendererCount() const { return int(mRenderersList.size()); }

    static void Describe(Engine::Type<CrossSectionPlaneBehaviour>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void Rotate(int axis, float angle);
    void Move(int axis, float value);

    std::vector<Engine::Ref<Engine::MeshRenderer>> mRenderersList;
};

/// A trial piece: builds a box around the renderers of a target when enabled.
class BoxFadeBehaviour : public Engine::Component {
public:
    Engine::Ref<Engine::Object> target;
    /// Not used.
    Engine::Vector3 subDivision{10, 10, 10};
    Engine::Ref<Engine::Object> cube;

    void Test();
    /// Grown from the empty box at the origin.
    Engine::Box CalculateBounds() const;

    static void Describe(Engine::Type<BoxFadeBehaviour>& type);

private:
    void OnEnabled() override { Test(); }
};

} // namespace Morvana
