// Receiving-card configuration against stand-ins of the outside chip
// libraries: what the configuration hands them and how it bounds what they
// report.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ChipLibFrame.h"
#include "HWParamRcvGeneral.h"
#include "ResultCode.h"
#include "SC6618MultiLib.h"
#include "SC6660Lib.h"
#include "SendAndSaveRcvParam.h"
#include "TestEnv.h"

namespace {

// Control face of the SC6660 stand-in.
class CFake6660 {
public:
    CFake6660() {
        m_h = dlopen((GetProgramDir() + "ChipData/SC6660/libconfigDLL6660.so").c_str(),
                     RTLD_NOW | RTLD_LOCAL);
        if (!m_h) return;
        m_log = reinterpret_cast<const char* (*)()>(dlsym(m_h, "FakeChipLog"));
        m_reset = reinterpret_cast<void (*)()>(dlsym(m_h, "FakeChipReset"));
        m_setInt = reinterpret_cast<void (*)(const char*, int)>(dlsym(m_h, "FakeChipSetOutInt"));
    }
    ~CFake6660() {
        if (m_h) dlclose(m_h);
    }
    bool Ok() const { return m_h && m_log && m_reset && m_setInt; }
    std::string Log() const { return m_log(); }
    void Reset() { m_reset(); }
    void OutInt(const char* name, int v) { m_setInt(name, v); }

private:
    void* m_h = nullptr;
    const char* (*m_log)() = nullptr;
    void (*m_reset)() = nullptr;
    void (*m_setInt)(const char*, int) = nullptr;
};

// Regression: the section count and the image size a library reports were
// trusted; a library reporting more than the buffers hold made the image
// request overrun the 16 KB buffer.
TEST(RcvChipLibrary, ReportedSectionsAreBoundedByTheBuffers) {
    CFake6660 fake;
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
    CFake6660 fake;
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
