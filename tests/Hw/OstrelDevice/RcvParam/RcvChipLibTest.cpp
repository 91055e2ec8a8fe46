// Receiving-card configuration against stand-ins of the outside chip
// libraries: what the configuration hands them and how it bounds what they
// report.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BasicParamSendAndWriter.h"
#include "ChipLibFrame.h"
#include "HWParamRcvGeneral.h"
#include "ResultCode.h"
#include "SC6618MultiLib.h"
#include "SC6660Lib.h"
#include "SendControl.h"
#include "SendAndSaveRcvParam.h"
#include "TestEnv.h"

namespace {

// Control face of one stand-in library.
class CFakeLib {
public:
    explicit CFakeLib(const char* rel = "ChipData/SC6660/libconfigDLL6660.so") {
        m_h = dlopen((GetProgramDir() + rel).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!m_h) return;
        m_log = reinterpret_cast<const char* (*)()>(dlsym(m_h, "FakeChipLog"));
        m_reset = reinterpret_cast<void (*)()>(dlsym(m_h, "FakeChipReset"));
        m_setInt = reinterpret_cast<void (*)(const char*, int)>(dlsym(m_h, "FakeChipSetOutInt"));
        m_setResult = reinterpret_cast<void (*)(const char*, int)>(dlsym(m_h, "FakeChipSetResult"));
        m_setBlocks =
            reinterpret_cast<void (*)(const int*, int)>(dlsym(m_h, "FakeChipSetImageBlocks"));
    }
    ~CFakeLib() {
        if (m_h) dlclose(m_h);
    }
    bool Ok() const { return m_h && m_log && m_reset && m_setInt && m_setResult; }
    std::string Log() const { return m_log(); }
    void Reset() { m_reset(); }
    void OutInt(const char* name, int v) { m_setInt(name, v); }
    void Result(const char* name, int rc) { m_setResult(name, rc); }
    // The scan text the multi-chip stand-in writes when it generates its
    // image (empty: none).
    void ScanText(const char* text) {
        auto set = reinterpret_cast<void (*)(const char*)>(dlsym(m_h, "FakeChipSetScanText"));
        ASSERT_NE(set, nullptr);
        set(text);
    }
    // The part lengths the image entries report from now on.
    void Blocks(const std::vector<int>& lengths) {
        m_setBlocks(lengths.data(), static_cast<int>(lengths.size()));
    }

private:
    void* m_h = nullptr;
    const char* (*m_log)() = nullptr;
    void (*m_reset)() = nullptr;
    void (*m_setInt)(const char*, int) = nullptr;
    void (*m_setResult)(const char*, int) = nullptr;
    void (*m_setBlocks)(const int*, int) = nullptr;
};

// A configuration of that multi-chip type bound to the stand-in with a
// blank 2048-byte configuration.
bool MultiChip(CHWParamRcvGeneral& p, int chip) {
    p.m_chipType = static_cast<uint16_t>(chip);
    std::vector<unsigned char> config(2048, 0);
    return p.CreateConfigSC6618MultiLib(config.data(), chip, int(config.size()));
}

// Regression: the section count and the image size a library reports were
// trusted; a library reporting more than the buffers hold made the image
// request overrun the 16 KB buffer.
TEST(RcvChipLibrary, ReportedSectionsAreBoundedByTheBuffers) {
    CFakeLib fake;
    ASSERT_TRUE(fake.Ok()) << "the SC6660 stand-in beside the program";
    CHWParamRcvGeneral p;
    p.m_chipType = 144;
    ASSERT_TRUE(p.CreateBasicSC6660Lib(0));
    ASSERT_TRUE(p.GetSC6660Lib()->IsLoaded());
    EXPECT_TRUE(p.m_bChipLibFresh);
    fake.Reset();
    fake.OutInt("GetGenParamBufLen", 100000);  // count and first length
    p.GenSC6660ParamToBuf();
    const std::string gen = fake.Log();
    EXPECT_NE(gen.find("GetGenParamBufLen(5,"), std::string::npos) << gen;
    EXPECT_NE(gen.find("GetGenParamToBuf(p,16384)"), std::string::npos) << gen;

    fake.Reset();
    fake.OutInt("GetGenParamBufLen", 300);
    p.GenSC6660ParamToBuf();
    EXPECT_NE(fake.Log().find("GetGenParamToBuf(p,300)"), std::string::npos) << fake.Log();
}

// Regression: the pack builder allocated whatever sum of block lengths the
// library reported (2 GB for INT_MAX) before cutting it into packs. Such a
// report is now refused before the image is asked for.
TEST(RcvChipLibrary, PacksAndImageRefuseAHugeReportedImage) {
    CFakeLib fake;
    ASSERT_TRUE(fake.Ok()) << "the SC6660 stand-in beside the program";
    CHWParamRcvGeneral p;
    p.m_chipType = 144;
    ASSERT_TRUE(p.CreateBasicSC6660Lib(0));
    CSendAndSaveRcvParam packs(&p);
    std::vector<SSC6660ParamPack> set(16);
    std::unique_ptr<SRcvSC6660ParamBufForSPIFlash> img(new SRcvSC6660ParamBufForSPIFlash);
    struct {
        int reported;
        uint32_t rc;
        const char* gen;  // the generator call, or null when none is made
    } cases[] = {{300, RC_OK, "GetGenParamToBuf(p,300)"}, {INT_MAX, RC_CANNOT_SERVE, nullptr}};
    for (const auto& c : cases) {
        for (auto& x : set) std::memset(x.data, 0, sizeof x.data);
        std::memset(img.get(), 0, sizeof *img);
        fake.Reset();
        fake.OutInt("GetGenParamBufLen", c.reported);  // count and first length
        EXPECT_EQ(packs.GetSC6660ParamPack(set.data()), c.rc) << c.reported;
        EXPECT_EQ(packs.GetRcvSC6660ParamBufForSPIFlash(img.get()), c.rc) << c.reported;
        const std::string log = fake.Log();
        if (c.gen) {
            EXPECT_NE(log.find(c.gen), std::string::npos) << log;
            EXPECT_EQ(set[15].data[3], 4);  // block 4, part 3
            EXPECT_EQ(set[15].data[4], 3);
            EXPECT_EQ(img->dir[0], 20480);  // little-endian on this host
            EXPECT_EQ(img->dir[1], 80);
        } else {
            EXPECT_EQ(log.find("GetGenParamToBuf"), std::string::npos) << log;
            EXPECT_EQ(set[0].data[3], 0);
            EXPECT_EQ(img->dir[1], 0);  // no directory written
        }
    }
}

}  // namespace

