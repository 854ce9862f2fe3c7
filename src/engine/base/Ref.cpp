#include "engine/base/Ref.h"

#include "engine/base/TypeName.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define MORVANA_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define MORVANA_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#endif
#endif
#ifndef MORVANA_POISON
#define MORVANA_POISON(address, size) ((void)(address), (void)(size))
#define MORVANA_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace Engine {

namespace {

std::atomic<std::uint64_t> lastId = 0;

/// Anchors are small and many, and a loop over references reads them one after the other: they are kept side by side
/// in blocks, where the heap would scatter them among their targets. Each thread takes them from a pool of its own,
/// and gives back to its own pool those that it releases, wherever they came from.
class AnchorPool {
public:
    static AnchorPool& OfThisThread() {
        thread_local AnchorPool* const pool = Register(std::make_unique<AnchorPool>());
        return *pool;
    }

    Detail::Anchor* Take(Trackable* target) {
        Detail::Anchor* anchor = mFree;
        if (anchor) {
            MORVANA_UNPOISON(anchor, sizeof(Detail::Anchor));
            mFree = anchor->nextFree;
        } else {
            if (mUsedInLast == kBlock) {
                mBlocks.push_back(std::make_unique<Detail::Anchor[]>(kBlock));
                mUsedInLast = 0;
            }
            anchor = &mBlocks.back()[mUsedInLast++];
        }
        anchor->target = target;
        anchor->id = ++lastId;
        anchor->users = 1;
        anchor->mark = false;
        return anchor;
    }

    void Give(Detail::Anchor* anchor) {
        anchor->nextFree = std::exchange(mFree, anchor);
        // A free anchor is as good as freed memory: the address sanitizer reports whoever still reads it.
        MORVANA_POISON(anchor, sizeof(Detail::Anchor));
    }

private:
    static constexpr std::size_t kBlock = 1024;

    /// Pools are never destroyed: the anchors of a thread that ended may still be in use.
    static AnchorPool* Register(std::unique_ptr<AnchorPool> pool) {
        static auto* const mutex = new std::mutex;
        static auto* const pools = new std::vector<std::unique_ptr<AnchorPool>>;
        const std::lock_guard lock(*mutex);
        return pools->emplace_back(std::move(pool)).get();
    }

    std::vector<std::unique_ptr<Detail::Anchor[]>> mBlocks;
    std::size_t mUsedInLast = kBlock;
    Detail::Anchor* mFree = nullptr;
};

void Release(Detail::Anchor* anchor) {
    if (anchor && --anchor->users == 0)
        AnchorPool::OfThisThread().Give(anchor);
}

} // namespace

void Detail::ThrowEmptyReference(const std::type_info& pointerType) {
    std::string name = ShortTypeName(pointerType);
    name.pop_back();
    throw std::logic_error("A reference to " + name + " is not set, or its target was destroyed");
}

Trackable::Trackable() : mAnchor(AnchorPool::OfThisThread().Take(this)) {}

Trackable::~Trackable() {
    Expire();
    Release(mAnchor);
}

AnyRef::~AnyRef() {
    Release(mAnchor);
}

} // namespace Engine
