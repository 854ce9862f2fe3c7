#pragma once

#include "engine/locale/TermSource.h"
#include "morvana/cache/CacheFactory.h"
#include "morvana/shell/sources/ServerPaths.h"
#include "morvana/toolbox/MorvanaText.h"

namespace Morvana {

// Settings that content carries and that nothing reads.

/// Describes a product.
class MorvanProductDataAsset : public Engine::Asset {
public:
    MorvanaText titre;
    /// A built-in resource path to a texture.
    std::string imagePath;
    bool showDescription = false;
    MorvanaText description;
    std::string sceneName;
    /// A built-in resource folder.
    std::string childrenFolderPath;

    static void Describe(Engine::Type<MorvanProductDataAsset>& type);
};

/// Legacy code, to be removed from the module: do not use.
class MorvanProductLocalizationUpdate : public Engine::Component {
public:
    bool updateFromWeb = false;
    Engine::Ref<CacheFactory> cacheFactory;
    Engine::Shared<ServerPathSO> serverFile;
    std::string assetFileName;
    /// Localisation source; empty updates the global one.
    Engine::Shared<Engine::TermSource> targetSource;

    static void Describe(Engine::Type<MorvanProductLocalizationUpdate>& type);
};

/// Fields of each kind of resource path, for trying them out.
class TestResources : public Engine::Component {
public:
    std::string myField;
    std::string testResource;
    std::string testResourceFolder;
    std::string testResourceImage;
    MorvanaText title;

    static void Describe(Engine::Type<TestResources>& type);
};

} // namespace Morvana
