#pragma once

#include "engine/base/Files.h"

namespace Morvana {

/// Writes a file for the authors into "__Builds/LocalisationMap", beside the application's content, and logs its path.
void WriteMapExport(std::string_view fileName, Engine::ByteView content);

} // namespace Morvana
