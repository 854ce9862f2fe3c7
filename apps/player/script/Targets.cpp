/*
 * Turns the names in a script into objects or assets, and objects into places on the screen. Find
 * first searches the loaded scenes through Matches, then asks ByName. Project works out a screen
 * point, which OnScreen limits to the screen and ScreenPosition turns into a failure when there is
 * none. RequireReachable is a separate test for a point already chosen. Nothing is kept between
 * calls, so each answer holds only for the scene as it is at that moment.
 */
#include "player/script/Targets.h"

#include "engine/base/text/Text.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/files/ByName.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/UiRaycast.h"
#include "engine/ui/canvas/UiRect.h"
#include "player/script/Words.h"

#include <algorithm>

using namespace Engine;

namespace Morvana::Targets {
namespace {

// Each piece between "//" is looked up from every object below the matches so far. For
// "Dialog//Close" the first pass gathers the Dialogs and the second replaces them with the Closes
// beneath them. A piece that fits nothing empties the list for good, and a path without pieces
// gives the top objects.
std::vector<Object*> Matches(std::string_view path) {
    std::vector<Object*> matches = Scenes::Tops();
    for (const std::string& piece : Text::Split(path, "//", Text::EmptyPieces::Drop)) {
        std::vector<Object*> next;
        // Subtrees of nested matches overlap, so the same object can turn up repeatedly; without
        // the count it would look ambiguous to Find.
        for (const Object* start : matches)
            for (const Object* below : start->Subtree())
                if (Object* found = below->Find(piece); found && std::ranges::count(next, found) == 0)
                    next.push_back(found);
        matches = std::move(next);
    }
    return matches;
}

Vector3 Middle(const Object& object) {
    // Starts empty and not as a box at the origin, which would pull the middle towards zero. An
    // object without meshes falls back to its own position.
    std::optional<Box> bounds;
    for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
        if (bounds)
            bounds->Enclose(renderer->Bounds());
        else
            bounds = renderer->Bounds();
    }
    return bounds ? bounds->center : object.Position();
}

std::optional<Vector2> Project(const Object& object) {
    if (const UiRect* rect = object.Get<UiRect>())
        return rect->LocalToScreen(rect->LocalRect().Center());
    // Where several cameras see it, a person looks at the one that fills the most of the screen, not at an inset.
    std::optional<Vector2> position;
    float largest = 0;
    for (const Ref<Camera>& camera : Camera::AllEnabled()) {
        const Vector3 point = camera->WorldToScreen(Middle(object));
        const float area = camera->viewport.width * camera->viewport.height;
        // Skips cameras that draw into a target, do not show the object's layer or have it behind
        // them. A viewport of 1 by 1 beats an inset of 0.3 by 0.3 in either order; of equal areas,
        // the later camera wins.
        if (!camera->target && camera->cullingMask.Contains(object.GetLayer()) && point.z > 0 && area >= largest) {
            position = point.XY();
            largest = area;
        }
    }
    return position;
}

} // namespace

Target Find(std::string_view path) {
    std::vector<Object*> matches = Matches(path);
    // Inactive objects drop out only if an active one fits too, so an inactive object can still be
    // found when nothing active shares its path.
    if (std::ranges::any_of(matches, &Object::IsActiveInHierarchy))
        std::erase_if(matches, [](const Object* object) { return !object->IsActiveInHierarchy(); });
    if (matches.size() == 1)
        return {matches.front()};

    Target target;
    // Also tried when several objects fit, so an exact hit here settles the ambiguity. Past this
    // point there are either no matches or at least two, which the last message relies on.
    target.entity = ByName::FindTarget(path, target.owner);
    if (target.entity)
        return target;
    if (matches.empty())
        throw ScriptFailure(fmt::format("there is no object or asset \"{}\"", path));
    throw ScriptFailure(fmt::format("\"{}\" fits {} objects, such as {} and {}", path, matches.size(),
                                    matches[0]->Path(), matches[1]->Path()));
}

Object& FindObject(std::string_view path) {
    if (auto* object = dynamic_cast<Object*>(Find(path).entity.Get()))
        return *object;
    throw ScriptFailure(fmt::format("{} is an asset, not an object", path));
}

std::optional<Vector2> OnScreen(const Object& object) {
    const std::optional<Vector2> position = Project(object);
    if (!position || !Rect({}, Device::Current().ScreenSize()).Contains(*position))
        return std::nullopt;
    return position;
}

Vector2 ScreenPosition(const Object& object) {
    if (!object.IsActiveInHierarchy())
        throw ScriptFailure(object.Path() + " is not active");
    const std::optional<Vector2> position = OnScreen(object);
    if (!position)
        throw ScriptFailure(object.Path() + " is off the screen");
    return *position;
}

void RequireReachable(const Object& object, Vector2 place) {
    const std::vector<UiHit> hits = RaycastUi(place);
    if (hits.empty())
        return;
    const Object& front = *hits.front().object;
    if (!object.Get<UiRect>())
        throw ScriptFailure(fmt::format("{} is behind {}", object.Path(), front.Path()));
    // What overlaps within one screen is that screen's own business; another screen drawn over it, such as one that
    // is fading out or a dialog's backdrop, takes the finger first.
    const std::vector<Ref<Canvas>> order = Canvas::InDrawOrder();
    // The place of the object's root canvas in the draw order, where a higher one is drawn later.
    // Two objects on one root rank equal and so never cover each other here.
    const auto rank = [&](const Object& at) {
        return std::ranges::find(order, Ref(Canvas::RootOf(at))) - order.begin();
    };
    if (rank(front) > rank(object))
        throw ScriptFailure(fmt::format("{} is covered by {}", object.Path(), front.Path()));
    if (!CanvasGroup::AllowsInteraction(object))
        throw ScriptFailure(object.Path() + " does not take input yet");
}

void PrintTree(const Object& object, int depth) {
    std::vector<std::string> types;
    for (const Component* component : object.Components())
        types.push_back(component->GetType().Name() + (component->IsEnabled() ? "" : " (disabled)"));
    // The empty text padded to twice the depth makes the indent: six blanks at depth 3.
    fmt::print("{:{}}{}{}{}{}\n", "", depth * 2, object.Name(), object.IsActive() ? "" : " (inactive)",
               types.empty() ? "" : ": ", Text::Join(types, ", "));
    for (const Object* child : object.Children())
        PrintTree(*child, depth + 1);
}

} // namespace Morvana::Targets
