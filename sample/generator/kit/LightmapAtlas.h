#pragma once

#include "kit/Model.h"

#include <span>

namespace Sample {

/// The place on a surface that one lightmap pixel stands for.
struct Texel {
    Engine::Vector3 position;
    Engine::Vector3 normal;
    float openness = 1; ///< The share of the sky that nothing hides, of all that a surface facing this way could see.
};

/// Unfolds patches into one lightmap, finds how much sky each place sees, and paints lightmaps from that.
///
/// A patch's corners lie on the centres of its chart's corner pixels, so charts need no gutter as long as the lightmap
/// is drawn without mipmaps.
class LightmapAtlas {
public:
    using Patches = std::vector<Patch*>;
    /// Works out the light on every texel of one patch.
    using Lighting = std::function<void(const Patch& patch, std::span<const Texel> texels, std::span<Rgb> light)>;

    /// Adds patches that only `occluders` can shade. They must stay where they are while the atlas lives.
    void Add(const Patches& patches, float texelsPerMetre, const Patches& occluders);
    /// Lays the charts out, writes the patches' lightmap coordinates and measures the openness.
    void Bake();
    /// A pixel holds half of the light, so that surfaces can be lit to twice their own colour.
    Engine::Bitmap Paint(const Lighting& lighting) const;

private:
    struct Chart {
        Patch* patch;
        int width;
        int height;
        size_t firstTexel;
        int x = 0;
        int y = 0;
    };
    struct Group {
        std::vector<Chart> charts;
        std::vector<Texel> texels;
        Patches occluders;
    };

    void Pack();
    void WriteCoordinates(const Chart& chart) const;
    static void Soften(const Chart& chart, std::span<Texel> texels);

    std::vector<Group> mGroups;
    int mHeight = 0;
};

} // namespace Sample
