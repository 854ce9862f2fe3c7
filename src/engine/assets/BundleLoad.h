#pragma once

#include "engine/assets/Content.h"
#include "engine/base/Background.h"

namespace Engine {

/// A bundle being opened and checked off the main thread. Routines can await it.
class BundleLoad {
public:
    explicit BundleLoad(std::string file);

    bool IsDone() const { return mOpening.IsDone(); }

    /// Once done: mounts the bundle and gives its content, or logs why it cannot be used and gives nothing.
    Shared<Content> Mount();

private:
    Background::Computation<std::unique_ptr<Archive>> mOpening;
    Shared<Content> mContent;
};

} // namespace Engine
