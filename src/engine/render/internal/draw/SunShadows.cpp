/*
 * Keeps one depth map for each cascade in a texture array, and draws a layer again only when the
 * fingerprint of its content differs from the last. An update fits the cascades to the camera and
 * the casters, tells still casters from moving ones by their history, and then brings each layer
 * in use up to date. The prints and flags that the layers read are parallel to the list of
 * casters, so classifying must come before them and see the same list. The uniforms describe the
 * state that the latest update left.
 */
#include "engine/render/internal/draw/SunShadows.h"

#include "engine/render/gl/Gl.h"
#include "engine/render/internal/draw/Frustum.h"

#include <algorithm>
#include <bit>
#include <deque>

namespace Engine {
namespace {

constexpr std::string_view kCasterShader = "Shadow Caster";
/// The maps' depth range ends on multiples of this many metres, so that it seldom changes.
constexpr float kDepthStep = 64;

} // namespace

SunShadows::SunShadows() : mSolid(kCasterShader) {}

SunShadows::~SunShadows() {
    // The maps are made in the first update, before anything else on the GPU here: without them
    // there is nothing to delete.
    if (!mMaps)
        return;
    for (StillDepth& still : mStill)
        Release(still);
    glDeleteTextures(1, &mMaps);
    glDeleteFramebuffers(1, &mFramebuffer);
}

int SunShadows::MapSize(int qualitySize, int width, int height) {
    constexpr int kSmallest = 512;
    // Twice the longer side, rounded up to a power of two: 800 by 600 wants 1600 and so 2048,
    // while 200 by 100 wants 400, gets 512 and is held at the smallest size. The quality's size is
    // the upper limit even where it is below 512.
    const auto wanted = std::bit_ceil(unsigned(2 * std::max({width, height, 1})));
    return std::min(qualitySize, std::max(kSmallest, int(wanted)));
}

void SunShadows::Update(const Camera& camera, const Light& sun, const std::vector<ShadowCaster>& casters, int mapSize) {
    if (!mMaps) {
        glGenTextures(1, &mMaps);
        glGenFramebuffers(1, &mFramebuffer);
    }
    // Allocating works on whatever array is bound to the active unit, so the binding comes first.
    glActiveTexture(GL_TEXTURE0 + ShaderVariant::kShadowUnit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, mMaps);
    if (mapSize != mMapSize)
        Allocate(mapSize);
    Fit(camera, sun, casters);
    Classify(casters);
    for (int layer = 0; layer < std::ssize(mCascades); ++layer)
        UpdateMap(layer, casters);
    // When fewer cascades are in use than before, as after a change to an orthographic camera, the
    // layers left over still age, so that their still depth is let go.
    for (int layer = int(mCascades.size()); layer < kMaxCascades; ++layer)
        Age(mStill[layer], false);
}

// Needs an update before it: until then the map size, by which this divides, is 0.
void SunShadows::SetUniforms(const ShaderVariant& variant) const {
    // A cascade that is not in use lies far from everything.
    std::array<Vector3, kMaxCascades> cascades;
    cascades.fill({1e9f, 1e9f, 1});
    std::ranges::transform(mCascades, cascades.begin(),
                           [](const Cascade& cascade) { return Vector3(cascade.center, 1 / cascade.side); });
    variant.Set("uCascades", cascades);
    variant.Set("uWorldToSun", mWorldToSun);
    variant.Set("uShadow", Vector3(1.f / mMapSize, mInverseDistance, mStrength));
}

void SunShadows::SetNone(const ShaderVariant& variant) {
    variant.Set("uShadow", Vector3(0, 0, 0));
}

void SunShadows::Allocate(int mapSize) {
    mMapSize = mapSize;
    // New storage has undefined depth, so the prints are forgotten to have each layer drawn again.
    // The still depths go too, as their size is that of the old maps.
    mContents = {};
    for (StillDepth& still : mStill)
        Release(still);
    // 16 bits part the depth range, a multiple of 64 m, into steps of 1 mm for each 64 m: finer than a texel of the
    // finest map, at half the memory of floats.
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_DEPTH_COMPONENT16, mapSize, mapSize, kMaxCascades, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    mGpuBytes.Set(kMaxCascades * ImageBytes(mapSize, mapSize, 2));
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // The default filter expects mipmaps, which these maps lack. With the comparison on, a linear
    // filter also lets the GPU blend the results of neighbouring texels.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void SunShadows::Fit(const Camera& camera, const Light& sun, const std::vector<ShadowCaster>& casters) {
    const Matrix4 turn = Matrix4::Compose({}, sun.GetObject().Rotation().Inverse());
    // Starts from the first caster rather than from an empty box, which is why the list must not
    // be empty.
    Box world = *casters.front().bounds;
    for (const ShadowCaster& caster : casters)
        world.Enclose(*caster.bounds);
    const Box bounds = world.Transformed(turn);
    const Rect area(bounds.Min().XY(), bounds.Size().XY());

    // Both ends lie strictly outside the bounds: depths from 10 to 100 give 0 to 128, and a bound
    // right on a multiple gets a whole step of room, so 64 to 128 gives 0 to 192. Flat casters
    // thus still leave a range to divide by.
    const float near = (std::ceil(bounds.Min().z / kDepthStep) - 1) * kDepthStep;
    const float far = (std::floor(bounds.Max().z / kDepthStep) + 1) * kDepthStep;
    // Takes the near end to 0 and the far end to 1: with ends at -64 and 64, a depth of 0 becomes
    // 0.5.
    mWorldToSun = Matrix4::Compose({0, 0, -near / (far - near)}, {}, {1, 1, 1 / (far - near)}) * turn;
    mStrength = Clamp01(sun.shadowStrength);

    const Vector3 eye = turn.TransformPoint(camera.GetObject().Position());
    const Vector3 forward = turn.TransformVector(camera.GetObject().Forward());
    if (camera.orthographic) {
        // All of its picture has the same scale, however far away: one map serves.
        const Vector3 focus = eye + forward * Dot(bounds.center - eye, forward);
        // Half the picture's diagonal, which stays the same as the camera turns. A size of 5 at an
        // aspect of 4:3 gives 5 * 5/3, about 8.3, and so a square some 16.7 wide.
        const float radius = std::abs(camera.orthographicSize) * std::hypot(1.f, camera.Aspect());
        mCascades = {FitCascade(focus.XY(), 2 * radius, area)};
        mInverseDistance = 0;
    } else {
        mCascades = FitCascades(eye, forward, Rendering::Get().shadowDistance, area);
        mInverseDistance = 1 / Rendering::Get().shadowDistance;
    }
}

void SunShadows::Classify(const std::vector<ShadowCaster>& casters) {
    ++mUpdates;
    mPrints.resize(casters.size());
    mMoving.resize(casters.size());
    for (size_t index = 0; index < casters.size(); ++index) {
        const DrawItem& item = casters[index].item;
        Fingerprint print;
        print.Add(*item.objectToWorld, item.mesh->Id(), item.mesh->Revision(), item.part);
        // Other materials have no effect on the depth, as their casters are all drawn with the
        // solid one; a change of colour must not cause a redraw.
        if (item.material->HasKeyword(Material::kAlphaTestKeyword))
            item.material->AddTo(print);
        // One that comes back after an absence has no history.
        const auto [found, isNew] = mHistories.try_emplace(casters[index].key);
        History& history = found->second;
        // A new history says it was seen in update 0, which in update 1 would pass for the update
        // before: hence the separate test for new ones.
        if (isNew || history.seen + 1 != mUpdates || history.print != print)
            history.unchanged = 0;
        else
            history.unchanged = std::min(history.unchanged + 1, kSettlingUpdates);
        history.print = print;
        history.seen = mUpdates;
        mPrints[index] = print;
        mMoving[index] = history.unchanged < kSettlingUpdates;
    }
    // Without this the table would keep an entry for every caster there has ever been.
    std::erase_if(mHistories, [&](const auto& entry) { return entry.second.seen != mUpdates; });
}

void SunShadows::UpdateMap(int layer, const std::vector<ShadowCaster>& casters) {
    const Vector2 half = Vector2(1, 1) * mCascades[layer].side / 2;
    const Vector2 min = mCascades[layer].center - half;
    const Vector2 max = mCascades[layer].center + half;
    const Matrix4 worldToClip = Matrix4::Orthographic(min.x, max.x, min.y, max.y, 0, 1) * mWorldToSun;
    const Frustum frustum(worldToClip);

    std::vector<DrawItem> still;
    std::vector<DrawItem> moving;
    Fingerprint content;
    Fingerprint stillContent;
    // Both prints begin with the matrix, since a map whose square has moved is out of date even if
    // its casters are the same.
    content.Add(worldToClip);
    stillContent.Add(worldToClip);
    for (size_t index = 0; index < casters.size(); ++index) {
        const auto& [item, bounds, key] = casters[index];
        if (!frustum.Touches(*bounds))
            continue;
        const DrawItem drawn{item.mesh, item.part, item.material, item.objectToWorld};
        // The print does not say whether a caster is still or moving, so one that merely settles
        // does not have the map drawn again.
        content.Add(mPrints[index]);
        if (mMoving[index]) {
            moving.push_back(drawn);
        } else {
            still.push_back(drawn);
            stillContent.Add(mPrints[index]);
        }
    }

    // Depth kept apart is of use only to a map that has casters of both kinds.
    StillDepth& kept = mStill[layer];
    const bool apart = !still.empty() && !moving.empty();
    // Comes before the early return, so that the updates in which the map is not drawn count as
    // well.
    Age(kept, apart);
    if (std::exchange(mContents[layer], content) == content)
        return;
    // Casters of one kind need a single pass. With none at all the list is empty, and the map is
    // just cleared.
    if (!apart)
        return DrawMap(layer, worldToClip, still.empty() ? moving : still);

    // Depth that was let go has no content, which differs from any print, so it is drawn before it
    // is copied.
    if (kept.content != stillContent)
        DrawStill(layer, worldToClip, stillContent, still);
    GlBindFramebuffer(GL_READ_FRAMEBUFFER, kept.framebuffer);
    GlBindFramebuffer(GL_DRAW_FRAMEBUFFER, mFramebuffer);
    glFramebufferTextureLayer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, mMaps, 0, layer);
    // The scissor test would cut the copy as it cuts drawing.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // Both are of 16 bits: the copy is exact.
    GlBlitFramebuffer(0, 0, mMapSize, mMapSize, 0, 0, mMapSize, mMapSize, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    // Clearing here would wipe out the depth just copied.
    DrawMap(layer, worldToClip, moving, false);
}

// Makes the texture and framebuffer on first use, at the maps' present size. Leaves its own
// framebuffer bound, so the caller must bind again before it draws into a map.
void SunShadows::DrawStill(int layer, const Matrix4& worldToClip, const Fingerprint& content,
                           const std::vector<DrawItem>& items) {
    StillDepth& still = mStill[layer];
    if (!still.depth) {
        // A texture of the maps' own kind and format, so that the copy is of the bits as they are.
        glGenTextures(1, &still.depth);
        glBindTexture(GL_TEXTURE_2D, still.depth);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, mMapSize, mMapSize, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_SHORT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &still.framebuffer);
        GlBindFramebuffer(GL_FRAMEBUFFER, still.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, still.depth, 0);
        still.gpuBytes.Set(ImageBytes(mMapSize, mMapSize, 2));
    }
    GlBindFramebuffer(GL_FRAMEBUFFER, still.framebuffer);
    glViewport(0, 0, mMapSize, mMapSize);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    GlClear(GL_DEPTH_BUFFER_BIT);
    DrawCasters(worldToClip, items);
    still.content = content;
}

