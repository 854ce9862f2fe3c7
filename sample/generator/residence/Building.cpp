/*
 * Assembles the tree of nodes for the whole building, storey by storey. The fixed groups are made
 * first, then each storey adds its rooms, facade, curtains, colliders, highlights, axonometry and
 * points of interest to them. Nodes are looked up by name and made on first use, so the functions
 * share parts of the tree just by using the same names. Some helpers receive a sculptor already
 * raised to the storey's floor, while others start from a node and add the elevation themselves.
 */
#include "Building.h"

#include "Exteriors.h"
#include "Interiors.h"
#include "Palette.h"
#include "Walls.h"

#include <fmt/format.h>

#include <algorithm>

using namespace Engine;

namespace Sample {
namespace {

using Paints::kCollider;

struct PointOfInterest {
    std::string_view name;
    int level;
    Vector3 position; ///< From the storey's floor.
};

// The level picks the storey, whose code completes the node's name. A point whose level matches no
// storey gets no node.
constexpr PointOfInterest kPointsOfInterest[] = {{"Parking", kBasement, {-6.5f, 1.2f, -3}},
                                                 {"Caves", kBasement, {12.5f, 1.2f, 4}},
                                                 {"Hall", 0, {0, 1.2f, -4}},
                                                 {"Salon", 0, {6.3f, 1.2f, -3.6f}},
                                                 {"Temoin", kShowFlatLevel, {13, 1.2f, -3}},
                                                 {"Balcon", 2, {-4.5f, 1.2f, -8.3f}},
                                                 {"Studio", 3, {6.3f, 1.2f, 4}},
                                                 {"Terrasse", 4, {13, 1.2f, -0.5f}},
                                                 {"Attique", 5, {-13, 1.2f, -0.5f}},
                                                 {"Jardin", kRoof, {6.8f, 1.2f, 1.5f}},
                                                 {"Pergola", kRoof, {-5.1f, 3, -3.8f}},
                                                 {"Solaire", kRoof, {0, 3.8f, 4}}};

void BuildColliders(const Sculptor& sculptor, const Storey& storey) {
    std::vector<Opening> ways = storey.openings;
    // Windows are dropped from a copy of the list, so the collider walls are built as if there
    // were none, while the other openings stay.
    std::erase_if(ways, [](const Opening& opening) { return opening.kind == OpeningKind::Window; });
    for (const Room& room : storey.rooms) {
        sculptor.Floor(kCollider, FlooredPart(storey, room), 0);
        SkinWalls(sculptor, AllSides(kCollider), room.area, -kLiningThickness, kRoomHeight, ways);
    }
    SkinWalls(sculptor, AllSides(kCollider), storey.footprint, kFacadeThickness, kRoomHeight, ways);
    if (storey.level != kRoof)
        BuildStairs(sculptor, kCollider, true);
    if (storey.level > 0) {
        LayDeck(sculptor, kCollider, storey);
        BalconyEdge(storey).Strip(sculptor, kCollider, Ribbon::Parallel(0.2f, 0), Ribbon::Parallel(0.2f, 1.1f),
                                  Ribbon::Facing::Inwards);
    }
}

void BuildHighlights(Node& highlights, const Storey& storey) {
    // Indexed by the number of a lot's status, so the order here must follow that of the enum.
    constexpr const Material* kByStatus[] = {&Materials::kCommon, &Materials::kAvailable, &Materials::kReserved,
                                             &Materials::kSold};
    const float floor = storey.Elevation();
    for (const Room& room : storey.rooms) {
        const std::string name = room.lot == 0 ? "LOT_Communs" : fmt::format("LOT_{}_{}", storey.Code(), room.lot);
        // Rooms of the same lot share a node, because the lookup returns the one that exists. The
        // sculptor is not moved, hence the heights that include the elevation.
        Sculptor(highlights[name])
            .Box({kByStatus[int(storey.StatusOf(room.lot))]}, room.area, floor, floor + kRoomHeight + 0.04f);
    }
    // On the roof, the parts of the slab outside the footprint join the common areas as well.
    if (storey.level == kRoof)
        for (const Area& terrace : storey.slab.Without(storey.footprint))
            Sculptor(highlights["LOT_Communs"]).Floor({&Materials::kCommon}, terrace, floor + 0.12f);
}

void BuildAxonometry(Node& axonometry, const Storey& storey) {
    const float floor = storey.Elevation();
    // These nodes are decoded strictly, so a basement's code comes second.
    const std::string code = storey.Code();
    if (storey.level != kRoof)
        Sculptor(axonometry["FLUXAXO"]["COLONNESAXO"]["COLONNE_" + code])
            .Box({&Materials::kCirculation}, kStaircase.Grown(-0.3f), floor, floor + kStoreyHeight + 1);
    // Naming a node is enough to create it. This `COLONNESAXO` sits directly under the axonometry
    // and is not the one under `FLUXAXO`.
    axonometry["FLECHESAXO"];
    axonometry["COLONNESAXO"];

    const Sculptor cover(axonometry["CACHEAXO"]["CACHE_" + code]);
    // Ends just below the floor, so that it does not coincide with the floor's surface, and leaves
    // its top open.
    cover.Box(Paints::kRender, storey.slab.Grown(kFacadeThickness), floor - 0.37f, floor - 0.005f,
              Faces(kSides | kBottom));
    Sculptor(axonometry["COLLIDERAXO"]["COLAXO_" + code])
        .Box(kCollider, storey.slab.Grown(1.2f), floor - 0.35f, floor + kRoomHeight, kAllFaces);
}

void DrawEntranceArrow(const Sculptor& sculptor) {
    const Paint paint{&Materials::kCirculation};
    sculptor.Floor(paint, {-0.45f, -14, 0.45f, -10}, 0);
    // The second corner lies in the middle of the base, so the four corners form a triangle. Of
    // the quad's two halves, the first has no area and is dropped by `Patch::Triangles`; the
    // second is the whole arrowhead, with its tip towards +Z.
    sculptor.Quad(paint, {{{-1.3f, 0, -10}, {0, 0, -10}, {1.3f, 0, -10}, {0, 0, -8}}}, kUp);
}

} // namespace

// Starts from the root and gives the same node each time for a storey, creating the path if
// needed.
Node& FloorNode(Node& building, const Storey& storey) {
    return building["BATIMENT_PROJET"]["BATIMENT"][storey.NodeName("BAT")];
}

Node& CurtainsNode(Node& building, const Storey& storey) {
    return building["BATIMENT_PROJET"]["MOBILIERS_LOW"][storey.NodeName("MOB")];
}

// Expects the storeys from the basement upwards without gaps, since the one below is found by its
// index.
Node ModelBuilding(const std::vector<Storey>& storeys) {
    Node building{"MODEL_VVE"};
    building["EDITOR"]["REPERE"];
    Node& axonometry = building["AXONOMETRIE"];
    Node& project = building["BATIMENT_PROJET"];
    // Children keep the order in which they are first named, so this settles the order of the
    // groups and makes them exist even when empty.
    for (const char* name : {"BATIMENT", "COLLIDERS_BAT", "FLUX", "HIGHLIGHT_STRUCTURE", "MOBILIERS_LOW", "POI"})
        project[name];
    DrawEntranceArrow(Sculptor(project["FLUX"]["FLUX_ENTREE"]).At(Up(0.06f)));

    for (const Storey& storey : storeys) {
        // Seeding by level makes a storey's random choices repeatable and independent of the
        // storeys modelled before it.
        Random random(100 + storey.level);
        const Vector3 origin = Up(storey.Elevation());
        Node& floor = FloorNode(building, storey);
        BuildInterior(floor, storey, random);
        BuildExterior(floor, storey, random);
        // Takes the storey below: level kBasement + 1 gives index 0. The basement has none, and
        // its index would be negative.
        if (storey.level != kBasement)
            BuildCeilings(floor, storeys[storey.level - kBasement - 1]);
        // Comes after the last step that fills this node. Only a part's own patches and position
        // are looked at, so one that merely groups children at the origin goes too, along with
        // them.
        floor.children.remove_if([](const Node& part) { return part.patches.empty() && part.position == Vector3{}; });
        HangCurtains(Sculptor(CurtainsNode(building, storey)).At(origin).Indoors(), storey, random);
        BuildColliders(Sculptor(project["COLLIDERS_BAT"][storey.NodeName("COL")]).At(origin), storey);
        BuildHighlights(project["HIGHLIGHT_STRUCTURE"][storey.NodeName("HL")], storey);
        BuildAxonometry(axonometry, storey);
        for (const PointOfInterest& point : kPointsOfInterest)
            if (point.level == storey.level)
                project["POI"][fmt::format("POI_{}_{}", point.name, storey.Code())].position = origin + point.position;
    }
    return building;
}

} // namespace Sample