namespace {

// A multi-chip library that answers every call but writes no scan table (the
// stand-in here): the table is refused, also when an earlier run left one.
TEST(RcvChipLibrary, AScanTableTheLibraryDidNotWriteFailsTheTableAndTheImage) {
    CHWParamRcvGeneral p;
    p.m_chipType = 150;
    std::vector<unsigned char> image(2048, 0);
    ASSERT_TRUE(p.CreateConfigSC6618MultiLib(image.data(), 150, int(image.size())));
    ASSERT_TRUE(p.GetSC6618MultiLib()->IsLoaded()) << "the stand-in beside the program";
    const std::string path = GetDataDir() + "scantable_6618Multi.txt";
    struct {
        const char* before;  // what lies at the path before the run, or null
    } cases[] = {{nullptr}, {"Field\n3,1224\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before ? "a stale table" : "no file");
        std::remove(path.c_str());
        if (c.before) fenxtest::WriteFile(path, c.before);
        CSendAndSaveRcvParam rp(&p);
        SScanTablePack packs[2] = {};
        int count = 0;
        EXPECT_EQ(rp.GetScanTable(packs, &count), RC_FILE_NOT_OPENED);
        SScanTablePack one{};
        EXPECT_EQ(rp.GetScanTable(&one), RC_FILE_NOT_OPENED);
        // The flash image the save writes fails with it.
        std::unique_ptr<SRcvParamBufForSPIFlash> img(new SRcvParamBufForSPIFlash);
        EXPECT_EQ(rp.GetRcvParamBufForSPIFlash(img.get()), RC_FILE_NOT_OPENED);
    }
}

}  // namespace

namespace {

// Basic files lie beside the program only for the length of one case.
struct SBasicFile {
    explicit SBasicFile(const std::string& name, size_t size) : path(GetProgramDir() + name) {
        fenxtest::WriteFile(path, std::string(size, '\x21'));
    }
    ~SBasicFile() { std::remove(path.c_str()); }
    std::string path;
};

// True when the calls appear in the log in this order.
bool InOrder(const std::string& log, const std::vector<std::string>& calls) {
    size_t at = 0;
    for (const std::string& c : calls) {
        at = log.find(c, at);
        if (at == std::string::npos) return false;
        at += c.size();
    }
    return true;
}

// The multi-chip binding is started with the chip variant, handed the basic
// file the variant's version-2 indication and the decoder choose, with the
// buffer size of the chip, and then told the card kind.
TEST(RcvChipLibrary, MultiChipBasicFileByVersionAndSize) {
    CFakeLib fake("ChipData/LS/libChipsmith.so");
    ASSERT_TRUE(fake.Ok()) << "the multi-chip stand-in beside the program";
    SBasicFile v2("pm_9929_973x_v2.dat", 4096), ls9935("pm_9935.dat", 4096);
    struct {
        int chip;
        int selector;      // 1-based; 0 none
        int version2;      // the library's indication
        const char* load;  // the load of the basic file, or null when none is found
    } cases[] = {
        {150, 3, 1, "loadConfigBuffer6619(p,2048)"},
        {150, 3, 0, nullptr},  // "pm_9929_973x.dat", not beside the program
        {157, 0, 1, "loadConfigBuffer6619(p,4096)"},
    };
    for (const auto& c : cases) {
        CHWParamRcvGeneral p;
        p.m_chipType = static_cast<uint16_t>(c.chip);
        p.m_sc6618MultiId = 7;
        if (c.selector) p.m_decoderSel[c.selector - 1] = true;
        fake.Reset();
        fake.OutInt("SetIPVersion", c.version2);
        ASSERT_TRUE(p.CreateBasicSC6618MultiLib(c.chip, true));
        const std::string log = fake.Log();
        std::vector<std::string> calls = {"SetIPVersion(7,p)"};
        if (c.load) calls.push_back(c.load);
        calls.insert(calls.end(), {"SetControlCardID(2)", "GetDefaultPhase9929(p)",
                                   "GetDefaultRowPhase9929(p)", "GetDefaultDeltaK9929(p)"});
        EXPECT_TRUE(InOrder(log, calls)) << c.chip << " " << c.version2 << "\n" << log;
        if (!c.load) {
            EXPECT_EQ(log.find("loadConfigBuffer6619"), std::string::npos) << log;
        }
    }
}

// A configuration whose own chip is not a multi-chip type still takes the
// library's defaults but tells it no card kind; a refresh reloads the
// library's own configuration at the chip's size and starts nothing anew.
TEST(RcvChipLibrary, MultiChipRefreshAndForeignChip) {
    CFakeLib fake("ChipData/LS/libChipsmith.so");
    ASSERT_TRUE(fake.Ok()) << "the multi-chip stand-in beside the program";
    CHWParamRcvGeneral p;
    p.m_chipType = 144;
    fake.Reset();
    ASSERT_TRUE(p.CreateBasicSC6618MultiLib(150, true));
    std::string log = fake.Log();
    EXPECT_TRUE(InOrder(log, {"SetIPVersion(0,p)", "GetDefaultDeltaK9929(p)"})) << log;
    EXPECT_EQ(log.find("SetControlCardID"), std::string::npos) << log;
    EXPECT_EQ(log.find("GetDefaultPhase9929"), std::string::npos) << log;

    p.m_chipType = 157;
    CSC6618MultiLib* lib = p.GetSC6618MultiLib();
    fake.Reset();
    ASSERT_TRUE(p.CreateBasicSC6618MultiLib(157, false));
    EXPECT_EQ(p.GetSC6618MultiLib(), lib);
    EXPECT_EQ(fake.Log(),
              "getConfigBuffer6619(p,4096)\nloadConfigBuffer6619(p,4096)\nSetControlCardID(2)\n");
}

// Regression: a regeneration of the image did not take the library's Jian
// mode into the configuration, so the saved image kept a stale flag.
TEST(RcvChipLibrary, MultiChipImageTakesTheJianMode) {
    CFakeLib fake("ChipData/LS/libChipsmith.so");
    ASSERT_TRUE(fake.Ok()) << "the multi-chip stand-in beside the program";
    CHWParamRcvGeneral p;
    p.m_chipType = 150;
    p.m_sc6618MultiId = 5;
    std::vector<unsigned char> config(2048, 0);
    ASSERT_TRUE(p.CreateConfigSC6618MultiLib(config.data(), 150, int(config.size())));
    for (int jian : {3, 0, 1}) {
        fake.Reset();
        fake.OutInt("GetJianMode", jian);
        fake.OutInt("GetGenParamBufLen6619", 1);  // one section of 1 byte
        p.m_sc6618MultiFlag = jian ? 0 : 1;
        std::memset(p.m_pChipLibBuf, 0x5A, CHWParamRcvGeneral::kChipLibBufSize);
        p.GenSC6618MultiParamToBuf();
        EXPECT_EQ(p.m_sc6618MultiFlag, jian ? 1 : 0) << jian;
        EXPECT_EQ(fake.Log(),
                  "SetIPVersion(5,p)\nGetJianMode(p)\nGetGenParamBufLen6619(4,p,p)\n"
                  "GetGenParamToBuf6619(p,1)\n");
        // The stand-in writes nothing: the buffer is cleared beforehand.
        EXPECT_EQ(p.m_pChipLibBuf[0], 0);
        EXPECT_EQ(p.m_pChipLibBuf[CHWParamRcvGeneral::kChipLibBufSize - 1], 0);
    }
}

// A stored configuration: loaded, told the card kind and scan count, its
// gamma recalculated, the Jian mode taken, an image generated and thrown
// away, the scan table recalculated and the fix value written back as read.
TEST(RcvChipLibrary, MultiChipFromAStoredConfiguration) {
    CFakeLib fake("ChipData/LS/libChipsmith.so");
    ASSERT_TRUE(fake.Ok()) << "the multi-chip stand-in beside the program";
    CHWParamRcvGeneral p;
    p.m_chipType = 150;
    p.m_scanMode = 16;
    p.m_sc6618MultiId = 9;
    p.m_sc6618MultiFlag = 0;
    std::vector<unsigned char> config(2048, 0);
    fake.Reset();
    fake.Result("GetFixValue", 0);
    ASSERT_TRUE(p.CreateConfigSC6618MultiLib(config.data(), 150, 1500));
    const std::string log = fake.Log();
    EXPECT_TRUE(
        InOrder(log, {"loadConfigBuffer6619(p,1500)", "SetControlCardID(2)", "SetScanNum6619(16)",
                      "CreateGammaTable6619", "SetIPVersion(9,p)", "GetJianMode(p)",
                      "GetGenParamToBuf6619(p,41)", "SetScanTxtPathLinux(p)",
                      "GetFirstLine9929(p,p,p)", "GetFixValue(p,p)", "SetFixValue(41,4.25)"}))
        << log;
    EXPECT_EQ(p.m_sc6618MultiFlag, 1);  // the stand-in's mode 41
}

// A stored SC6660 configuration starts a binding only when there is none;
// an existing binding is kept as it stands.
TEST(RcvChipLibrary, SC6660StoredConfigurationKeepsAnExistingBinding) {
    CFakeLib fake;
    ASSERT_TRUE(fake.Ok()) << "the SC6660 stand-in beside the program";
    CHWParamRcvGeneral p;
    p.m_chipType = 144;
    uint8_t data[64] = {};
    fake.Reset();
    ASSERT_TRUE(p.CreateConfigSC6660Lib(data, 64, 3));
    EXPECT_TRUE(InOrder(fake.Log(), {"iniDLL6660(3)", "LoadConfigBuffer(p,64)"})) << fake.Log();
    fake.Reset();
    ASSERT_TRUE(p.CreateConfigSC6660Lib(data, 32, 1));
    EXPECT_EQ(fake.Log(), "");
}

// The multi-chip library's whole configuration travels in the file: its
// first 2048 bytes in their own block and the 8193 that follow the first
// part the library reports in the general-parameter block; a load hands the
// library both again.
TEST(RcvChipLibrary, MultiChipGeneralParametersTravelInTheFile) {
    CFakeLib fake("ChipData/LS/libChipsmith.so");
    ASSERT_TRUE(fake.Ok()) << "the multi-chip stand-in beside the program";
    std::vector<unsigned char> config(12288);
    for (std::size_t i = 0; i < config.size(); ++i)
        config[i] = static_cast<unsigned char>((i * 7 + 3) % 256);
    struct {
        std::vector<int> parts;
        int total;  // the sum of the parts: the bytes asked for
        int kept;   // of the configuration behind the first part
    } cases[] = {
        {{2048, 2048, 2048, 2048}, 8192, 6144},  // the rest of the block stays 0
        {{2048, 4096, 4096, 2048}, 12288, 8193},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        CHWParamRcvGeneral p;
        p.m_chipType = 150;
        p.m_scanMode = 16;
        ASSERT_TRUE(p.CreateConfigSC6618MultiLib(config.data(), 150, int(config.size())));
        fake.Reset();
        fake.Blocks(c.parts);
        int len = static_cast<int>(p.GetFileLength(false));
        std::vector<uint8_t> body(static_cast<std::size_t>(len));
        ASSERT_EQ(p.SaveToBuffer(body.data(), len, false), 0u);
        EXPECT_NE(fake.Log().find("getConfigBuffer6619(p," + std::to_string(c.total) + ")"),
                  std::string::npos)
            << fake.Log();
        const uint8_t* b09 = nullptr;
        const uint8_t* b85 = nullptr;
        for (int at = 0; at + 4 <= len;) {
            const int l = body[at] | (body[at + 1] << 8);
            ASSERT_GE(l, 4);
            if (body[at + 3] == 0x09) b09 = &body[at];
            if (body[at + 3] == 0x85) {
                ASSERT_EQ(l, 8197);
                b85 = &body[at];
            }
            at += l;
        }
        ASSERT_TRUE(b09 && b85);
        EXPECT_EQ(std::memcmp(b09 + 4, config.data(), 2048), 0);
        EXPECT_EQ(std::memcmp(b85 + 4, config.data() + 2048, c.kept), 0);
        EXPECT_TRUE(std::all_of(b85 + 4 + c.kept, b85 + 8197, [](uint8_t v) { return v == 0; }));

        CHWParamRcvGeneral q;
        fake.Reset();
        ASSERT_EQ(q.LoadBufFromBuffer(body.data(), static_cast<uint32_t>(len), false), 0u);
        EXPECT_NE(fake.Log().find("loadConfigBuffer6619(p,12288)"), std::string::npos)
            << fake.Log();
        std::vector<unsigned char> back(12288);
        q.GetSC6618MultiLib()->GetConfigBuffer6618Multi(back.data(), 12288);
        EXPECT_EQ(std::memcmp(back.data(), config.data(), 2048 + c.kept), 0);
    }
}

// A library block of the file starts its library by the record's chip:
// SC6660 in mode 2 for LS9960 (148), else 0; the long multi-chip form
// (LS9935 types) with the 8192 general-parameter bytes behind its 4096.
TEST(RcvChipLibrary, LibraryBlocksStartTheirLibraryByChip) {
    {
        CFakeLib fake;
        ASSERT_TRUE(fake.Ok()) << "the SC6660 stand-in beside the program";
        CHWParamRcvGeneral p;
        p.m_chipType = 144;
        std::vector<uint8_t> data(2048, 0x11);
        ASSERT_TRUE(p.CreateConfigSC6660Lib(data.data(), 2048, 0));
        int len = static_cast<int>(p.GetFileLength(false));
        std::vector<uint8_t> body(static_cast<std::size_t>(len));
        ASSERT_EQ(p.SaveToBuffer(body.data(), len, false), 0u);
        ASSERT_EQ(body[3], 0x01);
        for (uint8_t chip : {uint8_t(148), uint8_t(144)}) {
            body[58] = chip;
            CHWParamRcvGeneral q;
            fake.Reset();
            ASSERT_EQ(q.LoadBufFromBuffer(body.data(), static_cast<uint32_t>(len), false), 0u);
            EXPECT_TRUE(InOrder(fake.Log(), {chip == 148 ? "iniDLL6660(2)" : "iniDLL6660(0)",
                                             "LoadConfigBuffer(p,2048)"}))
                << +chip << "\n"
                << fake.Log();
        }
    }
    CFakeLib fake("ChipData/LS/libChipsmith.so");
    ASSERT_TRUE(fake.Ok()) << "the multi-chip stand-in beside the program";
    std::vector<unsigned char> config(16384);
    for (std::size_t i = 0; i < config.size(); ++i)
        config[i] = static_cast<unsigned char>((i * 13 + 5) % 256);
    for (uint16_t chip : {uint16_t(157), uint16_t(159)}) {
        SCOPED_TRACE(chip);
        CHWParamRcvGeneral p;
        p.m_chipType = chip;
        p.m_scanMode = 16;
        ASSERT_TRUE(p.CreateConfigSC6618MultiLib(config.data(), chip, int(config.size())));
        fake.Reset();
        fake.Blocks({4096, 4096, 4096, 4096});
        int len = static_cast<int>(p.GetFileLength(false));
        std::vector<uint8_t> body(static_cast<std::size_t>(len));
        ASSERT_EQ(p.SaveToBuffer(body.data(), len, false), 0u);
        CHWParamRcvGeneral q;
        fake.Reset();
        ASSERT_EQ(q.LoadBufFromBuffer(body.data(), static_cast<uint32_t>(len), false), 0u);
        EXPECT_NE(fake.Log().find("loadConfigBuffer6619(p,12288)"), std::string::npos)
            << fake.Log();
        std::vector<unsigned char> back(12288);
        q.GetSC6618MultiLib()->GetConfigBuffer6618Multi(back.data(), 12288);
        EXPECT_EQ(std::memcmp(back.data(), config.data(), 12288), 0);
    }
}

}  // namespace

namespace {

// A table of the given field bits (time 0) and switch count, its top bit
// preset to 0x42 so that an untouched byte shows.
SScanTable BitsTable(const std::vector<int>& bits, int switches) {
    SScanTable t{};
    for (std::size_t k = 0; k < bits.size(); ++k)
        t.SetField(static_cast<int>(k), static_cast<uint8_t>(bits[k]), 0);
    t[SScanTable::kSwitchCount] = static_cast<uint8_t>(switches);
    t[SScanTable::kTopBit] = 0x42;
    return t;
}

// The top bit of a multi-chip table: the largest field bit of the switch
// ranges when the chip drives one group, else the bit before the first field
// whose bit differs in a parallel group; nothing without ranges or without
// the library's control information.
TEST(RcvChipLibrary, MultiChipTopBitFromTheParallelGroups) {
    CFakeLib fake("ChipData/LS/libChipsmith.so");
    ASSERT_TRUE(fake.Ok()) << "the multi-chip stand-in beside the program";
    CHWParamRcvGeneral p;
    ASSERT_TRUE(MultiChip(p, 150));
    struct {
        const char* name;
        std::vector<int> bits;
        int switches;
        int parallel;  // 0: the control information cannot be read
        int top;
    } cases[] = {
        {"no ranges", {2, 5, 3}, 0, 1, 0x42},
        {"no control information", {2, 5, 3}, 3, 0, 0x42},
        {"one group: largest bit of the ranged fields", {2, 5, 3, 1, 9}, 4, 1, 5},
        {"two groups differ at field 2", {7, 4, 6, 9, 4, 1}, 6, 2, 4},
        {"two equal groups", {7, 4, 6, 8, 4, 6}, 6, 2, 0x42},
        {"groups of one field", {7, 4, 6}, 3, 2, 0x42},
        {"the third group differs", {8, 2, 5, 0, 2, 5, 0, 2, 6}, 9, 3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.Reset();
        if (c.parallel) {
            fake.Result("GetControlInfor", 0);
            fake.OutInt("GetControlInfor", c.parallel);
        }
        SScanTable t = BitsTable(c.bits, c.switches);
        p.CalScanTalbeSwitchInfo(&t);
        EXPECT_EQ(t[SScanTable::kTopBit], c.top);
        EXPECT_EQ(fake.Log().find("GetControlInfor") != std::string::npos, c.switches != 0)
            << fake.Log();
    }
}

// Regression: the refresh of a multi-chip card handed the library a list of
// 64 rates where it writes up to 100.
TEST(RcvChipLibrary, MultiChipRefreshTakesAFullListOfRates) {
    CFakeLib fake("ChipData/LS/libChipsmith.so");
    ASSERT_TRUE(fake.Ok()) << "the multi-chip stand-in beside the program";
    CHWParamRcvGeneral p;
    ASSERT_TRUE(MultiChip(p, 150));
    fake.Reset();
    fake.OutInt("GetStartRefreshRateList.fill", 1000);
    fake.OutInt("GetRefreshRateList6619.fill", 2000);
    fake.OutInt("GetRefreshRateList6619", 3840);
    fake.OutInt("GetBrightUtilization6619", 50);
    float eff = 0;
    EXPECT_EQ(p.CalRefreshFreq(&eff), 3840);
    EXPECT_FLOAT_EQ(eff, 0.5f);
}

// The single-chip libraries give the refresh rate; the SC6618 and AXS6018
// efficiency is the utilization in per cent, the SC6660 one is always full.
TEST(RcvChipLibrary, LibraryChipsTakeRefreshAndEfficiencyFromTheirLibrary) {
    {
        CFakeLib fake("ChipData/LS/Win/x86/libconfigDLL6618.so");
        ASSERT_TRUE(fake.Ok()) << "the SC6618 stand-in beside the program";
        for (int chip : {145, 146}) {
            CHWParamRcvGeneral p;
            p.m_chipType = static_cast<uint16_t>(chip);
            uint8_t config[4] = {};
            ASSERT_TRUE(p.CreateConfigSC6618Lib(config, chip, 4));
            fake.Reset();
            fake.OutInt("GetBrightUtilization6618", 64);
            fake.OutInt("GetRefreshRate6618", 3840);
            float eff = 0;
            EXPECT_EQ(p.CalRefreshFreq(&eff), 3840) << chip;
            EXPECT_FLOAT_EQ(eff, 0.64f) << chip;
            const std::string log = fake.Log();
            const size_t bright = log.find("GetBrightUtilization6618(");
            ASSERT_NE(bright, std::string::npos) << log;
            EXPECT_NE(log.find("GetRefreshRate6618(", bright), std::string::npos) << log;
        }
    }
    {
        CFakeLib fake;
        ASSERT_TRUE(fake.Ok()) << "the SC6660 stand-in beside the program";
        for (int chip : {144, 148}) {
            CHWParamRcvGeneral p;
            p.m_chipType = static_cast<uint16_t>(chip);
            uint8_t config[4] = {};
            ASSERT_TRUE(p.CreateConfigSC6660Lib(config, 4, 0));
            fake.Reset();
            fake.OutInt("GetBrightUtilization", 40);
            fake.OutInt("GetRefreshRate", 1920);
            float eff = 0;
            EXPECT_EQ(p.CalRefreshFreq(&eff), 1920) << chip;
            EXPECT_FLOAT_EQ(eff, 1.0f) << chip;
            EXPECT_NE(fake.Log().find("GetBrightUtilization("), std::string::npos) << fake.Log();
        }
    }
    CFakeLib fake("ChipData/AXS/libAxsChipConf.so");
    ASSERT_TRUE(fake.Ok()) << "the AXS6018 stand-in beside the program";
    CHWParamRcvGeneral p;
    p.SetChipType(263);
    ASSERT_EQ(p.GetAXS6018Lib(), nullptr);
    fake.Reset();
    fake.OutInt("axs6018_GetFreshFreq", 2880);
    float eff = 0;
    EXPECT_EQ(p.CalRefreshFreq(&eff), 2880);
    EXPECT_FLOAT_EQ(eff, 0.875f);  // the stand-in reports 87.5 per cent
    EXPECT_NE(p.GetAXS6018Lib(), nullptr) << "the binding is made when absent";
}

// The writer's eight SC6618 packs keep a packet's default address, sender 0
// and every port; the configuration's other packs go where the call says.
TEST(RcvChipLibrary, SC6618PacksKeepTheDefaultAddress) {
    CFakeLib fake("ChipData/LS/Win/x86/libconfigDLL6618.so");
    ASSERT_TRUE(fake.Ok()) << "the SC6618 stand-in beside the program";
    CHWParamRcvGeneral p;
    p.m_chipType = 146;
    uint8_t config[4] = {};
    ASSERT_TRUE(p.CreateConfigSC6618Lib(config, 146, 4));
    ASSERT_TRUE(p.IsSC6618SeriesChip());
    CBasicParamSendAndWriter writer(nullptr);
    auto addressed = [](std::vector<CSendControl*>& packets) {
        int chipPacks = 0;
        for (CSendControl* c : packets) {
            const bool chip = c->GetBufAddress()[12] == 0x1C;
            chipPacks += chip;
            EXPECT_EQ(c->m_nSenderIndex, chip ? 0u : 2u) << int(c->GetBufAddress()[12]);
            EXPECT_EQ(c->m_nPort, chip ? 255 : 3) << int(c->GetBufAddress()[12]);
            delete c;
        }
        packets.clear();
        return chipPacks;
    };
    std::vector<CSendControl*> packets;
    ASSERT_EQ(writer.GetParamPacksBasic(&p, packets, 2, 3, false), RC_OK);
    EXPECT_EQ(addressed(packets), 8) << "the full build";
    ASSERT_EQ(
        writer.GetParamPacksBasicEx(&p, packets, 2, 3, CBasicParamSendAndWriter::enMaskSC6618),
        RC_OK);
    EXPECT_EQ(addressed(packets), 8) << "the masked build";
}

// LS9917 tables take their switch ranges from the library's high-bit count
// d: (d k, d k + d - 1), or (k, k + 1) for d = 1, up to 64 ranges; a larger
// count writes ranges 0 to 32 only. Regression: d is the current number the
// library reports beside its list, not the list's smallest entry (1 in the
// stand-in).
TEST(RcvChipLibrary, LS9917RangesFromTheHighBitCount) {
    CFakeLib fake("ChipData/LS/libChipsmith.so");
    ASSERT_TRUE(fake.Ok()) << "the multi-chip stand-in beside the program";
    CHWParamRcvGeneral p;
    ASSERT_TRUE(MultiChip(p, 153));
    const auto range = [](const SScanTable& t, int k) {
        return std::vector<int>{t[SScanTable::kSwitchRanges + 2 * k],
                                t[SScanTable::kSwitchRanges + 2 * k + 1]};
    };
    struct {
        int d;
        int switches;
        std::vector<std::vector<int>> first;  // ranges 0, 1, ...
        int at;                               // one more range to look at
        std::vector<int> atRange;
    } cases[] = {
        {3, 2, {{0, 2}, {3, 5}}, 2, {0xEE, 0xEE}},
        {1, 3, {{0, 1}, {1, 2}, {2, 3}}, 3, {0xEE, 0xEE}},
        {2, 40, {{0, 1}, {2, 3}}, 39, {78, 79}},
        {2, 70, {{0, 1}, {2, 3}}, 33, {0xEE, 0xEE}},  // range 32 is the last written
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.switches);
        fake.Reset();
        fake.Result("GetHighBitsNumList", 0);
        fake.OutInt("GetHighBitsNumList", c.d);
        fake.OutInt("GetHighBitsNumList.head", 1);
        SScanTable t = BitsTable({}, c.switches);
        std::memset(t.data + SScanTable::kSwitchRanges, 0xEE, 128);
        p.CalScanTalbeSwitchInfo(&t);
        for (std::size_t k = 0; k < c.first.size(); ++k)
            EXPECT_EQ(range(t, static_cast<int>(k)), c.first[k]) << k;
        EXPECT_EQ(range(t, c.at), c.atRange);
        if (c.switches == 70) {
            EXPECT_EQ(range(t, 32), (std::vector<int>{64, 65}));
        }
        // The control information fails: the top bit stays.
        EXPECT_EQ(t[SScanTable::kTopBit], 0x42);
    }
}

}  // namespace

namespace {

// The default table of a multi-chip card reads the scan text the library
// wrote, and runs its scan order backwards when the library reports row
// reversal.
TEST(RcvChipLibrary, MultiChipDefaultTableFollowsTheRowReversal) {
    CFakeLib fake("ChipData/LS/libChipsmith.so");
    ASSERT_TRUE(fake.Ok()) << "the multi-chip stand-in beside the program";
    CHWParamRcvGeneral p;
    ASSERT_TRUE(MultiChip(p, 150));
    p.m_scanMode = 4;
    p.m_scanStyle = 0;
    struct {
        int flag;
        std::vector<uint8_t> order;
    } cases[] = {{1, {3, 2, 1, 0}}, {0, {0, 1, 2, 3}}, {-1, {0, 1, 2, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        fake.Reset();
        fake.OutInt("GetGenParamBufLen6619", 1);  // one section of 1 byte
        fake.OutInt("GetRowReverseFlag", c.flag);
        fake.ScanText("Field\n1,100\n");
        SScanTable t{};
        const uint32_t rc = p.CalScanTalbeDefault(t);
        fake.ScanText("");
        ASSERT_EQ(rc, RC_OK);
        EXPECT_EQ(std::vector<uint8_t>(t.data, t.data + 4), (std::vector<uint8_t>{1, 0, 0, 100}));
        EXPECT_EQ(t[SScanTable::kScanLineCount], 4);
        EXPECT_EQ(std::vector<uint8_t>(t.data + SScanTable::kScanOrder,
                                       t.data + SScanTable::kScanOrder + 5),
                  (std::vector<uint8_t>{c.order[0], c.order[1], c.order[2], c.order[3], 0}));
    }
}

}  // namespace
