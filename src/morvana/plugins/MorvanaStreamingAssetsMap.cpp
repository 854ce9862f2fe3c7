/*
 * Answers questions about the data folder's files and subfolders from an index stored as a
 * resource, without listing the disk. `WriteIndex` scans the folder and writes that resource; at
 * run time `Data` loads it, `Folder` parses it on first use, and the queries walk the tree through
 * `FindFolder`. The free functions at the end normalise paths, convert them to and from the data
 * folder, and pick out images.
 */
#include "morvana/plugins/MorvanaStreamingAssetsMap.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/text/Text.h"
#include "engine/device/Device.h"

#include <filesystem>

using namespace Engine;

namespace Morvana {
namespace {

const std::vector<std::string> kImageEndings = {".png", ".jpeg", ".jpg", ".tiff", ".tif"};

// The endings carry their dot and case is ignored: "Plan.PNG" matches ".png", "planpng" does not.
// An empty list matches nothing, so `GetFiles` tests for that first.
bool HasEnding(std::string_view name, const std::vector<std::string>& endings) {
    return std::ranges::any_of(endings,
                               [&](const std::string& ending) { return Text::EndsWithIgnoringCase(name, ending); });
}

} // namespace

MorvanaStreamingAssetsMap::FolderData MorvanaStreamingAssetsMap::FolderData::Scan(const std::string& path) {
    // Each node holds bare names, not paths; a file's place is known only from the folders above
    // it.
    FolderData folder{Paths::FileName(path), {}, Files::ListFiles(path)};
    for (const std::string& name : Files::ListFolders(path))
        folder.folders.push_back(Scan(Paths::Join(path, name)));
    return folder;
}

const MorvanaStreamingAssetsMap::FolderData* MorvanaStreamingAssetsMap::Folder() {
    // The parsed tree is kept, so the pointers handed out stay usable with the map. Text that does
    // not parse leaves it empty, and the next call tries again.
    if (!mFolderData)
        if (const std::optional<Json> json = Json::TryParse(jsonFolder))
            FromJson(*json, mFolderData.emplace());
    return mFolderData ? &*mFolderData : nullptr;
}

Shared<MorvanaStreamingAssetsMap> MorvanaStreamingAssetsMap::Data() {
    static PerRun<Shared<MorvanaStreamingAssetsMap>> data;
    // A failed load is not remembered: the next call tries once more.
    if (!*data)
        *data = Resources::Load<MorvanaStreamingAssetsMap>(kResourceName);
    return *data;
}

std::vector<std::string> MorvanaStreamingAssetsMap::GetFiles(std::string_view path,
                                                             const std::vector<std::string>& filters) {
    std::vector<std::string> names;
    // An unknown folder gives an empty list, just as an empty folder does.
    if (const FolderData* folder = FindFolder(path))
        for (const std::string& name : folder->files)
            if (filters.empty() || HasEnding(name, filters))
                names.push_back(name);
    return names;
}

std::vector<std::string> MorvanaStreamingAssetsMap::GetFolders(std::string_view path) {
    std::vector<std::string> names;
    if (const FolderData* folder = FindFolder(path))
        for (const FolderData& child : folder->folders)
            names.push_back(child.name);
    return names;
}

bool MorvanaStreamingAssetsMap::FileExits(std::string_view filePath) {
    const std::string path = NormalizeSeparators(filePath);
    // The parent folder is looked up first, then the exact name among its files; case counts, and
    // the name of a folder is not found.
    const FolderData* folder = FindFolder(Paths::Parent(path));
    return folder && std::ranges::count(folder->files, Paths::FileName(path)) > 0;
}

void MorvanaStreamingAssetsMap::WriteIndex(const std::string& contentFolder) {
    const std::string dataFolder = Paths::Join(contentFolder, kDataFolderName);
    // Checked before anything is written, so a wrong path leaves an existing index as it was.
    if (!Files::IsFolder(dataFolder))
        throw FileError("There is no folder " + dataFolder);
    Json asset;
    asset.Set("type", TypeOf<MorvanaStreamingAssetsMap>().Name());
    // The tree is stored as JSON text inside a JSON string, which is why `Folder` parses it
    // separately.
    asset.Set("jsonFolder", ToJson(FolderData::Scan(dataFolder)).Dump());
    Files::Write(fmt::format("{}/resources/{}.json", contentFolder, kResourceName), asset.DumpIndented());
}

const MorvanaStreamingAssetsMap::FolderData* MorvanaStreamingAssetsMap::FindFolder(std::string_view path) {
    const Shared<MorvanaStreamingAssetsMap> index = Data();
    const FolderData* folder = index ? index->Folder() : nullptr;
    if (!folder) {
        Log::Error("The index of the data folder, {}, is missing or broken: run `morvana-tool index`", kResourceName);
        return nullptr;
    }
    // A path without steps, such as "/", gives the root. Names are compared exactly and ".." is
    // not resolved. A step that is not found gives null silently; only an unusable index is
    // logged.
    for (const std::string& step : SplitDataPath(path)) {
        const auto child = std::ranges::find(folder->folders, step, &FolderData::name);
        if (child == folder->folders.end())
            return nullptr;
        folder = &*child;
    }
    return folder;
}

void MorvanaStreamingAssetsMap::FolderData::Describe(Type<FolderData>& type) {
    type.Setting("name", &FolderData::name)
        .Setting("folders", &FolderData::folders)
        .Setting("files", &FolderData::files);
}

void MorvanaStreamingAssetsMap::Describe(Type<MorvanaStreamingAssetsMap>& type) {
    type.Setting("jsonFolder", &MorvanaStreamingAssetsMap::jsonFolder);
}

std::string NormalizeSeparators(std::string_view path) {
    return Text::Replace(path, "\\", "/");
}

std::vector<std::string> SplitDataPath(std::string_view path) {
    // The platform's list separator also divides steps: off Windows, "a:b\c//d" gives a, b, c and
    // d, the empty piece being dropped.
    const char* listSeparator = Device::Current().platform == Platform::Windows ? ";" : ":";
    return Text::Split(Text::Replace(NormalizeSeparators(path), listSeparator, "/"), "/", Text::EmptyPieces::Drop);
}

std::string InDataFolder(std::string_view path) {
    return Paths::Join(Device::Current().folders.readOnlyData, path);
}

std::optional<std::string> RelativeToDataFolder(std::string_view path) {
    // Whole components only, once "." and ".." are resolved: a sibling whose name begins like the data folder's lies
    // outside it.
    const auto normal = [](std::string_view text) {
        std::string normalised = std::filesystem::path(text).lexically_normal().string();
        // Normalising keeps a trailing slash, which would make "/app/data/" differ from
        // "/app/data". A lone "/" is left whole.
        while (normalised.size() > 1 && normalised.ends_with('/'))
            normalised.pop_back();
        return normalised;
    };
    const std::string root = normal(Device::Current().folders.readOnlyData);
    const std::string whole = normal(path);
    // The folder itself gives an empty relative path, which is different from no value, the answer
    // for a path outside.
    if (whole == root)
        return "";
    // The slash after the root keeps siblings out: with "/app/data", "/app/data/x/../a.png" gives
    // "a.png", while "/app/data2/a.png" gives nothing.
    return whole.starts_with(root + "/") ? std::optional<std::string>(whole.substr(root.size() + 1)) : std::nullopt;
}

bool IsGalleryImage(std::string_view name) {
    return HasEnding(name, kImageEndings);
}

std::vector<std::string> ListGalleryImages(std::string_view folder) {
    // Looks in this one folder, not in those below it, and sorts so that the order does not depend
    // on the index.
    std::vector<std::string> names = MorvanaStreamingAssetsMap::GetFiles(folder, kImageEndings);
    Text::Sort(names);
    return names;
}

} // namespace Morvana
