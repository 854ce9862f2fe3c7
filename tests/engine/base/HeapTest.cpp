/*
 * Asks for a heap grown ahead in huge pages, reads back from the kernel how much of it is marked
 * so, and checks that the mark survives giving memory back. The calls must run in that order,
 * since the last check concerns the heap that the first one grew.
 */
#include "engine/base/Heap.h"
#include "engine/base/Files.h"
#include "support/Heap.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <string>

using namespace Engine;
using Testing::kLibraryHeap;

namespace {

/// The bytes of the heap's ranges that ask for huge pages.
std::uintmax_t HugeHeapBytes() {
    std::ifstream smaps("/proc/self/smaps");
    std::uintmax_t bytes = 0;
    std::uintmax_t range = 0;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        // Only the line that opens a range has two hex numbers joined by a dash. A detail line
        // such as "AnonHugePages:" yields at most one, so the current range is kept until its
        // VmFlags line.
        if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR, &start, &end) == 2)
            range = line.ends_with("[heap]") ? end - start : 0;
        else if (line.starts_with("VmFlags:") && line.find(" hg") != std::string::npos)
            bytes += range;
    }
    return bytes;
}

TEST(Heap, IsGrownAheadInHugePagesAndAgainOnceItGaveMemoryBack) {
    if (!kLibraryHeap)
        GTEST_SKIP() << "the sanitizer's allocator has no heap of the C library's";
    if (Files::ReadText("/sys/kernel/mm/transparent_hugepage/enabled").find("[never]") != std::string::npos)
        GTEST_SKIP() << "the kernel gives no huge pages";
    Heap::GrowInHugePages();
    EXPECT_GE(HugeHeapBytes(), std::uintmax_t(256) << 20);
    Heap::GiveBack();
    EXPECT_GE(HugeHeapBytes(), std::uintmax_t(256) << 20);
}

} // namespace
