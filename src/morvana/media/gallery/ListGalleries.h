#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/scene/WiredEvent.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "morvana/media/panorama/App360Loader.h"
#include "morvana/media/video/MorvanaVideoPlayer.h"
#include "morvana/plugins/gallery/VornGalleryBehaviour.h"

namespace Morvana {

/// What the three list galleries share: items made from a template, a few per frame, once.
class ListGalleryBase : public Engine::Component {
public:
    Engine::Prototype<> model;
    Engine::Ref<Engine::Object> parentNode;
    /// The frames a second that the filling keeps.
    float fpsRate = 30;

    bool IsInit() const { return mIsInit; }
    const std::vector<Engine::Ref<Engine::Object>>& Items() const { return mInstanciated; }
    /// Starts the filling unless it was done.
    void Init();

    static void Describe(Engine::Type<ListGalleryBase>& type);

protected:
    virtual void Prepare() {}
    virtual std::size_t Count() const = 0;
    virtual void InitItem(Engine::Object& item, int index) = 0;

private:
    void OnEnabled() override { Init(); }
    Engine::Routine Populate();

    std::vector<Engine::Ref<Engine::Object>> mInstanciated;
    bool mIsInit = false;
    bool mPopulating = false;
};

/// Picture thumbnails whose tap opens the image gallery of a data folder at that picture.
class GalerieListGenerator : public ListGalleryBase {
public:
    std::string galleryPath;
    Engine::Ref<VornGalleryBehaviour> gallery;
    std::vector<Engine::Shared<Engine::Sprite>> sprites;

    static void Describe(Engine::Type<GalerieListGenerator>& type);

private:
    void Prepare() override;
    std::size_t Count() const override { return mSorted.size(); }
    void InitItem(Engine::Object& item, int index) override;

    std::vector<Engine::Shared<Engine::Sprite>> mSorted;
};

/// Film thumbnails whose tap plays the film of the same name.
class GalerieVideoListGenerator : public ListGalleryBase {
public:
    std::string galleryPath;
    Engine::Ref<MorvanaVideoPlayer> player;
    std::vector<Engine::Shared<Engine::Sprite>> sprites;

    static void Describe(Engine::Type<GalerieVideoListGenerator>& type);

private:
    void Prepare() override;
    std::size_t Count() const override { return mSorted.size(); }
    void InitItem(Engine::Object& item, int index) override;

    std::vector<Engine::Shared<Engine::Sprite>> mSorted;
};

/// Panorama thumbnails whose tap opens the panorama of the same name and shows its caption.
class Galerie360ListGenerator : public ListGalleryBase {
public:
    struct DisplayInfo {
        std::string keyName;
        std::string displayName;

        static void Describe(Engine::Type<DisplayInfo>& type);
    };

    std::string gallery360Path;
    Engine::WiredEvent<> onItemClick;
    Engine::Ref<App360Loader> gallery360;
    Engine::Ref<Engine::RichLabel> gallery360Text;
    /// Each named after its panorama's folder.
    std::vector<Engine::Shared<Engine::Texture>> textures;
    std::vector<DisplayInfo> info;

    /// The caption of a texture; none without one.
    const DisplayInfo* GetDisplay(const Engine::Texture& texture) const;
    void Show360Text(const Engine::Texture& texture);
    /// Captions made from the textures' names, "Pano_" removed and "_" read as a space.
    void BuildDisplayName();

    static void Describe(Engine::Type<Galerie360ListGenerator>& type);

private:
    void Prepare() override;
    std::size_t Count() const override { return textures.size(); }
    void InitItem(Engine::Object& item, int index) override;

    /// The first caption of each texture, by its name.
    std::map<std::string, DisplayInfo, std::less<>> mInfoMap;
};

/// A picture thumbnail of the list, given or loaded from a file.
class GalerieListItem : public Engine::Component, public Engine::ClickHandler {
public:
    Engine::Ref<Engine::Image> image;

    void Init(const Engine::Shared<Engine::Sprite>& sprite, int id, std::string galleryPath,
              const Engine::Ref<VornGalleryBehaviour>& gallery);
    /// A path, or an address with a scheme.
    void Init(std::string fileName, int id, std::string galleryPath, const Engine::Ref<VornGalleryBehaviour>& gallery);
    void OnClick(Engine::PointerEvent& event) override;

    static void Describe(Engine::Type<GalerieListItem>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void StartRefresh();
    Engine::Routine RefreshRoutine();

    Engine::Shared<Engine::Sprite> mSprite;
    std::string mFileName;
    int mId = 0;
    std::string mGalleryPath;
    Engine::Ref<VornGalleryBehaviour> mGallery;
    bool mLoadedFromFile = false;
    Engine::RoutineHandle mRefresh;
};

/// A film thumbnail of the list.
class GalerieVideoListItem : public Engine::Component, public Engine::ClickHandler {
public:
    Engine::Ref<Engine::Image> image;

    void Init(const Engine::Shared<Engine::Sprite>& sprite, int id, std::string galleryPath,
              const Engine::Ref<MorvanaVideoPlayer>& player);
    void Refresh(const Engine::Shared<Engine::Sprite>& sprite);
    void OnClick(Engine::PointerEvent& event) override;

    static void Describe(Engine::Type<GalerieVideoListItem>& type);

private:
    int mId = 0;
    std::string mGalleryPath;
    Engine::Ref<MorvanaVideoPlayer> mPlayer;
};

/// A panorama thumbnail of the list, with its caption.
class Galerie360ListItem : public Engine::Component, public Engine::ClickHandler {
public:
    Engine::Ref<Engine::RawImage> image;
    Engine::Ref<Engine::RichLabel> title;

    void Init(const Engine::Shared<Engine::Texture>& texture, int id, Galerie360ListGenerator& generator);
    void Refresh(const Engine::Shared<Engine::Texture>& texture);
    void OnClick(Engine::PointerEvent& event) override;

    static void Describe(Engine::Type<Galerie360ListItem>& type);

private:
    int mId = 0;
    std::string m360Name;
    Engine::Ref<Galerie360ListGenerator> mGenerator;
};

} // namespace Morvana
