#pragma once

#include "engine/render/Rendering.h"

namespace Engine {

/// Covers everything that `SceneDrawer` reads: whatever it comes to depend on must be added here too.
Fingerprint FingerprintOfScene(std::span<const Ref<Camera>> cameras, std::span<const MeshDraw> extras);

} // namespace Engine
