#pragma once

#include "morvana/media/gallery/AGalerieItem.h"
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

} // namespace Morvana
