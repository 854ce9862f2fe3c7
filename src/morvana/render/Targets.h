#pragma once

#include "engine/render/MeshRenderer.h"

namespace Morvana {

using ObjectList = std::vector<Engine::Ref<Engine::Object>>;

/// The renderers at or under `targets`, each once and in order, less those at or under `ignored`.
std::vector<Engine::Ref<Engine::MeshRenderer>> RenderersUnder(const ObjectList& targets, const ObjectList& ignored = {},
                                                              Engine::Search search = Engine::Search::ActiveOnly);

} // namespace Morvana
