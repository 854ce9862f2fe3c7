#include "engine/base/ScopeGuard.h"
#include "engine/render/CubeRenderTexture.h"
#include "engine/render/Environment.h"
#include "engine/render/Highlighter.h"
#include "engine/render/Light.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureRequest.h"
#include "engine/render/Window.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlRecording.h"
#include "engine/render/internal/draw/Cascades.h"
#include "engine/render/internal/draw/SceneDrawer.h"
#include "engine/render/internal/draw/SunShadows.h"
#include "support/Heap.h"
#include "support/RenderTest.h"

#include <atomic>
#include <malloc.h>
#include <thread>

#include <filesystem>
#include <fstream>
#include <span>

using namespace Engine;
using namespace Testing;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Drawing : public RenderTest {
protected:
    /// Seen from 12 m above: a ground of 30 m with a post of 4 m at its middle, in a sun from 45 degrees up.
    Object& SunlitPost() {
        camera->orthographic = false;
        camera->GetObject().SetPosition({0, 12, 0});
        camera->GetObject().SetEulerAngles({90, 0, 0});
        Spawn<Light>().GetObject().SetEulerAngles({45, 90, 0});
        AddBox(MakeAsset<Material>(), {0, -0.5f, 0}, {30, 1, 30});
        return AddBox(MakeAsset<Material>(), {0, 2, 0}, {1, 4, 1}).GetObject();
    }
};

/// Counts the reads of each of a folder's files.
class CountedFolder final : public Archive {
public:
    explicit CountedFolder(const std::string& folder) : Archive(folder), mFolder(OpenFolder(folder)) {}

    bool Has(const std::string& path) const override { return mFolder->Has(path); }
    Bytes Read(const std::string& path) const override {
        ++reads[path];
        return mFolder->Read(path);
    }
    std::vector<std::string> List(const std::string& folder) const override { return mFolder->List(folder); }

    mutable std::map<std::string, int> reads;

private:
    std::unique_ptr<Archive> mFolder;
};

TEST_F(Drawing, ATextureIsUprightAndFollowsItsEdits) {
    const Shared<Texture> texture = AddQuarters().materials[0]->MainTexture();
    ExpectQuarters(Screen());
    texture->EditPixels().SetBlock(0, 0, Bitmap(32, 32, {128, 64, 0, 255}));
    EXPECT_THAT(PixelAt({-0.5f, -0.5f, 0}), LooksLike("#804000"));
}

TEST_F(Drawing, APictureAboveTheGpusLimitIsScaledDown) {
    AddQuarters().materials[0]->SetMainTexture(MakeAsset<Texture>(Bitmap(70000, 2, {0, 200, 0, 255})));
    EXPECT_THAT(PixelAt(), LooksLike("#00C800"));
}

