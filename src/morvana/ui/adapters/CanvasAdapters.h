#pragma once

#include "engine/base/Gradient.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/LayoutComponent.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Morvana {

// Small adapters between UI rectangles, cameras, screens and other layout elements.

/// Has a camera draw exactly into the screen area of its UI element: a 3D view inside a panel.
class UiRectCamSize : public Engine::Component, public Engine::RectListener {
public:
    Engine::Ref<Engine::Camera> targetCamera;

    void UpdateCamera();

    static void Describe(Engine::Type<UiRectCamSize>& type);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnRectResized() override;
    /// The root canvas is looked for again.
    void OnParentChanged() override { rootCanvas = {}; }

    Engine::Ref<Engine::UiRect> rTransform;
    Engine::Ref<Engine::Canvas> rootCanvas;
};

/// Gives a world-space or camera canvas the active camera that sees its layer.
class SetCanvasWorldCam : public Engine::Component {
public:
    /// The kept camera while its object is active; else the first enabled one that sees the canvas's layer.
    Engine::Camera* TargetCamera();

    static void Describe(Engine::Type<SetCanvasWorldCam>& type);

private:
    void OnFrame() override;

    Engine::Ref<Engine::Camera> cachedCamera;
    Engine::Ref<Engine::Camera> previousCamera;
};

/// Sets an aspect fitter to the screen's ratio whenever it is enabled.
class AspectRatioFitterBasedOnScreenSize : public Engine::Component {
public:
    static void Describe(Engine::Type<AspectRatioFitterBasedOnScreenSize>& type);

private:
    void OnEnabled() override;
};

/// Asks for the room that another element's layout element asks for.
class CopyLayoutProperty : public Engine::LayoutComponent, public Engine::LayoutSource {
public:
    Engine::UiRect* TargetLayout() const { return m_TargetLayout.Get(); }
    void SetTargetLayout(Engine::UiRect* target);

    void Measure(Engine::Axis axis) override;
    /// Unset, and of no weight, while there is no target with a layout element.
    Engine::LayoutSizes Sizes(Engine::Axis axis) const override;
    int LayoutPriority() const override;

    static void Describe(Engine::Type<CopyLayoutProperty>& type);

private:
    void OnCreated() override { FindTargetLayout(); }
    void FindTargetLayout();

    Engine::Ref<Engine::UiRect> m_TargetLayout;
    Engine::Ref<Engine::LayoutElement> itargetLayout;
};

/// Colours its graphic by its own vertical scale, through a gradient.
class UIScaleColor : public Engine::Component {
public:
    Engine::Gradient colorGradient;

    static void Describe(Engine::Type<UIScaleColor>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Engine::Ref<Engine::Graphic> g;
};

/// Kept for scenes that carry it: it does nothing.
class TestCompression : public Engine::Component {
public:
    static void Describe(Engine::Type<TestCompression>& type);
};

} // namespace Morvana
