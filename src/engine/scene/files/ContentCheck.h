#pragma once

#include <string>
#include <vector>

namespace Engine {

struct ContentReport {
    int fileCount = 0;
    /// One entry for each file that cannot be loaded, and one for each misconfiguration that a component's checks find.
    std::vector<std::string> problems;
};

/// Loads every scene, template, model and data asset in a folder, waking nothing, and runs the checks that the
/// components' types declare. The JSON files under `data` and
/// `StreamingAssets` are documents of other formats, and left alone. Throws when the folder holds nothing to check.
ContentReport CheckContent(const std::string& folder);

} // namespace Engine
