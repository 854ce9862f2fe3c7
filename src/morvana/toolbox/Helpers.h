#pragma once

#include "engine/scene/Component.h"

namespace Morvana::Helpers {

/// Routines for the caller to start. The first end of frame is that of the present frame.
Engine::Routine InvokeWaitEndFrame(std::function<void()> action, int framesToWait);
Engine::Routine InvokeWaitForSecond(std::function<void()> action, float seconds);

/// In powers of 1024, with French unit symbols: "1.5 Ko".
std::string FormattedDataSize(std::int64_t byteCount, std::string_view specifier = "G3");

/// In degrees; anticlockwise is positive.
inline float SignedAngle(Engine::Vector2 a, Engine::Vector2 b) {
    return Engine::SignedAngle(a, b);
}

/// Adds a component of the original's class, with its settings. Gives nothing if that is not a `T`.
template <class T>
T* CopyComponent(const Engine::Component& original, Engine::Object& destination) {
    const auto copySettings = [&](Engine::Component& copy) { Engine::CopySettings(copy, original); };
    return dynamic_cast<T*>(&destination.Add(original.GetType(), copySettings));
}

/// The first component of exactly the model's class on `target`, else a new one, with the model's settings copied on.
Engine::Component& AddOrReplace(Engine::Object& target, const Engine::Component& model);

} // namespace Morvana::Helpers
