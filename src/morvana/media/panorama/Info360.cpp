/*
 * Turns panorama names into folder and file paths, and the text of a folder's info record into
 * typed settings and back. A name is split at its dots into base path, key and variant; the
 * folders listed for its parent are gathered in a table, and base path plus variant pick one of
 * them. PathsOfPanoramaFolder then builds the file paths inside a folder according to its source.
 * PanoramaNames keeps variant and key from one name to the next, so the order of the Parse360Path
 * calls matters, and the folder queries read what the last one left.
 */
#include "morvana/media/panorama/Info360.h"

#include "engine/base/Files.h"
#include "engine/base/text/Text.h"
#include "engine/locale/Localization.h"
#include "engine/reflect/Codecs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/text/Label.h"
#include "morvana/data/Variables.h"
#include "morvana/plugins/MorvanaStreamingAssetsMap.h"

#include <fmt/format.h>

#include <stdexcept>

using namespace Engine;

namespace Morvana {
namespace {

/// The platform's separators: between the steps of a path, and between the paths of a list.
constexpr char kDirectorySeparator = '/';
constexpr char kPathListSeparator = ':';

// Folder names and requested names are both cut here, so they split alike. Empty pieces vanish:
// "a..night" counts as two parts, which makes "night" its variant.
std::vector<std::string> DottedParts(std::string_view name) {
    return Text::Split(name, ".", Text::EmptyPieces::Drop);
}

std::string JoinWithSeparator(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        // Testing the joined text, not the index, keeps a separator from ever standing in front of
        // the first step.
        if (!joined.empty())
            joined += kDirectorySeparator;
        joined += part;
    }
    return joined;
}

/// The parent folder of a panorama name: all its steps but the last, or its only step.
std::string ParentOfName(std::string_view name) {
    // Empty steps are skipped, so "/p//a/" yields the steps p and a, and the parent is "p" with no
    // slash around it.
    std::vector<std::string> parts;
    std::string part;
    for (const char c : NormalizeSeparators(name)) {
        if (c == kDirectorySeparator || c == kPathListSeparator) {
            if (!part.empty())
                parts.push_back(std::exchange(part, {}));
        } else {
            part += c;
        }
    }
    // The last step has no separator behind it to push it, so it is added here.
    if (!part.empty())
        parts.push_back(part);
    if (parts.size() > 1)
        parts.pop_back();
    return JoinWithSeparator(parts);
}

template <class Record>
std::optional<Record> ParseRecord(std::string_view text) {
    const std::optional<Json> json = Json::TryParse(text);
    // Text that fails to parse and valid JSON of another kind, such as an array, end the same way,
    // so callers have one case to handle.
    if (!json || !json->IsObject())
        return std::nullopt;
    Record record;
    FromJson(*json, record);
    return record;
}

} // namespace

void Info360Poi::Describe(Type<Info360Poi>& type) {
    type.Setting("name", &Info360Poi::name)
        .Setting("position", &Info360Poi::position)
        .Setting("distance", &Info360Poi::distance)
        .Setting("poiResourcePath", &Info360Poi::poiResourcePath)
        .Setting("link", &Info360Poi::link)
        .Setting("linkType", &Info360Poi::linkType);
}

// The minimap is not listed here, which keeps it out of the record's JSON. A new member has to be
// added to this list to be read and written.
void PanoramaInfo360::Describe(Type<PanoramaInfo360>& type) {
    type.Setting("name", &PanoramaInfo360::name)
        .Setting("layer", &PanoramaInfo360::layer)
        .Setting("startOffset", &PanoramaInfo360::startOffset)
        .Setting("useGyro", &PanoramaInfo360::useGyro)
        .Setting("limitXAxis", &PanoramaInfo360::limitXAxis)
        .Setting("loopXAxis", &PanoramaInfo360::loopXAxis)
        .Setting("xAxisMin", &PanoramaInfo360::xAxisMin)
        .Setting("xAxisMax", &PanoramaInfo360::xAxisMax)
        .Setting("limitYAxis", &PanoramaInfo360::limitYAxis)
        .Setting("yAxisMin", &PanoramaInfo360::yAxisMin)
        .Setting("yAxisMax", &PanoramaInfo360::yAxisMax)
        .Setting("focalMin", &PanoramaInfo360::focalMin)
        .Setting("focalMax", &PanoramaInfo360::focalMax)
        .Setting("focalDefault", &PanoramaInfo360::focalDefault)
        .Setting("pointsOfInterest", &PanoramaInfo360::pointsOfInterest);
}

