/*
 * Keeps a chosen index, in a constant or a shared variable, and turns changes of it into refresh
 * tasks. With a variable, a write comes back through its onChanged event to Refresh; with a
 * constant, WriteValue calls Refresh itself. Enabling runs the set-up until it has once completed,
 * then subscribes and refreshes; disabling cancels the token and unsubscribes. The random
 * controller holds no choice of its own and works through the controller found beside it.
 */
#include "morvana/render/customizer/ABaseMorvanaCustomItemController.h"

#include "engine/base/Random.h"

using namespace Engine;

namespace Morvana {
namespace {

constexpr const char* kValueKey = "value";

std::optional<int> SavedChoice(const Json& node) {
    // Anything but a number yields nothing, so Deserialize returns false and leaves the choice
    // alone.
    return node[kValueKey].IsNumber() ? std::optional(node[kValueKey].AsInt()) : std::nullopt;
}

} // namespace

void ABaseMorvanaCustomItemController::SetValue(int index) {
    WriteValue(index);
}

Task<> ABaseMorvanaCustomItemController::WriteValue(int index) {
    const Task<int> count = Count();
    AWAIT(count);
    // With 5 items, 7 becomes 4 and -1 becomes 0. Next on the last item therefore lands on the
    // current value and ends below, without an event.
    index = Clamp(index, 0, count.Result() - 1);
    if (index == Value())
        co_return;
    mValue.Set(index);
    // A variable announces the change itself; refreshing here as well would apply the item twice.
    if (!mValue.HasValidVariable())
        Refresh();
    onValueChanged.Raise(index);
}

void ABaseMorvanaCustomItemController::SetVariableInt(Shared<IntVariable> variable) {
    // The same variable still counts as a change while the constant is in use, since it then has
    // to be switched on.
    if (variable == mValue.Variable && (!variable || !mValue.UseConstant))
        return;
    mValue.UseConstant = !variable;
    mValue.Variable = std::move(variable);
    Resubscribe();
    Refresh();
}

Task<int> ABaseMorvanaCustomItemController::GetObjectIndexAsync(std::string objectName, CancellationToken token) {
    const auto items = GetAllItemsInfoAsync(token);
    AWAIT(items);
    for (int index = 0; index < std::ssize(items.Result()); ++index) {
        const auto name = items.Result()[index]->GetObjectNameAsync();
        AWAIT(name);
        if (name.Result() == objectName)
            co_return index;
    }
    co_return -1;
}

Task<bool> ABaseMorvanaCustomItemController::GetItemStateAsync(int index, CancellationToken) {
    co_return index == Value();
}

Json ABaseMorvanaCustomItemController::Serialize() const {
    return Json::Object{{kValueKey, Value()}};
}

bool ABaseMorvanaCustomItemController::Deserialize(const Json& node) {
    const std::optional<int> choice = SavedChoice(node);
    if (choice)
        SetValue(*choice);
    return choice.has_value();
}

void ABaseMorvanaCustomItemController::OnEnabled() {
    OnEnableAsync(mTokenSource.Renew());
}

void ABaseMorvanaCustomItemController::OnDisabled() {
    mTokenSource.Cancel();
    Resubscribe();
}

Task<> ABaseMorvanaCustomItemController::OnEnableAsync(CancellationToken token) {
    AWAIT(InitAsync(token));
    // May come before the cancellation test, as Resubscribe checks for itself whether the
    // component is still enabled.
    Resubscribe();
    if (token.IsCancelled())
        co_return;
    // The local copy holds on to the task awaited here, because a later StartRefresh may replace
    // the member meanwhile.
    const Task<> refresh = mCurrentRefreshTask = RefreshAsync(nullptr, mTokenSource.Token());
    AWAIT(refresh);
}

Task<> ABaseMorvanaCustomItemController::InitAsync(CancellationToken token) {
    if (mIsInit)
        co_return;
    AWAIT(InitFunctionAsync(token));
    // A cancelled set-up does not count as done, so the next enabling runs it again.
    if (!token.IsCancelled())
        mIsInit = true;
}

void ABaseMorvanaCustomItemController::Refresh(Ref<AMorvanaData> sender) {
    // A change that arrives earlier is not lost: OnEnableAsync refreshes after the set-up with the
    // value held by then.
    if (mIsInit)
        StartRefresh(std::move(sender));
}

void ABaseMorvanaCustomItemController::TriggerOnControllerchanged() {
    // Goes past the mIsInit test in Refresh, so a derived class can call this during its own
    // set-up.
    StartRefresh(nullptr);
    if (onControllerChanged.Count() == 0)
        return;
    Log::Error("trigger change");
    onControllerChanged.Raise();
}

void ABaseMorvanaCustomItemController::StartRefresh(Ref<AMorvanaData> sender) {
    mCurrentRefreshTask = RefreshAsync(std::move(sender), mTokenSource.Token());
    if (mCurrentRefreshTask.HasFailed())
        Guarded([this] { mCurrentRefreshTask.Result(); });
}

void ABaseMorvanaCustomItemController::Resubscribe() {
    // mWatched remembers where the listener was added. mValue may already point to another
    // variable here, as it does when SetVariableInt calls.
    if (mWatched)
        mWatched->onChanged.Remove(this, &ABaseMorvanaCustomItemController::OnVariableChanged);
    mWatched = IsActiveAndEnabled() && mValue.HasValidVariable() ? mValue.Variable : nullptr;
    if (mWatched)
        mWatched->onChanged.Add(this, &ABaseMorvanaCustomItemController::OnVariableChanged);
}

void ABaseMorvanaCustomItemController::Describe(Type<ABaseMorvanaCustomItemController>& type) {
    using Self = ABaseMorvanaCustomItemController;
    type.Setting("mValue", &Self::mValue)
        .Property("Value", &Self::Value, &Self::SetValue)
        .Property("VariableInt", &Self::VariableInt, &Self::SetVariableInt)
        .Operation("Next", &Self::Next)
        .Operation("Previous", &Self::Previous);
}

Task<> RandomCustomizerController::Process() {
    if (!Controller())
        co_return;
    const Task<int> count = Controller()->Count();
    AWAIT(count);
    // The drawn index goes through the controller's SetValue, which clamps it to the items.
    SetValue(Random::Shared().Integer(0, count.Result()));
}

Json RandomCustomizerController::Serialize() const {
    // Controller is called first because it fills the cache that Value reads. With no controller
    // the entry holds no number, and Deserialize will refuse it.
    return Json::Object{{kValueKey, Controller() ? Json(Value()) : Json()}};
}

bool RandomCustomizerController::Deserialize(const Json& node) {
    const std::optional<int> choice = SavedChoice(node);
    if (choice)
        SetValue(*choice);
    return choice.has_value();
}

void RandomCustomizerController::OnEnabled() {
    if (processAtEnable)
        Process();
}

ABaseMorvanaCustomItemController* RandomCustomizerController::Controller() const {
    // Looked up on first use, and again whenever the cached reference is empty, so a controller
    // added later is still found.
    if (!mCachedController)
        mCachedController = Get<ABaseMorvanaCustomItemController>();
    return mCachedController.Get();
}

void RandomCustomizerController::SetValue(int index) {
    if (Controller())
        Controller()->SetValue(index);
}

void RandomCustomizerController::Describe(Type<RandomCustomizerController>& type) {
    type.Setting("processAtEnable", &RandomCustomizerController::processAtEnable)
        .Property("Value", &RandomCustomizerController::Value)
        .Operation("Process", [](RandomCustomizerController& random) { random.Process(); });
}

} // namespace Morvana
