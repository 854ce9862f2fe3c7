#pragma once

#include "morvana/validation/AMorvanaSceneModule.h"

/// Checks of a building model's structure. Each posts its findings on the card of the module that asks.
namespace Morvana::UnitTesting {

/// The names of a node's children, whether they match or not; none for no node.
std::vector<NodeName> GetLevels(const AMorvanaSceneModule& sceneModule, const Engine::Object* root);

/// Counts the floors. False only when there is no building node at all.
bool IsBuildingLevelsValid(AMorvanaSceneModule& sceneModule, Engine::Object& project);

/// Whether every floor has a highlight of its own. Highlights without a floor are reported, but allowed.
bool IsHighlightsCountMatchWithBuildingLevels(AMorvanaSceneModule& sceneModule, Engine::Object& project);

void IsAxonometryStructureValid(AMorvanaSceneModule& sceneModule, Engine::Object& building);

} // namespace Morvana::UnitTesting
