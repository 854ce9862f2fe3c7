#pragma once

#include "engine/base/Files.h"

#include <functional>
#include <memory>

namespace Engine {

/// A read-only tree of files: a folder or a bundle. Paths are relative, and already known not to leave it.
class Archive {
public:
    static std::unique_ptr<Archive> OpenFolder(std::string folder);
    /// Checks every name and checksum first, so it is best called off the main thread. Throws `FileError`.
    ///
    /// `checked`, when given, is told the share of the bundle's bytes checked so far, from 0 to 1, from the thread
    /// that checks.
    static std::unique_ptr<Archive> OpenBundle(std::string file, std::function<void(float)> checked = {});

    virtual ~Archive() = default;

    /// The folder or the bundle's file.
    const std::string& Location() const { return mLocation; }

    virtual bool Has(const std::string& path) const = 0;
    /// Throws `FileError`.
    virtual Bytes Read(const std::string& path) const = 0;
    /// At most the first `size` bytes of a file, for a look at its header. Throws `FileError`.
    virtual Bytes ReadStart(const std::string& path, std::size_t size) const;
    /// The paths of the files under a folder, at any depth, in byte order.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;

protected:
    explicit Archive(std::string location) : mLocation(std::move(location)) {}

private:
    std::string mLocation;
};

/// Writes a folder's files as a bundle; the same files give the same bytes. Throws `FileError`.
void PackBundle(const std::string& folder, const std::string& file);

} // namespace Engine
