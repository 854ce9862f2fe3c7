/*
 * Finds, loads and caches assets by path. `Load` splits off a "#KEY", `Locate` picks this content
 * or the application's, and `LoadFile` returns the cached asset or makes it through an importer or
 * from JSON. Each new asset passes through `Adopt`, which names it and enters it in the cache. The
 * cache does not keep assets alive; `mKept` does so for the few that must stay. The mounted
 * contents, the manifest and the load depth are shared by all contents of a run.
 */
#include "engine/assets/Content.h"

#include "engine/assets/AssetReader.h"
#include "engine/base/PerRun.h"
#include "engine/base/ScopeGuard.h"
#include "engine/device/Device.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr int kMaxLoadDepth = 32;

struct Library {
    Shared<Content> application = std::make_shared<Content>(Archive::OpenFolder(Device::Current().folders.application));
    std::vector<Shared<Content>> mounted;
    std::optional<Json> manifest;
    int loadDepth = 0;
};

PerRun<Library> library;

constexpr std::string_view kBuiltInFolder = "builtin/";

// A static inside the function exists from the first call on, so makers can be added during static
// initialization in any order.
auto& BuiltInMakers() {
    static std::map<std::string, std::function<Shared<Asset>()>> makers;
    return makers;
}

// A file that is not a collection ends in the same error as an unknown key, only with no known
// names to offer.
Shared<Asset> FindPart(const Shared<Asset>& file, std::string_view key) {
    std::vector<std::string> known;
    if (const auto collection = file.As<AssetCollection>()) {
        for (const auto& [name, part] : collection->Parts()) {
            if (name == key)
                return part;
            known.push_back(name);
        }
    }
    throw ContentError(file->Path() + ": " + DescribeUnknown("asset", key, known));
}

} // namespace

struct Content::Importer {
    const TypeInfo* produced;
    std::vector<std::string> endings;
    Shared<Asset> (*import)(const AssetFile&);
};

void AddImporter(const TypeInfo& produced, std::vector<std::string> endings,
                 Shared<Asset> (*import)(const AssetFile&)) {
    Content::Importers().push_back({&produced, std::move(endings), import});
}

void AddBuiltInAsset(std::string_view name, std::function<Shared<Asset>()> make) {
    BuiltInMakers()[std::string(kBuiltInFolder).append(name)] = std::move(make);
}

Content& Content::Application() {
    return *library->application;
}

const Json& Content::Manifest() {
    constexpr const char* kFile = "application.json";
    // The answer is kept for the run, also when there is no such file and the manifest is empty.
    if (!library->manifest)
        library->manifest = Application().Files().Has(kFile) ? Application().ReadJson(kFile) : Json();
    return *library->manifest;
}

Shared<Content> Content::Mount(std::unique_ptr<Archive> archive) {
    return *library->mounted.insert(library->mounted.begin(), std::make_shared<Content>(std::move(archive)));
}

std::vector<Shared<Content>> Content::Mounted() {
    return library->mounted;
}

void Content::Unmount() {
    // The list of mounted contents may hold the last reference, and erasing it would destroy this
    // object in the middle of the call.
    const Shared<Content> self(this);
    mKept.clear();
    std::erase(library->mounted, self);
}

Bytes Content::Read(std::string_view path) {
    const auto [content, file] = Locate(path);
    try {
        return content->mArchive->Read(file);
    } catch (const FileError& error) {
        throw ContentError(error.what());
    }
}

Bytes Content::ReadStart(std::string_view path, std::size_t size) {
    const auto [content, file] = Locate(path);
    try {
        return content->mArchive->ReadStart(file, size);
    } catch (const FileError& error) {
        throw ContentError(error.what());
    }
}

Json Content::ReadJson(std::string_view path) {
    return ParseFile(path, [](std::string_view text) { return Json::Parse(text); });
}

Json Content::ReadJson(std::string_view path, std::string_view list, const std::function<void(Json&)>& take) {
    return ParseFile(path, [&](std::string_view text) { return Json::ParseStreaming(text, list, take); });
}

