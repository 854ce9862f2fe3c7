#pragma once

#include "engine/scene/Object.h"

/// How a script names things: by a path from the root, by the end of one ("ModeBar/Fly"), with "//" for any number of
/// steps ("Dialog//Close"), or by an asset's path. Of several objects that fit, the one that is active is meant.
namespace Morvana::Targets {

struct Target {
    Engine::Ref<Engine::Entity> entity;
    Engine::AnyShared owner; ///< Keeps an asset loaded.
};

/// Throws `ScriptFailure` when nothing fits, or several things do.
Target Find(std::string_view path);
Engine::Object& FindObject(std::string_view path);

/// Where a finger would go for it, when that is on the screen.
std::optional<Engine::Vector2> OnScreen(const Engine::Object& object);
/// Where a finger would go for it: the middle of its rectangle, or of its meshes as the front camera sees them.
/// Throws `ScriptFailure` when it is inactive or off the screen.
Engine::Vector2 ScreenPosition(const Engine::Object& object);

/// Throws `ScriptFailure` unless a finger put at `place` would reach the object now: no screen drawn over the object's
/// takes it there, and no canvas group holds the object off. A thing of the scene must have no UI in front of it.
void RequireReachable(const Engine::Object& object, Engine::Vector2 place);

/// One line for the object and for each below it, with their components.
void PrintTree(const Engine::Object& object, int depth = 0);

} // namespace Morvana::Targets
