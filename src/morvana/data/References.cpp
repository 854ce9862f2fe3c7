/*
 * Exposes the status and its inversion as two settings, so either can link to a variable.
 */
#include "morvana/data/References.h"

using namespace Engine;

namespace Morvana {

void BooleanStatusReference::Describe(Type<BooleanStatusReference>& type) {
    type.Setting("_status", &BooleanStatusReference::_status).Setting("_invert", &BooleanStatusReference::_invert);
}

} // namespace Morvana
