/*
 * Runs the content check on one folder, prints each problem on its own line and then a summary.
 */
#include "Command.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/files/ContentCheck.h"

#include <fmt/format.h>

using namespace Engine;

namespace Tool {

namespace {

int Check(const Arguments& arguments) {
    // Not used by name below, but it has to stay alive while CheckContent loads things.
    const Runtime runtime(Runtime::Mode::Authoring);
    const ContentReport report = CheckContent(arguments.at("DIR"));
    for (const std::string& problem : report.problems)
        fmt::print("{}\n", problem);
    fmt::print("{} files checked, {} with problems\n", report.fileCount, report.problems.size());
    // A single problem is enough for status 1, so a calling script can stop on it.
    return report.problems.empty() ? 0 : 1;
}

} // namespace

Command CheckCommand() {
    return {"check",
            "Load every scene, template and asset of a folder without running them, and report what is wrong",
            {{"DIR", "The application's content, or a product's"}},
            &Check};
}

} // namespace Tool
