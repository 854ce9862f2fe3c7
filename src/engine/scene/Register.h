#pragma once

namespace Engine {

void RegisterScene();

} // namespace Engine
