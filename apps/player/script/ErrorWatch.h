#pragma once

#include "engine/base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace Morvana {

/// Lets the log through, and holds its errors against those that a script announced.
class ErrorWatch {
public:
    ErrorWatch();

    /// From now on, errors that contain `text` are in order; at least one must come.
    void Announce(std::string text);

    // Both throw `ScriptFailure`.
    void RequireNoSurprise();
    void RequireAllAnnounced();

private:
    struct Announcement {
        std::string text;
        bool seen = false;
    };

    void Note(std::string_view error);

    std::mutex mMutex;
    std::vector<Announcement> mAnnouncements;
    std::vector<std::string> mSurprises;
    Engine::Log::Capture mCapture;
};

} // namespace Morvana