/// A picture file of content holds only its size until it is drawn or read, when it is read again; after the drawing
/// the GPU's copy is the only one of the pixels. A file whose header was sound but whose pixels are not says why, and
/// a material draws as without it.
TEST_F(Drawing, APictureFileIsReadAndDecodedWhenFirstDrawnOrRead) {
    Files::MakeFolders(home / "product");
    const Bytes png = EncodePng(Quarters());
    Files::Write(home / "product/quarters.png", png);
    auto archive = std::make_unique<CountedFolder>(home / "product");
    const CountedFolder& files = *archive;
    const Shared<Content> product = Content::Mount(std::move(archive));
    const ScopeGuard unmount([&] { product->Unmount(); });
    const Shared<Texture> texture = product->Load<Texture>("quarters.png");
    EXPECT_EQ(texture->Width(), Quarters().Width());
    EXPECT_EQ(texture->Height(), Quarters().Height());
    EXPECT_TRUE(texture->File().empty());
    Screen(); // For what any frame needs.
    const std::int64_t before = Rendering::Get().Stats().textureBytes;
    AddQuarters().materials[0]->SetMainTexture(texture);
    ExpectQuarters(Screen());
    // 64 × 64 pixels of 4 bytes, and the mip maps down to 1 × 1.
    EXPECT_EQ(Rendering::Get().Stats().textureBytes - before, 21844);
    EXPECT_THAT(files.reads, ElementsAre(std::pair("quarters.png", 2)));
    EXPECT_EQ(texture->Pixels(), Quarters());
    EXPECT_EQ(texture->Pixels(), Quarters());
    EXPECT_THAT(files.reads, ElementsAre(std::pair("quarters.png", 3)));

    Files::Write(home / "product/cut.png", ByteView(png).first(png.size() - 40));
    const Shared<Texture> cut = product->Load<Texture>("cut.png");
    EXPECT_EQ(cut->Width(), Quarters().Width());
    AddQuad(Unlit({1, 0.5f, 0}), {0, 0, -0.1f}).materials[0]->SetMainTexture(cut);
    EXPECT_THAT(PixelAt({0.5f, 0.5f, 0}), LooksLike("#FF8000"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot read the picture cut.png")));
    // Once: it is transparent from then on, as its own.
    EXPECT_EQ(cut->Pixels(), Bitmap(64, 64));
    EXPECT_THAT(PixelAt({0.5f, 0.5f, 0}), LooksLike("#FF8000"));
    Files::Write(home / "product/text.png", "\x89PNG but no more");
    EXPECT_THROW(product->Load<Texture>("text.png"), ContentError);
}

/// A bundle's picture is read from the bundle that was opened, even once its file has been replaced or removed; one
/// spoilt in place, or a bundle closed before the picture is drawn, is reported and drawn as none.
TEST_F(Drawing, ABundlesPictureIsReadFromTheOpenedBundleOrReportedAsLost) {
    Files::MakeFolders(home / "product");
    Files::MakeFolders(home / "other");
    Files::Write(home / "product/quarters.png", EncodePng(Quarters()));
    Files::Write(home / "other/quarters.png", EncodePng(Bitmap(64, 64, {0, 0, 255, 255})));
    // Read last when the bundle is checked, and more than a buffer of it, so that the picture is read from the file.
    std::string filler(1 << 18, '\0');
    std::ranges::generate(filler,
                          [random = 1u]() mutable { return char((random = random * 1103515245 + 12345) >> 16); });
    Files::Write(home / "product/z-filler.bin", filler);
    const std::string bundle = home / "product.bundle";
    const struct {
        const char* meanwhile;
        std::function<void(Shared<Content>& product)> change;
        bool lost;
    } cases[] = {
        {"replaced", [&](Shared<Content>&) { PackBundle(home / "other", bundle); }, false},
        {"removed", [&](Shared<Content>&) { Files::Remove(bundle); }, false},
        {"cut short in place", [&](Shared<Content>&) { std::filesystem::resize_file(bundle, 200); }, true},
        {"closed",
         [&](Shared<Content>& product) {
             product->Unmount();
             product = {};
         },
         true},
    };
    MeshRenderer& quad = AddQuarters();
    quad.materials[0]->SetMainColor({1, 0.5f, 0});
    for (const auto& [meanwhile, change, lost] : cases) {
        SCOPED_TRACE(meanwhile);
        PackBundle(home / "product", bundle);
        Shared<Content> product = Content::Mount(Archive::OpenBundle(bundle));
        const Shared<Texture> texture = product->Load<Texture>("quarters.png");
        change(product);
        quad.materials[0]->SetMainTexture(texture);
        // The white quarter, coloured by the material.
        EXPECT_THAT(PixelAt({0.5f, -0.5f, 0}), LooksLike("#FF8000"));
        EXPECT_THAT(PixelAt({-0.5f, 0.5f, 0}), LooksLike(lost ? "#FF8000" : "#FF0000"));
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_EQ(errors.size(), lost ? 1u : 0u);
        EXPECT_THAT(errors, Each(HasSubstr("Cannot read the picture quarters.png")));
        if (product)
            product->Unmount();
    }
}

TEST_F(Drawing, ASpriteOfAPictureFileIsItsTextureAndReadsTheFileOnlyForIt) {
    Files::MakeFolders(home / "product");
    Files::Write(home / "product/quarters.png", AsText(EncodePng(Quarters())));
    auto archive = std::make_unique<CountedFolder>(home / "product");
    const CountedFolder& files = *archive;
    const Shared<Content> product = Content::Mount(std::move(archive));
    const Shared<Sprite> sprite = product->Load<Sprite>("quarters.png");
    EXPECT_EQ(sprite->texture, product->Load<Texture>("quarters.png"));
    EXPECT_EQ(sprite->texture->Width(), Quarters().Width());
    EXPECT_THAT(files.reads, ElementsAre(std::pair("quarters.png", 1)));
    product->Unmount();
}

TEST_F(Drawing, BacksAreCulledAlsoWhenMirrored) {
    Object& quad = AddQuad(Unlit()).GetObject();
    quad.SetLocalScale({-2, 2, 2});
    EXPECT_THAT(PixelAt(), LooksLike("#FFF"));
    quad.SetEulerAngles({0, 180, 0});
    EXPECT_THAT(PixelAt(), LooksLike("#000"));
}

TEST_F(Drawing, TransparentMeshesGoByQueueThenFromBackToFront) {
    AddQuad(Unlit({1, 0, 0, 0.5f}), {0, 0, -1});
    const Shared<Material> far = AddQuad(Unlit({0, 0, 1, 0.5f})).materials[0];
    EXPECT_THAT(PixelAt(), LooksLike("#800040"));
    far->SetQueue(3001);
    EXPECT_THAT(PixelAt(), LooksLike("#400080"));
}

TEST_F(Drawing, AColourIsMultipliedByItsAlphaOnceWhateverTheFactors) {
    const Shared<Material> material = AddQuad(Unlit({1, 1, 1, 0.5f})).materials[0];
    material->SetKeyword("_ALPHAPREMULTIPLY_ON", true);
    EXPECT_THAT(PixelAt(), LooksLike("#808080"));
    material->SetFloat("_SrcBlend", 1);
    EXPECT_THAT(PixelAt(), LooksLike("#808080"));
    material->SetSurface(Surface::Cutout);
    material->SetFloat("_Cutoff", 0.6f);
    EXPECT_THAT(PixelAt(), LooksLike("#000"));
}

TEST_F(Drawing, GlassVanishesAtAlphaZero) {
    const auto glass = MakeAsset<Material>();
    glass->SetSurface(Surface::Transparent);
    glass->SetFloat("_Smoothness", 1);
    glass->SetMainColor({0, 0, 0, 0.2f});
    AddQuad(glass);
    EXPECT_GT(PixelAt().b, 30) << "it should mirror the sky";
    glass->SetMainColor({1, 1, 1, 0});
    EXPECT_THAT(PixelAt(), LooksLike("#000"));
}

TEST_F(Drawing, LightAddsUpInLinearSpaceAndALightmapReplacesTheAmbient) {
    Atmosphere& air = Environment::Current();
    air.ambientIntensity = 0;
    Spawn<Light>().color = Colors::kWhite;
    Light::Sun()->GetObject().SetEulerAngles({0, 60, 0});
    MeshData data = QuadShape();
    data.lightmapUvs = data.uvs;
    MeshRenderer& renderer = AddQuad(MakeAsset<Material>());
    renderer.Get<MeshShape>()->mesh = MakeAsset<Mesh>(data);
    renderer.lightmapIndex = 0;
    EXPECT_THAT(PixelAt(), LooksLike("#BCBCBC", 5)) << "half the light, in sRGB";

    Light::Sun()->SetEnabled(false);
    air.lightmap = MakeAsset<Texture>(Bitmap(1, 1, {137, 0, 0, 255}));
    EXPECT_THAT(PixelAt(), LooksLike("#BC0000", 5)) << "the environment's, while no other is set";

    Rendering::Get().lightmaps = {{MakeAsset<Texture>(Quarters())}};
    renderer.lightmapTiling = {0.1f, 0.1f, 0.7f, 0.7f};
    const Color32 lit = PixelAt();
    EXPECT_GT(lit.g, lit.r + 100);
    EXPECT_GT(lit.g, lit.b + 100);
}

TEST_F(Drawing, ADetailMapMultipliesTheColourByTwiceItsOwnOnlyWithItsKeyword) {
    Environment::Current().ambientIntensity = 0;
    Spawn<Light>().color = Colors::kWhite;
    Light::Sun()->GetObject().SetEulerAngles({0, 60, 0});
    const Shared<Material> material = MakeAsset<Material>();
    AddQuad(material);
    const Color32 plain = PixelAt();
    const auto withDetail = [&](Color32 detail, bool keyword) {
        material->SetTexture("_DetailAlbedoMap", MakeAsset<Texture>(Bitmap(2, 2, detail)));
        material->SetKeyword("_DETAIL_MULX2", keyword);
        return PixelAt();
    };
    // A middle grey keeps the colour as it was, a lighter one brightens it, none takes it away.
    const Color32 magenta = withDetail({128, 0, 128, 255}, true);
    EXPECT_NEAR(magenta.r, plain.r, 4);
    EXPECT_NEAR(magenta.b, plain.b, 4);
    EXPECT_LT(magenta.g, plain.g / 8);
    EXPECT_GT(withDetail({188, 188, 188, 255}, true).r, plain.r + 40);
    EXPECT_EQ(withDetail({0, 0, 0, 255}, false), plain);
}

TEST_F(Drawing, AShadowFallsAwayFromTheSunAndFollowsItsCaster) {
    Object& post = SunlitPost();
    const int sunlit = PixelAt({-3, 0, 0}).r;
    const auto isShaded = [&](Vector3 point) { return PixelAt(point).r < sunlit - 30; };

    EXPECT_TRUE(isShaded({3, 0, 0}));
    camera->GetObject().SetPosition({0, 12.01f, 0});
    EXPECT_FALSE(isShaded({3, 0, 3}));
    EXPECT_EQ(Rendering::Get().Stats().drawCalls, 2) << "the shadow maps should have been kept";
    post.SetPosition({0, 2, 3});
    EXPECT_TRUE(isShaded({3, 0, 3}));
    EXPECT_FALSE(isShaded({3, 0, 0}));
    Rendering::Get().shadowDistance = 8;
    EXPECT_FALSE(isShaded({3, 0, 3}));
}

/// Casters that stay the same are drawn into the sun's maps once: while another one moves, each frame draws only that
/// one over a copy of their depth, and the shadows look exactly as with maps drawn whole.
TEST_F(Drawing, StillCastersAreDrawnOnceIntoTheSunsMapsAndTheShadowsStayTheSame) {
    Object& post = SunlitPost();
    Object& car = AddBox(MakeAsset<Material>(), {-4, 0.5f, -3}, {2, 1, 1}).GetObject();
    const auto kept = MakeAsset<RenderTexture>(kSide, kSide);
    const auto whole = MakeAsset<RenderTexture>(kSide, kSide);
    camera->target = kept;

    struct Frame {
        Bitmap kept;
        Bitmap whole;
        std::int64_t keptDraws;
        std::int64_t wholeDraws;
    };
    const auto draws = [] { return Rendering::Get().Stats().drawCalls; };
    const auto frame = [&] {
        Frame result;
        std::int64_t before = draws();
        camera->Render();
        result.keptDraws = draws() - before;
        result.kept = kept->Read();
        // A drawer of its own, new each time, keeps nothing from the frames before.
        SceneDrawer fresh;
        before = draws();
        fresh.Draw({camera, camera->Projection() * camera->WorldToView(), 0, 0, kSide, kSide}, *whole, {});
        result.wholeDraws = draws() - before;
        result.whole = whole->Read();
        return result;
    };
    const auto drive = [&] {
        car.SetPosition(car.Position() + kRight * 0.3f);
        return frame();
    };
    const auto isShaded = [&](const Bitmap& picture, Vector3 point) {
        const auto at = [&](Vector3 place) {
            const Vector3 pixel = camera->WorldToScreen(place);
            return picture.At(FloorToInt(pixel.x), FloorToInt(pixel.y)).r;
        };
        return at(point) < at({-6, 0, 6}) - 30;
    };
    const auto carShadow = [&] { return car.Position() + Vector3(1.5f, -0.5f, 0); };

    for (int step = 0; step < SunShadows::kSettlingUpdates + 2; ++step) {
        const Frame driven = drive();
        EXPECT_TRUE(driven.kept == driven.whole) << "while settling, step " << step;
    }
    // Nothing changed: the maps are kept, and only the view is drawn.
    const std::int64_t viewDraws = frame().keptDraws;
    for (int step = 0; step < 6; ++step) {
        const Frame driven = drive();
        EXPECT_TRUE(driven.kept == driven.whole) << "while driving, step " << step;
        EXPECT_TRUE(isShaded(driven.kept, carShadow()));
        EXPECT_TRUE(isShaded(driven.kept, {3, 0, 0}));
        // Of the three casters in each map, only the car.
        EXPECT_GT(driven.keptDraws, viewDraws);
        EXPECT_EQ(3 * (driven.keptDraws - viewDraws), driven.wholeDraws - viewDraws);
    }
    const std::int64_t withStillDepth = Rendering::Get().Stats().textureBytes;

    post.SetPosition({0, 2, 3});
    for (int step = 0; step < SunShadows::kSettlingUpdates + 2; ++step) {
        const Frame driven = drive();
        EXPECT_TRUE(driven.kept == driven.whole) << "after the post moved, step " << step;
        EXPECT_TRUE(isShaded(driven.kept, {3, 0, 3}));
        EXPECT_FALSE(isShaded(driven.kept, {3, 0, 0}));
    }
    const Frame settled = drive();
    EXPECT_EQ(3 * (settled.keptDraws - viewDraws), settled.wholeDraws - viewDraws) << "the post should be still again";

    // Once the car has stopped, nothing moves: the still depth is let go, and taken again when the car drives off.
    for (int step = 0; step < 2 * SunShadows::kSettlingUpdates; ++step)
        frame();
    const std::int64_t stillBytes = withStillDepth - Rendering::Get().Stats().textureBytes;
    const int mapSize =
        SunShadows::MapSize(kQualityLevels[Rendering::Get().QualityLevel()].shadowMapSize, kSide, kSide);
    EXPECT_GT(stillBytes, 0);
    EXPECT_EQ(stillBytes % ImageBytes(mapSize, mapSize, 2), 0);
    const Frame offAgain = drive();
    EXPECT_TRUE(offAgain.kept == offAgain.whole);
    EXPECT_TRUE(isShaded(offAgain.kept, carShadow()));
}

/// What the engine draws into counts among the textures as the GPU holds it: every sample, the depth buffers, the six
/// faces of a cube and their mip maps, and the sun's shadow maps; and no longer once it has gone.
TEST_F(Drawing, WhatTheEngineDrawsIntoCountsAmongTheTextures) {
    Rendering::Get().SetQualityLevel(1);
    Screen();
    const std::int64_t before = Rendering::Get().Stats().textureBytes;
    const auto added = [&] { return Rendering::Get().Stats().textureBytes - before; };

    Shared<RenderTexture> plain = MakeAsset<RenderTexture>(64, 32);
    plain->BeginScene();
    EXPECT_EQ(added(), 64 * 32 * (4 + 4));
    plain = MakeAsset<RenderTexture>(64, 32, 1, false);
    plain->BeginScene();
    EXPECT_EQ(added(), 64 * 32 * 4);
    plain = {};
    Shared<RenderTexture> smoothed = MakeAsset<RenderTexture>(64, 32, 4);
    smoothed->BeginScene();
    EXPECT_EQ(added(), 64 * 32 * (4 + 4 * 4 + 4 * 4));
    smoothed = {};
    Shared<CubeRenderTexture> cube = MakeAsset<CubeRenderTexture>(16);
    cube->filter = TextureFilter::Trilinear;
    cube->BeginFace(0);
    cube->FinishFaces();
    EXPECT_EQ(added(), 6 * (16 * 16 + 8 * 8 + 4 * 4 + 2 * 2 + 1) * 4 + 16 * 16 * 4);
    cube = {};
    EXPECT_EQ(added(), 0);

    camera->orthographic = false;
    Spawn<Light>().GetObject().SetEulerAngles({45, 90, 0});
    AddBox(MakeAsset<Material>(), {0, -0.5f, 0}, {30, 1, 30});
    Screen();
    const int mapSize = SunShadows::MapSize(1024, kSide, kSide);
    EXPECT_EQ(added(), 3 * mapSize * mapSize * 2);
}

/// Each camera keeps maps of its own, of as many texels as its view needs: an inset that looks elsewhere leaves the
/// main view's maps as they are, where one shared set would be moved to and fro and drawn again at every frame.
TEST_F(Drawing, EachCameraKeepsTheSunsMapsOfItsOwnView) {
    SunlitPost();
    Screen();
    const std::int64_t before = Rendering::Get().Stats().textureBytes;
    Camera& inset = Spawn<Camera>();
    inset.viewport = {0.75f, 0.75f, 0.25f, 0.25f};
    inset.GetObject().SetPosition({9, 40, 0});
    inset.GetObject().SetEulerAngles({90, 0, 0});
    inset.depth = camera->depth + 1;
    // Something that casts no shadow moves, so that every frame is drawn again.
    MeshRenderer& marker = AddBox(MakeAsset<Material>(), {-3, 1, -3}, {0.5f, 0.5f, 0.5f});
    marker.castShadows = false;
    const auto frameDraws = [&] {
        marker.GetObject().SetPosition(marker.GetObject().Position() + Vector3(0.01f, 0, 0));
        Screen();
        return Rendering::Get().Stats().drawCalls;
    };
    // The first frame draws the inset's maps; those after draw the two views alone.
    const std::int64_t first = frameDraws();
    const std::int64_t second = frameDraws();
    EXPECT_LT(second, first);
    EXPECT_EQ(frameDraws(), second);
    const int insetSize =
        SunShadows::MapSize(kQualityLevels[Rendering::Get().QualityLevel()].shadowMapSize, kSide / 4, kSide / 4);
    EXPECT_EQ(Rendering::Get().Stats().textureBytes - before, 3 * insetSize * insetSize * 2);

    // The maps of a camera that no longer draws go.
    inset.GetObject().Destroy();
    Step(40);
    frameDraws();
    EXPECT_EQ(Rendering::Get().Stats().textureBytes, before);
}

TEST(SunShadows, MapsOfASmallViewHaveFewerTexels) {
    struct Case {
        int quality, width, height, size;
    };
    for (const auto [quality, width, height, size] :
         {Case{2048, 1280, 800, 2048}, Case{2048, 390, 844, 2048}, Case{2048, 200, 125, 512},
          Case{2048, 300, 200, 1024}, Case{1024, 1280, 800, 1024}, Case{2048, 0, 0, 512}})
        EXPECT_EQ(SunShadows::MapSize(quality, width, height), size) << width << " x " << height;
}

TEST(Cascades, HoldTheirCircleAndMoveByWholeTexels) {
    const Rect casters(-500, -500, 1000, 1000);
    for (float x = 0; x < 30; x += 0.37f) {
        const Cascade cascade = FitCascade({x, 0}, 10, casters);
        EXPECT_LE(std::abs(cascade.center.x - x) + 10, cascade.side * 0.49f);
        EXPECT_NEAR(std::remainder(cascade.center.x / cascade.side * 1024, 1.f), 0, 0.01f);
    }
    EXPECT_EQ(FitCascades({}, kForward, 250, {0, 0, 2, 2}).size(), 1U);
}

TEST_F(Drawing, FogTurnsFarSurfacesToTheHorizonsColour) {
    camera->orthographic = false;
    Environment& air = Spawn<Environment>();
    air.horizonColor = Colors::kRed;
    air.fogStart = 1;
    air.fogEnd = 5;
    AddQuad(MakeAsset<Material>());
    EXPECT_THAT(PixelAt(), LooksLike("#F00"));
    air.fog = false;
    EXPECT_GT(PixelAt().g, 100);
}

TEST_F(Drawing, CamerasDrawByDepthIntoTheirViewportsWhatTheirMasksLetThrough) {
    AddQuad(Unlit()).GetObject().SetLayer(5);
    AddQuad(Unlit(), {50, 0, 0});
    Camera& inset = Spawn<Camera>();
    inset.CopyFrom(*camera);
    inset.viewport = {0.5f, 0, 0.5f, 0.5f};
    inset.background = Colors::kRed;
    inset.cullingMask = ~LayerMask::Of(5);
    EXPECT_THAT(PixelAt({0.5f, -0.5f, 0}), LooksLike("#F00"));
    EXPECT_THAT(PixelAt({0.5f, 0.5f, 0}), LooksLike("#FFF"));
    EXPECT_EQ(Rendering::Get().Stats().drawCalls, 1);
    inset.depth = -1;
    EXPECT_THAT(PixelAt({0.5f, -0.5f, 0}), LooksLike("#FFF"));
}

TEST_F(Drawing, ScreenPointsAndRaysAgreeWithTheWorld) {
    camera->viewport = {0.25f, 0, 0.5f, 1};
    camera->GetObject().SetEulerAngles({10, 20, 30});
    const Vector3 point(1, -2, 3);
    for (bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vector3 onScreen = camera->WorldToScreen(point);
        EXPECT_LT(Distance(camera->ScreenToWorld(onScreen), point), 1e-3f);
        const Ray ray = camera->ScreenRay(onScreen.XY());
        EXPECT_LT(Cross(point - ray.origin, ray.direction).Length(), 1e-3f);
    }
}

TEST_F(Drawing, ACustomProjectionDecidesBothWhereThingsAreDrawnAndWhereTheyAreFound) {
    AddQuad(Unlit(Colors::kRed));
    Matrix4 shifted = Matrix4::Perspective(90, 1, 0.3f, 100);
    // A lens shift: the picture slides by a quarter of the view to the right.
    shifted(0, 2) = 0.5f;
    camera->customProjection = shifted;

    const Vector3 origin = camera->WorldToScreen({});
    EXPECT_NEAR(origin.x, kSide * 0.75f, 0.01f);
    EXPECT_NEAR(origin.y, kSide * 0.5f, 0.01f);
    EXPECT_THAT(PixelAt(), LooksLike("#F00"));
    EXPECT_THAT(Screen().At(kSide / 2, kSide / 2), LooksLike("#000"));
    const Ray ray = camera->ScreenRay(origin.XY());
    EXPECT_LT(Cross(-ray.origin, ray.direction).Length(), 1e-3f);
}

TEST_F(Drawing, ARenderTextureCanBeReadAndShown) {
    MeshRenderer& renderer = AddQuarters();
    const auto texture = MakeAsset<RenderTexture>(64, 64, 4);
    camera->target = texture;
    camera->Render();
    ExpectQuarters(texture->Read());
    camera->target = {};
    renderer.materials[0]->SetMainTexture(texture);
    ExpectQuarters(Screen());
    EXPECT_THROW(camera->RenderToBitmap(100000, 1), GraphicsError);
    EXPECT_EQ(camera->target, nullptr);
}

TEST_F(Drawing, EdgesAreSmoothExceptAtLowQuality) {
    AddQuad(Unlit(), {}, 1).GetObject().SetEulerAngles({0, 0, 20});
    const auto greyPixels = [] {
        const Bitmap screen = Screen();
        return std::ranges::count_if(screen.Pixels(), [](Color32 pixel) { return pixel.r % 255 != 0; });
    };
    EXPECT_GT(greyPixels(), 100);
    Rendering::Get().SetQualityLevel(0);
    EXPECT_EQ(greyPixels(), 0);
}

TEST_F(Drawing, SamplesAreAveragedToThePixelAsGlsOwnBlitAveragesThem) {
    AddQuad(Unlit(), {}, 1).GetObject().SetEulerAngles({0, 0, 20});
    for (const int samples : {2, 4, 8}) {
        SCOPED_TRACE(samples);
        const auto texture = MakeAsset<RenderTexture>(kSide, kSide, samples);
        camera->target = texture;
        camera->Render();
        const Bitmap resolved = texture->Read();
        EXPECT_GT(std::ranges::count_if(resolved.Pixels(), [](Color32 pixel) { return pixel.r % 255 != 0; }), 100);
        // A frame that is being recorded is resolved with the blit.
        GlRecording::Start();
        camera->Render();
        const Bitmap blitted = texture->Read();
        GlRecording::Stop();
        EXPECT_EQ(resolved, blitted);
    }
}

TEST_F(Drawing, AStillSceneSettlesAndIsThenNotDrawnAgain) {
    int drawings = 0;
    Rendering::Get().AddCameraPass([&](const DrawView&) { ++drawings; }, [](const Camera&, Fingerprint&) {});
    const Shared<Material> material = AddQuad(Unlit()).materials[0];
    for (int frame = 0; frame < 30; ++frame)
        Rendering::Get().DrawFrame();
    EXPECT_LE(drawings, 2);

    drawings = 0;
    EXPECT_THAT(PixelAt(), LooksLike("#FFF"));
    EXPECT_EQ(drawings, 0);
    material->SetMainColor(Colors::kRed);
    Rendering::Get().DrawFrame();
    EXPECT_EQ(drawings, 1);
}

TEST_F(Drawing, AStillViewIntoATextureIsKeptUntilItOrTheTextureChanges) {
    int drawings = 0;
    Rendering::Get().AddCameraPass([&](const DrawView&) { ++drawings; }, [](const Camera&, Fingerprint&) {});
    const Shared<Material> material = AddQuad(Unlit()).materials[0];
    const auto texture = MakeAsset<RenderTexture>(kSide / 2, kSide / 2);
    camera->target = texture;
    // Shown on the screen by a camera that draws none of the scene, as a lower resolution is.
    Camera& presenter = Object::Create("Presenter").Add<Camera>();
    presenter.presented = texture;
    const auto frames = [&](int count) {
        drawings = 0;
        for (int frame = 0; frame < count; ++frame)
            Rendering::Get().DrawFrame();
        return drawings;
    };

    EXPECT_EQ(frames(1), 1);
    const RenderStats drawn = Rendering::Get().Stats();
    EXPECT_EQ(frames(5), 0);
    EXPECT_EQ(Rendering::Get().Stats().drawCalls, drawn.drawCalls);
    EXPECT_THAT(Screen().At(kSide / 2, kSide / 2), LooksLike("#FFF"));

    material->SetMainColor(Colors::kRed);
    EXPECT_EQ(frames(3), 1);
    EXPECT_THAT(Screen().At(kSide / 2, kSide / 2), LooksLike("#F00"));
    // Drawn into meanwhile, at another place or by another camera, the texture is drawn anew.
    camera->customProjection = Matrix4::Orthographic(-4, 4, -4, 4, 0.1f, 100);
    camera->Render();
    camera->customProjection.reset();
    EXPECT_EQ(frames(3), 1);
    EXPECT_THAT(texture->Read().At(kSide / 8, kSide / 4), LooksLike("#F00"));

    // The picture is stretched straight onto the screen, in one pass over its pixels, whether it was drawn anew or not.
    GlRecording::Start();
    camera->Render();
    const int drawing = GlRecording::Stop().Calls();
    material->SetMainColor(Colors::kBlue);
    GlRecording::Start();
    Rendering::Get().DrawFrame();
    EXPECT_EQ(GlRecording::Stop().Calls(), drawing + 1);
    GlRecording::Start();
    Rendering::Get().DrawFrame();
    EXPECT_EQ(GlRecording::Stop().Calls(), 1);
    EXPECT_THAT(Screen().At(kSide / 2, kSide / 2), LooksLike("#00F"));
}

TEST_F(Drawing, AScreenWithoutAreaDrawsNothing) {
    AddQuarters();
    Device::Current().screenHeight = 0;
    EXPECT_TRUE(Screen().IsEmpty());
    Device::Current().screenHeight = kSide;
    ExpectQuarters(Screen());
}

TEST_F(Drawing, AHighlightOutlinesTheSilhouetteAndShowsThroughOnRequest) {
    Device::Current().screenWidth = Device::Current().screenHeight = 800;
    Highlighter& highlighter = AddBox(Unlit()).GetObject().Add<Highlighter>();
    highlighter.StartFlashing(Colors::kRed, Colors::kGreen, 1);
    const Vector3 rim(0.503f, 0, 0);
    Step();
    EXPECT_THAT(PixelAt(rim), LooksLike("#F00"));
    EXPECT_THAT(PixelAt({0.495f, 0, 0}), LooksLike("#FFF"));
    Step(30);
    EXPECT_THAT(PixelAt(rim), LooksLike("#0F0"));

    AddQuad(Unlit(Colors::kBlue), {0, 0, -3});
    EXPECT_THAT(PixelAt(rim), LooksLike("#00F"));
    highlighter.seeThrough = true;
    Step();
    EXPECT_THAT(PixelAt(rim), LooksLike("#0F0"));
    highlighter.StopFlashing();
    Step();
    EXPECT_THAT(PixelAt(rim), LooksLike("#00F"));
}

TEST_F(Drawing, OwnMaterialsAreCopiedOnceAndGoWithTheirRenderer) {
    const RenderStats before = Rendering::Get().Stats();
    {
        MeshRenderer& renderer = AddQuarters();
        const Shared<Material> shared = renderer.materials[0];
        renderer.OwnMaterial()->SetMainColor(Colors::kRed);
        EXPECT_EQ(renderer.OwnMaterial()->MainColor(), Colors::kRed);
        EXPECT_EQ(shared->MainColor(), Colors::kWhite);
        renderer.GetObject().Destroy();
    }
    Step();
    EXPECT_EQ(Rendering::Get().Stats().textures, before.textures);
}

TEST_F(Drawing, ContentCanBringItsOwnShaderAndAFaultyOneIsReportedOnce) {
    const std::string head = R"(/* { "name": "Pick", "properties": { "_Colors": [] } } */
        #ifdef VERTEX
        void main() { gl_Position = ClipPosition(); }
        #else
        uniform vec4 _Colors[2];
        )";
    WriteContent("good.shader", head + "void main() { Output(_Colors[1]); }\n#endif");
    WriteContent("bad.shader", head + "void main() { nonsense }\n#endif");
    WriteContent("good.json", R"({"type": "Material", "shader": "good.shader",
                                  "properties": {"_Colors": [[0, 0, 0, 0], [0, 1, 0, 1]]}})");
    WriteContent("typo.json", R"({"type": "Material", "properties": {"_BaseColour": "#F00"}})");

    AddQuad(TestContent().Load<Material>("good.json"));
    AddQuad(MakeAsset<Material>(TestContent().Load<Shader>("bad.shader")), {0, 0, -1});
    Screen();
    EXPECT_THAT(PixelAt(), LooksLike("#0F0"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"Pick\" does not compile")));
    EXPECT_THAT([&] { TestContent().Load<Material>("typo.json"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("_BaseColor")));
}

TEST_F(Drawing, ATextureRequestGivesThePictureOrTheReason) {
    const std::string folder = Device::Current().folders.temporary;
    SaveImage(Quarters(), folder + "/plan #1.png");
    Files::Write(folder + "/text.png", "no picture");
    const TextureRequest good("file://" + folder + "/plan #1.png");
    const TextureRequest corrupt("file://" + folder + "/text.png");
    const TextureRequest missing("file://" + folder + "/none.png");
    {
        // A request let go at once leaves the others be.
        const TextureRequest dropped("file://" + folder + "/plan #1.png");
    }
    ASSERT_TRUE(StepUntil([&] { return good.IsDone() && corrupt.IsDone() && missing.IsDone(); }));

    EXPECT_EQ(good.Result()->Pixels(), Quarters());
    EXPECT_EQ(good.Result()->Name(), "plan #1");
    EXPECT_THAT(corrupt.Error(), HasSubstr("Not a PNG"));
    EXPECT_FALSE(missing.IsSuccess());
    EXPECT_FALSE(missing.Error().empty());
}

TEST_F(Drawing, ALinkedProgramHoldsNoShadersButKeepsWhatItLinked) {
    const GlProgram program(
        "Plain", "void main() { gl_Position = vec4(0, 0, 0, 1); }",
        "precision mediump float; uniform vec4 uTint; out vec4 color; void main() { color = uTint; }");
    program.Use();
    GLint attached = -1;
    glGetProgramiv(GLuint(GlInteger(GL_CURRENT_PROGRAM)), GL_ATTACHED_SHADERS, &attached);
    EXPECT_EQ(attached, 0);
    EXPECT_GE(program.Location("uTint"), 0);
    EXPECT_THAT([] { GlProgram("Faulty", "void main() { gl_Position = vec4(1); }", "void main() { nonsense }"); },
                testing::ThrowsMessage<GraphicsError>(HasSubstr("\"Faulty\" does not compile")));
}

double ResidentMebibytes() {
    long total = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Writes and frees 64 MiB in small blocks, which stay with the heap unless it is trimmed.
void PassThroughTheHeap() {
    std::vector<std::unique_ptr<char[]>> blocks(1 << 17);
    for (auto& block : blocks) {
        block = std::make_unique<char[]>(512);
        block[0] = block[511] = 1;
    }
}

TEST_F(Drawing, TheFirstFrameOfASceneGivesBackTheFreedMemoryAndLaterFramesKeepIt) {
    if (!kLibraryHeap)
        GTEST_SKIP() << "the sanitizer's allocator holds freed memory back";
    // As the player has it: freed memory is kept, for the frames.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    const ScopeGuard restore([] { mallopt(M_TRIM_THRESHOLD, 128 << 10); });
    AddQuad(Unlit());
    Rendering::Get().DrawFrame();
    PassThroughTheHeap();
    const double kept = ResidentMebibytes();
    camera->GetObject().SetPosition({0.5f, 0, -10});
    Rendering::Get().DrawFrame();
    EXPECT_GT(ResidentMebibytes(), kept - 16) << "a frame of the same scenes should leave the heap as it is";

    LoadObjects(R"([{"name": "Arrived"}])", LoadMode::Additive);
    PassThroughTheHeap();
    Rendering::Get().DrawFrame();
    EXPECT_LT(ResidentMebibytes(), kept - 48) << "the new scene's first frame should give the freed memory back";
}

/// A software renderer takes a pass's triangles down into lists for each tile of the screen, far faster than its
/// threads draw them: unchecked, a pass of a million triangles held a hundred megabytes of lists at once.
TEST_F(Drawing, APassOfManyTrianglesIsHeldFewAtATimeAheadOfTheDriversThreads) {
    if (!kLibraryHeap || !GlIsSoftwareRenderer())
        GTEST_SKIP() << "only a software renderer keeps its lists in the C library's heap";
    // Sheets of 100,352 triangles each, smaller than a pixel, over one another.
    MeshData sheet;
    constexpr int kQuads = 224;
    for (int row = 0; row <= kQuads; ++row)
        for (int column = 0; column <= kQuads; ++column) {
            sheet.positions.emplace_back(float(column) / kQuads * 2 - 1, float(row) / kQuads * 2 - 1, 0);
            if (row > 0 && column > 0) {
                const auto corner = std::uint32_t(sheet.positions.size() - 1);
                const std::uint32_t below = corner - (kQuads + 1);
                sheet.indices.insert(sheet.indices.end(), {below - 1, corner - 1, corner, below - 1, corner, below});
            }
        }
    const auto mesh = MakeAsset<Mesh>(std::move(sheet));
    const auto material = MakeAsset<Material>();
    for (int layer = 0; layer < 20; ++layer) {
        Object& object = Object::Create("Sheet");
        object.SetPosition({0, 0, -0.01f * float(layer)});
        MeshRenderer::AddTo(object, mesh, {material});
    }
    Rendering::Get().DrawFrame();

    const auto heapInUse = [] { return double(mallinfo2().uordblks) / (1 << 20); };
    const double before = heapInUse();
    std::atomic<double> peak = before;
    std::atomic<bool> drawing = true;
    std::thread watch([&] {
        while (drawing) {
            peak = std::max(peak.load(), heapInUse());
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    camera->GetObject().SetPosition({0.01f, 0, -10});
    Rendering::Get().DrawFrame();
    drawing = false;
    watch.join();
    // 49 MiB, where the lists held 72 before they were kept in check.
    EXPECT_LT(peak - before, 60) << "the driver held the lists of two million triangles far ahead of its threads";
}

/// A software renderer draws one pass while it takes down the next, each into a place of its own, and keeps all that a
/// pass drew with until it takes another pass down into that place: the places that a frame of many passes needed must
/// be taken again by frames of fewer, or the pictures that they drew with stay with the driver once they have gone.
TEST_F(Drawing, APictureDrawnInAFrameOfManyPassesLeavesTheDriverWhenItGoes) {
    if (!kLibraryHeap || !GlIsSoftwareRenderer())
        GTEST_SKIP() << "only a software renderer keeps its textures in the C library's heap";
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return double(heap.uordblks + heap.hblkhd) / (1 << 20);
    };
    // Twelve cameras, each into a texture of its own, then the screen: thirteen passes; then three, then the screen's.
    const auto frameOfManyPasses = [&](int pictureSide) {
        MeshRenderer& quad = AddQuad(Unlit());
        const auto picture = MakeAsset<Texture>(Bitmap(pictureSide, pictureSide, {200, 100, 0, 255}));
        // Without mip levels, which the driver draws in passes of its own.
        picture->filter = TextureFilter::Bilinear;
        quad.materials[0]->SetMainTexture(picture);
        std::vector<Object*> views;
        for (int view = 0; view < 12; ++view) {
            Camera& seen = Spawn<Camera>();
            seen.orthographic = true;
            seen.orthographicSize = 1;
            seen.GetObject().SetPosition({0, 0, -10});
            seen.target = MakeAsset<RenderTexture>(512, 512);
            views.push_back(&seen.GetObject());
        }
        Rendering::Get().DrawFrame();
        quad.GetObject().DestroyNow();
        for (Object* view : std::span(views).subspan(2))
            view->DestroyNow();
        Step();
        Rendering::Get().DrawFrame();
        views[0]->DestroyNow();
        views[1]->DestroyNow();
        Step();
        Rendering::Get().DrawFrame();
    };
    // For the shaders and what the driver keeps of its own.
    frameOfManyPasses(16);
    const double before = heapInUse();
    // 16 MiB of pixels, as much again in the driver, and twelve targets of 2 MiB.
    frameOfManyPasses(2048);
    EXPECT_LT(heapInUse() - before, 4) << "the driver still holds what the frame of many passes drew with";
}

TEST_F(Drawing, AMeshThatNeverChangesLeavesItsListsToTheGpuAndReadsThemBackWhenAsked) {
    MeshRenderer& renderer = AddQuad(Unlit(Colors::kRed));
    renderer.materials.push_back(Unlit(Colors::kRed));
    // A quad in two parts after many vertices that nothing uses, for their size to show: the most that indices of 16
    // bits reach, and more.
    for (const int unused : {65'532, 100'000}) {
        SCOPED_TRACE(unused);
        MeshData data;
        for (int vertex = 0; vertex < unused; ++vertex)
            data.positions.emplace_back(float(vertex), 1, 2);
        const MeshData quad = QuadShape();
        data.positions.insert(data.positions.end(), quad.positions.begin(), quad.positions.end());
        for (const std::uint32_t index : quad.indices)
            data.indices.push_back(index + unused);
        data.parts = {{0, 3}, {3, 3}};
        data.normals.resize(data.positions.size(), kUp);
        data.tangents.resize(data.positions.size(), Vector4(1, 0, 0, -1));
        for (std::size_t vertex = 0; vertex < data.positions.size(); ++vertex) {
            data.uvs.emplace_back(float(vertex) / 7, 0.5f);
            data.lightmapUvs.emplace_back(0.25f, float(vertex) / 3);
            data.colors.push_back({255, std::uint8_t(vertex), std::uint8_t(vertex >> 8), 255});
        }
        const auto mesh = MakeAsset<Mesh>(data);
        renderer.Get<MeshShape>()->mesh = mesh;
        EXPECT_THAT(PixelAt(), LooksLike("#F00"));

        const auto inUse = [] {
            const struct mallinfo2 heap = mallinfo2();
            return double(heap.uordblks + heap.hblkhd);
        };
        const double drawn = inUse();
        EXPECT_TRUE(mesh->HasColors());
        EXPECT_TRUE(mesh->HasLightmapUvs());
        EXPECT_EQ(mesh->IndexCount(), 6u);
        EXPECT_EQ(mesh->IndexSize(), unused + 4 <= 65'536 ? 2u : 4u);
        ASSERT_EQ(mesh->Parts().size(), 2u);
        EXPECT_EQ(mesh->Parts()[1].first, 3u);
        if (kLibraryHeap) {
            EXPECT_LT(inUse() - drawn, 1 << 20) << "what drawing asks should not need the lists";
        }

        const MeshData& back = mesh->Data();
        if (kLibraryHeap) {
            EXPECT_GT(inUse() - drawn, unused * 40) << "the lists should have been on the GPU only";
        }
        EXPECT_EQ(back.positions, data.positions);
        EXPECT_EQ(back.normals, data.normals);
        EXPECT_EQ(back.tangents, data.tangents);
        EXPECT_EQ(back.uvs, data.uvs);
        EXPECT_EQ(back.lightmapUvs, data.lightmapUvs);
        EXPECT_EQ(back.colors, data.colors);
        EXPECT_EQ(back.indices, data.indices);
        EXPECT_EQ(back.parts.size(), 2u);
    }

    // Rewritten once drawn, it keeps the lists that it does not change.
    const auto other = MakeAsset<Mesh>(QuadShape());
    renderer.Get<MeshShape>()->mesh = other;
    PixelAt();
    other->Rewrite([](MeshData& moved) { moved.positions[0].x -= 0.5f; }, MeshChange::Vertices);
    EXPECT_EQ(other->Data().indices, QuadShape().indices);
    EXPECT_EQ(other->Data().uvs, QuadShape().uvs);
    EXPECT_THAT(PixelAt(), LooksLike("#F00"));
}

} // namespace
