/*
 * Lays out the town on a straight plan and supplies the bend that gives it its natural look. The
 * river and the railway split the ground into districts, avenues cut these further, and the pieces
 * are halved until they have the size of a block, with streets along the cuts. The residence, the
 * schools and the shops then take their places among the finished blocks, so these steps cannot
 * come earlier. Planning draws on dice with a fixed start, which lets the bend make the plan anew
 * and find the same residence at its centre.
 */
#include "Plan.h"

#include "Dice.h"
#include "Names.h"

#include <algorithm>
#include <cmath>

namespace Town {

namespace {

/// A sine wave about a line of the plan. Points beside the line move along its normal, so that corners stay square.
struct Wave {
    // `axis` is the y of the line. `length` is the distance per radian, so a length of 400 gives a
    // full wave of about 2513 m. At `reach` from the line the wave has sunk to 37 % of its height.
    double axis, height, length, phase, reach;

    Point Shift(Point point) const {
        const double side = point.y - axis;
        const double strength = height * std::exp(-side * side / (reach * reach));
        const double angle = point.x / length + phase;
        // On the line itself x does not change. Beside it, x moves against the slope, in
        // proportion to the distance, which is what turns cross streets along with the wave.
        return {-side * strength * std::cos(angle) / length, strength * std::sin(angle)};
    }
};

constexpr Wave kWaves[] = {{kRiver.y, 135, 400, -1.9, 620},
                           {kRiver.y, 24, 185, 0.4, 260},
                           {900, 55, 420, 1.0, 520},
                           {-1150, 50, 330, 2.4, 420}};
// In radians, about 11.5 degrees.
constexpr double kTurn = 0.2;

Point Meander(Point point) {
    Point bent = point;
    // Each wave is given the original point, so the shifts add up in whatever order the waves are
    // listed.
    for (const Wave& wave : kWaves)
        bent += wave.Shift(point);
    bent.x += 22 * std::sin(point.y / 270 + 0.8);
    return bent * std::cos(kTurn) + Left(bent) * std::sin(kTurn);
}

/// Each runs until the first earlier avenue beyond its ends.
const Street kAvenues[] = {
    {{{-330, -2100}, {-60, 2100}}, Road::Avenue, "Avenue de la République"},
    {{{620, -2100}, {400, 2100}}, Road::Avenue, "Boulevard des Tilleuls"},
    {{{-2100, 110}, {2100, 230}}, Road::Avenue, "Cours des Arts"},
    {{{-2100, -820}, {2100, -640}}, Road::Avenue, "Boulevard du Midi"},
    {{{-640, -2100}, {-1040, 2100}}, Road::Avenue, "Avenue du Couchant"},
    {{{-2100, 1150}, {2100, 900}}, Road::Street, "Route des Coteaux"},
    {{{880, -2100}, {1260, 2100}}, Road::Street, "Route des Vergers"},
    {{{-180, 165}, {-720, 490}}, Road::Street, "Rue de la Gare"},
    {{{-240, -740}, {520, -330}}, Road::Street, "Rue des Tanneurs"},
    {{{480, 560}, {-110, 1020}}, Road::Street, "Rue du Belvédère"},
    {{{-250, -750}, {-690, -1500}}, Road::Street, "Route de la Forêt"},
};

struct ParkSite {
    const char* name;
    Point position;
    // The largest plot that may become this park. Until the plot around the position is that
    // small, it goes on being divided.
    double area;
    bool hasMuseum;
};

const ParkSite kParkSites[] = {
    {"Jardin du Musée", {330, 60}, 70000, true},     {"Parc des Saules", {-560, -420}, 80000, false},
    {"Square Aubépine", {-420, 20}, 22000, false},   {"Parc du Belvédère", {60, 690}, 60000, false},
    {"Prairie des Îles", {760, -400}, 70000, false}, {"Square des Poètes", {60, -470}, 20000, false},
    {"Jardin des Cèdres", {800, 360}, 36000, false}, {"Parc de la Source", {-1120, 0}, 50000, false},
};

/// 0 at the residence, and about 1 where the fields begin.
double Remoteness(Point point) {
    const double angle = std::atan2(point.y, point.x);
    // The limit of the town lies between 1120 and 1540, depending on the direction, and the
    // scaling stretches the town east and west. Whole multiples of the angle keep the limit
    // continuous where atan2 jumps from pi to -pi.
    return glm::length(point * Point{0.88, 1.08}) / (1330 + 130 * std::sin(3 * angle + 1) + 80 * std::sin(5 * angle));
}

/// Takes a parallelogram out of the polygon's first corner.
Park ParkAroundMuseum(std::string name, Polygon outline) {
    const Point corner = outline.front();
    const Point ahead = (outline[1] - corner) * 0.42;
    const Point behind = (outline.back() - corner) * 0.42;
    outline.erase(outline.begin());
    // The first corner gives way to three that step around the museum, so the outline still runs
    // in the same direction. In a square of 100 m the museum takes 42 by 42.
    outline.insert(outline.begin(), {corner + behind, corner + behind + ahead, corner + ahead});
    return {std::move(name), outline, {corner, corner + ahead, corner + ahead + behind, corner + behind}};
}

class Planner {
public:
    Plan Run() {
        LayCorridors();
        for (const Street& avenue : kAvenues)
            LayAvenue(avenue);
        for (const Polygon& district : mDistricts)
            Divide(district);
        // The residence chooses first, and schools take further ordinary blocks. Shops come after
        // both, as they look for blocks that are still terraces.
        PlaceResidence();
        PlaceSchools();
        PlaceShops();
        LayTrams();
        mPlan.quarters = {{"LES ARTS", "", {130, 350}},       {"VIEUX BOURG", "", {-520, 250}},
                          {"LES TANNERIES", "", {250, -600}}, {"BEAU RIVAGE", "", {800, -20}},
                          {"LES COTEAUX", "", {-480, 800}},   {"LA SAULAIE", "", {-980, -560}},
                          {"LES VERGERS", "", {820, 740}},    {"CLAIRBOIS", "", {100, -980}}};
        return mPlan;
    }

private:
    void LayCorridors() {
        const Segment southQuay = kRiver.Line(-kRiver.halfWidth);
        const Segment northQuay = kRiver.Line(kRiver.halfWidth);
        const Segment southYard = kRailway.Line(-kRailway.halfWidth);
        const Segment northYard = kRailway.Line(kRailway.halfWidth);
        const auto band = [](double south, double north) {
            return Rectangle({{-kPlanEdge, south}, {kPlanEdge, south}}, north - south);
        };
        // The strips of the river and the railway belong to no district, so no blocks are laid in
        // them.
        mDistricts = {band(-kPlanEdge, southQuay.from.y), band(northQuay.from.y, southYard.from.y),
                      band(northYard.from.y, kPlanEdge)};
        // These four must stay first in the list and the avenues next, because PlaceShops picks
        // its streets by position.
        mPlan.streets = {{southQuay, Road::Street, "Quai des Saules"},
                         {northQuay, Road::Street, "Quai des Bateliers"},
                         {southYard, Road::Lane, ""},
                         {northYard, Road::Lane, ""}};
    }

