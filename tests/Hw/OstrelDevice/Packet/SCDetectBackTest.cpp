// The S-family sender's 512-byte detect-back block read through its view.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "SCDetectBack.h"

namespace {

// A block as a sender returns it, its fields placed by hand.
CSCDetectBack Block() {
    CSCDetectBack b;
    const struct {
        unsigned at;
        std::vector<unsigned char> bytes;
    } fields[] = {
        {60, {0x00, 0x01, 0x86, 0xA0}},  // vertical sync 100000
        {64, {0x04, 0x65}},              // 1125 lines
        {66, {0x04, 0x38}},              // 1080 enabled
        {68, {0x07, 0x80}},              // 1920
        {70, {0x04, 0x38}},              // 1080
        {80, {0x33, 0x2A}},              // type 42 stated
        {115, {0x02, 0x11, 0x25}},       // 12 bit, style 2, flags 0x25
        {190, {0x08, 0x03}},             // camera correction, both upgrade bits
    };
    for (const auto& f : fields) std::memcpy(b.m_data + f.at, f.bytes.data(), f.bytes.size());
    return b;
}

TEST(SCDetectBack, FixtureFieldByField) {
    const CSCDetectBack b = Block();
    EXPECT_EQ(b.GetScType(), 42u);
    EXPECT_EQ(b.Get_VS_Sync(), 100000u);
    EXPECT_EQ(b.Get_HSync_Num(), 1125);
    EXPECT_EQ(b.Get_de_num(), 1080);
    EXPECT_EQ(b.Get_Width(), 1920);
    EXPECT_EQ(b.Get_Height(), 1080);
    EXPECT_TRUE(b.GetIsSupportCameraCorrect());
    EXPECT_TRUE(b.GetIsSupportBrennickNewUpgrade());
    EXPECT_TRUE(b.GetIsSupportGrayRange());
    EXPECT_EQ(b.GetSyncStyle(), 2);
    EXPECT_EQ(b.GetInitInputType(), 0);  // low four bits of 0x25 are 5
    EXPECT_TRUE(b.GetGrayRange());       // bit 5
    EXPECT_TRUE(b.GetbNoVInputNoOut());  // bit 4 clear
    EXPECT_TRUE(b.GetbAutoSwitch());
    EXPECT_EQ(b.GetCurInput(), 1);
    EXPECT_EQ(b.GetVideoBitsFlag(), 12);
}

TEST(SCDetectBack, FreshViewAndNeighbouringBits) {
    const CSCDetectBack fresh;
    EXPECT_EQ(fresh.GetScType(), 0u);
    EXPECT_EQ(fresh.Get_Width(), 0);
    EXPECT_EQ(fresh.GetVideoBitsFlag(), 8);
    EXPECT_EQ(fresh.GetSyncStyle(), 0);
    EXPECT_EQ(fresh.GetInitInputType(), 1);
    EXPECT_TRUE(fresh.GetbNoVInputNoOut());
    EXPECT_TRUE(fresh.GetbAutoSwitch());
    EXPECT_FALSE(fresh.GetIsSupportCameraCorrect());

    // Each bit read alone: the neighbours set, the bit itself clear.
    CSCDetectBack b;
    b.m_data[190] = 0xF7;
    b.m_data[191] = 0xFC;
    EXPECT_FALSE(b.GetIsSupportCameraCorrect());
    EXPECT_FALSE(b.GetIsSupportBrennickNewUpgrade());
    EXPECT_FALSE(b.GetIsSupportGrayRange());
    b.m_data[117] = 0xDF;
    EXPECT_FALSE(b.GetGrayRange());
    b.m_data[117] = 0x10;
    EXPECT_FALSE(b.GetbNoVInputNoOut());
    EXPECT_EQ(b.GetInitInputType(), 1);
    b.m_data[117] = 0xF0;
    EXPECT_EQ(b.GetInitInputType(), 1) << "only the low four bits count";
    for (unsigned char bit : {0x01, 0x02, 0x04, 0x08}) {
        b.m_data[117] = bit;
        EXPECT_EQ(b.GetInitInputType(), 0) << int(bit);
    }
}

TEST(SCDetectBack, CodedFields) {
    struct {
        unsigned at;
        unsigned char value;
        int style, bits;
        bool autoSwitch;
    } const rows[] = {
        {116, 0x11, 2, 8, true},  {116, 0x01, 1, 8, true}, {116, 0x10, 0, 8, true},
        {115, 0x01, 0, 10, true}, {115, 0x03, 0, 8, true}, {117, 0x40, 0, 8, false},
        {117, 0x7F, 0, 8, false}, {117, 0x80, 0, 8, true}, {117, 0xC0, 0, 8, true},
        {117, 0x3F, 0, 8, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.at << " = " << int(r.value));
        CSCDetectBack b;
        b.m_data[r.at] = r.value;
        EXPECT_EQ(b.GetSyncStyle(), r.style);
        EXPECT_EQ(b.GetVideoBitsFlag(), r.bits);
        EXPECT_EQ(b.GetbAutoSwitch(), r.autoSwitch);
    }
}

TEST(SCDetectBack, TypeAndSizes) {
    struct {
        unsigned char b80, b81, b161;
        uint32_t type;
    } const types[] = {
        {0x33, 7, 0, 7}, {0x32, 7, 0, 0}, {0x33, 7, 4, 4}, {0x00, 0, 4, 4}, {0x33, 7, 5, 7},
    };
    for (const auto& t : types) {
        CSCDetectBack b;
        b.m_data[80] = t.b80;
        b.m_data[81] = t.b81;
        b.m_data[161] = t.b161;
        EXPECT_EQ(b.GetScType(), t.type) << int(t.b80) << " " << int(t.b81) << " " << int(t.b161);
    }
    struct {
        unsigned char hi, lo;
        uint16_t size;
    } const sizes[] = {{0x07, 0x80, 1920}, {0xFF, 0xFF, 0}, {0xFF, 0xFE, 65534}};
    for (const auto& s : sizes) {
        CSCDetectBack b;
        b.m_data[68] = b.m_data[70] = s.hi;
        b.m_data[69] = b.m_data[71] = s.lo;
        EXPECT_EQ(b.Get_Width(), s.size);
        EXPECT_EQ(b.Get_Height(), s.size);
    }
}

}  // namespace
