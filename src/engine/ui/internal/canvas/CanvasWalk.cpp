/*
 * Walks a canvas's object tree depth first and hands each graphic it reaches to the visitor, along
 * with the group effects and the clip gathered on the way down. An object is visited ahead of its
 * children, and children in their order, which yields back to front. The gathered state is passed
 * by value, so what one branch adds does not leak into its siblings.
 */
#include "engine/ui/internal/canvas/CanvasWalk.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {
namespace {

/// The components of one object that bear on drawing; but for the canvas, only enabled ones.
struct Parts {
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const Mask* mask = nullptr;
    // The first enabled one; further graphics on the same object are not visited.
    Graphic* graphic = nullptr;
};

/// Runs for every UI object in every frame, hence one pass and as few casts as can be.
Parts PartsOf(const Object& object) {
    Parts parts;
    for (Component* component : object.Components()) {
        // Comparing exact types avoids casts for the common components. A class derived from one
        // of these does not match and falls through to the graphic test.
        const TypeInfo* type = &component->GetType();
        // Tested ahead of IsEnabled, because Enter has to see a disabled canvas in order to leave
        // out what is under it.
        if (type == &TypeOf<Canvas>())
            parts.canvas = static_cast<Canvas*>(component);
        else if (type == &TypeOf<UiRect>() || !component->IsEnabled())
            continue;
        else if (type == &TypeOf<CanvasGroup>())
            parts.group = static_cast<CanvasGroup*>(component);
        else if (type == &TypeOf<Mask>())
            parts.mask = static_cast<Mask*>(component);
        else if (!parts.graphic)
            parts.graphic = dynamic_cast<Graphic*>(component);
    }
    return parts;
}

struct Walk {
    const Canvas& canvas;
    const std::function<void(Graphic&, const Surroundings&)>& visit;
    // Worked out once per walk. It reads `canvas`, so it must stay declared after it.
    Matrix4 worldToPixels = canvas.WorldToPixels();

    void Enter(Object& object, Surroundings around) const {
        const auto [inner, group, mask, graphic] = PartsOf(object);
        // Leaves out the inner canvas with its whole subtree. The walked canvas is exempt, or one
        // with its own sorting would skip itself.
        if (inner && inner != &canvas && (inner->overrideSorting || !inner->IsEnabled()))
            return;
        // Groups, pointers and mask are settled before the visit, so an object's own components
        // affect its own graphic too.
        if (group)
            around.groups = group->Within(around.groups);
        // Also holds for the walked canvas itself, which is `inner` at the root.
        if (inner && !inner->receivesPointers)
            around.groups.blocksRaycasts = false;
        // The mask's rectangle is in the object's own space, and the matrix takes it to canvas
        // pixels. It can only be combined with the clip from above, hence the order from the root
        // down.
        if (mask)
            around.clip = NarrowClip(around.clip, UiRect::Of(object).LocalRect(), mask->radius,
                                     worldToPixels * object.LocalToWorld());
        if (graphic)
            visit(*graphic, around);
        for (int i = 0; i < object.ChildCount(); ++i)
            if (Object& child = object.Child(i); child.IsActive())
                Enter(child, around);
    }
};

} // namespace

void WalkCanvas(const Canvas& canvas, const std::function<void(Graphic&, const Surroundings&)>& visit) {
    Object& root = canvas.GetObject();
    // Groups above the canvas still count, but the clip starts out empty: masks above an inner
    // canvas with its own order do not cut it.
    Walk{canvas, visit}.Enter(root, {CanvasGroup::InheritedBy(root.Parent())});
}

} // namespace Engine