    void LayAvenue(Street avenue) {
        const Segment wanted = avenue.line;
        const auto progress = [&](Point point) { return glm::dot(point, wanted.Direction()); };
        std::vector<Polygon> districts;
        Path ends;
        for (const Polygon& district : mDistricts) {
            const auto chord = Chord(district, wanted);
            // The chord belongs to the endless line. When its middle is off the wanted stretch,
            // the avenue does not get this far and the district stays whole.
            if (!chord || wanted.DistanceTo(chord->At(0.5)) > 1) {
                districts.push_back(district);
                continue;
            }
            districts.push_back(KeepLeft(district, wanted));
            districts.push_back(KeepLeft(district, {wanted.to, wanted.from}));
            // Chords end at the borders of districts, which earlier avenues have already cut. That
            // is what stops a later avenue at them.
            ends.insert(ends.end(), {chord->from, chord->to});
        }
        mDistricts = districts;
        // Spans from the first end to the last, over the gaps between districts, which carries
        // avenues across the river and the railway. An avenue must cross at least one district.
        avenue.line = {std::ranges::min(ends, {}, progress), std::ranges::max(ends, {}, progress)};
        mPlan.streets.push_back(avenue);
    }

    void Divide(const Polygon& plot) {
        const double area = Area(plot);
        const double remoteness = Remoteness(Middle(plot));
        // Parks are tried before each cut, so a site gets the first plot around it that is small
        // enough. Remains under 1 square metre are dropped.
        if (area < 1 || MakePark(plot))
            return;
        // Blocks grow outwards, from 9500 in the centre to 18500 at the edge of town. At a
        // remoteness of 0.5 the size is 14000, and the dice put the limit for cutting between
        // 11200 and 18200.
        const double blockArea = remoteness > 1 ? 42000 : 9500 + 9000 * remoteness;
        const auto cut = area > blockArea * mDice.Between(0.8, 1.3) ? ChooseCut(plot) : std::nullopt;
        if (!cut) {
            mPlan.blocks.push_back({plot, ChooseUse(plot)});
            return;
        }
        // Cuts through open country divide fields without a street, unless one of these three
        // points is still in town.
        if (std::min({remoteness, Remoteness(cut->At(0.25)), Remoteness(cut->At(0.75))}) <= 1)
            LayStreet(*cut);
        // The street is laid before the halves are divided, so that their cuts can start from its
        // junctions.
        Divide(KeepLeft(plot, *cut));
        Divide(KeepLeft(plot, {cut->to, cut->from}));
    }

