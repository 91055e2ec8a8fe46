#pragma once
// The black level: the delta K search that keeps the black time of a field
// inside a window, the window file "black.txt" and the field clock counts of
// every chip family.
#include <cstddef>

#include "ChipsmithExport.h"

// Black window in nanoseconds: the black time must lie above target and
// less than tolerance past it.
struct BlackWindow {
    int target;
    int tolerance;
};

// The first line of a "black.txt": "target,tolerance", decimal integers from
// 0 to INT_MAX. A target alone sets the target and keeps the tolerance; false
// (the window as it was) when no target can be read.
CHIPSMITH_EXPORT bool ParseBlackWindow(const char* text, size_t length, BlackWindow* window);
// The window from "black.txt" in the library's folder, or the one given.
CHIPSMITH_EXPORT BlackWindow ReadBlackWindow(BlackWindow defaults);

// How a member searches.
struct BlackRule {
    BlackWindow window;
    bool readFile;
    bool threeD;    // the 3D gap is subtracted from the black time
    bool lowStart;  // the climb of a start already at or below the target
};

// Steps of one search at most; past them the best delta K found is kept.
constexpr int kBlackMaxSteps = 200;

// The search over delta K: every step sets m_dDeltaK, asks clocks(context)
// for the field clock count and forms the black time. Leaves the result in
// m_dDeltaK; answers the number of steps taken.
CHIPSMITH_EXPORT int BlackSearch(const BlackRule& rule, double (*clocks)(void*), void* context);
// Black time in nanoseconds of a field of n clocks.
CHIPSMITH_EXPORT double BlackTime(double n, bool threeD);

// Field clock counts of the image as it stands.
CHIPSMITH_EXPORT double BlackClocks9929();
CHIPSMITH_EXPORT double BlackClocks9930();
CHIPSMITH_EXPORT double BlackClocks9930v5();
CHIPSMITH_EXPORT double BlackClocks9961();
CHIPSMITH_EXPORT double BlackClocks9919();
CHIPSMITH_EXPORT double BlackClocks9931(bool rowDecoder973x);
CHIPSMITH_EXPORT double BlackClocks9935();
CHIPSMITH_EXPORT double BlackClocks9935v9();

extern "C" {
CHIPSMITH_EXPORT int calcBlack_9929();
CHIPSMITH_EXPORT int calcBlack_9930();
CHIPSMITH_EXPORT int calcBlack_9930v5();
CHIPSMITH_EXPORT int calcBlack_9961();
CHIPSMITH_EXPORT int calcBlack_9919();
CHIPSMITH_EXPORT int calcBlack_9931();
CHIPSMITH_EXPORT int calcBlack_9931_973x();
CHIPSMITH_EXPORT int calcBlack_9935();
CHIPSMITH_EXPORT int calcBlack_9935_v9();
}
