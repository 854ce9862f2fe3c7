#pragma once

#include "engine/scene/WiredEvent.h"
#include "morvana/bindings/BindingComponent.h"

namespace Morvana {

/// Announces where a float variable lies relative to a range, ends included, and can keep it inside.
///
/// All four events are raised on enabling, and from then on only when their result changes.
class CheckFloatVariableRange : public BindingComponent {
public:
    Engine::Shared<FloatVariable> mValue;
    FloatReference mMin;
    FloatReference mMax;
    bool clampValue = false;
    Engine::WiredEvent<bool> onInRangeEvent;
    Engine::WiredEvent<bool> onNotInRangeEvent;
    Engine::WiredEvent<bool> onLowerBoundOrEqualEvent;
    Engine::WiredEvent<bool> onUpperBoundOrEqualEvent;

    bool InRange() const { return mInRange.value_or(false); }
    bool IsLowerBoundsOrEqual() const { return mIsLower.value_or(false); }
    bool IsUpperBoundsOrEqual() const { return mIsUpper.value_or(false); }
    void SetInRange(bool inRange);
    void SetIsLowerBoundsOrEqual(bool isLower);
    void SetIsUpperBoundsOrEqual(bool isUpper);

    void OnEnableFunction();
    void ProcessFunction();
    /// Does nothing while the bounds are crossed, as variables may be for a moment.
    void ClampFunction();

    static void Describe(Engine::Type<CheckFloatVariableRange>& type);

private:
    void OnEnabled() override;

    // Empty until announced.
    std::optional<bool> mInRange;
    std::optional<bool> mIsLower;
    std::optional<bool> mIsUpper;
};

} // namespace Morvana
