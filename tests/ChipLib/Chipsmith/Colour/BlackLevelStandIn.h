#pragma once
// Include in one source of a test program only: it stands in for the
// library's black level, counting its runs, so a test sees when it runs and
// the fixed-OE words its OE recalculation would otherwise rewrite.
inline int g_blackRuns = 0;

extern "C" int calcBlack() {
    ++g_blackRuns;
    return 0;
}
