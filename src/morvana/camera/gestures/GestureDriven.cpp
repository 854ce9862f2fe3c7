/*
 * Connects a component to the transform gesture on its own object and to the mouse wheel, and
 * forwards both to virtual methods. A derived class chooses what to follow by calling
 * ListenToGesture, ListenToWheel or both, and disabling undoes either. NeededGesture drives the
 * check of the gesture's settings, which CheckGesture logs and Describe hands to the engine.
 */
#include "morvana/camera/gestures/GestureDriven.h"

#include "engine/input/TouchLayer.h"
#include "engine/input/TouchManager.h"

using namespace Engine;

namespace Morvana {

TransformGesture& GestureDriven::GetGesture() const {
    return *Ref(Get<TransformGesture>());
}

std::string GestureDriven::GestureProblem() const {
    const std::optional<Needs> needs = NeededGesture();
    if (!needs)
        return {};
    const TransformGesture* gesture = Get<TransformGesture>();
    if (!gesture)
        return fmt::format("{} gesture is missing", kGestureLibraryName);
    // The rows follow the order of Needs, whose value is the index below; a new need has to take
    // the same place in both.
    const std::pair<bool, const char*> cases[] = {
        {gesture->translates, "transform"},
        {gesture->scales, "scale"},
        {gesture->translates && gesture->scales, "transform or scale"},
        {gesture->translates && gesture->scales && gesture->rotates, "transform, scale or rotate"}};
    const auto [met, wanted] = cases[int(*needs)];
    return met ? "" : fmt::format("{} gesture is not set to {}", kGestureLibraryName, wanted);
}

void GestureDriven::CheckGesture(std::string_view tag) const {
    if (const std::string problem = GestureProblem(); !problem.empty())
        Log::Error("[{}] {}", tag, problem);
}

void GestureDriven::ListenToGesture() {
    TransformGesture& gesture = GetGesture();
    gesture.started.Add(this, &GestureDriven::OnGestureStarted);
    gesture.transformed.Add(this, &GestureDriven::OnGestureStep);
    gesture.completed.Add(this, &GestureDriven::OnGestureCompleted);
}

void GestureDriven::ListenToWheel() {
    TouchManager::Get().pointersUpdated.Add(this, &GestureDriven::OnPointersUpdated);
}

void GestureDriven::OnDisabled() {
    TouchManager::Get().pointersUpdated.Remove(this, &GestureDriven::OnPointersUpdated);
    // Get is used with a test, not GetGesture, because the gesture may already be gone by now.
    if (TransformGesture* gesture = Get<TransformGesture>())
        for (Event<>* event : {&gesture->started, &gesture->transformed, &gesture->completed})
            event->RemoveAll(this);
}

void GestureDriven::OnPointersUpdated(const std::vector<Pointer>& pointers) {
    constexpr float kPerNotch = 0.1f;
    // The wheel counts only when this object is what the pointer hits, so anything hit in front of
    // it keeps the scroll. Three notches forward arrive as 0.3.
    for (const Pointer& pointer : pointers)
        if (pointer.scroll.y != 0 && TouchManager::Get().HitTest(pointer).target == &GetObject())
            OnWheel(pointer.scroll.y * kPerNotch, pointer);
}

void GestureDriven::Describe(Type<GestureDriven>& type) {
    type.Requires<TransformGesture>().Requires<FullScreenLayer>().Check(&GestureDriven::GestureProblem);
}

} // namespace Morvana
