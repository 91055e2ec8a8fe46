// Gamma codes of the 256 input levels: the level of a gamma curve from a
// start level, and the chip code the 16-to-16 tables give that level.
#include <cmath>

#include "TestData9929.h"

namespace {

using frame16t16::Trunc;

int Cap(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

// Start offset of the curve: lifts input 1 towards the gamma start.
int Offset(int gammaStart, double top, double gamma) {
    return Trunc(std::pow(gammaStart / top, 1 / gamma) * 255);
}

void FromDm(new16t16tmp* work, int gammaStart, int gammaStep, double gamma, int highShift) {
    if (work == nullptr) return;
    work->gamma_value = gamma;
    work->gamma_start = gammaStart;
    work->gamma_step = gammaStep;
    const int c = Offset(gammaStart, 65535.0, gamma);
    for (int i = 1; i < 256; ++i) {
        const double v = std::pow((i + c) / (c + 255.0), gamma) * 65535;
        work->gamma_curve[i] = v;
        const int L = Cap(Trunc(v), 0, 65535);
        work->gamma_level[i] = L;
        const int s = L >> 7;
        // A high code the tables do not have takes the nearest one they do.
        const int h = Cap(work->sample_hicode[s], 0, 63);
        const long long r = static_cast<long long>(work->sample_rest[s]) + (L & 127);
        const int e = work->hicode_step_f15[h];
        const int k = (e >> 10) & 15;
        const int m = e & 1023;
        // A step no core run has coded (mantissa 0) adds no low code.
        long long g = 0;
        if (m != 0) g = ((e >> 14) & 1) != 0 ? (r >> k) / m : (r * (1LL << k)) / m;
        const int at = static_cast<int>(g < 0 ? 0 : (g > 1023 ? 1023 : g));
        const long long code =
            static_cast<long long>(h) * (1LL << highShift) + work->table1_code[at];
        work->gamma_code[i] = static_cast<int32_t>(code);
        work->gamma_hicode[i] = h;
    }
}

}  // namespace

extern "C" {

void calc_gamma_code_by_16t16dm(new16t16tmp* work, int gammaStart, int gammaStep, double gamma) {
    FromDm(work, gammaStart, gammaStep, gamma, 10);
}

void calc_gamma_code_by_16t24dm(new16t16tmp* work, int gammaStart, int gammaStep, double gamma) {
    FromDm(work, gammaStart, gammaStep, gamma, 18);
}

void calc_gamma_code_by_16t16dm_old_jian(new16t16tmp* work, int gammaStart, int gammaStep,
                                         int levelMax, double gamma) {
    if (work == nullptr) return;
    work->gamma_value = gamma;
    work->gamma_start = gammaStart;
    work->gamma_step = gammaStep;
    work->gamma_code[0] = 0;
    // The check table has 65536 levels: a larger maximum reads its last one.
    const int top = Cap(levelMax, 0, 65535);
    const int c = levelMax > 0 ? Offset(gammaStart, levelMax, gamma) : 0;
    for (int i = 1; i < 256; ++i) {
        const double v = std::pow((i + c) / (c + 255.0), gamma) * levelMax;
        work->gamma_curve[i] = v;
        const int L = Cap(Trunc(v), 0, top);
        work->gamma_level[i] = L;
        work->gamma_code[i] = work->nCheck[L];
    }
}

}  // extern "C"
