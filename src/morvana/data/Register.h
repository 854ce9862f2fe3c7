#pragma once

namespace Morvana {

void RegisterData();

} // namespace Morvana
