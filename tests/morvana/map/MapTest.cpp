/*
 * Assembles the map scene that the marker tests run on. The constructor writes the blueprints,
 * Layer describes a layer, and PlaceMap merges the settings into the widget and puts it into a
 * fixed view. LoadMap adds the wait until the map is ready, and Shown reads back what is visible.
 */
#include "MapTest.h"

#include "engine/base/text/Text.h"
#include "engine/ui/text/Label.h"

namespace Morvana {

using namespace Engine;

namespace {

// The members are given without their outer braces, which are added here, so an empty text changes
// nothing. A key that exists is replaced as a whole, including nested objects.
Json With(std::string_view object, std::string_view members) {
    Json json = Json::Parse(object);
    const Json changes = Json::Parse(fmt::format("{{{}}}", members));
    for (const auto& [key, value] : changes.Members())
        json.Set(key, value);
    return json;
}

// WIDGET and CHILDREN are placeholders that PlaceMap fills in. No comma stands before CHILDREN,
// because the inserted text brings its own when there is any. Zoom runs from 0.5 to 2, which the
// zoom percentages in the tests depend on.
constexpr auto kView = R"({"name": "View",
    "components": [{"type": "UiRect", "anchor": "fill"},
                   {"type": "ScrollView", "content": "Map", "horizontal": true, "edges": "Unrestricted", "inertia": false}],
    "children": [{"name": "Map",
        "components": [{"type": "UiRect", "size": [800, 800]}, {"type": "Image"}, {"type": "TransformGesture"},
                       {"type": "UiZoomRect", "minSize": 0.5, "maxSize": 2, "scrollrect": "..", "minTouchCount": 2}, WIDGET],
        "children": [{"name": "NorthWest", "components": [{"type": "UiRect", "anchor": "topLeft"}]},
                     {"name": "SouthEast", "components": [{"type": "UiRect", "anchor": "bottomRight"}]},
                     {"name": "Places", "components": [{"type": "UiRect"}, {"type": "UiGpsMapOsmLayer", "checkOverlap": false}]},
                     {"name": "Others", "components": [{"type": "UiRect"}, {"type": "UiGpsMapOsmLayer", "checkOverlap": false}]},
                     {"name": "Panels", "components": [{"type": "UiRect"}, {"type": "ToggleGroup", "allowAllOff": true}]} CHILDREN]}]})";

} // namespace

// The blueprints must be written before a map loads, since layers and clusters refer to them by
// file name. The marker's panel starts inactive and follows the marker's toggle.
MapTest::MapTest() {
    WriteContent("marker.json", R"({"name": "Marker",
        "components": [{"type": "UiRect", "size": [10, 10]}, {"type": "Image"},
            {"type": "Toggle", "onValueChanged": [{"target": "Panel", "call": "Object.active"}]},
            {"type": "UiGpsMapOsmLayerItem", "toggle": ".", "targetInfoPanel": "Panel", "matrixGo": "Panel/Travel",
             "distanceLabel": "Panel/Travel/Distance", "durationLabel": "Panel/Travel/Duration",
             "textBindings": [{"tag": "name", "text": "Panel/Name"}]}],
        "children": [{"name": "Panel", "active": false, "components": [{"type": "UiRect", "position": [0, 30]}], "children": [
            {"name": "Name", "components": [{"type": "Label"}]},
            {"name": "Travel", "children": [{"name": "Distance", "components": [{"type": "Label"}]},
                                            {"name": "Duration", "components": [{"type": "Label"}]}]}]}]})");
    WriteContent("watcher.json", R"({"name": "Watcher", "components": [{"type": "ZoomOnCluster"}]})");
    WriteContent("cluster.json", R"({"name": "Cluster",
        "components": [{"type": "UiRect", "size": [10, 10]}, {"type": "Image"},
                       {"type": "UiGpsMapOsmLayerCluster", "zoomOnClusterBlueprint": "watcher.json"}],
        "children": [{"name": "Count", "components": [{"type": "RichLabel"}]}]})");
}

Json MapTest::Layer(const Json& osm, std::string_view settings) {
    Json layer =
        With(R"({"name": "A", "layerParent": "Places", "tGroup": "Panels", "layerItemBlueprints": "marker.json"})",
             settings);
    // Null data leaves the layer without a data source. Otherwise the data is set after the
    // settings and replaces any source they name.
    if (!osm.IsNull())
        layer.Set("osmDataSO", Json::Object{{"type", "OsmSO"}, {"osm", osm}});
    return layer;
}

void MapTest::LoadMap(const std::vector<Json>& layers, std::string_view settings, std::string_view children,
                      std::string_view siblings) {
    PlaceMap(layers, settings, children, siblings);
    // Looks for the base class, so that this also works when a test picks another widget type. A
    // failed assertion leaves this helper but not the calling test.
    ASSERT_TRUE(StepUntil([] { return ComponentAt<AUiGpsMap>("/UI/View/Map").isInit; }));
    Step();
}

void MapTest::PlaceMap(const std::vector<Json>& layers, std::string_view settings, std::string_view children,
                       std::string_view siblings) {
    // The two origins tie the north-west corner to (0.032, 0) and the south-east corner to (0,
    // 0.032). The middle of the map is therefore (0.016, 0.016), at local position (0, 0).
    Json widget = With(R"({"usePopulateCoroutine": true, "mapLatitude": 0.016, "mapLongitude": 0.016,
        "origin1": {"originRect": "NorthWest", "originCoord": {"latitude": 0.032, "longitude": 0}},
        "origin2": {"originRect": "SouthEast", "originCoord": {"latitude": 0, "longitude": 0.032}}})",
                       settings);
    // Type and layers are set last, so the settings cannot override them.
    widget.Set("type", widgetType);
    widget.Set("layers", layers);
    // Puts a comma before the objects, or gives nothing when there are none, which keeps the
    // surrounding array valid.
    const auto more = [](std::string_view objects) { return objects.empty() ? "" : fmt::format(", {}", objects); };
    LoadUi(fmt::format("[{}{}]",
                       Text::Replace(Text::Replace(kView, "WIDGET", widget.Dump()), "CHILDREN", more(children)),
                       more(siblings)));
}

std::vector<std::string> MapTest::Shown() {
    std::vector<std::string> names;
    // A cluster has a rich label, so its name is followed by its count, as in "Cluster2". Markers
    // have none and give their bare name. The order is that of the children.
    for (const Object* child : OnMap("Places").Children())
        if (const auto* count = child->GetInChildren<RichLabel>(); child->IsActive())
            names.push_back(child->Name() + (count ? count->Text() : ""));
    return names;
}

} // namespace Morvana
