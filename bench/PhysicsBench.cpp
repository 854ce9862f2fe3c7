/*
 * Times the same work at two sizes and reports the ratio, so that the speed of the machine largely
 * cancels out. Rays are cast at one ground mesh of few or many triangles, and frames are stepped
 * with few or many box colliders that nothing here moves. Each measurement makes its own Runtime
 * before it creates an object.
 */
#include "Bench.h"

#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Runtime.h"

using namespace Engine;

namespace {

constexpr float kSide = 100;

/// Rolling ground of the same extent, whatever the number of its triangles.
Shared<Mesh> Terrain(int triangles) {
    // A cell gives two triangles, so the count is met nearly, not exactly: 10,000 becomes 71 cells
    // a side and 10,082 triangles, 1,000,000 becomes 707 and 999,698.
    const std::uint32_t cells = RoundToInt(std::sqrt(triangles / 2.0));
    MeshData data;
    for (std::uint32_t row = 0; row <= cells; ++row) {
        for (std::uint32_t column = 0; column <= cells; ++column) {
            const Vector2 place = Vector2(column, row) * kSide / cells;
            const std::uint32_t corner = data.positions.size();
            const std::uint32_t above = corner + cells + 1;
            data.positions.emplace_back(place.x, std::sin(place.x / 4) * std::cos(place.y / 4), place.y);
            if (row < cells && column < cells)
                data.indices.insert(data.indices.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
        }
    }
    return MakeAsset<Mesh>(std::move(data));
}

double RayCastSeconds(int triangles) {
    const Runtime runtime;
    Object::Create().Add<MeshCollider>([=](MeshCollider& ground) { ground.mesh = Terrain(triangles); });
    return Bench::Seconds([] {
        Random random(1);
        for (int cast = 0; cast < 20'000; ++cast) {
            // The ground lies between heights -1 and 1, so a ray from height 20 moves 19 to 21
            // along x and z before it lands: at 91 at the farthest, inside the side of 100. The
            // fixed seed gives both meshes the same rays.
            const Ray ray{{random.Range(0, 70), 20, random.Range(0, 70)}, Vector3(1, -1, 1).Normalized()};
            if (!Physics::CastRay(ray))
                throw std::logic_error("A ray missed the ground");
        }
    });
}

double IdleFrameSeconds(int colliders) {
    Runtime runtime;
    Time::UseFixedStep(Time::kPhysicsStep);
    for (int index = 0; index < colliders; ++index) {
        Object& crate = Object::Create();
        // Rows of 100, 2 apart: crate 205 stands at (10, 0, 4).
        crate.SetPosition(Vector3(index % 100, 0, index / 100) * 2);
        crate.Add<BoxCollider>();
    }
    return Bench::Seconds([&] {
        for (int frame = 0; frame < 2'000; ++frame)
            runtime.Step();
    });
}

} // namespace

BENCH(RayCast) {
    Bench::Report("A ray against 1,000,000 triangles, over one against 10,000",
                  RayCastSeconds(1'000'000) / RayCastSeconds(10'000), 3);
}

BENCH(StillColliders) {
    Bench::Report("A frame with 20,000 still colliders, over one with 20",
                  IdleFrameSeconds(20'000) / IdleFrameSeconds(20), 1.2);
}
