/*
 * Paints the town in layers, each over the last: blocks, parks, river, railway, streets, stops and
 * shops, then names and the faded edge. Shapes are worked out on the straight plan, where insets,
 * overlaps and areas are simple, and are bent just before they reach the pen. Random details come
 * from one sequence of dice, so an added draw changes the details painted after it. Names go from
 * the most important to the least, because the pen drops those that find their place taken.
 */
#include "Picture.h"

#include "Dice.h"
#include "Pen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Town {

namespace {

constexpr int kPixels = 4096;

// Also the colour that the edges fade into, so both change together.
constexpr Ink kGround = 0xF2EFE9;
/// Zoomed out on a wide screen, the picture ends within it: it fades into the ground that lies around it.
constexpr double kEdgeFade = 90;
constexpr Ink kGardens = 0xEDEFE3;
constexpr Ink kLawn = 0xCDE6BD;
constexpr Ink kWood = 0xC2DFB2;
constexpr Ink kTree = 0xB1D5A0;
constexpr Ink kWater = 0xA8D2EC;
constexpr Ink kShore = 0x95C3E1;
constexpr Ink kFootpath = 0xF5F4E6;
// One is picked at random for each field, and a colour added here joins the choice.
constexpr Ink kFields[] = {0xE9EDD9, 0xE2EBD2, 0xEFEEDB, 0xDDE9CE};

struct Coat {
    Ink fill;
    Ink edge;
};

constexpr Coat kDwelling{0xE1DCD3, 0xD2CCC1};
constexpr Coat kShed{0xDCDAE0, 0xCAC7D0};
constexpr Coat kPublicBuilding{0xE6D3B3, 0xD3BD98};
constexpr Coat kResidence{0x8E99A8, 0x6F7B8C};

// The width is that of the fill. The edge adds 1 m on both sides, so an avenue of 17 takes up 19.
struct Paving {
    double width;
    Coat coat;
};

Paving PavingOf(Road road) {
    if (road == Road::Avenue)
        return {17, {0xFDE9B3, 0xE8C981}};
    return {road == Road::Street ? 12.5 : 7.5, {0xFFFFFF, 0xD9D4CA}};
}

Path BendRing(const Polygon& polygon) {
    // Closed first, so that the side from the last corner back to the first is bent like the
    // others.
    return Bend(Closed(polygon));
}

/// A rounded shape that follows the polygon, scaled about its middle.
Polygon Blob(const Polygon& polygon, double scale) {
    const Point middle = Middle(polygon);
    Polygon blob;
    for (Point corner : polygon)
        blob.push_back(middle + (corner - middle) * scale);
    // Each pass cuts the corners by putting two points on every edge, at a quarter and three
    // quarters. Four corners become 8, 16, 32 and then 64.
    for (int pass = 0; pass < 4; ++pass) {
        Polygon rounder;
        for (const Segment& edge : Edges(blob))
            rounder.insert(rounder.end(), {edge.At(0.25), edge.At(0.75)});
        blob = rounder;
    }
    return blob;
}

/// How buildings line the edges of a block; lengths in metres.
struct Frontage {
    // Filled by position: {8.5, 11, 27, 11, 20, 0} sets buildings back 8.5, 11 to 27 wide and 11
    // to 20 deep. A gap of 0 makes a closed row and turns off the checks for detached buildings.
    double setback, minWidth, maxWidth, minDepth, maxDepth, gap;
};

class Painter {
public:
    // Keeps a reference, so the plan must outlive the painter.
    explicit Painter(const Plan& plan) : mPlan(plan) {}

    void Run(const std::filesystem::path& file) {
        for (const Block& block : mPlan.blocks)
            DrawBlock(block);
        for (const Park& park : mPlan.parks)
            DrawPark(park);
        DrawRiver();
        DrawRailway();
        DrawStreets();
        for (const Line& tram : mPlan.trams)
            for (const Place& stop : tram.stops)
                DrawSpot(stop.position, 0x8A8F99);
        for (const Place& shop : mPlan.shops)
            DrawSpot(shop.position, 0xE0A066);
        WriteNames();
        // Comes after the names, so that lettering near the edge fades with the ground under it.
        mPen.FadeEdges(kEdgeFade, kGround);
        mPen.Save(file);
    }

private:
    void FillArea(const Polygon& polygon, Ink ink) {
        // Fewer than three corners enclose nothing, so callers can pass on an inset without
        // checking what is left of it.
        if (polygon.size() >= 3)
            mPen.Fill(BendRing(polygon), ink);
    }

