/*
 * Draws a line on the map for each open-data record that has positions near it. Init has
 * openDataSO add its records to sortOpenDatas, and CreateLines then filters each record's
 * coordinates, copies the line template under parentTr and passes the copy to drawLineFunction.
 * What was drawn is also noted in debugDatas.
 */
#include "morvana/map/overlays/LocalizePaths.h"

#include "morvana/map/internal/documents/GeoJson.h"

namespace Morvana {

using namespace Engine;
using namespace OverlayDrawing;

namespace {

// The payload carries the digits without their "#", so "00FF00" is parsed as "#00FF00". A colour
// that cannot be parsed becomes magenta.
Color ColorOf(const OpenData& record) {
    const std::string* digits = record.Payload("Color");
    return Color::Parse(digits ? "#" + *digits : "").value_or(Colors::kMagenta);
}

void DrawSplinePath(LineGraphic& line, const Coords& coords, const CornerMapping& mapping) {
    line.SetPoints(SamplePath(LinearSpline(coords), mapping));
}

} // namespace

void LocalizePaths::Init() {
    if (!openDataSO) {
        Log::Warning("openDataSO is null ({})", GetObject().Path());
        return;
    }
    openDataSO->AppendNewNames(sortOpenDatas);
    CreateLines();
}

void LocalizePaths::CreateLines() {
    // A function set before this call is kept.
    if (!drawLineFunction)
        drawLineFunction = DrawSplinePath;
    const CornerMapping mapping = Map().Corners();
    debugDatas.clear();
    for (const OpenData& record : sortOpenDatas) {
        const Coords coords = mapping.KeepNear(GeoJson::ReadPositions(record.PathCoords()));
        // Such a record gets neither a line nor an entry in debugDatas.
        if (coords.empty())
            continue;
        LineGraphic& line = lineRendererBlueprint.Instantiate(parentTr.Get());
        StretchOverParent(line);
        line.SetColor(ColorOf(record).WithAlpha(alpha));
        // With the usual drawing, a single remaining coordinate gives a line without points, as
        // LinearSpline needs two.
        drawLineFunction(line, coords, mapping);
        debugDatas.push_back({record, coords, line.GetColor(), line});
    }
}

void LocalizePaths::Describe(Type<LocalizePaths>& type) {
    type.Inherits<AMapOverlay>()
        .Setting("openDataSO", &LocalizePaths::openDataSO)
        .Setting("alpha", &LocalizePaths::alpha)
        .Setting("parentTr", &LocalizePaths::parentTr)
        .Setting("lineRendererBlueprint", &LocalizePaths::lineRendererBlueprint)
        .Operation("Init", &LocalizePaths::Init)
        .Operation("CreateLines", &LocalizePaths::CreateLines);
}

} // namespace Morvana
