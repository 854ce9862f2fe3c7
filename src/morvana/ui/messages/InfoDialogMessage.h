#pragma once

#include "engine/scene/WiredEvent.h"
#include "morvana/ui/messages/InfoDialogSingleton.h"

namespace Morvana {

/// Dialogs written in the scene, with a wired reaction to each button.
class InfoDialogMessage : public Engine::Component {
public:
    struct InfoDialogMessageButtonItem {
        std::string btnName;
        Engine::WiredEvent<> actionEvent;

        static void Describe(Engine::Type<InfoDialogMessageButtonItem>& type);
    };
    struct InfoDialogMessageItem {
        std::string title;
        std::string message;
        std::vector<InfoDialogMessageButtonItem> buttonList;

        std::vector<std::string> GetButtonNames() const;
        void ProcessUserInput(const std::string& name) const;

        static void Describe(Engine::Type<InfoDialogMessageItem>& type);
    };

    std::vector<InfoDialogMessageItem> messages;
    InfoDialogSingleton::Handle currentDialogWindow;

    /// An index outside the list does nothing.
    void ShowMessage(int id);
    /// Closes the dialog that was shown last.
    void HideCurrent();

    static void Describe(Engine::Type<InfoDialogMessage>& type);
};

} // namespace Morvana
