#pragma once

#include "engine/input/Gesture.h"

#include <optional>

namespace Morvana {

/// The base of the components that follow drags, pinches and the wheel anywhere on the screen that the UI leaves free.
class GestureDriven : public Engine::Component {
public:
    static void Describe(Engine::Type<GestureDriven>& type);

protected:
    /// What the gesture must be set to recognise.
    enum class Needs { Translation, Scaling, TranslationAndScaling, Everything };

    /// What the gesture must recognise for this component; nothing if it makes do with whatever it is set to.
    virtual std::optional<Needs> NeededGesture() const { return std::nullopt; }

    Engine::TransformGesture& GetGesture() const;
    /// Logs an error, under `tag`, if the gesture is missing or set to recognise too little.
    void CheckGesture(std::string_view tag = "CameraFlyTouch") const;

    // Listening ends when the component is disabled.
    void ListenToGesture();
    void ListenToWheel();
    void OnDisabled() override;

    virtual void OnGestureStarted() {}
    virtual void OnGestureStep() {}
    virtual void OnGestureCompleted() {}
    /// `wheel` is a tenth for each notch forward, and never 0.
    virtual void OnWheel(float /*wheel*/, const Engine::Pointer& /*mouse*/) {}

private:
    /// Empty when the gesture recognises what is needed.
    std::string GestureProblem() const;
    void OnPointersUpdated(const std::vector<Engine::Pointer>& pointers);
};

} // namespace Morvana
