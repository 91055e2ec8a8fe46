// The receiver frame test bench: frames rendered from a receiver parameter
// set into the template, checked against text worked from the frame layout,
// and the whole output analysed and elaborated by GHDL.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "DeviceManager.h"
#include "EngineFixture.h"
#include "HWParamReceiver.h"
#include "LayoutFixture.h"
#include "PackBytes.h"
#include "SendAndSaveRcvParam.h"
#include "RcvFrameBenchWriter.h"

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Runs in a fresh folder that is both the working folder (the template's
// place) and HOME (the output's place).
class RcvFrameBench : public fenxtest::CEngineFixture {
protected:
    void SetUp() override {
        CEngineFixture::SetUp();
        char tmpl[] = "/tmp/rcvbenchXXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        m_oldCwd = cwd;
        const char* home = std::getenv("HOME");
        m_oldHome = home ? home : "";
        ASSERT_EQ(chdir(m_dir.c_str()), 0);
        setenv("HOME", m_dir.c_str(), 1);
        m_out = m_dir + "/Pelluvanta/Fenx/SysConfig/data_emu.vhd";
    }
    void TearDown() override {
        EXPECT_EQ(chdir(m_oldCwd.c_str()), 0);
        setenv("HOME", m_oldHome.c_str(), 1);
        EXPECT_EQ(std::system(("rm -rf '" + m_dir + "'").c_str()), 0);
        CEngineFixture::TearDown();
    }
    void CopyTemplate() { Write(m_dir + "/data_emu.txt", Read(BENCH_TEMPLATE)); }

    // 130 receiving cards of 16 x 4 pixels on sender 0, port 0, card k at
    // x = 16k, y = 8; modules of 32 x 16 pixels.
    static void Fixture(CHWParamReceiver& set) {
        std::vector<layouttest::Rcv> cards;
        for (int k = 0; k < 130; ++k)
            cards.push_back({0, 0, k, 16 * k, 8, 16, 4, layouttest::kInited});
        layouttest::Fill(set.m_layout, cards);
        set.m_general.m_moduleWidth = 32;
        set.m_general.m_moduleHeight = 16;
    }

    std::string m_dir, m_oldCwd, m_oldHome, m_out;
};

// The branch of frame y from its first line to its "end if; ".
std::string Branch(const std::string& text, int y) {
    const std::string head = "\nelsif y = " + std::to_string(y) + " then ";
    const size_t at = text.find(head);
    if (at == std::string::npos) return "";
    const size_t end = text.find("end if; \n", at);
    return end == std::string::npos ? "" : text.substr(at, end + 9 - at);
}

const char* const kHead =
    "    if x <= 17 then P0_RXDV <= '0'; P0_RXD <= X\"00\"; test_crc <= X\"00\";\n"
    "    elsif x >= 18 and x <= 24 then P0_RXDV <= '1'; P0_RXD <= X\"55\";\n"
    "    elsif x = 25 then P0_RXD <= X\"D5\";     --start of frame\n"
    "    elsif x = 26 then P0_RXD <= X\"11\";\n"
    "    elsif x = 27 then P0_RXD <= X\"22\";\n"
    "    elsif x = 28 then P0_RXD <= X\"33\";\n"
    "    elsif x = 29 then P0_RXD <= X\"44\";\n"
    "    elsif x = 30 then P0_RXD <= X\"55\";\n"
    "    elsif x = 31 then P0_RXD <= X\"66\";\n"
    "    elsif x = 32 then P0_RXD <= X\"11\";\n"
    "    elsif x = 33 then P0_RXD <= X\"22\";\n"
    "    elsif x = 34 then P0_RXD <= X\"33\";\n"
    "    elsif x = 35 then P0_RXD <= X\"44\";\n"
    "    elsif x = 36 then P0_RXD <= X\"55\";\n"
    "    elsif x = 37 then P0_RXD <= X\"66\";\n";

std::string ByteLine(int x, int v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "    elsif x = %d then P0_RXD <= X\"%.2X\";\n", x, v);
    return buf;
}

