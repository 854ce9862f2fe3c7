#pragma once

#include "morvana/map/widgets/AUiGpsMap.h"

namespace Morvana {

/// The first map widget, kept for the scenes built with it: it has no clusters, and its layers hold their own data.
class UiGpsMap : public AUiGpsMap {
public:
    class UiGpsMapLayer : public AUiGpsMapLayer {
    public:
        OsmRequestBuilder request;
        std::optional<Osm> osmData = Osm();
        /// Whether closed ways are areas, and not lines.
        bool fillLoopWay = true;

        Osm* OsmData() override { return osmData ? &*osmData : nullptr; }
        OsmRequestBuilder* Request() override { return &request; }
        void SetPoiJson(const Engine::Json& json) override;

        static void Describe(Engine::Type<UiGpsMapLayer>& type);

    private:
        bool FillsClosedWays() const override { return fillLoopWay; }
        bool LogsMissingSources(Population) const override { return true; }
    };

    std::vector<UiGpsMapLayer> layers;

    std::vector<Engine::Ref<AUiGpsMapLayer>> Layers() override { return {layers.begin(), layers.end()}; }

    static void Describe(Engine::Type<UiGpsMap>& type);

private:
    void OnEnabled() override;
    void OnLayerMissingFromPoiJson(AUiGpsMapLayer& layer) override { layer.SetPoiJson(Osm().GetJson()); }
};

} // namespace Morvana
