/*
 * Turns tag filters, a box and the wanted kinds of element into an Overpass query. GetRequest
 * wraps the statements of StatementList, either handwritten or built from the filters, in settings
 * and output steps. Each call reads the current fields, so the corners must be set first.
 */
#include "morvana/map/osm/OsmRequestBuilder.h"

#include "engine/base/text/Text.h"
#include "engine/reflect/Type.h"

#include <fmt/format.h>

namespace Morvana {

using namespace Engine;

namespace {

std::string Filter(const OsmRequestBuilderKeyValue& item) {
    if (item.value.empty() || item.value == "*")
        return fmt::format(R"(["{}"])", item.key);
    return fmt::format(R"(["{}"="{}"])", item.key, item.value);
}

std::string Statements(const OsmRequestBuilder& builder, const std::string& filters) {
    const auto statement = [&](bool isWanted, const char* kind) {
        return isWanted ? fmt::format("{}{}({});", kind, filters, builder.GetBox()) : "";
    };
    return statement(builder.queryNode, "node") + statement(builder.queryWay, "way") +
           statement(builder.queryRelation, "relation");
}

// Filters a=1 and b=* give node["a"="1"]["b"](box); when combined, else
// node["a"="1"](box);node["b"](box); and likewise for ways and relations. Without filters,
// combining asks for everything in the box, not combining for nothing.
std::string StatementList(const OsmRequestBuilder& builder) {
    // Handwritten statements bypass combineKv and the three kind flags.
    if (builder.overrideKv)
        return Text::Replace(builder.overrideKvList, "{{bbox}}", builder.GetBox());
    std::string text;
    for (const OsmRequestBuilderKeyValue& item : builder.kvList)
        text += builder.combineKv ? Filter(item) : Statements(builder, Filter(item));
    return builder.combineKv ? Statements(builder, text) : text;
}

} // namespace

void OsmRequestBuilder::SetCorners(GpsCoord northWest, GpsCoord southEast) {
    minLat = southEast.latitude;
    minLon = northWest.longitude;
    maxLat = northWest.latitude;
    maxLon = southEast.longitude;
}

std::string OsmRequestBuilder::GetBox() const {
    // Nine significant digits tell any two floats apart; a culture with decimal commas would blur
    // the separators.
    return Culture::Invariant().Compose("{0:G9},{1:G9},{2:G9},{3:G9}", minLat, minLon, maxLat, maxLon);
}

std::string OsmRequestBuilder::GetRequest() const {
    // The parentheses unite the statements' results. These are written with tags, then ">" fetches
    // the nodes and members they refer to, written without tags; Collector::Read relies on the
    // tagged copy being kept when an element comes twice.
    return fmt::format("[out:xml][timeout:120];({});out body;>;out skel qt;", StatementList(*this));
}

void OsmRequestBuilderKeyValue::Describe(Type<OsmRequestBuilderKeyValue>& type) {
    type.Setting("key", &OsmRequestBuilderKeyValue::key).Setting("value", &OsmRequestBuilderKeyValue::value);
}

void OsmRequestBuilder::Describe(Type<OsmRequestBuilder>& type) {
    type.Setting("kvList", &OsmRequestBuilder::kvList)
        .Setting("overrideKv", &OsmRequestBuilder::overrideKv)
        .Setting("overrideKvList", &OsmRequestBuilder::overrideKvList)
        .Setting("minLat", &OsmRequestBuilder::minLat)
        .Setting("minLon", &OsmRequestBuilder::minLon)
        .Setting("maxLat", &OsmRequestBuilder::maxLat)
        .Setting("maxLon", &OsmRequestBuilder::maxLon)
        .Setting("combineKv", &OsmRequestBuilder::combineKv)
        .Setting("queryNode", &OsmRequestBuilder::queryNode)
        .Setting("queryWay", &OsmRequestBuilder::queryWay)
        .Setting("queryRelation", &OsmRequestBuilder::queryRelation)
        .Property("request", &OsmRequestBuilder::GetRequest);
}

} // namespace Morvana
