#pragma once

#include "morvana/render/customizer/CustomItems.h"

namespace Morvana {

/// Holds the choice of one item for one spot of a scene, and has it applied while it is enabled.
///
/// A controller may answer later; one that answers at once does all its work inside the call that asked for it.
class ABaseMorvanaCustomItemController : public Engine::Component, public ISerializableData {
public:
    IntReference mValue;
    /// Raised by `SetValue`, not by a write to the variable.
    Engine::Event<int> onValueChanged;
    /// The list of items has changed.
    Engine::Event<> onControllerChanged;

    int Value() const { return mValue.Value(); }
    /// Clamps to the items, as soon as their count is known; without any the choice becomes -1.
    void SetValue(int index);
    void Next() { SetValue(Engine::TruncateToInt(Value() + 1.0)); }
    void Previous() { SetValue(Engine::TruncateToInt(Value() - 1.0)); }

    Engine::Shared<IntVariable> VariableInt() const { return mValue.Variable; }
    /// With none, the constant holds the choice.
    void SetVariableInt(Engine::Shared<IntVariable> variable);

    bool IsInit() const { return mIsInit; }
    bool IsRefreshRunning() const { return !mCurrentRefreshTask.IsDone(); }

    /// The first item whose asset has exactly that name, or -1.
    Engine::Task<int> GetObjectIndexAsync(std::string objectName, Engine::CancellationToken token = {});

    virtual Engine::Task<int> Count() = 0;
    virtual Engine::Task<bool> GetItemStateAsync(int index, Engine::CancellationToken token);
    virtual Engine::Task<std::vector<CustomItemInfo>> GetAllItemsInfoAsync(Engine::CancellationToken token) = 0;
    virtual Engine::Task<CustomItemInfo> GetItemInfoAsync(int index, Engine::CancellationToken token) = 0;
    /// What a click on an item asks for.
    virtual Engine::Task<> SetItemAsync(int index, bool state, Engine::CancellationToken token) = 0;
    virtual bool IsReady() const = 0;

    // How the controller describes itself.
    virtual Engine::Task<Engine::Shared<Engine::Sprite>> Image() = 0;
    virtual Engine::Task<Engine::Color> Tint() = 0;
    virtual Engine::Task<std::string> Title() = 0;
    virtual Engine::Task<std::string> Description() = 0;

    std::string DataKey() const override { return GetObject().Name(); }
    Engine::Json Serialize() const override;
    bool Deserialize(const Engine::Json& node) override;

    static void Describe(Engine::Type<ABaseMorvanaCustomItemController>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    virtual Engine::Task<> OnEnableAsync(Engine::CancellationToken token);
    /// The controller's own set-up, done once.
    virtual Engine::Task<> InitFunctionAsync(Engine::CancellationToken token) = 0;
    /// Applies the chosen item. `sender` is the variable whose change asked for it, if one did.
    virtual Engine::Task<> RefreshAsync(Engine::Ref<AMorvanaData> sender, Engine::CancellationToken token) = 0;

    Engine::Task<> InitAsync(Engine::CancellationToken token);
    /// Does nothing before the set-up is done.
    void Refresh(Engine::Ref<AMorvanaData> sender = nullptr);
    void TriggerOnControllerchanged();

private:
    Engine::Task<> WriteValue(int index);
    void StartRefresh(Engine::Ref<AMorvanaData> sender);
    void OnVariableChanged(AMorvanaData& sender) { Refresh(sender); }
    /// Listens to the variable in use while enabled, and to no other.
    void Resubscribe();

    bool mIsInit = false;
    Engine::Shared<IntVariable> mWatched;
    Engine::Task<> mCurrentRefreshTask;
    Engine::CancellationSource mTokenSource;
};

/// Picks at random for the controller beside it.
class RandomCustomizerController : public Engine::Component, public ISerializableData {
public:
    bool processAtEnable = false;

    /// -1 until a controller has been found.
    int Value() const { return mCachedController ? mCachedController->Value() : -1; }
    Engine::Task<> Process();

    std::string DataKey() const override { return GetObject().Name(); }
    Engine::Json Serialize() const override;
    bool Deserialize(const Engine::Json& node) override;

    static void Describe(Engine::Type<RandomCustomizerController>& type);

private:
    void OnEnabled() override;
    ABaseMorvanaCustomItemController* Controller() const;
    void SetValue(int index);

    mutable Engine::Ref<ABaseMorvanaCustomItemController> mCachedController;
};

} // namespace Morvana
