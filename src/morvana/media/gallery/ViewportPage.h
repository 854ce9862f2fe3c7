#pragma once

#include "engine/ui/layout/LayoutElement.h"

namespace Morvana {

/// Makes a page of a scroll view as large as the view, whatever the screen: its layout element asks for the view's
/// size, and follows it when the screen turns.
class ViewportPage : public Engine::Component {
public:
    static void Describe(Engine::Type<ViewportPage>& type);

private:
    void OnLateFrame() override;
};

} // namespace Morvana
