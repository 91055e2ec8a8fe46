#pragma once
// Light arrays for the 16-to-16 calculations: ideal lights, in which every
// code gives exactly its own value, laid out as a test-code layout says.
#include <array>
#include <vector>

#include "ChipsmithFixture.h"
#include "Frame16t16.h"

class Data16t16Test : public ChipsmithTest {
protected:
    // Steps k << nLowBits with that light, single bits 2^j alone and on top
    // of the base 16384; entry 255 is the scaled marker, so the file entries
    // that scale leave the light as it is.
    static std::array<double, 256> IdealLight(const testdataoff& L) {
        std::array<double, 256> y{};
        for (int k = 0; k < L.nSteps; ++k)
            y[L.nStepStart + k] = static_cast<double>(k << L.nLowBits);
        for (int j = 0; j < 16; ++j) y[L.nBitStart + j] = static_cast<double>(1 << j);
        y[L.nOnTopStart] = 16384;
        for (int j = 0; j + L.nOnTopStart + 1 < L.nStepStart; ++j)
            y[L.nOnTopStart + 1 + j] = 16384.0 + (1 << j);
        y[255] = 65535;
        return y;
    }
    static std::array<int32_t, 256> StepCodes(const testdataoff& L) {
        std::array<int32_t, 256> c{};
        for (int k = 0; k < L.nSteps; ++k) c[L.nStepStart + k] = k << L.nLowBits;
        return c;
    }
};
