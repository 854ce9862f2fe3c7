#pragma once

namespace Morvana {

void RegisterToolbox();

} // namespace Morvana
