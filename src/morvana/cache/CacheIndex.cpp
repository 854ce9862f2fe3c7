/*
 * The index keeps a cache's list of entries in step with the files in its folder and within its
 * limits. `Load` fills the list and drops entries that lie outside the folder, which the later
 * deletions rely on. `Clean` then works in both directions, removing entries without data and
 * files without an entry. Names in `incoming` mark downloads under way, whose entries and files
 * may not match yet.
 */
#include "morvana/cache/CacheIndex.h"

#include <filesystem>
#include <utility>

using namespace Engine;

namespace Morvana {

CacheIndex::CacheIndex(std::string folder, std::string fileName)
    : mFolder(std::move(folder)), mFileName(std::move(fileName)) {}

void CacheIndex::Load() {
    entries.clear();
    if (!Files::IsFile(Path()))
        return Log::Info("Database not found");
    try {
        entries = Read();
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
    // The clean-up deletes the files of entries: a damaged index must not lead it to those of others.
    std::erase_if(entries, [this](const std::shared_ptr<CacheEntry>& entry) {
        if (entry->LiesIn(mFolder))
            return false;
        Log::Warning("The cache index {} names a file outside its folder, which is left alone: {}{}", Path(),
                     entry->BasePath(), entry->mFilePath.value_or(""));
        return true;
    });
}

std::int64_t CacheIndex::Size(const Filter& counts) const {
    std::uint64_t size = 0; // Unsigned, so that a damaged index cannot overflow it.
    // Sizes of 0 and -1 are left out: 100, 0, -1 and 50 give 150.
    for (const auto& entry : entries)
        if (entry->ValidSize() && (!counts || counts(*entry)))
            size += entry->mFileSize;
    return std::int64_t(size);
}

void CacheIndex::Delete(const Filter& goes) {
    // The list is moved out and the kept entries return in their order. It is incomplete
    // meanwhile, so `goes` must not consult `entries`.
    for (const auto& entry : std::exchange(entries, {})) {
        if (goes(*entry))
            entry->DeleteCacheFile();
        else
            entries.push_back(entry);
    }
}

void CacheIndex::Clean(const CacheLimits& limits) {
    // Dead entries go first, or they would count towards the entry limit and push out live ones.
    CleanDeadLinks();
    if (limits.days)
        CleanDataBaseDays(*limits.days);
    // A total equal to the limit is allowed. Three entries of 20 bytes under a limit of 50 lose
    // the oldest, and 40 remain.
    if (limits.bytes)
        EvictWhile([&] { return Size() > *limits.bytes; });
    if (limits.entries)
        EvictWhile([&] { return std::ssize(entries) > *limits.entries; });
    // Comes last, when the list of entries to keep is settled.
    CleanUnReferencedFiles();
}

bool CacheIndex::IsIncoming(const std::string& fileName) const {
    // A prefix is enough, so an incoming `a.dat` also covers a file that adds an ending to that
    // name.
    return std::ranges::any_of(incoming, [&](const std::string& name) { return fileName.starts_with(name); });
}

void CacheIndex::CleanDeadLinks() {
    std::erase_if(entries, [this](const auto& entry) {
        // An entry whose first download is still running has no data yet, and must stay.
        return !entry->IsCacheExits() && !IsIncoming(entry->mFilePath.value_or(""));
    });
}

void CacheIndex::CleanDataBaseDays(std::int64_t days) {
    // In fractions of days, since a large limit does not fit the clock's own unit.
    const std::chrono::duration<double, std::chrono::days::period> oldest(std::abs(days));
    // The time is taken once, so all entries are judged by the same moment. With a limit of 30,
    // one read exactly 30 days ago stays. A negative limit acts like its positive value.
    Delete([&, now = UtcNow()](const CacheEntry& entry) {
        return now - entry.LastAccessTimeUtc > oldest && !IsIncoming(entry.mFilePath.value_or(""));
    });
}

void CacheIndex::EvictWhile(const std::function<bool()>& isOverLimit) {
    // Puts the least recently read in front, and the list keeps this order afterwards.
    std::ranges::stable_sort(entries, {}, &CacheEntry::LastAccessTimeUtc);
    // The limit is asked again after each removal. The check for an empty list ends the loop even
    // under a negative limit.
    while (!entries.empty() && isOverLimit()) {
        entries.front()->DeleteCacheFile();
        entries.erase(entries.begin());
    }
}

void CacheIndex::CleanUnReferencedFiles() {
    // Paths compare by their parts, so a doubled separator in one of them does not make a known
    // file look unknown.
    std::set<std::filesystem::path> referenced;
    for (const auto& entry : entries)
        referenced.insert(entry->GetCacheFilePath());

    for (const std::string& name : Files::ListFiles(mFolder)) {
        const std::string path = Paths::Join(mFolder, name);
        // The index file lies in the same folder and has no entry, so it must be spared by name.
        if (name == mFileName || referenced.contains(path) || IsIncoming(name))
            continue;
        Log::Info("Deleting file : {}", name);
        Log::Info("Deleting file : {}", path);
        Files::Remove(path);
    }
}

} // namespace Morvana
