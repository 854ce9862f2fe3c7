#pragma once

#include "engine/base/Color.h"
#include "engine/base/Json.h"
#include "engine/base/Maths.h"
#include "engine/base/Shared.h"
#include "engine/reflect/Type.h"
#include "morvana/toolbox/MorvanaText.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class Image;
class Label;
class Sprite;
class UiRect;
} // namespace Engine

namespace Morvana {

class StringVariable;

/// Where a viewer reads its panorama folders from.
enum class PanoramaSourceType { ResourcesFolder = 0, StreamingAssets = 1, Url = 2 };

/// The file ending of a folder's minimap.
enum class PanoramaMinimapFormat { PNG = 0, JPG = 1 };

/// One point of interest of a panorama: where its marker stands and what a tap on it does.
struct Info360Poi {
    enum class LinkType {
        web = 0,
        streamingAssetsVideo = 1,
        streamingAssetsDoc = 2,
        view360 = 3,
        informationDisplay = 4,
        informationPOI = 5,
    };

    MorvanaText name;
    /// x: pitch, positive downwards; y: yaw. Degrees.
    Engine::Vector2 position{};
    float distance = 0;
    /// The marker's template in the built-in resources.
    std::string poiResourcePath;
    std::string link;
    LinkType linkType = LinkType::web;

    static void Describe(Engine::Type<Info360Poi>& type);
};

/// The `info` record of a panorama or 360-film folder. A missing member keeps its default.
struct PanoramaInfo360 {
    using Poi = Info360Poi;

    MorvanaText name;
    /// A term, shown under the minimap.
    std::string layer;
    /// x: starting pitch of the look; y: yaw of the panorama itself. Degrees.
    Engine::Vector3 startOffset{};
    bool useGyro = true;
    bool limitXAxis = false;
    bool loopXAxis = true;
    float xAxisMin = -180;
    float xAxisMax = 180;
    bool limitYAxis = false;
    float yAxisMin = -85;
    float yAxisMax = 85;
    /// Fields of view, degrees.
    float focalMin = 30;
    float focalMax = 90;
    /// Used only within [focalMin, focalMax], both ends included.
    float focalDefault = -1;
    std::vector<Poi> pointsOfInterest;
    /// Never in the file: the folder's minimap, once read.
    Engine::Shared<Engine::Sprite> minimap;

    bool HasFocalDefault() const { return focalMin <= focalDefault && focalDefault <= focalMax; }

    static void Describe(Engine::Type<PanoramaInfo360>& type);
};

/// Shows the record's minimap in `image`, whose aspect-ratio fitter, when it has one, takes the picture's width over
/// its height, with the record's floor under it; without a minimap, hides `box`. Nothing is shown without both.
void ShowMinimap(const PanoramaInfo360& record, Engine::UiRect* box, Engine::Image* image, Engine::Label* floorLabel);

/// A logo rectangle of a sphere panorama.
struct Info360RectsData {
    Engine::Vector3 position{};
    /// Degrees.
    Engine::Vector3 euler{};
    Engine::Vector2 size{};

    static void Describe(Engine::Type<Info360RectsData>& type);
};

/// The record of a sphere panorama: that of a cube, with logo rectangles and default tints.
struct SphereInfo360 : PanoramaInfo360 {
    using RectsData = Info360RectsData;

    std::vector<RectsData> rects;
    Engine::Color customColorDefaultPrimary{0, 0, 0, 0};
    Engine::Color customColorDefaultSecondary{0, 0, 0, 0};
    Engine::Color customColorDefaultTernary{0, 0, 0, 0};

    static void Describe(Engine::Type<SphereInfo360>& type);
};

/// Reads a record; nothing when the text is no JSON object. Members of the wrong kind keep their defaults.
std::optional<PanoramaInfo360> ParseInfo360(std::string_view text);
std::optional<SphereInfo360> ParseSphereInfo360(std::string_view text);
/// The record written back as JSON, minimap left out.
Engine::Json Info360ToJson(const SphereInfo360& record);

/// The folders of the panoramas of one parent folder. A panorama's key is its base path (parent, "/", first dotted
/// part of a folder's name); its default folder is the first one met, and each variant names a folder.
class PanoramaFolderTable {
public:
    struct Entry {
        std::string path;
        /// In the order first met.
        std::vector<std::pair<std::string, std::string>> variants;

        const std::string* Variant(std::string_view name) const;
    };

    /// Adds the folder `folderName` of `parent`, by the rules of stored folder names.
    void Add(std::string_view parent, std::string_view folderName);

    const Entry* Find(std::string_view basePath) const;
    const std::vector<std::pair<std::string, Entry>>& Entries() const { return mEntries; }

private:
    std::vector<std::pair<std::string, Entry>> mEntries;
};

/// The panorama name that a viewer shows, in its three parts: base path, key and variant.
///
/// A name is a folder path whose last step reads name, name.variant or name.key.variant. A name with fewer parts
/// keeps the variant and key of the one before: that is how a variant chosen once carries over.
struct PanoramaNames {
    std::string current360;
    std::string current360Variant;
    std::string current360Key;

    void Parse360Path(std::string_view name);

    /// The folder of the current base path and variant. With no variant yet, picks the one whose folder is the
    /// default, and writes its name into `variantVariable` when there is one. Empty when nothing matches.
    std::string Current360RawPath(StringVariable* variantVariable = nullptr);

    /// The variants of the current base path; none unless there are at least two.
    std::vector<std::string> AllVariant() const;
};

/// The folder table of the parent folder of a panorama name, from the data folder's index.
PanoramaFolderTable GetFolderData(std::string_view name);

/// Where the files of one panorama folder are, for a source.
struct PanoramaFolderPaths {
    /// Empty for a folder that cannot be read safely: rooted, or outside the data folder.
    std::string base;
    std::string info;
    /// Without extension when reading the built-in resources.
    std::string imageExtension;
    std::string maskExtension;
    /// Set for a lone equirectangular picture file, such as a 360 capture, which is shown without record, minimap or
    /// masks; the other paths are then empty.
    std::string picture;

    static PanoramaFolderPaths OfPicture(std::string file);

    /// `base` joined with a file name and an extension.
    std::string File(std::string_view name, std::string_view extension) const;
    std::string Image(std::string_view name) const { return File(name, imageExtension); }
    std::string Mask(std::string_view name) const { return File(name, maskExtension); }
    /// The minimap of a folder of the data folder.
    std::string Minimap(PanoramaMinimapFormat format) const;
};

/// Throws `std::invalid_argument` for a folder of the data folder that is rooted or climbs out of it with "..".
PanoramaFolderPaths PathsOfPanoramaFolder(PanoramaSourceType source, std::string_view folder,
                                          std::string_view imageExtension, std::string_view maskExtension = {});

/// What a web request is given for a local path: "file://" goes in front unless it has a scheme already.
std::string PanoramaRequestUrl(std::string_view path);

/// A face, layer or record of a panorama folder: their file names without extension.
namespace PanoramaFiles {
inline constexpr std::string_view kInfo = "info";
inline constexpr std::string_view kMinimap = "Minimap";
inline constexpr std::string_view kEquirectangular = "Equirectangular";
inline constexpr std::string_view kMaskTint = "Equirectangular_MaskTint";
inline constexpr std::string_view kMaskTexture = "Equirectangular_MaskTexture";
inline constexpr std::string_view kFacePrefix = "Cube360_";
} // namespace PanoramaFiles

} // namespace Morvana
