/*
 * The life of a cache's index runs from opening through clean-up to saving, and can pass from one
 * cache object to the next. Access goes through `Index`, which opens the index on first use.
 * Disabling cleans and saves it, and destruction leaves a weak reference in `orphans`. If a
 * request still holds the index when a cache opens at that path, the cache continues with it
 * instead of reading the file.
 */
#include "morvana/cache/CacheFactory.h"

#include "engine/base/PerRun.h"
#include "engine/device/Device.h"
#include "morvana/cache/DownloadCacheFactory.h"
#include "morvana/cache/WebServiceCacheFactory.h"

using namespace Engine;

namespace Morvana {

namespace {

/// By path, the indexes that running requests keep after their cache went. The next cache there takes the index over,
/// or the two would overwrite each other's file.
PerRun<std::map<std::string, std::weak_ptr<CacheIndex>>> orphans;

// Compares the dynamic types. `FindEntry` casts entries without a check, so an index of another
// kind must not be taken over.
bool AreOfOneKind(const CacheIndex& a, const CacheIndex& b) {
    return typeid(a) == typeid(b);
}

std::optional<std::int64_t> LimitIf(bool applies, int limit) {
    // An empty limit makes `CacheIndex::Clean` skip that step.
    return applies ? std::optional<std::int64_t>(limit) : std::nullopt;
}

} // namespace

void CacheFactory::Init() {
    if (mIndex)
        return;
    // Set before the clean-up, which calls `Index` and so `Init` again; with `mIndex` still empty
    // that would never end.
    mIndex = OpenDataBase();
    CleanDataBase();
}

std::shared_ptr<CacheIndex> CacheFactory::OpenDataBase() const {
    Log::Info("Openning Database for {}", cacheFolderSource);
    Log::Info("Database path {}", DataBasePath());
    const std::shared_ptr<CacheIndex> index = MakeIndex(Folder());
    // The exchange empties the slot, so an orphan is handed out once. `lock` gives null if the
    // last request has let go of it.
    const std::shared_ptr<CacheIndex> orphan = std::exchange((*orphans)[DataBasePath()], {}).lock();
    if (orphan && AreOfOneKind(*orphan, *index))
        return orphan;
    // Skipped for an orphan, whose entries may be newer than the file.
    index->Load();
    return index;
}

const std::shared_ptr<CacheIndex>& CacheFactory::Index() {
    Init();
    return mIndex;
}

void CacheFactory::SaveDataBase() {
    Index()->Save();
}

void CacheFactory::CleanDataBase() {
    // With the default settings this keeps 30 days, 52,428,800 bytes and 50 entries. Nothing is
    // saved here.
    Index()->Clean({.days = LimitIf(checkDays, maxDaysValidity),
                    .bytes = LimitIf(checkCacheSize, maxCacheSize),
                    .entries = LimitIf(checkCacheEntryCount, maxCacheEntryCount)});
}

void CacheFactory::CleanAndSave() {
    CleanDataBase();
    SaveDataBase();
}

void CacheFactory::ClearAllDataBaseEntry() {
    Index()->Delete([](const CacheEntry&) { return true; });
    SaveDataBase();
}

std::string CacheFactory::Folder() const {
    return Paths::Join(Device::Current().folders.persistent, cacheFolderSource);
}

std::string CacheFactory::DataBasePath() const {
    return Paths::Join(Folder(), dataBaseFilename);
}

std::int64_t CacheFactory::TotalCacheSize() {
    return Index()->Size();
}

void CacheFactory::AddEntry(std::shared_ptr<CacheEntry> entry) {
    // The folder must be set for `BasePath` to point into this cache; `Load` drops entries that
    // lie elsewhere.
    entry->mCacheFolder = cacheFolderSource;
    Index()->entries.push_back(std::move(entry));
}

bool CacheFactory::DeleteEntry(const std::shared_ptr<CacheEntry>& entry) {
    if (!entry)
        return false;
    // Compares addresses, so another entry with the same content stays. The result is true for any
    // entry given, whether or not the index held it.
    Index()->Delete([&](const CacheEntry& other) { return &other == entry.get(); });
    SaveDataBase();
    return true;
}

void CacheFactory::OnCreated() {
    Init();
}

void CacheFactory::OnDisabled() {
    // Also writes what was left unsaved, such as added entries and new access times.
    CleanAndSave();
}

// The reference is weak, so the index lives on only while someone else, such as a running request,
// holds it.
void CacheFactory::OnDestroyed() {
    (*orphans)[DataBasePath()] = mIndex;
}

void CacheFactory::Describe(Type<CacheFactory>& type) {
    type.Setting("cacheFolderSource", &CacheFactory::cacheFolderSource)
        .Setting("dataBaseFilename", &CacheFactory::dataBaseFilename)
        .Setting("checkDays", &CacheFactory::checkDays)
        .Setting("maxDaysValidity", &CacheFactory::maxDaysValidity)
        .Setting("checkCacheSize", &CacheFactory::checkCacheSize)
        .Setting("maxCacheSize", &CacheFactory::maxCacheSize)
        .Setting("checkCacheEntryCount", &CacheFactory::checkCacheEntryCount)
        .Setting("maxCacheEntryCount", &CacheFactory::maxCacheEntryCount)
        .Operation("SaveDataBase", &CacheFactory::SaveDataBase)
        .Operation("CleanDataBase", &CacheFactory::CleanDataBase)
        .Operation("CleanAndSave", &CacheFactory::CleanAndSave)
        .Operation("ClearAllDataBaseEntry", &CacheFactory::ClearAllDataBaseEntry);
}

} // namespace Morvana
