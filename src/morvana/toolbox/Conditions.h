#pragma once

namespace Morvana {

/// When a trigger component acts on something passing through its volume.
enum class ColliderTriggerCondition { None = 0, OnEnter = 1, OnExit = 2, OnEnterAndExit = 3 };

/// When a component acts on its object being switched on or off.
enum class ActiveCondition { None = 0, OnEnable = 1, OnDisable = 2, OnEnableAndDisable = 3 };

constexpr bool ActsOnEnter(ColliderTriggerCondition condition) {
    return condition == ColliderTriggerCondition::OnEnter || condition == ColliderTriggerCondition::OnEnterAndExit;
}

constexpr bool ActsOnExit(ColliderTriggerCondition condition) {
    return condition == ColliderTriggerCondition::OnExit || condition == ColliderTriggerCondition::OnEnterAndExit;
}

constexpr bool ActsOnEnable(ActiveCondition condition) {
    return condition == ActiveCondition::OnEnable || condition == ActiveCondition::OnEnableAndDisable;
}

constexpr bool ActsOnDisable(ActiveCondition condition) {
    return condition == ActiveCondition::OnDisable || condition == ActiveCondition::OnEnableAndDisable;
}

} // namespace Morvana
