/*
 * Finds the export folder from the current device's application folder at each call, writes the
 * content there and then logs the full path.
 */
#include "morvana/map/internal/documents/Exports.h"

#include "engine/base/Log.h"
#include "engine/device/Device.h"

namespace Morvana {

using namespace Engine;

void WriteMapExport(std::string_view fileName, ByteView content) {
    const std::string folder =
        Paths::Join(Paths::Parent(Device::Current().folders.application), "__Builds/LocalisationMap");
    const std::string file = Paths::Join(folder, fileName);
    Files::Write(file, content);
    Log::Info("[UiGPS] Wrote {}", file);
}

} // namespace Morvana
