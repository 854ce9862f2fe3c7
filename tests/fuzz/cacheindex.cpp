// The index files of the download and web-service caches, which the device keeps beside the cached files.

#include "engine/device/Device.h"
#include "fuzz/Fuzzing.h"
#include "morvana/cache/DownloadCacheFactory.h"
#include "morvana/cache/WebServiceCacheFactory.h"

using namespace Engine;
using namespace Morvana;

namespace {

constexpr const char* kIndexName = "Cache.xml";

template <class List>
void Exercise(const std::string& folder) {
    XmlCacheIndex<List> index(folder, kIndexName);
    index.Load();
    static_cast<void>(index.Size());
    for (const auto& entry : index.entries) {
        static_cast<void>(entry->IsCacheExits());
        static_cast<void>(entry->GetCacheFilePath());
    }
    index.Clean({.days = 30, .bytes = 1024, .entries = 4});
    index.Save();
    const std::size_t kept = index.entries.size();
    index.Load();
    if (index.entries.size() != kept)
        Fuzzing::Fail("A cache index does not read back whole");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::Environment::Get();
    const std::string persistent = Device::Current().folders.persistent;
    const std::string folder = Paths::Join(persistent, "Cache");
    // Files for the entries to name: the clean-up may delete the one in the cache's folder, and no other.
    const std::string others[] = {Paths::Join(persistent, "data.dat"), Paths::Join(persistent, "Other/data.dat")};
    for (const std::string& file : others)
        Files::Write(file, std::string_view("data"));
    Files::Remove(folder);
    Files::Write(Paths::Join(folder, "data.dat"), std::string_view("data"));

    Files::Write(Paths::Join(folder, kIndexName), Fuzzing::AsText(data, size));
    Exercise<DownloadItemCacheInfoXmlList>(folder);
    Files::Write(Paths::Join(folder, kIndexName), Fuzzing::AsText(data, size));
    Exercise<WebServiceItemCacheInfoXmlList>(folder);
    for (const std::string& file : others)
        if (!Files::IsFile(file))
            Fuzzing::Fail("A cache deleted a file outside its folder: " + file);
    return 0;
}