    void DrawBuilding(const Polygon& outline, Coat coat) {
        // Leaves out the slivers that clipping to the plot can produce.
        if (Area(outline) < 30)
            return;
        const Path ring = BendRing(outline);
        mPen.Fill(ring, coat.fill);
        mPen.Stroke(ring, 0.8, coat.edge);
    }

    void DrawSpot(Point position, Ink ink) {
        // The white disc shows as a rim of 1.5 m around the colour.
        mPen.Dot(Bend(position), 4.5, 0xFFFFFF);
        mPen.Dot(Bend(position), 3, ink);
    }

    void DrawBlock(const Block& block) {
        const Polygon& outline = block.outline;
        switch (block.use) {
        case Use::Terraces:
            // The green begins 28 m in, about where the deepest houses end: 8.5 of setback and 20
            // of depth make 28.5. The houses are drawn afterwards and cover its rim.
            if (mDice.Chance(0.4))
                FillArea(Inset(outline, 28), 0xE0EBD3);
            return DrawFrontage(outline, {8.5, 11, 27, 11, 20, 0});
        case Use::Flats:
            FillArea(outline, kGardens);
            // Flats reach at most 12 + 15 = 27 m into the block, so trunks from 30 m inwards stand
            // clear of them. Houses end at 11 + 13 = 24, and their trees begin at 27.
            PlantTrees(Inset(outline, 30), 420);
            return DrawFrontage(outline, {12, 26, 48, 12, 15, 12});
        case Use::Houses:
            FillArea(outline, kGardens);
            PlantTrees(Inset(outline, 27), 650);
            return DrawFrontage(outline, {11, 9, 14, 8, 13, 8});
        case Use::Works:
            FillArea(outline, 0xECEAEC);
            return DrawFrontage(outline, {13, 36, 64, 24, 36, 10}, kShed);
        case Use::School:
            FillArea(outline, 0xF8F0D9);
            return DrawWings(outline, kPublicBuilding);
        case Use::Residence:
            FillArea(outline, 0xDCEBCD);
            PlantTrees(Inset(outline, 11), 420);
            return DrawWings(outline, kResidence);
        case Use::Park:
            // Small greens are finished here. Larger ones are left to DrawPark, which paints its
            // own lawn.
            return Area(outline) < 5000 ? FillArea(outline, kLawn) : void();
        case Use::Field:
            // The inset leaves 3 m of ground between two neighbouring fields.
            return FillArea(Inset(outline, 1.5), kFields[static_cast<size_t>(mDice.Between(0, std::size(kFields)))]);
        case Use::Wood:
            FillArea(outline, kWood);
            return PlantTrees(Inset(outline, 5), 380);
        }
    }

    void DrawFrontage(const Polygon& block, const Frontage& frontage, Coat coat = kDwelling) {
        const Polygon plot = Inset(block, frontage.setback);
        std::vector<Polygon> built;
        for (const Segment& edge : Edges(plot)) {
            // The step is taken in the body, before the checks that skip a building, so a rejected
            // one still moves the row on.
            for (double start = 0; start < edge.Length();) {
                const double width = mDice.Between(frontage.minWidth, frontage.maxWidth);
                const Segment front{edge.from + edge.Direction() * start,
                                    edge.from + edge.Direction() * (start + width)};
                const Polygon whole = Rectangle(front, mDice.Between(frontage.minDepth, frontage.maxDepth));
                // Cuts off what runs past the end of the edge or out of the plot at a corner.
                const Polygon building = Overlap(whole, plot);
                start += width + frontage.gap;
                const auto touches = [&](const Polygon& other) { return Area(Overlap(other, building)) > 1; };
                const bool isDetached = frontage.gap > 0;
                // A detached house has to be nearly whole: one 10 m wide that sticks out by 1 m
                // keeps 90 % and is dropped. It must not stand on a house of another edge either.
                // Closed rows skip both checks and may meet at the corners.
                if (isDetached && (Area(building) < Area(whole) * 0.97 || std::ranges::any_of(built, touches)))
                    continue;
                // Leaves an occasional empty lot in the row.
                if (mDice.Chance(0.06))
                    continue;
                DrawBuilding(built.emplace_back(building), coat);
            }
        }
    }

