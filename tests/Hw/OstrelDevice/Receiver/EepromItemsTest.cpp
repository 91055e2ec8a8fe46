// The cards' EEPROM items and the 14-way colour data through a simulated S
// sender: addresses, lengths and byte orders from the EEPROM map.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "HwReceiverParamDefine.h"
#include "ParamOpsFixture.h"

using namespace fenxtest;

namespace {

struct EepromItems : CParamOpsFixture {
    EepromItems() : CParamOpsFixture("127.0.45.3") {}
};

TEST_F(EepromItems, GamutWrittenAsValueTimes65535TruncatedAndReadBack) {
    SEepromColorGamutCoef w;
    const float coef[9] = {1.0f,  0.5f, 0.0f,  0.25f,
                           0.1f,  1.5f, -0.2f, std::numeric_limits<float>::quiet_NaN(),
                           0.999f};
    std::memcpy(w.coef, coef, sizeof coef);
    // 0.25 x 65535 = 16383.75, 0.1 x 65535 = 6553.5, 0.999 x 65535 = 65469.465;
    // values beyond 0 to 1 (and NaN) are taken as the nearest bound.
    const std::string words = Hex("FF FF 7F FF 00 00 3F FF 19 99 FF FF 00 00 00 00 FF BD");
    sim.ExpectUdp(F(EepromPacket(3, 0x85, 44, 18, words)));
    EXPECT_EQ(Op()->WriteEepromColorGamutCoef(0, 1, 3, w), RC_OK);

    sim.ExpectUdp(F(EepromPacket(3, 0x44, 44, 18)),
                  {MemoryReply(Hex("FF FF 7F FF 00 00 80 00") + std::string(10, '\0'))});
    SEepromColorGamutCoef r;
    ASSERT_EQ(Op()->ReadEepromColorGamutCoef(0, 1, 3, r), RC_OK);
    EXPECT_EQ(r.coef[0], 1.0f);
    EXPECT_FLOAT_EQ(r.coef[1], 32767.0f / 65535.0f);
    EXPECT_EQ(r.coef[2], 0.0f);
    EXPECT_FLOAT_EQ(r.coef[3], 32768.0f / 65535.0f);
}

TEST_F(EepromItems, GamutWithEnableIsOnePacketWhoseByte32FallsOnTheEnable) {
    SEepromColorGamutCoefEx w;
    w.bEnable = 1;
    for (float& c : w.coef) c = 1.0f;
    std::string p(270, '\0');
    p.replace(0, 14, Hex("1B 00 00 00 07 00 00 00 00 2C 00 00 00 13"));
    p.replace(14, 18, std::string(18, char(0xFF)));
    p[32] = 1;
    sim.ExpectUdp(F(p));
    EXPECT_EQ(Op()->WriteEepromColorGamutCoefEx(0, 1, 7, w), RC_OK);
}

TEST_F(EepromItems, MultiSeamDataInItsEepromOrder) {
    SEepromMultiSeamData w;
    w.mode = 1;
    w.value1 = 1, w.value2 = 2, w.value3 = 3, w.value4 = 4;
    w.value5 = 5, w.value6 = 6, w.value7 = 7;
    const std::string bytes = Hex("01 00 01 00 03 00 02 00 04 00 05 00 06 00 07");
    sim.ExpectUdp(F(EepromPacket(2, 0x8A, 280, 15, bytes)));
    EXPECT_EQ(Op()->WriteEepromMultiSeamParam(0, 1, 2, w), RC_OK);
    sim.ExpectUdp(F(EepromPacket(2, 0x45, 280, 16)), {MemoryReply(bytes + Hex("EE"))});
    SEepromMultiSeamData r;
    ASSERT_EQ(Op()->ReadEepromMultiSeamParam(0, 1, 2, r), RC_OK);
    EXPECT_EQ(r.mode, 1);
    const int16_t got[7] = {r.value1, r.value2, r.value3, r.value4, r.value5, r.value6, r.value7};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(got[i], i + 1) << "value" << i + 1;
}

TEST_F(EepromItems, PlainItemsAtTheirAddresses) {
    {
        SCOPED_TRACE("card name: 16 bytes and a 32-bit value from address 90");
        SEepromRcvCardName w;
        std::memcpy(w.name, "CABINET-NORTH-01", 16);
        w.extra = 0x04030201;
        const std::string item = std::string("CABINET-NORTH-01") + Hex("01 02 03 04");
        sim.ExpectUdp(F(EepromPacket(0, 0x85, 90, 20, item)));
        EXPECT_EQ(Op()->WriteEepromRcvCardName(0, 1, 0, w), RC_OK);
        sim.ExpectUdp(F(EepromPacket(0, 0x44, 90, 20)), {MemoryReply(item)});
        SEepromRcvCardName r;
        ASSERT_EQ(Op()->ReadEepromRcvCardName(0, 1, 0, r), RC_OK);
        EXPECT_EQ(std::string(r.name, 16), "CABINET-NORTH-01");
        EXPECT_EQ(r.extra, 0x04030201u);
    }
    {
        SCOPED_TRACE("four-side seam values: five bytes at 119, both ways");
        uint8_t five[5] = {0x11, 0x22, 0x33, 0x44, 0x55};
        SEepromFourDeseamParam p;
        p.pData = five;
        sim.ExpectUdp(F(EepromPacket(1, 0x85, 119, 5, Hex("11 22 33 44 55"))));
        EXPECT_EQ(Op()->WriteEepromFourDeseam(0, 1, 1, p), RC_OK);
        sim.ExpectUdp(F(EepromPacket(1, 0x44, 119, 5)), {MemoryReply(Hex("A1 A2 A3 A4 A5"))});
        ASSERT_EQ(Op()->ReadEepromFourDeseam(0, 1, 1, p), RC_OK);
        EXPECT_EQ(ToHex(std::string(reinterpret_cast<char*>(five), 5)), ToHex(Hex("A1A2A3A4A5")));
        p.pData = nullptr;
        EXPECT_EQ(Op()->ReadEepromFourDeseam(0, 1, 1, p), RC_NULL_OUTPUT);
    }
    {
        SCOPED_TRACE("EMC value in native order at 247; screen shake at 253");
        SEepromEMCInfo emc;
        emc.value = 0x1234;
        sim.ExpectUdp(F(EepromPacket(0xFFFF, 0x85, 247, 2, Hex("34 12"))));
        EXPECT_EQ(Op()->WriteEepromEMCInfo(0, 1, -1, emc), RC_OK);
        SEepromScreenShake shake;
        shake.value = 9;
        sim.ExpectUdp(F(EepromPacket(4, 0x85, 253, 1, Hex("09"))));
        EXPECT_EQ(Op()->WriteEepromScreenShakeParam(0, 1, 4, shake), RC_OK);
    }
    EXPECT_EQ(SleptMs(), 2 * 20) << "20 ms before every read";
}

TEST_F(EepromItems, AReadWithoutReplyLeavesZerosAndTheLinksCode) {
    sim.ExpectUdp(F(EepromPacket(5, 0x44, 67, 3)), {});
    SEepromWhiteBalanceAdj r;
    r.values[0] = r.values[1] = r.values[2] = 0x5A;
    EXPECT_EQ(Op()->ReadEepromWhiteBalanceAdj(0, 1, 5, r), RC_NO_REPLY);
    EXPECT_EQ(r.values[0] | r.values[1] | r.values[2], 0);
}

TEST_F(EepromItems, WritesThatReloadTheCard) {
    {
        SCOPED_TRACE("card light: written without saving, saved, reloaded");
        sim.ExpectUdp(F(EepromPacket(2, 0x86, 89, 1, Hex("07"))));
        sim.ExpectUdp(F(EepromPacket(2, 0x87, 0, 0)));
        sim.ExpectUdp(F(Reload(2)));
        SEepromLight light;
        light.value = 7;
        EXPECT_EQ(Op()->WriteEepromRcvCardLight(0, 1, 2, light), RC_OK);
        EXPECT_EQ(SleptMs(), 50 + 80);
    }
    {
        SCOPED_TRACE("seam enable: 20 ms, then a reload");
        SleptMs() = 0;
        sim.ExpectUdp(F(EepromPacket(2, 0x85, 76, 1, Hex("01"))));
        sim.ExpectUdp(F(Reload(2)));
        SEepromSeamEnable seam;
        seam.value = 1;
        EXPECT_EQ(Op()->WriteEepromSeamEnable(0, 1, 2, seam), RC_OK);
        EXPECT_EQ(SleptMs(), 20);
    }
    {
        SCOPED_TRACE("calibration status: 350 ms, the reload, 10 ms");
        SleptMs() = 0;
        sim.ExpectUdp(F(EepromPacket(2, 0x85, 64, 1, Hex("03"))));
        sim.ExpectUdp(F(Reload(2)));
        SEepromCalibrationStatus status;
        status.value = 3;
        EXPECT_EQ(Op()->WriteEepromCalibrationStatus(0, 1, 2, status), RC_OK);
        EXPECT_EQ(SleptMs(), 350 + 10);
    }
}

TEST_F(EepromItems, FourteenWayDataGoesToEveryCardOfTheSet) {
    S14WayColorData d;
    for (int i = 0; i < 1028; ++i) d.bytes[i] = uint8_t(i * 3);
    std::string page;
    for (int i = 0; i < 116; ++i) page += char(uint8_t(i * 3));
    page.resize(256, '\0');
    // Erase and write go to every sender and port, whatever card was named.
    sim.ExpectUdp(SFrame(0xFF, 0xFF, FlashPacket(0x26, 0xFFFF, 0x23, 0xD5, 0)));
    sim.ExpectUdp(SFrame(0xFF, 0xFF, FlashPacket(0x26, 0xFFFF, 0x85, 0xD5, 0, page)));
    EXPECT_EQ(Op()->Write14WayColorData(0, 1, 3, d), RC_OK);
    EXPECT_EQ(SleptMs(), 20 * 150 + 15);

    std::string now(1028, '\0');
    now[0] = 0x7C;
    for (int i = 4; i < 1028; ++i) now[size_t(i)] = char(uint8_t(i * 3));
    sim.ExpectUdp(F(now));
    EXPECT_EQ(Op()->Set14WayColorData(0, 1, 3, d), RC_OK);
}

// Reads and writes of the plain items, one row per line of the EEPROM map:
// the record's bytes travel as they lie in memory.
template <class R>
using ItemOp = uint64_t (CReceiverOP::*)(uint32_t, int, int, R&);

template <class R>
std::function<uint64_t(CReceiverOP*, std::string&, unsigned)> Rd(ItemOp<R> f) {
    return [f](CReceiverOP* op, std::string& out, unsigned len) {
        R r;
        const uint64_t rc = (op->*f)(0, 1, 6, r);
        out.assign(reinterpret_cast<const char*>(&r), len);
        return rc;
    };
}
template <class R>
std::function<uint64_t(CReceiverOP*, const std::string&)> Wr(ItemOp<R> f) {
    return [f](CReceiverOP* op, const std::string& in) {
        R r;
        std::memcpy(&r, in.data(), in.size());
        return (op->*f)(0, 1, 6, r);
    };
}

TEST_F(EepromItems, EveryPlainItemAtItsAddressAndLength) {
    using C = CReceiverOP;
    struct Row {
        const char* name;
        unsigned address, length;
        std::function<uint64_t(CReceiverOP*, std::string&, unsigned)> read;
        std::function<uint64_t(CReceiverOP*, const std::string&)> write;
    } const rows[] = {
        {"gamut enable", 62, 1, Rd(&C::ReadEepromGamutAdjEnable),
         Wr(&C::WriteEepromGamutAdjEnable)},
        {"calibration status", 64, 1, Rd(&C::ReadEepromCalibrationStatus), nullptr},
        {"no-input picture", 65, 1, Rd(&C::ReadEepromNoInputShowInfo), nullptr},
        {"start-up picture", 66, 1, Rd(&C::ReadEepromTurnOnScreenShow), nullptr},
        {"white balance", 67, 3, Rd(&C::ReadEepromWhiteBalanceAdj),
         Wr(&C::WriteEepromWhiteBalanceAdj)},
        {"coefficient source", 75, 1, Rd(&C::ReadEepromCaliCoefFrom),
         Wr(&C::WriteEepromCaliCoefFrom)},
        {"seam enable", 76, 1, Rd(&C::ReadEepromSeamEnable), nullptr},
        {"void lines", 86, 3, Rd(&C::ReadEepromVoidLineInfo), nullptr},
        {"card name", 90, 20, Rd(&C::ReadEepromRcvCardName), Wr(&C::WriteEepromRcvCardName)},
        {"14-way switch", 110, 1, Rd(&C::ReadEeprom14WayOpenFlag),
         Wr(&C::WriteEeprom14WayOpenFlag)},
        {"gamma-calibration status", 111, 1, nullptr, Wr(&C::WriteEepromGammaCaliStatus)},
        {"low-brightness calibration", 125, 1, Rd(&C::ReadEepromPlusLowBrightCaliEnable),
         Wr(&C::WriteEepromPlusLowBrightCaliEnable)},
        {"offsets second half", 146, 32, nullptr, Wr(&C::WriteEepromExtendDataOffset)},
        {"parameter switch", 178, 1, Rd(&C::ReadEepromParamSwitch), Wr(&C::WriteEepromParamSwitch)},
        {"chip low-brightness enable", 179, 1, Rd(&C::ReadEepromPlusChipLowBrightCaliEnable),
         Wr(&C::WriteEepromPlusChipLowBrightCaliEnable)},
        {"chip low-brightness uniformity", 180, 3,
         Rd(&C::ReadEepromPlusChipLowBrightCaliUniformity),
         Wr(&C::WriteEepromPlusChipLowBrightCaliUniformity)},
        {"custom FCCL", 193, 12, Rd(&C::ReadEepromGXCustomFCCL), Wr(&C::WriteEepromGXCustomFCCL)},
        {"preset temperature", 244, 2, Rd(&C::ReadEepromPresetTempInfo),
         Wr(&C::WriteEepromPresetTempInfo)},
        {"power-off brightness", 246, 1, Rd(&C::ReadEepromPowerOffBrightCoef),
         Wr(&C::WriteEepromPowerOffBrightCoef)},
        {"EMC", 247, 2, Rd(&C::ReadEepromEMCInfo), Wr(&C::WriteEepromEMCInfo)},
        {"current-brightness flag", 250, 1, nullptr, Wr(&C::WriteEepromCurrentBrightFlag)},
        {"screen shake", 253, 1, Rd(&C::ReadEepromScreenShakeParam),
         Wr(&C::WriteEepromScreenShakeParam)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string item;
        for (unsigned i = 0; i < row.length; ++i) item += char(uint8_t(row.address + 7 * i + 1));
        if (row.write) {
            sim.ExpectUdp(F(EepromPacket(6, 0x85, row.address, row.length, item)));
            EXPECT_EQ(row.write(Op(), item), RC_OK);
        }
        if (row.read) {
            sim.ExpectUdp(F(EepromPacket(6, 0x44, row.address, row.length)),
                          {MemoryReply(item + Hex("EE EE"))});
            std::string got;
            EXPECT_EQ(row.read(Op(), got, row.length), RC_OK);
            EXPECT_EQ(ToHex(got), ToHex(item));
        }
        ASSERT_TRUE(sim.WaitDone(std::chrono::milliseconds(500)));
    }
}

TEST_F(EepromItems, OwnAreaBigEndianThenTheFirstHalfOfTheOffsets) {
    SEepromCtrlAreaOffset a;
    a.left = 0x0102, a.top = 0x0304, a.right = 0x0506, a.bottom = 0x0708, a.reserved = 0x090A;
    std::string offsets;
    for (int i = 0; i < 32; ++i) offsets += char(0xC0 + i);
    std::memcpy(a.outputOffset, offsets.data(), 32);
    sim.ExpectUdp(F(EepromPacket(3, 0x85, 2, 42, Hex("01 02 03 04 05 06 07 08 09 0A") + offsets)));
    EXPECT_EQ(Op()->WriteEepromCtrlAreaOffset(0, 1, 3, a), RC_OK);
}

}  // namespace
