/*
 * Shows one of two looks according to a toggle, on graphics, layout elements, images or materials.
 * Attach finds the toggle, shows its state and then listens; from there OnChanged calls Show with
 * fadeTime, while Variable_onChanged calls it with 0 for a switch without fading. Each Show goes
 * through its list and passes over items with nothing to drive. Where a fade is possible, its
 * handle is kept in the item, so that a new change can stop the old fade first.
 */
#include "morvana/bindings/skins/ToggleSkins.h"

#include "morvana/toolbox/Helpers.h"

using namespace Engine;

namespace Morvana {

void ToggleSkin::Variable_onChanged() {
    if (!myToggle)
        myToggle = Get<Toggle>();
    if (myToggle)
        Show(myToggle->IsOn(), 0);
}

void ToggleSkin::Attach() {
    // Comes first because it also looks up myToggle, which the next step needs.
    Variable_onChanged();
    if (myToggle)
        myToggle->onValueChanged.Add(this, &ToggleSkin::OnChanged);
}

void ToggleSkin::FollowColors(const ColorItem& item) {
    Follow(item.On, &ToggleSkin::Variable_onChanged);
    Follow(item.Off, &ToggleSkin::Variable_onChanged);
}

// From black to white, t = 0.5 paints the middle grey and t = 1 paints `target` itself, so
// rounding in Lerp cannot leave the end colour slightly off. No fade is started when the item
// already has its colour.
void ToggleSkin::ShowColor(ColorItem& item, bool state, float fade, Color current, std::function<void(Color)> paint) {
    const Color target = (state ? item.On : item.Off).Value();
    // `current` was read before this, so after a fade is cut short the next one goes on from the
    // colour reached. Without the stop, two fades would paint the same item.
    item.fade.Stop();
    if (IsImmediate(fade))
        paint(target);
    else if (current != target)
        item.fade =
            Start(Over(fade, [=](float t) { paint(t < 1 ? Lerp(current, target, t) : target); }, {.unscaled = true}));
}

void ToggleSkin::ColorItem::Describe(Type<ColorItem>& type) {
    type.Setting("On", &ColorItem::On).Setting("Off", &ColorItem::Off);
}

void ToggleSkin::Describe(Type<ToggleSkin>& type) {
    type.Setting("fadeTime", &ToggleSkin::fadeTime).Operation("OnChanged", &ToggleSkin::OnChanged);
}

// The base's OnEnabled is not called: the toggle is attached in OnCreated, and the state is
// painted by the routine started here instead of at once.
void ToggleSkinUiGraphics::OnEnabled() {
    constexpr int kSettlingFrames = 5;
    for (const GraphicColorItem& item : graphicList)
        FollowColors(item);
    Start(Helpers::InvokeWaitEndFrame([this] { Variable_onChanged(); }, kSettlingFrames));
}

void ToggleSkinUiGraphics::Show(bool state, float fade) {
    for (GraphicColorItem& item : graphicList)
        if (item.graphic)
            ShowColor(item, state, fade, item.graphic->GetColor(), [graphic = item.graphic](Color color) {
                // The graphic may be destroyed while the fade runs, so it is checked again at each
                // step.
                if (graphic)
                    graphic->SetColor(color);
            });
}

void ToggleSkinUiGraphics::GraphicColorItem::Describe(Type<GraphicColorItem>& type) {
    type.Inherits<ColorItem>().Setting("graphic", &GraphicColorItem::graphic);
}

void ToggleSkinUiGraphics::Describe(Type<ToggleSkinUiGraphics>& type) {
    type.Inherits<ToggleSkin>().Requires<Toggle>().Setting("graphicList", &ToggleSkinUiGraphics::graphicList);
}

void ToggleSkinUiLayout::Show(bool state, float fade) {
    for (LayoutElementItem& item : layoutList) {
        if (!item.layout || (!item.On && !item.Off))
            continue;
        const UiLayoutElementDataItem current(*item.layout);
        // On is taken when Off is missing, or when the toggle is on and On exists. With just Off
        // set, both states give Off.
        const UiLayoutElementDataItem target = (!item.Off || (state && item.On) ? item.On : item.Off)->Value();
        item.tween.Stop();
        // An item with a single set has nothing to move between, so that set is applied at once,
        // whatever the fade.
        if (!item.On || !item.Off || IsImmediate(fade))
            target.CopyToLayout(*item.layout);
        else if (current != target)
            item.tween =
                Start(Over(fade,
                           [=, layout = item.layout](float t) {
                               // From t = 1 both ends are the target, which makes the last step
                               // exact.
                               if (layout)
                                   UiLayoutElementDataItem::LerpLayout(*layout, t < 1 ? current : target, target, t);
                           },
                           {.unscaled = true}));
    }
}

void ToggleSkinUiLayout::LayoutElementItem::Describe(Type<LayoutElementItem>& type) {
    type.Setting("layout", &LayoutElementItem::layout)
        .Setting("On", &LayoutElementItem::On)
        .Setting("Off", &LayoutElementItem::Off);
}

void ToggleSkinUiLayout::Describe(Type<ToggleSkinUiLayout>& type) {
    type.Inherits<ToggleSkin>().Setting("layoutList", &ToggleSkinUiLayout::layoutList);
}

void ToggleSkinUiSprite::Show(bool state, float) {
    for (const GraphicColorItem& item : graphicList)
        if (item.img)
            item.img->SetSprite(state ? item.On : item.Off);
}

void ToggleSkinUiSprite::GraphicColorItem::Describe(Type<GraphicColorItem>& type) {
    type.Setting("img", &GraphicColorItem::img)
        .Setting("On", &GraphicColorItem::On)
        .Setting("Off", &GraphicColorItem::Off);
}

void ToggleSkinUiSprite::Describe(Type<ToggleSkinUiSprite>& type) {
    type.Inherits<ToggleSkin>().Requires<Toggle>().Setting("graphicList", &ToggleSkinUiSprite::graphicList);
}

// Reads the colours just once, before the first Show paints over them. A later reading would take
// a skin colour for the material's own, and OnDisabled would then restore the wrong one.
void ToggleMaterialColor::Init() {
    if (std::exchange(isInit, true))
        return;
    for (GraphicColorItem& item : graphicList)
        if (item.material)
            item.defaultColor = item.material->MainColor();
}

void ToggleMaterialColor::OnEnabled() {
    Init();
    ToggleSkin::OnEnabled();
    for (const GraphicColorItem& item : graphicList)
        FollowColors(item);
}

void ToggleMaterialColor::OnDisabled() {
    StopFollowing();
    for (GraphicColorItem& item : graphicList) {
        // A fade left running would paint over the colour restored next.
        item.fade.Stop();
        if (item.material)
            item.material->SetMainColor(item.defaultColor);
    }
}

void ToggleMaterialColor::Show(bool state, float fade) {
    Init();
    for (GraphicColorItem& item : graphicList)
        if (item.material)
            ShowColor(item, state, fade, item.material->MainColor(),
                      [material = item.material](Color color) { material->SetMainColor(color); });
}

void ToggleMaterialColor::GraphicColorItem::Describe(Type<GraphicColorItem>& type) {
    type.Inherits<ColorItem>().Setting("material", &GraphicColorItem::material);
}

void ToggleMaterialColor::Describe(Type<ToggleMaterialColor>& type) {
    type.Inherits<ToggleSkin>().Requires<Toggle>().Setting("graphicList", &ToggleMaterialColor::graphicList);
}

} // namespace Morvana