    /// A main building on the block's middle, where its marker stands, and a wing.
    void DrawWings(const Polygon& block, Coat coat) {
        const Point along = LongestEdge(block).Direction();
        // The front lies 8 m off the middle and the main building is 16 m deep, which centres it.
        // The wing starts from the same front and reaches 36 m, so 20 m of it stick out. The main
        // building comes second and covers the part they share.
        const Point front = Middle(block) - Left(along) * 8.0;
        const Polygon plot = Inset(block, 11);
        DrawBuilding(Overlap(Rectangle({front + along * 14.0, front + along * 28.0}, 36), plot), coat);
        DrawBuilding(Overlap(Rectangle({front - along * 28.0, front + along * 28.0}, 16), plot), coat);
    }

    void PlantTrees(const Polygon& ground, double areaPerTree) {
        // An area of 8400 at 420 per tree gives 20 trees. Ground smaller than one tree's share
        // gives none, so the edges below are there when they are needed.
        for (int count = static_cast<int>(Area(ground) / areaPerTree); count > 0; --count) {
            const auto edges = Edges(ground);
            const Point rim = edges[static_cast<size_t>(count) % edges.size()].At(mDice.Between(0, 1));
            // The root spreads the trees evenly, since there is more ground further out. A draw of
            // 0.25 lands halfway to the rim; without the root, trees would crowd in the middle.
            const Point position = Segment{Middle(ground), rim}.At(std::sqrt(mDice.Between(0, 1)));
            mPen.Dot(Bend(position), mDice.Between(2.6, 4.8), kTree);
        }
    }

    void DrawPark(const Park& park) {
        // Found without a check, because the planner adds a block along with each park and insets
        // the park's outline within it.
        const auto block = std::ranges::find_if(
            mPlan.blocks, [&](const Block& other) { return Contains(other.outline, park.outline.back()); });
        // Taken from the block and not from the park's outline, which has a corner cut out for the
        // museum.
        const Polygon grounds = Inset(block->outline, 10);
        FillArea(grounds, kLawn);
        PlantTrees(Inset(grounds, 5), 230);
        const Polygon walk = Blob(grounds, 0.72);
        // Paints over the trees inside the walk, so that the middle of the park is open.
        FillArea(Blob(grounds, 0.62), kLawn);
        mPen.Stroke(BendRing(walk), 3, kFootpath);
        for (Point gate : grounds) {
            const Point join = std::ranges::min(walk, {}, [&](Point point) { return glm::distance(point, gate); });
            mPen.Stroke(Bend(Path{gate, join}), 3, kFootpath);
        }
        if (!park.museum.empty()) {
            FillArea(park.museum, kGround);
            DrawBuilding(Inset(park.museum, 7), kPublicBuilding);
            // A second, smaller shape in the ground colour turns the museum into a ring 15 m thick
            // around a court.
            DrawBuilding(Inset(park.museum, 22), {kGround, kPublicBuilding.edge});
        } else if (Area(grounds) > 25000) {
            DrawPond(Middle(grounds), LongestEdge(grounds).Direction(), std::sqrt(Area(grounds)) * 0.17);
        }
    }

    void DrawPond(Point centre, Point axis, double radius) {
        Polygon pond;
        for (double angle = 0; angle < 2 * std::numbers::pi; angle += 0.1) {
            // The waves vary the radius by up to 26 %. Using the centre as a phase gives ponds in
            // different places different shores.
            const double swell = radius * (1 + 0.16 * std::sin(3 * angle + centre.x) + 0.1 * std::sin(2 * angle));
            pond.push_back(centre + (axis * std::cos(angle) * 1.25 + Left(axis) * std::sin(angle) * 0.75) * swell);
        }
        DrawWater(pond);
    }

    void DrawWater(const Polygon& outline) {
        FillArea(outline, kWater);
        mPen.Stroke(BendRing(outline), 1.2, kShore);
    }

