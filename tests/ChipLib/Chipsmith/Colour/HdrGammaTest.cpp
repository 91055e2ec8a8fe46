// The ST 2084 gamma table against the same curve worked out by python3.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "HdrGamma.h"
#include "Sc9935Records.h"
#include "TestEnv.h"

namespace {

// The curve with the constants as decimals: 0.8359, 18.8516, 18.6875 and the
// exponents 1 / 78.8438 and 1 / 0.1593. Prints the codes, then the curve.
const char* const kScript = R"(import sys
full = int(sys.argv[1]); first = float(sys.argv[2]); least = float(sys.argv[3])
m1 = 1 / 78.8438; m2 = 1 / 0.1593
curve = [0.0] * 1024; total = [0.0] * 1024
for i in range(1, 1024):
    p = (i / 1023.0) ** m1
    curve[i] = ((p - 0.8359) / (18.8516 - 18.6875 * p)) ** m2 * full
    step = curve[i] - curve[i - 1]
    if i == 1:
        step = first
    elif step < least:
        step = least
    total[i] = total[i - 1] + step
print(' '.join(str(int(full * total[i] / total[1023] + 0.5)) for i in range(1024)))
print(' '.join(repr(v) for v in curve))
)";

// Both vectors stay empty when the script cannot be written or run, so the caller must check their
// sizes before indexing.
struct Reference {
    std::vector<int> codes;
    std::vector<double> curve;
};

Reference Python(int full, double first, double least) {
    Reference ref;
    FENX_EXPECT_TOOL("python3", "python3");
    const std::string script = fenxtest::HomeDir() + "/hdr2084.py";
    if (!fenxtest::WriteFile(script, kScript)) {
        ADD_FAILURE() << "cannot write " << script;
        return ref;
    }
    std::ostringstream cmd;
    // Seventeen significant digits carry a double through text unchanged, so the script works with
    // exactly the steps given to the C++ code.
    cmd.precision(17);
    cmd << "python3 '" << script << "' " << full << ' ' << first << ' ' << least;
    std::string out;
    if (fenxtest::RunCommand(cmd.str(), &out) != 0) {
        ADD_FAILURE() << "python3 failed: " << out;
        return ref;
    }
    std::istringstream lines(out);
    std::string line;
    // The lines must be read in the order the script prints them: codes first, then the curve.
    std::getline(lines, line);
    std::istringstream codes(line);
    for (int v; codes >> v;) ref.codes.push_back(v);
    std::getline(lines, line);
    std::istringstream curve(line);
    for (double v; curve >> v;) ref.curve.push_back(v);
    return ref;
}

TEST(HdrGamma, MatchesTheCurveWorkedByPython) {
    const struct {
        int full;
        double first, least;
    } cases[] = {{65535, 1.0, 0.5}, {4095, 0.0, 0.0}, {1023, 2.0, 0.25}};
    for (const auto& c : cases) {
        const Reference ref = Python(c.full, c.first, c.least);
        ASSERT_EQ(ref.codes.size(), 1024u);
        ASSERT_EQ(ref.curve.size(), 1024u);
        auto blk = std::make_unique<hdr_gamma_blk>();
        ASSERT_EQ(hdr_2084_gamma_calc(c.full, blk.get(), c.first, c.least), kSc9935Ok);
        EXPECT_EQ(blk->full_scale, c.full);
        EXPECT_EQ(blk->first_step, c.first);
        EXPECT_EQ(blk->min_step, c.least);
        // The first step is taken as given and is not raised to the minimum, which is why the
        // minimum is checked from point 2 on.
        EXPECT_EQ(blk->curve_step[1], c.first);
        for (int i = 0; i < 1024; ++i) {
            // The tolerance grows with the full scale, about 6.6e-8 at 65535, whereas the rounded
            // codes below must match exactly.
            EXPECT_NEAR(blk->curve[i], ref.curve[i], 1e-12 * c.full) << i;
            EXPECT_EQ(blk->curve_code[i], ref.codes[i]) << c.full << " point " << i;
            if (i > 1) {
                EXPECT_GE(blk->curve_step[i], c.least) << i;
            }
            if (i > 0) {
                EXPECT_GE(blk->curve_code[i], blk->curve_code[i - 1]) << i;
            }
        }
        // Codes are scaled by the last sum, so the final point lands on full scale however much
        // the minimum step has added.
        EXPECT_EQ(blk->curve_code[1023], c.full);
    }
}

TEST(HdrGamma, StepsSummingToNothingGiveNoCodes) {
    auto blk = std::make_unique<hdr_gamma_blk>();
    // The marker value shows that a refused calculation leaves the codes as they were.
    for (int& v : blk->curve_code) v = -5;
    // The curve climbs to 65535 at most, so a first step of -1e12 keeps the sum of all steps below
    // zero and there is nothing valid to scale by.
    EXPECT_EQ(hdr_2084_gamma_calc(65535, blk.get(), -1e12, 0.0), kSc9935Refused);
    EXPECT_EQ(blk->curve_code[512], -5);
    EXPECT_EQ(hdr_2084_gamma_calc(65535, nullptr, 1.0, 0.5), kSc9935NullRecord);
}

}  // namespace
