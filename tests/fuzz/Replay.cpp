// The main function of a fuzz target outside the fuzz preset: it feeds the target each file that it is given, or each
// file in each folder that it is given, in name order, so that kept inputs are checked by every build.

#include "engine/base/Files.h"
#include "fuzz/Fuzzing.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> inputs;
    for (int argument = 1; argument < argc; ++argument) {
        if (!std::filesystem::is_directory(argv[argument])) {
            inputs.emplace_back(argv[argument]);
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(argv[argument]))
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
    }
    std::ranges::sort(inputs);
    if (inputs.empty()) {
        std::fprintf(stderr, "No input to replay\n");
        return 1;
    }
    for (const std::filesystem::path& input : inputs) {
        std::fprintf(stderr, "%s\n", input.c_str());
        const Engine::Bytes bytes = Engine::Files::Read(input.string());
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::fprintf(stderr, "%zu inputs replayed\n", inputs.size());
}
