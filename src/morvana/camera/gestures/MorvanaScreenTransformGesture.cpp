/*
 * Turns the steps of a transform gesture into four scaled floats and writes them to shared
 * variables. A step that passes the filter updates the stored position, twist and pinch, then
 * SendInput multiplies them by their factors and sets the outputs. A rest, sent on enabling and at
 * both ends of a gesture, takes the same path but clears the position alone.
 */
#include "morvana/camera/gestures/MorvanaScreenTransformGesture.h"

using namespace Engine;

namespace Morvana {

void MorvanaScreenTransformGesture::OnEnabled() {
    ListenToGesture();
    SendRest();
}

void MorvanaScreenTransformGesture::OnGestureStep() {
    const TransformGesture& gesture = GetGesture();
    // A refused step sends nothing, so the variables hold their last values rather than drop to
    // zero.
    if (!gestureFilter.IsValid(gesture))
        return;
    const Vector2 deltaPixel = gesture.ScreenPosition() - gesture.PreviousScreenPosition();
    switch (inputType) {
    case InputType::CumulatedPixelScreenPosition:
        // The sum runs from the last rest. Steps of 3 and 4 pixels give 3, then 7, where the delta
        // modes give 3, then 4.
        mOutputValue += deltaPixel;
        break;
    case InputType::CumulatedNormalizedScreenPosition:
        mOutputValue += gesture.NormalizedDelta();
        break;
    case InputType::DeltaPixelScreenPosition:
        mOutputValue = deltaPixel;
        break;
    case InputType::DeltaNormalizedScreenPosition:
        mOutputValue = gesture.NormalizedDelta();
        break;
    }
    mDeltaRotation = gesture.DeltaRotation();
    // Centres the factor on zero, so that no pinch sends 0: 1.05 becomes 0.05 and 0.9 becomes
    // -0.1.
    mDeltaScale = gesture.DeltaScale() - 1;
    SendInput();
}

void MorvanaScreenTransformGesture::SendRest() {
    mOutputValue = {};
    SendInput();
}

void MorvanaScreenTransformGesture::SendInput() {
    // An output that is not set is skipped, so any subset of the four can be wired. The factor is
    // read at each send, so a change to it shows from the next one.
    const auto send = [](const Shared<FloatVariable>& output, const FloatReference& scale, float value) {
        if (output)
            output->Set(scale.Value() * value);
    };
    send(inputX, scaleX, mOutputValue.x);
    send(inputY, scaleY, mOutputValue.y);
    send(inputRotation, scaleRotation, mDeltaRotation);
    send(inputScale, scaleScale, mDeltaScale);
}

void MorvanaScreenTransformGesture::Describe(Type<MorvanaScreenTransformGesture>& type) {
    using Self = MorvanaScreenTransformGesture;
    type.Inherits<GestureDriven>()
        .Setting("gestureFilter", &Self::gestureFilter)
        .Setting("scaleX", &Self::scaleX)
        .Setting("scaleY", &Self::scaleY)
        .Setting("scaleRotation", &Self::scaleRotation)
        .Setting("scaleScale", &Self::scaleScale)
        .Setting("inputType", &Self::inputType)
        .Setting("inputX", &Self::inputX)
        .Setting("inputY", &Self::inputY)
        .Setting("inputRotation", &Self::inputRotation)
        .Setting("inputScale", &Self::inputScale);
}

void TouchPanNavAbstractBehaviour::Describe(Type<TouchPanNavAbstractBehaviour>& type) {
    type.Setting("panSpeed", &TouchPanNavAbstractBehaviour::panSpeed)
        .Setting("invertXAxis", &TouchPanNavAbstractBehaviour::invertXAxis)
        .Setting("invertYAxis", &TouchPanNavAbstractBehaviour::invertYAxis)
        .Setting("velocityFactor", &TouchPanNavAbstractBehaviour::velocityFactor);
}

} // namespace Morvana