void SunShadows::Age(StillDepth& still, bool used) {
    still.unused = used ? 0 : std::min(still.unused + 1, kSettlingUpdates);
    if (still.depth && still.unused >= kSettlingUpdates)
        Release(still);
}

void SunShadows::Release(StillDepth& still) {
    if (!still.depth)
        return;
    glDeleteFramebuffers(1, &still.framebuffer);
    glDeleteTextures(1, &still.depth);
    still.depth = still.framebuffer = 0;
    // Has the depth drawn anew before its next use, even if the same casters are still there.
    still.content.reset();
    still.gpuBytes.Set(0);
}

void SunShadows::DrawMap(int layer, const Matrix4& worldToClip, const std::vector<DrawItem>& items, bool clear) {
    GlBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, mMaps, 0, layer);
    glViewport(0, 0, mMapSize, mMapSize);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (clear)
        GlClear(GL_DEPTH_BUFFER_BIT);
    DrawCasters(worldToClip, items);
}

void SunShadows::DrawCasters(const Matrix4& worldToClip, const std::vector<DrawItem>& items) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    // One step of the 16 bits, beside the slope.
    glPolygonOffset(1, 1);

    // A deque leaves its elements where they are as it grows; the items point at them, and a
    // vector would move them.
    std::deque<Material> cutouts;
    MeshDrawer drawer([&](const ShaderVariant& variant) { variant.Set("uWorldToClip", worldToClip); });
    for (DrawItem item : items) {
        // The item is a copy, so the caller's list keeps its own materials.
        const Material& original = *std::exchange(item.material, &mSolid);
        if (original.HasKeyword(Material::kAlphaTestKeyword)) {
            // A cutout cannot share the solid material, because its picture, tiling and cutoff are
            // the caster's own.
            item.material = &cutouts.emplace_back(mSolid.GetShader());
            item.material->SetMainTexture(original.MainTexture());
            item.material->SetVector("_Tiling", original.GetVector("_Tiling"));
            item.material->SetFloat("_Cutoff", original.GetFloat("_Cutoff"));
        }
        drawer.Draw(item);
    }
    // The offset is global state and would shift whatever is drawn filled afterwards.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

} // namespace Engine
