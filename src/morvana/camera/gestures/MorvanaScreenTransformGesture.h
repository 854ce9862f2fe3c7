#pragma once

#include "morvana/camera/gestures/GestureDriven.h"
#include "morvana/camera/gestures/GesturePointerFilter.h"
#include "morvana/data/References.h"

namespace Morvana {

/// Writes its object's drag, twist and pinch to four variables.
///
/// The position returns to zero between gestures; the rotation and the scale keep their last step.
class MorvanaScreenTransformGesture : public GestureDriven {
public:
    enum class InputType {
        CumulatedPixelScreenPosition,
        CumulatedNormalizedScreenPosition,
        DeltaPixelScreenPosition,
        DeltaNormalizedScreenPosition
    };

    GesturePointerFilter gestureFilter;
    FloatReference scaleX{1};
    FloatReference scaleY{1};
    FloatReference scaleRotation{1};
    FloatReference scaleScale{1};
    InputType inputType = InputType::DeltaNormalizedScreenPosition;
    Engine::Shared<FloatVariable> inputX;
    Engine::Shared<FloatVariable> inputY;
    Engine::Shared<FloatVariable> inputRotation;
    Engine::Shared<FloatVariable> inputScale;

    static void Describe(Engine::Type<MorvanaScreenTransformGesture>& type);

private:
    void OnEnabled() override;
    void OnGestureStarted() override { SendRest(); }
    void OnGestureStep() override;
    void OnGestureCompleted() override { SendRest(); }

    void SendRest();
    void SendInput();

    Engine::Vector2 mOutputValue;
    float mDeltaRotation = 0;
    float mDeltaScale = 0; ///< The factor less 1.
};

/// Holds pan settings, and does nothing with them.
class TouchPanNavAbstractBehaviour : public Engine::Component {
public:
    Engine::Vector2 panSpeed;
    bool invertXAxis = false;
    bool invertYAxis = false;
    float velocityFactor = 0.9f;

    static void Describe(Engine::Type<TouchPanNavAbstractBehaviour>& type);
};

} // namespace Morvana
