#include "morvana/media/Register.h"

#include "engine/reflect/Type.h"

using namespace Engine;

namespace Morvana {

void RegisterMedia() {}

} // namespace Morvana
