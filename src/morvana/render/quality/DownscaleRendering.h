#pragma once

#include "engine/render/Camera.h"
#include "morvana/toolbox/maths/IntVectors.h"

namespace Morvana {

/// The factor that gives an image of `current` pixels the pixel count of `target`.
float GetScaleForMatch(Engine::Vector2 current, Engine::Vector2 target);

/// Shows, on its camera, the picture of the camera above it; it draws none of the scene.
class DownscaleRenderer : public Engine::Component {
public:
    Engine::Shared<Engine::RenderTexture> rt;

    void Show(Engine::Shared<Engine::RenderTexture> texture);

    static void Describe(Engine::Type<DownscaleRenderer>& type);

private:
    void OnEnabled() override;
};

/// Renders the camera of its object into a smaller texture, which a child camera stretches over the screen: weak
/// devices draw fewer pixels. The scale follows the screen and the camera's viewport.
class DownscaleRenderingImageEffect : public Engine::Component {
public:
    enum class Mode { ConstantScale, ReferenceResolution };

    Mode mode = Mode::ReferenceResolution;
    /// How the small picture is stretched.
    Engine::TextureFilter filtermode = Engine::TextureFilter::Bilinear;
    /// In `ConstantScale` mode, bounded by the two references below.
    float scale = 0.5f;
    bool checkMinResolution = true;
    IntVector2 minScaleReferenceResolution{640, 480};
    bool checkMaxResolution = true;
    IntVector2 maxScaleReferenceResolution{1680, 1050};
    /// In `ReferenceResolution` mode, the pixel count to draw.
    IntVector2 referenceResolution{1280, 800};
    /// A scale of 1 or more switches the effect off rather than drawing more pixels than the screen has.
    bool onlyDoScaleDown = true;

    bool State() const { return mState; }
    void SetState(bool on);
    float CurrentScale() const { return currentScale; }
    /// What the camera draws into while on.
    const Engine::Shared<Engine::RenderTexture>& Texture() const { return mTexture; }
    /// The child that shows it; none before the first enable.
    Engine::Object* Presenter() const;

    static void Describe(Engine::Type<DownscaleRenderingImageEffect>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    void Initialise();
    void SetStateOn();
    void SetStateOff();
    void InitRenderTexture();
    void ProcessScaleFactor();
    /// The screen's pixels that the viewport covers.
    Engine::Vector2 ViewSize() const;
    float ReferenceScale() const;
    float ConstantScale() const;

    Engine::Ref<Engine::Camera> mCamera;
    Engine::Shared<Engine::RenderTexture> mTexture;
    Engine::Ref<DownscaleRenderer> mRenderer;
    float currentScale = 1;
    Engine::Vector2 mScreen;
    Engine::Rect mViewport;
    bool mState = false;
    std::string currentTag;
};

} // namespace Morvana
