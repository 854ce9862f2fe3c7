/*
 * Reads files by path from a plain folder or from a zip bundle, behind one interface, and packs a
 * folder into such a bundle; the zip work is done by libzip. `OpenFolder` and `OpenBundle` choose
 * the implementation. A bundle is checked in full on opening, which costs a read of every entry;
 * after that, look-ups go to the index in `mEntries`, and `ReadPieces` reads contents from the zip
 * anew at each request. Zip failures are thrown as `FileError`.
 */
#include "engine/assets/Archive.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>

namespace Engine {

namespace {

/// Beyond this an entry is taken for a decompression bomb.
constexpr zip_uint64_t kMaxEntrySize = zip_uint64_t(1) << 31;
// Stamped on each packed entry in place of the file's own time, so that equal files do not make
// bundles that differ by their times.
constexpr std::time_t kFixedTimestamp = 946'728'000;
/// Files whose own format is compressed already: deflating them gains next to nothing, and reading them would inflate
/// every byte again.
const std::vector<std::string> kStoredEndings{".png", ".jpg", ".jpeg", ".mp3", ".ogg", ".m4a", ".mp4", ".webm"};

using Zip = std::unique_ptr<zip_t, void (*)(zip_t*)>;

// The handle's deleter is `zip_discard`, which drops changes without writing them, so an exception
// in `PackBundle` leaves the target as it was; only `zip_close` writes.
Zip OpenZip(const std::string& file, int flags) {
    int code = 0;
    if (zip_t* zip = zip_open(file.c_str(), flags, &code))
        return {zip, &zip_discard};
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw FileError(fmt::format("Cannot open the bundle {}: {}", file, reason));
}

class FolderArchive final : public Archive {
public:
    explicit FolderArchive(std::string folder) : Archive(std::move(folder)) {}

    bool Has(const std::string& path) const override { return Files::IsFile(Paths::Join(Location(), path)); }
    Bytes Read(const std::string& path) const override { return Files::Read(Paths::Join(Location(), path)); }
    Bytes ReadStart(const std::string& path, std::size_t size) const override {
        return Files::ReadStart(Paths::Join(Location(), path), size);
    }

    std::vector<std::string> List(const std::string& folder) const override {
        // `ListTree` gives paths below `folder`; with the folder put back in front, they can be
        // passed to `Read`.
        std::vector<std::string> paths = Files::ListTree(Paths::Join(Location(), folder));
        for (std::string& path : paths)
            path = Paths::Join(folder, path);
        return paths;
    }
};

class BundleArchive final : public Archive {
public:
    // `OpenZip` is given `Location()` because `file` has by then been moved into the base, which
    // is initialised before `mZip`.
    BundleArchive(std::string file, const std::function<void(float)>& checked)
        : Archive(std::move(file)), mZip(OpenZip(Location(), ZIP_RDONLY | ZIP_CHECKCONS)) {
        for (zip_int64_t index = 0; index < zip_get_num_entries(mZip.get(), 0); ++index) {
            zip_stat_t entry;
            if (zip_stat_index(mZip.get(), index, 0, &entry) != 0)
                Fail(std::to_string(index), zip_strerror(mZip.get()));
            // The index is keyed by the path that `Confined` returns, not by the raw name; when
            // two names give the same path, the later entry replaces the earlier.
            const std::optional<std::string> path = Paths::Confined(entry.name);
            if (!path)
                Fail(entry.name, "it lies outside the bundle");
            if (entry.size > kMaxEntrySize)
                Fail(entry.name, "it is too large");
            if (!path->ends_with('/'))
                mEntries[*path] = {entry.index, entry.size};
        }
        // Reading every entry through checks its checksum.
        zip_uint64_t total = 0;
        for (const auto& [path, entry] : mEntries)
            total += entry.size;
        zip_uint64_t read = 0;
        for (const auto& [path, entry] : mEntries)
            ReadPieces(path, [&](ByteView piece) {
                read += piece.size();
                // An empty entry yields no piece, so `total` is above 0 here.
                if (checked)
                    checked(float(double(read) / double(total)));
            });
        // Reports the end even when no entry had any bytes.
        if (checked)
            checked(1);
    }

    bool Has(const std::string& path) const override { return mEntries.contains(path); }

    Bytes Read(const std::string& path) const override {
        if (!Has(path))
            Fail(path, "there is none");
        Bytes content;
        // The announced size was held to `kMaxEntrySize` on opening, which bounds this
        // reservation.
        content.reserve(mEntries.at(path).size);
        ReadPieces(path, [&](ByteView piece) { content.insert(content.end(), piece.begin(), piece.end()); });
        return content;
    }

