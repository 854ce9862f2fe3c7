#pragma once

#include "engine/assets/Asset.h"

namespace Morvana {

/// The index of the read-only data folder, which is never listed at run time: `morvana-tool index` writes its tree
/// into this asset. Paths are relative to the data folder; without an index every query is empty, and logs an error.
class MorvanaStreamingAssetsMap : public Engine::Asset {
public:
    struct FolderData {
        std::string name;
        std::vector<FolderData> folders;
        std::vector<std::string> files;

        /// The tree of a real folder.
        static FolderData Scan(const std::string& path);
        static void Describe(Engine::Type<FolderData>& type);
    };

    static constexpr std::string_view kResourceName = "StreamingAssetsMapData";
    static constexpr std::string_view kDataFolderName = "StreamingAssets";

    std::string jsonFolder;

    /// The root; none while `jsonFolder` is empty or malformed.
    const FolderData* Folder();

    static Engine::Shared<MorvanaStreamingAssetsMap> Data();
    static void Refresh() { Data(); }
    static void InitData() {}

    /// `filters` are endings, in any case; none lets every name through.
    static std::vector<std::string> GetFiles(std::string_view path, const std::vector<std::string>& filters = {});
    static std::vector<std::string> GetFolders(std::string_view path);
    static bool FolderExits(std::string_view path) { return FindFolder(path) != nullptr; }
    static bool FileExits(std::string_view filePath);

    /// Indexes the data folder of a content folder into that content's resources. Throws when it cannot.
    static void WriteIndex(const std::string& contentFolder);

    static void Describe(Engine::Type<MorvanaStreamingAssetsMap>& type);

private:
    static const FolderData* FindFolder(std::string_view path);

    std::optional<FolderData> mFolderData;
};

/// With every backslash turned into a slash.
std::string NormalizeSeparators(std::string_view path);
/// The steps of a path in the data folder, which slashes, backslashes and colons separate.
std::vector<std::string> SplitDataPath(std::string_view path);
/// Where a file or folder of the read-only data folder is on this device.
std::string InDataFolder(std::string_view path);
/// The reverse; nothing for a path that lies elsewhere.
std::optional<std::string> RelativeToDataFolder(std::string_view path);

/// Whether a name has the ending of a gallery's picture.
bool IsGalleryImage(std::string_view name);
/// The names of the pictures in a folder of the data folder, in the order in which every gallery shows them.
std::vector<std::string> ListGalleryImages(std::string_view folder);

} // namespace Morvana