    /// Across the plot's longer extent; from a junction when there is one near the middle, which makes a crossroads.
    std::optional<Segment> ChooseCut(const Polygon& plot) {
        const auto extent = [&](Point axis) {
            const auto [low, high] = std::ranges::minmax(plot, {}, [&](Point point) { return glm::dot(point, axis); });
            // A pair and not a place: x holds the lowest position along the axis, y the highest.
            return Point{glm::dot(low, axis), glm::dot(high, axis)};
        };
        Point axis = LongestEdge(plot).Direction();
        if (const Point along = extent(axis), across = extent(Left(axis)); across.y - across.x > along.y - along.x)
            axis = Left(axis);
        const double width = extent(axis).y - extent(axis).x;
        const Point middle = Middle(plot);
        Point through = middle + axis * width * mDice.Between(-0.12, 0.12);
        for (const Segment& edge : Edges(plot))
            for (Point junction : mJunctions)
                if (std::abs(glm::dot(junction - middle, axis)) < width * 0.16 && edge.DistanceTo(junction) < 0.1)
                    through = junction;
        return Chord(plot, {through, through + Left(axis)});
    }

    void LayStreet(Segment line) {
        const bool isLong = line.Length() > 290;
        const double remoteness = Remoteness(line.At(0.5));
        std::string name;
        if (line.Length() > 200 && remoteness < 0.9)
            name = remoteness < 0.6 ? StreetName("Rue ", mNamedInTown++) : StreetName("Allée ", mNamedInSuburbs++);
        mPlan.streets.push_back({line, isLong ? Road::Street : Road::Lane, name});
        mJunctions.insert(mJunctions.end(), {line.from, line.to});
    }

    bool MakePark(const Polygon& plot) {
        for (const ParkSite& site : kParkSites) {
            if (!Contains(plot, site.position) || Area(plot) > site.area)
                continue;
            const Polygon outline = Inset(plot, 10);
            mPlan.parks.push_back(site.hasMuseum ? ParkAroundMuseum(site.name, outline) : Park{site.name, outline, {}});
            // The park's plot is recorded as a block too, which is where the painter finds its
            // grounds.
            mPlan.blocks.push_back({plot, Use::Park});
            return true;
        }
        return false;
    }

    Use ChooseUse(const Polygon& plot) {
        const Point middle = Middle(plot);
        const double remoteness = Remoteness(middle);
        if (remoteness > 1)
            return std::sin(middle.x / 310 + 2) + std::sin(middle.y / 240 + middle.x / 700) > 0.45 ? Use::Wood
                                                                                                   : Use::Field;
        if (Area(plot) < 2600)
            return Use::Park;
        if (std::abs(middle.y - kRailway.y) < 130 && std::abs(middle.x) > 600 && mDice.Chance(0.7))
            return Use::Works;
        // The random part blurs the borders between the zones. At a remoteness of 0.6, sprawl lies
        // between 0.5 and 0.7, and all three uses are possible.
        const double sprawl = remoteness + mDice.Between(-0.1, 0.1);
        if (sprawl < 0.56)
            return Use::Terraces;
        return sprawl < 0.68 ? Use::Flats : Use::Houses;
    }

    /// Gives a new use to the ordinary block that is nearest to the point.
    Point Convert(Point near, Use use) {
        Block& block = *std::ranges::min_element(mPlan.blocks, {}, [&](const Block& other) {
            // Relies on the order of Use, in which the ordinary uses come up to Houses and the
            // special ones after it, so a converted block is not taken again. The inset asks for
            // enough depth to hold a building with a wing.
            const bool isFree = other.use <= Use::Houses && Area(Inset(other.outline, 26)) > 300;
            // Blocks in use count as endlessly far away. At least one free block has to be left.
            return isFree ? glm::distance(Middle(other.outline), near) : HUGE_VAL;
        });
        block.use = use;
        return Middle(block.outline);
    }

