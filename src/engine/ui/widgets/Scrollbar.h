#pragma once

#include "engine/scene/WiredEvent.h"
#include "engine/ui/widgets/Track.h"

namespace Engine {

/// A handle whose length shows how much of something is in view, and whose place, from 0 to 1, which part.
class Scrollbar : public Track {
public:
    /// Raised whenever the value moves, also by code.
    WiredEvent<float> onValueChanged;

    float Value() const { return mValue; }
    void SetValue(float value);
    void SetValueSilently(float value);
    /// The share that is in view, from 0 to 1.
    float Size() const { return mSize; }
    void SetSize(float size);

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

    static void Describe(Type<Scrollbar>& type);

protected:
    void OnEnabled() override;

private:
    float HandleLength() const;
    float HandleStart() const { return mValue * (1 - HandleLength()); }
    void Show();

    float mValue = 0;
    float mSize = 0.2f;
    /// From the handle's start to where it was grabbed.
    float mGrabOffset = 0;
};

} // namespace Engine
