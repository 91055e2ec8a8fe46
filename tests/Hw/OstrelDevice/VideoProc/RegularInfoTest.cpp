// The processor-level records of a video processor, filled from replies laid
// out by hand, and the lock block's cipher checked against the openssl tool.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "AesEcb.h"
#include "DeviceOtherInfo.h"
#include "DeviceRegularInfo.h"
#include "DeviceSimulator.h"
#include "ProcessorKey.h"
#include "ResultCode.h"

using fenxtest::Hex;
using fenxtest::ToHex;

namespace {

template <typename R>
R Record(std::initializer_list<std::pair<size_t, std::string>> fields) {
    R r;
    for (const auto& f : fields) std::memcpy(r.bytes + f.first, f.second.data(), f.second.size());
    return r;
}

// The lock block of a processor that encrypts it (reply bytes 8-55): end
// date 2025-12-31, lock flag and flag 5, password "ABCDEFGHIJKLMNO",
// value 0x12345678, sum 0x88, under the default key.
const std::string kLockCipher = Hex(
    "77 8b 13 ec 47 8a c1 85 0b bc bb af 0a 7c 78 f9 78 11 b5 75 bc fc 6b 32 0a b5 5a 4e 1a f9 fd "
    "f4 3e fd ff e4 d5 4b b0 ee 8f c7 c5 05 df 8c 30 1a");

SAnswerProcessorBasicInfo BasicWithEncryption(bool on) {
    // F bit 11: reply byte 24 bit 3.
    return Record<SAnswerProcessorBasicInfo>({{16, Hex("03")}, {24, on ? Hex("08") : Hex("00")}});
}

std::string RunTool(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buf[256];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int status = pclose(p);
    return status == 0 ? out : std::string("failed");
}

}  // namespace

TEST(VideoProcRegularInfo, BasicInformation) {
    CDeviceRegularInfo info;
    info.SetProcessorBasicInfo(Record<SAnswerProcessorBasicInfo>({
        {16, Hex("03 07 02 11")},  // type byte, minor, major, output and last flags
        {23, Hex("10 08 00 02")},  // F bits 4, 11 and 25
        {28, Hex("01 08 10 01 04 14")},
        {36, Hex("00 00")},
        {40, Hex("01 02 50 00")},
        {52, Hex("02 80 00 00")},  // G bits 1 and 15
        {56, Hex("05 01")},
        {58, "admin"},
        {106, "Proc-A"},
        {196, Hex("07")},
        {206, Hex("01")},
    }));
    const SVRegularBasicInfo& b = info.GetBasicInfo();
    EXPECT_EQ(b.processorType, 0x20003u);
    EXPECT_EQ(b.versionMajor, 2);
    EXPECT_EQ(b.versionMinor, 7);
    EXPECT_TRUE(b.videoOutput);
    EXPECT_TRUE(b.lastProcessor);
    EXPECT_TRUE(b.IsRowDouble());
    EXPECT_TRUE(b.IsEncrypt());
    EXPECT_TRUE(b.featureF[15]);
    EXPECT_FALSE(b.featureF[0]);
    EXPECT_TRUE(b.featureG[0]);
    EXPECT_TRUE(b.featureG15);
    EXPECT_TRUE(b.flag206);
    // Bit 27 of bytes 203-206 is byte 206 bit 3: clear here.
    EXPECT_FALSE(b.flag203Bit27);
    EXPECT_EQ(b.netPortCount, 0x0110u);
    EXPECT_EQ(b.fiberPortCount, 4u);
    EXPECT_EQ(b.value33, 0x14u);
    // Type byte 3 with a zero field at 36-37 stands for 16.
    EXPECT_EQ(b.value36, 16u);
    EXPECT_EQ(b.value42, 0x50u);
    EXPECT_EQ(b.portSpeed, 5);
    EXPECT_TRUE(b.login);
    EXPECT_STREQ(b.loginUser, "admin");
    EXPECT_STREQ(b.processorName, "Proc-A");
    EXPECT_EQ(b.modelFlag, 7);

    const struct {
        const char* typeByte;
        const char* field;
        uint32_t stored;
    } values[] = {{"02", "00 00", 16}, {"03", "00 00", 16}, {"04", "00 00", 0}, {"03", "05 00", 5}};
    for (const auto& v : values) {
        SCOPED_TRACE(v.typeByte);
        info.SetProcessorBasicInfo(
            Record<SAnswerProcessorBasicInfo>({{16, Hex(v.typeByte)}, {36, Hex(v.field)}}));
        EXPECT_EQ(info.GetBasicInfo().value36, v.stored);
    }
    // A new reply replaces the record whole.
    EXPECT_FALSE(info.GetBasicInfo().IsEncrypt());
    EXPECT_EQ(info.GetBasicInfo().netPortCount, 0u);
}

