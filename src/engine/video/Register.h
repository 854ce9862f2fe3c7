#pragma once

namespace Engine {

void RegisterVideo();

} // namespace Engine
