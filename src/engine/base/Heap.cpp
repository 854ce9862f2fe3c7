#include "engine/base/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace Engine::Heap {
namespace {

constexpr std::size_t kRoom = std::size_t(512) << 20;
constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
/// Below the size of the blocks that the allocator maps apart from the heap (128 KiB).
constexpr std::size_t kHeapBlock = std::size_t(96) << 10;

std::atomic<bool> grown = false;

/// The heap grows, by the room, once a block no longer fits in it.
void Grow() {
    mallopt(M_TOP_PAD, int(kRoom));
    const void* top = sbrk(0);
    std::array<void*, 64> blocks{};
    std::size_t count = 0;
    while (count < blocks.size() && sbrk(0) == top)
        blocks[count++] = std::malloc(kHeapBlock);
    for (std::size_t index = 0; index < count; ++index)
        std::free(blocks[index]);
}

/// The kernel gives huge pages to a range that asks for them before it is touched. The heap's growths after this one
/// are ranges of their own, which ask nothing.
void AskForHugePages() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        if (!line.ends_with("[heap]") || std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR, &start, &end) != 2)
            continue;
        start = (start + kHugePage - 1) & ~(kHugePage - 1);
        if (start < end)
            madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    }
}

} // namespace

void GrowInHugePages() {
    if (grown.exchange(true))
        return;
    Grow();
    AskForHugePages();
}

void GiveBack() {
    malloc_trim(0);
    grown = false;
    GrowInHugePages();
}

} // namespace Engine::Heap
