// Bindings against stand-ins of the outside chip libraries that record every
// call: entry names, argument order, results, and the calling rules of the
// initialisation, release and shared multi-chip state.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "AXS6018Lib.h"
#include "BindingCall.h"
#include "CNSGammaTableLib.h"
#include "GammaTableCalculator.h"
#include "HWParamRcvGeneral.h"
#include "ResultCode.h"
#include "SC6618Lib.h"
#include "SC6618MultiLib.h"
#include "SC6660Lib.h"
#include "SendAndSaveRcvParam.h"
#include "TestEnv.h"

namespace {

// Control face of one stand-in library.
class CFake {
public:
    // Opening a library that is already loaded gives the same instance with one more reference. A
    // binding that loaded this file therefore shares its log and preset answers with this object,
    // whichever of the two came first.
    explicit CFake(const std::string& rel) {
        m_h = dlopen((GetProgramDir() + rel).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!m_h) return;
        m_log = reinterpret_cast<const char* (*)()>(dlsym(m_h, "FakeChipLog"));
        m_reset = reinterpret_cast<void (*)()>(dlsym(m_h, "FakeChipReset"));
        m_setResult = reinterpret_cast<void (*)(const char*, int)>(dlsym(m_h, "FakeChipSetResult"));
        m_setDbl = reinterpret_cast<void (*)(const char*, double)>(dlsym(m_h, "FakeChipSetOutDbl"));
        m_setInt = reinterpret_cast<void (*)(const char*, int)>(dlsym(m_h, "FakeChipSetOutInt"));
        m_setBlocks =
            reinterpret_cast<void (*)(const int*, int)>(dlsym(m_h, "FakeChipSetImageBlocks"));
    }
    // Drops this object's reference only; the library stays loaded while a binding still holds its
    // own.
    ~CFake() {
        if (m_h) dlclose(m_h);
    }
    // Must be checked before any other method: those call through the pointers without a test, and
    // a library that did not open leaves them all null.
    bool Ok() const {
        return m_h && m_log && m_reset && m_setResult && m_setDbl && m_setInt && m_setBlocks;
    }
    std::string Log() const { return m_log(); }
    // Comes before the answers are set, not after: tests that need a Result, OutInt or OutDbl
    // value set it again after a Reset.
    void Reset() { m_reset(); }
    void Result(const char* name, int rc) { m_setResult(name, rc); }
    void OutDbl(const char* name, double v) { m_setDbl(name, v); }
    void OutInt(const char* name, int v) { m_setInt(name, v); }
    // The image is then i % 251 at byte i, in blocks of these lengths.
    void Blocks(const std::vector<int>& lengths) {
        m_setBlocks(lengths.data(), int(lengths.size()));
    }

private:
    void* m_h = nullptr;
    const char* (*m_log)() = nullptr;
    void (*m_reset)() = nullptr;
    void (*m_setResult)(const char*, int) = nullptr;
    void (*m_setDbl)(const char*, double) = nullptr;
    void (*m_setInt)(const char*, int) = nullptr;
    void (*m_setBlocks)(const int*, int) = nullptr;
};

const char* k6618 = "ChipData/LS/Win/x86/libconfigDLL6618.so";
const char* k6660 = "ChipData/SC6660/libconfigDLL6660.so";
const char* kMulti = "ChipData/LS/libChipsmith.so";
const char* kAxs = "ChipData/AXS/libAxsChipConf.so";

// The stand-ins answer 100 + the length of the entry's name unless told.
int DefaultResult(const std::string& name) {
    // GetChipMode has 11 letters and so answers 111. The result is neither 0 nor -1, so it cannot
    // be mistaken for a success code or for the answer of an absent entry. Names of equal length
    // share a result, which is why the log is compared as well.
    return 100 + static_cast<int>(name.size());
}

template <typename TBinding>
struct SRow {
    const char* name;
    const char* lib;  // library entry name, null when the library has none
    std::function<SCallResult(TBinding&)> call;
};

// Checks one wrapper at a time from an empty log. A wrapper taking an int, a double and an int
// pointer must leave exactly "entry(1,2.5,p)" in the log, so swapped arguments, a wrong entry or a
// second library call all show. A row without a library name must answer -1 and reach no entry.
template <typename TBinding>
void ExpectForwarded(TBinding& b, CFake& fake, const std::vector<SRow<TBinding>>& rows) {
    for (const auto& r : rows) {
        fake.Reset();
        SCallResult res = r.call(b);
        if (r.lib == nullptr) {
            EXPECT_EQ(res.rc, -1) << r.name;
            EXPECT_EQ(fake.Log(), "") << r.name;
            continue;
        }
        EXPECT_EQ(res.rc, DefaultResult(r.lib)) << r.name;
        EXPECT_EQ(fake.Log(), std::string(r.lib) + "(" + res.args->Line() + ")\n") << r.name;
        EXPECT_TRUE(res.args->OutsWritten(41, 4.25)) << r.name;
    }
}

}  // namespace