TEST_F(RcvFrameBench, ControlAreaFramesOfOneHundredThirtyCards) {
    CopyTemplate();
    CHWParamReceiver set;
    Fixture(set);
    ASSERT_EQ(CDeviceManager::getInstance()->SaveRcvInfoToVHDL(&set, false), 0u);
    const std::string out = Read(m_out);
    ASSERT_FALSE(out.empty());

    // Subframe 1 holds cards 128 and 129: left, top, right, bottom
    // big-endian and two zero bytes each, then zeros through x = 1321.
    std::string expected =
        "\nelsif y = 78 then --Write to the control area, 10 bytes per card\n" +
        std::string(kHead) +
        "    elsif x = 38 then P0_RXD <= X\"02\";     --02 Represents the control area\n"
        "    elsif x = 39 then P0_RXD <= X\"00\";     --serial number\n" +
        ByteLine(40, 0) + "    elsif x =41 then P0_RXD <= X\"01\";     --Subframe number \n";
    const int cards[2][10] = {{0x08, 0x00, 0x00, 0x08, 0x08, 0x10, 0x00, 0x0C, 0, 0},
                              {0x08, 0x10, 0x00, 0x08, 0x08, 0x20, 0x00, 0x0C, 0, 0}};
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 10; ++i) expected += ByteLine(42 + 10 * c + i, cards[c][i]);
    expected +=
        "    elsif x >= 62 and x <= 1321 then P0_RXD <= X\"00\";\n"
        "    else\n       P0_RXDV <= '0';\nend if; \n";
    EXPECT_EQ(Branch(out, 78), expected);

    // Subframe 0 is full: its last card (127) ends at x = 1321, no fill.
    const std::string first = Branch(out, 77);
    EXPECT_NE(first.find("    elsif x =41 then P0_RXD <= X\"00\";     --Subframe number \n"),
              std::string::npos);
    EXPECT_NE(first.find(ByteLine(1312, 0x07) + ByteLine(1313, 0xF0)), std::string::npos)
        << "card 127 starts at x 1312 with left 2032";
    EXPECT_EQ(first.find("x <= 1321"), std::string::npos);

    // 32 x 16 module pixels: two routing frames of 256 three-byte entries.
    for (int y : {79, 80}) {
        const std::string r = Branch(out, y);
        EXPECT_EQ(r.find("elsif y = " + std::to_string(y) + " then --Write routing table"), 1u)
            << y;
        EXPECT_NE(r.find(" elsif x = 809 then"), std::string::npos) << y;
        EXPECT_EQ(r.find(" elsif x = 810 then"), std::string::npos) << y;
    }
    // Then 8 + 1 + 8 + 1 HDR and HLG frames (81 to 98), eight 10-bit gamma
    // frames (99 to 106) and the 8-bit gamma frame of the template.
    EXPECT_EQ(Branch(out, 81).find("--Write 10bit HDR"), 19u);
    EXPECT_EQ(Branch(out, 89).find("--Write 8bit HDR"), 19u);
    EXPECT_EQ(Branch(out, 98).find("--Write 8bit HLG"), 19u);
    EXPECT_EQ(Branch(out, 106).find("--Write 10bit gamma table"), 20u);
    EXPECT_NE(out.find("      elsif y = 107 then  --Write 8bit gamma table\n"), std::string::npos);
    EXPECT_EQ(out.find("#-"), std::string::npos) << "every placeholder replaced";

    // Without the flag the switch frame's x 40 is 0x00.
    const size_t sw = out.find("--Switch to the new parameters");
    ASSERT_NE(sw, std::string::npos);
    EXPECT_EQ(out.find(ByteLine(40, 0x00), sw) < out.find("elsif x > 41 and x <= 256 + 41", sw),
              true);
    ASSERT_EQ(CDeviceManager::getInstance()->SaveRcvInfoToVHDL(&set, true), 0u);
    const std::string flagged = Read(m_out);
    const size_t sw2 = flagged.find("--Switch to the new parameters");
    EXPECT_NE(flagged.find(ByteLine(40, 0x23), sw2), std::string::npos);
    EXPECT_NE(flagged.find("    elsif x > 256 + 73 then\n", sw2), std::string::npos);
}

