#pragma once

#include "engine/assets/Archive.h"
#include "engine/assets/Asset.h"

#include <map>
#include <optional>
#include <set>

namespace Engine {

/// The scenes, templates and assets of the application or of one product, and those of them that are loaded.
///
/// A path that a product's content lacks is looked up in the application's, so products share its theme and templates.
class Content : public Trackable, public std::enable_shared_from_this<Content> {
public:
    explicit Content(std::unique_ptr<Archive> archive) : mArchive(std::move(archive)) {}

    /// That of the device's application folder.
    static Content& Application();
    /// The application's `application.json`: its scenes in build order, its layers, and so on.
    static const Json& Manifest();

    /// Makes its scenes loadable by name, until `Unmount`.
    static Shared<Content> Mount(std::unique_ptr<Archive> archive);
    /// The latest first.
    static std::vector<Shared<Content>> Mounted();
    /// Also lets go of the assets that it kept loaded; whoever still holds one keeps it.
    void Unmount();

    const Archive& Files() const { return *mArchive; }

    /// The files that are loaded at present.
    std::vector<Shared<Asset>> Loaded() const;

    // All of these throw `ContentError`.
    Bytes Read(std::string_view path);
    /// At most the first `size` bytes of a file.
    Bytes ReadStart(std::string_view path, std::size_t size);
    Json ReadJson(std::string_view path);
    /// Hands each item of the list `list` to `take` as it is read; see `Json::ParseStreaming`.
    Json ReadJson(std::string_view path, std::string_view list, const std::function<void(Json&)>& take);
    /// Whether a file is of a kind that loads as a `wanted`.
    bool Holds(const std::string& path, const TypeInfo& wanted);
    Shared<Asset> Load(std::string_view path, const TypeInfo& wanted);

    template <class T>
    Shared<T> Load(std::string_view path) {
        return Load(path, TypeOf<T>()).template As<T>();
    }

private:
    struct Importer;
    using Key = std::pair<std::string, const Importer*>;

    friend void AddImporter(const TypeInfo&, std::vector<std::string>, Shared<Asset> (*)(const class AssetFile&));

    static std::vector<Importer>& Importers();
    static const Importer* ChooseImporter(const std::string& path, const TypeInfo& wanted);

    std::pair<Content*, std::string> Locate(std::string_view path);
    /// Reads the file and parses it, naming the file in a parse error.
    Json ParseFile(std::string_view path, const std::function<Json(std::string_view)>& parse);
    Shared<Asset> LoadFile(const std::string& path, const TypeInfo& wanted);
    Shared<Asset> LoadBuiltIn(const std::string& path);
    Shared<Asset> Import(const Key& key);
    Shared<Asset> ReadData(const Key& key);
    void Adopt(const Key& key, Asset& asset);

    std::unique_ptr<Archive> mArchive;
    std::map<Key, Ref<Asset>> mLoaded;
    std::set<Key> mImporting;
    std::vector<Shared<Asset>> mKept;
};

/// What an importer is given: the file, read at the first call of `Contents`. An importer that makes its asset of
/// another one of the same file, as a sprite of its texture, reads nothing of it itself.
class AssetFile {
public:
    AssetFile(Content& content, std::string path) : content(content), path(std::move(path)) {}

    /// Throws `ContentError`.
    const Bytes& Contents() const;
    /// The same, given away to an importer that keeps the file, which spares a copy. Throws `ContentError`.
    Bytes TakeContents() const;
    /// At most the first `size` bytes, for a look at a header, without reading the rest. Throws `ContentError`.
    Bytes Start(std::size_t size) const;

    Content& content;
    const std::string path;

private:
    mutable std::optional<Bytes> mContents;
};

/// Teaches content to load files with these endings (".png"; none for any) wherever a `produced`, or a base of it, is
/// wanted. Whatever `import` throws is reported with the file's name.
void AddImporter(const TypeInfo& produced, std::vector<std::string> endings, Shared<Asset> (*import)(const AssetFile&));

template <class T>
void AddImporter(std::vector<std::string> endings, Shared<Asset> (*import)(const AssetFile&)) {
    AddImporter(TypeOf<T>(), std::move(endings), import);
}

/// Lets all content name an asset that code makes, as "builtin/NAME". It is made when a run first needs it.
void AddBuiltInAsset(std::string_view name, std::function<Shared<Asset>()> make);

} // namespace Engine
