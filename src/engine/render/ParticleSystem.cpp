#include "engine/render/ParticleSystem.h"

#include "engine/render/Camera.h"

#include <algorithm>

namespace Engine {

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
        .Setting("material", &ParticleSystem::material)
        .Operation("Play", [](ParticleSystem& system) { system.Play(); })
        .Operation("Stop", [](ParticleSystem& system) { system.Stop(); })
        .Operation("Clear", [](ParticleSystem& system) { system.Clear(); })
        .Requires<MeshShape>()
        .Requires<MeshRenderer>();
}

template <class Action>
void ParticleSystem::ForEach(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (Object* object : GetObject().Subtree(Search::IncludeInactive)) {
        for (ParticleSystem* system : object->GetAll<ParticleSystem>())
            action(*system);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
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
            direction = start.SquaredLength() > 0 ? start / start.Length() : kUp;
            break;
        case ShapeType::Cone: {
            const Vector2 disc = mRandom.InsideUnitCircle();
            start = Vector3{disc.x, 0, disc.y} * radius;
            const float spread = std::tan(std::clamp(angle, 0.f, 89.f) * kDegreesToRadians);
            direction = Vector3{disc.x * spread, 1, disc.y * spread};
            direction /= direction.Length();
            break;
        }
        }
        mParticles.push_back({object.TransformPoint(start), object.TransformDirection(direction) * startSpeed, 0,
                              std::max(startLifetime, 0.f)});
    }
}

void ParticleSystem::OnEnabled() {
    mParticles.reserve(std::size_t(std::max(maxParticles, 0)));
    if (!material) {
        material = MakeAsset<Material>(Shaders::kUnlit);
        material->SetSurface(Surface::Transparent);
        material->SetName("Particles");
    }
    GetObject().GetOrAdd<MeshShape>();
    MeshRenderer& renderer = GetObject().GetOrAdd<MeshRenderer>();
    renderer.materials = {material};
    renderer.castShadows = false;
    if (playOnAwake)
        Play(false);
}

void ParticleSystem::OnDisabled() {
    mIsEmitting = false;
    mParticles.clear();
    if (MeshShape* shape = Get<MeshShape>())
        shape->mesh = {};
}

void ParticleSystem::OnFrame() {
    const float dt = Time::Delta();
    for (Particle& particle : mParticles) {
        particle.age += dt;
        particle.velocity += gravity * dt;
        particle.position += particle.velocity * dt;
    }
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!mIsEmitting)
        return;
    mTime += dt;
    if (!looping && mTime > duration) {
        mIsEmitting = false;
        return;
    }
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
        if (!mWasDrawnEmpty)
            meshShape->mesh = {};
        mWasDrawnEmpty = true;
        return;
    }
    mWasDrawnEmpty = false;
    const Ref<Camera> camera = Camera::Main();
    const Quaternion facing = camera ? camera->GetObject().Rotation() : Quaternion();
    const Matrix4 toLocal = GetObject().WorldToLocal();
    const Vector3 right = facing * kRight * (startSize / 2);
    const Vector3 up = facing * kUp * (startSize / 2);
    const Color32 color = startColor.ToLinear().ToColor32();

    mData.positions.clear();
    mData.uvs.clear();
    mData.colors.clear();
    mData.normals.clear();
    mData.indices.clear();
    const Vector3 normal = toLocal.TransformVector(facing * -kForward);
    for (const Particle& particle : mParticles) {
        const auto first = std::uint32_t(mData.positions.size());
        const Vector3 corners[] = {particle.position - right - up, particle.position - right + up,
                                   particle.position + right + up, particle.position + right - up};
        const Vector2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (int corner = 0; corner < 4; ++corner) {
            mData.positions.push_back(toLocal.TransformPoint(corners[corner]));
            mData.uvs.push_back(uvs[corner]);
            mData.colors.push_back(color);
            mData.normals.push_back(normal);
        }
        for (const std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u})
            mData.indices.push_back(first + index);
    }
    meshShape->mesh = MakeAsset<Mesh>(mData);
}

} // namespace Engine
