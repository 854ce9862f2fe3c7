/*
 * Makes a folder with a unique name under the system's temporary directory, hands out paths inside
 * it and removes it in the destructor.
 */
#include "support/TemporaryFolder.h"

#include "engine/base/Files.h"

#include <cstdlib>
#include <filesystem>

using namespace Engine;

namespace Testing {

TemporaryFolder::TemporaryFolder() : mPath(std::filesystem::temp_directory_path() / "morvana-test-XXXXXX") {
    // mkdtemp writes the chosen name over the X's, so mPath then holds the real path.
    if (!mkdtemp(mPath.data()))
        throw FileError("Cannot make " + mPath);
}

TemporaryFolder::~TemporaryFolder() {
    Files::Remove(mPath);
}

std::string TemporaryFolder::operator/(std::string_view name) const {
    return Paths::Join(mPath, name);
}

std::string TemporaryFolder::Write(std::string_view name, std::string_view content) const {
    const std::string path = *this / name;
    Files::Write(path, content);
    return path;
}

} // namespace Testing
