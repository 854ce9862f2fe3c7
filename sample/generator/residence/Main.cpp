/*
 * A command-line generator that writes models, lightmaps and textures into two subfolders of a
 * given folder. The residence is built on the main thread, while a second thread makes the choices
 * for the show flat, the cars and the pavilion. The two threads share just the folder name and
 * write files with different names. A scene is modelled first, then lit, then saved.
 */
#include "Building.h"
#include "Cutouts.h"
#include "Figures.h"
#include "FloorPlans.h"
#include "Furniture.h"
#include "Lighting.h"
#include "Palette.h"
#include "Pavilion.h"
#include "engine/image/Codecs.h"
#include "kit/Glb.h"

#include <fmt/format.h>

#include <future>

using namespace Engine;
using namespace Sample;

namespace {

void SaveModel(const Node& model, const std::string& folder, std::string_view name) {
    const size_t triangles = SaveGlb(model, fmt::format("{}/models/{}.glb", folder, name));
    fmt::print("{}.glb: {} triangles\n", name, triangles);
}

void GenerateResidence(const std::string& folder) {
    const std::vector<Storey> storeys = PlanStoreys();
    Node building = ModelBuilding(storeys);
    Site site = ModelSite();
    // Has to precede saving, because lighting also marks the nodes of the building and the site as
    // lightmapped.
    const Lightmaps lightmaps = LightResidence(building, storeys, site);
    SaveImage(lightmaps.day, folder + "/lightmaps/day.png");
    SaveImage(lightmaps.night, folder + "/lightmaps/night.png");
    SaveModel(building, folder, "residence");
    SaveModel(site.model, folder, "environment");
    SaveFloorPlans(building, storeys, site.model, folder + "/plans");
}

/// What a visitor can choose for the show flat.
void GenerateChoices(const std::string& folder) {
    constexpr int kQuality = 88;
    SaveImage(OakFinish(), folder + "/textures/finish-oak.jpg", kQuality);
    SaveImage(WalnutFinish(), folder + "/textures/finish-walnut.jpg", kQuality);
    SaveImage(TerrazzoFinish(), folder + "/textures/finish-terrazzo.jpg", kQuality);
    SaveImage(TreeCutout(), folder + "/textures/cutout-tree.png");
    SaveImage(PersonCutout(), folder + "/textures/cutout-person.png");

    // Each group is modelled around the origin of its own model, so it can be set down at any
    // spot.
    Node sofa{"Sofa"}, armchairs{"Armchairs"}, dining{"Dining"};
    AddSofaGroup(Sculptor(sofa["Pieces"]), Matte(0x6F859C));
    AddArmchairGroup(Sculptor(armchairs["Pieces"]), Matte(0xC9805A));
    AddDiningGroup(Sculptor(dining["Pieces"]), Matte(0x5E7568), 3);
    SaveModel(sofa, folder, "furniture-sofa");
    SaveModel(armchairs, folder, "furniture-armchairs");
    SaveModel(dining, folder, "furniture-dining");
}

/// The cars that drive through the site: a body, and four wheels about their own centres so that they can turn.
void GenerateTraffic(const std::string& folder) {
    const std::pair<const char*, std::uint32_t> paints[] = {{"white", 0xF2F2F0}, {"red", 0x8C3B36}, {"blue", 0x3E5A7A}};
    for (const auto& [name, colour] : paints) {
        Node car{"Car"};
        AddCarBody(Sculptor(car["Body"]), {&Materials::kCarPaint, Hex(colour)});
        for (const float side : {-1.0f, 1.0f}) {
            for (const float axle : {-kAxle, kAxle}) {
                // Names combine axle and side: a positive axle and a negative side give Wheel_FL.
                Node& wheel = car[fmt::format("Wheel_{}{}", axle > 0 ? 'F' : 'R', side < 0 ? 'L' : 'R')];
                // The offset goes on the node and not into the geometry, which keeps the hub at
                // the node's origin.
                wheel.position = {kTrack * side, kWheelRadius, axle};
                AddWheel(Sculptor(wheel), side, true);
            }
        }
        SaveModel(car, folder, fmt::format("car-{}", name));
    }
    // Detail maps that vary a paint: twice the map multiplies it, so a middle grey leaves it as it is.
    const std::pair<const char*, Color32> tints[] = {
        {"plain", {128, 128, 128, 255}}, {"warm", {150, 130, 112, 255}}, {"dark", {92, 94, 98, 255}}};
    // With the doubling, warm multiplies red by 300/255, about 1.18, and blue by 224/255, about
    // 0.88. The colour is uniform, so 4 by 4 pixels are enough.
    for (const auto& [name, tint] : tints)
        SaveImage(Bitmap(4, 4, tint), fmt::format("{}/textures/car-{}.png", folder, name));
}

void GeneratePavilion(const std::string& folder) {
    Node pavilion = ModelPavilion();
    SaveImage(LightPavilion(pavilion), folder + "/lightmaps/day.png");
    SaveModel(pavilion, folder, "pavilion");
}

} // namespace

// Returns 2 for a wrong number of arguments, 1 when generating fails and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(
            stderr,
            "Usage: sample-generator FOLDER\nWrites the sample's models into FOLDER/residence and FOLDER/pavilion.\n");
        return 2;
    }
    try {
        const std::string folder = argv[1];
        // The task refers to folder, which is declared first and so outlives the future. If the
        // residence throws, the future's destructor still waits for the task before the handler
        // runs.
        std::future<void> extras = std::async(std::launch::async, [&] {
            GenerateChoices(folder + "/residence");
            GenerateTraffic(folder + "/residence");
            GeneratePavilion(folder + "/pavilion");
        });
        GenerateResidence(folder + "/residence");
        // Rethrows an exception from the second thread, so that it reaches the handler below.
        extras.get();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "sample-generator: {}\n", error.what());
        return 1;
    }
}
