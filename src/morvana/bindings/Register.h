#pragma once

namespace Morvana {

void RegisterBindings();

} // namespace Morvana
