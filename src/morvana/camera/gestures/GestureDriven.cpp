#include "morvana/camera/gestures/GestureDriven.h"

#include "engine/input/TouchLayer.h"
#include "engine/input/TouchManager.h"

using namespace Engine;

namespace Morvana {

void GestureDriven::Describe(Type<GestureDriven>& type) {
    type.Requires<TransformGesture>().Requires<FullScreenLayer>();
}

TransformGesture& GestureDriven::GetGesture() const {
    return *Ref(Get<TransformGesture>());
}

void GestureDriven::CheckGesture(Needs needs, std::string_view tag) const {
    const TransformGesture& gesture = GetGesture();
    const std::pair<bool, const char*> cases[] = {
        {gesture.translates, "transform"},
        {gesture.scales, "scale"},
        {gesture.translates && gesture.scales, "transform or scale"},
        {gesture.translates && gesture.scales && gesture.rotates, "transform, scale or rotate"}};
    if (const auto [met, wanted] = cases[int(needs)]; !met)
        Log::Error("[{}] {} gesture is not set to {}", tag, kGestureLibraryName, wanted);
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
    if (TransformGesture* gesture = Get<TransformGesture>())
        for (Event<>* event : {&gesture->started, &gesture->transformed, &gesture->completed})
            event->RemoveAll(this);
}

void GestureDriven::OnPointersUpdated(const std::vector<Pointer>& pointers) {
    constexpr float kPerNotch = 0.1f;
    for (const Pointer& pointer : pointers)
        if (pointer.scroll.y != 0 && TouchManager::Get().HitTest(pointer).target == &GetObject())
            OnWheel(pointer.scroll.y * kPerNotch, pointer);
}

} // namespace Morvana
