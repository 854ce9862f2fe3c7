/*
 * Treats two optional labels as one text field; on reading, a first label that is set wins even if
 * its text is empty.
 */
#include "morvana/ui/Labels.h"

using namespace Engine;

namespace Morvana {

void WriteLabels(const Ref<Label>& first, const Ref<Label>& second, const std::string& text) {
    for (Label* label : {first.Get(), second.Get()})
        if (label)
            label->SetText(text);
}

std::string ReadLabels(const Ref<Label>& first, const Ref<Label>& second) {
    return first ? first->Text() : second ? second->Text() : "";
}

} // namespace Morvana
