#pragma once

namespace Morvana {

/// Registers the engine and every library of the framework. Call it once, before the first `Engine::Runtime`.
void RegisterFramework();

} // namespace Morvana
