#pragma once

#include "engine/input/Input.h"
#include "engine/ui/canvas/UiRect.h"
#include "support/EngineTest.h"

namespace Testing {

/// Operates a UI as a user would, through the real input path. Every action runs the frames that it takes.
class WidgetTest : public EngineTest {
protected:
    /// Loads the JSON list of objects under "/UI", a canvas that fills the screen, and lays them out.
    void LoadUi(std::string_view children);

    /// The screen point at a fraction of an object's rectangle, from its lower left corner.
    static Engine::Vector2 PointOn(std::string_view path, Engine::Vector2 fraction = {0.5f, 0.5f});
    /// Left, top, width and height within the parent's rectangle, with y pointing down.
    static Engine::Rect PlaceOf(std::string_view path);

    void Tap(Engine::Vector2 point);
    void Tap(std::string_view path) { Tap(PointOn(path)); }
    void Click(Engine::Vector2 point, Engine::PointerButton button = Engine::PointerButton::Left);
    /// Presses a finger and moves it over ten frames, leaving it down.
    void Swipe(Engine::Vector2 from, Engine::Vector2 to, int finger = 0);
    void Lift(int finger = 0);
    void Press(Engine::Key key, Engine::Key modifier = Engine::Key::None);
    void Write(std::string text);

    /// Collects what an event is raised with.
    template <class Argument>
    auto Record(Engine::Event<Argument>& event) {
        const auto values = std::make_shared<std::vector<std::remove_cvref_t<Argument>>>();
        event.Add(&listener, [values](Argument value) { values->push_back(value); });
        return values;
    }
};

} // namespace Testing
