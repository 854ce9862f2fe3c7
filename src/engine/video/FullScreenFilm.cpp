/*
 * Hands a film to the installed system player, or without one, to the device's URL opener.
 */
#include "engine/video/FullScreenFilm.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/device/Device.h"
#include "engine/net/Url.h"

namespace Engine {

FullScreenFilm::Player& FullScreenFilm::SystemPlayer() {
    // Returned by reference, so that a build can assign its player here.
    static PerRun<Player> player;
    return *player;
}

void FullScreenFilm::Play() const {
    if (SystemPlayer())
        return SystemPlayer()(*this);
    const Device& device = Device::Current();
    const bool isAddress = path.find("://") != std::string::npos;
    const std::string url = isAddress ? path : ToUrl(Paths::Join(device.folders.readOnlyData, path));
    Log::Info("This device has no full-screen film player: opening {}", url);
    device.openUrl(url);
}

} // namespace Engine
