/*
 * Plays a script's touches and mouse actions through `Input`, and steps frames until they have
 * been taken in. `mOffsets` tells which device is meant: one entry for each finger, or none for
 * the mouse. `mDown` allows one press at a time, from `PutDown` to `Release`.
 */
#include "player/script/Hand.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "player/script/Words.h"

using namespace Engine;

namespace Morvana {

void Hand::Press(Vector2 centre, int fingers) {
    const float spacing = 32 * Device::Current().PixelsPerPoint();
    std::vector<Vector2> offsets;
    // Centres the row on the point: two fingers lie 16 points to either side, three at -32, 0 and
    // 32.
    for (int finger = 0; finger < fingers; ++finger)
        offsets.emplace_back((finger - (fingers - 1) / 2.0f) * spacing, 0);
    PutDown(centre, std::move(offsets));
}

void Hand::MoveTo(Vector2 centre, int frames) {
    const Vector2 start = mCentre;
    // Starts at 1 because the hand is already at the start, and ends exactly on the goal: four
    // frames reach 0.25, 0.5, 0.75 and 1 of the way.
    for (int frame = 1; frame <= frames; ++frame)
        Place(Lerp(start, centre, float(frame) / frames));
}

void Hand::Release() {
    if (!std::exchange(mDown, false))
        throw ScriptFailure("nothing is pressed");
    if (mOffsets.empty())
        Input::Get().SetMouseButton(PointerButton::Right, false);
    for (int finger = 0; finger < std::ssize(mOffsets); ++finger)
        Input::Get().ReleaseFinger(finger);
    // With no offsets left, a later move goes to the mouse.
    mOffsets.clear();
    Deliver();
}

void Hand::Pinch(Vector2 centre, float factor, float degrees, int frames) {
    // The fingers are never farther apart than this, so that they fit on a phone.
    const float widest = 200 * Device::Current().PixelsPerPoint();
    // The wider end of the gesture gets the full width. For a factor of 2 the fingers go from 50
    // to 100 points off the centre, for 0.5 from 100 to 50.
    const float radius = widest / 2 / std::max(factor, 1.0f);
    PutDown(centre, {{-radius, 0}, {radius, 0}});
    for (int frame = 1; frame <= frames; ++frame) {
        const float t = float(frame) / frames;
        const float angle = degrees * t * kDegreesToRadians;
        // The power makes each frame scale by the same ratio: on the way to a factor of 4, the
        // scale is 2 at half time.
        const Vector2 offset = Vector2(std::cos(angle), std::sin(angle)) * radius * std::pow(factor, t);
        mOffsets = {-offset, offset};
        Place(centre);
    }
    Release();
}

void Hand::TurnWheel(Vector2 position, float notches) {
    Input::Get().MoveMouse(position);
    Input::Get().TurnWheel({0, notches});
    Deliver();
}

void Hand::PutDown(Vector2 centre, std::vector<Vector2> offsets) {
    if (std::exchange(mDown, true))
        throw ScriptFailure("the last press was not released");
    mCentre = centre;
    mOffsets = std::move(offsets);
    if (mOffsets.empty()) {
        // The pointer moves first, so that the button goes down at the new place.
        Input::Get().MoveMouse(centre);
        Input::Get().SetMouseButton(PointerButton::Right, true);
    }
    for (int finger = 0; finger < std::ssize(mOffsets); ++finger)
        Input::Get().PressFinger(finger, centre + mOffsets[finger]);
    Deliver();
}

void Hand::Place(Vector2 centre) {
    mCentre = centre;
    if (mOffsets.empty())
        Input::Get().MoveMouse(centre);
    for (int finger = 0; finger < std::ssize(mOffsets); ++finger)
        Input::Get().MoveFinger(finger, centre + mOffsets[finger]);
    Deliver();
}

void Hand::Deliver() {
    // Runs one frame even with an empty queue, so that each part of a gesture takes time.
    do
        mStepFrame();
    while (Input::Get().HasQueuedEvents());
}

} // namespace Morvana
