#include "engine/base/Ref.h"

#include "engine/base/TypeName.h"

#include <atomic>
#include <stdexcept>

namespace Engine {

namespace {

std::atomic<std::uint64_t> lastId = 0;

void Release(Detail::Anchor* anchor) {
    if (anchor && --anchor->users == 0)
        delete anchor;
}

} // namespace

void Detail::ThrowEmptyReference(const std::type_info& pointerType) {
    std::string name = ShortTypeName(pointerType);
    name.pop_back();
    throw std::logic_error("A reference to " + name + " is not set, or its target was destroyed");
}

Trackable::Trackable() : mAnchor(new Detail::Anchor{this, ++lastId, 1}) {}

Trackable::~Trackable() {
    Expire();
    Release(mAnchor);
}

AnyRef::~AnyRef() {
    Release(mAnchor);
}

} // namespace Engine
