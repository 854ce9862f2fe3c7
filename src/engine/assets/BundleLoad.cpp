#include "engine/assets/BundleLoad.h"

#include "engine/base/Log.h"

namespace Engine {

BundleLoad::BundleLoad(std::string file) : mOpening([file = std::move(file)] { return Archive::OpenBundle(file); }) {}

Shared<Content> BundleLoad::Mount() {
    try {
        if (!mContent)
            mContent = Content::Mount(std::move(mOpening.Result()));
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
    return mContent;
}

} // namespace Engine
