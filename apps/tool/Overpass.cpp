/*
 * Converts a saved Overpass reply into an asset file: the reply is parsed into an Osm, whose JSON
 * is wrapped in an object with its type, and the counts are printed.
 */
#include "Command.h"
#include "engine/base/Files.h"
#include "morvana/map/osm/OverpassReply.h"

#include <fmt/format.h>

using namespace Engine;

namespace Tool {

namespace {

int Convert(const Arguments& arguments) {
    // Parsed completely before FILE is written, so an exception here leaves an earlier FILE as it
    // was.
    const Morvana::Osm osm = Morvana::ReadOverpassReply(Files::ReadText(arguments.at("REPLY")));
    const Json asset = Json::Object{{"type", "OsmSO"}, {"osm", osm.GetJson()}};
    const std::string& file = arguments.at("FILE");
    Files::Write(file, asset.DumpIndented() + "\n");
    fmt::print("{}: {} nodes, {} ways and {} relations\n", file, osm.nodes.size(), osm.ways.size(),
               osm.relations.size());
    return 0;
}

} // namespace

Command OverpassCommand() {
    return {"overpass",
            "Turn the reply of an Overpass service, in XML or in JSON, into the OSM data of a map layer",
            {{"REPLY", "The reply's file"}, {"FILE", "The OsmSO asset to write, which a layer's osmDataSO names"}},
            &Convert};
}

} // namespace Tool
