// The cabinet types that ship, as the build wrote them into bin/CabinetTypes:
// each file read back by the card model's reader holds the module, chip,
// scan and cabinet size it was written with.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "HWParamRcvGeneral.h"
#include "ResultCode.h"
#include "TestEnv.h"

namespace {

template <typename T>
T BlockField(const uint8_t* block, int index) {
    T v;
    std::memcpy(&v, block + 4 + 4 * index, sizeof v);
    return v;
}

struct Shipped {
    const char* name;
    uint16_t chip;  // 162 ICN2038S, 0 conventional
    uint16_t moduleWidth, moduleHeight;
    uint8_t scan;
    uint16_t width, height;   // pixels
    float mmWidth, mmHeight;  // pixels times pitch
};

// Modules of the usual pitches: a P2.5 cabinet of 2 x 3 modules (640 x 480
// mm), P3 of 3 x 3 (576 mm square), P4 of 4 x 4 (1024 x 512 mm), P10 of
// 3 x 6 (960 mm square).
const Shipped kShipped[] = {
    {"P2.5 indoor 128x64 1-32 scan", 162, 128, 64, 32, 256, 192, 640.0f, 480.0f},
    {"P3 indoor 64x64 1-32 scan", 162, 64, 64, 32, 192, 192, 576.0f, 576.0f},
    {"P4 indoor 64x32 1-16 scan", 0, 64, 32, 16, 256, 128, 1024.0f, 512.0f},
    {"P10 outdoor 32x16 1-4 scan", 0, 32, 16, 4, 96, 96, 960.0f, 960.0f},
};

TEST(ShippedCabinetTypes, EachFileReadsBackAsWritten) {
    const std::filesystem::path dir(FENX_CABINET_TYPES_DIR);
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        files.insert(entry.path().filename().string());
    std::set<std::string> expected;
    for (const Shipped& s : kShipped) expected.insert(std::string(s.name) + ".rcvp");
    EXPECT_EQ(files, expected);

    for (const Shipped& s : kShipped) {
        SCOPED_TRACE(s.name);
        const std::string path = (dir / (std::string(s.name) + ".rcvp")).string();
        CHWParamRcvGeneral g;
        ASSERT_EQ(g.LoadFromFile(path.c_str()), RC_OK);
        EXPECT_EQ(g.m_chipType, s.chip);
        EXPECT_EQ(g.m_moduleWidth, s.moduleWidth);
        EXPECT_EQ(g.m_moduleHeight, s.moduleHeight);
        EXPECT_EQ(g.m_scanMode, s.scan);
        EXPECT_EQ(g.GetMaxWidth(), s.width);
        EXPECT_EQ(g.GetMaxHeight(), s.height);
        EXPECT_FALSE(g.m_bRcvsInCabinet);
        EXPECT_TRUE(g.m_bChipLibFresh) << "a chip library the cards need is missing";
        EXPECT_LE(int(s.scan), g.GetChipMaxScanMode());
        const uint8_t* block = g.m_cabinetInfoBlock;
        EXPECT_EQ(BlockField<int32_t>(block, 0), s.width);
        EXPECT_EQ(BlockField<int32_t>(block, 1), s.height);
        EXPECT_FLOAT_EQ(BlockField<float>(block, 4), s.mmWidth);
        EXPECT_FLOAT_EQ(BlockField<float>(block, 5), s.mmHeight);
        // Whole modules fill the cabinet.
        EXPECT_EQ(s.width % s.moduleWidth, 0);
        EXPECT_EQ(s.height % s.moduleHeight, 0);
    }
}

// Each file as python3 reads it from the format's byte layout: every block
// in its place and the pixel order of its own module, pixel i at scan line
// i / c, position i mod c, with c the module's pixels over its scan count
// (once every shipped file kept the default 32 x 32 module's order).
TEST(ShippedCabinetTypes, EachFileCarriesItsModulesPixelOrderAsPythonReadsIt) {
    const std::filesystem::path dir(FENX_CABINET_TYPES_DIR);
    for (const Shipped& s : kShipped) {
        SCOPED_TRACE(s.name);
        const std::string path = (dir / (std::string(s.name) + ".rcvp")).string();
        const std::string command = std::string("python3 '") + FENX_SOURCE_DIR +
                                    "/tests/Fenx/Fenx/read_card_parameters.py' file '" + path +
                                    "' " + std::to_string(s.moduleWidth) + " " +
                                    std::to_string(s.moduleHeight) + " " + std::to_string(s.scan) +
                                    " " + std::to_string(s.chip) + " " + std::to_string(s.width) +
                                    " " + std::to_string(s.height) + " 2>&1";
        FILE* out = popen(command.c_str(), "r");
        ASSERT_NE(out, nullptr);
        std::string said;
        char buf[512];
        while (size_t n = std::fread(buf, 1, sizeof buf, out)) said.append(buf, n);
        const int status = pclose(out);
        EXPECT_EQ(status, 0) << said;
        EXPECT_EQ(said, "");
    }
}

}  // namespace
