// The multi-chip binding against the real configuration library, laid out in
// the chip-data folder beside this test: the library's own state shows what
// the binding's calls did.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ChipLibFrame.h"
#include "SC6618MultiLib.h"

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
