#pragma once

#include "engine/base/Json.h"
#include "support/TemporaryFolder.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class Scene;
} // namespace Engine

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

/// What an authoring tool saved of a scene of the content in `folder`, written there as a scene of its own, must load
/// and save through `save` as the same; `what` names what was saved, in the message of a failure.
void ExpectReloadsAsSaved(const Engine::Json& written, const std::string& folder, std::string_view what,
                          const std::function<Engine::Json(Engine::Scene&)>& save);

/// Lets go of the content read from `folder`, so that the next input starts with nothing of it loaded.
void UnmountContentAt(const std::string& folder);

} // namespace Fuzzing
