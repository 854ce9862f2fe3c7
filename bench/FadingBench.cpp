#include "Bench.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Runtime.h"
#include "morvana/data/Variables.h"
#include "morvana/render/fading/FadeObjects.h"

using namespace Engine;
using namespace Morvana;

namespace {

constexpr int kRenderers = 2000;
constexpr int kChanges = 100;

} // namespace

/// A roof slider moves a fader over many renderers: each step only writes colours and swaps material arrays, which
/// must cost a small part of collecting the renderers and copying their materials again.
BENCH(RoofFading) {
    const Runtime runtime;
    Object& roof = Object::Create("Roof");
    const std::vector<Shared<Material>> finishes = {MakeAsset<Material>(Shaders::kUnlit),
                                                    MakeAsset<Material>(Shaders::kLit)};
    for (int index = 0; index < kRenderers; ++index) {
        Object& part = Object::Create("Part", &roof);
        MeshRenderer::AddTo(part, Mesh::Cube(), finishes);
    }
    const auto opacity = MakeAsset<FloatVariable>();
    opacity->Set(1);
    FadeObjects& fade = Object::Create("Fade").Add<FadeObjects>([&](FadeObjects& added) {
        added.targets = {roof};
        added.floatVariableSync = opacity;
    });

    int step = 0;
    const auto slide = [&] {
        for (int change = 0; change < kChanges; ++change)
            opacity->Set(float(++step % 101) / 100);
    };
    const double sliding = Bench::Seconds(slide) / kChanges;
    const double rebuilding = Bench::Seconds([&] { fade.Buildlist(); });
    Bench::Report("A step of the slider over 2,000 renderers, over rebuilding their copies", sliding / rebuilding, 0.2);

    const long before = Bench::Allocations();
    slide();
    Bench::Report("Allocations in a step of the slider", double(Bench::Allocations() - before) / kChanges, 0);
}
