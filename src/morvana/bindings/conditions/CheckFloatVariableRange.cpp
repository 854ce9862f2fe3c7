/*
 * Compares a float variable with two bounds and raises an event for each answer that differs from
 * the last one announced. Enabling forgets the old answers, evaluates once and then follows the
 * value and both bounds, each of which leads back to `ProcessFunction`.
 */
#include "morvana/bindings/conditions/CheckFloatVariableRange.h"

using namespace Engine;

namespace Morvana {

void CheckFloatVariableRange::SetInRange(bool inRange) {
    // An empty optional equals neither true nor false, so the first answer after enabling is
    // announced even if it is false.
    if (std::exchange(mInRange, inRange) == inRange)
        return;
    onInRangeEvent.Raise(inRange);
    onNotInRangeEvent.Raise(!inRange);
}

void CheckFloatVariableRange::SetIsLowerBoundsOrEqual(bool isLower) {
    if (std::exchange(mIsLower, isLower) != isLower)
        onLowerBoundOrEqualEvent.Raise(isLower);
}

void CheckFloatVariableRange::SetIsUpperBoundsOrEqual(bool isUpper) {
    if (std::exchange(mIsUpper, isUpper) != isUpper)
        onUpperBoundOrEqualEvent.Raise(isUpper);
}

void CheckFloatVariableRange::OnEnabled() {
    // The first evaluation may write a clamped value, so it runs before this component listens to
    // that variable.
    OnEnableFunction();
    Follow(mValue, &CheckFloatVariableRange::ProcessFunction);
    Follow(mMin, &CheckFloatVariableRange::ProcessFunction);
    Follow(mMax, &CheckFloatVariableRange::ProcessFunction);
}

void CheckFloatVariableRange::OnEnableFunction() {
    mInRange = mIsLower = mIsUpper = std::nullopt;
    ProcessFunction();
}

void CheckFloatVariableRange::ProcessFunction() {
    if (!mValue)
        return;
    // Clamping comes first, so the answers describe the corrected value. In a range of 0 to 10, 12
    // becomes 10, which is in range and at the upper bound; unclamped, it is out of range but
    // still counts as upper.
    ClampFunction();
    SetInRange(mMin.Value() <= mValue->Value() && mValue->Value() <= mMax.Value());
    SetIsLowerBoundsOrEqual(mValue->Value() <= mMin.Value());
    SetIsUpperBoundsOrEqual(mValue->Value() >= mMax.Value());
}

void CheckFloatVariableRange::ClampFunction() {
    if (clampValue && mValue && mMin.Value() <= mMax.Value())
        mValue->Set(Clamp(mValue->Value(), mMin.Value(), mMax.Value()));
}

void CheckFloatVariableRange::Describe(Type<CheckFloatVariableRange>& type) {
    using Self = CheckFloatVariableRange;
    type.Setting("mValue", &Self::mValue)
        .Setting("mMin", &Self::mMin)
        .Setting("mMax", &Self::mMax)
        .Setting("clampValue", &Self::clampValue)
        .Setting("onInRangeEvent", &Self::onInRangeEvent)
        .Setting("onNotInRangeEvent", &Self::onNotInRangeEvent)
        .Setting("onLowerBoundOrEqualEvent", &Self::onLowerBoundOrEqualEvent)
        .Setting("onUpperBoundOrEqualEvent", &Self::onUpperBoundOrEqualEvent)
        .Property("InRange", &Self::InRange, &Self::SetInRange)
        .Property("IsLowerBoundsOrEqual", &Self::IsLowerBoundsOrEqual, &Self::SetIsLowerBoundsOrEqual)
        .Property("IsUpperBoundsOrEqual", &Self::IsUpperBoundsOrEqual, &Self::SetIsUpperBoundsOrEqual);
}

} // namespace Morvana
