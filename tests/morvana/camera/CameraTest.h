/*
 * Gives the camera tests short calls for input and positions: presses, drags, taps and wheel turns
 * go into the engine's shared Input, and frames are then run to play them out. Press, MoveTo and
 * Release work on one count of fingers that are down, so a gesture calls them in that order.
 * Points are compared by their distance, so one tolerance covers the three axes together.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace Testing {

MATCHER_P4(IsNearWithin, x, y, z, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return Engine::Distance(arg, Engine::Vector3(x, y, z)) <= tolerance;
}

inline auto IsAt(float x, float y, float z, float tolerance = 0.005f) {
    return IsNearWithin(x, y, z, tolerance);
}

/// Drives cameras with fingers and the mouse, on the default screen of 1280 by 800. Each call takes one frame for each
/// thing that it does.
class CameraTest : public EngineTest {
protected:
    using Points = std::vector<Engine::Vector2>;
    static constexpr Engine::Vector2 kCentre{640, 400};

    // Ids go on from the fingers already down, so a second Press adds fingers to the gesture.
    void Press(const Points& fingers) {
        for (const Engine::Vector2 finger : fingers)
            Engine::Input::Get().PressFinger(mFingersDown++, finger);
        Step();
    }

    void MoveTo(const Points& fingers) {
        // Ids start at 0 here: the first point belongs to the finger that was pressed first.
        for (int finger = 0; finger < std::ssize(fingers); ++finger)
            Engine::Input::Get().MoveFinger(finger, fingers[finger]);
        Step();
    }

    void Release() {
        // Counting back to 0 lets the next Press hand out the ids that MoveTo expects.
        while (mFingersDown > 0)
            Engine::Input::Get().ReleaseFinger(--mFingersDown);
        Step();
    }

    void Tap(Engine::Vector2 position) {
        Press({position});
        Release();
    }

    void TapOn(const Engine::Camera& camera, Engine::Vector3 point) { Tap(camera.WorldToScreen(point).XY()); }

    void RightDrag(Engine::Vector2 from, Engine::Vector2 to) {
        Engine::Input& input = Engine::Input::Get();
        input.MoveMouse(from);
        input.SetMouseButton(Engine::PointerButton::Right, true);
        input.MoveMouse(to);
        input.SetMouseButton(Engine::PointerButton::Right, false);
        Step(3);
    }

    void Wheel(float notches, Engine::Vector2 position = kCentre) {
        Engine::Input::Get().MoveMouse(position);
        Engine::Input::Get().TurnWheel({0, notches});
        Step();
    }

    /// Switches an object off and on again within one frame.
    static void Blink(Engine::Object& object) {
        object.SetActive(false);
        object.SetActive(true);
    }

private:
    int mFingersDown = 0;
};

} // namespace Testing
