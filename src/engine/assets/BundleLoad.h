#pragma once

#include "engine/assets/Content.h"
#include "engine/base/Background.h"

#include <atomic>

namespace Engine {

/// A bundle being opened and checked off the main thread. Routines can await it.
class BundleLoad {
public:
    explicit BundleLoad(std::string file);

    bool IsDone() const { return mOpening.IsDone(); }
    /// The share of the bundle checked, from 0 to 1.
    float Progress() const { return mProgress->load(); }

    /// Once done: mounts the bundle and gives its content, or says why it cannot be used and gives nothing. The reason
    /// goes to `failure` when one is given, else to the log.
    Shared<Content> Mount(std::string* failure = nullptr);

private:
    std::shared_ptr<std::atomic<float>> mProgress = std::make_shared<std::atomic<float>>(0.f);
    Background::Computation<std::unique_ptr<Archive>> mOpening;
    Shared<Content> mContent;
};

} // namespace Engine
