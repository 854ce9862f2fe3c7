/*
 * Connects the UI to the rest of the engine through a single call: it registers the component
 * types, routes UI events, adds the font importer and hooks canvases into the frame. Layout runs
 * as a system at its own stage, while drawing is reached through passes that are added to the
 * renderer at start-up.
 */
#include "engine/ui/Register.h"

#include "engine/assets/Content.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/events/PointerTrigger.h"
#include "engine/ui/events/SceneHandOver.h"
#include "engine/ui/graphics/CircleGraphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LineGraphic.h"
#include "engine/ui/graphics/Panel.h"
#include "engine/ui/internal/canvas/CanvasDrawer.h"
#include "engine/ui/internal/events/PointerRouter.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/FlowLayout.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/StackLayout.h"
#include "engine/ui/text/Icon.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/LocalizedText.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/PageSnapView.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

namespace Engine {

void RegisterUi() {
    // CanvasScaler requires Canvas, which in turn requires UiRect, so these types belong together.
    RegisterTypes<UiRect, Canvas, CanvasScaler, CanvasGroup, Mask>();
    RegisterTypes<Panel, Image, RawImage, LineGraphic, CircleGraphic>();
    RegisterTypes<Label, RichLabel, Icon, LocalizedText, LocalizedParameters>();
    RegisterTypes<LayoutElement, HorizontalLayout, VerticalLayout, GridLayout, FlowLayout, ContentFitter,
                  AspectFitter>();
    RegisterTypes<Selectable, Button, Toggle, ToggleGroup, Slider, Scrollbar, ScrollView, PageSnapView, ScrollToCenter,
                  Dropdown, RichDropdown, InputField>();
    RegisterTypes<PointerTrigger, SceneHandOver>();
    RouteUiEvents();
    AddImporter<Font>({".otf", ".ttf"},
                      [](const AssetFile& file) -> Shared<Asset> { return MakeAsset<Font>(file.TakeContents()); });

    // Rendering::Get() is first called here when the start-up stage runs, not while types are
    // being registered. DrawCanvases serves both passes, but only the camera pass is given
    // FingerprintCanvases as well.
    Runtime::AddSystem(Stage::StartUp, [] {
        Rendering::Get().AddCameraPass(&DrawCanvases, &FingerprintCanvases);
        Rendering::Get().AddOverlayPass(&DrawCanvases);
    });
    // UpdateCanvases fits the enabled canvases before it flushes the layout, so layouts work with
    // the current screen size.
    Runtime::AddSystem(Stage::Layout, &UpdateCanvases);
}

} // namespace Engine
