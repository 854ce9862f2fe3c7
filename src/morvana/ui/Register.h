#pragma once

namespace Morvana {

void RegisterUi();

} // namespace Morvana
