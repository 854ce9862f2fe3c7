#pragma once

#include "engine/base/Files.h"
#include "engine/base/Maths.h"
#include "morvana/toolbox/maths/IntVectors.h"

namespace Morvana {

/// The size of the same shape whose longer side is `longest`; halves round to even.
IntVector2 ScaleToLongestSide(IntVector2 size, int longest);

/// The device's local time as "yyyyMMdd_HHmmss", which sorts as it reads.
std::string LocalTimeStamp();

/// `folder/stem.extension`, or the first of `folder/stem_2.extension`, `_3`... that no file has taken yet.
std::string UnusedFileName(const std::string& folder, const std::string& stem, const std::string& extension);

/// Logs the file's name and writes it, making its folder. False, after logging why, when that fails.
bool WriteCapture(const std::string& file, Engine::ByteView content);

} // namespace Morvana
