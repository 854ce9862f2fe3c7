#pragma once

#include "engine/base/Event.h"
#include "engine/input/Pointer.h"

#include <functional>
#include <vector>

namespace Engine {

class Gesture;

/// Keeps the pointers, asks the touch layers in order what each press lands on, and feeds the gestures there.
///
/// A pressed pointer drives the enabled gestures on the object that it hit and on that object's ancestors.
class TouchManager {
public:
    static TouchManager& Get();

    /// Raised after the gestures, in frames where some pointer moved, scrolled or changed a button, with those
    /// pointers.
    Event<const std::vector<Pointer>&> pointersUpdated;

    /// The mouse comes first, pressed or not, once it has been seen.
    const std::vector<Pointer>& Pointers() const { return mPointers; }
    /// Whether the first pointer holds the right button and has no other flag.
    bool IsRightButtonHeld() const;

    /// In pixels.
    Vector2 ScreenSize() const;
    /// A position as a fraction of the screen.
    Vector2 Normalized(Vector2 position) const;
    /// How far a pressed pointer may stray, in pixels, before its tap becomes a drag.
    float DragThreshold() const;

    static constexpr int kLast = -1;
    /// Lists a layer at `position`; kLast or a position past the end appends.
    void AddLayer(TouchLayer& layer, int position = kLast, bool moveIfListed = true);
    void RemoveLayer(const TouchLayer& layer);
    const std::vector<Ref<TouchLayer>>& Layers() const { return mLayers; }

    /// The UI is asked before any layer: `test` gives its front object under a point, or nothing.
    void SetUiHitTest(std::function<Ref<Object>(Vector2)> test) { mUiHitTest = std::move(test); }
    /// What is under a pointer now.
    PointerHit HitTest(const Pointer& pointer) const;

    /// Gives a pointer that is held down on the UI to the scene behind it as well: the gestures of what the touch
    /// layers have under it now take it, as if it had been pressed there, and follow it from where it is. This lets a
    /// drag begun on a panel go on in the scene. Returns whether some gesture took it; a pointer that is not pressed,
    /// was pressed on the scene or was handed over already is left as it is.
    bool HandOverToScene(int pointerId);

private:
    friend class Input;

    void BeginFrame();
    Pointer* Find(int id);
    Pointer& Add(int id, PointerKind kind, Vector2 position);
    void Dispatch();
    /// Returns whether some gesture took it.
    bool Capture(const Pointer& pointer);
    PointerHit HitLayers(const Pointer& pointer) const;

    std::vector<Pointer> mPointers;
    std::vector<Ref<TouchLayer>> mLayers;
    std::vector<Ref<Gesture>> mBusyGestures;
    std::function<Ref<Object>(Vector2)> mUiHitTest;
};

} // namespace Engine
