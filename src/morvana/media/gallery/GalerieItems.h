#pragma once

#include "morvana/data/Variables.h"
#include "morvana/media/gallery/AGalerieItem.h"
#include "morvana/media/panorama/App360Loader.h"
#include "morvana/media/panorama/App360LoaderWithSphere.h"
#include "morvana/media/video/MorvanaVideoPlayer.h"
#include "morvana/media/video/MorvanaVideoPlayer360.h"
#include "morvana/plugins/document/VornDocumentBehaviour.h"
#include "morvana/plugins/gallery/VornGalleryBehaviour.h"

namespace Morvana {

/// Opens the pictures of the media folder, at its own.
class GalerieItemImage : public AGalerieItem {
public:
    /// Looked up in the scene when left empty.
    Engine::Ref<VornGalleryBehaviour> vornGalleryBehaviour;

    void ItemClick() override;

    static void Describe(Engine::Type<GalerieItemImage>& type);

private:
    void OnEnabled() override;
};

/// Opens the document of its name.
class GalerieItemPdf : public AGalerieItem {
public:
    Engine::Ref<VornDocumentBehaviour> doc;

    void ItemClick() override;

    static void Describe(Engine::Type<GalerieItemPdf>& type);
};

/// Plays the film of its name.
class GalerieItemFilm : public AGalerieItem {
public:
    Engine::Ref<MorvanaVideoPlayer> player;

    void ItemClick() override;

    static void Describe(Engine::Type<GalerieItemFilm>& type);
};

/// Opens the 360 film folder of its name, after the gallery's click event.
class GalerieItemFilm360 : public AGalerieItem {
public:
    Engine::Ref<MorvanaVideoPlayer360> player;

    void ItemClick() override;

    static void Describe(Engine::Type<GalerieItemFilm360>& type);
};

/// The caption that a panorama item publishes, for the item object of that name.
struct GalerieDisplayInfo {
    std::string keyName;
    std::string displayName;

    static void Describe(Engine::Type<GalerieDisplayInfo>& type);
};

/// Opens the panorama folder of its name in a viewer, after the gallery's click event, and publishes its caption.
template <class Viewer>
class GalerieItem360Of : public AGalerieItem {
public:
    using DisplayInfo = GalerieDisplayInfo;

    Engine::Ref<Viewer> gallery360;
    /// Gets the folder when there is no viewer.
    Engine::Shared<StringVariable> current360Variable;
    Engine::Shared<StringVariable> legend360;
    std::vector<DisplayInfo> info;

    void ItemClick() override;

protected:
    template <class Item>
    static void DescribeMembers(Engine::Type<Item>& type) {
        type.template Inherits<AGalerieItem>()
            .Setting("gallery360", &Item::gallery360)
            .Setting("current360Variable", &Item::current360Variable)
            .Setting("legend360", &Item::legend360)
            .Setting("info", &Item::info);
    }
};

/// Opens a cube panorama.
class GalerieItem360 : public GalerieItem360Of<App360Loader> {
public:
    static void Describe(Engine::Type<GalerieItem360>& type) { DescribeMembers(type); }
};

/// Opens a sphere panorama.
class GalerieItem360Equirectangulaire : public GalerieItem360Of<App360LoaderWithSphere> {
public:
    static void Describe(Engine::Type<GalerieItem360Equirectangulaire>& type) { DescribeMembers(type); }
};

} // namespace Morvana
