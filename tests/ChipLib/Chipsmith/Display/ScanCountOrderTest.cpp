// The order in which a scan change runs the recalculations it depends on.
// The program takes the place of the library's services to note each call
// made by the scan setter itself, and hands it on to the library's own, so
// that the cases run the real recalculation.
#include <dlfcn.h>

#include <string>
#include <vector>

#include "DisplayFixture.h"
#include "ScanCount.h"

namespace {

std::vector<std::string> g_calls;
int g_depth = 0;

template <typename Fn>
Fn Real(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

// Notes a call made from outside the services, then runs the real one.
template <typename Fn, typename... Args>
auto Pass(const char* name, Args... args) {
    if (g_depth == 0) g_calls.emplace_back(name);
    ++g_depth;
    const Fn real = Real<Fn>(name);
    struct Leave {
        ~Leave() { --g_depth; }
    } leave;
    return real(args...);
}

}  // namespace

extern "C" {
int Set9935Table() {
    return Pass<int (*)()>("Set9935Table");
}
int SetControlCardID(int id) {
    return Pass<int (*)(int)>("SetControlCardID", id);
}
int calcRefreshRate(int shift, int scan, double clock, double divider, double t1, double t2,
                    int field) {
    return Pass<int (*)(int, int, double, double, double, double, int)>(
        "calcRefreshRate", shift, scan, clock, divider, t1, t2, field);
}
void SetDefaultValue() {
    Pass<void (*)()>("SetDefaultValue");
}
int SetMinPulse(int pulse) {
    return Pass<int (*)(int)>("SetMinPulse", pulse);
}
int SetStartScan(int a, int b, int c, int d) {
    return Pass<int (*)(int, int, int, int)>("SetStartScan", a, b, c, d);
}
int SetPadInfor9961(const int* pads, int count) {
    return Pass<int (*)(const int*, int)>("SetPadInfor9961", pads, count);
}
void GetDefault3DPara() {
    Pass<void (*)()>("GetDefault3DPara");
}
int SetTotalLine(int total) {
    return Pass<int (*)(int)>("SetTotalLine", total);
}
int GenMainPart(int a, int b, int c, int d, int e, int f, int g, int h, int i, int j, int k) {
    return Pass<int (*)(int, int, int, int, int, int, int, int, int, int, int)>(
        "GenMainPart", a, b, c, d, e, f, g, h, i, j, k);
}
int Gen9739() {
    return Pass<int (*)()>("Gen9739");
}
int calcBlack() {
    return Pass<int (*)()>("calcBlack");
}
}

namespace {

using Calls = std::vector<std::string>;

TEST_F(DisplayTest, ScanChangeRunsItsStepsInOrder) {
    struct Case {
        const char* name;
        int chip, version, mode, threeD;
        Calls calls;
    } const cases[] = {
        // 9935 members refresh their tables first; mode 0 partitions the
        // start scan and has no total line.
        {"9935B",
         12,
         0,
         0,
         0,
         {"Set9935Table", "SetControlCardID", "calcRefreshRate", "SetDefaultValue", "SetStartScan",
          "GenMainPart", "Gen9739", "calcBlack"}},
        {"9935 version 10 sets the minimum pulse",
         8,
         10,
         0,
         0,
         {"Set9935Table", "SetControlCardID", "calcRefreshRate", "SetDefaultValue", "SetMinPulse",
          "SetStartScan", "GenMainPart", "Gen9739", "calcBlack"}},
        {"9935 in mode 2 of version 0 writes no start scan",
         8,
         0,
         2,
         0,
         {"Set9935Table", "SetControlCardID", "calcRefreshRate", "SetDefaultValue", "GenMainPart",
          "Gen9739", "calcBlack"}},
        // The 9931 takes its 3D parameter before the total line.
        {"9931 in mode 6",
         20,
         0,
         6,
         1,
         {"SetControlCardID", "calcRefreshRate", "SetDefaultValue", "GetDefault3DPara",
          "SetTotalLine", "GenMainPart", "Gen9739", "calcBlack"}},
        // The 9930 takes it after the row-decoder words.
        {"9930 in mode 6",
         6,
         0,
         6,
         1,
         {"SetControlCardID", "calcRefreshRate", "SetDefaultValue", "SetTotalLine", "GenMainPart",
          "Gen9739", "GetDefault3DPara", "calcBlack"}},
        {"9930 without a 3D parameter",
         6,
         0,
         6,
         0,
         {"SetControlCardID", "calcRefreshRate", "SetDefaultValue", "SetTotalLine", "GenMainPart",
          "Gen9739", "calcBlack"}},
        // The 9961 hands out its pads and never sets a total line.
        {"9961 in mode 6",
         5,
         0,
         6,
         1,
         {"SetControlCardID", "calcRefreshRate", "SetDefaultValue", "SetPadInfor9961",
          "GenMainPart", "Gen9739", "calcBlack"}},
        // The 32-bit image: its own short sequence.
        {"9918", 1, 0, 0, 1, {"calcRefreshRate", "SetDefaultValue"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Loaded(c.chip, c.version, c.mode);
        m_nICNum = 8;
        m_n3DPara = c.threeD;
        g_calls.clear();
        ASSERT_EQ(SetScanNum6619(16), 0);
        EXPECT_EQ(g_calls, c.calls);
        m_n3DPara = 0;
    }
}

}  // namespace