    void DrawRiver() {
        FillArea(Rectangle(kRiver.Line(-kRiver.halfWidth), 2 * kRiver.halfWidth), kLawn);
        // The south bank runs east and the north bank runs back west, so the two join into one
        // outline. The water is 72 to 96 m wide.
        Polygon water;
        for (double x = -kPlanEdge; x < kPlanEdge; x += 15)
            water.emplace_back(x, kRiver.y - 42 - 6 * std::sin(x / 130));
        for (double x = kPlanEdge; x > -kPlanEdge; x -= 15)
            water.emplace_back(x, kRiver.y + 42 + 6 * std::sin(x / 170 + 1));
        DrawWater(water);
        for (double x = -kPlanEdge; x < kPlanEdge; x += 14)
            for (double side : {-54.0, 54.0})
                mPen.Dot(Bend(Point{x, kRiver.y + side}), mDice.Between(2.6, 4), kTree);
        // Stays within 24 m of the river's middle, while the banks come no nearer than 36.
        const Polygon island =
            Blob({{620, kRiver.y}, {720, kRiver.y - 24}, {900, kRiver.y + 2}, {740, kRiver.y + 24}}, 1);
        FillArea(island, kWood);
        mPen.Stroke(BendRing(island), 1.2, kShore);
    }

    void DrawRailway() {
        FillArea(Rectangle(kRailway.Line(-kRailway.halfWidth), 2 * kRailway.halfWidth), 0xE8E6E4);
        for (double offset : {-7.0, 7.0}) {
            const Segment track = kRailway.Line(offset);
            const Path path = Bend(Path{track.from, track.to});
            mPen.Stroke(path, 3.6, 0xB4B4B8);
            // White dashes on the darker line leave a rim of 0.8 m on both sides and gaps as long
            // as the dashes.
            mPen.Stroke(path, 2, 0xFFFFFF, 14);
        }
        DrawBuilding(Rectangle({mPlan.station + Point{-70, -21}, mPlan.station + Point{70, -21}}, 42), kPublicBuilding);
    }

    /// All edges first, so that streets run into each other.
    void DrawStreets() {
        for (const Street& street : mPlan.streets) {
            const Paving paving = PavingOf(street.kind);
            mPen.Stroke(Bend(Path{street.line.from, street.line.to}), paving.width + 2, paving.coat.edge);
        }
        // Wider roads come later, so an avenue runs unbroken across the streets and lanes that
        // meet it.
        for (Road kind : {Road::Lane, Road::Street, Road::Avenue})
            for (const Street& street : mPlan.streets)
                if (street.kind == kind)
                    mPen.Stroke(Bend(Path{street.line.from, street.line.to}), PavingOf(kind).width,
                                PavingOf(kind).coat.fill);
    }

    void WriteLevel(const std::string& text, Point position, const Lettering& lettering) {
        // The ends are set off after bending, so the text stays level although the town is turned.
        // It has 800 m to fit into.
        mPen.Write(text, {Bend(position) - Point{400, 0}, Bend(position) + Point{400, 0}}, lettering);
    }

    /// Repeats the text about every `interval` metres.
    void WriteAlong(const std::string& text, Segment line, double interval, const Lettering& lettering) {
        // A line of 1500 with an interval of 640 gives 2 pieces of 750, with the text in the
        // middle of each. Shorter lines still get one piece.
        const double count = std::max(1.0, std::round(line.Length() / interval));
        for (int i = 0; i < count; ++i)
            mPen.Write(text, Bend(Path{line.At(i / count), line.At((i + 1) / count)}), lettering);
    }

    void WriteNames() {
        // Comes before any writing, so that the residence's marker covers no name.
        mPen.Reserve(Bend(mPlan.residence));
        for (const Place& quarter : mPlan.quarters)
            WriteLevel(quarter.name, quarter.position, {.size = 20, .ink = 0x8B8F9C, .bold = true, .spacing = 4});
        WriteLevel("Gare de Valmorin", mPlan.station, {.size = 15, .ink = 0x7C6A4C, .bold = true});
        WriteAlong("La Morelle", kRiver.Line(), 760, {.size = 22, .ink = 0x4C87B0, .italic = true, .spacing = 3});
        // The reverse of the order of painting: where names compete for room, the larger road
        // keeps its own.
        for (Road kind : {Road::Avenue, Road::Street, Road::Lane}) {
            const Lettering lettering{.size = kind == Road::Avenue ? 15.0 : 13.0,
                                      .ink = kind == Road::Avenue ? 0x6E5A2Cu : 0x66655Fu};
            for (const Street& street : mPlan.streets)
                if (street.kind == kind && !street.name.empty())
                    WriteAlong(street.name, street.line, 640, lettering);
        }
    }

    const Plan& mPlan;
    Pen mPen{kPixels, kMapSide, kGround};
    // A fixed start makes the same plan give the same picture again.
    Dice mDice{5};
};

} // namespace

void DrawPicture(const Plan& plan, const std::filesystem::path& file) {
    Painter(plan).Run(file);
}

} // namespace Town
