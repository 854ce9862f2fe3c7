/*
 * Simulates particles in world space and shows them as camera-facing squares in a single mesh.
 * `OnFrame` moves and ages the particles, removes those past their lifetime, then turns the
 * emission rate into a whole number for `Emit`. `OnLateFrame` writes the result into the mesh
 * through `Draw` and `WriteSquares`, and the `MeshShape` on the same object carries that mesh to
 * the renderer. `Stop` merely ends emission, so particles already out go on being simulated and
 * drawn, while disabling the component removes them at once.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/Camera.h"

#include <algorithm>

namespace Engine {

Vector3 ParticleSystem::VelocityOverLifetime::Evaluate(float life) const {
    return {x.Evaluate(life) * xMultiplier, y.Evaluate(life) * yMultiplier, z.Evaluate(life) * zMultiplier};
}

template <class Action>
void ParticleSystem::ForEach(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    // The subtree includes this object, and inactive objects too, so systems on those are also
    // started, stopped or cleared.
    for (Object* object : GetObject().Subtree(Search::IncludeInactive)) {
        for (ParticleSystem* system : object->GetAll<ParticleSystem>())
            action(*system);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        // The clock and the owed fraction restart only if the system was not emitting, so calling
        // this again during a run does not lengthen it.
        if (!system.mIsEmitting)
            system.mTime = system.mEmitted = 0;
        system.mIsEmitting = true;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.mIsEmitting = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.mParticles.clear(); });
}

void ParticleSystem::Emit(int count) {
    const Object& object = GetObject();
    // Computed once, before the loop adds anything. With a limit of 500 and 495 particles out,
    // `Emit(10)` adds 5. If the limit has been lowered below the present number, the room is
    // negative and nothing is added.
    const int room = std::max(maxParticles, 0) - int(mParticles.size());
    for (int i = 0; i < std::min(count, room); ++i) {
        Vector3 start;
        Vector3 direction = kUp;
        switch (shape) {
        case ShapeType::Point:
            direction = mRandom.InsideUnitSphere();
            break;
        case ShapeType::Sphere:
            start = mRandom.InsideUnitSphere() * radius;
            // A start exactly at the centre has no direction of its own, and dividing by its
            // length would give NaN, so it goes up.
            direction = start.SquaredLength() > 0 ? start / start.Length() : kUp;
            break;
        case ShapeType::Cone: {
            const Vector2 disc = mRandom.InsideUnitCircle();
            start = Vector3{disc.x, 0, disc.y} * radius;
            // The tangent grows without bound towards 90 degrees, hence the limit of 89. The same
            // disc point sets both start and lean: at the centre a particle goes straight up,
            // while at the rim with an angle of 45 the spread is 1 and it leans by the full 45
            // degrees.
            const float spread = std::tan(std::clamp(angle, 0.f, 89.f) * kDegreesToRadians);
            direction = Vector3{disc.x * spread, 1, disc.y * spread};
            direction /= direction.Length();
            break;
        }
        }
        // Position and velocity are turned into world space here, once, so later movement of the
        // object does not affect them. A negative lifetime becomes 0, and such a particle goes at
        // the next sweep in `OnFrame`.
        mParticles.push_back({object.TransformPoint(start), object.TransformDirection(direction) * startSpeed, 0,
                              std::max(startLifetime, 0.f)});
    }
}

void ParticleSystem::OnEnabled() {
    // Reserving the limit up front keeps emission from reallocating, unless the limit is raised
    // later.
    mParticles.reserve(std::size_t(std::max(maxParticles, 0)));
    // The fallback is stored in the setting itself, so enabling the component again reuses it
    // instead of making another.
    if (!material) {
        material = MakeAsset<Material>(Shaders::kUnlit);
        material->SetSurface(Surface::Transparent);
        material->SetName("Particles");
    }
    GetObject().GetOrAdd<MeshShape>();
    MeshRenderer& renderer = GetObject().GetOrAdd<MeshRenderer>();
    // This replaces whatever materials the renderer had, and leaves one slot for the one square
    // mesh.
    renderer.materials = {material};
    renderer.castShadows = false;
    if (playOnAwake)
        Play(false);
}

void ParticleSystem::OnDisabled() {
    mIsEmitting = false;
    mParticles.clear();
    // The renderer beside it may stay enabled, so the mesh is taken away to keep the last squares
    // from being drawn.
    if (MeshShape* shape = Get<MeshShape>())
        shape->mesh = {};
}

void ParticleSystem::OnFrame() {
    const float dt = Time::Delta();
    const VelocityOverLifetime& extra = velocityOverLifetime;
    const Quaternion extraAxes = extra.space == SimulationSpace::Local ? GetObject().Rotation() : Quaternion();
    for (Particle& particle : mParticles) {
        // Gravity is stored in the particle, but `velocity` is a copy: the curves' share added
        // below moves the particle for this step only and does not build up from frame to frame.
        Vector3 velocity = particle.velocity += gravity * dt;
        // Read in the middle of the step, so that a curved path is followed without drifting off it.
        if (extra.enabled)
            velocity +=
                extraAxes * extra.Evaluate(particle.lifetime > 0 ? (particle.age + dt / 2) / particle.lifetime : 1);
        particle.position += velocity * dt;
        particle.age += dt;
    }
    // Sweeping before emission frees room for new particles, and those are not aged in the frame
    // of their birth.
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!mIsEmitting)
        return;
    mTime += dt;
    if (!looping && mTime > duration) {
        mIsEmitting = false;
        return;
    }
    // The fraction is carried over, so low rates work at any frame rate: at 10 per second and
    // steps of 0.016 s, each frame adds 0.16, and the seventh reaches 1.12, which emits one and
    // keeps 0.12. The whole part is subtracted even if `Emit` finds no room, so nothing is made up
    // for later.
    mEmitted += std::max(rateOverTime, 0.f) * dt;
    const int due = int(mEmitted);
    mEmitted -= float(due);
    Emit(due);
}

void ParticleSystem::OnLateFrame() {
    Draw();
}

void ParticleSystem::Draw() {
    MeshShape* meshShape = Get<MeshShape>();
    if (!meshShape)
        return;
    if (mParticles.empty()) {
        // Only the system's own mesh is taken away; one that other code put in the shape stays.
        if (meshShape->mesh == mMesh)
            meshShape->mesh = {};
        return;
    }
    if (!mMesh)
        mMesh = MakeAsset<Mesh>(MeshData{});
    const Color32 color = startColor.ToLinear().ToColor32();
    // The indices, UVs and colours depend on nothing but the count and the colour, so otherwise
    // only vertex data is sent. The drawn count starts at 0 and an empty system returns above, so
    // the first drawing writes everything.
    const bool resized = mDrawnCount != mParticles.size() || mDrawnColor != color;
    mDrawnCount = mParticles.size();
    // Must be set before the rewrite, because `WriteSquares` takes the colour from this field.
    mDrawnColor = color;
    mMesh->Rewrite([&](MeshData& data) { WriteSquares(data, resized); },
                   resized ? MeshChange::All : MeshChange::Vertices);
    meshShape->mesh = mMesh;
}

void ParticleSystem::WriteSquares(MeshData& data, bool resized) const {
    const std::size_t count = mParticles.size();
    const Ref<Camera> camera = Camera::Main();
    const Quaternion facing = camera ? camera->GetObject().Rotation() : Quaternion();
    // The corners are laid out in the world and then taken back into the object's space, since the
    // renderer applies the object's matrix again. This keeps the squares' world size and facing
    // whatever the object's scale or rotation.
    const Matrix4 toLocal = GetObject().WorldToLocal();
    const Vector3 right = facing * kRight * (startSize / 2);
    const Vector3 up = facing * kUp * (startSize / 2);

    // Particle i owns vertices 4i to 4i + 3, in the order bottom left, top left, top right, bottom
    // right as the camera sees them.
    data.positions.resize(4 * count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3 centre = mParticles[i].position;
        Vector3* corners = &data.positions[4 * i];
        corners[0] = toLocal.TransformPoint(centre - right - up);
        corners[1] = toLocal.TransformPoint(centre - right + up);
        corners[2] = toLocal.TransformPoint(centre + right + up);
        corners[3] = toLocal.TransformPoint(centre + right - up);
    }
    // The same for every square: written again only when the view turns.
    const Vector3 normal = toLocal.TransformVector(facing * -kForward);
    if (resized || data.normals.empty() || data.normals.front() != normal)
        data.normals.assign(4 * count, normal);
    if (!resized)
        return;
    data.colors.assign(4 * count, mDrawnColor);
    data.uvs.resize(4 * count);
    data.indices.resize(6 * count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        std::copy(std::begin(uvs), std::end(uvs), &data.uvs[4 * i]);
        const auto first = std::uint32_t(4 * i);
        // Two triangles, both clockwise from the camera as `MeshData` requires. The second
        // particle starts at vertex 4 and gets 4, 5, 6 and 4, 6, 7.
        const std::uint32_t square[] = {first, first + 1, first + 2, first, first + 2, first + 3};
        std::copy(std::begin(square), std::end(square), &data.indices[6 * i]);
    }
}

void ParticleSystem::VelocityOverLifetime::Describe(Type<VelocityOverLifetime>& type) {
    type.Setting("enabled", &VelocityOverLifetime::enabled)
        .Setting("space", &VelocityOverLifetime::space)
        .Setting("x", &VelocityOverLifetime::x)
        .Setting("y", &VelocityOverLifetime::y)
        .Setting("z", &VelocityOverLifetime::z)
        .Setting("xMultiplier", &VelocityOverLifetime::xMultiplier)
        .Setting("yMultiplier", &VelocityOverLifetime::yMultiplier)
        .Setting("zMultiplier", &VelocityOverLifetime::zMultiplier);
}

// The operations are wrapped in lambdas so that the default argument applies, which makes them
// reach the systems below as well.
void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Setting("playOnAwake", &ParticleSystem::playOnAwake)
        .Setting("looping", &ParticleSystem::looping)
        .Setting("duration", &ParticleSystem::duration)
        .Setting("startLifetime", &ParticleSystem::startLifetime)
        .Setting("startSpeed", &ParticleSystem::startSpeed)
        .Setting("startSize", &ParticleSystem::startSize)
        .Setting("startColor", &ParticleSystem::startColor)
        .Setting("rateOverTime", &ParticleSystem::rateOverTime)
        .Setting("maxParticles", &ParticleSystem::maxParticles)
        .Setting("gravity", &ParticleSystem::gravity)
        .Setting("shape", &ParticleSystem::shape)
        .Setting("radius", &ParticleSystem::radius)
        .Setting("angle", &ParticleSystem::angle)
        .Setting("velocityOverLifetime", &ParticleSystem::velocityOverLifetime)
        .Setting("material", &ParticleSystem::material)
        .Property("particleCount", &ParticleSystem::ParticleCount)
        .Operation("Play", [](ParticleSystem& system) { system.Play(); })
        .Operation("Stop", [](ParticleSystem& system) { system.Stop(); })
        .Operation("Clear", [](ParticleSystem& system) { system.Clear(); })
        .Requires<MeshShape>()
        .Requires<MeshRenderer>();
}

} // namespace Engine
