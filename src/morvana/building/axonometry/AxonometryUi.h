#pragma once

#include "engine/ui/text/Label.h"

namespace Morvana {

/// Tells an `Axonometry` where the controls of the exploded view are.
class AxonometryUi : public Engine::Component {
public:
    /// Shows the name of the selected floor.
    Engine::Ref<Engine::Label> mTmText;
    /// Active while a floor is selected. Its button goes back, provided that `buttonBack` is set.
    Engine::Ref<Engine::Object> isolateNode;
    Engine::Ref<Engine::Object> buttonBack;
    /// Where the wiring puts the legend of the exploded view.
    Engine::Ref<Engine::Object> highlightUiParent;

    static void Describe(Engine::Type<AxonometryUi>& type) {
        type.Setting("mTmText", &AxonometryUi::mTmText)
            .Setting("isolateNode", &AxonometryUi::isolateNode)
            .Setting("buttonBack", &AxonometryUi::buttonBack)
            .Setting("highlightUiParent", &AxonometryUi::highlightUiParent);
    }
};

} // namespace Morvana
