/*
 * Drives a float variable in one of two ways, by a timed move to a goal or by a constant speed
 * applied in each frame. Starting a move clears the speed, and a changed speed stops the move, so
 * the two do not compete for the variable. Both write through one method, which applies the
 * limits.
 */
#include "morvana/bindings/relays/FloatVariableSetter.h"

using namespace Engine;

namespace Morvana {

void FloatVariableSetter::SetSpeed(float speed) {
    // Setting the speed it already has changes nothing, so a speed of 0 given during a smooth move
    // lets that move go on.
    if (std::exchange(currentSpeed, speed) != speed)
        mMove.Stop();
}

void FloatVariableSetter::SetValue(float value) {
    if (!target || value == Value())
        return;
    Stop();
    mMove = Start(MoveSmoothly(value));
}

void FloatVariableSetter::Stop() {
    currentSpeed = 0;
    mMove.Stop();
}

void FloatVariableSetter::SetImmediate(float v) {
    Stop();
    Write(v);
}

float FloatVariableSetter::ClampedValue(float v) const {
    return useLimit.Value() ? Clamp(v, minValue.Value(), maxValue.Value()) : v;
}

void FloatVariableSetter::Write(float value) const {
    if (target)
        target->Set(ClampedValue(value));
}

void FloatVariableSetter::OnFrame() {
    // Reaching a limit does not clear the speed. With a maximum of 10, a value of 9.9 and a step
    // of 0.3, it writes 10, and does so again in later frames.
    if (currentSpeed != 0)
        Write(Value() + currentSpeed * Time::Delta());
}

Routine FloatVariableSetter::MoveSmoothly(float goal) {
    const float start = Value();
    // The goal itself is not limited: from 0 to 20 with a maximum of 10, the variable arrives
    // halfway through the time and stays there. The last step writes the goal itself, free of
    // rounding.
    Routine move = Over(smoothValueTime.Value(), [&](float t) { Write(t < 1 ? SmoothStep(start, goal, t) : goal); });
    AWAIT(move);
}

void FloatVariableSetter::Describe(Type<FloatVariableSetter>& type) {
    using Self = FloatVariableSetter;
    type.Setting("target", &Self::target)
        .Setting("smoothValueTime", &Self::smoothValueTime)
        .Setting("useLimit", &Self::useLimit)
        .Setting("minValue", &Self::minValue)
        .Setting("maxValue", &Self::maxValue)
        .Setting("currentSpeed", &Self::currentSpeed, &Self::SetSpeed)
        .Property("Speed", &Self::Speed, &Self::SetSpeed)
        .Property("Value", &Self::Value, &Self::SetValue)
        .Operation("IncreaseSpeed", &Self::IncreaseSpeed)
        .Operation("DecreaseSpeed", &Self::DecreaseSpeed)
        .Operation("IncreaseValue", &Self::IncreaseValue)
        .Operation("DecreaseValue", &Self::DecreaseValue)
        .Operation("Stop", &Self::Stop)
        .Operation("SetImmediate", &Self::SetImmediate);
}

} // namespace Morvana
