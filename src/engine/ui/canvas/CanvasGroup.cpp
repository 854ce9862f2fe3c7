/*
 * Combines the enabled groups from the top of the tree down to an object into one effect, which
 * tells how faded it is and whether it reacts.
 */
#include "engine/ui/canvas/CanvasGroup.h"

namespace Engine {

bool CanvasGroup::AllowsInteraction(const Object& object) {
    return InheritedBy(&object).interactable;
}

CanvasGroup::Effect CanvasGroup::InheritedBy(const Object* object) {
    if (!object)
        return {};
    const Effect above = InheritedBy(object->Parent());
    const CanvasGroup* group = object->Get<CanvasGroup>();
    return group && group->IsEnabled() ? group->Within(above) : above;
}

CanvasGroup::Effect CanvasGroup::Within(Effect above) const {
    if (ignoreParentGroups)
        above = {};
    // Alphas multiply, so 0.5 inside 0.5 gives 0.25, while a single false on the way down switches
    // a flag off.
    return {above.alpha * Clamp01(alpha), above.interactable && interactable, above.blocksRaycasts && blocksRaycasts};
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Unique()
        .Setting("alpha", &CanvasGroup::alpha)
        .Setting("interactable", &CanvasGroup::interactable)
        .Setting("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Setting("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

} // namespace Engine
