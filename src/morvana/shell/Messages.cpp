/*
 * Shows translated dialogs and notifications through the two UI singletons, and ties a
 * long-running notification to the life of a `Notice`. A notice owns at most one item. Moving
 * hands that item over, so just one notice hides it.
 */
#include "morvana/shell/Messages.h"

#include "engine/locale/Localization.h"
#include "morvana/ui/messages/InfoDialogSingleton.h"

using namespace Engine;

namespace Morvana::Messages {

using Kind = InfoNotificationSingleton::NotificationType;

std::string Term(std::string_view term) {
    return Localization::Get().Translate(term);
}

void Tell(const std::string& title, const std::string& text) {
    InfoDialogSingleton::ShowDialog(title, text, {}, {Term("OK")});
}

void TellError(const std::string& text) {
    Tell(Term("ERROR"), text);
}

void Notify(const std::string& text) {
    InfoNotificationSingleton::ShowNotication(text);
}

Notice Notice::Waiting(const std::string& text) {
    return Notice(InfoNotificationSingleton::ShowNotication(text, Kind::WaitNotification));
}

Notice Notice::Progress(const std::string& text) {
    return Notice(InfoNotificationSingleton::ShowNotication(text, Kind::ProgressbarNotification));
}

// The notification held so far is hidden first, or nothing would be left here to hide it. Moving a
// notice onto itself hides and empties it.
Notice& Notice::operator=(Notice&& other) noexcept {
    Hide();
    mItem = std::exchange(other.mItem, nullptr);
    return *this;
}

void Notice::SetProgress(float progress) {
    if (mItem)
        mItem->SetProgress(progress);
}

void Notice::Hide() {
    // The member is emptied before the item is hidden, so a second call, such as the destructor's,
    // does nothing.
    if (const Ref<InfoNotifItem> item = std::exchange(mItem, nullptr))
        item->Hide();
}

} // namespace Morvana::Messages
