#pragma once

namespace Engine {

void RegisterLocale();

} // namespace Engine
