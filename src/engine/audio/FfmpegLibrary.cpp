#include "engine/audio/FfmpegLibrary.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace Engine::Ffmpeg {
namespace {

Functions Load() {
    // Each after those that it needs; the versions are those of the headers that the engine was built with.
    const std::string files[] = {
        fmt::format("libavutil.so.{}", LIBAVUTIL_VERSION_MAJOR),
        fmt::format("libswresample.so.{}", LIBSWRESAMPLE_VERSION_MAJOR),
        fmt::format("libswscale.so.{}", LIBSWSCALE_VERSION_MAJOR),
        fmt::format("libavcodec.so.{}", LIBAVCODEC_VERSION_MAJOR),
        fmt::format("libavformat.so.{}", LIBAVFORMAT_VERSION_MAJOR),
    };
    std::vector<void*> libraries;
    for (const std::string& file : files) {
        void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library)
            throw std::runtime_error(fmt::format("Cannot load FFmpeg's {}: {}", file, dlerror()));
        libraries.push_back(library);
    }
    const auto find = [&](const char* name) {
        for (void* library : libraries)
            if (void* function = dlsym(library, name))
                return function;
        throw std::runtime_error(fmt::format("FFmpeg's libraries lack {}", name));
    };
    Functions functions;
#define ENGINE_FFMPEG_FIND(name) functions.name = reinterpret_cast<decltype(functions.name)>(find(#name));
    ENGINE_FFMPEG_FUNCTIONS(ENGINE_FFMPEG_FIND)
#undef ENGINE_FFMPEG_FIND
    // The libraries stay for the rest of the run, as linked ones would.
    return functions;
}

} // namespace

const Functions& Api() {
    static const Functions functions = Load();
    return functions;
}

} // namespace Engine::Ffmpeg
