#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "morvana/ui/tween/TweenBase.h"

namespace Morvana {

/// Fades its object: its canvas group, else its graphic, else a canvas group that it adds.
class UiAlphaFade : public TweenBase {
public:
    float fromAlpha = 0;
    float toAlpha = 0;

    /// Starts part-way when the present alpha is not `fromAlpha`. On an inactive object the fade waits.
    static void FadeAlpha(Engine::Object& object, float fromAlpha, float toAlpha, float duration,
                          Action doOnceWhenFinish = {});
    /// Activates the group's object, and fades from its present alpha.
    static void FadeCanvas(Engine::CanvasGroup& canvas, float toAlpha, float duration, Action doOnceWhenFinish = {});

    float mValueAlpha() const;
    void SetValueAlpha(float alpha);

    float mValue() const override { return Engine::InverseLerp(fromAlpha, toAlpha, mValueAlpha()); }
    void SetValue(float position) override { SetValueAlpha(Engine::Lerp(fromAlpha, toAlpha, position)); }
    void Init() override;

    static void Describe(Engine::Type<UiAlphaFade>& type);

private:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Graphic> graphicItem;
};

} // namespace Morvana
