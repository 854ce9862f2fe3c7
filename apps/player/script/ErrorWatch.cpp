/*
 * Sorts each logged error, as it arrives, into announced ones and surprises. The two checks later
 * turn a surprise or a missing error into a `ScriptFailure` on the caller's side, and a mutex
 * guards the lists they share with the log's callback.
 */
#include "player/script/ErrorWatch.h"

#include "engine/base/text/Text.h"
#include "player/script/Words.h"

using namespace Engine;

namespace Morvana {

// `mCapture` is declared last, so it starts after the mutex and lists that its callback uses, and
// ends before them.
ErrorWatch::ErrorWatch()
    : mCapture([this](Log::Level level, std::string_view text) {
          Log::Print(level, text);
          if (level == Log::Level::Error)
              Note(text);
      }) {}

void ErrorWatch::Announce(std::string text) {
    const std::scoped_lock lock(mMutex);
    mAnnouncements.push_back({std::move(text)});
}

void ErrorWatch::RequireNoSurprise() {
    const std::scoped_lock lock(mMutex);
    if (!mSurprises.empty())
        throw ScriptFailure("an error was logged that the script did not announce: " + mSurprises.front());
}

void ErrorWatch::RequireAllAnnounced() {
    const std::scoped_lock lock(mMutex);
    for (const Announcement& announcement : mAnnouncements)
        if (!announcement.seen)
            throw ScriptFailure(fmt::format("the announced error \"{}\" never came", announcement.text));
}

void ErrorWatch::Note(std::string_view error) {
    const std::scoped_lock lock(mMutex);
    bool announced = false;
    // There is no early exit, because one error may fulfil several announcements.
    for (Announcement& announcement : mAnnouncements)
        if (Text::Contains(error, announcement.text))
            announced = announcement.seen = true;
    if (!announced)
        mSurprises.emplace_back(error);
}

} // namespace Morvana
