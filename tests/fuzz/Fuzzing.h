#pragma once

#include "support/TemporaryFolder.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

/// What a fuzz target defines: it reads one input, and returns 0. A crash, a sanitizer's report, a hang or an exception
/// that the code does not promise is what the fuzzer looks for.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace Fuzzing {

/// What every target needs, made at its first use and kept for the process: a fresh home for whatever the code writes,
/// the device's folders there and on the application's content, and a silent log, since nearly every input is wrong
/// and saying so is the code's business.
class Environment {
public:
    static Environment& Get();

    const Testing::TemporaryFolder& Home() const { return mHome; }

private:
    Environment();

    Testing::TemporaryFolder mHome;
};

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Stops the run with a message, for a property of the output that does not hold.
[[noreturn]] void Fail(std::string_view what);

} // namespace Fuzzing
