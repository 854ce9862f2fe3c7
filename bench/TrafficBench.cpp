/*
 * Times a frame of engine components that drive cars and run particle fountains against one
 * component that does the same arithmetic in plain loops, and reports the ratio. The benchmark
 * builds two trees of like shape: one holds the engine's components, the other bare objects that
 * BareTraffic writes to. Both sides share the clip, the start times and the places, and the loop
 * takes its particle velocity from the first real fountain. After a warm-up both are timed, and
 * checks at the end print a line if the real side did less work than it should.
 */
#include "Bench.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "morvana/motion/WheelAnimation.h"
#include "morvana/toolbox/ParticleShape.h"

#include <fmt/format.h>

#include <cmath>

using namespace Engine;
using namespace Morvana;

namespace {

constexpr int kCars = 20;
constexpr int kSystems = 5;
constexpr int kParticles = 500;
constexpr int kFrames = 100;
constexpr float kLap = 12; // Seconds for one round of the track.
constexpr float kTrackRadius = 16;
constexpr float kWheelDiameter = 0.66f;

const char* const kWheels[] = {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"};
const Vector3 kWheelPlaces[] = {
    {-0.7f, 0.33f, 1.35f}, {0.7f, 0.33f, 1.35f}, {-0.7f, 0.33f, -1.35f}, {0.7f, 0.33f, -1.35f}};

/// A round track that the carrier drives anticlockwise seen from above, turning as it goes.
AnimationClip TrackClip() {
    // Each key holds a time, a value and twice the exact derivative there, so the curves follow
    // the circle closely between keys. With a rate of 2π / 12 = 0.524 radians a second, key 6 lies
    // at t = 3 and a = π/2, which gives x = 0, z = 16 and a slope of -8.38 for x.
    AnimationClip clip;
    clip.name = "Take 001";
    std::vector<Curve::Key> x, z, ry, rw;
    constexpr int kKeys = 24;
    const float rate = 2 * kPi / kLap;
    // Runs to kKeys inclusive, which makes 25 keys: the last one, at 12 seconds, returns to the
    // first position and closes the lap. The rotation ends at w = -1 where it began at 1, which is
    // the same heading.
    for (int i = 0; i <= kKeys; ++i) {
        const float t = kLap * float(i) / kKeys;
        const float a = rate * t;
        const float yaw = -a; // Heading along the tangent of (cos a, sin a) in X and Z.
        x.push_back(
            {t, kTrackRadius * std::cos(a), -kTrackRadius * rate * std::sin(a), -kTrackRadius * rate * std::sin(a)});
        z.push_back(
            {t, kTrackRadius * std::sin(a), kTrackRadius * rate * std::cos(a), kTrackRadius * rate * std::cos(a)});
        // A turn about Y by yaw is the quaternion (0, sin(yaw / 2), 0, cos(yaw / 2)). As yaw falls
        // at `rate`, the chain rule gives the factor rate / 2 and the signs of these slopes.
        ry.push_back({t, std::sin(yaw / 2), -std::cos(yaw / 2) * rate / 2, -std::cos(yaw / 2) * rate / 2});
        rw.push_back({t, std::cos(yaw / 2), std::sin(yaw / 2) * rate / 2, std::sin(yaw / 2) * rate / 2});
    }
    clip.SetCurve("Carrier", "localPosition.x", Curve(x));
    clip.SetCurve("Carrier", "localPosition.z", Curve(z));
    clip.SetCurve("Carrier", "localRotation.y", Curve(ry));
    clip.SetCurve("Carrier", "localRotation.w", Curve(rw));
    return clip;
}

SpiralParticleShapeModule Spiral() {
    SpiralParticleShapeModule spiral;
    spiral.startRadius = 0.04f;
    spiral.endRadius = 0.5f;
    spiral.height = 1.1f;
    spiral.loopCount = 2;
    return spiral;
}

/// What the frame of traffic and fountains comes down to: the same curves read, the same transforms written, the same
/// particles moved and their squares' corners written, with nothing looked up and nothing checked.
class BareTraffic : public Component {
public:
    struct Car {
        Object* carrier;
        std::array<Object*, 4> wheels;
        // Seconds into the lap at which this car begins; the real car's player is set to the same
        // time.
        float start;
        // Degrees the wheels have rolled, kept below 360 so that precision does not fade over a
        // long run.
        float spin = 0;
    };
    // Particles are in world space, while corners and normals are in the emitter's space. There
    // are four corners to a particle, and they must be sized before the first frame, as OnFrame
    // writes them by index.
    struct Fountain {
        Object* emitter;
        std::vector<ParticleSystem::Particle> particles;
        std::vector<Vector3> corners;
        std::vector<Vector3> normals;
    };

    Object* camera = nullptr;
    const AnimationClip* clip = nullptr;
    std::vector<Car> cars;
    std::vector<Fountain> fountains;
    // One set of curves for all fountains, which works because they are all set up alike.
    ParticleSystem::VelocityOverLifetime velocity;

private:
    void OnFrame() override {
        const float dt = Time::Delta();
        mTime += dt;
        // Found once a frame and shared by all cars. The clip must hold all four curves, as the
        // pointers are used unchecked.
        const Curve* x = clip->FindCurve("Carrier", "localPosition.x");
        const Curve* z = clip->FindCurve("Carrier", "localPosition.z");
        const Curve* ry = clip->FindCurve("Carrier", "localRotation.y");
        const Curve* rw = clip->FindCurve("Carrier", "localRotation.w");
        // The circumference over the lap time: 100.5 m in 12 s, or 8.38 m/s.
        const float speed = kTrackRadius * 2 * kPi / kLap;
        for (Car& car : cars) {
            // Wraps as the looping player does: a car that starts at 11.4 s is at 0.4 s one second
            // later.
            const float t = std::fmod(car.start + mTime, kLap);
            car.carrier->SetLocalPosition({x->Evaluate(t), 0, z->Evaluate(t)});
            // The two components are interpolated apart from each other, so between keys their
            // length is not quite one.
            car.carrier->SetLocalRotation(Quaternion(0, ry->Evaluate(t), 0, rw->Evaluate(t)).Normalized());
            // Distance over the wheel's circumference gives turns. In 1/60 s a car covers 0.14 m,
            // which on a circumference of 2.07 m is 0.067 turns, or about 24 degrees.
            car.spin = std::fmod(car.spin + dt * speed / (kWheelDiameter * kPi) * 360, 360.f);
            const Quaternion spin = Quaternion::AngleAxis(car.spin, kRight);
            const Quaternion steer = Quaternion::AngleAxis(-10, kUp);
            // Wheels 0 and 1 are the front ones, by the order of kWheels. The product spins a
            // wheel about its axle first and then steers that axle; the other way round the axle
            // would tumble with the spin.
            for (std::size_t wheel = 0; wheel < 4; ++wheel)
                car.wheels[wheel]->SetLocalRotation(wheel < 2 ? steer * spin : spin);
        }

        const Quaternion facing = camera->Rotation();
        for (Fountain& fountain : fountains) {
            const Quaternion axes = fountain.emitter->Rotation();
            const Matrix4 toLocal = fountain.emitter->WorldToLocal();
            // Half the start size of 0.12, as the corners lie this far to either side of the
            // centre.
            const Vector3 right = facing * kRight * 0.06f, up = facing * kUp * 0.06f;
            const Vector3 normal = toLocal.TransformVector(facing * -kForward);
            for (std::size_t i = 0; i < fountain.particles.size(); ++i) {
                ParticleSystem::Particle& particle = fountain.particles[i];
                // Takes the velocity at the middle of the step, which follows a curving path
                // better than its start would. At age 0.5 with a lifetime of 2 and a step of 1/60
                // the curves are read at 0.254. The emitter's rotation then turns the result into
                // world space.
                particle.position += axes * velocity.Evaluate((particle.age + dt / 2) / particle.lifetime) * dt;
                particle.age += dt;
                // A spent particle starts again in its own slot, so the count stays the same and
                // nothing is allocated.
                if (particle.age >= particle.lifetime)
                    particle = {fountain.emitter->Position(), {}, 0, particle.lifetime};
                Vector3* corners = &fountain.corners[4 * i];
                corners[0] = toLocal.TransformPoint(particle.position - right - up);
                corners[1] = toLocal.TransformPoint(particle.position - right + up);
                corners[2] = toLocal.TransformPoint(particle.position + right + up);
                corners[3] = toLocal.TransformPoint(particle.position + right - up);
            }
            // As the fountains do, the normals are written only when the view turns.
            if (fountain.normals.empty() || fountain.normals.front() != normal)
                fountain.normals.assign(fountain.corners.size(), normal);
        }
    }

    float mTime = 0;
};

} // namespace

/// 20 cars driving with four wheels each and 5 spiral fountains of 500 particles, against plain loops that write the
/// same transforms and vertices.
BENCH(TrafficFrame) {
    Runtime runtime;
    Time::UseFixedStep(1.0 / 60);
    RegisterTypes<BareTraffic>();
    Object& eye = Object::Create("Camera");
    eye.SetPosition({0, 30, -40});
    eye.SetRotation(Quaternion::Euler(35, 0, 0));
    eye.Add<Camera>();
    // BareTraffic keeps a pointer to this clip, so it has to live until the last frame is run.
    const AnimationClip clip = TrackClip();

    Object& real = Object::Create("Real");
    Object& bare = Object::Create("Bare");
    BareTraffic& loop = bare.Add<BareTraffic>([&](BareTraffic& added) {
        added.camera = &eye;
        added.clip = &clip;
    });
    for (int index = 0; index < kCars; ++index) {
        // Spreads the cars evenly round the lap, 0.6 s apart: car 7 starts at 4.2 s.
        const float start = kLap * float(index) / kCars;
        Object& path = Object::Create(fmt::format("Path{}", index), &real);
        // The name must be the one the clip's curves are set for, and it sits below the object
        // that gets the player.
        Object& car = Object::Create("Car", &Object::Create("Carrier", &path));
        for (int wheel = 0; wheel < 4; ++wheel) {
            Object& object = Object::Create(kWheels[wheel], &car);
            object.SetLocalPosition(kWheelPlaces[wheel]);
            object.Add<WheelAnimation>([&](WheelAnimation& animation) {
                animation.wheelsDiameter = kWheelDiameter;
                animation.parentForwardAxis.axis = AxisVector3::AxisEnum::AxisZ;
                animation.doWheelAngle = wheel < 2;
                animation.parentUpAxis.axis = AxisVector3::AxisEnum::InvertAxisY;
                animation.wheelUpAxis.axis = AxisVector3::AxisEnum::AxisY;
            });
        }
        ClipPlayer& player = path.Add<ClipPlayer>([&](ClipPlayer& player) {
            player.clips = {clip};
            player.clip = clip.name;
            player.loop = true;
        });
        player.SetStateTime(clip.name, start);

        // This reference holds only until the next emplace_back moves the vector's items, so it is
        // used within this round alone.
        BareTraffic::Car& copy = loop.cars.emplace_back();
        copy.start = start;
        copy.carrier = &Object::Create("Carrier", &Object::Create(fmt::format("Path{}", index), &bare));
        Object& copyCar = Object::Create("Car", copy.carrier);
        for (int wheel = 0; wheel < 4; ++wheel) {
            copy.wheels[std::size_t(wheel)] = &Object::Create(kWheels[wheel], &copyCar);
            copy.wheels[std::size_t(wheel)]->SetLocalPosition(kWheelPlaces[wheel]);
        }
    }

    std::vector<ParticleSystem*> systems;
    for (int index = 0; index < kSystems; ++index) {
        const Vector3 place(float(index) * 4 - 8, 0, 0);
        Object& fountain = Object::Create(fmt::format("Fountain{}", index), &real);
        fountain.SetPosition(place);
        // Tips the emitter's Z axis upwards.
        fountain.SetRotation(Quaternion::Euler(-90, 0, 0));
        fountain.Add<ParticleSystem>([](ParticleSystem& system) {
            system.startLifetime = 2;
            system.startSpeed = 0;
            system.startSize = 0.12f;
            // At 1000 a second the 500 places fill in half a second, well within the 60 frames of
            // warm-up. Particles live for 2 s, so the limit and not the rate decides how many
            // there are.
            system.rateOverTime = 1000;
            system.maxParticles = kParticles;
            system.shape = ParticleSystem::ShapeType::Point;
        });
        fountain.Add<ParticleShape>([](ParticleShape& shape) { shape.spiralModule = Spiral(); });
        systems.push_back(fountain.Get<ParticleSystem>());

        Object& copy = Object::Create(fmt::format("Fountain{}", index), &bare);
        copy.SetPosition(place);
        copy.SetRotation(Quaternion::Euler(-90, 0, 0));
        BareTraffic::Fountain& bareFountain = loop.fountains.emplace_back();
        bareFountain.emitter = &copy;
        // Ages are spread evenly over the lifetime, particle 250 starting at 1 s, so that about
        // four restart in each frame instead of all in the same one.
        for (int particle = 0; particle < kParticles; ++particle)
            bareFountain.particles.push_back({place, {}, 2.f * float(particle) / kParticles, 2});
        bareFountain.corners.resize(4 * kParticles);
    }
    // Read only after the shape component has been added to the fountain.
    loop.velocity = systems.front()->velocityOverLifetime;
    // Until every fountain is full.
    for (int frame = 0; frame < 60; ++frame)
        runtime.Step();

    const auto [looping, animating] = Bench::BareAndRealFrames(runtime, bare, real, kFrames);

    Bench::Report("A frame of 20 cars with wheels and 5 fountains of 500 particles, over bare loops writing the same",
                  animating / looping, 1.3);
    Bench::Explain(fmt::format("{:.1f} µs against {:.1f} µs a frame, with the frame's own work in both",
                               animating * 1e6, looping * 1e6));
    // A fountain with too few particles or vertices would make the real side look faster than it
    // is.
    for (const ParticleSystem* system : systems) {
        const Shared<Mesh>& mesh = system->Get<MeshShape>()->mesh;
        if (system->Particles().size() != std::size_t(kParticles) || !mesh ||
            mesh->Data().positions.size() != 4 * std::size_t(kParticles))
            fmt::print("  A fountain did not hold {} particles\n", kParticles);
    }
    // Goes down by way of Path0, Carrier and Car to Wheel_FL, a front wheel, so both spin and
    // steering can be checked. This counts on the first path being the first child of `real`.
    const WheelAnimation& wheel = *real.Child(0).Child(0).Child(0).Child(0).Get<WheelAnimation>();
    if (wheel.CurrentWheelRotation() == 0 || std::abs(wheel.CurrentWheelAngle()) < 1)
        fmt::print("  The wheels did not turn\n");
}
