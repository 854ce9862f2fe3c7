#pragma once

namespace Morvana {

void RegisterPlugins();

} // namespace Morvana
