#pragma once

#include "engine/base/Files.h"
#include "engine/render/Texture.h"
#include "morvana/toolbox/io/XmlMapper.h"

namespace Morvana {

/// 0 stands for a file never written or a length not announced, -1 for a deleted file.
constexpr bool IsKnownSize(std::int64_t size) {
    return size != 0 && size != -1;
}

/// Bytes that are no picture still give a texture, a plain grey one.
Engine::Shared<Engine::Texture> DecodeTexture(Engine::ByteView bytes);

/// One data file of a cache. Its content is read when first asked for, and then kept.
class CacheEntry {
public:
    Engine::UtcTime LastAccessTimeUtc = Engine::kZeroDate;
    Engine::UtcTime CreationTimeUtc = Engine::kZeroDate;
    std::int64_t mFileSize = 0;
    /// The file's name inside `BasePath`.
    std::optional<std::string> mFilePath;
    std::optional<std::string> mCacheFolder;

    virtual ~CacheEntry() = default;

    bool ValidSize() const { return IsKnownSize(mFileSize); }
    /// Whether the data is present.
    bool IsCacheExits() const;
    std::string BasePath() const;
    /// Whether its data file is, or is to be, directly inside `folder`.
    bool LiesIn(const std::string& folder) const;
    /// Gives the entry its file name, if it has none yet.
    std::string GetCacheFilePath();

    /// Null when the file is missing or unreadable.
    const Engine::Bytes* Data();
    std::string DataAsText();
    Engine::Shared<Engine::Texture> DataAsTexture2D();

    /// Throws `FileError`, and then changes nothing.
    void WriteCache(Engine::Bytes bytes);
    /// Takes note that something else has replaced the data file.
    void AdoptWrittenFile(bool hadData);
    void DeleteCacheFile();
    /// Counts as a read, for those who use the file by its path.
    void Touch();

protected:
    void MapFileXml(XmlMapper& xml);

private:
    /// What the log calls the entry.
    virtual std::string Name() const = 0;
    /// What its file name is made from, beside the time.
    virtual std::string FileNameSeed() const { return Name(); }

    bool HasFileName() const { return mFilePath && !mFilePath->empty(); }
    void CreateCacheFilePath();
    void Forget();

    std::optional<Engine::Bytes> mCacheData;
    std::string mDataAsText;
    Engine::Shared<Engine::Texture> mTexture;
};

/// The device's clock.
Engine::UtcTime UtcNow();

} // namespace Morvana
