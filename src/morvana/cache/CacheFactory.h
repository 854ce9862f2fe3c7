#pragma once

#include "engine/scene/Component.h"
#include "morvana/cache/CacheIndex.h"

namespace Morvana {

/// What the two disk caches share: their settings, and the life of their index. Each cache needs a folder of its own,
/// since its clean-up deletes every file there that it does not know.
class CacheFactory : public Engine::Component {
public:
    /// Inside the persistent data folder.
    std::string cacheFolderSource = "Cache";
    std::string dataBaseFilename = "Cache.xml";
    bool checkDays = true;
    /// Counted from the last read.
    int maxDaysValidity = 30;
    bool checkCacheSize = true;
    int maxCacheSize = 50 * 1024 * 1024;
    bool checkCacheEntryCount = true;
    int maxCacheEntryCount = 50;

    /// Opens and cleans the index, once.
    void Init();
    /// Throws `FileError`, as do the deletions, which save.
    void SaveDataBase();
    void CleanDataBase();
    void CleanAndSave();
    void ClearAllDataBaseEntry();

    std::string DataBasePath() const;
    std::int64_t TotalCacheSize();

    static void Describe(Engine::Type<CacheFactory>& type);

protected:
    const std::shared_ptr<CacheIndex>& Index();

    /// The first entry that `matches`, or none.
    template <class Entry>
    std::shared_ptr<Entry> FindEntry(const auto& matches) {
        for (const auto& entry : Index()->entries)
            if (matches(static_cast<const Entry&>(*entry)))
                return std::static_pointer_cast<Entry>(entry);
        return nullptr;
    }

    /// Without saving.
    void AddEntry(std::shared_ptr<CacheEntry> entry);
    /// False for none.
    bool DeleteEntry(const std::shared_ptr<CacheEntry>& entry);

private:
    virtual std::shared_ptr<CacheIndex> MakeIndex(std::string folder) const = 0;

    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    std::string Folder() const;
    std::shared_ptr<CacheIndex> OpenDataBase() const;

    std::shared_ptr<CacheIndex> mIndex;
};

} // namespace Morvana
