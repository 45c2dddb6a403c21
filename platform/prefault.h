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
    if (end <= begin) return;
    // Memory given back by the allocator is mapped already, and asking again would walk
    // every page for nothing; new memory comes at the end of the heap or in a new mapping,
    // so a mapped last page stands for a buffer that needs nothing.
    unsigned char last = 0;
    if (::mincore(reinterpret_cast<void*>(end - kPage), kPage, &last) == 0 && (last & 1) != 0) return;
    ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    (void)p;
    (void)n;
#endif
}

} // namespace plat
