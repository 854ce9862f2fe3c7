#include "Building.h"
#include "Cutouts.h"
#include "FloorPlans.h"
#include "Furniture.h"
#include "Lighting.h"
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

    Node sofa{"Sofa"}, armchairs{"Armchairs"}, dining{"Dining"};
    AddSofaGroup(Sculptor(sofa["Pieces"]), Matte(0x6F859C));
    AddArmchairGroup(Sculptor(armchairs["Pieces"]), Matte(0xC9805A));
    AddDiningGroup(Sculptor(dining["Pieces"]), Matte(0x5E7568), 3);
    SaveModel(sofa, folder, "furniture-sofa");
    SaveModel(armchairs, folder, "furniture-armchairs");
    SaveModel(dining, folder, "furniture-dining");
}

void GeneratePavilion(const std::string& folder) {
    Node pavilion = ModelPavilion();
    SaveImage(LightPavilion(pavilion), folder + "/lightmaps/day.png");
    SaveModel(pavilion, folder, "pavilion");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(
            stderr,
            "Usage: sample-generator FOLDER\nWrites the sample's models into FOLDER/residence and FOLDER/pavilion.\n");
        return 2;
    }
    try {
        const std::string folder = argv[1];
        std::future<void> extras = std::async(std::launch::async, [&] {
            GenerateChoices(folder + "/residence");
            GeneratePavilion(folder + "/pavilion");
        });
        GenerateResidence(folder + "/residence");
        extras.get();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "sample-generator: {}\n", error.what());
        return 1;
    }
}
