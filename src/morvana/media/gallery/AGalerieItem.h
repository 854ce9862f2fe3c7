#pragma once

#include "engine/ui/events/Handlers.h"
#include "engine/ui/graphics/Image.h"

namespace Morvana {

class GalerieGenerator;

/// The base of a gallery's items: shows the thumbnail, which the items of all galleries load one at a time in the
/// order in which they were made, and opens the media when tapped.
class AGalerieItem : public Engine::Component, public Engine::ClickHandler {
public:
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::RawImage> rawImage;
    float fadeTime = 0.3f; ///< Seconds of the thumbnail's fade-in.
    /// Writes the file's name into the first label below the item.
    bool drawName = false;
    bool replaceUnderscoreWithSpace = false;

    void Init(GalerieGenerator& galleryGenerator, std::string fileName, int index);
    virtual void ItemClick() = 0;

    const std::string& FileName() const { return mFileName; }
    int Index() const { return mIndex; }
    /// Whether the thumbnail has been loaded, or has failed to.
    bool IsRefreshed() const { return mIsRefreshed; }

    static void Register(AGalerieItem& item);
    static void Unregister(AGalerieItem& item);
    /// The items waiting to load their thumbnails, the next one first.
    static const std::vector<Engine::Ref<AGalerieItem>>& Queue();

    static void Describe(Engine::Type<AGalerieItem>& type);

protected:
    GalerieGenerator& Generator() const { return *mGalleryGenerator; }
    /// The file name without its ending.
    std::string MediaName() const;
    /// In the folder of the media: `itemsHD` and `name`.
    std::string InMediaFolder(std::string_view name) const;

    void OnEnabled() override;

private:
    void OnClick(Engine::PointerEvent&) override { ItemClick(); }
    void OnDisabled() override;
    void OnDestroyed() override;

    void StartRefresh();
    Engine::Routine Refresh();
    void DrawName() const;

    Engine::Ref<GalerieGenerator> mGalleryGenerator;
    std::string mFileName;
    int mIndex = -1;
    bool mIsRefreshed = false;
    Engine::RoutineHandle mRefresh;
    Engine::Shared<Engine::Sprite> mPicture;
    Engine::Shared<Engine::Texture> mTexture;
};

} // namespace Morvana
