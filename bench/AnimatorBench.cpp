#include "Bench.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Runtime.h"

#include <fmt/format.h>

using namespace Engine;

namespace {

constexpr int kObjects = 500;
constexpr int kFrames = 200;

/// What an animator frame comes down to: the same curves evaluated, the same transforms written, nothing looked up.
class BareCurves : public Component {
public:
    std::vector<Object*> objects;
    std::vector<Curve> curves;
    float time = 0;

private:
    void OnLateFrame() override {
        // The animator's state loops over the curves' 4 s.
        time = Repeat(time + Time::Delta(), 4);
        for (std::size_t index = 0; index < objects.size(); ++index) {
            const Curve* curve = &curves[index * 3];
            objects[index]->SetLocalPosition(
                {curve[0].Evaluate(time), curve[1].Evaluate(time), curve[2].Evaluate(time)});
        }
    }
};

/// A bounce of a few keys, different for each object.
Curve Bounce(int object, int axis) {
    const float height = float(1 + (object + axis) % 7);
    return Curve({{0, 0, 0, 0}, {1, height, 0, 0}, {2.5f, height / 3, 0, 0}, {4, 0, 0, 0}});
}

} // namespace

/// One animator whose clip moves 500 objects, against a plain loop over the same curves and objects.
BENCH(AnimatorFrame) {
    Runtime runtime;
    RegisterTypes<BareCurves>();
    Object& animated = Object::Create("Animated");
    Object& bare = Object::Create("Bare");
    Animator::State state;
    state.name = "Bounce";
    state.loop = true;
    BareCurves& loop = bare.Add<BareCurves>();
    for (int index = 0; index < kObjects; ++index) {
        const std::string name = fmt::format("Item{}", index);
        Object::Create(name, &animated);
        loop.objects.push_back(&Object::Create(name, &bare));
        for (int axis = 0; axis < 3; ++axis) {
            state.clip.SetCurve(name, fmt::format("localPosition.{}", "xyz"[axis]), Bounce(index, axis));
            loop.curves.push_back(Bounce(index, axis));
        }
    }
    Animator& animator = animated.Add<Animator>([&](Animator& added) { added.states = {std::move(state)}; });
    runtime.Step();

    const auto frames = [&] {
        for (int frame = 0; frame < kFrames; ++frame)
            runtime.Step();
    };
    const auto allocations = [&] {
        const long before = Bench::Allocations();
        frames();
        return Bench::Allocations() - before;
    };
    animated.SetActive(false);
    const double looping = Bench::Seconds(frames) / kFrames;
    const long bareAllocations = allocations();
    animated.SetActive(true);
    bare.SetActive(false);
    const double animating = Bench::Seconds(frames) / kFrames;
    const long animatorAllocations = allocations();
    // The frame's own work may allocate: only what the animator adds to it counts.
    const long allocated = animatorAllocations - bareAllocations;

    Bench::Report("An animator frame moving 500 objects, over a bare loop of the same curves and writes",
                  animating / looping, 1.2);
    Bench::Explain(fmt::format("{:.1f} µs against {:.1f} µs a frame, with the frame's own work in both",
                               animating * 1e6, looping * 1e6));
    Bench::Report("Allocations in an animator frame", double(allocated) / kFrames, 0);
    if (animator.CurrentState() != "Bounce")
        fmt::print("  The animator did not play its state\n");
}
