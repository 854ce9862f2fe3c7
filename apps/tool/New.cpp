/*
 * Makes a new product folder from the installed template. New checks the destination and the
 * template before it writes anything, fills a working folder next to the destination, and renames
 * it into place as the last step.
 */
#include "Command.h"
#include "engine/base/Files.h"
#include "engine/device/Device.h"

#include <fmt/format.h>

#include <filesystem>

using namespace Engine;

namespace Tool {

namespace {

int New(const Arguments& arguments) {
    std::filesystem::path path = std::filesystem::path(arguments.at("DIR")).lexically_normal();
    // A trailing slash leaves the path without a file name. "homes/" becomes "homes", so the
    // working folder is "homes.making" beside it and not ".making" inside it.
    if (!path.has_filename())
        path = path.parent_path();
    const std::string folder = path.string();
    if (!Files::ListTree(folder).empty() || Files::IsFile(folder))
        throw std::runtime_error(fmt::format("{} is not empty: a product starts in a folder of its own", folder));
    const std::string source = InstallationFolder() + "/share/product";
    const std::vector<std::string> files = Files::ListTree(source);
    if (files.empty())
        throw std::runtime_error(fmt::format("There is no product template in {}", source));

    // Made whole beside its place and then moved there, so that a failure leaves no half of a product behind.
    const std::string making = folder + ".making";
    // An interrupted run may have left its working folder, whose old files would otherwise end up
    // in the product.
    Files::Remove(making);
    try {
        for (const std::string& file : files)
            Files::Copy(Paths::Join(source, file), Paths::Join(making, file));
        if (const auto model = arguments.find("--model"); model != arguments.end())
            Files::Copy(model->second, making + "/models/building.glb");
        // Only an empty folder can be here after the check above; it makes way for the rename.
        Files::Remove(folder);
        std::filesystem::rename(making, folder);
    } catch (...) {
        Files::Remove(making);
        throw;
    }
    fmt::print("{} is made; its scene is {}/scenes/Product.json, and the model goes in {}/models/building.glb\n",
               folder, folder, folder);
    return 0;
}

} // namespace

Command NewCommand() {
    return {
        "new",
        "Make a product's folder from the template, with a scene of the building, its floors, lots and exploded view",
        {{"DIR", "The product's folder, which must be empty or not yet there"},
         {"--model", "A GLB model to copy in as the building's, named or not yet", Command::Parameter::Optional}},
        &New};
}

} // namespace Tool
