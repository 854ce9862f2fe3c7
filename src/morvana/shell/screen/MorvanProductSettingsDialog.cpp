/*
 * Runs the settings dialog, which lists either the pending or the installed products and applies
 * one action to the checked rows. `Populate` rebuilds the rows and both counts from the library,
 * and `AddRow` keeps a reference to each row so that the checked ones can be found later. Every
 * refresh goes through `Refresh`, which two flags can hold back: one while the dialog is closed,
 * one while an action walks the rows. A row whose download size isn't known yet polls for it each
 * frame.
 */
#include "morvana/shell/screen/MorvanProductSettingsDialog.h"

#include "engine/base/ScopeGuard.h"
#include "engine/base/text/Text.h"
#include "engine/locale/Localization.h"
#include "morvana/shell/Messages.h"
#include "morvana/shell/catalogue/ProductLibrary.h"
#include "morvana/toolbox/Helpers.h"
#include "morvana/ui/Fades.h"

using namespace Engine;

namespace Morvana {

namespace {

using Dialog = MorvanProductSettingsDialog;
using DialogItem = MorvanProductSettingsDialogItem;

// The text is not a format string, so both percent signs belong to the marker: "Updates
// (%%NUMBER)" with a count of 3 becomes "Updates (3)".
std::string WithCount(std::string_view term, std::size_t count) {
    return Text::Replace(Messages::Term(term), "%%NUMBER", std::to_string(count));
}

} // namespace

void DialogItem::Init(Product product, DisplayModeState mode) {
    mMyItem = std::move(product);
    titleText->SetText(mMyItem->title.Current());
    // An installed product shows what the cache holds under its id as tag; a pending one shows its
    // download size, which may not be known yet.
    if (mode == DisplayModeState::Available)
        sizeText->SetText(
            Helpers::FormattedDataSize(ProductLibrary::Get().Cache().CacheEntriesSizeForTag(mMyItem->GetIdString())));
    else
        ShowDownloadSize();
}

// The flag is raised only in `ShowDownloadSize`, after `Init` has set the product, so `mMyItem`
// can be read without a test.
void DialogItem::OnFrame() {
    if (mUpdateShowSize && mMyItem->runtimeInfoReady)
        ShowDownloadSize();
}

// Shows "..." and keeps polling until the runtime info is ready. After that a negative size shows
// "NA", while 0 is still formatted as a size.
void DialogItem::ShowDownloadSize() {
    mUpdateShowSize = !mMyItem->runtimeInfoReady;
    if (mUpdateShowSize)
        sizeText->SetText("...");
    else
        sizeText->SetText(mMyItem->downloadSize < 0 ? "NA" : Helpers::FormattedDataSize(mMyItem->downloadSize));
}

// The row only reports the change; the dialog looks at all rows again to set its buttons.
void DialogItem::OnToggleChanged() {
    if (Dialog* dialog = Dialog::Instance())
        dialog->OnBtnItemToggled();
}

void DialogItem::DeleteProduct() {
    if (mMyItem)
        ProductLibrary::Get().DeleteMorvanProduct(mMyItem);
}

void DialogItem::UpdateProduct() {
    if (mMyItem)
        ProductLibrary::Get().UpdateMorvanProduct(mMyItem->id);
}

void Dialog::OnEnabled() {
    Localization::Get().changed.Add(this, &Dialog::Refresh);
    HideAtOnce(*dialogCanvas);
}

void Dialog::OnDisabled() {
    Localization::Get().changed.RemoveAll(this);
}

void Dialog::ShowDialog() {
    // Has to come before `Refresh`, which returns at once while this is false.
    mIsVisible = true;
    Refresh();
    if (scrollContent)
        scrollContent->ScrollToTop();
}

// With `mIsVisible` off, a change of language no longer brings the dialog back.
void Dialog::CloseDialog() {
    mIsVisible = false;
    mParamItems.clear();
    FadeOutAndDeactivate(*dialogCanvas, dialogFadeTime);
}

// `mDisableRefresh` matters because `Populate` empties `mParamItems`, which `ForEachChecked` may
// be looping over.
void Dialog::Refresh() {
    if (!mIsVisible || mDisableRefresh)
        return;
    FadeIn(*dialogCanvas, dialogFadeTime);
    Populate();
}

void Dialog::SetDisplay(bool showUpdate) {
    // The mode is kept even while the dialog is closed, and the next `ShowDialog` uses it.
    currentMode = showUpdate ? DisplayModeState::Update : DisplayModeState::Available;
    Refresh();
}

void Dialog::Populate() {
    const bool showsPending = currentMode == DisplayModeState::Update;
    mParamItems.clear();
    parameterList->ClearList();
    // With the rows just cleared nothing is checked, so this disables both buttons until a new row
    // is toggled.
    OnBtnItemToggled();
    btnUpdate->GetObject().SetActive(showsPending);
    btnDelete->GetObject().SetActive(!showsPending);

    const ProductLibrary& library = ProductLibrary::Get();
    std::vector<Product> pending;
    std::vector<Product> installed;
    // A product that is being updated is in neither list nor count. Of five products with one
    // updating and two pending, both labels show 2.
    for (const Product& product : library.GetAvailableProductList())
        if (!library.IsUpdating(product->id))
            (product->IsPending() ? pending : installed).push_back(product);
    // Both labels are filled in either mode, since each also counts the list that isn't shown.
    btnLabelUpdate->SetText(WithCount("SETTING_UPDATE_LABEL_BTN", pending.size()));
    btnLabelAvailable->SetText(WithCount("SETTING_PRODUCT_LABEL_BTN", installed.size()));

    const std::vector<Product>& shown = showsPending ? pending : installed;
    noDataText->SetActive(shown.empty());
    if (!shown.empty())
        parameterList->PopulateItems(
            shown, [self = Ref(this)](const Product& product, Object& row) { self->AddRow(product, row); });
}

// The row is remembered here; one that isn't in `mParamItems` would be ignored by the buttons and
// actions.
void Dialog::AddRow(const Product& product, Object& object) {
    const Ref<Row> row = object.Get<Row>();
    row->Init(product, currentMode);
    mParamItems.push_back(row);
}

void Dialog::OnBtnItemToggled() {
    // The null test skips rows whose objects are gone.
    const bool isAnyChecked =
        std::ranges::any_of(mParamItems, [](const Ref<Row>& row) { return row && row->IsChecked(); });
    btnDelete->SetInteractable(isAnyChecked);
    btnUpdate->SetInteractable(isAnyChecked);
}

// The action has to come first, because `CloseDialog` empties the list of rows it works on.
void Dialog::OnBtnDeleteClicked() {
    DeleteSelected();
    CloseDialog();
}

void Dialog::OnBtnUpdateClicked() {
    UdpateSelected();
    CloseDialog();
}

// Calls the given row method, such as `DeleteProduct`, on each checked row. The guard lasts to the
// end of the function, so a `Refresh` from a listener of `onDeleteDone` does nothing either. The
// event is raised even when no row was checked.
void Dialog::ForEachChecked(void (Row::*action)()) {
    mDisableRefresh = true;
    const ScopeGuard allowRefresh([this] { mDisableRefresh = false; });
    for (const Ref<Row>& row : mParamItems)
        if (row && row->IsChecked())
            std::invoke(action, *row);
    onDeleteDone.Raise();
}

void DialogItem::Describe(Type<DialogItem>& type) {
    type.Setting("toggle", &DialogItem::toggle)
        .Setting("titleText", &DialogItem::titleText)
        .Setting("sizeText", &DialogItem::sizeText)
        .Operation("OnToggleChanged", &DialogItem::OnToggleChanged)
        .Operation("DeleteProduct", &DialogItem::DeleteProduct)
        .Operation("UpdateProduct", &DialogItem::UpdateProduct);
}

void Dialog::Describe(Type<Dialog>& type) {
    type.Inherits<SingletonBase>()
        .Setting("currentMode", &Dialog::currentMode)
        .Setting("dialogCanvas", &Dialog::dialogCanvas)
        .Setting("dialogFadeTime", &Dialog::dialogFadeTime)
        .Setting("btnLabelUpdate", &Dialog::btnLabelUpdate)
        .Setting("btnLabelAvailable", &Dialog::btnLabelAvailable)
        .Setting("scrollContent", &Dialog::scrollContent)
        .Setting("parameterList", &Dialog::parameterList)
        .Setting("noDataText", &Dialog::noDataText)
        .Setting("btnDelete", &Dialog::btnDelete)
        .Setting("btnUpdate", &Dialog::btnUpdate)
        .Setting("onDeleteDone", &Dialog::onDeleteDone)
        .Operation("ShowDialog", &Dialog::ShowDialog)
        .Operation("CloseDialog", &Dialog::CloseDialog)
        .Operation("Refresh", &Dialog::Refresh)
        .Operation("SetDisplay", &Dialog::SetDisplay)
        .Operation("SetDisplayUpdate", &Dialog::SetDisplayUpdate)
        .Operation("SetDisplayAvailable", &Dialog::SetDisplayAvailable)
        .Operation("DeleteSelected", &Dialog::DeleteSelected)
        .Operation("UdpateSelected", &Dialog::UdpateSelected)
        .Operation("OnBtnItemToggled", &Dialog::OnBtnItemToggled)
        .Operation("OnBtnDeleteClicked", &Dialog::OnBtnDeleteClicked)
        .Operation("OnBtnUpdateClicked", &Dialog::OnBtnUpdateClicked)
        .Operation("OnBtnCancelClicked", &Dialog::OnBtnCancelClicked);
}

} // namespace Morvana
