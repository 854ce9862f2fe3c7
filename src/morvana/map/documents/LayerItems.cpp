/*
 * Turns POI JSON, POI CSV, OSM data and uMap features into one list of items to create. The Add
 * methods bring their source to OSM elements, test these against the box and append to `items`, so
 * the order of the calls is the order of creation. The list keeps a reference to its rules, which
 * must outlive it. The two exports run the same selection with default rules and write the result
 * as JSON or CSV.
 */
#include "morvana/map/documents/LayerItems.h"

#include "engine/base/Log.h"
#include "engine/base/text/Text.h"
#include "morvana/map/internal/documents/Csv.h"
#include "morvana/map/internal/documents/GeoJson.h"
#include "morvana/map/internal/documents/UmapReader.h"

#include <algorithm>

namespace Morvana {

using namespace Engine;

namespace {

// Text that does not parse counts as 0, so such a row is still placed, and the box decides whether
// it stays.
float ReadCsvNumber(std::string_view text) {
    return Culture::Invariant().ParseFloat(text, Culture::NumberStyle::Accounting).value_or(0);
}

// With default rules a way gives one marker at its centre, and elements without a name are left
// out.
std::vector<LayerItem> NamedPlaces(const Osm& osm, const GpsBox& box) {
    const LayerRules namedPoints;
    LayerItemList list(namedPoints, box, Population::InOneCall);
    Osm withoutRelations = osm;
    // In one call a relation would add its members and itself, whatever their names. Clearing the
    // copy leaves the caller's data as it was.
    withoutRelations.relations.clear();
    list.AddOsm(withoutRelations);
    // A member of a local is not moved implicitly on return; without the move the whole vector
    // would be copied.
    return std::move(list.items);
}

} // namespace

bool LayerRules::Hides(const OsmMember& member) const {
    return std::ranges::find(hideRelationsWithRoles, member.role) != hideRelationsWithRoles.end();
}

// The element's tag wins over the layer's colour unless that is forced, and a tag that does not
// parse falls back to it. Opacity is replaced only when forced; otherwise the chosen colour keeps
// its own alpha.
Color LayerRules::ColorOf(const OsmResponseObject& element) const {
    const Color color = forceLineColor ? lineColor : Color::Parse(element.GetTagValue("colour")).value_or(lineColor);
    return forceLineOpacity ? color.WithAlpha(lineOpacity) : color;
}

// The result tells callers whether `items.back()` is now this node. The item shares the node, so a
// caller may still complete it afterwards, as AddUmap does with the route.
bool LayerItemList::AddNode(std::shared_ptr<OsmNode> node) {
    if (!mBox.Contains(node->Coord()))
        return false;
    items.push_back({node->Coord(), node});
    return true;
}

// Overlap is enough, so the centre itself may lie off the map: with a box from longitude 0 to 10,
// a way from 8 to 16 is kept with its centre at 12.
std::optional<GpsCoord> LayerItemList::CentreOnMap(const OsmWay& way) const {
    const auto bounds = way.GetCoordBounds();
    return bounds && bounds->Box().Overlaps(mBox) ? std::optional(bounds->Center()) : std::nullopt;
}

// Gives a marker alone, a line alone, or a line followed by its marker. An item with a colour is
// the line; one without is the marker.
void LayerItemList::AddWay(std::shared_ptr<OsmWay> way, GpsCoord centre) {
    if (!mRules.displayWayAsPoint)
        items.push_back({centre, way, mRules.ColorOf(*way)});
    if (mRules.displayWayAsPoint || mRules.createCenterPoiForWay)
        items.push_back({centre, way});
}

// The pair is latitude first, unlike a GeoJSON position. The rule on missing names is not applied
// here, only the box.
void LayerItemList::AddPoiJson(std::string_view text) {
    const Json entries = Json::Parse(text);
    for (size_t i = 0; i < entries.Size(); ++i) {
        const Vector2 coord = GeoJson::ReadPair(entries[i]["coordGPS"]);
        AddNode(CreateNode(coord.x, coord.y, {{"name", entries[i]["title"].AsText()}}));
    }
}

void LayerItemList::AddPoiCsv(std::string_view text) {
    const std::vector<Csv::Row> rows = Csv::Read(text);
    // Row 0 is the header. Empty text gives no rows at all, so the loop body, which reads the
    // front row, is not entered.
    for (size_t line = 1; line < rows.size(); ++line) {
        const Csv::Row& header = rows.front();
        const Csv::Row& row = rows[line];
        if (row.size() < 4)
            continue;
        const auto node = CreateNode(ReadCsvNumber(row[2]), ReadCsvNumber(row[3]), {{"name", row[0]}});
        // Only a population in one call copies the columns into tags, up to the shorter of header
        // and row. The name set from the first column is kept: header "name,kind,lat,lon" with row
        // "A,B,1,2" adds kind, lat and lon.
        const size_t taggedColumns = mPopulation == Population::InOneCall ? std::min(header.size(), row.size()) : 0;
        for (size_t column = 0; column < taggedColumns; ++column)
            if (!node->HasTag(header[column]))
                node->tags.push_back({header[column], row[column]});
        // Without the check, a row off the map would change the item of an earlier row, or read
        // the back of an empty list.
        if (AddNode(node))
            items.back().allowsPause = false;
    }
}

void LayerItemList::AddOsm(const Osm& osm) {
    for (const auto& node : osm.nodes)
        if (!mRules.Hides(*node))
            AddNode(node);
    for (const auto& way : osm.ways)
        if (const auto centre = mRules.Hides(*way) ? std::nullopt : CentreOnMap(*way))
            AddWay(way, *centre);
    for (const auto& relation : osm.relations)
        AddRelation(relation);
}

// Members are filtered by role, not by name, and nothing removes a node or way that the data set
// also lists by itself. A way taken from here is drawn as a line in the relation's colour, even
// when the layer shows ways as points.
void LayerItemList::AddRelation(std::shared_ptr<OsmRelation> relation) {
    const bool showsAll = mPopulation == Population::InOneCall;
    for (const OsmMember& member : relation->members) {
        if (mRules.Hides(member))
            continue;
        if (const auto node = member.AsNode(); node && (showsAll || mRules.showNodesOfRelation))
            AddNode(node);
        if (const auto way = member.AsWay(); way && (showsAll || mRules.showWaysOfRelation))
            if (const auto centre = CentreOnMap(*way))
                items.push_back({*centre, way, mRules.ColorOf(*relation)});
    }

    const auto bounds = relation->GetCoordBounds();
    if (!bounds)
        return;
    const GpsBox onMap = GpsBox::Intersect(bounds->Box(), mBox);
    // Over frames the marker sits in the middle of the visible part: bounds from longitude 0 to 10
    // on a map from 6 to 20 give 8, not 5. A negative size means that nothing is visible; zero
    // still counts, as for a single point. In one call the full centre is used, even off the map.
    if (showsAll || (mRules.showCenterOfRelation && onMap.coord.width >= 0 && onMap.coord.height >= 0))
        items.push_back({.coord = showsAll ? bounds->Center() : onMap.Center(), .element = relation, .zOffset = 1});
}

void LayerItemList::AddUmap(const Json& layerData, const Json& parcourLayerData) {
    // The routes point into `parcourLayerData`, which must therefore stay unchanged during the
    // loop.
    const Umap::Routes routes(parcourLayerData);
    for (const Json& feature : layerData["features"].Items()) {
        const std::string type = feature["geometry"]["type"].AsText();
        if (!feature["properties"].IsObject())
            continue;
        if (type == "LineString")
            AddUmapLine(feature);
        if (type != "Point")
            continue;
        const auto node = Umap::ReadPoint(feature);
        // Only nameless points inside the box are counted: the bool adds 1 or 0.
        if (mRules.Hides(*node))
            mNodesWithoutName += mBox.Contains(node->Coord());
        else if (AddNode(node))
            node->matrixInfo = routes.Find(feature);
    }
}

// Lines are not checked for a name, unlike points.
void LayerItemList::AddUmapLine(const Json& feature) {
    const auto way = Umap::ReadLine(feature);
    const auto centre = CentreOnMap(*way);
    if (!centre) {
        Log::Warning("way outside of bounds");
        return;
    }
    Log::Warning("way inside of bounds");
    Log::Warning("way coord = {} -- {}", centre->latitude, centre->longitude);
    if (!mRules.displayWayAsPoint)
        Log::Warning("way color = {}", mRules.ColorOf(*way).ToHex());
    AddWay(way, *centre);
}

Json ExportPoiJson(const Osm& osm, const std::string& layerName, const GpsBox& box) {
    Json::Array entries;
    for (const LayerItem& place : NamedPlaces(osm, box))
        entries.emplace_back(Json::Object{{"name", place.element->GetTagValue("name")},
                                          {"subtitle", layerName},
                                          {"coordGPS", GeoJson::WritePair(place.coord)}});
    return entries;
}

// Latitude and longitude go third and fourth because AddPoiCsv finds them by position. That reader
// splits at commas, so the text reads back only when the delimiter is a comma.
std::string ExportPoiCsv(const Osm& osm, const std::string& layerName, const GpsBox& box, std::string_view delimiter,
                         std::string_view newline) {
    const auto number = [](float value) { return Culture::Invariant().Format(value, "F8"); };
    std::string text = Csv::WriteRow({"name", "subtitle", "latitude", "longitude"}, delimiter, newline);
    for (const LayerItem& place : NamedPlaces(osm, box))
        text += Csv::WriteRow({place.element->GetTagValue("name"), layerName, number(place.coord.latitude),
                               number(place.coord.longitude)},
                              delimiter, newline);
    return text;
}

} // namespace Morvana
