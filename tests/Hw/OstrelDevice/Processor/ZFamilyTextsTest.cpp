// Model names and version texts of Z-family senders, worked by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "ProcessorZInfo.h"

namespace {

struct SZTexts {
    explicit SZTexts(uint32_t setType) {
        create.prcClass = enSenderZ;
        create.prcType = setType;
        info.reset(new CProcessorZInfo(create));
    }
    SNewSenderCardInfo& Add(unsigned id, uint32_t type, uint16_t version) {
        auto* r = new SNewSenderCardInfo{};
        r->senderID = id;
        r->senderType = type;
        r->version = version;
        info->AddNewSenderInfo(r);
        return *r;
    }
    std::string Name(unsigned id) {
        char buf[32];
        int len = int(sizeof buf);
        info->GetSenderTypeName(id, buf, len);
        return std::string(buf, size_t(len));
    }
    std::string Version(unsigned id) {
        char buf[128];
        int len = int(sizeof buf);
        if (!info->GetSenderTypeVersionDesp(id, buf, len)) return buf;  // cleared
        EXPECT_EQ(buf[len], '\0');
        return std::string(buf, size_t(len));
    }
    std::string Detailed(unsigned id, bool model = false) {
        std::string text;
        info->GetSenderTypeVersionDespEx(text, id, model, false);
        return text;
    }
    SCreateSetInfo create;
    std::unique_ptr<CProcessorZInfo> info;
};

TEST(ZFamilyTexts, ModelNames) {
    SZTexts set(21);
    set.Add(0, 21, 0x0100);
    EXPECT_EQ(set.Name(0), "Gestrin");
    set.info->GetSenderZInfoByID(0)->statusWord1 = 1u << 8;
    EXPECT_EQ(set.Name(0), "Gestrin(Marrowind)");
    SNewSenderCardInfo& custom = set.Add(1, 21, 0x0100);
    custom.customTypeSet = custom.showCustomType = true;
    std::strcpy(custom.customTypeName, "Hall Wall");
    EXPECT_EQ(set.Name(1), "Hall Wall") << "the custom name wins over a known type";
    custom.showCustomType = false;
    EXPECT_EQ(set.Name(1), "Gestrin");
    char buf[16];
    int len = int(sizeof buf);
    EXPECT_FALSE(set.info->GetSenderTypeName(9, buf, len));
    EXPECT_STREQ(buf, "Unknow Type");
    len = int(sizeof buf);
    ASSERT_TRUE(set.info->GetSenderTypeNameCString(0, 7, buf, len));
    EXPECT_EQ(std::string(buf, size_t(len)), "Brennick");

    std::strcpy(set.info->GetSenderZInfoByID(0)->senderName, "Stage left");
    char name[8];
    len = int(sizeof name);
    ASSERT_TRUE(set.info->GetSenderName(0, name, len));
    EXPECT_EQ(len, 8);
    EXPECT_EQ(std::string(name, 8), "Stage le");
}

TEST(ZFamilyTexts, VersionTexts) {
    SZTexts set(40);
    set.Add(0, 40, 0x0105);
    set.Add(1, 40, 0x0200);
    EXPECT_EQ(set.Version(0), "Hestramor 1.05");
    EXPECT_EQ(set.Version(1), "Hestramor 2.0");
    EXPECT_EQ(set.Version(5), "");
    EXPECT_EQ(set.Detailed(5), "");

    // Version 2.5, a main ARM 1.02 build 7 and a main FPGA 3.10 on type 54.
    SNewSenderCardInfo& r = set.Add(2, 54, 0x0205);
    r.programCount = 1;
    r.programs[0].programType = 0;
    r.programs[0].programInfo[2] = 1;
    r.programs[0].programInfo[3] = 2;
    r.programs[0].programWords[0] = 7;
    r.extProgramCount = 1;
    r.extPrograms[0].extType = 0;
    r.extPrograms[0].extSub = 0;
    r.extPrograms[0].extInfo[1] = 3;
    r.extPrograms[0].extInfo[2] = 10;
    EXPECT_EQ(set.Detailed(2), " 2.05( Main-ARM:1.02(7) Main-FPGA:3.10)");
    EXPECT_EQ(set.Detailed(2, true), "Hestramor 2.05( Main-ARM:1.02(7) Main-FPGA:3.10)");
    std::string minorZero;
    set.info->GetSenderTypeVersionDespEx(minorZero, 1, false, true);
    EXPECT_EQ(minorZero, " 2.0");

    // Type 40 is listed: the detailed text without the model name.
    char buf[64];
    int len = int(sizeof buf);
    ASSERT_TRUE(set.info->GetSenderTypeVersionDespNoSenderName(2, buf, len));
    EXPECT_STREQ(buf, " 2.05( Main-ARM:1.02(7) Main-FPGA:3.10)");
    SZTexts unlisted(7);
    unlisted.Add(0, 7, 0x0105);
    len = int(sizeof buf);
    ASSERT_TRUE(unlisted.info->GetSenderTypeVersionDespNoSenderName(0, buf, len));
    EXPECT_STREQ(buf, "Brennick 1.05");
    char small[6];
    len = int(sizeof small);
    ASSERT_TRUE(unlisted.info->GetSenderTypeVersionDesp(0, small, len));
    EXPECT_STREQ(small, "Brenn") << "cut to the buffer with its zero";
}

// The set types whose short version text is the detailed one without the
// model name (it then starts with a blank); every other type answers the
// model name and version.
// Bit 8 of status word 1 renames only the set types 8 and 21.
TEST(ZFamilyTexts, MarrowindNameOnlyForItsTwoTypes) {
    for (uint32_t type = 1; type <= 110; ++type) {
        SZTexts set(type);
        set.Add(0, type, 0x0100).statusWord1 = 1u << 8;
        EXPECT_EQ(set.Name(0) == "Gestrin(Marrowind)", type == 8 || type == 21) << "type " << type;
    }
}

TEST(ZFamilyTexts, DetailedShortTextForEveryListedType) {
    const std::set<uint32_t> listed = {16, 17, 19, 20, 21, 22, 24, 27, 28, 29, 30, 31, 34, 35,
                                       36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 49, 50, 51,
                                       52, 53, 54, 59, 60, 61, 62, 63, 64, 65, 66, 68, 69, 73};
    for (uint32_t type = 1; type <= 110; ++type) {
        SZTexts set(type);
        set.Add(0, type, 0x0205);
        char buf[128];
        int len = int(sizeof buf);
        ASSERT_TRUE(set.info->GetSenderTypeVersionDespNoSenderName(0, buf, len)) << type;
        if (listed.count(type)) {
            EXPECT_EQ(std::string(buf).substr(0, 5), " 2.05") << "type " << type;
        } else {
            EXPECT_EQ(std::string(buf), set.Version(0)) << "type " << type;
            EXPECT_NE(buf[0], ' ') << "type " << type;
        }
    }
}

TEST(ZFamilyTexts, ProgramLabelsBySlot) {
    SZTexts set(40);
    SNewSenderCardInfo& r = set.Add(0, 40, 0x0100);
    const struct {
        uint16_t type;
        uint8_t sub;
    } programs[] = {{112, 0}, {113, 0}, {17, 0}, {33, 0}, {145, 0}, {240, 0}, {0, 5}};
    r.extProgramCount = uint8_t(sizeof programs / sizeof programs[0]);
    for (int i = 0; i < r.extProgramCount; ++i) {
        r.extPrograms[i].extType = programs[i].type;
        r.extPrograms[i].extSub = programs[i].sub;
        r.extPrograms[i].extInfo[1] = 1;
        r.extPrograms[i].extInfo[2] = uint8_t(i + 1);
    }
    r.programCount = 1;
    r.programs[0].programType = 17;
    r.programs[0].programInfo[2] = 4;
    r.programs[0].programInfo[3] = 9;
    r.auxEntryCount = 1;
    r.auxEntries[0] = {5, 6, 300};
    r.statusWord0 = 1u << 20;
    EXPECT_EQ(set.Detailed(0),
              " 1.0( Network:5.06(300) Back-FPGA:1.06 HDMI&DP2-FPGA:1.03 HDMI&DP2-ARM:4.09"
              " SDI1-FPGA2:1.04 4IN1-FPGA:1.01 4IN1-FPGA:1.02 Main-FPGA3:1.05)");
    std::string four[2], boards[4];
    ASSERT_TRUE(set.info->GetSenderTypeVersionDetail(0, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                     nullptr, nullptr, four, nullptr, boards,
                                                     nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(four[0], " 4IN1-FPGA:1.01");
    EXPECT_EQ(four[1], " 4IN1-FPGA:1.02");
    EXPECT_EQ(boards[1], " Main-FPGA3:1.05") << "type 40 names board 2 a main FPGA";
    EXPECT_FALSE(set.info->GetSenderTypeVersionDetail(4, nullptr, nullptr, nullptr, nullptr,
                                                      nullptr, nullptr, nullptr, nullptr, nullptr,
                                                      nullptr, nullptr, nullptr, nullptr, nullptr));
}

// The board slots are named by the sender type for some programs.
TEST(ZFamilyTexts, BoardLabelsBySenderType) {
    const struct {
        uint32_t senderType;
        uint16_t extType;
        int slot;
        const char* label;
    } cases[] = {
        {49, 144, 0, " Main-FPGA2:1.07"},    {7, 144, 0, " Output Board1:1.07"},
        {69, 193, 1, " Output Board2:1.07"}, {7, 193, 1, " Main-FPGA3:1.07"},
        {7, 147, 3, " Output Board4:1.07"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SZTexts set(c.senderType);
        SNewSenderCardInfo& r = set.Add(0, c.senderType, 0x0100);
        r.extProgramCount = 1;
        r.extPrograms[0].extType = c.extType;
        r.extPrograms[0].extInfo[1] = 1;
        r.extPrograms[0].extInfo[2] = 7;
        std::string boards[4];
        ASSERT_TRUE(set.info->GetSenderTypeVersionDetail(
            0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            boards, nullptr, nullptr, nullptr, nullptr));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(boards[i], i == c.slot ? c.label : "") << i;
    }
}

}  // namespace
