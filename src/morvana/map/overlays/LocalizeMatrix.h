#pragma once

#include "morvana/map/overlays/ARouteOverlay.h"

#include <map>

namespace Morvana {

/// Shows a route that is stored as GeoJSON, and fetches the travel times from the project to a layer's nodes.
class LocalizeMatrix : public ARouteOverlay {
public:
    /// By the nodes' identifiers.
    using Travels = std::map<std::string, MatrixInfo>;
    using TravelsCallback = std::function<void(const Travels&)>;

    /// A feature collection whose first feature is the route.
    Engine::Shared<Engine::TextAsset> data;
    JsonCallback matrixJsonCallback;

    void UpdateLine() override;

    // For the authors.
    void Init() const;
    Engine::Routine RequestMatrix(OsmList<OsmNode> nodes, std::string profile, TravelsCallback onResult,
                                  ErrorCallback onError);
    /// Gives the tagged nodes of a layer their travel records, and keeps the routes that they have.
    Engine::Routine RequestLayerTravels(std::string layerName);

    static void Describe(Engine::Type<LocalizeMatrix>& type);

private:
    void OnFrame() override { AdvanceProgress(); }

    Engine::Json MatrixBody(const OsmList<OsmNode>& nodes) const;
    Travels ReadTravels(const OsmList<OsmNode>& nodes) const;

    /// What `coords` were read from, so that a document is parsed, and a broken one reported, only once.
    std::optional<std::string> mReadText;
};

} // namespace Morvana
