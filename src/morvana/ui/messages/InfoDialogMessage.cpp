/*
 * ShowMessage turns an entry of the list into a dialog of InfoDialogSingleton, which reports the
 * clicked button by its name. That name is looked up among the entry's buttons to raise the wired
 * event.
 */
#include "morvana/ui/messages/InfoDialogMessage.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

std::vector<std::string> InfoDialogMessage::InfoDialogMessageItem::GetButtonNames() const {
    std::vector<std::string> names;
    for (const InfoDialogMessageButtonItem& button : buttonList)
        names.push_back(button.btnName);
    return names;
}

void InfoDialogMessage::InfoDialogMessageItem::ProcessUserInput(const std::string& name) const {
    // The first button with the name wins, so two buttons of one dialog need different names to
    // have different reactions. An unknown name does nothing.
    const auto button = std::ranges::find(buttonList, name, &InfoDialogMessageButtonItem::btnName);
    if (button != buttonList.end())
        button->actionEvent.Raise();
}

void InfoDialogMessage::ShowMessage(int id) {
    if (id < 0 || id >= std::ssize(messages))
        return;
    const InfoDialogMessageItem& item = messages[id];
    // Captures a copy of the entry, so the reaction still works if the list changes or this
    // component is destroyed while the dialog waits or is open.
    const auto react = [item](const std::string& name) { item.ProcessUserInput(name); };
    // Replaces the former handle without closing its dialog, which HideCurrent can then no longer
    // reach.
    currentDialogWindow = InfoDialogSingleton::ShowDialog(item.title, item.message, react, item.GetButtonNames());
}

void InfoDialogMessage::HideCurrent() {
    // Null until a first message has been shown.
    if (currentDialogWindow)
        currentDialogWindow->Close();
}

void InfoDialogMessage::InfoDialogMessageButtonItem::Describe(Type<InfoDialogMessageButtonItem>& type) {
    type.Setting("btnName", &InfoDialogMessageButtonItem::btnName)
        .Setting("actionEvent", &InfoDialogMessageButtonItem::actionEvent);
}

void InfoDialogMessage::InfoDialogMessageItem::Describe(Type<InfoDialogMessageItem>& type) {
    type.Setting("title", &InfoDialogMessageItem::title)
        .Setting("message", &InfoDialogMessageItem::message)
        .Setting("buttonList", &InfoDialogMessageItem::buttonList);
}

void InfoDialogMessage::Describe(Type<InfoDialogMessage>& type) {
    type.Setting("messages", &InfoDialogMessage::messages)
        .Operation("ShowMessage", &InfoDialogMessage::ShowMessage)
        .Operation("HideCurrent", &InfoDialogMessage::HideCurrent);
}

} // namespace Morvana
