/*
 * Holds the parts of asset loading that don't depend on the asset's type, and the download of a
 * sprite from a URL. Failures are logged and come back as null, so callers have to test the
 * result.
 */
#include "morvana/shell/sources/MorvanaAssetLoader.h"

#include "engine/base/Log.h"
#include "engine/base/text/Text.h"
#include "engine/device/Device.h"
#include "engine/net/Url.h"
#include "engine/render/TextureRequest.h"

using namespace Engine;

namespace Morvana {

bool BaseMorvanaAssetLoaderNonGeneric::IsUsablePath(std::string_view path) {
    return !Text::IsBlank(path);
}

std::string BaseMorvanaAssetLoaderNonGeneric::StreamingAssetUrl(std::string_view path) {
    return ToUrl(Paths::Join(Device::Current().folders.readOnlyData, path));
}

std::string BaseMorvanaAssetLoaderNonGeneric::RemoteUrl(std::string_view path) {
    return ToUrl(path);
}

std::string BaseMorvanaAssetLoaderNonGeneric::FailureText(SourceType source, std::string_view path) {
    return fmt::format("[Morvana asset loader] Cannot load asset at path {} -- {}", EnumName(source), path);
}

// A null result has two causes. Only a resource that exists but has another type is logged here; a
// missing one just returns null.
Shared<Asset> BaseMorvanaAssetLoaderNonGeneric::LoadResource(const std::string& path, const TypeInfo& type) {
    const Shared<Asset> asset = Resources::Load(path, type);
    if (!asset && Resources::Exists(path))
        Log::Error("[Morvana asset loader] The resource {} is no {}", path, type.Name());
    return asset;
}

// `url` is taken by value, so the coroutine has its own copy while it is suspended.
Task<Shared<Sprite>> MorvanaSpriteAsset::GetUrlAsync(std::string url) {
    const TextureRequest request(url);
    AWAIT(request);
    if (request.IsSuccess())
        co_return Sprite::Of(request.Result());

    // The response body is logged only for an HTTP error; for other failures that part stays
    // empty.
    const WebRequest& web = request.Web();
    Log::Error("Asset download error : {} =>{}\n response :{}", web.StatusCode(), request.Error(),
               web.IsHttpError() ? web.Text() : "");
    co_return nullptr;
}

void MorvanaSpriteAsset::Describe(Type<MorvanaSpriteAsset>& type) {
    DescribeSettings(type);
}

} // namespace Morvana