Json Content::ParseFile(std::string_view path, const std::function<Json(std::string_view)>& parse) {
    try {
        return parse(AsText(Read(path)));
    } catch (const JsonError& error) {
        throw ContentError(fmt::format("{}: {}", path, error.what()));
    }
}

bool Content::Holds(const std::string& path, const TypeInfo& wanted) {
    // An importer settles the question without reading the file; otherwise the JSON has to be
    // parsed for its type.
    if (ChooseImporter(path, wanted))
        return true;
    const TypeInfo* type = Paths::Ending(path) == ".json" ? TypeInfo::Find(ReadJson(path)["type"].AsText()) : nullptr;
    return type && type->IsA(wanted);
}

Shared<Asset> Content::Load(std::string_view path, const TypeInfo& wanted) {
    Shared<Asset> asset;
    if (path.starts_with(kBuiltInFolder)) {
        // Made and cached in the application's content, so that every content gets the same
        // instance.
        asset = Application().LoadBuiltIn(std::string(path));
    } else {
        const std::size_t mark = path.find('#');
        const auto [content, file] = Locate(path.substr(0, mark));
        // `wanted` describes the part, not the file around it, so the file is loaded as a plain
        // `Asset` and the part's type is checked below.
        asset = mark == std::string_view::npos
                    ? content->LoadFile(file, wanted)
                    : FindPart(content->LoadFile(file, TypeOf<Asset>()), path.substr(mark + 1));
    }
    if (!asset->GetType().IsA(wanted))
        throw ContentError(fmt::format("{} is a {}, not a {}", path, asset->GetType().Name(), wanted.Name()));
    return asset;
}

std::vector<Content::Importer>& Content::Importers() {
    static std::vector<Importer> importers;
    return importers;
}

std::vector<Shared<Asset>> Content::Loaded() const {
    std::vector<Shared<Asset>> assets;
    for (const auto& [key, asset] : mLoaded)
        if (asset)
            assets.emplace_back(*asset);
    return assets;
}

const Content::Importer* Content::ChooseImporter(const std::string& path, const TypeInfo& wanted) {
    const std::string ending = Paths::Ending(path);
    // Every produced type that is an `Asset` would match here, and an importer for any ending
    // would take the file away from `ReadData`.
    if (ending == ".json" && &wanted == &TypeOf<Asset>())
        return nullptr;
    const Importer* forAnyEnding = nullptr;
    for (const Importer& importer : Importers()) {
        if (!importer.produced->IsA(wanted))
            continue;
        // A listed ending wins at once, while an importer for any ending is only remembered. Among
        // several of the latter, the one added last is used.
        if (std::ranges::count(importer.endings, ending))
            return &importer;
        if (importer.endings.empty())
            forAnyEnding = &importer;
    }
    return forAnyEnding;
}

std::pair<Content*, std::string> Content::Locate(std::string_view path) {
    const std::optional<std::string> file = Paths::Confined(path);
    if (!file)
        throw ContentError(fmt::format("the path \"{}\" does not lie within its content", path));
    std::vector<std::string> known;
    // The content's own file hides one of the same path in the application's.
    for (Content* content : {this, &Application()})
        if (content->mArchive->Has(*file))
            return {content, *file};
    for (Content* content : {this, &Application()})
        std::ranges::move(content->mArchive->List(Paths::Parent(*file)), std::back_inserter(known));
    throw ContentError(DescribeUnknown("file", *file, known));
}

Shared<Asset> Content::LoadFile(const std::string& path, const TypeInfo& wanted) {
    // The importer is part of the key, so one file can be loaded as two kinds of asset side by
    // side. Files read as data have a null importer.
    const Key key{path, ChooseImporter(path, wanted)};
    if (!key.second && Paths::Ending(path) != ".json")
        throw ContentError(fmt::format("{} cannot be loaded as a {}", path, wanted.Name()));
    // An entry whose asset is gone counts as not loaded, and the file is loaded anew.
    if (const auto loaded = mLoaded.find(key); loaded != mLoaded.end() && loaded->second)
        return loaded->second.Get();

    // Set up before the count goes up, so that the throw below also takes its step back. With a
    // limit of 32, the 33rd nested load fails.
    const ScopeGuard leave([] { --library->loadDepth; });
    if (++library->loadDepth > kMaxLoadDepth)
        throw ContentError(fmt::format("{}: files include each other more than {} deep", path, kMaxLoadDepth));
    Shared<Asset> asset = key.second ? Import(key) : ReadData(key);
    // Whoever holds one part does not hold its collection. If that were dropped, the next load
    // would read the file again and make second copies of its parts.
    if (asset->StaysLoaded() || &asset->GetType() == &TypeOf<AssetCollection>())
        mKept.push_back(asset);
    return asset;
}

