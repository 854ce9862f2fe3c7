#pragma once

#include "MapData.h"
#include "morvana/map/widgets/UiGpsMap.h"
#include "morvana/map/widgets/UiGpsMapV2.h"
#include "support/WidgetTest.h"

namespace Morvana {

/// A map of 800 by 800 units in the middle of the screen, over 0.032 degrees north and east of (0, 0): a thousandth
/// of a degree is 25 units, and at zoom 1 a cell of the cluster grid.
class MapTest : public Testing::WidgetTest {
protected:
    MapTest();

    /// A node, placed in thousandths of a degree.
    static Engine::Json Place(std::uint64_t id, float north, float east, const std::string& name = "Place") {
        return MapData::Node(id, north / 1000, east / 1000, MapData::Named(name));
    }

    /// A layer in the container "Places" with this data; `settings` are more members, or replace those.
    static Engine::Json Layer(const Engine::Json& osm, std::string_view settings = "");

    /// Loads "/UI/View/Map" with its layers, and lets it populate. `children` go under the map, `siblings` beside
    /// "View".
    void LoadMap(const std::vector<Engine::Json>& layers, std::string_view settings = "",
                 std::string_view children = "", std::string_view siblings = "");
    /// The same, without waiting for the map to be ready.
    void PlaceMap(const std::vector<Engine::Json>& layers, std::string_view settings = "",
                  std::string_view children = "", std::string_view siblings = "");

    static UiGpsMapV2& Map() { return ComponentAt<UiGpsMapV2>("/UI/View/Map"); }
    static UiZoomRect& Zoom() { return ComponentAt<UiZoomRect>("/UI/View/Map"); }
    static Engine::Object& OnMap(std::string_view path) { return ObjectAt(fmt::format("/UI/View/Map/{}", path)); }
    /// The names of the active objects in "Places", with each cluster's count.
    static std::vector<std::string> Shown();

    std::string widgetType = "UiGpsMapV2";
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.2f && std::abs(arg.y - y) < 0.2f;
}

} // namespace Morvana
