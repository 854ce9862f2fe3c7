/*
 * Helpers for saving captures: fitting a size, stamping a time, finding a free name and writing
 * the bytes.
 */
#include "morvana/render/internal/capture/CaptureFiles.h"

#include "engine/base/Log.h"
#include "engine/device/Device.h"

#include <fmt/chrono.h>

using namespace Engine;

namespace Morvana {

IntVector2 ScaleToLongestSide(IntVector2 size, int longest) {
    // The 1 keeps an empty size from dividing by zero, so 0x0 stays 0x0. For 1920x1080 and a
    // longest side of 256 the factor is 0.1333, giving 256x144.
    const float factor = float(longest) / float(std::max({size.x, size.y, 1}));
    return {RoundToInt(factor * float(size.x)), RoundToInt(factor * float(size.y))};
}

std::string LocalTimeStamp() {
    return fmt::format("{:%Y%m%d_%H%M%S}",
                       fmt::localtime(std::chrono::system_clock::to_time_t(Device::Current().utcNow())));
}

std::string UnusedFileName(const std::string& folder, const std::string& stem, const std::string& extension) {
    std::string path = fmt::format("{}/{}{}", folder, stem, extension);
    // A folder of that name counts as taken too. Numbering starts at 2 because the bare stem
    // stands for the first.
    for (int number = 2; Files::IsFile(path) || Files::IsFolder(path); ++number)
        path = fmt::format("{}/{}_{}{}", folder, stem, number, extension);
    return path;
}

bool WriteCapture(const std::string& file, ByteView content) {
    Log::Info("Save screenshot to path : {}", file);
    try {
        Files::Write(file, content);
        return true;
    } catch (const FileError& error) {
        Log::Error("Cannot save the capture: {}", error.what());
        return false;
    }
}

} // namespace Morvana
