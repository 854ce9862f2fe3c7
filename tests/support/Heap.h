#pragma once

namespace Testing {

/// Whether the C library's allocator serves the heap. Under the address sanitizer its own allocator stands in: it has
/// no heap to grow, keeps what is freed on purpose and counts nothing in `mallinfo2`, so that what the C library's heap
/// holds is not to be seen.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kLibraryHeap = false;
#elif defined(__has_feature)
inline constexpr bool kLibraryHeap = !__has_feature(address_sanitizer);
#else
inline constexpr bool kLibraryHeap = true;
#endif

} // namespace Testing
