#pragma once

#include "engine/base/Json.h"
#include "engine/base/PerRun.h"

namespace Morvana {

/// The fields of the login service's last accepted reply; null before a sign-in and after a logout.
inline Engine::PerRun<Engine::Json> USER_INFO;

} // namespace Morvana