void Info360RectsData::Describe(Type<Info360RectsData>& type) {
    type.Setting("position", &Info360RectsData::position)
        .Setting("euler", &Info360RectsData::euler)
        .Setting("size", &Info360RectsData::size);
}

void SphereInfo360::Describe(Type<SphereInfo360>& type) {
    // Without the inherited settings a sphere record would carry only its rectangles and tints,
    // and lose limits, focal range and points of interest.
    type.Inherits<PanoramaInfo360>()
        .Setting("rects", &SphereInfo360::rects)
        .Setting("customColorDefaultPrimary", &SphereInfo360::customColorDefaultPrimary)
        .Setting("customColorDefaultSecondary", &SphereInfo360::customColorDefaultSecondary)
        .Setting("customColorDefaultTernary", &SphereInfo360::customColorDefaultTernary);
}

void ShowMinimap(const PanoramaInfo360& record, UiRect* box, Image* image, Label* floorLabel) {
    if (!box || !image)
        return;
    box->GetObject().SetActive(bool(record.minimap));
    // Sprite, ratio and floor label keep their former values when there is no minimap; only the
    // box is switched off.
    if (!record.minimap)
        return;
    image->SetSprite(record.minimap);
    // The picture keeps its proportions within the box, and the box takes them where a fitter lets it.
    image->SetPreserveAspect(true);
    // The ratio is computed in floating point: a picture of 300 by 200 gives 1.5.
    if (AspectFitter* fitter = image->Get<AspectFitter>())
        fitter->SetRatio(float(record.minimap->texture->Width()) / float(record.minimap->texture->Height()));
    if (!floorLabel)
        return;
    // The label's parent is switched rather than the label, so whatever else sits under that
    // parent goes with it when the layer is empty.
    if (Object* caption = floorLabel->GetObject().Parent())
        caption->SetActive(!record.layer.empty());
    if (!record.layer.empty())
        floorLabel->SetText(Localization::Get().Translate(record.layer));
}

std::optional<PanoramaInfo360> ParseInfo360(std::string_view text) {
    return ParseRecord<PanoramaInfo360>(text);
}

std::optional<SphereInfo360> ParseSphereInfo360(std::string_view text) {
    return ParseRecord<SphereInfo360>(text);
}

Json Info360ToJson(const SphereInfo360& record) {
    return ToJson(record);
}

// The pointer leads into this entry's own list, so it must not be kept once the list grows or the
// entry is gone.
const std::string* PanoramaFolderTable::Entry::Variant(std::string_view name) const {
    for (const auto& [variant, path] : variants)
        if (variant == name)
            return &path;
    return nullptr;
}

// With parent "p", the folders "a.day" and "a.k.night" share the entry "p/a". Its default path is
// "p/a.day", and its variants are day and night, each with its full folder path.
void PanoramaFolderTable::Add(std::string_view parent, std::string_view folderName) {
    const std::vector<std::string> parts = DottedParts(folderName);
    if (parts.empty())
        return;
    const std::string key = std::string(parent) + kDirectorySeparator + parts[0];
    const std::string folder = std::string(parent) + kDirectorySeparator + std::string(folderName);
    Entry* entry = nullptr;
    for (auto& [existing, value] : mEntries)
        if (existing == key)
            entry = &value;
    // Only the folder that creates the entry sets its default path, so the order in which folders
    // are added decides the default.
    if (!entry)
        entry = &mEntries.emplace_back(key, Entry{folder, {}}).second;
    // The key part of name.key.variant plays no role here: the first folder met for a variant wins.
    if (parts.size() >= 2) {
        const std::string& variant = parts[parts.size() == 2 ? 1 : 2];
        if (!entry->Variant(variant))
            entry->variants.emplace_back(variant, folder);
    }
}

// Keys are compared as exact text. They are built with one slash before the last step, so a base
// path has to be written the same way to be found.
const PanoramaFolderTable::Entry* PanoramaFolderTable::Find(std::string_view basePath) const {
    for (const auto& [key, entry] : mEntries)
        if (key == basePath)
            return &entry;
    return nullptr;
}

PanoramaFolderTable GetFolderData(std::string_view name) {
    const std::string parent = ParentOfName(name);
    PanoramaFolderTable table;
    for (const std::string& folder : MorvanaStreamingAssetsMap::GetFolders(parent))
        table.Add(parent, folder);
    return table;
}

