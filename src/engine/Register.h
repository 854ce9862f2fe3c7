#pragma once

namespace Engine {

/// Makes the types, importers and systems of every engine library known. Call it once, before the first `Runtime`.
void RegisterEngine();

} // namespace Engine
