#pragma once

namespace Morvana {

void RegisterRender();

} // namespace Morvana
