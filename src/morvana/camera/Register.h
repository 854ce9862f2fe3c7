#pragma once

namespace Morvana {

void RegisterCamera();

} // namespace Morvana
