#pragma once

namespace Morvana {

void RegisterUiToolkit();

} // namespace Morvana
