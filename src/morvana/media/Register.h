#pragma once

namespace Morvana {

void RegisterMedia();

} // namespace Morvana
