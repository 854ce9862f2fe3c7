#include "morvana/ui/Register.h"

#include "morvana/ui/tween/UiAlphaFade.h"

using namespace Engine;

namespace Morvana {

void RegisterUiToolkit() {
    RegisterTypes<UiAlphaFade>();
}

} // namespace Morvana
