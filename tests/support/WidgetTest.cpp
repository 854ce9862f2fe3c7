/*
 * Loads widgets from JSON under one canvas and drives them with simulated fingers, mouse and keys.
 * Each input is followed by a step, so that the engine sees it before the next one comes.
 */
#include "support/WidgetTest.h"

using namespace Engine;

namespace Testing {

void WidgetTest::LoadUi(std::string_view children) {
    LoadObjects(fmt::format(R"([{{"name": "UI", "components": [{{"type": "Canvas"}}], "children": {}}}])", children));
    Step(2);
}

// A fraction of (0, 0) is the lower left corner and (1, 1) the upper right.
Vector2 WidgetTest::PointOn(std::string_view path, Vector2 fraction) {
    const UiRect& rect = ComponentAt<UiRect>(path);
    return rect.LocalToScreen(rect.LocalRect().Min() + rect.Size() * fraction);
}

// Measures from the parent's top left corner, y downwards, so the widget must have a parent
// rectangle. In a parent from 0 to 100, a child 20 high with its low edge at 70 has y = 100 - 70 -
// 20 = 10.
Rect WidgetTest::PlaceOf(std::string_view path) {
    const UiRect& rect = ComponentAt<UiRect>(path);
    const Rect parent = rect.ParentRect()->LocalRect();
    const Vector2 low = rect.GetObject().LocalPosition().XY() + rect.LocalRect().Min();
    return {{low.x - parent.x, parent.Max().y - low.y - rect.Size().y}, rect.Size()};
}

void WidgetTest::Tap(Vector2 point) {
    Input::Get().PressFinger(0, point);
    Step();
    Lift();
}

void WidgetTest::Click(Vector2 point, PointerButton button) {
    Input::Get().MoveMouse(point);
    Step();
    for (const bool down : {true, false}) {
        Input::Get().SetMouseButton(button, down);
        Step();
    }
}

// Leaves the finger down at the end, so Lift has to follow to end the touch.
void WidgetTest::Swipe(Vector2 from, Vector2 to, int finger) {
    Input::Get().PressFinger(finger, from);
    Step();
    for (int step = 1; step <= 10; ++step) {
        Input::Get().MoveFinger(finger, Lerp(from, to, float(step) / 10));
        Step();
    }
}

void WidgetTest::Lift(int finger) {
    Input::Get().ReleaseFinger(finger);
    Step();
}

// The modifier goes first both down and up, one key a step; with none, the key goes alone.
void WidgetTest::Press(Key key, Key modifier) {
    for (const bool down : {true, false})
        for (const Key each : {modifier, key})
            if (each != Key::None) {
                Input::Get().SetKey(each, down);
                Step();
            }
}

void WidgetTest::Write(std::string text) {
    Input::Get().TypeText(std::move(text));
    Step();
}

} // namespace Testing