TEST(ChipLibFake, SC6618ForwardsEveryEntry) {
    CSC6618Lib b;
    ASSERT_TRUE(b.IsLoaded());
    CFake fake(k6618);
    ASSERT_TRUE(fake.Ok());
    std::vector<SRow<CSC6618Lib>> rows = {
#define X(name, params, args) \
    {#name, #name, [](CSC6618Lib& x) { return CallWrapper(x, &CSC6618Lib::name); }},
#include "SC6618LibEntries.inc"
#undef X
    };
    // Guards against a shortened entry list, which would otherwise pass with fewer checks.
    ASSERT_EQ(rows.size(), 60u);
    ExpectForwarded(b, fake, rows);
    b.UnloadSCLib6618();
    fake.Reset();
    int v = -7;
    EXPECT_EQ(b.GetGammaMax6618(&v), -1);
    EXPECT_EQ(v, -7);
    EXPECT_EQ(fake.Log(), "");
}

TEST(ChipLibFake, SC6618InitialisationAndRelease) {
    CFake fake(k6618);
    ASSERT_TRUE(fake.Ok());
    {
        CSC6618Lib b;
        fake.Reset();
        fake.Result("iniDLL6618", 0);
        fake.Result("uniniDLL6618", 0);
        // The library gets its own chip number, not the chip type: 146 arrives as 2 and, further
        // down, 145 as 1.
        b.initSC6618DLL(146);
        EXPECT_EQ(fake.Log(), "iniDLL6618(2)\n");
        EXPECT_TRUE(b.IsInitialised());
        fake.Reset();
        fake.Result("iniDLL6618", 0);
        fake.Result("uniniDLL6618", 0);
        // Initialising again releases the earlier state first. The log must show the release
        // before the new initialisation, since the library has one state for both.
        b.initSC6618DLL(145);
        EXPECT_EQ(fake.Log(), "uniniDLL6618(1)\niniDLL6618(1)\n");
        // A failing release keeps the earlier initialisation.
        fake.Reset();
        fake.Result("uniniDLL6618", 3);
        // With the release answering 3 the new initialisation is not tried: the log holds the
        // release alone, and the binding still counts as initialised for its earlier chip.
        b.initSC6618DLL(146);
        EXPECT_EQ(fake.Log(), "uniniDLL6618(1)\n");
        EXPECT_TRUE(b.IsInitialised());
        fake.Reset();
        // Set before the scope ends, because the destructor's release is the next call the library
        // sees.
        fake.Result("uniniDLL6618", 0);
    }
    // Destroying the initialised binding releases exactly once.
    EXPECT_EQ(fake.Log(), "uniniDLL6618(1)\n");
    // An initialisation that fails leaves the binding uninitialised: the
    // destructor releases nothing.
    {
        CSC6618Lib b;
        fake.Reset();
        fake.Result("iniDLL6618", 5);
        b.initSC6618DLL(146);
        EXPECT_FALSE(b.IsInitialised());
        // Clears the line of the failed initialisation, so that the empty log after the scope
        // speaks for the destructor alone.
        fake.Reset();
    }
    EXPECT_EQ(fake.Log(), "");
}

TEST(ChipLibFake, SC6618BasicBufferReadsTheFile) {
    CSC6618Lib b;
    CFake fake(k6618);
    ASSERT_TRUE(fake.Ok());
    const std::string f = fenxtest::HomeDir() + "/basic6618.dat";
    ASSERT_TRUE(fenxtest::WriteFile(f, std::string(2048, '\x44')));
    fake.Reset();
    fake.Result("LoadConfigBuffer6618", 0);
    // The whole file of 2048 bytes goes to the library in one call, and the library's 0 comes back
    // as the result.
    EXPECT_EQ(b.LoadBasicSC6618Buffer(f.c_str()), 0);
    EXPECT_EQ(fake.Log(), "LoadConfigBuffer6618(p,2048)\n");
    // Regression: a missing file handed the library a buffer of zeros and
    // reported success.
    fake.Reset();
    // Without a file the answer is -1 and the library is not called, so its earlier configuration
    // is not replaced.
    EXPECT_EQ(b.LoadBasicSC6618Buffer((f + ".missing").c_str()), -1);
    EXPECT_EQ(fake.Log(), "");
    fake.Result("LoadConfigBuffer6618", 7);
    // A refusal by the library is handed on with its own code, which lets a caller tell it from
    // the -1 of an unreadable file.
    EXPECT_EQ(b.LoadBasicSC6618Buffer(f.c_str()), 7);
}

TEST(ChipLibFake, SC6660ForwardsEveryEntryAndReleasesWithZero) {
    CFake fake(k6660);
    ASSERT_TRUE(fake.Ok());
    CSC6660Lib b;
    ASSERT_TRUE(b.IsLoaded());
    std::vector<SRow<CSC6660Lib>> rows = {
#define X(name, params, args) \
    {#name, #name, [](CSC6660Lib& x) { return CallWrapper(x, &CSC6660Lib::name); }},
#include "SC6660LibEntries.inc"
#undef X
    };
    ASSERT_EQ(rows.size(), 84u);
    ExpectForwarded(b, fake, rows);

    fake.Reset();
    fake.Result("iniDLL6660", 0);
    fake.Result("uniniDLL6660", 0);
    // The first initialisation has nothing to release; the second one releases first. Unlike the
    // 6618 binding, which passes 1, the release here passes 0, and the number given to the
    // initialisation reaches the library unchanged.
    b.iniSC6660DLL(0);
    b.iniSC6660DLL(2);
    EXPECT_EQ(fake.Log(), "iniDLL6660(0)\nuniniDLL6660(0)\niniDLL6660(2)\n");
    fake.Reset();
    fake.Result("uniniDLL6660", 0);
    // An explicit release passes the caller's number on, here 5, instead of the fixed 0 used when
    // initialising again. Once it succeeds the binding no longer counts as initialised.
    b.uniniSC6660DLL(5);
    EXPECT_EQ(fake.Log(), "uniniDLL6660(5)\n");
    EXPECT_FALSE(b.IsInitialised());

    b.UnloadSCLib();
    std::vector<SRow<CSC6660Lib>> none;
    // The same calls are run again with a null library name, which makes ExpectForwarded demand -1
    // and an empty log from each wrapper after the unload.
    for (auto r : rows) none.push_back({r.name, nullptr, r.call});
    ExpectForwarded(b, fake, none);
}

TEST(ChipLibFake, MultiChipForwardsByLibraryName) {
    CFake fake(kMulti);
    ASSERT_TRUE(fake.Ok());
    CSC6618MultiLib b;
    ASSERT_TRUE(b.IsLoaded());
    // X takes the library's entry name from the list, since it differs from the wrapper's name. XS
    // is defined as nothing, so its entries are left out here; LoadConfigBuffer6618Multi is added
    // by hand below, which makes 216 listed rows and 217 in all.
    std::vector<SRow<CSC6618MultiLib>> rows = {
#define X(name, lib, params, args) \
    {#name, lib, [](CSC6618MultiLib& x) { return CallWrapper(x, &CSC6618MultiLib::name); }},
#define XS(name, lib, params, args)
#include "SC6618MultiLibEntries.inc"
#undef X
#undef XS
    };
    rows.push_back({"LoadConfigBuffer6618Multi", "loadConfigBuffer6619", [](CSC6618MultiLib& x) {
                        return CallWrapper(x, &CSC6618MultiLib::LoadConfigBuffer6618Multi);
                    }});
    ASSERT_EQ(rows.size(), 217u);
    int nNone = 0;
    for (const auto& r : rows) nNone += r.lib == nullptr;
    // 19 wrappers have no entry in the library. They must answer -1 without reaching it, and the
    // count catches a name that was lost from the list or gained.
    EXPECT_EQ(nNone, 19);
    ExpectForwarded(b, fake, rows);
}

TEST(ChipLibFake, MultiChipIdsAndOwnLogic) {
    CFake fake(kMulti);
    ASSERT_TRUE(fake.Ok());
    struct {
        int chip, id;
    } ids[] = {{96, 14},  {97, 15},  {98, 16}, {99, 17},  {100, 20}, {101, 21},
               {149, 3},  {150, 4},  {151, 5}, {152, 6},  {153, 7},  {154, 9},
               {155, 11}, {156, 10}, {157, 8}, {158, 12}, {159, 13}, {190, 19},
               {284, 23}, {315, 24}, {147, 1}, {0, 1},    {102, 1},  {160, 1}};
    // A new binding for each chip: its log is read before its destructor runs, and the release
    // done by that destructor falls before the next Reset, so each log holds one initialisation.
    // Types 147, 0, 102 and 160 all arrive as 1, and the other numbers do not follow the order of
    // the types: 154 gives 9 but 156 gives 10.
    for (const auto& c : ids) {
        CSC6618MultiLib b;
        fake.Reset();
        fake.Result("iniDLL6619", 0);
        fake.Result("uniniDLL6619", 0);
        b.initSC6618MultiDLL(c.chip);
        EXPECT_EQ(fake.Log(), "iniDLL6619(" + std::to_string(c.id) + ")\n") << c.chip;
    }
    CSC6618MultiLib b;
    fake.Reset();
    fake.Result("iniDLL6619", 0);
    fake.Result("uniniDLL6619", 0);
    b.initSC6618MultiDLL(150);
    // Changing from type 150 to 101 releases number 4's state before 21 is initialised. The
    // release passes 1 whatever chip was in use.
    b.initSC6618MultiDLL(101);
    EXPECT_EQ(fake.Log(), "iniDLL6619(4)\nuniniDLL6619(1)\niniDLL6619(21)\n");
    fake.Result("uniniDLL6619", 2);
    fake.Reset();
    fake.Result("uniniDLL6619", 2);
    // The release answers 2, so no initialisation follows it in the log: the binding does not set
    // up a new chip over a state the library refused to give up.
    b.initSC6618MultiDLL(150);
    EXPECT_EQ(fake.Log(), "uniniDLL6619(1)\n");

    fake.Reset();
    fake.OutDbl("GetShiftClock6619", 25.005);
    // The library reports 25.005, only 0.005 away from the wanted 25.0, so the clock counts as
    // already set: the answer is -1 and the setter is not called. The next case, 25.02, is 0.015
    // away and is sent.
    EXPECT_EQ(b.SetShiftClock6618Multi(25.0), -1);
    EXPECT_EQ(fake.Log(), "GetShiftClock6619(p)\n");
    fake.Reset();
    fake.OutDbl("GetShiftClock6619", 25.005);
    EXPECT_EQ(b.SetShiftClock6618Multi(25.02), DefaultResult("SetShiftClock6619"));
    EXPECT_EQ(fake.Log(), "GetShiftClock6619(p)\nSetShiftClock6619(25.02)\n");
    // A library that writes no current clock leaves the preset 0.0: a new
    // clock within 0.01 of 0 is not set, one of 0.02 is.
    struct {
        double mhz;
        int rc;
        const char* log;
    } unread[] = {{0.005, -1, "GetShiftClock6619(p)\n"},
                  {-0.005, -1, "GetShiftClock6619(p)\n"},
                  {0.02, DefaultResult("SetShiftClock6619"),
                   "GetShiftClock6619(p)\nSetShiftClock6619(0.02)\n"}};
    for (const auto& c : unread) {
        fake.Reset();
        fake.OutDbl("GetShiftClock6619", std::nan(""));
        EXPECT_EQ(b.SetShiftClock6618Multi(c.mhz), c.rc) << c.mhz;
        EXPECT_EQ(fake.Log(), c.log) << c.mhz;
    }

    struct {
        int in, out;
    } versions[] = {{0x0102, 0x0012}, {0x0112, 0x0112}, {0x1002, 0x1002}, {0x0005, 0x0005}};
    // Of these four values only 0x0102 is changed on its way: it arrives as 0x0012, which the log
    // shows in decimal as 18. The other three, 0x0112 among them, must pass as they are.
    for (const auto& v : versions) {
        fake.Reset();
        int flag = 0;
        EXPECT_EQ(b.SetIPVersion(v.in, &flag), DefaultResult("SetIPVersion"));
        EXPECT_EQ(fake.Log(), "SetIPVersion(" + std::to_string(v.out) + ",p)\n") << v.in;
        EXPECT_EQ(flag, 41);
    }

    const std::string f = fenxtest::HomeDir() + "/basic_multi.dat";
    ASSERT_TRUE(fenxtest::WriteFile(f, std::string(4096, '\x44')));
    ASSERT_TRUE(fenxtest::WriteFile(f + ".short", std::string(1000, '\x44')));
    struct {
        std::string path;
        int length, libRc, rc;
        const char* log;
    } basic[] = {
        {f, 4096, 0, 0, "loadConfigBuffer6619(p,4096)\n"},
        {f, 2048, 0, 0, "loadConfigBuffer6619(p,2048)\n"},
        // A load the library refuses reports the library's code.
        {f, 2048, 7, 7, "loadConfigBuffer6619(p,2048)\n"},
        {f, 2048, 1, 1, "loadConfigBuffer6619(p,2048)\n"},
        // Regression: a missing or short file loaded a configuration of zeros
        // and reported success.
        {f + ".missing", 2048, 0, -1, ""},
        {f + ".short", 2048, 0, -1, ""},
    };
    for (const auto& c : basic) {
        fake.Reset();
        fake.Result("loadConfigBuffer6619", c.libRc);
        EXPECT_EQ(b.LoadBasicSC6618MultiBuffer(c.path.c_str(), c.length), c.rc) << c.path;
        EXPECT_EQ(fake.Log(), c.log) << c.path;
    }
}

// Releasing: a refused release keeps the binding initialised, destruction
// releases, and every initialisation makes sure the configuration folder exists.
TEST(ChipLibFake, MultiChipReleaseAndConfigurationFolder) {
    CFake fake(kMulti);
    ASSERT_TRUE(fake.Ok());
    const std::string dir = fenxtest::HomeDir() + "/Pelluvanta/Fenx/SysConfig";
    // The folder is deleted first, so finding it after the initialisation shows that this call
    // made it and not an earlier test.
    ASSERT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
    auto b = std::make_unique<CSC6618MultiLib>();
    fake.Reset();
    fake.Result("iniDLL6619", 0);
    fake.Result("uniniDLL6619", 3);
    b->initSC6618MultiDLL(150);
    EXPECT_EQ(access(dir.c_str(), F_OK), 0);
    // The first release answers 3 and leaves the binding initialised, so the second one calls the
    // library again. The log is not cleared in between and must show one initialisation and both
    // release attempts.
    b->uninitSC6618MultiDLL();
    EXPECT_TRUE(b->IsInitialised());
    fake.Result("uniniDLL6619", 0);
    b->uninitSC6618MultiDLL();
    EXPECT_FALSE(b->IsInitialised());
    EXPECT_EQ(fake.Log(), "iniDLL6619(4)\nuniniDLL6619(1)\nuniniDLL6619(1)\n");

    b->initSC6618MultiDLL(151);
    fake.Reset();
    // The binding is initialised again at this point, so its destructor has something to release,
    // and must do so once.
    b.reset();
    EXPECT_EQ(fake.Log(), "uniniDLL6619(1)\n");

    // Unloading drops every entry until the next load.
    CSC6618MultiLib u;
    // The wrapper's -1 is followed by a load that brings the entry back. The same binding can be
    // loaded again after an unload, and this query then answers without an initialisation: 118 for
    // its name of 18 letters.
    u.UnloadSCLib6618Multi();
    int clock = 0;
    fake.Reset();
    EXPECT_EQ(u.GetSystemClock6618Multi(&clock), -1);
    EXPECT_EQ(fake.Log(), "");
    EXPECT_EQ(u.LoadSCLib6618Multi(), 0u);
    EXPECT_EQ(u.GetSystemClock6618Multi(&clock), DefaultResult("GetSystemClock6619"));
}

// Regression: two configurations of the multi-chip family overwrote each
// other's chip and configuration in the one library state.
TEST(ChipLibFake, MultiChipBindingsKeepTheirOwnConfiguration) {
    CFake fake(kMulti);
    ASSERT_TRUE(fake.Ok());
    fake.Reset();
    fake.Result("iniDLL6619", 0);
    fake.Result("uniniDLL6619", 0);
    fake.Result("loadConfigBuffer6619", 0);
    fake.Result("getConfigBuffer6619", 0);
    fake.Result("GetChipMode", 0);
    std::vector<unsigned char> cfgA(2048, 0xAA), cfgB(2048, 0xBB);

    // Held by pointer so that it can be destroyed while the other binding is still in use, which
    // the end of the test needs.
    auto a = std::make_unique<CSC6618MultiLib>();
    CSC6618MultiLib b;
    a->initSC6618MultiDLL(150);
    ASSERT_EQ(a->LoadConfigBuffer6618Multi(cfgA.data(), 2048), 0);
    // From here on the library holds chip number 5 and the second configuration, while the first
    // binding still expects number 4 and its own bytes.
    b.initSC6618MultiDLL(151);
    ASSERT_EQ(b.LoadConfigBuffer6618Multi(cfgB.data(), 2048), 0);

    fake.Reset();
    fake.Result("iniDLL6619", 0);
    fake.Result("loadConfigBuffer6619", 0);
    fake.Result("getConfigBuffer6619", 0);
    fake.Result("GetChipMode", 0);
    int mode = 0;
    // This query comes from the binding that does not hold the library, so it first has to take it
    // over: the other binding's 2048 bytes are read out and kept, chip 4 is initialised, its
    // configuration is loaded, and only then is the mode asked. Without the first step the other
    // binding's settings would be lost. No release appears in the log.
    ASSERT_EQ(a->GetChipMode(&mode), 0);
    EXPECT_EQ(mode, 4);
    EXPECT_EQ(fake.Log(),
              "getConfigBuffer6619(p,2048)\niniDLL6619(4)\nloadConfigBuffer6619(p,2048)\n"
              "GetChipMode(p)\n");
    std::vector<unsigned char> got(2048);
    // Reading in turn from both bindings makes the library change hands again; each must get back
    // the bytes it loaded, 0xAA for one and 0xBB for the other.
    ASSERT_EQ(a->GetConfigBuffer6618Multi(got.data(), 2048), 0);
    EXPECT_EQ(got, cfgA);
    ASSERT_EQ(b.GetConfigBuffer6618Multi(got.data(), 2048), 0);
    EXPECT_EQ(got, cfgB);

    // Many calls from two threads, each seeing only its own chip.
    std::atomic<int> wrong{0};
    // Each call may have to take the library over and then ask it. If the other thread could get
    // in between those two steps, the mode read would be the other chip's. The value starts at -1,
    // so a call that writes nothing counts as wrong too.
    auto worker = [&](CSC6618MultiLib* p, int id) {
        for (int i = 0; i < 500; ++i) {
            int m = -1;
            p->GetChipMode(&m);
            if (m != id) ++wrong;
        }
    };
    std::thread t1(worker, a.get(), 4), t2(worker, &b, 5);
    t1.join();
    t2.join();
    // Read only after both threads have joined; the expected numbers 4 and 5 belong to chip types
    // 150 and 151.
    EXPECT_EQ(wrong.load(), 0);

    // Destroying a binding that does not hold the library releases nothing.
    ASSERT_EQ(b.GetChipMode(&mode), 0);
    fake.Reset();
    fake.Result("uniniDLL6619", 0);
    fake.Result("iniDLL6619", 0);
    fake.Result("loadConfigBuffer6619", 0);
    fake.Result("GetChipMode", 0);
    // The other binding made the last call and so holds the library. A release at this point would
    // take away its chip and configuration, so the log must stay empty, and the mode asked next
    // must still be 5.
    a.reset();
    EXPECT_EQ(fake.Log(), "");
    ASSERT_EQ(b.GetChipMode(&mode), 0);
    EXPECT_EQ(mode, 5);
}

// Regression: a binding set only through setters kept no copy of its
// configuration, so another binding's use of the library took it away.
TEST(ChipLibFake, MultiChipSettingsSurviveAnotherBinding) {
    CFake fake(kMulti);
    ASSERT_TRUE(fake.Ok());
    fake.Reset();
    for (const char* e : {"iniDLL6619", "uniniDLL6619", "loadConfigBuffer6619",
                          "getConfigBuffer6619", "SetSystemClock6619"})
        fake.Result(e, 0);
    CSC6618MultiLib a, b;
    a.initSC6618MultiDLL(150);
    ASSERT_EQ(a.SetSystemClock6618Multi(77), 0);
    b.initSC6618MultiDLL(151);
    ASSERT_EQ(b.SetSystemClock6618Multi(55), 0);
    // Filled with 0xEE so that a read which writes nothing cannot pass for 77 or 55.
    std::vector<unsigned char> got(2048, 0xEE);
    // The library holds the other binding's chip by now. 77 can only come back if the first
    // binding's state was read out of the library when the second one took over.
    ASSERT_EQ(a.GetConfigBuffer6618Multi(got.data(), 2048), 0);
    EXPECT_EQ(got[0], 77);
    ASSERT_EQ(b.GetConfigBuffer6618Multi(got.data(), 2048), 0);
    EXPECT_EQ(got[0], 55);
    // A third read, after the library changed hands twice more, shows that a restored
    // configuration is kept again at the next change and not only once.
    ASSERT_EQ(a.GetConfigBuffer6618Multi(got.data(), 2048), 0);
    EXPECT_EQ(got[0], 77);
}

TEST(ChipLibFake, AXS6018ForwardsRecordAndArguments) {
    CFake fake(kAxs);
    ASSERT_TRUE(fake.Ok());
    CAXS6018Lib b;
    ASSERT_TRUE(b.IsLoaded());
    int regs[14];
    // Fourteen different values, 4660 to 4673 in decimal, so that a register left out or swapped
    // shows in the log below.
    for (int k = 0; k < 14; ++k) regs[k] = 0x1234 + k;
    structParamAxs6018 p{60.0f, 125000000, 7, 32, 14, 9, 8, 6, 1, 1, 3, regs};
    fake.Reset();
    // The record's fields must arrive in their declared order with the 14 registers behind the
    // pointer last. A field out of place in the structure passed to the library would change the
    // logged line.
    EXPECT_EQ(b.axs6018_GetMaxWidth(&p), 1024);
    EXPECT_EQ(fake.Log(),
              "axs6018_GetMaxWidth(60,125000000,7,32,14,9,8,6,1,1,3,4660,4661,4662,4663,4664,4665,"
              "4666,4667,4668,4669,4670,4671,4672,4673)\n");
    EXPECT_EQ(b.axs6018_GetBlankTime(&p), 12.5f);
    int rate = 0;
    float pct = 0;
    fake.Reset();
    fake.Result("axs6018_GetFreshFreq", 0);
    EXPECT_EQ(b.axs6018_GetFreshFreq(&p, &rate, &pct), 0);
    EXPECT_EQ(rate, 41);
    EXPECT_EQ(pct, 87.5f);
    std::vector<int> t(256, 0);
    fake.Reset();
    EXPECT_EQ(b.axs6018_GetGamma(14, 2.5f, 48, 2, 49, t.data()), DefaultResult("axs6018_GetGamma"));
    EXPECT_EQ(fake.Log(), "axs6018_GetGamma(14,2.5,48,2,49,p)\n");
    EXPECT_EQ(t[10], 20);
    int first = 0, second = 0;
    std::vector<int> ta(256), tb(32);
    fake.Reset();
    b.axs6018_GetBitsOrder(32, 14, &first, &second, ta.data(), tb.data());
    EXPECT_EQ(fake.Log(), "axs6018_GetBitsOrder(32,14,p,p,p,p)\n");
    EXPECT_EQ(b.axs_GetDLLVersion(), DefaultResult("axs_GetDLLVersion"));
    b.UnloadAXS6018Lib();
    EXPECT_EQ(b.axs6018_GetMaxWidth(&p), -1);
    EXPECT_EQ(b.axs6018_GetBlankTime(&p), -1.0f);
}

// This folder has no gamma-curve library.
TEST(ChipLibFake, CNSBindingWithoutItsLibrary) {
    CCNSGammaTableLib lib;
    EXPECT_FALSE(lib.m_bLoaded);
    EXPECT_EQ(lib.LoadCNSGammaTableLib(), RC_GENERAL_FAILURE);
    EXPECT_EQ(lib.LoadCNSGammaTableLib(), RC_GENERAL_FAILURE);
    std::vector<int> t(256, 0);
    // Asked three times, because the answer must not change on later calls, and the table must
    // stay as it was filled.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lib.GetCNSGammaTable(t.data(), 2.2, 1920, 256, 206, 0), -2);
    EXPECT_EQ(t, std::vector<int>(256, 0));
}

// The SC6660 gamma path: values read from the library, the maximum it is
// given, and the gamma weight from its answer.
TEST(ChipLibFake, SC6660GammaArguments) {
    CFake fake(k6660);
    ASSERT_TRUE(fake.Ok());
    CHWParamRcvGeneral withLibs;
    withLibs.m_chipType = 144;
    CHWParamRcvGeneral cfg;
    // The assignment gives this configuration its library bindings, as the next two assertions
    // check; a configuration whose chip type alone is set has none.
    cfg = withLibs;
    ASSERT_NE(cfg.GetSC6660Lib(), nullptr);
    ASSERT_TRUE(cfg.GetSC6660Lib()->IsLoaded());
    cfg.m_grayLevel = 16;
    cfg.m_gamma = 2.5f;
    cfg.m_gammaCalcMethod = 1;
    // With brightness 80, limit 50 and maximum 4000 the value is 4000 × 80/100 × 50/100 = 1600.
    // Curve type 1 doubles start and step to 20 and 6, type 2 keeps them but passes 3 as the fifth
    // number, and type 3 must not call the library at all.
    struct {
        uint8_t curveType, shake;
        const char* call;
    } cases[] = {
        {0, 0, "CreateGammaTable(2.5,10,3,1600,0,p)\n"},
        {1, 0, "CreateGammaTable(2.5,20,6,1600,0,p)\n"},
        {2, 0, "CreateGammaTable(2.5,10,3,1600,3,p)\n"},
        {0, 0x81, "CreateGammaTable(2.5,10,3,6403,0,p)\n"},  // 1600 * 4 + 3
        {3, 0, ""},                                          // HLG: no library curve
    };
    for (const auto& c : cases) {
        fake.Reset();
        fake.OutInt("GetBrightness", 80);
        fake.OutInt("GetBrightnessLimit", 50);
        fake.OutInt("GetGammaMax", 4000);
        fake.OutInt("GetGammaStart", 10);
        fake.OutInt("GetGammaStep", 3);
        cfg.m_gammaCurveType = c.curveType;
        cfg.m_screenShake = c.shake;
        // Put back to 9 in each pass, so that a weight left by the case before cannot be taken for
        // this one's. With a library curve it becomes the call's answer, 116; without one it stays
        // 9.
        cfg.m_gammaWeight = 9;
        testing::internal::CaptureStdout();
        CGammaTableCalculator(&cfg).CalGammaTableForSC6660();
        testing::internal::GetCapturedStdout();
        const std::string log = fake.Log();
        if (*c.call) {
            EXPECT_NE(log.find(c.call), std::string::npos) << log;
            EXPECT_EQ(cfg.m_gammaWeight, static_cast<uint32_t>(DefaultResult("CreateGammaTable")));
        } else {
            EXPECT_EQ(log.find("CreateGammaTable"), std::string::npos) << log;
            EXPECT_EQ(cfg.m_gammaWeight, 9u);
        }
    }
    fake.Reset();
    fake.OutInt("GetBrightness", 80);
    fake.OutInt("GetBrightnessLimit", 50);
    fake.OutInt("GetGammaMax", 4000);
    EXPECT_EQ(CGammaTableCalculator(&cfg).GetShiXinMaxGammaValue(), 1600);
}

// Regression: a CNS chip without its gamma-curve library got an all-zero
// table (a black screen); it gets the standard table and the configuration
// learns that the library is missing.
TEST(ChipLibFake, CNSChipWithoutItsLibraryGetsTheStandardTable) {
    CHWParamRcvGeneral m;
    m.m_chipType = 206;  // CNS7153
    m.m_gammaCalcMethod = 1;
    // Starts as true, so the false checked below must have been written by the calculation.
    m.m_bChipLibFresh = true;
    CGammaTableCalculator c(&m);
    // The method set above has to lead away from the Ostrel table; otherwise the CNS path would
    // not be reached and the checks below would say nothing about it.
    ASSERT_FALSE(c.IsUseOstrelGammaTable());
    testing::internal::CaptureStdout();
    c.CalGamaTable();
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("CNS gamma library"), std::string::npos) << said;
    EXPECT_FALSE(m.m_bChipLibFresh);
    const uint8_t* t = m.GetGamaTable();
    // Entries are three bytes, highest first, so byte 765 starts entry 255 and byte 384 starts
    // entry 128 of colour 1. A rising pair above zero rules out a table of zeros.
    const uint32_t top = (uint32_t(t[765]) << 16) | (uint32_t(t[766]) << 8) | t[767];
    const uint32_t mid = (uint32_t(t[384]) << 16) | (uint32_t(t[385]) << 8) | t[386];
    EXPECT_GT(top, mid);
    EXPECT_GT(mid, 0u);
}

// An image the multi-chip library reports it could not build is refused,
// never cut into packs of zeros for the cards.
TEST(ChipLibFake, MultiChipImageTheLibraryCouldNotBuildIsNotCut) {
    CFake fake(kMulti);
    ASSERT_TRUE(fake.Ok());
    CHWParamRcvGeneral g;
    {
        CHWParamRcvGeneral src;
        // The source is gone after this block, so the bindings used below must belong to the
        // assigned configuration itself.
        g = src;
    }
    CSC6618MultiLib* lib = g.GetSC6618MultiLib();
    ASSERT_NE(lib, nullptr);
    lib->initSC6618MultiDLL(150);
    ASSERT_TRUE(lib->IsLoaded());
    CSendAndSaveRcvParam packs(&g);
    std::vector<SSC6618MultiParamPack> p(16);
    // Any non-zero answer has to refuse the packs, with the same code for 7 and 5; only 0 lets
    // them be cut.
    const struct {
        int libraryResult;
        uint32_t rc;
    } cases[] = {{0, RC_OK}, {7, RC_CANNOT_SERVE}, {5, RC_CANNOT_SERVE}};
    for (const auto& c : cases) {
        fake.Reset();
        fake.OutInt("GetGenParamBufLen6619", 1024);
        fake.Result("GetGenParamToBuf6619", c.libraryResult);
        EXPECT_EQ(packs.GetSC6618MultiParamPack(p.data()), c.rc) << c.libraryResult;
    }
}

namespace {

// One expected pack: its block, its part and where its 1024 bytes start in
// the library's image.
struct SPackAt {
    int block, part, at;
};

template <class Pack>
void ExpectPacks(const std::vector<Pack>& packs, const std::vector<SPackAt>& want) {
    for (size_t k = 0; k < want.size(); ++k) {
        // A pack's bytes 3 and 4 hold the block and the part, and its 1024 image bytes start at
        // byte 5.
        const uint8_t* d = packs[k].data;
        EXPECT_EQ(d[3], want[k].block) << "pack " << k;
        EXPECT_EQ(d[4], want[k].part) << "pack " << k;
        int wrong = 0;
        // The image repeats every 251 bytes, which does not divide 1024: a pack taken one kilobyte
        // too late starts 20 further on in the pattern and is noticed.
        for (int m = 0; m < 1024; ++m)
            if (d[5 + m] != (want[k].at + m) % 251) ++wrong;
        EXPECT_EQ(wrong, 0) << "pack " << k << " is not image bytes " << want[k].at << " on";
    }
    // Nothing past the last pack.
    if (want.size() < packs.size()) {
        // 0xEE is the fill set before the cut, so the pack after the last expected one must be
        // untouched.
        EXPECT_EQ(packs[want.size()].data[3], 0xEE);
    }
}

// The flash image: slot i of 4096 bytes holds block i from where the
// library's image has it (at, length), the rest of the slot zero.
template <class Image>
void ExpectSlots(const Image& img, const std::vector<std::pair<int, int>>& blocks) {
    for (size_t i = 0; i < blocks.size(); ++i) {
        const uint8_t* slot = img.data + 4096 * i;
        int wrong = 0;
        for (int m = 0; m < 4096; ++m) {
            // Bytes behind the block's end must be written as zero, since the image is filled with
            // 0xEE beforehand. A block of length 0 gives a slot of zeros but keeps its place, so
            // later blocks do not move up.
            const int want = m < blocks[i].second ? (blocks[i].first + m) % 251 : 0;
            if (slot[m] != want) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << "slot " << i;
    }
}

// Cuts the library's image into packCount packs and into the flash image,
// each from a fresh sender, and checks both and the image's directory.
template <class Pack, class Image>
void ExpectCut(CHWParamRcvGeneral& g, size_t packCount,
               uint32_t (CSendAndSaveRcvParam::*packsOf)(Pack*),
               uint32_t (CSendAndSaveRcvParam::*imageOf)(Image*), const std::vector<SPackAt>& packs,
               const std::vector<std::pair<int, int>>& slots, int dir0, int dir1) {
    std::vector<Pack> p(packCount);
    // The fill makes a byte the cut did not write differ from a written zero.
    for (auto& x : p) std::memset(x.data, 0xEE, sizeof x.data);
    ASSERT_EQ((CSendAndSaveRcvParam(&g).*packsOf)(p.data()), RC_OK);
    ExpectPacks(p, packs);
    std::unique_ptr<Image> img(new Image);
    std::memset(img.get(), 0xEE, sizeof *img);
    // The flash image is built by a sender of its own, so it cannot lean on anything the pack call
    // left in the first one.
    ASSERT_EQ((CSendAndSaveRcvParam(&g).*imageOf)(img.get()), RC_OK);
    ExpectSlots(*img, slots);
    EXPECT_EQ(img->dir[0], dir0);
    EXPECT_EQ(img->dir[1], dir1);
}

}  // namespace

// The packs carry the image at the block starts the library reports; block 0
// of the 6660 and 6618 images is always the image's first 2048 bytes, and a
// multi-chip block sends only its whole kilobytes.
TEST(ChipLibFake, LibraryImagesAreCutIntoPacksAtTheirBlocks) {
    CHWParamRcvGeneral g;
    {
        CFake fake(k6660);
        ASSERT_TRUE(fake.Ok());
        ASSERT_TRUE(g.CreateBasicSC6660Lib(0));
        fake.Reset();
        // Block starts 0, 1000, 5096, 9192, 11240.
        fake.Blocks({1000, 4096, 4096, 2048, 4096});
        // Block 0 has only 1000 bytes but still goes out as two packs, so its second pack, from
        // 1024 on, repeats bytes that block 1 sends again from 1000. That gives 2 + 4 + 4 + 2 + 4
        // = 16 packs in an array of 17. The flash image uses the true lengths: slot 0 holds 1000
        // bytes, and five slots of 4096 make 20480.
        ExpectCut(g, 17, &CSendAndSaveRcvParam::GetSC6660ParamPack,
                  &CSendAndSaveRcvParam::GetRcvSC6660ParamBufForSPIFlash,
                  {{0, 0, 0},
                   {0, 1, 1024},
                   {1, 0, 1000},
                   {1, 1, 2024},
                   {1, 2, 3048},
                   {1, 3, 4072},
                   {2, 0, 5096},
                   {2, 1, 6120},
                   {2, 2, 7144},
                   {2, 3, 8168},
                   {3, 0, 9192},
                   {3, 1, 10216},
                   {4, 0, 11240},
                   {4, 1, 12264},
                   {4, 2, 13288},
                   {4, 3, 14312}},
                  {{0, 1000}, {1000, 4096}, {5096, 4096}, {9192, 2048}, {11240, 4096}}, 20480, 80);
    }
    {
        CFake fake(k6618);
        ASSERT_TRUE(fake.Ok());
        uint8_t config[4] = {};
        ASSERT_TRUE(g.CreateConfigSC6618Lib(config, 146, 4));
        fake.Reset();
        // Block starts 0, 3000, 5048, 7096.
        fake.Blocks({3000, 2048, 2048, 2048});
        // Here block 0 is longer than its packs: only 2048 of its 3000 bytes are sent, while the
        // flash slot holds all 3000. Four blocks of two packs fill 8 of the 9 places, and four
        // slots make 16384.
        ExpectCut(g, 9, &CSendAndSaveRcvParam::GetSC6618ParamPack,
                  &CSendAndSaveRcvParam::GetRcvSC6618ParamBufForSPIFlash,
                  {{0, 0, 0},
                   {0, 1, 1024},
                   {1, 0, 3000},
                   {1, 1, 4024},
                   {2, 0, 5048},
                   {2, 1, 6072},
                   {3, 0, 7096},
                   {3, 1, 8120}},
                  {{0, 3000}, {3000, 2048}, {5048, 2048}, {7096, 2048}}, 16384, 64);
    }
    {
        CFake fake(kMulti);
        ASSERT_TRUE(fake.Ok());
        std::vector<uint8_t> config(2048, 0);
        ASSERT_TRUE(g.CreateConfigSC6618MultiLib(config.data(), 150, int(config.size())));
        ASSERT_NE(g.GetSC6618MultiLib(), nullptr);
        // Mode 3 read from the library must set the configuration's flag to 1 and mode 0 must set
        // it to 0.
        const struct {
            int jian;
            int flag;
        } modes[] = {{3, 1}, {0, 0}};
        for (const auto& m : modes) {
            fake.Reset();
            fake.OutInt("GetJianMode", m.jian);
            fake.Result("GetGenParamToBuf6619", 0);
            // Block starts 0, 2500, 3524, 3524: 2500 bytes send two parts.
            fake.Blocks({2500, 1024, 0, 3072});
            std::vector<SSC6618MultiParamPack> p(16);
            for (auto& x : p) std::memset(x.data, 0xEE, sizeof x.data);
            // Preset to the opposite of what is expected, so the check only passes if the call
            // itself wrote the flag. The same is done again before the flash image.
            g.m_sc6618MultiFlag = 1 - m.flag;
            ASSERT_EQ(CSendAndSaveRcvParam(&g).GetSC6618MultiParamPack(p.data()), RC_OK);
            EXPECT_EQ(g.m_sc6618MultiFlag, m.flag) << m.jian;
            // Block 2 is empty and sends nothing, so the block number jumps from 1 to 3. The last
            // 452 bytes of block 0 are in no pack, but the flash slot below holds all 2500.
            ExpectPacks(
                p,
                {{0, 0, 0}, {0, 1, 1024}, {1, 0, 2500}, {3, 0, 3524}, {3, 1, 4548}, {3, 2, 5572}});
            std::unique_ptr<SRcvSC6618MultiParamBufForSPIFlash> img(
                new SRcvSC6618MultiParamBufForSPIFlash);
            std::memset(img.get(), 0xEE, sizeof *img);
            g.m_sc6618MultiFlag = 1 - m.flag;
            ASSERT_EQ(CSendAndSaveRcvParam(&g).GetRcvSC6618MultiParamBufForSPIFlash(img.get()),
                      RC_OK);
            EXPECT_EQ(g.m_sc6618MultiFlag, m.flag) << m.jian;
            ExpectSlots(*img, {{0, 2500}, {2500, 1024}, {3524, 0}, {3524, 3072}});
            EXPECT_EQ(img->dir[0], 16384);
            EXPECT_EQ(img->dir[1], 64);
        }
    }
}

namespace {

// Entry i of an 8-bit table in its split layout, colours 1 to 3.
uint32_t Entry8(const uint8_t* t, int level, int colour) {
    // Colour 1 takes entries 0 to 255 in order. Colours 2 and 3 have levels 0 to 63 at 256 and 320
    // and the rest behind both: level 10 of colour 2 is entry 266, level 100 is entry 420, and
    // level 100 of colour 3 is entry 612.
    int at = level;
    if (colour == 2) at = level < 64 ? level + 256 : level + 320;
    if (colour == 3) at = level < 64 ? level + 320 : level + 512;
    return (uint32_t(t[3 * at]) << 16) | (uint32_t(t[3 * at + 1]) << 8) | t[3 * at + 2];
}

// The AXS6018's three colour bytes of the custom block (bytes 50 to 52).
void SetAxsColourBytes(CHWParamRcvGeneral& cfg, uint8_t red, uint8_t green, uint8_t blue) {
    // The block is read, changed and set back as a whole, so its other bytes keep their values.
    SChipCustomPlus plus = cfg.GetChipCustomPlus();
    plus.data[50] = red;
    plus.data[51] = green;
    plus.data[52] = blue;
    cfg.SetChipCustomPlus(plus);
}

// The brightness a library reports, and its gamma maximum 4000, start 10 and
// step 3 (library suffix "6618" or "6619").
void AnswerGammaQueries(CFake& fake, int bright, const std::string& lib) {
    // Call it after Reset. The brightness entry has the same name in both libraries; the other
    // three carry the suffix.
    fake.OutInt("GetBrightBF", bright);
    fake.OutInt(("GetGammaMax" + lib).c_str(), 4000);
    fake.OutInt(("GetGammaStart" + lib).c_str(), 10);
    fake.OutInt(("GetGammaStep" + lib).c_str(), 3);
}

}  // namespace

// The gamma maximum each library is given: B/100 × Gm for the 6618 and the
// multi-chip library, Gm alone for the LS9901/9903/9904, no screen shake for
// the LS9928 and LS9931; the largest value is B/100 × Gm for all of them.
TEST(ChipLibFake, GammaMaximumOfThe6618AndMultiChipLibraries) {
    {
        CFake fake(k6618);
        ASSERT_TRUE(fake.Ok());
        CHWParamRcvGeneral cfg;
        cfg.m_chipType = 146;
        uint8_t config[4] = {};
        ASSERT_TRUE(cfg.CreateConfigSC6618Lib(config, 146, 4));
        cfg.m_gamma = 2.5f;
        cfg.m_gammaCurveType = 0;
        fake.Reset();
        AnswerGammaQueries(fake, 80, "6618");
        testing::internal::CaptureStdout();
        CGammaTableCalculator(&cfg).CalGammaTableForSC6618();
        testing::internal::GetCapturedStdout();
        // 80/100 of 4000 is 3200, the fourth number of the call.
        EXPECT_NE(fake.Log().find("CreateGammaTable6618(2.5,10,3,3200,0,p)"), std::string::npos)
            << fake.Log();
        // Outside the preview, a new curve is followed by a new parameter image from the library.
        EXPECT_NE(fake.Log().find("GetGenParamToBuf6618("), std::string::npos);
        EXPECT_EQ(CGammaTableCalculator(&cfg).GetShiXinMaxGammaValue(), 3200);
    }
    CFake fake(kMulti);
    ASSERT_TRUE(fake.Ok());
    const struct {
        int chip;
        uint8_t shake;
        int m;  // the maximum handed to the library
    } cases[] = {
        {97, 0, 4000},      // brightness not applied
        {150, 0, 2000},     // 50 % of 4000
        {150, 0x81, 8003},  // 2000 × 4 + 3
        {100, 0x81, 2000},  // LS9931: no shake
        {159, 0x81, 2000},  // LS9928: no shake
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral cfg;
        cfg.m_chipType = static_cast<uint16_t>(c.chip);
        std::vector<uint8_t> config(2048, 0);
        ASSERT_TRUE(cfg.CreateConfigSC6618MultiLib(config.data(), c.chip, int(config.size())));
        cfg.m_gamma = 2.5f;
        cfg.m_gammaCurveType = 0;
        cfg.m_screenShake = c.shake;
        fake.Reset();
        AnswerGammaQueries(fake, 50, "6619");
        testing::internal::CaptureStdout();
        CGammaTableCalculator(&cfg).CalGammaTableForSC6618Multi();
        testing::internal::GetCapturedStdout();
        const std::string call = "CreateGammaTable6619(2.5,10,3," + std::to_string(c.m) + ",0,p)";
        EXPECT_NE(fake.Log().find(call), std::string::npos) << c.chip << "\n" << fake.Log();
        EXPECT_NE(fake.Log().find("GetGenParamToBuf6619("), std::string::npos) << c.chip;
        // The largest value keeps to brightness alone: chip 97 hands its library 4000 and chip 150
        // with shake 8003, yet both report 2000 here.
        EXPECT_EQ(CGammaTableCalculator(&cfg).GetShiXinMaxGammaValue(), 2000) << c.chip;
    }
}

// The preview leaves the screen shake out of the maximum but shifts the
// counts by it, and writes colour 1 and its two copies of bytes 0-191 only.
TEST(ChipLibFake, PreviewOfTheSC6660Curve) {
    CFake fake(k6660);
    ASSERT_TRUE(fake.Ok());
    CHWParamRcvGeneral cfg;
    cfg.m_chipType = 144;
    ASSERT_TRUE(cfg.CreateBasicSC6660Lib(0));
    cfg.m_gammaCurveType = 0;
    cfg.m_screenShake = 0x81;  // on, two bits
    cfg.m_gammaWeight = 9;
    fake.Reset();
    fake.OutInt("GetBrightness", 80);
    fake.OutInt("GetBrightnessLimit", 50);
    fake.OutInt("GetGammaMax", 4000);
    fake.OutInt("GetGammaStart", 10);
    fake.OutInt("GetGammaStep", 3);
    fake.OutInt("CreateGammaTable", 41);  // the first count
    std::vector<uint8_t> out(1400, 0xEE);
    // The gamma of the preview comes from the argument, not from the configuration, and the result
    // goes to the caller's buffer. Had the shake been counted in, the maximum would be 1600 × 4 +
    // 3 = 6403 instead of 1600.
    CGammaTableCalculator(&cfg).CalGammaTableForSC6660(2.0f, out.data());
    EXPECT_NE(fake.Log().find("CreateGammaTable(2,10,3,1600,0,p)"), std::string::npos)
        << fake.Log();
    EXPECT_EQ(fake.Log().find("GetGenParamToBuf("), std::string::npos) << "no regeneration";
    EXPECT_EQ(cfg.m_gammaWeight, 9u);
    // 41 × 256 = 10496, shifted right by 2: 2624.
    EXPECT_EQ(Entry8(out.data(), 0, 1), 2624u);
    EXPECT_EQ(Entry8(out.data(), 1, 1), 0u);
    // 192 bytes are levels 0 to 63 of three bytes each. Byte 768 is entry 256, where colour 2
    // starts, and byte 960 is entry 320, where colour 3 starts. Byte 1152 lies just behind them
    // and stays untouched.
    EXPECT_EQ(std::memcmp(out.data() + 768, out.data(), 192), 0);
    EXPECT_EQ(std::memcmp(out.data() + 960, out.data(), 192), 0);
    EXPECT_EQ(out[1152], 0xEE);
}

// Each colour of the AXS6018 table is its own curve (the stand-in answers
// count i × colour byte), stored at gray level g as count << (24 − g).
TEST(ChipLibFake, AXS6018ColoursKeepTheirOwnCurves) {
    CFake fake(kAxs);
    ASSERT_TRUE(fake.Ok());
    CHWParamRcvGeneral cfg;
    cfg.SetChipType(263);
    ASSERT_TRUE(cfg.CreateAXS6018Lib());
    ASSERT_NE(cfg.GetAXS6018Lib(), nullptr);
    SChipCustomPlus plus = cfg.GetChipCustomPlus();
    plus.data[48] = 7;
    plus.data[49] = 9;
    plus.data[50] = 3;  // the steepest curve first, so the largest is not the last
    plus.data[51] = 2;
    plus.data[52] = 1;
    cfg.SetChipCustomPlus(plus);
    // Read back after setting, so the expected values below follow the bytes the configuration
    // really holds.
    const SChipCustomPlus used = cfg.GetChipCustomPlus();
    cfg.m_screenShake = 0;
    const int g = cfg.GetGrayLevel();
    fake.Reset();
    CGammaTableCalculator(&cfg).CalGammaTableForAXS6018();
    const uint8_t* t = cfg.GetGamaTable();
    for (int c = 1; c <= 3; ++c)
        for (int level : {1, 63, 64, 255}) {
            // Colour c uses byte 49 + c: with the bytes set above, level 255 of colour 1 has count
            // 765 and colour 3 has 255. The levels 63 and 64 lie on both sides of the split in the
            // table, where a wrong offset would show.
            const uint32_t v =
                std::min<uint32_t>(uint32_t(level * used.data[49 + c]) << (24 - g), 0xFFFFFE);
            EXPECT_EQ(Entry8(t, level, c), v) << c << " " << level;
        }
    const std::string log = fake.Log();
    for (int c = 1; c <= 3; ++c) {
        const std::string call = "axs6018_GetGamma(" + std::to_string(g) + ",";
        EXPECT_NE(log.find(call), std::string::npos) << log;
    }
    EXPECT_EQ(CGammaTableCalculator(&cfg).GetAXS6018MaxGammaValue(),
              255 * std::max({int(used.data[50]), int(used.data[51]), int(used.data[52])}));
}

// The SC66xx table: a 10- or 12-bit source takes the high-depth curve type,
// each count is stored as count × 256 shifted right by the screen-shake bits
// and clamped to 0xFFFFFE, and colour 1 is copied to colours 2 and 3.
TEST(ChipLibFake, SC6618TableFromTheHighDepthCurveAndItsStore) {
    CFake fake(k6618);
    ASSERT_TRUE(fake.Ok());
    CHWParamRcvGeneral cfg;
    cfg.m_chipType = 146;
    uint8_t config[4] = {};
    ASSERT_TRUE(cfg.CreateConfigSC6618Lib(config, 146, 4));
    cfg.m_gamma = 2.5f;
    cfg.m_gammaCurveType = 3;      // HLG: no library curve
    cfg.m_gammaCurveTypeHigh = 1;  // start and step doubled
    // Depth code 0 uses the ordinary curve type 3, which asks for no curve and stores zeros; 2 and
    // 4 use the high type 1, so start and step become 20 and 6. In the last case 70000 × 256 =
    // 17920000 is above 16777214 and is clamped.
    const struct {
        uint8_t depth, shake;
        int first;         // the library's first count
        const char* call;  // empty: the library is not asked
        uint32_t stored;
    } cases[] = {
        {0, 0, 41, "", 0},
        {2, 0, 41, "CreateGammaTable6618(2.5,20,6,3200,0,p)", 41 * 256},
        {4, 0x81, 41, "CreateGammaTable6618(2.5,20,6,12803,0,p)", 41 * 256 >> 2},
        {4, 0, 70000, "CreateGammaTable6618(2.5,20,6,3200,0,p)", 0xFFFFFE},
    };
    for (const auto& c : cases) {
        // One configuration serves all cases, so each must overwrite the table the case before it
        // left.
        cfg.m_videoDepthCode = c.depth;
        cfg.m_screenShake = c.shake;
        fake.Reset();
        AnswerGammaQueries(fake, 80, "6618");
        fake.OutInt("CreateGammaTable6618", c.first);
        testing::internal::CaptureStdout();
        CGammaTableCalculator(&cfg).CalGammaTableForSC6618();
        testing::internal::GetCapturedStdout();
        const std::string log = fake.Log();
        if (*c.call)
            EXPECT_NE(log.find(c.call), std::string::npos) << +c.depth << "\n" << log;
        else
            EXPECT_EQ(log.find("CreateGammaTable6618"), std::string::npos) << log;
        const uint8_t* t = cfg.GetGamaTable();
        for (int colour = 1; colour <= 3; ++colour) {
            // Level 0 is read in all three colours though the library gives one curve, which
            // checks the copies as well.
            EXPECT_EQ(Entry8(t, 0, colour), c.stored) << +c.depth << " " << colour;
            EXPECT_EQ(Entry8(t, 1, colour), 0u) << +c.depth << " " << colour;
        }
    }
}

// The LS9901, LS9903 and LS9904 give the library the gamma maximum without
// the brightness; the largest gray value still applies it.
TEST(ChipLibFake, MultiChipMaximumWithoutBrightnessForItsThreeChips) {
    CFake fake(kMulti);
    ASSERT_TRUE(fake.Ok());
    for (int chip : {96, 97, 98}) {
        CHWParamRcvGeneral cfg;
        cfg.m_chipType = static_cast<uint16_t>(chip);
        std::vector<uint8_t> config(2048, 0);
        ASSERT_TRUE(cfg.CreateConfigSC6618MultiLib(config.data(), chip, int(config.size())));
        cfg.m_gamma = 2.5f;
        cfg.m_gammaCurveType = 2;
        fake.Reset();
        AnswerGammaQueries(fake, 25, "6619");
        testing::internal::CaptureStdout();
        CGammaTableCalculator(&cfg).CalGammaTableForSC6618Multi();
        testing::internal::GetCapturedStdout();
        // The full 4000 must reach the library although it reports a brightness of 25, while the
        // largest value below is 25/100 × 4000 = 1000. Curve type 2 keeps start and step and
        // passes 3 as the fifth number.
        EXPECT_NE(fake.Log().find("CreateGammaTable6619(2.5,10,3,4000,3,p)"), std::string::npos)
            << chip << "\n"
            << fake.Log();
        EXPECT_EQ(CGammaTableCalculator(&cfg).GetShiXinMaxGammaValue(), 1000) << chip;
    }
}

// Without a library binding the chip maxima are 65535 and 0 and the table
// operations leave the configuration's table as it was.
TEST(ChipLibFake, LibraryChipsWithoutABinding) {
    for (int chip : {144, 146, 150}) {
        CHWParamRcvGeneral cfg;
        // Setting the chip type alone creates no binding, as the assertions below confirm.
        cfg.m_chipType = static_cast<uint16_t>(chip);
        ASSERT_EQ(cfg.GetSC6660Lib(), nullptr);
        ASSERT_EQ(cfg.GetSC6618Lib(), nullptr);
        ASSERT_EQ(cfg.GetSC6618MultiLib(), nullptr);
        EXPECT_EQ(CGammaTableCalculator(&cfg).GetShiXinMaxGammaValue(), 65535) << chip;
        uint8_t* t = cfg.GetGamaTable();
        // The marker fills the 384 entries of three bytes; counting 1152 markers afterwards shows
        // that no byte was written.
        std::memset(t, 0x5A, 1152);
        cfg.m_gammaWeight = 9;
        CGammaTableCalculator c(&cfg);
        // Each chip runs the calculations of all three families, so those of the other families
        // must leave the table alone as well.
        c.CalGammaTableForSC6660();
        c.CalGammaTableForSC6618();
        c.CalGammaTableForSC6618Multi();
        std::vector<uint8_t> out(1152, 0xEE);
        c.CalGammaTableForSC6660(2.0f, out.data());
        c.CalGammaTableForSC6618(2.0f, out.data());
        c.CalGammaTableForSC6618Multi(2.0f, out.data());
        EXPECT_EQ(out, std::vector<uint8_t>(1152, 0xEE)) << chip;
        EXPECT_EQ(std::count(t, t + 1152, 0x5A), 1152) << chip;
        EXPECT_EQ(cfg.m_gammaWeight, 9u) << chip;
    }
    CHWParamRcvGeneral axs;
    axs.SetChipType(263);
    ASSERT_EQ(axs.GetAXS6018Lib(), nullptr);
    // The AXS6018 falls back to 0, where the three types above report 65535, so a caller has to
    // allow for both ends.
    EXPECT_EQ(CGammaTableCalculator(&axs).GetAXS6018MaxGammaValue(), 0);
    uint8_t* t = axs.GetGamaTable();
    std::memset(t, 0x5A, 1152);
    CGammaTableCalculator(&axs).CalGammaTableForAXS6018();
    EXPECT_EQ(std::count(t, t + 1152, 0x5A), 1152);
}

// With screen shake each AXS6018 count is shifted left by 24 − g and then
// right by the shake bits; the largest value is still the plain count.
TEST(ChipLibFake, AXS6018CountsWithScreenShake) {
    CFake fake(kAxs);
    ASSERT_TRUE(fake.Ok());
    CHWParamRcvGeneral cfg;
    cfg.SetChipType(263);
    ASSERT_TRUE(cfg.CreateAXS6018Lib());
    SetAxsColourBytes(cfg, 1, 2, 3);
    const SChipCustomPlus used = cfg.GetChipCustomPlus();
    cfg.m_screenShake = 0x82;  // on, three bits
    const int g = cfg.GetGrayLevel();
    fake.Reset();
    CGammaTableCalculator(&cfg).CalGammaTableForAXS6018();
    const uint8_t* t = cfg.GetGamaTable();
    for (int c = 1; c <= 3; ++c)
        for (int level : {1, 100, 255}) {
            // 0x82 means on with 2 + 1 = 3 bits. Were the gray level 14, level 100 with colour
            // byte 2 would give 200 << 10 = 204800 and then 204800 >> 3 = 25600. Clamping comes
            // after both shifts.
            const uint32_t v = std::min<uint32_t>(
                (uint32_t(level * used.data[49 + c]) << (24 - g)) >> 3, 0xFFFFFE);
            EXPECT_EQ(Entry8(t, level, c), v) << c << " " << level;
        }
    EXPECT_EQ(CGammaTableCalculator(&cfg).GetAXS6018MaxGammaValue(),
              255 * std::max({int(used.data[50]), int(used.data[51]), int(used.data[52])}));
}

// The multi-chip preview leaves the screen shake out of the maximum but
// shifts the stored counts by it, and regenerates nothing.
TEST(ChipLibFake, PreviewOfTheMultiChipAnd6618Curves) {
    {
        CFake fake(kMulti);
        ASSERT_TRUE(fake.Ok());
        CHWParamRcvGeneral cfg;
        cfg.m_chipType = 150;
        std::vector<uint8_t> config(2048, 0);
        ASSERT_TRUE(cfg.CreateConfigSC6618MultiLib(config.data(), 150, int(config.size())));
        cfg.m_gammaCurveType = 1;
        cfg.m_screenShake = 0x80;  // on, one bit
        fake.Reset();
        AnswerGammaQueries(fake, 50, "6619");
        fake.OutInt("CreateGammaTable6619", 7);
        std::vector<uint8_t> out(1152, 0xEE);
        // The maximum is 50/100 × 4000 = 2000; with the one shake bit counted in it would be 4001.
        // The bit still acts on the stored count: 7 × 256 = 1792 becomes 896.
        CGammaTableCalculator(&cfg).CalGammaTableForSC6618Multi(1.8f, out.data());
        EXPECT_NE(fake.Log().find("CreateGammaTable6619(1.8,20,6,2000,0,p)"), std::string::npos)
            << fake.Log();
        EXPECT_EQ(fake.Log().find("GetGenParamToBuf6619("), std::string::npos);
        EXPECT_EQ(Entry8(out.data(), 0, 1), 7u * 256 >> 1);  // 896
        EXPECT_EQ(std::memcmp(out.data() + 768, out.data(), 192), 0);
        EXPECT_EQ(std::memcmp(out.data() + 960, out.data(), 192), 0);
    }
    CFake fake(k6618);
    ASSERT_TRUE(fake.Ok());
    CHWParamRcvGeneral cfg;
    cfg.m_chipType = 146;
    uint8_t config[4] = {};
    ASSERT_TRUE(cfg.CreateConfigSC6618Lib(config, 146, 4));
    cfg.m_gammaCurveType = 2;
    cfg.m_screenShake = 0;
    fake.Reset();
    AnswerGammaQueries(fake, 80, "6618");
    fake.OutInt("CreateGammaTable6618", 9);
    std::vector<uint8_t> out(1152, 0xEE);
    CGammaTableCalculator(&cfg).CalGammaTableForSC6618(3.0f, out.data());
    EXPECT_NE(fake.Log().find("CreateGammaTable6618(3,10,3,3200,3,p)"), std::string::npos)
        << fake.Log();
    EXPECT_EQ(fake.Log().find("GetGenParamToBuf6618("), std::string::npos);
    // No shake is set, so the count 9 is stored as 2304 without a shift.
    EXPECT_EQ(Entry8(out.data(), 0, 1), 9u * 256);
}

// The AXS6018's 10-bit table comes from its own three-colour 8-bit table,
// so each colour ends where its own 8-bit curve ends.
TEST(ChipLibFake, AXS6018TenBitTableKeepsTheColours) {
    CFake fake(kAxs);
    ASSERT_TRUE(fake.Ok());
    CHWParamRcvGeneral cfg;
    cfg.SetChipType(263);
    ASSERT_TRUE(cfg.CreateAXS6018Lib());
    SetAxsColourBytes(cfg, 3, 2, 1);
    const SChipCustomPlus used = cfg.GetChipCustomPlus();
    cfg.m_screenShake = 0;
    cfg.m_gammaCalcMethod = 1;
    const int g = cfg.GetGrayLevel();
    fake.Reset();
    CGammaTableCalculator c(&cfg);
    ASSERT_FALSE(c.IsUseOstrelGammaTable());
    // The order matters: the 10-bit table is made from the 8-bit one, so that has to be filled
    // first.
    c.CalGamaTable();
    c.Cal10BitGamaTable();
    const uint8_t* t10 = cfg.m_pGamma10.get();
    for (int colour = 1; colour <= 3; ++colour) {
        // The index counts entries, hence the three bytes per entry below. 1023 is the last 10-bit
        // level and must equal level 255 of the same colour. The three colour bytes differ, so a
        // table made from colour 1 alone would fail for colours 2 and 3.
        const int at = c.GetIndexFromSeperateGrid(10, 1023, colour, 1);
        const uint32_t v =
            (uint32_t(t10[3 * at]) << 16) | (uint32_t(t10[3 * at + 1]) << 8) | t10[3 * at + 2];
        EXPECT_EQ(v,
                  std::min<uint32_t>(uint32_t(255 * used.data[49 + colour]) << (24 - g), 0xFFFFFE))
            << colour;
    }
}
