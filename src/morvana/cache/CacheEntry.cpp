/*
 * A cache entry ties one data file to its content in memory, as bytes, text and texture. `Data`
 * loads the bytes on demand, and the text and texture are derived from them and kept. Writing,
 * adopting or deleting a file goes through `Forget`, so that no form of the old content outlives
 * it. The file name is made at the first need of a path and then stays.
 */
#include "morvana/cache/CacheEntry.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/device/Device.h"
#include "engine/image/Codecs.h"
#include "engine/net/Url.h"
#include "morvana/toolbox/io/CrytographyTools.h"

using namespace Engine;

namespace Morvana {

namespace {

std::string NewGuid() {
    Random chance;
    // Padding to 16 digits a number gives 32 in all, so the cuts at 8, 12, 16 and 20 stay in range
    // even for small numbers.
    const std::string digits = fmt::format("{:016x}{:016x}", chance.Bits(), chance.Bits());
    return fmt::format("{}-{}-{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4),
                       digits.substr(16, 4), digits.substr(20));
}

} // namespace

UtcTime UtcNow() {
    return std::chrono::floor<UtcTime::duration>(Device::Current().utcNow());
}

Shared<Texture> DecodeTexture(ByteView bytes) {
    try {
        return MakeAsset<Texture>(DecodeImage(bytes));
    } catch (const ImageError& error) {
        Log::Warning("A downloaded picture cannot be shown: {}", error.what());
        return MakeAsset<Texture>(Bitmap(2, 2, {128, 128, 128, 255}));
    }
}

bool CacheEntry::IsCacheExits() const {
    // Bytes in memory count as present even when the file is gone.
    return mCacheData || (HasFileName() && Files::IsFile(BasePath() + *mFilePath));
}

std::string CacheEntry::BasePath() const {
    return Paths::Join(Device::Current().folders.persistent, mCacheFolder.value_or("")) + "/";
}

bool CacheEntry::LiesIn(const std::string& folder) const {
    const std::string name = mFilePath.value_or("");
    // The length 3 is needed to take in the zero character, at which a plain literal would end. A
    // name such as `a/b` or `..` would lead out of the folder. A missing name passes, since one
    // made later is plain.
    const bool isPlainName =
        name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos && name != "." && name != "..";
    return isPlainName && BasePath() == folder + "/";
}

std::string CacheEntry::GetCacheFilePath() {
    if (!HasFileName())
        CreateCacheFilePath();
    return BasePath() + *mFilePath;
}

void CacheEntry::CreateCacheFilePath() {
    const auto nameWith = [this](const std::string& salt) {
        // The hash turns a seed with any characters into a name that fits a file system.
        return CrytographyTools::GetMd5HashString(FileNameSeed() + "_" + FormatIsoTime(UtcNow()) + salt) + ".dat";
    };
    std::string name = nameWith("");
    // The same seed at the same time gives the same name, so a taken one is made again with a
    // random salt.
    while (Files::IsFile(BasePath() + name))
        name = nameWith("_" + NewGuid());
    mFilePath = name;
}

void CacheEntry::Touch() {
    LastAccessTimeUtc = UtcNow();
}

// The pointer leads into the entry and holds until `Forget` runs. A failed read is not remembered,
// so the next call tries the file again.
const Bytes* CacheEntry::Data() {
    Touch();
    if (!mCacheData && IsCacheExits()) {
        try {
            mCacheData = Files::Read(GetCacheFilePath());
        } catch (const FileError& error) {
            Log::Warning("{}", error.what());
        }
    }
    return mCacheData ? &*mCacheData : nullptr;
}

std::string CacheEntry::DataAsText() {
    // `Data` is called even when the text is ready, so that this counts as a read too.
    if (const Bytes* data = Data(); data && mDataAsText.empty())
        mDataAsText = WithoutByteOrderMark(AsText(*data));
    return mDataAsText;
}

Shared<Texture> CacheEntry::DataAsTexture2D() {
    if (const Bytes* data = Data(); data && !mTexture)
        mTexture = DecodeTexture(*data);
    return mTexture;
}

void CacheEntry::WriteCache(Bytes bytes) {
    // Asked before the write, which would make the answer true in any case.
    const bool hadData = IsCacheExits();
    Files::Write(GetCacheFilePath(), bytes);
    AdoptWrittenFile(hadData);
    // Must follow `AdoptWrittenFile`, whose `Forget` would drop the new bytes.
    mCacheData = std::move(bytes);
}

void CacheEntry::AdoptWrittenFile(bool hadData) {
    const std::string path = GetCacheFilePath();
    Log::Info("WriteCache for : {} @@@ {}", Name(), path);
    Forget();
    Touch();
    // Replacing existing data keeps the creation time.
    if (!hadData)
        CreationTimeUtc = LastAccessTimeUtc;
    // A size that cannot be read becomes -1, which `ValidSize` rejects, so it does not enter the
    // cache's total.
    mFileSize = Files::Size(path).value_or(-1);
}

// A file that is already gone is no failure. The name is kept, so a later write uses the same
// path.
void CacheEntry::DeleteCacheFile() {
    if (const std::string path = GetCacheFilePath(); Files::IsFile(path))
        Files::Remove(path);
    mFileSize = -1;
    Forget();
}

void CacheEntry::Forget() {
    mCacheData.reset();
    mDataAsText.clear();
    mTexture = {};
}

void CacheEntry::MapFileXml(XmlMapper& xml) {
    xml.Attribute("fileSize", mFileSize).Attribute("filePath", mFilePath).Attribute("cacheFolder", mCacheFolder);
}

} // namespace Morvana
