#pragma once

#include "morvana/cache/CacheEntry.h"
#include "morvana/toolbox/io/XmlTools.h"

#include <set>

namespace Morvana {

/// How much a cache may keep. An empty limit is not applied.
struct CacheLimits {
    std::optional<std::int64_t> days;
    std::optional<std::int64_t> bytes;
    std::optional<std::int64_t> entries;
};

/// The entries of a cache and the file that lists them. Requests share it with their cache, which they may outlive.
class CacheIndex {
public:
    using Entries = std::vector<std::shared_ptr<CacheEntry>>;
    using Filter = std::function<bool(const CacheEntry&)>;

    Entries entries;
    /// The names of the data files being downloaded, which the clean-up spares along with their temporary files.
    std::multiset<std::string> incoming;

    CacheIndex(std::string folder, std::string fileName);
    virtual ~CacheIndex() = default;

    std::string Path() const { return Engine::Paths::Join(mFolder, mFileName); }

    /// A missing or unreadable file gives an empty index.
    void Load();
    /// Throws `FileError`, and then leaves the file as it was.
    virtual void Save() const = 0;

    /// The sum of the known sizes.
    std::int64_t Size(const Filter& counts = {}) const;
    /// Takes entries out and deletes their data, without saving.
    void Delete(const Filter& goes);
    /// Drops entries without data, then the least recently read beyond the limits, then files without an entry.
    void Clean(const CacheLimits& limits);

private:
    virtual Entries Read() const = 0;

    bool IsIncoming(const std::string& fileName) const;
    void CleanDeadLinks();
    void CleanDataBaseDays(std::int64_t days);
    void EvictWhile(const std::function<bool()>& isOverLimit);
    void CleanUnReferencedFiles();

    std::string mFolder;
    std::string mFileName;
};

/// An index whose file is the XML of `List`, a record with the entries in `items`.
template <class List>
class XmlCacheIndex : public CacheIndex {
public:
    using CacheIndex::CacheIndex;

    void Save() const override {
        using Entry = typename decltype(List::items)::value_type::element_type;
        List list;
        for (const auto& entry : entries)
            list.items.push_back(std::static_pointer_cast<Entry>(entry));
        XmlTools::Serialize(list, Path());
    }

private:
    Entries Read() const override {
        const List list = XmlTools::DeserializeFile<List>(Path()).value_or(List());
        return {list.items.begin(), list.items.end()};
    }
};

} // namespace Morvana
