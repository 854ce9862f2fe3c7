#pragma once

#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Toggle.h"
#include "morvana/building/highlights/PaletteHighlightSO.h"

namespace Morvana {

class PaletteHighlightBinding;

/// A row of the legend. The toggle of its object, if it has one, switches its colour on the building.
class PaletteHighlightItemUi : public Engine::Component {
public:
    Engine::Ref<Engine::Graphic> icon;
    Engine::Ref<Engine::Label> label;

    const std::string& ID() const { return mId; }
    /// -1 for none.
    int Group() const { return mGroup; }

    void Init(PaletteHighlightBinding& binding, int group, std::string id, Engine::Shared<PaletteHighlightSO> palette,
              bool state);
    void Refresh();
    /// As a tap would.
    void ForceState(bool state);

    static void Describe(Engine::Type<PaletteHighlightItemUi>& type);

private:
    void OnValueChanged(bool state);

    std::string mId;
    int mGroup = -1;
    Engine::Shared<PaletteHighlightSO> mPalette;
    Engine::Ref<PaletteHighlightBinding> mBinding;
    Engine::Ref<Engine::Toggle> mToggle;
};

} // namespace Morvana
