#pragma once

namespace Morvana {

void RegisterCameras();

} // namespace Morvana
