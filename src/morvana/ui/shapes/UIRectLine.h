#pragma once

#include "engine/ui/canvas/UiRect.h"

namespace Morvana {

/// Turns its rectangle into a line segment: as long as the line, and turned about its left end.
class UIRectLine : public Engine::Component, public Engine::RectListener {
public:
    /// Active only while the line is longer than `minDisplaySize`.
    Engine::Ref<Engine::Object> content;
    float minDisplaySize = 50;
    /// In the parent's space.
    Engine::Vector2 localStartPos;
    /// In degrees, anticlockwise.
    float localRotation = 0;
    float localDeltaX = 100;

    /// For an overlay canvas.
    void SetLine(Engine::Vector2 screenStartPosition, Engine::Vector2 screenEndPostion);
    /// Applies the settings now.
    void SetDirty();

    void OnRectResized() override { SetDirty(); }

    static void Describe(Engine::Type<UIRectLine>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override { Engine::Layout::MarkDirty(GetObject()); }
};

} // namespace Morvana
