/*
 * Checks that a material's file leaves out what its surface already implies, and that nothing is
 * lost by it. Each case goes through a full circle: a file is loaded and saved, the save is
 * compared with the expected JSON, then loaded under another name and compared with the first
 * material.
 */
#include "engine/assets/AssetReader.h"
#include "engine/render/Material.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using MaterialFile = Testing::EngineTest;

TEST_F(MaterialFile, ASurfaceSavesWithoutWhatItWritesAndOlderFilesLoadAsBefore) {
    // Each pair is a file as written and as it should be saved. A value is dropped when it equals
    // what the material's own surface sets: queue 2450 goes with Cutout but stays in the file that
    // names no surface, where it differs from the opaque default. Opaque, being that default, is
    // itself left out.
    const std::pair<const char*, const char*> cases[] = {
        // As files were saved before: the surface with everything that it writes.
        {R"({"type": "Material", "surface": "Transparent", "properties": {"_DstBlend": 10.0, "_DstBlendAlpha": 10.0,
            "_Smoothness": 0.5, "_SrcBlend": 5.0, "_SrcBlendAlpha": 1.0, "_ZWrite": 0.0}, "queue": 3000})",
         R"({"type": "Material", "surface": "Transparent", "properties": {"_Smoothness": 0.5}})"},
        {R"({"type": "Material", "surface": "Cutout", "keywords": ["_ALPHATEST_ON"], "queue": 2450})",
         R"({"type": "Material", "surface": "Cutout"})"},
        {R"({"type": "Material", "surface": "Cutout", "keywords": ["_ALPHATEST_ON", "_EMISSION"]})",
         R"({"type": "Material", "surface": "Cutout", "keywords": ["_EMISSION"]})"},
        // What differs from the surface stays.
        {R"({"type": "Material", "surface": "Transparent", "properties": {"_SrcBlend": 1.0}, "queue": 3100})",
         R"({"type": "Material", "surface": "Transparent", "properties": {"_SrcBlend": 1.0}, "queue": 3100})"},
        {R"({"type": "Material", "properties": {"_ZWrite": 0.0}, "queue": 2450})",
         R"({"type": "Material", "properties": {"_ZWrite": 0.0}, "queue": 2450})"},
        {R"({"type": "Material", "surface": "Opaque", "properties": {"_ZWrite": 1.0}, "queue": 2000})",
         R"({"type": "Material"})"},
    };
    int file = 0;
    for (const auto& [written, saved] : cases) {
        WriteContent(fmt::format("first{}.json", ++file), written);
        const auto first = TestContent().Load<Material>(fmt::format("first{}.json", file));
        const Json save = AssetWriter().WriteWhole(*first);
        EXPECT_EQ(save, Json::Parse(saved)) << written;

        WriteContent(fmt::format("again{}.json", file), save.Dump());
        const auto again = TestContent().Load<Material>(fmt::format("again{}.json", file));
        EXPECT_EQ(Snapshot(*again), Snapshot(*first)) << written;
        // Most of these are absent from the saved files, so they must come back from the surface:
        // in the first case _SrcBlend is written as 5, saved not at all, and still has to read the
        // same.
        for (const char* factor : {"_SrcBlend", "_DstBlend", "_SrcBlendAlpha", "_DstBlendAlpha", "_ZWrite"})
            EXPECT_EQ(again->GetFloat(factor), first->GetFloat(factor)) << written << " " << factor;
        EXPECT_EQ(again->Queue(), first->Queue()) << written;
        EXPECT_EQ(again->GetSurface(), first->GetSurface()) << written;
        EXPECT_EQ(again->IsPassEnabled(Material::kShadowPass), first->IsPassEnabled(Material::kShadowPass)) << written;
    }
}

} // namespace
