/*
 * Runs one operation on a loaded scene and can save the result. RunCall loads the scene, finds the
 * target, lets Invoke choose between calling, setting and printing, and then steps the runtime
 * until no work is pending. Errors logged on the way decide both the exit status and whether
 * anything is saved.
 */
#include "Command.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/files/ByName.h"
#include "engine/scene/files/Changes.h"

#include <fmt/format.h>

#include <atomic>
#include <thread>

using namespace Engine;

namespace Tool {

namespace {

// Asks by trying: a ContentError from the lookup means no, and other exceptions pass through.
bool IsMember(Entity& target, const std::string& name) {
    try {
        ByName::Get(target, name);
        return true;
    } catch (const ContentError&) {
        return false;
    }
}

void Invoke(Entity& target, const Arguments& arguments) {
    const std::string& name = arguments.at("OPERATION");
    if (const auto given = arguments.find("VALUE"); given != arguments.end()) {
        // Text that is not JSON is passed as plain text: 3 becomes a number, hello stays a word.
        const Json value = Json::TryParse(given->second).value_or(given->second);
        ByName::Call(target, name, &value);
    } else if (IsMember(target, name)) {
        const Json value = ByName::Get(target, name);
        fmt::print("{}\n", value.IsText() ? value.AsText() : value.DumpIndented());
    } else {
        ByName::Call(target, name);
    }
}

int RunCall(const Arguments& arguments) {
    std::atomic<bool> hasFailed = false;
    // Set up before the runtime and the scene, so that errors logged while loading count as well.
    const Log::Capture watch([&](Log::Level level, std::string_view text) {
        hasFailed = hasFailed || level == Log::Level::Error;
        Log::Print(level, text);
    });

    Runtime runtime(Runtime::Mode::Authoring);
    Scene& scene = Scenes::LoadFile(arguments.at("SCENE"));
    // Lives until the command ends, so that an asset found as the target stays loaded through the
    // steps and the saving.
    AnyShared owner;
    Entity* target = ByName::FindTarget(arguments.at("TARGET"), owner);
    if (!target)
        throw ContentError(fmt::format("There is no object or asset \"{}\"", arguments.at("TARGET")));
    const Changes changes(scene);

    Invoke(*target, arguments);
    // Steps at least once, even if the operation left nothing pending.
    do {
        runtime.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (Runtime::HasPendingWork());

    // A flag is stored with an empty text, so its presence is what counts, not its value.
    if (arguments.contains("--write") && hasFailed)
        Log::Warning("Nothing was saved, because of the errors above");
    else if (arguments.contains("--write"))
        for (const std::string& file : changes.Save())
            Log::Info("Saved {}", file);
    return hasFailed ? 1 : 0;
}

} // namespace

Command CallCommand() {
    using enum Command::Parameter::Kind;
    return {"call",
            "Run one authoring operation on a scene, until its routines have ended",
            {{"SCENE", "The scene's file"},
             {"TARGET", "The path of an object or of an asset"},
             {"OPERATION", "Type.Operation; naming a member instead prints it, or with a value sets it"},
             {"VALUE", "The argument, as JSON or as plain text", Optional},
             {"--write", "Save the scene and the assets that changed, unless an error was logged", Flag}},
            &RunCall};
}

} // namespace Tool
