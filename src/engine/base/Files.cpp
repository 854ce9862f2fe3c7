/*
 * Puts path handling, queries, reads and writes on top of std::filesystem, streams and POSIX
 * calls. Reads share one loop that hands out the content in pieces. Writes and copies go through
 * `AtomicWriter`: its constructor opens a temporary file, `Append` fills it and `Commit` renames
 * it over the target. When an error is thrown before the rename, the destructor unlinks the
 * temporary file and the target keeps its content. A mutex guards the injected predicate, which
 * all writers share.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <utility>

namespace fs = std::filesystem;

namespace Engine {

namespace {

std::mutex injectionMutex;
std::function<bool(const std::string&)> injectedFailures;

// The lock is held while the predicate runs, so a predicate must not commit a file or inject
// another one: that would lock the same mutex twice.
bool FailsByInjection(const std::string& path) {
    const std::lock_guard lock(injectionMutex);
    return injectedFailures && injectedFailures(path);
}

// The default for `error` is evaluated at the call, so nothing that may change errno can come
// between the failure and a call that relies on it.
[[noreturn]] void Fail(std::string_view verb, std::string_view path, int error = errno) {
    throw FileError(fmt::format("Cannot {} {}: {}", verb, path, std::generic_category().message(error)));
}

// A folder that cannot be opened gives the end iterator at once, hence an empty list. `status`
// follows symbolic links, so a link to a file counts as a file.
template <class Iterator>
std::vector<std::string> List(const std::string& folder, fs::file_type wanted) {
    std::vector<std::string> names;
    std::error_code error;
    for (Iterator entry(folder, error); entry != Iterator(); entry.increment(error))
        if (entry->status(error).type() == wanted)
            names.push_back(entry->path().lexically_relative(folder));
    std::ranges::sort(names);
    return names;
}

/// Of the first `limit` bytes.
void ReadPieces(const std::string& path, const std::function<void(ByteView)>& take,
                std::size_t limit = std::numeric_limits<std::size_t>::max()) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        Fail("read", path);
    // On Linux a stream can open a folder without complaint, so the kind is checked apart from the
    // opening.
    if (!Files::IsFile(path))
        Fail("read", path, EINVAL);
    // With a limit of 100000 the first piece has 65536 bytes; the buffer then shrinks to the
    // remaining 34464, so no read passes the limit.
    Bytes piece(std::min<std::size_t>(limit, 1 << 16));
    // A last read that falls short puts the stream in a failed state but still delivers bytes,
    // which `gcount` reveals.
    while (limit > 0 && (file.read(reinterpret_cast<char*>(piece.data()), std::ssize(piece)) || file.gcount() > 0)) {
        take(ByteView(piece).first(file.gcount()));
        limit -= std::size_t(file.gcount());
        if (limit < piece.size())
            piece.resize(limit);
    }
    if (file.bad())
        Fail("read", path, EIO);
}

} // namespace

std::string Paths::Join(std::string_view folder, std::string_view name) {
    // Appending an empty name would leave a trailing '/' on the folder.
    return name.empty() ? std::string(folder) : (fs::path(folder) / name).string();
}

std::string Paths::Parent(std::string_view path) {
    return fs::path(path).parent_path();
}

std::string Paths::FileName(std::string_view path) {
    return fs::path(path).filename();
}

std::string Paths::Stem(std::string_view path) {
    return fs::path(path).stem();
}

std::string Paths::Ending(std::string_view path) {
    std::string ending = fs::path(path).extension();
    for (char& letter : ending)
        letter = letter >= 'A' && letter <= 'Z' ? char(letter - 'A' + 'a') : letter;
    return ending;
}

// Normalizing first leaves any surviving ".." at the front, so one look at the first step is
// enough: "a/../b" becomes "b", while "a/../../b" becomes "../b" and is refused. The length 2 is
// needed for the search to include the NUL.
std::optional<std::string> Paths::Confined(std::string_view path) {
    const fs::path normal = fs::path(path).lexically_normal();
    if (normal.empty() || normal.is_absolute() || *normal.begin() == ".." ||
        path.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos)
        return std::nullopt;
    return normal.string();
}

namespace Files {

bool IsFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool IsFolder(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::optional<std::int64_t> Size(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    return error ? std::nullopt : std::optional<std::int64_t>(size);
}

std::vector<std::string> ListFiles(const std::string& folder) {
    return List<fs::directory_iterator>(folder, fs::file_type::regular);
}

std::vector<std::string> ListFolders(const std::string& folder) {
    return List<fs::directory_iterator>(folder, fs::file_type::directory);
}

std::vector<std::string> ListTree(const std::string& folder) {
    return List<fs::recursive_directory_iterator>(folder, fs::file_type::regular);
}

Bytes Read(const std::string& path) {
    Bytes content;
    // Only a hint: a missing file reserves nothing here, and the read below then throws.
    content.reserve(Size(path).value_or(0));
    ReadPieces(path, [&](ByteView piece) { content.insert(content.end(), piece.begin(), piece.end()); });
    return content;
}

Bytes ReadStart(const std::string& path, std::size_t size) {
    Bytes start;
    ReadPieces(
        path, [&](ByteView piece) { start.insert(start.end(), piece.begin(), piece.end()); }, size);
    return start;
}

std::string ReadText(const std::string& path) {
    return std::string(AsText(Read(path)));
}

void Write(const std::string& path, ByteView content) {
    AtomicWriter writer(path);
    writer.Append(content);
    writer.Commit();
}

void Write(const std::string& path, std::string_view content) {
    Write(path, AsBytes(content));
}

void Copy(const std::string& from, const std::string& to) {
    AtomicWriter writer(to);
    ReadPieces(from, [&](ByteView piece) { writer.Append(piece); });
    writer.Commit();
}

void MakeFolders(const std::string& path) {
    std::error_code error;
    // `create_directories` also returns false for a folder that exists, so the error decides. The
    // empty path is what `Parent` gives for a bare file name.
    if (!path.empty() && !fs::create_directories(path, error) && error)
        Fail("make the folder", path, error.value());
}

bool Remove(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

AtomicWriter::AtomicWriter(std::string path) : mPath(std::move(path)) {
    static std::atomic<unsigned> serial = 0;
    MakeFolders(Paths::Parent(mPath));
    // The process id and the counter keep writers of the same target apart, within a process and
    // between processes. Staying in the target's folder lets the rename replace it in one step.
    mTemporaryPath = fmt::format("{}.{}-{}.tmp", mPath, getpid(), ++serial);
    mDescriptor = open(mTemporaryPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (mDescriptor < 0)
        Fail("write", mPath);
}

AtomicWriter::~AtomicWriter() {
    if (mDescriptor >= 0)
        close(mDescriptor);
    if (!mTemporaryPath.empty())
        unlink(mTemporaryPath.c_str());
}

// The system may take just part of a piece, or be interrupted by a signal; the loop goes on with
// whatever is left.
void AtomicWriter::Append(ByteView piece) {
    while (!piece.empty()) {
        const ssize_t written = write(mDescriptor, piece.data(), piece.size());
        if (written >= 0)
            piece = piece.subspan(written);
        else if (errno != EINTR)
            Fail("write", mPath);
    }
}

void AtomicWriter::Commit() {
    if (FailsByInjection(mPath))
        Fail("write", mPath, ENOSPC);
    // The descriptor is given up before the result of `close` is known, so the destructor cannot
    // close it again.
    if (close(std::exchange(mDescriptor, -1)) != 0 || rename(mTemporaryPath.c_str(), mPath.c_str()) != 0)
        Fail("write", mPath);
    // An empty path tells the destructor that there is nothing left to unlink.
    mTemporaryPath.clear();
}

void InjectWriteFailures(std::function<bool(const std::string& path)> fails) {
    const std::lock_guard lock(injectionMutex);
    injectedFailures = std::move(fails);
}

} // namespace Files

} // namespace Engine
