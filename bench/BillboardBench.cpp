#include "Bench.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "morvana/camera/facing/Billboards.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Morvana;

namespace {

constexpr int kBillboards = 2000;
constexpr int kFrames = 100;

/// Turns the camera a little every frame, so that every billboard has a new rotation to take.
class Turner : public Component {
private:
    void OnFrame() override { GetObject().SetRotation(Quaternion::Euler(20, float(++mFrame % 360), 0)); }

    int mFrame = 0;
};

/// What a frame of upright billboards comes down to: each rotation worked out from the camera and written, with nothing
/// looked up.
class BareFacing : public Component {
public:
    Object* camera = nullptr;
    std::vector<Object*> objects;

private:
    void OnFrame() override {
        for (Object* object : objects)
            object->SetRotation(FacingRotation(AwayFromScreen(camera->Forward(), true)));
    }
};

} // namespace

/// 2,000 billboards facing a turning camera, against a plain loop that writes the same rotations.
BENCH(BillboardFrame) {
    Runtime runtime;
    RegisterTypes<Turner, BareFacing>();
    Object& eye = Object::Create("Camera");
    eye.Add<Camera>();
    eye.Add<Turner>();
    Object& facing = Object::Create("Facing");
    Object& bare = Object::Create("Bare");
    BareFacing& loop = bare.Add<BareFacing>([&](BareFacing& added) { added.camera = &eye; });
    for (int index = 0; index < kBillboards; ++index) {
        const Vector3 place(float(index % 50), 0, float(index / 50));
        Object& tree = Object::Create(fmt::format("Tree{}", index), &facing);
        tree.SetPosition(place);
        tree.Add<CameraFacingBillboard>();
        Object& copy = Object::Create(fmt::format("Tree{}", index), &bare);
        copy.SetPosition(place);
        loop.objects.push_back(&copy);
    }
    runtime.Step();

    const auto [looping, billboarding] = Bench::BareAndRealFrames(runtime, bare, facing, kFrames);

    Bench::Report("A frame of 2,000 billboards, over a bare loop writing the same rotations", billboarding / looping,
                  1.2);
    Bench::Explain(fmt::format("{:.1f} µs against {:.1f} µs a frame, with the frame's own work in both",
                               billboarding * 1e6, looping * 1e6));
    const Quaternion expected = FacingRotation(AwayFromScreen(eye.Forward(), true));
    if (Angle(facing.Children().front()->Rotation(), expected) > 0.1f)
        fmt::print("  The billboards did not face the camera\n");
}
