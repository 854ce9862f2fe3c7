/*
 * Draws the surroundings of a probe into a cube texture and finds the probe that serves a given
 * point. `RenderProbe` takes an id from a counter that all probes share, then either draws every
 * face at once or queues the probe. `DrawStaggeredFace` advances the front of that queue by one
 * slice per call, so queued renders finish one after another. In both cases a render counts as
 * finished once `FinishFaces` has been called and `mFinishedId` holds its id.
 */
#include "engine/render/ReflectionProbe.h"

#include "engine/base/PerRun.h"
#include "engine/render/Rendering.h"

namespace Engine {
namespace {

PerRun<std::vector<Ref<ReflectionProbe>>> enabledProbes;
PerRun<int> lastRenderId;
/// Time-sliced renders under way, oldest first.
PerRun<std::vector<Ref<ReflectionProbe>>> staggered;

// Extents are half sizes, so this is an eighth of the true volume, which is enough for comparing
// boxes.
float Volume(const Box& box) {
    return box.extents.x * box.extents.y * box.extents.z;
}

} // namespace

int ReflectionProbe::RenderProbe() {
    mLastId = ++*lastRenderId;
    if (!timeSlicing) {
        for (int face = 0; face < CubeRenderTexture::kFaces; ++face)
            DrawFace(face);
        mCube->FinishFaces();
        mFinishedId = mLastId;
        // A full render supersedes a time-sliced one still queued, whose lower id now counts as
        // finished too.
        std::erase(*staggered, Ref(this));
    } else {
        // A probe already in the queue keeps its place but starts again from its first slice.
        mNextSlice = 0;
        if (std::ranges::find(*staggered, Ref(this)) == staggered->end())
            staggered->push_back(this);
    }
    return mLastId;
}

bool ReflectionProbe::IsFinishedRendering(int renderId) const {
    return renderId <= mFinishedId;
}

Box ReflectionProbe::Bounds() const {
    // Only the object's position counts, not its rotation or scale. `Abs` keeps the extents from
    // going negative: a size of -10 reaches 5 to each side, as 10 does.
    return {GetObject().Position() + center, Abs(size) / 2};
}

ReflectionProbe* ReflectionProbe::Around(Vector3 point) {
    ReflectionProbe* best = nullptr;
    for (const Ref<ReflectionProbe>& probe : *enabledProbes) {
        const Box box = probe->Bounds();
        // A probe that has not drawn yet is passed over. Between equal volumes, the one enabled
        // first stays.
        if (probe->mCube && box.Contains(point) && (!best || Volume(box) < Volume(best->Bounds())))
            best = probe.Get();
    }
    return best;
}

const std::vector<Ref<ReflectionProbe>>& ReflectionProbe::AllEnabled() {
    return *enabledProbes;
}

void ReflectionProbe::DrawStaggeredFace() {
    // A probe may be destroyed while it waits, and the front is dereferenced below.
    std::erase_if(*staggered, [](const Ref<ReflectionProbe>& probe) { return !probe; });
    if (staggered->empty())
        return;
    ReflectionProbe& probe = *staggered->front();
    const int slice = probe.mNextSlice++;
    // With two slices per face, slice 5 is the second half of face 2.
    probe.DrawFace(slice / kSlicesPerFace, slice % kSlicesPerFace, kSlicesPerFace);
    if (probe.mNextSlice < CubeRenderTexture::kFaces * kSlicesPerFace)
        return;
    probe.mCube->FinishFaces();
    probe.mFinishedId = probe.mLastId;
    staggered->erase(staggered->begin());
}

void ReflectionProbe::DrawFace(int face, int slice, int slices) {
    const int side = std::max(resolution, 1);
    // The cube is made on first use, and anew when the resolution has changed.
    if (!mCube || mCube->Side() != side) {
        mCube = MakeAsset<CubeRenderTexture>(side);
        // Rougher surfaces read the coarser mip levels.
        mCube->filter = TextureFilter::Trilinear;
    }
    Rendering::Get().DrawCubeFace(
        {.position = GetObject().Position(), .nearClip = nearClip, .farClip = farClip, .cullingMask = cullingMask},
        *mCube, face, slice, slices);
}

void ReflectionProbe::OnEnabled() {
    enabledProbes->push_back(this);
}

void ReflectionProbe::OnDisabled() {
    std::erase(*enabledProbes, Ref(this));
}

void ReflectionProbe::Describe(Type<ReflectionProbe>& type) {
    type.Setting("resolution", &ReflectionProbe::resolution)
        .Setting("size", &ReflectionProbe::size)
        .Setting("center", &ReflectionProbe::center)
        .Setting("boxProjection", &ReflectionProbe::boxProjection)
        .Setting("intensity", &ReflectionProbe::intensity)
        .Setting("nearClip", &ReflectionProbe::nearClip)
        .Setting("farClip", &ReflectionProbe::farClip)
        .Setting("cullingMask", &ReflectionProbe::cullingMask)
        .Setting("timeSlicing", &ReflectionProbe::timeSlicing)
        .Property("finishedRenderId", &ReflectionProbe::FinishedRenderId)
        .Operation("RenderProbe", &ReflectionProbe::RenderProbe);
}

} // namespace Engine
