/*
 * Answers a customizer panel from a set of item assets held in memory, so none of the tasks here
 * has to wait for anything. A choice comes in through SetItemAsync, which stores the index with
 * SetValue, and RefreshAsync later turns the stored value into an item and passes it to Apply. The
 * set may be null, which ItemCount reports as 0.
 */
#pragma once

#include "morvana/render/customizer/ABaseMorvanaCustomItemController.h"
#include "morvana/toolbox/text/LocalizedString.h"

namespace Morvana {

/// A controller over a set of item assets. It answers everything at once, and leaves only the applying to a subclass.
template <class Item, class Set>
class AMorvanaCustomItemController : public ABaseMorvanaCustomItemController {
public:
    Engine::Shared<Set> mItemSet;
    Engine::Shared<Engine::Sprite> mImage;
    ColorReference mTint{Engine::Colors::kWhite};
    LocalizedString mTitle;
    LocalizedString mDescrption;

    Engine::Shared<Set> ItemSet() const { return mItemSet; }

    // The exchange hands back the former set, so assigning the same set again does not refresh.
    void SetItemSet(Engine::Shared<Set> items) {
        if (std::exchange(mItemSet, items) != items)
            Refresh();
    }

    Engine::Task<int> Count() override { co_return ItemCount(); }

    Engine::Task<std::vector<CustomItemInfo>> GetAllItemsInfoAsync(Engine::CancellationToken) override {
        std::vector<CustomItemInfo> infos;
        for (int index = 0; index < ItemCount(); ++index)
            infos.push_back((*mItemSet)[index]->AsInfo());
        co_return infos;
    }

    // The index must lie within 0 and ItemCount() - 1 and a set must be present, since nothing is
    // clamped here.
    Engine::Task<CustomItemInfo> GetItemInfoAsync(int index, Engine::CancellationToken) override {
        co_return (*mItemSet)[index]->AsInfo();
    }

    // Only switching on counts: a request to switch an item off leaves the value as it is, so the
    // present choice stays.
    Engine::Task<> SetItemAsync(int index, bool state, Engine::CancellationToken) override {
        if (state)
            SetValue(index);
        co_return;
    }

    bool IsReady() const override { return true; }
    Engine::Task<Engine::Shared<Engine::Sprite>> Image() override { co_return mImage; }
    Engine::Task<Engine::Color> Tint() override { co_return mTint.Value(); }
    Engine::Task<std::string> Title() override { co_return mTitle.ToString(); }
    Engine::Task<std::string> Description() override { co_return mDescrption.ToString(); }

    static void Describe(Engine::Type<AMorvanaCustomItemController>& type) {
        using Self = AMorvanaCustomItemController;
        type.template Inherits<ABaseMorvanaCustomItemController>()
            .Setting("mItemSet", &Self::mItemSet)
            .Setting("mImage", &Self::mImage)
            .Setting("mTint", &Self::mTint)
            .Setting("mTitle", &Self::mTitle)
            .Setting("mDescrption", &Self::mDescrption)
            .Property("ItemSet", &Self::ItemSet, &Self::SetItemSet);
    }

protected:
    virtual void Apply(const Item& item) = 0;

    int ItemCount() const { return mItemSet ? mItemSet->Count() : 0; }

    Engine::Task<> InitFunctionAsync(Engine::CancellationToken) override { co_return; }

    Engine::Task<> RefreshAsync(Engine::Ref<AMorvanaData>, Engine::CancellationToken token) override {
        // Checked before Apply, so a cancelled refresh leaves the scene untouched.
        token.ThrowIfCancelled();
        // The value may not fit the present set. With 3 items, 7 applies item 2 and -1 applies
        // item 0, while the stored value stays unchanged. An empty set applies nothing.
        if (ItemCount() > 0)
            Apply(*(*mItemSet)[Engine::Clamp(Value(), 0, ItemCount() - 1)]);
        co_return;
    }
};

} // namespace Morvana