// "p/a.k.night" sets all three parts, a following "p/b.day" replaces base path and variant but
// keeps the key k, and a plain "p/c" keeps both. Parts after the third are ignored, and a name
// without parts changes nothing.
void PanoramaNames::Parse360Path(std::string_view name) {
    const std::vector<std::string> parts = DottedParts(name);
    if (parts.empty())
        return;
    current360 = parts[0];
    if (parts.size() == 2) {
        current360Variant = parts[1];
    } else if (parts.size() >= 3) {
        current360Key = parts[1];
        current360Variant = parts[2];
    }
}

std::string PanoramaNames::Current360RawPath(StringVariable* variantVariable) {
    // The entry points into this local table, so the table has to live until the function ends,
    // and paths are returned as copies.
    const PanoramaFolderTable table = GetFolderData(current360);
    const PanoramaFolderTable::Entry* entry = table.Find(current360);
    std::string defaultPath = entry ? entry->path : std::string();
    if (Text::IsBlank(current360Variant)) {
        // A default folder with a plain name such as "a" belongs to no variant. The variant then
        // stays blank, and the variable is not written.
        if (entry)
            for (const auto& [variant, path] : entry->variants)
                if (path == defaultPath) {
                    current360Variant = variant;
                    if (variantVariable)
                        variantVariable->SetValue(variant);
                }
        return defaultPath;
    }
    // A variant carried over from another panorama may not exist here. The default folder is used
    // then, but the variant stays remembered for the next name.
    if (entry)
        if (const std::string* path = entry->Variant(current360Variant))
            return *path;
    return defaultPath;
}

std::vector<std::string> PanoramaNames::AllVariant() const {
    const PanoramaFolderTable table = GetFolderData(current360);
    const PanoramaFolderTable::Entry* entry = table.Find(current360);
    std::vector<std::string> names;
    // The "path" member and a single variant make no choice.
    if (!entry || entry->variants.size() < 2)
        return names;
    for (const auto& [variant, path] : entry->variants)
        names.push_back(variant);
    return names;
}

PanoramaFolderPaths PanoramaFolderPaths::OfPicture(std::string file) {
    PanoramaFolderPaths paths;
    paths.picture = std::move(file);
    return paths;
}

// Works from the base, so that has to be set before any file path is asked for. An empty extension
// leaves the bare name, as built-in resources need.
std::string PanoramaFolderPaths::File(std::string_view name, std::string_view extension) const {
    return Paths::Join(base, std::string(name) + std::string(extension));
}

std::string PanoramaFolderPaths::Minimap(PanoramaMinimapFormat format) const {
    return File(PanoramaFiles::kMinimap, format == PanoramaMinimapFormat::JPG ? ".jpg" : ".png");
}

PanoramaFolderPaths PathsOfPanoramaFolder(PanoramaSourceType source, std::string_view folder,
                                          std::string_view imageExtension, std::string_view maskExtension) {
    PanoramaFolderPaths paths;
    const std::string normalized = NormalizeSeparators(folder);
    switch (source) {
    case PanoramaSourceType::ResourcesFolder:
        // Built-in resources are addressed without extension.
        paths.base = normalized;
        // The early return leaves both extensions empty whatever the caller passed, so Image and
        // Mask also give names without an ending.
        paths.info = Paths::Join(paths.base, PanoramaFiles::kInfo);
        return paths;
    case PanoramaSourceType::StreamingAssets: {
        // The check runs before the data folder is put in front, because the folder has to be
        // judged relative to it. The message quotes the folder as the caller wrote it.
        const std::optional<std::string> confined = Paths::Confined(normalized);
        if (!confined)
            throw std::invalid_argument(fmt::format("The panorama folder \"{}\" is not in the data folder", folder));
        paths.base = InDataFolder(*confined);
        break;
    }
    case PanoramaSourceType::Url:
        paths.base = normalized;
        break;
    }
    paths.imageExtension = imageExtension;
    paths.maskExtension = maskExtension;
    paths.info = paths.File(PanoramaFiles::kInfo, ".json");
    return paths;
}

std::string PanoramaRequestUrl(std::string_view path) {
    // The scheme mark is searched for anywhere in the text, so a path that has been through here
    // once comes back unchanged. An absolute path brings its own slash, which makes three after
    // "file:".
    if (path.find("://") != std::string_view::npos)
        return std::string(path);
    return "file://" + std::string(path);
}

} // namespace Morvana
