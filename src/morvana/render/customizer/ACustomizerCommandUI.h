#pragma once

#include "engine/scene/WiredEvent.h"
#include "engine/ui/events/Handlers.h"
#include "morvana/render/customizer/ABaseMorvanaCustomItemController.h"

namespace Morvana {

class ACustomizerCommandUI;

/// An entry that shows one item of a customizer panel, and asks for it when clicked.
class ACustomizerCommandItemUI : public Engine::Component, public Engine::ClickHandler {
public:
    int mItemIdx = 0;
    Engine::Ref<ACustomizerCommandUI> mCommand;

    void Init(int index, ACustomizerCommandUI& command);
    /// Fills the widgets, and from then on follows the panel and the language; once, however often it is called.
    void Register();
    void Unregister();

    virtual void OnPointerClick(Engine::PointerEvent& event);
    virtual Engine::Task<> RefreshUiAsync() = 0;
    /// The choice has changed.
    virtual void OnItemsChanged() = 0;

    static void Describe(Engine::Type<ACustomizerCommandItemUI>& type);

private:
    void OnEnabled() override { Register(); }
    void OnDisabled() override { Unregister(); }
    void OnClick(Engine::PointerEvent& event) override { OnPointerClick(event); }
    void OnLanguageChanged() { RefreshUiAsync(); }
};

/// A panel that lists the items of one customizer controller, and routes clicks to it.
class ACustomizerCommandUI : public Engine::Component {
public:
    /// The entry for items that bring none of their own.
    Engine::Prototype<> blueprintModel;
    Engine::Ref<Engine::Object> parentTransform;
    /// An entry outside the list that shows the chosen item.
    Engine::Ref<ACustomizerCommandItemUI> currentItem;
    /// Raised after a list with at least one entry was built.
    Engine::WiredEvent<> onNewList;
    /// Bound at the first enable.
    Engine::Ref<ABaseMorvanaCustomItemController> mController;
    Engine::Event<> onItemsChanged;

    Engine::Ref<ABaseMorvanaCustomItemController> Controller() const { return mCurrentController; }
    void SetController(Engine::Ref<ABaseMorvanaCustomItemController> controller);
    const std::vector<Engine::Ref<ACustomizerCommandItemUI>>& Entries() const { return mInstanciatedList; }

    // Without a controller these give 0, nothing or false.
    Engine::Task<int> Count();
    int CurrentSelected() const { return mCurrentController ? mCurrentController->Value() : 0; }
    Engine::Task<CustomItemInfo> GetItemInfoAsync(int index);
    Engine::Task<bool> GetItemStateAsync(int index);

    /// Builds the whole panel again.
    void RefreshController();
    /// Shows the present choice.
    void RefreshItems();
    void Clear();
    Engine::Task<> PopulateAsync();

    virtual void OnItemClick(int index) = 0;
    /// Fills the widgets that describe the controller itself.
    virtual void RefreshUI() = 0;

    static void Describe(Engine::Type<ACustomizerCommandUI>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    /// Cancelled for good at the first disable.
    Engine::CancellationToken Token() const { return mSource.Token(); }

private:
    Engine::Task<Engine::Ref<ACustomizerCommandItemUI>> CreateItem(int index);
    void Subscribe();
    void Unsubscribe();

    Engine::Ref<ABaseMorvanaCustomItemController> mCurrentController;
    std::vector<Engine::Ref<ACustomizerCommandItemUI>> mInstanciatedList;
    Engine::CancellationSource mSource;
    bool mIsInit = false;
};

} // namespace Morvana
