#pragma once

#include "engine/ui/text/Label.h"

namespace Morvana {

// Components that show a text take a plain label, a rich one, or both.

/// Writes those that are set.
void WriteLabels(const Engine::Ref<Engine::Label>& first, const Engine::Ref<Engine::Label>& second,
                 const std::string& text);
/// The text of the first that is set, else the empty text.
std::string ReadLabels(const Engine::Ref<Engine::Label>& first, const Engine::Ref<Engine::Label>& second);

} // namespace Morvana
