/*
 * Both functions share one atomic number, zero until first set.
 */
#include "CustomID.h"

#include <atomic>

static std::atomic<int> s_customID{0};

__attribute__((weak)) void g_SetCustomID(int id) {
    s_customID = id;
}

__attribute__((weak)) int g_GetCustomID() {
    return s_customID;
}
