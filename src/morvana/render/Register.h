#pragma once

namespace Morvana {

void RegisterSceneRendering();

} // namespace Morvana
