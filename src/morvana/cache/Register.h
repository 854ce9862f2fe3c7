#pragma once

namespace Morvana {

void RegisterCache();

} // namespace Morvana
