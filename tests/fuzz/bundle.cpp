// A content bundle, as a product's download brings it: a zip file of scenes, templates and assets.

#include "engine/assets/Archive.h"
#include "fuzz/Fuzzing.h"

using namespace Engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = Fuzzing::Environment::Get().Home() / "product.bundle";
    Files::Write(file, Fuzzing::AsText(data, size));
    try {
        const std::unique_ptr<Archive> bundle = Archive::OpenBundle(file);
        for (const std::string& path : bundle->List("")) {
            if (Paths::Confined(path) != path)
                Fuzzing::Fail("A bundle lists a path that leaves it: " + path);
            if (!bundle->Has(path))
                Fuzzing::Fail("A bundle lacks a path that it lists: " + path);
            static_cast<void>(bundle->Read(path));
        }
    } catch (const FileError&) {
    }
    return 0;
}
