/*
 * Holds the sizing and saving steps that the captures share.
 */
#include "morvana/render/capture/CaptureFiles.h"

#include "engine/base/Log.h"

using namespace Engine;

namespace Morvana {

IntVector2 ScaleToLongestSide(IntVector2 size, int longest) {
    // Fitting 1920 by 1080 to 960 gives 0.5, hence 960 by 540. The 1 prevents a division by zero
    // for an empty size.
    const float factor = float(longest) / float(std::max({size.x, size.y, 1}));
    return {RoundToInt(factor * float(size.x)), RoundToInt(factor * float(size.y))};
}

bool WriteCapture(const std::string& file, ByteView content) {
    Log::Info("Save screenshot to path : {}", file);
    try {
        Files::Write(file, content);
        return true;
    } catch (const FileError& error) {
        // Other kinds of exception still reach the caller.
        Log::Error("Cannot save the capture: {}", error.what());
        return false;
    }
}

} // namespace Morvana