    void PlaceResidence() {
        mPlan.residence = Convert({0, 0}, Use::Residence);
        mPlan.station = {-640, kRailway.y};
    }

    /// In groups, as schools of several levels tend to be.
    void PlaceSchools() {
        const Point groups[] = {{-620, 330},  {180, 330},  {-330, -90}, {700, 40},   {300, -560},
                                {-420, -620}, {-330, 720}, {760, -760}, {-1000, 260}};
        for (size_t i = 0; i < kSchools.size(); ++i) {
            const Point scatter{mDice.Between(-70, 70), mDice.Between(-70, 70)};
            // There are nine groups, so the tenth school joins the first. The scatter makes them
            // ask for different spots, and Convert finds another block if the nearest is taken.
            mPlan.schools.push_back(
                {kSchools[i].name, kSchools[i].kind, Convert(groups[i % std::size(groups)] + scatter, Use::School)});
        }
    }

    void PlaceShops() {
        while (mPlan.shops.size() < kShops.size()) {
            // Covers the two quays, the two lanes along the railway and the avenues, which lead
            // the list. The smaller streets after them get no shops.
            const Street& street = mPlan.streets[static_cast<size_t>(mDice.Between(0, 4 + std::size(kAvenues)))];
            // Terraces stand 8.5 m behind the block's edge and are at least 11 deep, so 17 m from
            // the street's line falls inside the row.
            const Point door = street.line.At(mDice.Between(0, 1)) +
                               Left(street.line.Direction()) * (mDice.Chance(0.5) ? 17.0 : -17.0);
            const auto isBuiltUp = [&](const Block& block) {
                return block.use == Use::Terraces && Contains(Inset(block.outline, 10), door);
            };
            const auto isTaken = [&](const Place& shop) { return glm::distance(shop.position, door) < 45; };
            if (std::ranges::none_of(mPlan.blocks, isBuiltUp) || std::ranges::any_of(mPlan.shops, isTaken))
                continue;
            // The number of shops placed so far is the index of the next name, so a failed try
            // skips none.
            const Named& shop = kShops[mPlan.shops.size()];
            mPlan.shops.push_back({shop.name, shop.kind, door});
        }
    }

    void LayTrams() {
        // Taken by position, so the first four avenues must keep their places in the table.
        const Segment republic = kAvenues[0].line, limes = kAvenues[1].line, arts = kAvenues[2].line,
                      south = kAvenues[3].line;
        // The path follows one avenue to the crossing and turns into the other, so the two must
        // meet. The first stop is at 22 % of the Cours des Arts, near x = -1176.
        LayTram("Tram A", "#D6455D", {arts.At(0.22), *Meeting(arts, limes), limes.At(0.74)}, kStopsOfLineA);
        LayTram("Tram B", "#7A5CD0", {republic.At(0.72), *Meeting(republic, south), south.At(0.74)}, kStopsOfLineB);
    }

    void LayTram(const char* name, const char* color, const Path& path, std::span<const char* const> stops) {
        Line& line = mPlan.trams.emplace_back(Line{name, color, path, {}});
        // Seven stops make six gaps, with the first stop on the start of the path and the last on
        // its end.
        const double spacing = Length(path) / static_cast<double>(stops.size() - 1);
        for (const char* stop : stops)
            line.stops.push_back({stop, name, Along(path, spacing * static_cast<double>(line.stops.size()))});
    }

    Plan mPlan;
    // Bend makes the plan a second time and needs the same residence, so the start must stay
    // fixed.
    Dice mDice{11};
    std::vector<Polygon> mDistricts;
    Path mJunctions;
    size_t mNamedInTown = 0;
    size_t mNamedInSuburbs = 0;
};

} // namespace

Plan MakePlan() {
    return Planner().Run();
}

Point Bend(Point point) {
    // Worked out once, on the first call, at the cost of a whole plan. The planner itself must not
    // call Bend, as that would enter this line again while it is still running.
    static const Point centre = Meander(MakePlan().residence);
    return Meander(point) - centre;
}

Path Bend(const Path& path) {
    // Points are added first, because bending the corners alone would leave the lines between them
    // straight.
    Path bent = Subdivide(path, 20);
    for (Point& point : bent)
        point = Bend(point);
    return bent;
}

} // namespace Town