TEST(VideoProcRegularInfo, NetworkAndSimpleInformation) {
    CDeviceRegularInfo info;
    info.SetProcessorNetInfo(Record<SAnswerProcessorNetInfo>({
        {32, Hex("01 C0 A8 00 64 FF FF FF 00 C0 A8 00 01 0F 27")},
        {64, Hex("00 0A 00 00 14 FF 00 00 00 0A 00 00 01")},
    }));
    const SVRegularNetInfo& n = info.GetNetInfo();
    EXPECT_TRUE(n.first.flag);
    EXPECT_EQ(n.first.ipAddr, 0xC0A80064u);
    EXPECT_EQ(n.first.subnetMask, 0xFFFFFF00u);
    EXPECT_EQ(n.first.gateway, 0xC0A80001u);
    EXPECT_EQ(n.port, 9999);
    EXPECT_FALSE(n.second.flag);
    EXPECT_EQ(n.second.ipAddr, 0x0A000014u);
    EXPECT_EQ(n.second.subnetMask, 0xFF000000u);
    EXPECT_EQ(n.second.gateway, 0x0A000001u);

    info.SetProcessorSimpleInfo(Record<SAnswerProcessorSimpleInfo>({
        {16, Hex("02 34 12")},
        {34, Hex("05 06 07")},
        {91, "Hall"},
        {155, Hex("01 C0 A8 01 02")},
    }));
    const SVRegularSimpleInfo& s = info.GetSimpleInfo();
    EXPECT_EQ(s.processorType, 2u);
    EXPECT_EQ(s.versionWord, 0x1234);
    EXPECT_EQ(s.values[0], 5u);
    EXPECT_EQ(s.values[2], 7u);
    EXPECT_STREQ(s.deviceName, "Hall");
    EXPECT_TRUE(s.flag155);
    EXPECT_EQ(s.ipAddr, 0xC0A80102u);
}

TEST(VideoProcRegularInfo, OtherInformation) {
    const struct {
        uint8_t code;
        uint8_t bits;
    } widths[] = {{0, 8}, {1, 10}, {2, 12}, {3, 8}, {255, 8}};
    for (const auto& w : widths) {
        SCOPED_TRACE(int(w.code));
        CDeviceOtherInfo other;
        other.SetVideoAbnormalCloseOut(true);
        SAnswerOtherInfo reply = Record<SAnswerOtherInfo>({{12, Hex("01")}, {47, Hex("02 03 04")}});
        reply.bytes[20] = w.code;
        other.SetProcessorOtherInfo(reply);
        EXPECT_EQ(other.GetVideoBitWidth(), w.bits);
        EXPECT_TRUE(other.GetRealMapping());
        EXPECT_EQ(other.GetDeviceMode(), 2);
        EXPECT_EQ(other.GetFiberMode(), 3);
        EXPECT_EQ(other.GetVideoOutputMode(), 4);
        EXPECT_TRUE(other.GetVideoAbnormalCloseOut());
    }
    CDeviceOtherInfo other;
    sTransceiverErrorCodePack codes[2];
    std::memcpy(codes[0].bytes, Hex("01 00 83 E0").data(), 4);
    std::memcpy(codes[1].bytes, Hex("05 00 00 00").data(), 4);
    EXPECT_EQ(other.SetTranscevierErrorPackInfo(codes, 2), RC_OK);
    EXPECT_EQ(other.SetTranscevierErrorPackInfo(nullptr, 1), RC_NULL_OUTPUT);
    EXPECT_EQ(other.SetTranscevierErrorPackInfo(codes, 0), RC_NULL_OUTPUT);
    EXPECT_EQ(other.GetTranscevierCount(), 2);
    EXPECT_EQ(other.GetTranscevierErrorPack(0), 0xE0830001);
    EXPECT_EQ(other.GetTranscevierErrorPack(1), 5);
    EXPECT_EQ(other.GetTranscevierErrorPack(2), -1);
    EXPECT_EQ(other.GetTranscevierErrorPack(-1), -1);
}

