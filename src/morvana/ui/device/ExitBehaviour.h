#pragma once

#include "engine/input/Keyboard.h"
#include "engine/scene/Component.h"
#include "morvana/toolbox/text/LocalizedString.h"

namespace Morvana {

/// Quits the application on a key combination or a wired call, after a confirmation if so set.
///
/// The keys are read late in the frame: a menu open in front answers Escape first, and takes it.
class ExitBehaviour : public Engine::Component {
public:
    bool exitOnKeyCombinationPressed = true;
    /// All must go down in the same frame; an empty list never does.
    std::vector<Engine::Key> keyList{Engine::Key::Escape};
    bool showConfimationDialog = false;
    LocalizedString mDialogTitle = "Warning";
    LocalizedString mDialogText = "Quit the application ?";
    LocalizedString mDialogYesBtn = "Yes";
    LocalizedString mDialogNoBtn = "No";

    void Exit();
    void ProcessDialogResponse(const std::string& btnClickedName);

    static void Describe(Engine::Type<ExitBehaviour>& type);

private:
    void OnLateFrame() override;
};

} // namespace Morvana
