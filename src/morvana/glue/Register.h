#pragma once

namespace Morvana {

void RegisterGlue();

} // namespace Morvana
