/*
 * Opens a bundle in the background, then mounts it on request.
 */
#include "engine/assets/BundleLoad.h"

#include "engine/base/Log.h"

namespace Engine {

BundleLoad::BundleLoad(std::string file)
    : mOpening([file = std::move(file), progress = mProgress] {
          return Archive::OpenBundle(file, [progress](float share) { progress->store(share); });
      }) {}

Shared<Content> BundleLoad::Mount(std::string* failure) {
    try {
        // The result is moved out, so it can be taken only once; later calls return the content
        // kept here.
        if (!mContent)
            mContent = Content::Mount(std::move(mOpening.Result()));
    } catch (const FileError& error) {
        if (failure)
            *failure = error.what();
        else
            Log::Error("{}", error.what());
    }
    return mContent;
}

} // namespace Engine
