#pragma once
// The place of a virtual function in its class's table, read from the
// Itanium pointer-to-member form (1 + the slot's byte offset).
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__GNUC__) && !defined(_WIN32)
#define FENX_HAS_VIRTUAL_SLOT 1

namespace fenxtest {

template <typename F>
long VirtualSlot(F f) {
    struct {
        std::uintptr_t ptr;
        std::ptrdiff_t adj;
    } raw;
    static_assert(sizeof(f) == sizeof(raw), "Itanium member pointer");
    std::memcpy(&raw, &f, sizeof(raw));
    return long((raw.ptr - 1) / sizeof(void*));
}

}  // namespace fenxtest
#endif