TEST(VideoProcRegularInfo, EncryptedLockBlock) {
    SetProcessorKey(nullptr);
    CDeviceRegularInfo info;
    info.SetProcessorBasicInfo(BasicWithEncryption(true));
    SAnswerEncryptInfo reply;
    std::memcpy(reply.bytes + 8, kLockCipher.data(), kLockCipher.size());
    EXPECT_EQ(info.SetEncryptInfo(reply), RC_OK);
    const SVRegularLockInfo& lock = info.GetLockInfo();
    EXPECT_EQ(lock.endYear, 2025);
    EXPECT_EQ(lock.endMonth, 12);
    EXPECT_EQ(lock.endDay, 31);
    EXPECT_TRUE(lock.locked);
    EXPECT_TRUE(lock.secondFlag);
    EXPECT_EQ(std::string(lock.password, 15), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(lock.password[15], '\0');
    EXPECT_EQ(lock.value48, 0x12345678u);
    EXPECT_FALSE(info.IsLockInfoStale());

    // The same block with its last byte off by one fails its sum: reported,
    // and the record held stays.
    SAnswerEncryptInfo bad = reply;
    bad.bytes[55] = uint8_t(bad.bytes[55] + 1);
    EXPECT_EQ(info.SetEncryptInfo(bad), RC_CHECKSUM);
    EXPECT_TRUE(info.IsLockInfoStale());
    EXPECT_EQ(info.GetLockInfo().endYear, 2025);
    EXPECT_EQ(std::string(info.GetLockInfo().password, 15), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(info.GetLockInfo().value48, 0x12345678u);
    // A good block again is current again.
    EXPECT_EQ(info.SetEncryptInfo(reply), RC_OK);
    EXPECT_FALSE(info.IsLockInfoStale());

    // Under another key the block does not decrypt to its sum.
    SetProcessorKey("1111222233334444");
    CDeviceRegularInfo other;
    other.SetProcessorBasicInfo(BasicWithEncryption(true));
    EXPECT_EQ(other.SetEncryptInfo(reply), RC_CHECKSUM);
    EXPECT_EQ(other.GetLockInfo().endYear, 0);
    SetProcessorKey(nullptr);
}

TEST(VideoProcRegularInfo, PlainLockBlockIsStoredAsReceived) {
    CDeviceRegularInfo info;
    info.SetProcessorBasicInfo(BasicWithEncryption(false));
    // A full 15-byte password, and a last byte that is not the sum.
    SAnswerEncryptInfo reply = Record<SAnswerEncryptInfo>({
        {8, Hex("01 02 03 04 05 06 07 08 09 0A 0B 0C")},
        {24, Hex("E8 07 05 06")},
        {32, Hex("01")},
        {33, "PQRSTUVWXYZabcd"},
        {48, Hex("04 03 02 01")},
        {55, Hex("00")},
    });
    EXPECT_EQ(info.SetEncryptInfo(reply), RC_OK);
    const SVRegularLockInfo& lock = info.GetLockInfo();
    EXPECT_EQ(ToHex(std::string(reinterpret_cast<const char*>(lock.raw), 12)),
              "01 02 03 04 05 06 07 08 09 0A 0B 0C");
    EXPECT_EQ(lock.endYear, 2024);
    EXPECT_EQ(lock.endMonth, 5);
    EXPECT_EQ(lock.endDay, 6);
    EXPECT_TRUE(lock.locked);
    EXPECT_FALSE(lock.secondFlag);
    // Read as text, the password stops at its 15 bytes.
    EXPECT_EQ(std::string(lock.password), "PQRSTUVWXYZabcd");
    EXPECT_EQ(lock.value48, 0x01020304u);
}

TEST(VideoProcRegularInfo, CipherMatchesTheOpensslTool) {
    std::string plain(48, '\0');
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = char(i * 37 + 11);
    const std::string key = "9081726354091827";
    std::string keyHex;
    for (char c : key) {
        char b[3];
        std::snprintf(b, sizeof b, "%02x", unsigned(uint8_t(c)));
        keyHex += b;
    }
    char path[] = "/tmp/fenx-aes-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    std::ofstream(path, std::ios::binary).write(plain.data(), std::streamsize(plain.size()));
    const std::string expected =
        RunTool("openssl enc -aes-128-ecb -nopad -K " + keyHex + " -in " + std::string(path));
    std::remove(path);
    ASSERT_EQ(expected.size(), 48u) << "openssl enc did not run: " << expected;

    const CAesEcb aes(key.c_str());
    std::string mine = plain;
    ASSERT_TRUE(aes.Encrypt(reinterpret_cast<uint8_t*>(&mine[0]), unsigned(mine.size())));
    EXPECT_EQ(ToHex(mine), ToHex(expected));
    ASSERT_TRUE(aes.Decrypt(reinterpret_cast<uint8_t*>(&mine[0]), unsigned(mine.size())));
    EXPECT_EQ(ToHex(mine), ToHex(plain));
    // Whole blocks only: a part block is left untouched.
    std::string part = plain.substr(0, 20);
    EXPECT_FALSE(aes.Encrypt(reinterpret_cast<uint8_t*>(&part[0]), unsigned(part.size())));
    EXPECT_EQ(part, plain.substr(0, 20));
}

TEST(VideoProcRegularInfo, ListRecords) {
    CDeviceRegularInfo info;
    SAnswerPortGroupOneInfo groups[17];
    for (int i = 0; i < 17; ++i) {
        groups[i].bytes[0] = uint8_t(i + 1);
        groups[i].bytes[2] = 0x77;  // bytes 2-7 are not read
        groups[i].bytes[8] = uint8_t(0xA0 + i);
    }
    info.SetPortGroupInfo(groups, 3);
    info.SetPortGroupInfo(groups + 10, 2);
    EXPECT_EQ(info.GetPortGroups()[0].value, 11);
    EXPECT_EQ(info.GetPortGroups()[1].data[0], 0xAB);
    // The third keeps its earlier content.
    EXPECT_EQ(info.GetPortGroups()[2].value, 3);
    info.SetPortGroupInfo(groups, 17);
    info.SetPortGroupInfo(groups, 0);
    info.SetPortGroupInfo(nullptr, 1);
    EXPECT_EQ(info.GetPortGroups()[0].value, 11);
    EXPECT_EQ(info.GetPortGroups()[3].value, 0);

    SAnswerFrequencyFrameMultiInfo freq =
        Record<SAnswerFrequencyFrameMultiInfo>({{13, Hex("01 02 03 04 05")},
                                                {52, Hex("09 08 00 00 3C 00 78 00 B4 00 00 00 "
                                                         "44 33 22 11 88 77 66 55")}});
    info.SetFrequencyFrameInfo(freq);
    const SVRegularFrequencyEntry& e = info.GetFrequencyInfo().entries[1];
    EXPECT_EQ(info.GetFrequencyInfo().bytes13[4], 5);
    EXPECT_EQ(e.byte0, 9);
    EXPECT_EQ(e.byte1, 8);
    EXPECT_EQ(e.word4, 60);
    EXPECT_EQ(e.word6, 120);
    EXPECT_EQ(e.word8, 180);
    EXPECT_EQ(e.value12, 0x11223344u);
    EXPECT_EQ(e.value16, 0x55667788u);

    info.SetPreviewVideoInfo(Record<SAnswerPreviewVideoInfo>({{24, Hex("80 07 01 02 03 04")}}));
    EXPECT_EQ(info.GetPreviewInfo().values[0], 1920u);
    EXPECT_EQ(info.GetPreviewInfo().values[4], 4u);
    info.SetAudioInfo(Record<SVSHAudioInfo>({{32, Hex("01 34 12 02 03 04 05 06 FF 07")}}));
    EXPECT_EQ(info.GetAudioInfo().values[1], 0x1234u);
    EXPECT_EQ(info.GetAudioInfo().values[6], 6u);
    EXPECT_EQ(info.GetAudioInfo().value41, 7u);
    info.SetCustomProductTypeInfo(
        Record<SVSHCustomProductTypeInfo>({{32, Hex("01")}, {33, "MODEL-X"}, {49, Hex("09")}}));
    EXPECT_TRUE(info.GetCustomProductType().enabled);
    EXPECT_EQ(std::string(info.GetCustomProductType().modelName), "MODEL-X");
    EXPECT_EQ(info.GetCustomProductType().value49, 9);
    info.SetVSynvInfo(Record<SAnswerVSyncInfo>({{32, Hex("03 78 56 34 12")},
                                                {43, Hex("02 00 E8 03")},
                                                {64, Hex("05 22 11 01 00 00 80")}}));
    EXPECT_EQ(info.GetVSyncInfo().VSyncSource, 3u);
    EXPECT_EQ(info.GetVSyncInfo().VSyncPhase, 0x12345678u);
    EXPECT_FALSE(info.GetVSyncInfo().CurVSyncFreqFineValid);
    EXPECT_TRUE(info.GetVSyncInfo().CurGenlockFreqFineValid);
    EXPECT_EQ(info.GetVSyncInfo().SlotNum, 1000u);
    EXPECT_TRUE(info.GetVSyncInfo().CurGenlockState);
    EXPECT_EQ(info.GetVSyncInfo().CurGenlockFreq, 0x1122);
    EXPECT_EQ(info.GetVSyncInfo().CurGenlockFreqFine, 0x80000001u);

    SSearchedProcessor found =
        Record<SSearchedProcessor>({{4, Hex("64 00 A8 C0 0F 27")}, {12, Hex("01 02 03 04")}});
    info.SetProcessorCommInfo(&found);
    EXPECT_EQ(info.GetDiscovery().address, 0xC0A80064u);
    EXPECT_EQ(info.GetDiscovery().value8, 9999);
    EXPECT_EQ(info.GetDiscovery().value12, 0x04030201u);
}

TEST(VideoProcRegularInfo, DemoProcessor) {
    const struct {
        int type;
        uint32_t ports;
        uint32_t at33;
        bool flag5;
    } cases[] = {{0x20002, 80, 20, true}, {0x20003, 32, 8, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CDeviceRegularInfo info;
        info.DemoDeviceInfo_Init(7, c.type);
        EXPECT_EQ(info.m_status, 1);
        EXPECT_EQ(info.m_bSimulate, 1);
        EXPECT_EQ(info.m_nID, 7u);
        const SVRegularBasicInfo& b = info.GetBasicInfo();
        EXPECT_EQ(b.processorType, 0x20003u);
        EXPECT_EQ(b.versionMajor, 1);
        EXPECT_EQ(b.netPortCount, c.ports);
        EXPECT_EQ(b.value42, c.ports);
        EXPECT_EQ(b.value33, c.at33);
        EXPECT_EQ(b.value36, 16u);
        EXPECT_EQ(b.featureF[5], c.flag5);
        EXPECT_TRUE(b.featureF[13]);
        EXPECT_STREQ(b.loginUser, "pelluvanta");
        EXPECT_EQ(std::strlen(b.loginPassword), 3u);
        const SVRegularSimpleInfo& s = info.GetSimpleInfo();
        EXPECT_EQ(s.processorType, 0x20002u);
        EXPECT_STREQ(s.deviceName, "ProcessorTest");
        EXPECT_EQ(s.ipAddr, 0xC0A80064u);
        EXPECT_EQ(s.subnetMask, 0xFFFFFF00u);
        EXPECT_EQ(s.gateway, 0xC0A80001u);
        EXPECT_FALSE(info.GetNetInfo().first.flag);
        EXPECT_EQ(info.GetNetInfo().port, 9999);
        EXPECT_TRUE(info.GetNetInfo().second.flag);
        EXPECT_EQ(info.GetNetInfo().second.ipAddr, 0xC0A80064u);
    }
    CDeviceRegularInfo other;
    other.DemoDeviceInfo_Init(1, 0x20009);
    EXPECT_EQ(other.GetBasicInfo().netPortCount, 0u);
    EXPECT_EQ(other.GetBasicInfo().processorType, 0x20003u);
}

// The sum runs over decrypted bytes 0 to 46: a block whose byte 46 is 0x5A
// (end date 2026-03-09, password "PQRSTUVWXYZ0123", value 0xCAFEBABE, sum
// 0x05), enciphered with the openssl tool under the default key.
TEST(VideoProcRegularInfo, LockSumCoversByte46) {
    SetProcessorKey(nullptr);
    CDeviceRegularInfo info;
    info.SetProcessorBasicInfo(BasicWithEncryption(true));
    SAnswerEncryptInfo reply;
    const std::string cipher = Hex(
        "77 8b 13 ec 47 8a c1 85 0b bc bb af 0a 7c 78 f9 46 09 85 8a 82 38 e6 2e c9 d9 15 c9 03 92 "
        "75 57 f3 5f de ce 91 62 fe 04 06 e6 b4 a0 b6 ef e5 2f");
    std::memcpy(reply.bytes + 8, cipher.data(), cipher.size());
    ASSERT_EQ(info.SetEncryptInfo(reply), RC_OK);
    EXPECT_EQ(info.GetLockInfo().endYear, 2026);
    EXPECT_EQ(info.GetLockInfo().endDay, 9);
    EXPECT_EQ(std::string(info.GetLockInfo().password, 15), "PQRSTUVWXYZ0123");
    EXPECT_EQ(info.GetLockInfo().value48, 0xCAFEBABEu);
}

// The G flags in their order: bits 1, 3, 8, 9, 16, 18, 26, 27.
TEST(VideoProcRegularInfo, GFlagsInOrder) {
    const struct {
        const char* g;  // bytes 52-55
        int flag;
    } rows[] = {{"02 00 00 00", 0}, {"08 00 00 00", 1}, {"00 01 00 00", 2}, {"00 02 00 00", 3},
                {"00 00 01 00", 4}, {"00 00 04 00", 5}, {"00 00 00 04", 6}, {"00 00 00 08", 7}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.flag);
        CDeviceRegularInfo info;
        info.SetProcessorBasicInfo(Record<SAnswerProcessorBasicInfo>({{52, Hex(r.g)}}));
        for (int i = 0; i < 8; ++i) EXPECT_EQ(info.GetBasicInfo().featureG[i], i == r.flag);
    }
}
