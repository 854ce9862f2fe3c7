#include "morvana/ui/device/ExitBehaviour.h"

#include "engine/scene/Runtime.h"
#include "morvana/ui/messages/InfoDialogSingleton.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

void ExitBehaviour::Exit() {
    if (!showConfimationDialog) {
        Log::Info("EXIT");
        return Runtime::RequestQuit();
    }
    const auto answer = [self = Ref(this)](const std::string& name) {
        if (self)
            self->ProcessDialogResponse(name);
    };
    InfoDialogSingleton::ShowDialog(mDialogTitle, mDialogText, answer,
                                    {mDialogNoBtn.ToString(), mDialogYesBtn.ToString()});
}

void ExitBehaviour::ProcessDialogResponse(const std::string& btnClickedName) {
    if (btnClickedName != mDialogYesBtn.ToString())
        return;
    Log::Info("Dialog response EXIT");
    Runtime::RequestQuit();
}

void ExitBehaviour::OnLateFrame() {
    if (exitOnKeyCombinationPressed && !keyList.empty() &&
        std::ranges::all_of(keyList, [](Key key) { return Keyboard::Get().WentDown(key); }))
        Exit();
}

void ExitBehaviour::Describe(Type<ExitBehaviour>& type) {
    type.Setting("exitOnKeyCombinationPressed", &ExitBehaviour::exitOnKeyCombinationPressed)
        .Setting("keyList", &ExitBehaviour::keyList)
        .Setting("showConfimationDialog", &ExitBehaviour::showConfimationDialog)
        .Setting("mDialogTitle", &ExitBehaviour::mDialogTitle)
        .Setting("mDialogText", &ExitBehaviour::mDialogText)
        .Setting("mDialogYesBtn", &ExitBehaviour::mDialogYesBtn)
        .Setting("mDialogNoBtn", &ExitBehaviour::mDialogNoBtn)
        .Operation("Exit", &ExitBehaviour::Exit)
        .Operation("ProcessDialogResponse", &ExitBehaviour::ProcessDialogResponse);
}

} // namespace Morvana
