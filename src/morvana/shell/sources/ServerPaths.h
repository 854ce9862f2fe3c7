#pragma once

#include "engine/assets/Asset.h"
#include "morvana/toolbox/SingletonTemplate.h"

namespace Morvana {

/// A table of addresses and folders, so that scenes hold keys instead. It belongs among the built-in resources.
class ServerPathSO : public Engine::Asset {
public:
    enum class ServerPathType {
        StreamingAssetPath,
        ApplicationDataPath,
        PersistentCachePath,
        TemporaryCachePath,
        CustomWebPath
    };

    struct ServerPathBase {
        std::string name;
        ServerPathType pathType = ServerPathType::StreamingAssetPath;
        /// The deployment's configuration replaces it with `servers.NAME`, when it has that.
        std::string postPathRelease;
        std::string postPathDebug;

        std::string GetTypeBase() const;
        std::string GetPath(bool useRelease) const;

        static void Describe(Engine::Type<ServerPathBase>& type);
    };

    struct ServerPathItem {
        std::string name;
        std::string basePathName;
        std::string postPath;

        static void Describe(Engine::Type<ServerPathItem>& type);
    };

    std::string serverDbName;
    bool useReleasePath = true;
    std::vector<ServerPathBase> baseServerList;
    std::vector<ServerPathItem> serverPathList;

    /// The pieces are joined as they stand. An unknown key or base is logged, and gives the empty text.
    std::string GetPath(const std::string& pathItemName, bool useRelease) const;
    std::string GetPath(const std::string& pathItemName) const { return GetPath(pathItemName, useReleasePath); }

    static void Describe(Engine::Type<ServerPathSO>& type);
};

/// Resolves keys through every `ServerPathSO` of the built-in resources, in their order.
class ServerPathSingleton : public SingletonTemplate<ServerPathSingleton> {
public:
    static std::string GetPath(const std::string& pathKeyName);
    std::string GetPathFunction(const std::string& pathKeyName);

    void Init();
    void LoadServerPathResources(std::string_view resourcePath = "");
    void LoadServerPathResources(std::span<const Engine::Shared<ServerPathSO>> assets);
    void LoadServerPathResources(const Engine::Shared<ServerPathSO>& asset);

private:
    std::vector<Engine::Shared<ServerPathSO>> mServerPathList;
    bool mIsInit = false;
};

/// A setting that holds the key of an address.
struct ServerPathObject {
    std::string serverKeyName;

    std::string GetPath() const { return ServerPathSingleton::GetPath(serverKeyName); }
    operator std::string() const { return GetPath(); }

    static void Describe(Engine::Type<ServerPathObject>& type);
};

} // namespace Morvana
