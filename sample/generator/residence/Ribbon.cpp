/*
 * Turns a rectangle with round corners into a closed ring of stations and spans strips of surface
 * along it. A Line maps a station to a point, so Strip can join any two of them, such as a
 * parallel edge and the outline of another area.
 */
#include "Ribbon.h"

using namespace Engine;

namespace Sample {

Ribbon::Ribbon(const Area& area, float cornerRadius, float bulge, const std::function<float(float x)>& swellAt) {
    constexpr int kCornerSteps = 6;
    const std::array centres = area.Grown(-cornerRadius).Corners();
    // Runs from the south side round by east, north and west. Straights and arcs both stop one
    // step short, and the next part supplies that station, so none is doubled.
    for (int side = 0; side < 4; ++side) {
        const float yaw = 180 - 90 * float(side);
        const Vector3 from = centres[side], to = centres[(side + 1) % 4];
        const auto add = [&](Vector3 centre, float heading) {
            mStations.push_back({centre + Heading(heading) * cornerRadius, Heading(heading)});
        };
        // The south side, which can swell, gets finer steps: 8.2 m makes 10 there and 5 on the
        // north.
        const int steps = CeilToInt(Distance(from, to) / (side == 0 ? 0.9f : 1.8f));
        for (int step = 0; step < steps; ++step)
            add(Lerp(from, to, float(step) / float(steps)), yaw);
        for (int step = 0; step < kCornerSteps; ++step)
            add(to, yaw - 90 * float(step) / kCornerSteps);
    }
    if (!swellAt)
        return;

    for (Station& station : mStations) {
        const float southness = Clamp01(-station.outwards.z);
        station.swell = swellAt(station.position.x) * SmoothStep(0, 1, southness);
        station.position.z -= bulge * swellAt(station.position.x) * southness;
    }
    const size_t count = mStations.size();
    // Needs a loop of its own, because a normal is taken from both neighbours after they have
    // moved. On the eastward run, up cross east gives south, which is outwards.
    for (size_t i = 0; i < count; ++i) {
        const Vector3 before = (mStations[i].position - mStations[(i + count - 1) % count].position).Normalized();
        const Vector3 after = (mStations[(i + 1) % count].position - mStations[i].position).Normalized();
        mStations[i].outwards = Cross(kUp, before + after).Normalized();
    }
}

void Ribbon::Strip(const Sculptor& sculptor, const Paint& paint, const Line& from, const Line& to,
                   Facing facing) const {
    // The extra column wraps to the first station and closes the ring.
    sculptor.Surface(paint, int(mStations.size()) + 1, 2, [&](int column, int row) {
        const Station& station = mStations[column % mStations.size()];
        // Indexed by Facing, so the order here must follow the enum.
        const Vector3 normals[] = {station.outwards, -station.outwards, kUp, -kUp};
        return Vertex{row == 0 ? from(station) : to(station), normals[int(facing)]};
    });
}

Ribbon::Line Ribbon::Parallel(float inwards, float y) {
    return [=](const Station& station) { return station.Offset(inwards, y); };
}

Ribbon::Line Ribbon::Around(const Area& area, float y) {
    // Captures area by copy, so the Line doesn't depend on the caller's object.
    return [=](const Station& station) { return area.Nearest(station.position) + Up(y); };
}

} // namespace Sample
