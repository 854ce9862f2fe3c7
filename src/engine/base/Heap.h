#pragma once

/// The C heap, as a program that draws in software wants it.
namespace Engine::Heap {

/// Grows the heap well ahead of need and asks the kernel to back it with huge pages: memory that is touched for the
/// first time costs a fault for each page, and the first frame of a large model touches hundreds of megabytes. The
/// room costs no memory until it is touched; where the kernel gives no huge pages, nothing changes. Done once, until
/// `GiveBack`.
void GrowInHugePages();

/// Gives the freed memory back to the system, and grows the heap again as above.
void GiveBack();

} // namespace Engine::Heap
