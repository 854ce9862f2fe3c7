#pragma once

namespace Morvana {

void RegisterMotion();

} // namespace Morvana
