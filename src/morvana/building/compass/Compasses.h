#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/widgets/ScrollView.h"
#include "morvana/toolbox/maths/AxisVectors.h"
#include "morvana/toolbox/maths/Ranges.h"

namespace Morvana {

/// The signed angle in degrees from `a` to `b` in the ground plane (x, z): positive clockwise seen from above.
float GroundAngle(Engine::Vector3 a, Engine::Vector3 b);

/// Where the strip compass's band must go: the fraction of the band for a heading, and the scroll that centres it.
struct StripCompassPose {
    /// The heading after the offset, wrapped into [-180, 180].
    float heading = 0;
    /// The band's fraction that shows it.
    float fraction = 0;
};
StripCompassPose StripCompassFor(Engine::Vector3 cameraForward, Engine::Vector3 cameraUp, Engine::Vector3 north,
                                 float rotationOffset);

/// A strip of cardinal marks scrolled every frame so that the camera's heading is in its middle.
class Compass : public Engine::Component {
public:
    Engine::Ref<Engine::Object> northTarget;
    float rotationOffset = 0;
    /// Not read.
    AxisVector3 rotationAxis;
    Engine::Ref<Engine::ScrollView> scrollRect;

    // The last frame's values, for inspection.
    float _c = 0;
    float _h = 0;
    float centerX = 0;
    float sizeX = 0;
    float offset = 0;
    float scrollPos = 0;
    float result = 0;

    /// The camera that draws the compass: the first enabled one whose mask holds the compass's layer.
    Engine::Ref<Engine::Camera> TargetCamera();
    void UpdateRotation();
    void Init() { mIsInit = true; }

    static void Describe(Engine::Type<Compass>& type);

private:
    void OnEnabled() override { Init(); }
    void OnDisabled() override { mIsInit = false; }
    void OnFrame() override { Init(); }
    void OnLateFrame() override { UpdateRotation(); }

    Engine::Ref<Engine::Camera> GetTargetCamera() const;

    bool mIsInit = false;
    Engine::Ref<Engine::Camera> mCachedCamera;
};

/// A dial of the eight cardinal marks, repeated round the circle, turned every frame against the main camera's yaw.
class RoundCompass : public Engine::Component {
public:
    /// One ring's marks.
    struct Orientations {
        Engine::Ref<Engine::UiRect> north;
        Engine::Ref<Engine::UiRect> northEast;
        Engine::Ref<Engine::UiRect> east;
        Engine::Ref<Engine::UiRect> southEast;
        Engine::Ref<Engine::UiRect> south;
        Engine::Ref<Engine::UiRect> southWest;
        Engine::Ref<Engine::UiRect> West;
        Engine::Ref<Engine::UiRect> northWest;

        static void Describe(Engine::Type<Orientations>& type);
    };

    std::vector<Orientations> compassItems;
    /// 1 to 5.
    int iteration = 1;
    /// Degrees left free at each end of a mark's arc, 0 to 20.
    float lineSpace = 2;
    bool invertRotation = false;
    Engine::Ref<Engine::Object> northTr;
    Engine::Ref<Engine::Object> orientationParent;
    Engine::Prototype<Engine::UiRect> orientationBlueprint;
    Engine::Ref<Engine::UiRect> parentToRotate;
    std::string prefixTerm = "Orientations/";

    float StepAngle() const { return mStepAngle; }
    /// Builds the marks again.
    void Refresh();
    Engine::UiRect* Create(const std::string& _label, int _index, int _currentIteration);
    /// The dial's rotation about z for the two yaws.
    static float DialAngle(float northYaw, float cameraYaw, int iteration, bool invert);

    static void Describe(Engine::Type<RoundCompass>& type);

private:
    void OnLateFrame() override;

    float mStepAngle = 45;
};

} // namespace Morvana
