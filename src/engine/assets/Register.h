#pragma once

namespace Engine {

void RegisterAssets();

} // namespace Engine
