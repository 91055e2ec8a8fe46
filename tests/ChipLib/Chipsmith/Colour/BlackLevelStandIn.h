#pragma once
// Include in one source of a test program only: it takes the place of the
// library's black level to count its runs, and hands each run on to the
// library's own, so the cases see what the real search does. A case that
// checks the fixed-OE words the search would rewrite, or one whose search
// would run too long, sets g_realBlack to false for itself.
#include <dlfcn.h>

inline int g_blackRuns = 0;
inline bool g_realBlack = true;

extern "C" int calcBlack() {
    ++g_blackRuns;
    if (!g_realBlack) return 0;
    using Fn = int (*)();
    static const Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "calcBlack"));
    return real != nullptr ? real() : -1;
}
