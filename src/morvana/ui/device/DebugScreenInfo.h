#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/text/TextOverlay.h"

#include <memory>

namespace Morvana {

/// Shows the screen's size and density, the orientation, the mouse buttons and the touches over everything else, for
/// testing on devices.
class DebugScreenInfo : public Engine::Component {
public:
    /// In pixels from the screen's top left corner, as an immediate-mode box is placed.
    Engine::Rect displayRect{10, 10, 560, 150};
    bool showTouchPoints = false;

    /// What the overlay shows now, one line each.
    std::vector<std::string> Lines() const;
    std::string Text() const;

    static void Describe(Engine::Type<DebugScreenInfo>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    std::unique_ptr<Engine::TextOverlay> mOverlay;
};

} // namespace Morvana
