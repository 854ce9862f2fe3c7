#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/graphics/Image.h"

#include <deque>

namespace Morvana {

/// A picture that drifts slowly between points of a 3 x 3 grid around its place, sized to cover or fit its parent at
/// the picture's ratio.
class RandowUiSideMove : public Engine::Component, public Engine::RectListener {
public:
    enum class AspectMode { None = 0, FitInParent = 1, EnvelopeParent = 2 };

    /// The allowed drift points, each the grid point named.
    struct MovePoints {
        bool topLeft = true;
        bool topCenter = true;
        bool topRight = true;
        bool middleLeft = true;
        bool middleCenter = false;
        bool middleRight = true;
        bool lowerLeft = true;
        bool lowerCenter = true;
        bool lowerRight = true;

        std::vector<Engine::Vector2> Points() const;

        static void Describe(Engine::Type<MovePoints>& type);
    };

    MovePoints movePoints;
    /// The local offset of a grid point next to the centre.
    Engine::Vector2 moveExtantSize{25, 25};
    /// Seconds of one drift.
    float moveTime = 5;

    AspectMode aspectMode() const { return m_AspectMode; }
    void SetAspectMode(AspectMode mode);
    /// Width over height of the picture.
    float aspectRatio() const { return m_AspectRatio; }
    void SetAspectRatio(float ratio);

    void StartRandomMove();
    void UpdateRect(bool setPosition = true);

    static void Describe(Engine::Type<RandowUiSideMove>& type);

private:
    bool Init();
    void OnEnabled() override;
    void OnFrame() override;
    void OnRectResized() override { UpdateRect(false); }

    AspectMode m_AspectMode = AspectMode::None;
    float m_AspectRatio = 1;
    std::vector<Engine::Vector2> availableMovePoints;
    int startPoint = 0;
    int endPoint = 0;
    float currentTime = 0;
    bool isInit = false;
};

/// Fades each new picture in over the present one, with two raw images that swap roles.
class BackgroundRawImageFader : public Engine::Component {
public:
    Engine::Ref<Engine::RawImage> background1;
    Engine::Ref<Engine::RawImage> background2;

    /// False, doing nothing, while a fade runs.
    bool Fade(Engine::Shared<Engine::Texture> img, float t, int width, int height,
              std::function<void()> onFadeDone = {});
    static void SetAlpha(Engine::Graphic& image, float alpha);
    bool IsFading() const { return bool(mFading); }
    /// The image that shows the present picture.
    Engine::RawImage* Shown() const { return bBack.Get(); }

    static void Describe(Engine::Type<BackgroundRawImageFader>& type);

private:
    void OnCreated() override;
    void OnDisabled() override;
    Engine::Routine Fading(Engine::Shared<Engine::Texture> img, float t, int width, int height,
                           std::function<void()> onFadeDone);

    Engine::Ref<Engine::RawImage> bFront;
    Engine::Ref<Engine::RawImage> bBack;
    Engine::RoutineHandle mFading;
};

/// A background that changes picture every few seconds, drawn from a list of built-in resources in random order,
/// without the same one twice in a row, and kept in a small cache.
class BackgroundDiaporama : public Engine::Component {
public:
    struct BackgroundDiaporamaItemInfo {
        /// Within the built-in resources.
        std::string imagePath;
        /// The picture's size, for its ratio.
        int width = 0;
        int height = 0;

        bool operator==(const BackgroundDiaporamaItemInfo&) const = default;
        static void Describe(Engine::Type<BackgroundDiaporamaItemInfo>& type);
    };

    Engine::Ref<BackgroundRawImageFader> fader;
    std::vector<BackgroundDiaporamaItemInfo> imageList;
    /// Seconds of one cross-fade.
    float fadeTime = 1;
    /// Seconds from the start of one fade to the start of the next.
    float changeRate = 2;
    /// Most pictures kept loaded.
    int cacheSize = 10;

    /// Starts one more slideshow next to the running one.
    void SwapBackground();
    /// Nothing when the path is not cached; a cached path may hold no texture.
    const Engine::Shared<Engine::Texture>* Cached(const std::string& path) const;
    void AddToCache(const std::string& path, Engine::Shared<Engine::Texture> texture);
    int CachedCount() const { return int(cachedTexture.size()); }
    /// The next cycle of pictures, shuffled, never starting with the one that ended the last.
    std::vector<BackgroundDiaporamaItemInfo> NextCycle();

    static void Describe(Engine::Type<BackgroundDiaporama>& type);

private:
    void OnEnabled() override { SwapBackground(); }
    void OnDisabled() override;
    Engine::Routine Slideshow();

    std::deque<BackgroundDiaporamaItemInfo> queueList;
    std::optional<BackgroundDiaporamaItemInfo> lastBackground;
    /// Most recently added first.
    std::vector<std::pair<std::string, Engine::Shared<Engine::Texture>>> cachedTexture;
    std::vector<Engine::RoutineHandle> mSlideshows;
};

} // namespace Morvana
