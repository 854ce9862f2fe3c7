#pragma once

namespace Morvana {

void RegisterShell();

} // namespace Morvana
