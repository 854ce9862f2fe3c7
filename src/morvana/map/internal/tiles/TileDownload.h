#pragma once

#include "engine/image/Bitmap.h"
#include "engine/net/WebRequest.h"
#include "morvana/map/tiles/MapProviders.h"

namespace Morvana::TileDownload {

void LogProgress(const std::vector<TileInfo>& tiles, size_t index);
Engine::WebRequest Start(const TileInfo& tile);
/// The picture of a request that has ended. A failed request is logged; a reply that is no picture is not.
std::optional<Engine::Bitmap> Picture(const Engine::WebRequest& request, const TileInfo& tile);
void LogMissing(const TileInfo& tile);

} // namespace Morvana::TileDownload
