#pragma once

namespace Morvana {

void RegisterBuilding();

} // namespace Morvana
