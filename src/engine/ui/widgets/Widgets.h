#pragma once

namespace Engine {

/// Registers the layout components, the UI's events and the widgets.
void RegisterWidgets();

} // namespace Engine
