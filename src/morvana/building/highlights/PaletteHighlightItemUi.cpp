/*
 * Fills a legend row from the palette and passes changes of its toggle on to the binding. Init has
 * to come first: it stores the palette, the binding and the toggle, and until then Refresh and
 * ForceState do nothing.
 */
#include "morvana/building/highlights/PaletteHighlightItemUi.h"

#include "morvana/bindings/skins/ToggleSkins.h"
#include "morvana/building/highlights/PaletteHighlightBinding.h"

using namespace Engine;

namespace Morvana {

void PaletteHighlightItemUi::Init(PaletteHighlightBinding& binding, int group, std::string id,
                                  Shared<PaletteHighlightSO> palette, bool state) {
    mBinding = binding;
    mGroup = group;
    mId = std::move(id);
    mPalette = std::move(palette);
    Refresh();

    // Only the first graphic of the skin takes the palette's colour, and only here; Refresh
    // updates just the label and the icon.
    if (auto* skin = Get<ToggleSkinUiGraphics>(); skin && mPalette && !skin->graphicList.empty())
        skin->graphicList.front().On = ColorReference(mPalette->ColorUi(mId));
    mToggle = Get<Toggle>();
    if (mToggle) {
        // Set before listening, so the starting state is not reported to the binding, which has
        // already painted its copies in it.
        mToggle->SetOn(state);
        mToggle->onValueChanged.Add(this, &PaletteHighlightItemUi::OnValueChanged);
    }
}

void PaletteHighlightItemUi::Refresh() {
    if (!mPalette)
        return;
    if (label)
        label->SetText(mPalette->Legend(mId));
    if (icon)
        icon->SetColor(mPalette->ColorUi(mId));
}

void PaletteHighlightItemUi::ForceState(bool state) {
    if (mToggle)
        mToggle->SetOn(state);
}

void PaletteHighlightItemUi::OnValueChanged(bool state) {
    // A row of group 3 switches every entry of that group, not just the one whose id it bears.
    if (mGroup == -1)
        mBinding->UpdateMeshMaterialState(mId, state);
    else
        mBinding->UpdateMeshMaterialStateForGroup(mGroup, state);
}

void PaletteHighlightItemUi::Describe(Type<PaletteHighlightItemUi>& type) {
    type.Setting("icon", &PaletteHighlightItemUi::icon)
        .Setting("label", &PaletteHighlightItemUi::label)
        .Property("ID", &PaletteHighlightItemUi::ID)
        .Property("Group", &PaletteHighlightItemUi::Group)
        .Operation("Refresh", &PaletteHighlightItemUi::Refresh)
        .Operation("ForceState", &PaletteHighlightItemUi::ForceState);
}

} // namespace Morvana
