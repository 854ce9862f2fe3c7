/*
 * A panel with one label on a canvas of its own, built by the first `Show` and reused by the later
 * ones. `Show` sets the box, margins, font size and text anew each time, so it follows a change of
 * area or pixel density. `Hide` merely deactivates the root, which keeps the objects and the text
 * for the next call.
 */
#include "engine/ui/text/TextOverlay.h"

#include "engine/base/text/Text.h"
#include "engine/device/Device.h"
#include "engine/scene/Object.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/graphics/Panel.h"
#include "engine/ui/text/Label.h"

namespace Engine {

TextOverlay::~TextOverlay() {
    // The root is kept across scenes, so no scene load removes it and it has to go here. It is
    // empty if nothing was ever shown.
    if (mRoot)
        mRoot->Destroy();
}

void TextOverlay::Show(const Rect& area, const std::vector<std::string>& lines) {
    if (!mRoot)
        Build();
    const float pixels = Device::Current().PixelsPerPoint();
    UiRect& box = UiRect::Of(*mBox);
    box.SetAnchors({0, 0}, {0, 0});
    box.SetPivot({0, 0});
    box.SetPlacement(area.Min(), {std::max(area.width, 0.f), std::max(area.height, 0.f)});
    // Offsets from the box's edges: at 3 pixels per point the margin is 24 pixels and the font
    // size 42.
    UiRect::Of(mLabel->GetObject())
        .SetOffsets({kMarginPoints * pixels, kMarginPoints * pixels},
                    {-kMarginPoints * pixels, -kMarginPoints * pixels});
    mLabel->SetFontSize(kFontPoints * pixels);
    mLabel->SetText(Text::Join(lines, "\n"));
    mRoot->SetActive(true);
}

void TextOverlay::Hide() {
    if (mRoot)
        mRoot->SetActive(false);
}

bool TextOverlay::IsShown() const {
    return mRoot && mRoot->IsActive();
}

// Empty before the first `Show`; after `Hide` it still gives the last lines.
std::string TextOverlay::Text() const {
    return mLabel ? mLabel->Text() : std::string();
}

void TextOverlay::Build() {
    Object& root = Object::Create("Text overlay");
    root.KeepAcrossScenes();
    // Inactive until `Show` has placed and filled it, so that no empty box appears.
    root.SetActive(false);
    root.Add<Canvas>([](Canvas& canvas) {
        canvas.sortOrder = kSortOrder;
        canvas.receivesPointers = false;
    });
    Object& box = Object::Create("Box", &root);
    Panel& panel = box.Add<Panel>();
    panel.SetColor(Color(0, 0, 0, 0.7f));
    panel.raycastTarget = false;
    Object& text = Object::Create("Text", &box);
    UiRect::Of(text).SetAnchor(Anchor::Fill);
    Label& label = text.Add<Label>();
    label.SetColor(Color(1, 1, 1, 1));
    label.SetAlign(Alignment::TopLeft);
    label.SetWrap(false);
    label.raycastTarget = false;
    mRoot = root;
    mBox = box;
    mLabel = label;
}

} // namespace Engine
