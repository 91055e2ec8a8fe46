// The multi-chip binding against the real configuration library, laid out in
// the chip-data folder beside this test: the library's own state shows what
// the binding's calls did.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ChipLibFrame.h"
#include "HWParamRcvGeneral.h"
#include "ResultCode.h"
#include "SC6618MultiLib.h"
#include "SendAndSaveRcvParam.h"
#include "TestEnv.h"

namespace {

class CLibState {
public:
    CLibState() {
        m_h = dlopen((GetProgramDir() + "ChipData/LS/libChipsmith.so").c_str(),
                     RTLD_NOW | RTLD_LOCAL);
        if (!m_h) return;
        m_bIni = static_cast<unsigned char*>(dlsym(m_h, "bIni"));
        m_chip = static_cast<int32_t*>(dlsym(m_h, "nchipID"));
        m_9928 = static_cast<int32_t*>(dlsym(m_h, "m_n9928"));
    }
    ~CLibState() {
        if (m_h) dlclose(m_h);
    }
    bool Ok() const { return m_h && m_bIni && m_chip && m_9928; }
    int Ini() const { return *m_bIni; }
    int Chip() const { return *m_chip; }
    int Flag9928() const { return *m_9928; }

private:
    void* m_h = nullptr;
    unsigned char* m_bIni = nullptr;
    int32_t* m_chip = nullptr;
    int32_t* m_9928 = nullptr;
};

TEST(ChipsmithBinding, StartsAndEndsTheRealLibrary) {
    CSC6618MultiLib b;
    ASSERT_TRUE(b.IsLoaded());
    CLibState lib;
    ASSERT_TRUE(lib.Ok());

    // Chip type 159 is the library's 13, served by the 9931 code.
    b.initSC6618MultiDLL(159);
    EXPECT_TRUE(b.IsInitialised());
    EXPECT_EQ(lib.Ini(), 1);
    EXPECT_EQ(lib.Chip(), 20);
    EXPECT_EQ(lib.Flag9928(), 1);

    // A new chip releases the old one first, then starts the new.
    b.initSC6618MultiDLL(150);
    EXPECT_TRUE(b.IsInitialised());
    EXPECT_EQ(lib.Chip(), 4);
    EXPECT_EQ(lib.Flag9928(), 0);

    b.uninitSC6618MultiDLL();
    EXPECT_FALSE(b.IsInitialised());
    EXPECT_EQ(lib.Ini(), 0);
}

TEST(ChipsmithBinding, The990XChipsKeepTheLibraryStarted) {
    CSC6618MultiLib b;
    CLibState lib;
    ASSERT_TRUE(lib.Ok());
    b.initSC6618MultiDLL(97);
    EXPECT_TRUE(b.IsInitialised());
    EXPECT_EQ(lib.Chip(), 15);
    b.uninitSC6618MultiDLL();
    EXPECT_FALSE(b.IsInitialised());
    EXPECT_EQ(lib.Ini(), 1);
}

}  // namespace

namespace {

// A 9929 configuration the library loads and finds operating points for:
// its head, control card 1 and the version byte.
std::vector<unsigned char> Image9929() {
    std::vector<unsigned char> v(2048, 0);
    v[0] = 0x44;
    v[1] = 0x80;
    v[1962] = 0x01;
    v[2035] = 4;
    return v;
}

}  // namespace

// The engine's whole road for the scan table of a multi-chip chip, against
// the real library and with no debug option: the path handed over, the
// library writing the table while it generates, the engine reading it back.
TEST(ChipsmithBinding, TheScanTableFileIsWrittenAndReadBackWithoutAnyDebugOption) {
    unsetenv("CHIPSMITH_DEBUG");
    CHWParamRcvGeneral p;
    p.m_chipType = 150;
    std::vector<unsigned char> image = Image9929();
    ASSERT_TRUE(p.CreateConfigSC6618MultiLib(image.data(), 150, int(image.size())));
    ASSERT_TRUE(p.GetSC6618MultiLib()->IsLoaded());
    const std::string path = GetDataDir() + "scantable_6618Multi.txt";
    std::remove(path.c_str());

    CSendAndSaveRcvParam rp(&p);
    SScanTablePack packs[2] = {};
    int count = 0;
    ASSERT_EQ(rp.GetScanTable(packs, &count), RC_OK);
    const std::string text = fenxtest::ReadFile(path);
    ASSERT_FALSE(text.empty()) << "the library wrote the table";
    // Control card 2: the "Field" form, which the engine reads into the
    // table's field entries (byte 0 of the first entry is its first shift).
    EXPECT_EQ(text.rfind("Field\n", 0), 0u) << text.substr(0, 40);
    SScanTable read{};
    read.Clear();
    ASSERT_EQ(CHWParamRcvGeneral::LoadFromFile(path.c_str(), &read), RC_OK);
    EXPECT_EQ(std::memcmp(packs[0].data + 4, read.data, 64), 0);
    EXPECT_NE(read.FieldTime(0), 0u);

    // Only the table's own generation writes the file: a later one (a
    // black-search step among them) leaves it alone.
    std::remove(path.c_str());
    std::vector<uint8_t> buffer(12288, 0);
    p.GetSC6618MultiLib()->GetGenParamToBuf6618Multi(buffer.data(), int(buffer.size()));
    p.GetSC6618MultiLib()->SetScanNum6618Multi(16);
    EXPECT_NE(access(path.c_str(), F_OK), 0);
}
