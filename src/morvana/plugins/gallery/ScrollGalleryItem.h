#pragma once

#include "engine/ui/graphics/Image.h"

namespace Morvana {

/// Where a scroll gallery's pictures come from.
enum class GalleryType { RessourceList, StreamingAssetList, AbsoluteList, StreamingAssetFolder, AbsoluteFolder };

/// One page of a scroll gallery.
struct ScrollGalleryItemInfo {
    GalleryType gType = GalleryType::RessourceList;
    std::string imagePath;
    int width = 0;
    int height = 0;

    /// The picture's file or address; only the paths of a `StreamingAssetList` are relative.
    std::string Location() const;

    static void Describe(Engine::Type<ScrollGalleryItemInfo>& type);
};

/// Shows one page of a scroll gallery, and holds its picture only while that page is current or next to it.
class ScrollGalleryItem : public Engine::Component {
public:
    static constexpr int CACHE_WINDOWS = 1;

    Engine::Ref<Engine::RawImage> rImage;
    // Shown while idle, while loading and after a failure.
    Engine::Ref<Engine::Object> defaultNode;
    Engine::Ref<Engine::Object> loadingNode;
    Engine::Ref<Engine::Object> errorNode;
    std::vector<Engine::Ref<Engine::RawImage>> extraRawImage;

    void Init(int imageId, const ScrollGalleryItemInfo& info);
    void OnImageIndexChange(int currentIndex);

    bool Visible() const { return mVisible; }
    void SetVisible(bool visible);
    void LoadImage();
    void UnloadImage();

    static void SetRawTexture(Engine::RawImage* image, const Engine::Shared<Engine::Texture>& texture);

    static void Describe(Engine::Type<ScrollGalleryItem>& type);

private:
    enum class State { Idle, Loading, Shown, Failed };

    Engine::Routine Load();
    void Show(State state, const Engine::Shared<Engine::Texture>& texture = {});

    int mIdx = 0;
    ScrollGalleryItemInfo mImgInfo;
    Engine::RoutineHandle mLoading;
    bool mVisible = false;
};

/// Gives the aspect fitter beside a graphic, if there is one, the proportions of a picture.
void FitAspectTo(const Engine::Texture& picture, Engine::Graphic& graphic);

} // namespace Morvana
