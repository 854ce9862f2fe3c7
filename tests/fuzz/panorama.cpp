// The `info` record of a panorama or 360-film folder, which a product's data folder or a web server holds: its title,
// the limits of the look and the zoom, and its points of interest.

#include "engine/base/Files.h"
#include "fuzz/Fuzzing.h"
#include "morvana/media/panorama/Info360.h"
#include "morvana/plugins/MorvanaStreamingAssetsMap.h"
#include "morvana/toolbox/maths/Ranges.h"

using namespace Engine;
using namespace Morvana;

namespace {

/// What the viewers do with a record's values.
void Use(const PanoramaInfo360& record) {
    static_cast<void>(record.name.GetText("fr"));
    static_cast<void>(record.name.GetText(std::nullopt));
    const RangeFloat across(record.xAxisMin, record.xAxisMax);
    const RangeFloat upDown(record.yAxisMin, record.yAxisMax);
    const RangeFloat zoom(record.focalMin, record.focalMax);
    static_cast<void>(across.Clamp180(record.startOffset.y));
    static_cast<void>(across.Repeat(record.startOffset.y));
    static_cast<void>(upDown.Clamp180(record.startOffset.x));
    if (record.HasFocalDefault() && !zoom.InRange(record.focalDefault))
        Fuzzing::Fail("A default field of view outside its range is used");
    for (const Info360Poi& poi : record.pointsOfInterest) {
        static_cast<void>(poi.name.GetText("en"));
        static_cast<void>(EnumName(poi.linkType));
        if (poi.linkType != Info360Poi::LinkType::view360)
            continue;
        // A link to another panorama is a folder of the data folder, which it must not climb out of.
        if (const std::optional<std::string> folder = Paths::Confined(NormalizeSeparators(poi.link))) {
            if (folder->starts_with("/") || folder->starts_with("../") || *folder == "..")
                Fuzzing::Fail("A confined panorama link leaves the data folder: " + poi.link);
            PanoramaNames names;
            names.Parse360Path(*folder);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::Environment::Get();
    const std::string_view text = Fuzzing::AsText(data, size);
    const std::optional<PanoramaInfo360> cube = ParseInfo360(text);
    const std::optional<SphereInfo360> sphere = ParseSphereInfo360(text);
    if (cube.has_value() != sphere.has_value())
        Fuzzing::Fail("A text is a record of one kind of panorama and not of the other");
    if (!sphere)
        return 0;
    Use(*cube);
    Use(*sphere);

    // Written back, a record reads as itself.
    const std::string written = Info360ToJson(*sphere).Dump();
    const std::optional<SphereInfo360> reread = ParseSphereInfo360(written);
    if (!reread || Info360ToJson(*reread).Dump() != written)
        Fuzzing::Fail("A panorama record changes when written and read back:\n" + written);
    return 0;
}