TEST_F(RcvFrameBench, NoValidCardsStartsTheRoutingFramesAt77) {
    CopyTemplate();
    CHWParamReceiver set;
    Fixture(set);
    layouttest::Fill(set.m_layout, {{0, 0, 0, 0, 0, 16, 4, layouttest::kNoUse}});
    ASSERT_EQ(CDeviceManager::getInstance()->SaveRcvInfoToVHDL(&set, false), 0u);
    const std::string out = Read(m_out);
    EXPECT_EQ(out.find("--Write to the control area"), std::string::npos);
    EXPECT_EQ(Branch(out, 77).find("--Write routing table"), 19u);
}

TEST_F(RcvFrameBench, TheWholeOutputIsValidVhdl) {
    CopyTemplate();
    CHWParamReceiver set;
    Fixture(set);
    ASSERT_EQ(CDeviceManager::getInstance()->SaveRcvInfoToVHDL(&set, true), 0u);
    Write(m_dir + "/tb.vhd",
          "library ieee;\nuse ieee.std_logic_1164.all;\n"
          "entity tb is\nend entity tb;\n"
          "architecture t of tb is\n"
          "  signal clk : std_logic := '0';\n"
          "  signal dv  : std_logic;\n"
          "  signal d   : std_logic_vector(7 downto 0);\n"
          "begin\n"
          "  clk <= not clk after 4 ns;\n"
          "  dut : entity work.data_emu port map (clk => clk, P0_RXDV => dv, P0_RXD => d);\n"
          "end architecture t;\n");
    const std::string ghdl = "cd '" + m_dir + "' && ghdl";
    ASSERT_EQ(std::system("ghdl --version >/dev/null 2>&1"), 0)
        << "GHDL (Debian package ghdl) is needed to analyse the test bench";
    EXPECT_EQ(std::system((ghdl + " -a '" + m_out + "' tb.vhd").c_str()), 0);
    EXPECT_EQ(std::system((ghdl + " -e tb").c_str()), 0);
    EXPECT_EQ(std::system((ghdl + " -r tb --stop-time=20us --assert-level=error").c_str()), 0);
}

TEST_F(RcvFrameBench, MissingTemplateOrOutputAndANullSet) {
    CHWParamReceiver set;
    EXPECT_EQ(CDeviceManager::getInstance()->SaveRcvInfoToVHDL(&set, false), 254u);
    struct stat st;
    EXPECT_NE(stat(m_out.c_str(), &st), 0) << "nothing written without a template";
    CopyTemplate();
    // The output's place is taken by a folder: it cannot be created.
    ASSERT_EQ(std::system(("mkdir -p '" + m_out + "'").c_str()), 0);
    EXPECT_EQ(CDeviceManager::getInstance()->SaveRcvInfoToVHDL(&set, false), 253u);
    EXPECT_EQ(CDeviceManager::getInstance()->SaveRcvInfoToVHDL(nullptr, false), 0xFFFFFFFFu);
}