    Bytes ReadStart(const std::string& path, std::size_t size) const override {
        if (!Has(path))
            Fail(path, "there is none");
        Bytes start;
        ReadPieces(
            path, [&](ByteView piece) { start.insert(start.end(), piece.begin(), piece.end()); }, size);
        return start;
    }

    std::vector<std::string> List(const std::string& folder) const override {
        std::vector<std::string> paths;
        // The added slash keeps "art" from matching "artwork/a.png".
        for (const auto& entry : mEntries)
            if (folder.empty() || entry.first.starts_with(folder + "/"))
                paths.push_back(entry.first);
        return paths;
    }

private:
    struct Entry {
        zip_uint64_t index;
        zip_uint64_t size;
    };

    [[noreturn]] void Fail(std::string_view entry, std::string_view reason) const {
        throw FileError(fmt::format("Cannot read \"{}\" of the bundle {}: {}", entry, Location(), reason));
    }

    /// Of the whole entry, whose size and checksum are checked, or of only its first `limit` bytes.
    void ReadPieces(const std::string& path, const std::function<void(ByteView)>& take,
                    zip_uint64_t limit = std::numeric_limits<zip_uint64_t>::max()) const {
        const Entry& entry = mEntries.at(path);
        const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(mZip.get(), entry.index, 0),
                                                                     &zip_fclose);
        if (!file)
            Fail(path, zip_strerror(mZip.get()));
        // A whole read goes on until `zip_fread` returns 0, since libzip compares the checksum
        // only on reaching the end. An entry of 100,000 bytes is asked for in pieces of up to
        // 65,536; with a limit of 70,000, a full first piece is followed by a request for 4,464,
        // and the checksum is not compared.
        const bool whole = limit >= entry.size;
        Bytes piece(1 << 16);
        zip_uint64_t total = 0;
        while (whole || total < limit) {
            const zip_uint64_t asked = whole ? piece.size() : std::min<zip_uint64_t>(piece.size(), limit - total);
            const zip_int64_t count = zip_fread(file.get(), piece.data(), asked);
            if (count < 0)
                Fail(path, zip_file_strerror(file.get()));
            // Bytes beyond the announced size end the loop before they are handed on, and the
            // comparison below then fails.
            if (count == 0 || (total += count) > entry.size)
                break;
            take(ByteView(piece).first(count));
        }
        if (total != (whole ? entry.size : limit))
            Fail(path, "its size is not the announced one");
    }

    Zip mZip;
    std::map<std::string, Entry> mEntries;
};

} // namespace

// A fallback that reads the whole file and cuts it; a `size` beyond the end leaves it uncut. Both
// archives above override it.
Bytes Archive::ReadStart(const std::string& path, std::size_t size) const {
    Bytes start = Read(path);
    start.resize(std::min(start.size(), size));
    return start;
}

std::unique_ptr<Archive> Archive::OpenFolder(std::string folder) {
    return std::make_unique<FolderArchive>(std::move(folder));
}

std::unique_ptr<Archive> Archive::OpenBundle(std::string file, std::function<void(float)> checked) {
    return std::make_unique<BundleArchive>(std::move(file), checked);
}

void PackBundle(const std::string& folder, const std::string& file) {
    const std::vector<std::string> paths = Files::ListTree(folder);
    if (paths.empty())
        throw FileError("There is nothing to pack in " + folder);
    Files::MakeFolders(Paths::Parent(file));
    Zip zip = OpenZip(file, ZIP_CREATE | ZIP_TRUNCATE);
    const auto fail = [&] { throw FileError(fmt::format("Cannot write {}: {}", file, zip_strerror(zip.get()))); };

    for (const std::string& path : paths) {
        // libzip reads the source only in `zip_close`, so the files must stay in place and
        // unchanged until then.
        zip_source_t* source = zip_source_file(zip.get(), Paths::Join(folder, path).c_str(), 0, 0);
        const zip_int64_t index = source ? zip_file_add(zip.get(), path.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // A successful `zip_file_add` takes over the source; after a failure it is still the
            // caller's to free.
            zip_source_free(source);
            fail();
        }
        zip_file_set_mtime(zip.get(), index, kFixedTimestamp, 0);
        if (std::ranges::count(kStoredEndings, Paths::Ending(path)) > 0)
            zip_set_file_compression(zip.get(), index, ZIP_CM_STORE, 0);
        else
            zip_set_file_compression(zip.get(), index, ZIP_CM_DEFLATE, 3);
    }
    // Only now is the file replaced, and as a whole.
    if (zip_close(zip.get()) != 0)
        fail();
    // A successful `zip_close` has freed the handle, so the deleter must not see it. After a
    // failure the handle is still owned, and `fail` reads its error before it is discarded.
    static_cast<void>(zip.release());
}

} // namespace Engine
