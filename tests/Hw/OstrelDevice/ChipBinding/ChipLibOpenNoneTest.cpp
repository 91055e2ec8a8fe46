// Built to open no chip library by name: the stand-ins beside this program
// stay closed and every binding answers with its absent results.
#include <gtest/gtest.h>

#include <vector>

#include "AXS6018Lib.h"
#include "CNSGammaTableLib.h"
#include "ResultCode.h"
#include "SC6618Lib.h"

TEST(ChipLibOpenNone, NothingIsOpened) {
    std::vector<int> t(256, -7);
    CCNSGammaTableLib cns;
    EXPECT_FALSE(cns.m_bLoaded);
    EXPECT_EQ(cns.GetCNSGammaTable(t.data(), 2.2, 1920, 256, 206, 0), -2);

    CSC6618Lib sc;
    EXPECT_FALSE(sc.IsLoaded());
    EXPECT_EQ(sc.LoadSCLib6618(), RC_GENERAL_FAILURE);
    int v = -7;
    EXPECT_EQ(sc.GetGammaMax6618(&v), -1);
    EXPECT_EQ(v, -7);

    CAXS6018Lib axs;
    EXPECT_FALSE(axs.IsLoaded());
    EXPECT_EQ(axs.axs6018_GetMaxWidth(nullptr), -1);
    EXPECT_EQ(t, std::vector<int>(256, -7));
}
