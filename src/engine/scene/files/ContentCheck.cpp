/*
 * Checks a folder of content by loading each relevant file and collecting what goes wrong.
 * `CheckContent` lists the files, `IsChecked` filters them, and `CheckFile` chooses from the path
 * and the JSON members whether to read a scene, an asset or a template. Trees of objects then go
 * through `CheckSetUp`, which asks each component's type for misconfigurations. A `ContentError`
 * ends only the check of its own file.
 */
#include "engine/scene/files/ContentCheck.h"

#include "engine/scene/files/SceneReader.h"

#include <fmt/format.h>

#include <filesystem>

namespace Engine {

namespace {

bool IsChecked(const std::string& path) {
    const std::string ending = Paths::Ending(path);
    return (ending == ".json" || ending == ".glb" || ending == ".gltf") && !path.starts_with("data/") &&
           !path.starts_with("StreamingAssets/");
}

void CheckManifest() {
    // Stops at the first scene in the build list that does not exist, so the manifest gives one
    // problem at most.
    for (const std::string& name : Scenes::BuildList())
        if (!Scenes::Exists(name))
            throw ContentError("application.json: " + DescribeUnknown("scene", name, {}));
}

/// What the checks of the components below `top` find.
void CheckSetUp(const std::string& path, const Object& top, std::vector<std::string>& problems) {
    for (const Object* object : top.Subtree())
        for (const Component* component : object->Components())
            for (const std::string& problem : component->GetType().FindMisconfigurations(InstanceOf(*component)))
                problems.push_back(
                    fmt::format("{}: {}@{}: {}", path, object->Path(), component->GetType().Name(), problem));
}

void CheckFile(Content& content, const std::string& path, std::vector<std::string>& problems) {
    if (path == "application.json")
        return CheckManifest();
    // A model has no JSON to look into, so the `Has` tests below find nothing in it and its path
    // alone decides.
    const Json json = Paths::Ending(path) == ".json" ? content.ReadJson(path) : Json();
    // The order of these tests matters: a file under `scenes/` is read as a scene even without
    // "objects", so that the lack is reported.
    if (path.starts_with("scenes/") || json.Has("objects")) {
        Scene scene(Paths::Stem(path), content, path);
        SceneReader(scene).ReadAll();
        CheckSetUp(path, scene.Top(), problems);
    } else if (json.Has("type") || json.Has("assets")) {
        content.Load<Asset>(path);
    } else if (!path.starts_with("resources/") || json.Has("components") || json.Has("children")) {
        CheckSetUp(path, content.Load<Template>(path)->Root(), problems);
    }
}

} // namespace

ContentReport CheckContent(const std::string& folder) {
    std::error_code ignored;
    // With the error code, a folder that does not exist compares as different instead of throwing
    // here. The application's own folder uses the content already mounted.
    const bool isApplication = std::filesystem::equivalent(folder, Content::Application().Files().Location(), ignored);
    Content& content = isApplication ? Content::Application() : *Content::Mount(Archive::OpenFolder(folder));

    ContentReport report;
    for (const std::string& path : content.Files().List("")) {
        if (!IsChecked(path))
            continue;
        // Counted before the check, so files that fail are included.
        ++report.fileCount;
        try {
            CheckFile(content, path, report.problems);
        } catch (const ContentError& error) {
            // One entry may hold several mistakes, because the reader throws all that it gathered
            // for a file together.
            report.problems.emplace_back(error.what());
        }
    }
    if (report.fileCount == 0)
        throw ContentError("There is no content in " + folder);
    return report;
}

} // namespace Engine
