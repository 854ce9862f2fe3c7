/*
 * Holds the separate steps of fetching a map tile, for a caller that starts a request, waits until
 * it has ended and only then asks for its picture.
 */
#include "morvana/map/internal/tiles/TileDownload.h"

#include "engine/base/Log.h"
#include "engine/image/Codecs.h"

namespace Morvana::TileDownload {

using namespace Engine;

void LogProgress(const std::vector<TileInfo>& tiles, size_t index) {
    Log::Info("Downloading : {}/{} -> {}", index + 1, tiles.size(), tiles[index].MaskedUrl());
}

WebRequest Start(const TileInfo& tile) {
    WebRequest request(tile.url);
    request.Send();
    return request;
}

std::optional<Bitmap> Picture(const WebRequest& request, const TileInfo& tile) {
    if (!request.IsSuccess()) {
        Log::Error("Error for tile : {} ---> {}", tile.ToString(), request.Error());
        return std::nullopt;
    }
    // A reply that cannot be decoded gives the same empty result as a failed request; other
    // exceptions pass through.
    try {
        return DecodeImage(request.Data());
    } catch (const ImageError&) {
        return std::nullopt;
    }
}

void LogMissing(const TileInfo& tile) {
    Log::Error("Error no texture found for tile : {}", tile.ToString());
}

} // namespace Morvana::TileDownload
