// Asking the system for the pages of a new buffer that is about to be written whole, in one
// request, instead of taking a page fault for each page as the writes first reach it. Where
// page faults are dear (a virtual machine that traps each one) this is most of the cost of
// filling new memory.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

namespace plat {

// Maps the whole pages inside [p, p + n) as written, without writing them; buffers under
// four pages are left alone (the request would cost about what it saves). Only an
// optimisation: a system without the request, or one that refuses it, leaves the pages to
// be mapped by the writes themselves.
inline void PrefaultForWriting(void* p, std::size_t n) {
#ifdef MADV_POPULATE_WRITE
    constexpr std::uintptr_t kPage = 4096;
    if (!p || n < 4 * kPage) return;
    const auto begin = (reinterpret_cast<std::uintptr_t>(p) + kPage - 1) & ~(kPage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(p) + n) & ~(kPage - 1);
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    (void)p;
    (void)n;
#endif
}

} // namespace plat
