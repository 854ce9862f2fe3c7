#pragma once

#include "engine/scene/Component.h"
#include "morvana/data/References.h"

namespace Morvana {

/// Moves a float variable smoothly to a value, or on and on at a speed, optionally within limits.
class FloatVariableSetter : public Engine::Component {
public:
    Engine::Shared<FloatVariable> target;
    /// In seconds.
    FloatReference smoothValueTime;
    BooleanReference useLimit;
    FloatReference minValue;
    FloatReference maxValue;

    /// In units a second. A new speed ends a smooth move.
    float Speed() const { return currentSpeed; }
    void SetSpeed(float speed);
    void IncreaseSpeed(float v) { SetSpeed(currentSpeed + v); }
    void DecreaseSpeed(float v) { SetSpeed(currentSpeed - v); }

    /// Writing starts a smooth move.
    float Value() const { return target ? target->Value() : 0; }
    void SetValue(float value);
    void IncreaseValue(float v) { SetValue(Value() + v); }
    void DecreaseValue(float v) { SetValue(Value() - v); }

    void Stop();
    void SetImmediate(float v);
    float ClampedValue(float v) const;

    static void Describe(Engine::Type<FloatVariableSetter>& type);

private:
    void OnFrame() override;
    void OnDisabled() override { Stop(); }

    void Write(float value) const;
    Engine::Routine MoveSmoothly(float goal);

    float currentSpeed = 0;
    Engine::RoutineHandle mMove;
};

} // namespace Morvana
