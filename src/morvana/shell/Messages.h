#pragma once

#include "morvana/ui/messages/InfoNotificationSingleton.h"

#include <string>
#include <string_view>

/// The few ways in which the shell speaks to the user. They take texts that are already translated.
namespace Morvana::Messages {

std::string Term(std::string_view term);

/// A dialog with an "OK" button.
void Tell(const std::string& title, const std::string& text);
void TellError(const std::string& text);

/// A notification that goes by itself.
void Notify(const std::string& text);

/// A notification of work under way, shown for as long as it is held.
class Notice {
public:
    static Notice Waiting(const std::string& text);
    static Notice Progress(const std::string& text);

    Notice() = default;
    Notice(Notice&& other) noexcept = default;
    Notice& operator=(Notice&& other) noexcept;
    ~Notice() { Hide(); }

    void SetProgress(float progress);
    void Hide();

private:
    explicit Notice(Engine::Ref<InfoNotifItem> item) : mItem(std::move(item)) {}

    Engine::Ref<InfoNotifItem> mItem;
};

} // namespace Morvana::Messages