// The frame numbers of every frame, generated or in the template, in the
// order of the frames: consecutive from 77, the template's frames (8-bit
// gamma, the two scan tables, chip-custom-plus, basic parameters, void table,
// switch frame) taking their places among the generated ones.
TEST_F(RcvFrameBench, FrameNumbersRunOnThroughEveryKind) {
    CHWParamReceiver set;
    Fixture(set);
    const std::vector<std::string> t = CRcvFrameBenchWriter::BuildTexts(set, false, 0);
    ASSERT_EQ(t.size(), 33u);
    auto numbers = [](const std::string& text) {
        std::vector<int> ys;
        const std::string head = "\nelsif y = ";
        for (size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + 1))
            ys.push_back(std::atoi(text.c_str() + at + head.size()));
        return ys;
    };
    // Generated branches (index into the texts) and template frames (-1 - index
    // of the number placeholder), in frame order.
    const int order[] = {0,       1,       21,      22,     23, 24,     13,    -1 - 5, 18,
                         -1 - 12, -1 - 14, -1 - 17, -1 - 6, 20, 25,     26,    27,     -1 - 10,
                         28,      29,      30,      31,     32, -1 - 8, -1 - 7};
    int next = 77;
    for (const int k : order) {
        if (k < 0) {
            EXPECT_EQ(t[size_t(-1 - k)], std::to_string(next)) << "placeholder " << -1 - k;
            ++next;
            continue;
        }
        for (const int y : numbers(t[size_t(k)])) EXPECT_EQ(y, next++) << "placeholder " << k;
    }
    // The fixed counts: 2 control-area and 2 routing frames, 8 + 1 + 8 + 1
    // HDR and HLG, 8 10-bit gamma, 4 void-line and 6 + 6 calibration frames.
    const int fixed[][2] = {{0, 2},  {1, 2},  {21, 8}, {22, 1}, {23, 8},
                            {24, 1}, {13, 8}, {20, 4}, {25, 6}, {26, 6}};
    for (const auto& f : fixed) EXPECT_EQ(int(numbers(t[size_t(f[0])]).size()), f[1]) << f[0];
}

// Body of the gamma-calibration and void-line frames: byte i of the pack at
// x = 38 + i (gray table from byte 5, void lines from byte 8), after the
// subframe number and the zero bytes between.
TEST_F(RcvFrameBench, CalibrationAndVoidLineBodiesPlacePackBytes) {
    CHWParamReceiver set;
    Fixture(set);
    const std::vector<std::string> t = CRcvFrameBenchWriter::BuildTexts(set, false, 0);
    CSendAndSaveRcvParam rp(&set.m_general);
    auto gray = rcvpack::BlankPacks<SGammaCalibrationGrayPack>(6, 0x7B);
    rp.GetGammaCalibrationGrayPack(gray.data());
    auto lines = rcvpack::BlankPacks<SVoidLineInfoPack>(4, 0x1F);
    unsigned count = 4;
    rp.GetVoidLineInfoPacks(lines.data(), &count);
    auto body = [](int sub, int zeroFrom, int zeroTo, const uint8_t* pack, int from, int to) {
        char buf[80];
        std::snprintf(buf, sizeof buf,
                      "    elsif x =41 then P0_RXD <= X\"%.2X\";     --Subframe number \n", sub);
        std::string s = buf;
        for (int x = zeroFrom; x <= zeroTo; ++x) s += ByteLine(x, 0);
        for (int i = from; i <= to; ++i) s += ByteLine(38 + i, pack[i]);
        return s + "    else\n";
    };
    const std::string& grayText = t[25];
    const std::string& voidText = t[20];
    for (int k = 0; k < 6; ++k) {
        const size_t at = grayText.find(body(k, 42, 42, gray[size_t(k)].data, 5, 1028));
        EXPECT_NE(at, std::string::npos) << "gray table frame " << k;
    }
    for (int k = 0; k < 4; ++k) {
        const size_t at = voidText.find(body(k, 42, 45, lines[size_t(k)].data, 8, 1031));
        EXPECT_NE(at, std::string::npos) << "void-line frame " << k;
    }
}

