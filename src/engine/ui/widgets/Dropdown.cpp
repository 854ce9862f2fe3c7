/*
 * Keeps a list of options and the index of the chosen one, and shows that option in a caption.
 * Every change of the index by value goes through `Store`, which clamps it and refreshes the
 * caption; `SetValue` raises the event on top of that. `Open` builds a popup from a copy of the
 * list object with a row for each option, and `Close` throws it away, so nothing of the popup is
 * reused. A press on a row ends in `Choose`, which closes the popup before it sets the value.
 */
#include "engine/ui/widgets/Dropdown.h"

#include "engine/input/Keyboard.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/PointerTrigger.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Panel.h"
#include "engine/ui/internal/events/Focus.h"
#include "engine/ui/text/Label.h"

#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Toggle.h"

namespace Engine {

namespace {

constexpr int kPopupOrder = 30000;
/// Between the dropdown and its list, and between the list and the canvas's edge.
constexpr float kGap = 4;
constexpr float kEdgeMargin = 16;

// Either target may be null. An option without a sprite deactivates the image's object, which is
// why `AddRows` looks for images among inactive objects too.
void Show(const Dropdown::Option& option, Label* label, Image* image) {
    if (label)
        label->SetText(option.text);
    if (image) {
        image->SetSprite(option.image);
        image->GetObject().SetActive(bool(option.image));
    }
}

} // namespace

void Dropdown::SetValue(int index) {
    if (Store(index))
        onValueChanged.Raise(mValue);
}

void Dropdown::SetValueSilently(int index) {
    Store(index);
}

// Tells whether the index changed. With three options, 7 becomes 2 and -5 becomes -1, which stands
// for no choice. While there are no options the index is ignored and the old one stays.
bool Dropdown::Store(int index) {
    if (mOptions.empty())
        return false;
    index = Clamp(index, -1, int(mOptions.size()) - 1);
    const bool changed = std::exchange(mValue, index) != index;
    ShowCaption();
    return changed;
}

void Dropdown::SetOptions(std::vector<Option> options) {
    Close();
    mOptions = std::move(options);
    // The index is cut to the new options without an event: 5 becomes 2 when three are left, -1
    // stays -1, and an empty list gives 0 at most.
    mValue = std::min(mValue, std::max(0, int(mOptions.size()) - 1));
    ShowCaption();
}

void Dropdown::AddOption(Option option) {
    Close();
    mOptions.push_back(std::move(option));
    ShowCaption();
}

void Dropdown::ClearOptions() {
    // Has to be done first, since `SetOptions` would leave an index of -1 as it is.
    mValue = 0;
    SetOptions({});
}

void Dropdown::ShowCaption() {
    const bool hasChoice = mValue >= 0 && mValue < int(mOptions.size());
    // Without a valid choice an empty option is shown, which clears the caption and hides its
    // image.
    Show(hasChoice ? mOptions[mValue] : Option(), caption.Get(), captionImage.Get());
}

void Dropdown::Open() {
    Canvas* canvas = Canvas::RootOf(GetObject());
    if (IsOpen() || !IsUsable() || !canvas || mOptions.empty())
        return;
    if (!list || !list->GetInChildren<Toggle>(Search::IncludeInactive)) {
        Log::Error("{}: the dropdown needs a list with a toggle in it", Address());
        return;
    }

    // The copy is filled before it is activated, and placed before it is scrolled, because the
    // scroll position that centres the chosen row depends on the final sizes. With an index of -1
    // there is no such row and the list stays where it is.
    Object& panel = list->Instantiate(&CreatePopup(canvas->GetObject()));
    const UiRect* chosenRow = AddRows(panel);
    panel.SetActive(true);
    Place(UiRect::Of(panel));
    if (const ScrollView* view = panel.GetInChildren<ScrollView>(); view && view->content && chosenRow)
        view->content->SetAnchoredPosition(view->PositionThatCenters(*chosenRow));
}

// It covers the canvas, so that a press beside the list closes it and does nothing else.
Object& Dropdown::CreatePopup(Object& canvas) {
    Object& popup = Object::Create("Dropdown list", &canvas);
    mPopup = popup;
    UiRect::Of(popup).SetAnchor(Anchor::Fill);
    popup.Add<Canvas>([](Canvas& front) {
        front.overrideSorting = true;
        front.sortOrder = kPopupOrder;
    });
    popup.Add<Panel>().SetColor(Colors::kClear);
    popup.Add<PointerTrigger>().onDown.Add(this, &Dropdown::Close);
    return popup;
}

// Gives the row of the chosen option.
UiRect* Dropdown::AddRows(Object& panel) {
    Object& model = panel.GetInChildren<Toggle>(Search::IncludeInactive)->GetObject();
    UiRect* chosenRow = nullptr;
    for (int index = 0; index < int(mOptions.size()); ++index) {
        // Rows become siblings of the model, so they stand wherever the list's author put it.
        Object& row = model.Instantiate(model.Parent());
        row.SetActive(true);
        Show(mOptions[index], row.GetInChildren<Label>(), row.GetInChildren<Image>(Search::IncludeInactive));
        Toggle& toggle = *row.Get<Toggle>();
        toggle.SetOnSilently(index == mValue);
        // The index is captured by value, one for each row. The toggle's new state is not looked
        // at, so any change of it counts as choosing that row.
        toggle.onValueChanged.Add(this, [this, index] { Choose(index); });
        if (index == mValue)
            chosenRow = row.Get<UiRect>();
    }
    // The model is part of the copied panel, not of `list`, which keeps its own for the next
    // opening. It must be gone before the layout is measured, or it could take up room as an extra
    // row.
    model.DestroyNow();
    return chosenRow;
}

// Below the dropdown, unless the list does not fit there and has more room above.
void Dropdown::Place(UiRect& panel) const {
    const UiRect& area = *panel.ParentRect();
    const std::array<Vector3, 4> corners = Get<UiRect>()->WorldCorners();
    // Both corners are turned into offsets from the lower left of the popup's area, with y
    // upwards.
    const Vector2 low = area.GetObject().InverseTransformPoint(corners[0]).XY() - area.LocalRect().Min();
    const Vector2 high = area.GetObject().InverseTransformPoint(corners[2]).XY() - area.LocalRect().Min();

    panel.SetInsetAndSize(Axis::Horizontal, low.x, high.x - low.x);
    // The width is set before this, as the preferred height of the rows may depend on it.
    Layout::RebuildNow(panel.GetObject());
    const float wanted = Layout::SizesOf(panel.GetObject(), Axis::Vertical).preferred;
    const float below = low.y - kGap - kEdgeMargin;
    const float above = area.Size().y - high.y - kGap - kEdgeMargin;
    // In an area 600 high, with the dropdown from 200 to 240, there is room for 180 below and 340
    // above. A list that wants 300 therefore opens upwards, its top at 240 + 4 + 300 = 544, which
    // is an inset of 56. One that wants 150 opens downwards. If neither side has enough room, the
    // larger one is taken and the height is cut to it.
    const bool opensDown = wanted <= below || below >= above;
    const float height = std::min(wanted, opensDown ? below : above);
    const float top = opensDown ? low.y - kGap : high.y + kGap + height;
    panel.SetInsetAndSize(Axis::Vertical, area.Size().y - top, height);
    Layout::RebuildNow(panel.GetObject());
}

void Dropdown::Close() {
    // The reference is emptied first, so `IsOpen` is already false for whatever runs while the
    // popup is taken down. Closing a closed dropdown does nothing.
    if (const Ref<Object> popup = std::exchange(mPopup, nullptr)) {
        popup->SetActive(false);
        popup->Destroy();
    }
}

void Dropdown::Choose(int index) {
    // Listeners of the value thus find the list closed and the focus back on the dropdown.
    // Choosing the same option again closes the list but raises nothing.
    Close();
    TakeFocus();
    SetValue(index);
}

void Dropdown::OnClick(PointerEvent& event) {
    if (event.IsPrimary())
        Open();
}

void Dropdown::OnSubmit() {
    IsOpen() ? Close() : Open();
}

void Dropdown::OnKey(const KeyStroke& stroke) {
    if (stroke.key == Key::Escape) {
        // An open list answers Escape alone: what stands behind it, such as the offer to quit, does not hear it.
        if (IsOpen())
            Keyboard::Get().Take(Key::Escape);
        Close();
    } else if ((stroke.key == Key::Up || stroke.key == Key::Down) && (IsOpen() || Focus::IsFromKeyboard())) {
        Close();
        // The lower bound keeps Up from going from the first option to -1, and from -1 either key
        // leads to 0. `Store` stops Down at the last option.
        SetValue(std::max(0, mValue + (stroke.key == Key::Down ? 1 : -1)));
    }
}

void Dropdown::OnEnabled() {
    Selectable::OnEnabled();
    ShowCaption();
}

void Dropdown::OnDisabled() {
    // The popup is a child of the canvas, not of the dropdown, so it would stay on the screen when
    // the dropdown is disabled.
    Close();
    Selectable::OnDisabled();
}

void Dropdown::Option::Describe(Type<Option>& type) {
    type.Setting("text", &Option::text).Setting("image", &Option::image);
}

// Options and value are written through their setters, which clamp the index and refresh the
// caption. A value that is set while there are no options is lost, so the options have to come
// first.
void Dropdown::Describe(Type<Dropdown>& type) {
    type.Inherits<Selectable>()
        .Setting("caption", &Dropdown::caption)
        .Setting("captionImage", &Dropdown::captionImage)
        .Setting("list", &Dropdown::list)
        .Setting("options", &Dropdown::mOptions, &Dropdown::SetOptions)
        .Setting("value", &Dropdown::mValue, &Dropdown::SetValue)
        .Setting("onValueChanged", &Dropdown::onValueChanged)
        .Property("isOpen", &Dropdown::IsOpen)
        .Operation("Open", &Dropdown::Open)
        .Operation("Close", &Dropdown::Close);
}

} // namespace Engine
