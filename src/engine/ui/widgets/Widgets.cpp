/*
 * Makes the UI's component types known to the engine in one call: the layout components, then the
 * widgets headed by their base Selectable, and the UI events last.
 */
#include "engine/ui/widgets/Widgets.h"

#include "engine/ui/events/PointerRouter.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/FlowLayout.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/StackLayout.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/PageSnapView.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

namespace Engine {

void RegisterWidgets() {
    RegisterTypes<LayoutElement, HorizontalLayout, VerticalLayout, GridLayout, FlowLayout, ContentFitter,
                  AspectFitter>();
    // ToggleGroup is listed beside Toggle because it is a component of its own, derived from
    // Component and not from Selectable.
    RegisterTypes<Selectable, Button, Toggle, ToggleGroup, Slider, Scrollbar, ScrollView, PageSnapView, ScrollToCenter,
                  Dropdown, RichDropdown, InputField, RichInputField>();
    RegisterUiEvents();
}

} // namespace Engine
