/*
 * Plays two or three fingers from one cursor by queuing finger events in Input. Press records
 * where each finger starts, Move places them by the cursor's offset from the first start, and
 * Release ends them and forgets the starts.
 */
#include "engine/input/MouseFingers.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"

namespace Engine {
namespace {

/// Negative, so that no real finger has the same number.
int FingerNumber(std::size_t index) {
    return -1 - int(index);
}

} // namespace

void MouseFingers::Press(Hand hand, Vector2 cursor) {
    Release();
    mHand = hand;
    const Device& device = Device::Current();
    const float points = hand == Hand::Pinch ? 200 : 24;
    // Points to the horizontal middle: on a screen 1000 pixels wide, with the cursor at 800 and
    // one pixel per point, a pinch puts its second finger at 600.
    const Vector2 inwards(Sign(device.ScreenSize().x / 2 - cursor.x) * points * device.PixelsPerPoint(), 0);
    for (int index = 0; index < (hand == Hand::ThreeFingers ? 3 : 2); ++index) {
        mStarts.push_back(cursor + inwards * float(index));
        Input::Get().PressFinger(FingerNumber(index), mStarts.back());
    }
}

void MouseFingers::Move(Vector2 cursor) {
    for (std::size_t index = 0; index < mStarts.size(); ++index) {
        // A pinch's second finger moves opposite: cursor 10 right, finger 10 left.
        const float direction = mHand == Hand::Pinch && index > 0 ? -1 : 1;
        Input::Get().MoveFinger(FingerNumber(index), mStarts[index] + (cursor - mStarts.front()) * direction);
    }
}

void MouseFingers::Release() {
    for (std::size_t index = 0; index < mStarts.size(); ++index)
        Input::Get().ReleaseFinger(FingerNumber(index));
    mStarts.clear();
}

} // namespace Engine
