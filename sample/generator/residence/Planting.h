#pragma once

#include "engine/base/Random.h"
#include "kit/Sculptor.h"

namespace Sample {

struct TreeKind {
    uint32_t foliage;
    uint32_t bark;
    float spread; ///< The crown's radius, as a share of the tree's height.
    int leaves;

    /// For a tree that is seen from close by.
    TreeKind Finer() const { return {foliage, bark, spread, 4 * leaves}; }
};

namespace Trees {
constexpr TreeKind kLime{0x84A45A, 0x6B5B4A, 0.36f, 700};
constexpr TreeKind kOak{0x6A9055, 0x5B4D40, 0.42f, 850};
constexpr TreeKind kBirch{0xA5B86B, 0xDDD8CC, 0.25f, 480};
constexpr TreeKind kCherry{0xF0CDD2, 0x5A463E, 0.46f, 620};
constexpr TreeKind kOlive{0x8CA56B, 0x7A6C5A, 0.38f, 260};
constexpr TreeKind kStreet{0x8FAB66, 0x766A5C, 0.33f, 200};
constexpr TreeKind kDistant{0xAABD92, 0x9A9388, 0.38f, 70};
} // namespace Trees

// Everything grows from the sculptor's origin.
void GrowTree(const Sculptor& sculptor, Engine::Random& random, const TreeKind& kind, float height);
/// A bush, now and then in flower.
void GrowShrub(const Sculptor& sculptor, Engine::Random& random, float radius);
void GrowPotPlant(const Sculptor& sculptor, Engine::Random& random, float height);
/// A raised bed full of shrubs.
void PlantBed(const Sculptor& sculptor, Engine::Random& random, const Paint& edge, const Area& area, float height);
void PlantHedge(const Sculptor& sculptor, Engine::Random& random, Engine::Vector3 from, Engine::Vector3 to,
                float height);

/// One entry of a list, by chance.
template <class List>
auto Pick(Engine::Random& random, const List& list) {
    return list[random.Integer(0, int(std::size(list)))];
}

} // namespace Sample
