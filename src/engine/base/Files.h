#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Names the file and what the system said.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Paths as texts, with '/' between their components.
namespace Paths {

/// A rooted `name` wins over the folder.
std::string Join(std::string_view folder, std::string_view name);
std::string Parent(std::string_view path);
std::string FileName(std::string_view path);
/// The file's name without its ending.
std::string Stem(std::string_view path);
/// With its dot and in lower case; empty without one.
std::string Ending(std::string_view path);
/// A relative path without its "." and ".." steps; nothing when it is empty or rooted, or leaves its folder.
std::optional<std::string> Confined(std::string_view path);

} // namespace Paths

/// Reading and writing throw `FileError`; questions do not.
namespace Files {

bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);
std::optional<std::int64_t> Size(const std::string& path);

/// The names in a folder, in byte order; none when it is missing.
std::vector<std::string> ListFiles(const std::string& folder);
std::vector<std::string> ListFolders(const std::string& folder);
/// The files at any depth, as paths relative to the folder.
std::vector<std::string> ListTree(const std::string& folder);

Bytes Read(const std::string& path);
/// At most the first `size` bytes, for a look at a header.
Bytes ReadStart(const std::string& path, std::size_t size);
std::string ReadText(const std::string& path);

// These make the missing folders and replace the target as a whole: after a failure it is as it was.
void Write(const std::string& path, ByteView content);
void Write(const std::string& path, std::string_view content);
void Copy(const std::string& from, const std::string& to);

void MakeFolders(const std::string& path);
/// Removes a file, or a folder with all that it holds. True when it is gone, also if it never was there.
bool Remove(const std::string& path);

/// Writes a file piece by piece beside its target, which only `Commit` replaces.
class AtomicWriter {
public:
    explicit AtomicWriter(std::string path);
    AtomicWriter(const AtomicWriter&) = delete;
    ~AtomicWriter();

    void Append(ByteView piece);
    void Commit();
    /// Where the pieces are until then.
    const std::string& TemporaryPath() const { return mTemporaryPath; }

private:
    std::string mPath;
    std::string mTemporaryPath;
    int mDescriptor = -1;
};

/// For tests: each commit fails, as on a full disk, when `fails` says so of its path. Empty to stop.
void InjectWriteFailures(std::function<bool(const std::string& path)> fails);

} // namespace Files

} // namespace Engine