Shared<Asset> Content::LoadBuiltIn(const std::string& path) {
    const Key key{path, nullptr};
    if (const auto loaded = mLoaded.find(key); loaded != mLoaded.end() && loaded->second)
        return loaded->second.Get();
    const auto maker = BuiltInMakers().find(path);
    if (maker == BuiltInMakers().end()) {
        std::vector<std::string> known;
        for (const auto& entry : BuiltInMakers())
            known.push_back(entry.first);
        throw ContentError(DescribeUnknown("built-in asset", path, known));
    }
    const Shared<Asset> asset = maker->second();
    Adopt(key, *asset);
    // The cache alone would not hold it, so it stays here until `Unmount`.
    return mKept.emplace_back(asset);
}

Shared<Asset> Content::Import(const Key& key) {
    const auto& [path, importer] = key;
    // The insertion fails when the same file is already being imported by the same importer
    // further up the call stack. Another importer may still load the file meanwhile, as a sprite
    // does with its texture.
    if (!mImporting.insert(key).second)
        throw ContentError(path + " includes itself");
    // Comes after the check, so that a refused inner call does not remove the outer call's entry.
    const ScopeGuard leave([&] { mImporting.erase(key); });
    try {
        Shared<Asset> asset = importer->import(AssetFile(*this, path));
        Adopt(key, *asset);
        return asset;
    } catch (const ContentError&) {
        // Passed on unchanged, while other exceptions get the file's path put in front.
        throw;
    } catch (const std::exception& error) {
        throw ContentError(path + ": " + error.what());
    }
}

// Every asset of the file exists and can be found before any is read, so that they may refer to each other.
Shared<Asset> Content::ReadData(const Key& key) {
    const Json json = ReadJson(key.first);
    AssetReader reader(*this, key.first);
    // A "type" at the top decides first, so a single asset may have a setting called "assets".
    const Json* listed = json.Has("type") ? nullptr : json.Find("assets");
    Shared<Asset> asset = listed ? reader.CreateCollection(*listed) : reader.Create(json);
    // Has to come before `Adopt`, because `asset` is empty when its type could not be read.
    reader.ThrowIfFailed();

    Adopt(key, *asset);
    // Takes a half-read asset out of the cache when filling fails, so that no later load finds it.
    // Success dismisses this.
    ScopeGuard forget([&] { mLoaded.erase(key); });
    if (listed)
        reader.FillCollection(static_cast<AssetCollection&>(*asset), *listed);
    else
        reader.Fill(*asset, json);
    reader.ThrowIfFailed();
    forget.Dismiss();
    return asset;
}

const Bytes& AssetFile::Contents() const {
    if (!mContents)
        mContents = content.Read(path);
    return *mContents;
}

Bytes AssetFile::Start(std::size_t size) const {
    // Contents that were already read serve without a second read; `min` keeps the range inside a
    // file shorter than `size`.
    if (mContents)
        return Bytes(mContents->begin(), mContents->begin() + std::ptrdiff_t(std::min(size, mContents->size())));
    return content.ReadStart(path, size);
}

Bytes AssetFile::TakeContents() const {
    Contents();
    // The exchange leaves the optional empty, so a later `Contents` reads the file again. A plain
    // move would leave it set, with moved-from bytes.
    return *std::exchange(mContents, std::nullopt);
}

void Content::Adopt(const Key& key, Asset& asset) {
    asset.SetName(Paths::Stem(key.first));
    // Virtual: a collection hands paths to its parts here, so this must precede filling them.
    asset.SetOrigin(*this, key.first);
    mLoaded[key] = asset;
}

} // namespace Engine
