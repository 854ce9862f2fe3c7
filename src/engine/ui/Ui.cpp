/*
 * Registers the UI's component types, its font importer and its systems in one call, leaving the
 * widget types to RegisterWidgets.
 */
#include "engine/ui/Ui.h"

#include "engine/assets/Content.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasDrawer.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/graphics/CircleGraphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LineGraphic.h"
#include "engine/ui/graphics/Panel.h"
#include "engine/ui/text/Icon.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/LocalizedText.h"
#include "engine/ui/widgets/Widgets.h"

namespace Engine {

void RegisterUi() {
    RegisterTypes<UiRect, Canvas, CanvasScaler, CanvasGroup, Mask>();
    RegisterTypes<Panel, Image, RawImage, LineGraphic, CircleGraphic>();
    RegisterTypes<Label, RichLabel, Icon, LocalizedText, LocalizedParameters>();
    RegisterWidgets();
    AddImporter<Font>({".otf", ".ttf"},
                      [](const AssetFile& file) -> Shared<Asset> { return MakeAsset<Font>(file.bytes); });

    // The passes are added from a start-up system, so registering itself does not touch the
    // renderer. The same DrawCanvases draws for cameras and for the overlay.
    Runtime::AddSystem(Stage::StartUp, [] {
        Rendering::Get().AddCameraPass(&DrawCanvases, &FingerprintCanvases);
        Rendering::Get().AddOverlayPass(&DrawCanvases);
    });
    // Runs as a system of the layout stage: canvases are fitted first, then the pending layout is
    // flushed.
    Runtime::AddSystem(Stage::Layout, &UpdateCanvases);
}

} // namespace Engine
