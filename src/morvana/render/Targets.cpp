/*
 * Gathers mesh renderers from a list of objects into one flat list without repeats.
 */
#include "morvana/render/Targets.h"

#include <algorithm>
#include <unordered_set>

using namespace Engine;

namespace Morvana {

std::vector<Ref<MeshRenderer>> RenderersUnder(const ObjectList& targets, const ObjectList& ignored, Search search) {
    std::vector<Ref<MeshRenderer>> renderers;
    // Targets may overlap: if both a parent and its child are listed, the child's renderers turn
    // up twice. The set only detects repeats; the vector keeps the order.
    std::unordered_set<const MeshRenderer*> seen;
    for (const Ref<Object>& target : targets) {
        if (!target)
            continue;
        for (MeshRenderer* renderer : target->GetAllInChildren<MeshRenderer>(search)) {
            // Empty entries in the ignored list match nothing. The search mode applies to the
            // targets, not to this test.
            const auto holdsIt = [&](const Ref<Object>& root) { return root && renderer->GetObject().IsWithin(*root); };
            if (std::ranges::none_of(ignored, holdsIt) && seen.insert(renderer).second)
                renderers.emplace_back(renderer);
        }
    }
    return renderers;
}

} // namespace Morvana
