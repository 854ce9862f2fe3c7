#pragma once

#include "engine/scene/WiredEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace Engine {

/// Raises an event when it is clicked, or on Enter while it has the focus.
class Button : public Selectable, public ClickHandler, public SubmitHandler {
public:
    WiredEvent<> onClick;

    /// Does what a click does: nothing unless the button is usable.
    void Click();

    void OnClick(PointerEvent& event) override;
    void OnSubmit() override { Click(); }

    static void Describe(Type<Button>& type);
};

} // namespace Engine
