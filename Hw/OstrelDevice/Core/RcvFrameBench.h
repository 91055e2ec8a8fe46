#pragma once
// The device manager's hook for the receiver frame test-bench writer, which
// lives in a part of its own (it builds on the receiving-card model).
#include <cstdint>

using RcvFrameBenchFunction = uint32_t (*)(void* receiverSet, bool switchFlag);

// Installs the writer (null removes it); the previous one is returned.
RcvFrameBenchFunction SetRcvFrameBenchWriter(RcvFrameBenchFunction writer);
RcvFrameBenchFunction GetRcvFrameBenchWriter();
