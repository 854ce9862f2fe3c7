/*
 * Makes one button per viewpoint from a prototype and wires it to two cameras. The label's text
 * comes from TextOf(), at creation and again whenever the localization reports a change.
 */
#include "morvana/camera/tour/PointOfView.h"

#include "engine/locale/Localization.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/LocalizedText.h"
#include "morvana/ui/feedback/ClickAnimations.h"

using namespace Engine;

namespace Morvana {
namespace {

std::string TextOf(const PointOfView::PoV& viewpoint) {
    // A plain term is used as it stands. A localized one is translated first and then has its
    // named parameters filled from the target, which must therefore be set.
    if (!viewpoint.term.mUseLocalization)
        return viewpoint.term.ToString();
    const Localization& terms = Localization::Get();
    return terms.ApplyParameters(terms.Translate(viewpoint.term.mData), [&](std::string_view name) {
        return LocalizedParameters::ValueFor(*viewpoint.target, name);
    });
}

} // namespace

void PointOfView::OnCreated() {
    // With an empty list the whole menu is hidden and the loop below makes no buttons.
    for (const Ref<Object>& part : povUiList)
        part->SetActive(!povList.empty());
    for (const PoV& viewpoint : povList)
        AddButton(viewpoint);
}

void PointOfView::AddButton(const PoV& viewpoint) {
    const Object& button = povBlueprint.Instantiate(povParent.Get());
    const Ref label = button.GetInChildren<RichLabel>(Search::IncludeInactive);
    label->SetText(TextOf(viewpoint));
    // The viewpoint is captured by value, so the handler does not depend on the element of povList
    // staying in place.
    Localization::Get().changed.Add(label.Get(), [label, viewpoint] { label->SetText(TextOf(viewpoint)); });

    WiredEvent<>& onEnd = Ref(button.GetInChildren<ColorGraphicClickAnimation>(Search::IncludeInactive))->onEnd;
    // Drops the handlers that the button brings along from the prototype, so that only the two
    // camera moves below are run.
    onEnd.Clear();
    onEnd.Add(this, [this, target = viewpoint.target] { flyCam->ForcePosition(*target); });
    onEnd.Add(this, [this, target = viewpoint.target] { orbitCam->SetPosition(*target); });
}

void PointOfView::PoV::Describe(Type<PoV>& type) {
    type.Setting("target", &PoV::target).Setting("term", &PoV::term);
}

void PointOfView::Describe(Type<PointOfView>& type) {
    type.Setting("povList", &PointOfView::povList)
        .Setting("povUiList", &PointOfView::povUiList)
        .Setting("povParent", &PointOfView::povParent)
        .Setting("povBlueprint", &PointOfView::povBlueprint)
        .Setting("orbitCam", &PointOfView::orbitCam)
        .Setting("flyCam", &PointOfView::flyCam);
}

} // namespace Morvana
