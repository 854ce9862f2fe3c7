#include "morvana/shell/sources/ServerPaths.h"

#include "engine/assets/Resources.h"
#include "engine/device/Device.h"

using namespace Engine;

namespace Morvana {

std::string ServerPathSO::ServerPathBase::GetTypeBase() const {
    const Device::Folders& folders = Device::Current().folders;
    switch (pathType) {
    case ServerPathType::StreamingAssetPath:
        return folders.readOnlyData;
    case ServerPathType::ApplicationDataPath:
        return folders.application;
    case ServerPathType::PersistentCachePath:
        return folders.persistent;
    case ServerPathType::TemporaryCachePath:
        return folders.temporary;
    default:
        return "";
    }
}

std::string ServerPathSO::ServerPathBase::GetPath(bool useRelease) const {
    if (!useRelease)
        return GetTypeBase() + postPathDebug;
    const Json& configured = Device::Current().configuration["servers"][name];
    return GetTypeBase() + (configured.IsText() ? configured.AsText() : postPathRelease);
}

std::string ServerPathSO::GetPath(const std::string& pathItemName, bool useRelease) const {
    const auto item = std::ranges::find(serverPathList, pathItemName, &ServerPathItem::name);
    if (item == serverPathList.end()) {
        Log::Error("Cant find path item : {}", pathItemName);
        return "";
    }
    const auto base = std::ranges::find(baseServerList, item->basePathName, &ServerPathBase::name);
    if (base == baseServerList.end()) {
        Log::Error("Cant find path a server base for item : {}", pathItemName);
        return "";
    }
    return base->GetPath(useRelease) + item->postPath;
}

std::string ServerPathSingleton::GetPath(const std::string& pathKeyName) {
    ServerPathSingleton* registry = Instance();
    return registry ? registry->GetPathFunction(pathKeyName) : "";
}

std::string ServerPathSingleton::GetPathFunction(const std::string& pathKeyName) {
    Init();
    for (const Shared<ServerPathSO>& table : mServerPathList)
        if (std::string path = table->GetPath(pathKeyName); !path.empty())
            return path;
    return "";
}

void ServerPathSingleton::Init() {
    if (std::exchange(mIsInit, true))
        return;
    LoadServerPathResources();
    GetObject().KeepAcrossScenes();
}

void ServerPathSingleton::LoadServerPathResources(std::string_view resourcePath) {
    LoadServerPathResources(Resources::LoadAll<ServerPathSO>(resourcePath));
}

void ServerPathSingleton::LoadServerPathResources(std::span<const Shared<ServerPathSO>> assets) {
    for (const Shared<ServerPathSO>& asset : assets)
        LoadServerPathResources(asset);
}

void ServerPathSingleton::LoadServerPathResources(const Shared<ServerPathSO>& asset) {
    asset->useReleasePath = true;
    if (std::ranges::any_of(mServerPathList,
                            [&](const auto& known) { return known->serverDbName == asset->serverDbName; }))
        Log::Warning("Server DB already exits in list : {}", asset->serverDbName);
    else
        mServerPathList.push_back(asset);
}

void ServerPathSO::ServerPathBase::Describe(Type<ServerPathBase>& type) {
    type.Setting("name", &ServerPathBase::name)
        .Setting("pathType", &ServerPathBase::pathType)
        .Setting("postPathRelease", &ServerPathBase::postPathRelease)
        .Setting("postPathDebug", &ServerPathBase::postPathDebug);
}

void ServerPathSO::ServerPathItem::Describe(Type<ServerPathItem>& type) {
    type.Setting("name", &ServerPathItem::name)
        .Setting("basePathName", &ServerPathItem::basePathName)
        .Setting("postPath", &ServerPathItem::postPath);
}

void ServerPathSO::Describe(Type<ServerPathSO>& type) {
    type.Setting("serverDbName", &ServerPathSO::serverDbName)
        .Setting("useReleasePath", &ServerPathSO::useReleasePath)
        .Setting("baseServerList", &ServerPathSO::baseServerList)
        .Setting("serverPathList", &ServerPathSO::serverPathList);
}

void ServerPathObject::Describe(Type<ServerPathObject>& type) {
    type.Setting("serverKeyName", &ServerPathObject::serverKeyName);
}

} // namespace Morvana
