#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Toggle.h"
#include "morvana/shell/catalogue/CatalogueData.h"
#include "morvana/toolbox/SingletonTemplate.h"
#include "morvana/ui/menus/UiListAdapter.h"

namespace Morvana {

/// The products to download or update, or the installed ones.
enum class DisplayModeState { Update, Available };

/// One product's row in the settings dialog.
class MorvanProductSettingsDialogItem : public Engine::Component {
public:
    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Engine::Label> titleText;
    Engine::Ref<Engine::Label> sizeText;

    /// Shows the size that is to be downloaded, or that is taken on the device.
    void Init(Product product, DisplayModeState mode);
    bool IsChecked() const { return toggle->IsOn(); }
    void OnToggleChanged();
    void DeleteProduct();
    void UpdateProduct();

    static void Describe(Engine::Type<MorvanProductSettingsDialogItem>& type);

private:
    void OnFrame() override;
    void ShowDownloadSize();

    Product mMyItem;
    /// The size is still being worked out.
    bool mUpdateShowSize = false;
};

/// Lists products with check boxes, to download or to delete several at once.
class MorvanProductSettingsDialog : public SingletonTemplate<MorvanProductSettingsDialog> {
public:
    DisplayModeState currentMode = DisplayModeState::Update;
    Engine::Ref<Engine::CanvasGroup> dialogCanvas;
    float dialogFadeTime = 0.25f;
    Engine::Ref<Engine::Label> btnLabelUpdate;
    Engine::Ref<Engine::Label> btnLabelAvailable;
    Engine::Ref<Engine::ScrollView> scrollContent;
    Engine::Ref<UiListAdapter> parameterList;
    Engine::Ref<Engine::Object> noDataText;
    Engine::Ref<Engine::Button> btnDelete;
    Engine::Ref<Engine::Button> btnUpdate;
    /// After the checked rows were deleted, and also after they were updated.
    Engine::WiredEvent<> onDeleteDone;

    void ShowDialog();
    void CloseDialog();
    /// Does nothing while the dialog is closed.
    void Refresh();
    void Populate();

    void SetDisplay(bool showUpdate);
    void SetDisplayUpdate() { SetDisplay(true); }
    void SetDisplayAvailable() { SetDisplay(false); }

    void DeleteSelected() { ForEachChecked(&Row::DeleteProduct); }
    void UdpateSelected() { ForEachChecked(&Row::UpdateProduct); }

    void OnBtnItemToggled();
    void OnBtnDeleteClicked();
    void OnBtnUpdateClicked();
    void OnBtnCancelClicked() { CloseDialog(); }

    static void Describe(Engine::Type<MorvanProductSettingsDialog>& type);

private:
    using Row = MorvanProductSettingsDialogItem;

    void OnEnabled() override;
    void OnDisabled() override;

    void AddRow(const Product& product, Engine::Object& object);
    void ForEachChecked(void (Row::*action)());

    std::vector<Engine::Ref<Row>> mParamItems;
    bool mIsVisible = false;
    bool mDisableRefresh = false;
};

} // namespace Morvana
