#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// A fresh folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return mPath; }
    std::string operator/(std::string_view name) const;

    /// Writes a file, making its folders, and gives its whole path.
    std::string Write(std::string_view name, std::string_view content) const;

private:
    std::string mPath;
};

} // namespace Testing
