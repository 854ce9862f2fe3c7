#pragma once

#include "engine/base/Color.h"
#include "morvana/map/osm/Osm.h"

namespace Morvana {

/// The settings of a map layer that say which elements it shows, and how.
struct LayerRules {
    /// The layer's key in POI and uMap documents.
    std::string name;
    bool displayWayAsPoint = true;
    /// Whether a way that is drawn also gets a marker.
    bool createCenterPoiForWay = true;
    Engine::Color lineColor = Engine::Colors::kWhite;
    bool forceLineColor = false;
    float lineOpacity = 1;
    bool forceLineOpacity = false;
    bool hidePoiWithoutName = true;
    std::vector<std::string> hideRelationsWithRoles;
    // A population in one call ignores these three.
    bool showNodesOfRelation = true;
    bool showCenterOfRelation = true;
    bool showWaysOfRelation = true;

    bool Hides(const OsmResponseObject& element) const { return hidePoiWithoutName && !element.HasTag("name"); }
    bool Hides(const OsmMember& member) const;
    /// The colour of the ways that take it from this element's "colour" tag.
    Engine::Color ColorOf(const OsmResponseObject& element) const;
};

/// One thing to create on a layer: a marker, or the line or area of a way.
struct LayerItem {
    GpsCoord coord;
    std::shared_ptr<OsmResponseObject> element;
    /// Set for a line or an area.
    std::optional<Engine::Color> wayColor;
    float zOffset = 0;
    /// Whether a population over frames may wait for the next frame after this item.
    bool allowsPause = true;
};

enum class Population { InOneCall, OverFrames };

/// Picks from a layer's sources what lies on the map, in the order in which it is to be created.
class LayerItemList {
public:
    std::vector<LayerItem> items;

    LayerItemList(const LayerRules& rules, GpsBox box, Population population)
        : mRules(rules), mBox(box), mPopulation(population) {}

    /// Entries {"title", "coordGPS": [latitude, longitude]}. Throws `JsonError`.
    void AddPoiJson(std::string_view text);
    /// A header, then rows of name, anything, latitude and longitude.
    void AddPoiCsv(std::string_view text);
    /// The data set must have been resolved.
    void AddOsm(const Osm& osm);
    /// Gives each point the route that the layer of routes holds for it.
    void AddUmap(const Engine::Json& layerData, const Engine::Json& parcourLayerData);

    /// How many points of a uMap layer were left out for lack of a name.
    int NodesWithoutName() const { return mNodesWithoutName; }

private:
    bool AddNode(std::shared_ptr<OsmNode> node);
    void AddWay(std::shared_ptr<OsmWay> way, GpsCoord centre);
    void AddRelation(std::shared_ptr<OsmRelation> relation);
    void AddUmapLine(const Engine::Json& feature);
    /// The centre of the way's bounds, when they overlap the map.
    std::optional<GpsCoord> CentreOnMap(const OsmWay& way) const;

    const LayerRules& mRules;
    GpsBox mBox;
    Population mPopulation;
    int mNodesWithoutName = 0;
};

/// The named nodes and ways on the map, as [{"name", "subtitle", "coordGPS"}].
Engine::Json ExportPoiJson(const Osm& osm, const std::string& layerName, const GpsBox& box);
std::string ExportPoiCsv(const Osm& osm, const std::string& layerName, const GpsBox& box, std::string_view delimiter,
                         std::string_view newline);

} // namespace Morvana
