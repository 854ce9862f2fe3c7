#pragma once

#include "engine/base/Files.h"
#include "engine/base/Maths.h"
#include "morvana/toolbox/maths/IntVectors.h"

namespace Morvana {

/// The size of the same shape whose longer side is `longest`; halves round to even.
IntVector2 ScaleToLongestSide(IntVector2 size, int longest);

/// Logs the file's name and writes it, making its folder. False, after logging why, when that fails.
bool WriteCapture(const std::string& file, Engine::ByteView content);

} // namespace Morvana