// Chip real-time parameter frames: an XM11202G configuration renders one
// frame per register pack (frame type 0x1C, subframe number at x 41, pack
// bytes 4 to 1027 at x 42 to 1065); a chip of no such family renders none.
TEST_F(RcvFrameBench, ChipRealtimeFramesOfTheXm11202g) {
    CHWParamReceiver set;
    Fixture(set);
    EXPECT_TRUE(CRcvFrameBenchWriter::BuildTexts(set, false, 0)[30].empty());
    set.m_general.SetChipType(114);
    set.m_general.ResetChipCustom();
    CSendAndSaveRcvParam rp(&set.m_general);
    auto packs = rcvpack::BlankPacks<SXM11202GMultiParamPack>(64, 0x1C);
    int count = 0;
    ASSERT_EQ(rp.GetXM11202GMultiParamPack(packs.data(), &count), 0u);
    ASSERT_GT(count, 0);
    const std::string text = CRcvFrameBenchWriter::BuildTexts(set, false, 0)[30];
    size_t frames = 0;
    for (size_t at = text.find("--Write XM11202G Register Param"); at != std::string::npos;
         at = text.find("--Write XM11202G Register Param", at + 1))
        ++frames;
    EXPECT_EQ(frames, size_t(count));
    EXPECT_NE(text.find("    elsif x = 38 then P0_RXD <= X\"1C\";"), std::string::npos);
    for (int k = 0; k < count; ++k) {
        char buf[80];
        std::snprintf(buf, sizeof buf,
                      "    elsif x =41 then P0_RXD <= X\"%.2X\";     --Subframe number \n", k);
        std::string body = buf;
        for (int i = 4; i <= 1027; ++i) body += ByteLine(38 + i, packs[size_t(k)].data[i]);
        EXPECT_NE(text.find(body + "    else\n"), std::string::npos) << "frame " << k;
    }
}

// Template copies through temporary files.
std::string Copy(const std::string& in, const std::vector<std::string>& texts) {
    FILE* a = std::tmpfile();
    FILE* b = std::tmpfile();
    std::fwrite(in.data(), 1, in.size(), a);
    std::rewind(a);
    CRcvFrameBenchWriter::CopyTemplate(a, b, texts);
    std::string out(size_t(std::ftell(b)), '\0');
    std::rewind(b);
    const size_t n = std::fread(&out[0], 1, out.size(), b);
    out.resize(n);
    std::fclose(a);
    std::fclose(b);
    return out;
}

// The remapping width from the low four bits of the card's byte 257: 0 for
// none, 16 x 2^(n-1) up to 6, 128 x n - 256 above.
TEST(RcvFrameBenchTemplate, MappingWidthOfTheCardCode) {
    const struct {
        unsigned char code;
        int width;
    } rows[] = {{0x00, 0},   {0x01, 16},  {0x02, 32},   {0x05, 256}, {0x06, 512},
                {0x07, 640}, {0x08, 768}, {0x0F, 1664}, {0x27, 640}, {0xF0, 0}};
    for (const auto& r : rows)
        EXPECT_EQ(CRcvFrameBenchWriter::MappingWidthOfCode(r.code), r.width) << int(r.code);
}

TEST(RcvFrameBenchTemplate, PlaceholdersAndLineEnds) {
    std::vector<std::string> texts(33);
    texts[0] = "AREA";
    texts[5] = "107";
    struct {
        const char* name;
        std::string in, out;
    } cases[] = {
        {"first occurrence only", "a #-CARDAREA-# b #-CARDAREA-#\n", "a AREA b #-CARDAREA-#\n\n"},
        {"two placeholders", "y = #-GAMA_Y_INDEX-# #-CARDAREA-#", "y = 107 AREA\n"},
        {"absent placeholder", "plain line\nsecond", "plain line\nsecond\n"},
        {"empty template", "", "\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(Copy(c.in, texts), c.out) << c.name;

    // A line of 1 MiB or more: its first 1,048,575 characters, and no more.
    const std::string longLine(1048576 + 10, 'v');
    const std::string out = Copy(longLine + "\nnext\n", texts);
    EXPECT_EQ(out, std::string(1048575, 'v') + "\n");
}

}  // namespace
