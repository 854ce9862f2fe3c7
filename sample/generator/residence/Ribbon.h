#pragma once

#include "kit/Sculptor.h"

namespace Sample {

/// A closed, rounded line around an area, along which slab edges, parapets and rails are drawn.
class Ribbon {
public:
    struct Station {
        Engine::Vector3 position;
        Engine::Vector3 outwards;
        float swell = 0; ///< From 0 to 1: how far the south side bulges here.

        Engine::Vector3 Offset(float inwards, float y) const { return position - outwards * inwards + Up(y); }
    };
    using Line = std::function<Engine::Vector3(const Station&)>;
    enum class Facing { Outwards, Inwards, Upwards, Downwards };

    /// `swellAt` gives the swell of the south side at each x, which pushes it out by up to `bulge` metres.
    Ribbon(const Area& area, float cornerRadius, float bulge = 0, const std::function<float(float x)>& swellAt = {});

    /// A strip all the way round, between two lines.
    void Strip(const Sculptor& sculptor, const Paint& paint, const Line& from, const Line& to, Facing facing) const;
    /// The line that keeps a distance from the edge at one height.
    static Line Parallel(float inwards, float y);
    /// The line that hugs an area inside the ribbon.
    static Line Around(const Area& area, float y);

    const std::vector<Station>& Stations() const { return mStations; }

private:
    std::vector<Station> mStations;
};

} // namespace Sample
