#include "DeviceRegularInfo.h"

#include <cstring>

#include "AesEcb.h"
#include "ProcessorKey.h"
#include "ResultCode.h"

using ProcessorVWire::Be32;
using ProcessorVWire::Bit;
using ProcessorVWire::Le16;
using ProcessorVWire::Le32;

namespace {

template <size_t N>
void CopyText(char (&to)[N], const uint8_t* from) {
    std::memcpy(to, from, N);
}

void PutText(char* to, size_t size, const char* text) {
    std::memset(to, 0, size);
    std::memcpy(to, text, strnlen(text, size));
}

const char kDemoUser[] = "pelluvanta";
const char kDemoPassword[] = "123";
const uint32_t kDemoIp = 0xC0A80064u;
const uint32_t kDemoMask = 0xFFFFFF00u;
const uint32_t kDemoGateway = 0xC0A80001u;

// The stored fields of a lock block, from its 48 (decrypted) bytes.
SVRegularLockInfo LockFromBlock(const uint8_t* b) {
    SVRegularLockInfo lock;
    std::memcpy(lock.raw, b, sizeof lock.raw);
    lock.endYear = Le16(b + 16);
    lock.endMonth = b[18];
    lock.endDay = b[19];
    lock.locked = Bit(b[24], 0);
    lock.secondFlag = Bit(b[24], 5);
    std::memcpy(lock.password, b + 25, 15);
    lock.password[15] = '\0';
    lock.value48 = Le32(b + 40);
    return lock;
}

}  // namespace

void CDeviceRegularInfo::SetProcessorSimpleInfo(const SAnswerProcessorSimpleInfo& reply) {
    const uint8_t* b = reply.bytes;
    m_simple = SVRegularSimpleInfo();
    m_simple.processorType = b[16];
    m_simple.versionWord = Le16(b + 17);
    std::memcpy(m_simple.raw19, b + 19, sizeof m_simple.raw19);
    for (int i = 0; i < 3; ++i) m_simple.values[i] = b[34 + i];
    m_simple.flag42 = Bit(b[42], 0);
    CopyText(m_simple.loginUser, b + 43);
    CopyText(m_simple.loginPassword, b + 75);
    CopyText(m_simple.deviceName, b + 91);
    m_simple.flag155 = Bit(b[155], 0);
    m_simple.ipAddr = Be32(b + 156);
    m_simple.subnetMask = Be32(b + 160);
    m_simple.gateway = Be32(b + 164);
}

void CDeviceRegularInfo::SetProcessorBasicInfo(const SAnswerProcessorBasicInfo& reply) {
    const uint8_t* b = reply.bytes;
    SVRegularBasicInfo& r = m_basic;
    r = SVRegularBasicInfo();
    r.processorType = 0x20000u + b[16];
    r.versionMajor = b[18];
    r.versionMinor = b[17];
    r.videoOutput = Bit(b[19], 0);
    r.lastProcessor = Bit(b[19], 4);
    const uint32_t f = Le32(b + 23);
    for (int i = 0; i < 15; ++i) r.featureF[i] = Bit(f, i);
    r.featureF[15] = Bit(f, 25);
    const int f2[5] = {17, 20, 22, 21, 23};
    for (int i = 0; i < 5; ++i) r.featureF2[i] = Bit(f, f2[i]);
    r.featureF27 = Bit(f, 27);
    r.featureF31 = Bit(f, 31);
    const uint32_t g = Le32(b + 52);
    const int gBits[8] = {1, 3, 8, 9, 16, 18, 26, 27};
    for (int i = 0; i < 8; ++i) r.featureG[i] = Bit(g, gBits[i]);
    r.featureG15 = Bit(g, 15);
    r.flag206 = Bit(b[206], 0);
    r.flag203Bit27 = Bit(Le32(b + 203), 27);
    r.value28 = b[28];
    r.value29 = b[29];
    r.netPortCount = Le16(b + 30);
    r.fiberPortCount = b[32];
    r.value33 = b[33];
    r.value36 = Le16(b + 36);
    if (r.value36 == 0 && (b[16] == 2 || b[16] == 3)) r.value36 = 16;
    r.value40 = b[40];
    r.value41 = b[41];
    r.value42 = Le16(b + 42);
    r.portSpeed = b[56];
    r.login = Bit(b[57], 0);
    CopyText(r.loginUser, b + 58);
    CopyText(r.loginPassword, b + 90);
    CopyText(r.processorName, b + 106);
    std::memcpy(r.raw170, b + 170, sizeof r.raw170);
    for (int i = 0; i < 3; ++i) r.bytes184[i] = b[184 + i];
    r.value187 = Le16(b + 187);
    r.value189 = Le16(b + 189);
    for (int i = 0; i < 5; ++i) r.bytes191[i] = b[191 + i];
    r.modelFlag = b[196];
}

void CDeviceRegularInfo::SetProcessorNetInfo(const SAnswerProcessorNetInfo& reply) {
    const uint8_t* b = reply.bytes;
    m_net = SVRegularNetInfo();
    m_net.first.flag = Bit(b[32], 0);
    m_net.first.ipAddr = Be32(b + 33);
    m_net.first.subnetMask = Be32(b + 37);
    m_net.first.gateway = Be32(b + 41);
    m_net.port = Le16(b + 45);
    m_net.second.flag = Bit(b[64], 0);
    m_net.second.ipAddr = Be32(b + 65);
    m_net.second.subnetMask = Be32(b + 69);
    m_net.second.gateway = Be32(b + 73);
}

void CDeviceRegularInfo::SetVSynvInfo(const SAnswerVSyncInfo& reply) {
    const uint8_t* b = reply.bytes;
    SVRegularVSyncInfo& v = m_vsync;
    v = SVRegularVSyncInfo();
    v.VSyncSource = b[32];
    v.VSyncPhase = Le32(b + 33);
    v.TimeInterval = Le32(b + 37);
    v.value41 = b[41];
    v.CurVSyncFreqFineValid = Bit(b[43], 0);
    v.CurGenlockFreqFineValid = Bit(b[43], 1);
    v.BoardType = b[47];
    v.BoardIndex = b[48];
    v.SourceType = b[49];
    v.SlotNum = Le16(b + 45);
    v.SourceIndex = b[50];
    v.CurVSyncSource = b[51];
    v.CurBoardType = b[54];
    v.CurBoardIndex = b[55];
    v.CurSourceType = b[56];
    v.CurSlotNum = Le16(b + 52);
    v.CurSourceIndex = b[57];
    v.CurVSyncFreq = Le16(b + 58);
    v.CurVSyncFreqFine = Le32(b + 60);
    v.CurGenlockState = b[64] != 0;
    v.CurGenlockFreq = Le16(b + 65);
    v.CurGenlockFreqFine = Le32(b + 67);
}

uint32_t CDeviceRegularInfo::SetEncryptInfo(const SAnswerEncryptInfo& reply) {
    uint8_t block[48];
    std::memcpy(block, reply.bytes + 8, sizeof block);
    if (m_basic.IsEncrypt()) {
        const CAesEcb aes(GetProcessorKey().c_str());
        uint8_t sum = 0;
        const bool decrypted = aes.Decrypt(block, sizeof block);
        for (int i = 0; i < 47; ++i) sum = static_cast<uint8_t>(sum + block[i]);
        if (!decrypted || sum != block[47]) {
            // A block that does not decrypt to its sum is no lock record;
            // the one held stays, but is no longer current.
            m_bLockStale = true;
            return RC_CHECKSUM;
        }
    }
    m_lock = LockFromBlock(block);
    m_bLockStale = false;
    return RC_OK;
}

void CDeviceRegularInfo::SetFrequencyFrameInfo(const SAnswerFrequencyFrameMultiInfo& reply) {
    const uint8_t* b = reply.bytes;
    m_frequency = SVRegularFrequencyInfo();
    for (int i = 0; i < 5; ++i) m_frequency.bytes13[i] = b[13 + i];
    for (int i = 0; i < 10; ++i) {
        const uint8_t* e = b + 32 + 20 * i;
        SVRegularFrequencyEntry& f = m_frequency.entries[i];
        f.byte0 = e[0];
        f.byte1 = e[1];
        f.word4 = Le16(e + 4);
        f.word6 = Le16(e + 6);
        f.word8 = Le16(e + 8);
        f.value12 = Le32(e + 12);
        f.value16 = Le32(e + 16);
    }
}

void CDeviceRegularInfo::SetPreviewVideoInfo(const SAnswerPreviewVideoInfo& reply) {
    const uint8_t* b = reply.bytes;
    m_preview = SVRegularPreviewInfo();
    m_preview.values[0] = Le16(b + 24);
    for (int i = 0; i < 4; ++i) m_preview.values[1 + i] = b[26 + i];
}

void CDeviceRegularInfo::SetAudioInfo(const SVSHAudioInfo& reply) {
    const uint8_t* b = reply.bytes;
    m_audio = SVRegularAudioInfo();
    m_audio.values[0] = b[32];
    m_audio.values[1] = Le16(b + 33);
    for (int i = 0; i < 5; ++i) m_audio.values[2 + i] = b[35 + i];
    m_audio.value41 = b[41];
}

void CDeviceRegularInfo::SetCustomProductTypeInfo(const SVSHCustomProductTypeInfo& reply) {
    const uint8_t* b = reply.bytes;
    m_custom = SVRegularCustomProductType();
    m_custom.enabled = Bit(b[32], 0);
    CopyText(m_custom.modelName, b + 33);
    m_custom.value49 = b[49];
}

void CDeviceRegularInfo::SetPortGroupInfo(const SAnswerPortGroupOneInfo* entries, int count) {
    if (!entries || count < 1 || count > kPortGroups) return;
    for (int i = 0; i < count; ++i) {
        m_portGroups[i].value = Le16(entries[i].bytes);
        std::memcpy(m_portGroups[i].data, entries[i].bytes + 8, sizeof m_portGroups[i].data);
    }
}

void CDeviceRegularInfo::SetPortGroupEnable(bool enable) {
    m_bPortGroupEnable = enable;
}

void CDeviceRegularInfo::SetProcessorCommInfo(const SSearchedProcessor* found) {
    m_discovery = SVRegularDiscovery();
    if (!found) return;
    m_discovery.address = Le32(found->bytes + 4);
    m_discovery.value8 = Le16(found->bytes + 8);
    m_discovery.value12 = Le32(found->bytes + 12);
}

void CDeviceRegularInfo::DemoDeviceInfo_Init(int id, int type) {
    m_status = 1;
    m_bSimulate = 1;
    m_nID = static_cast<uint32_t>(id);

    m_simple = SVRegularSimpleInfo();
    m_simple.processorType = 0x20002;
    m_simple.versionWord = 1;
    m_simple.values[1] = 1;
    PutText(m_simple.loginUser, sizeof m_simple.loginUser, kDemoUser);
    PutText(m_simple.loginPassword, sizeof m_simple.loginPassword, kDemoPassword);
    PutText(m_simple.deviceName, sizeof m_simple.deviceName, "ProcessorTest");
    m_simple.flag155 = true;
    m_simple.ipAddr = kDemoIp;
    m_simple.subnetMask = kDemoMask;
    m_simple.gateway = kDemoGateway;

    SVRegularBasicInfo& r = m_basic;
    r = SVRegularBasicInfo();
    r.processorType = 0x20003;
    r.versionMajor = 1;
    r.versionMinor = 0;
    PutText(r.loginUser, sizeof r.loginUser, kDemoUser);
    PutText(r.loginPassword, sizeof r.loginPassword, kDemoPassword);
    if (type == 0x20002 || type == 0x20003) {
        const bool big = type == 0x20003;
        r.value28 = 1;
        r.value29 = 8;
        r.netPortCount = big ? 32 : 80;
        r.fiberPortCount = 0;
        r.value33 = big ? 8 : 20;
        r.value36 = 16;
        r.value40 = 1;
        r.value41 = 2;
        r.value42 = big ? 32 : 80;
        r.featureF[5] = !big;
        r.featureF[13] = true;
    }

    m_net = SVRegularNetInfo();
    m_net.first = {false, kDemoIp, kDemoMask, kDemoGateway};
    m_net.port = 9999;
    m_net.second = {true, kDemoIp, kDemoMask, kDemoGateway};
}

void CDeviceRegularInfo::SetDemoSetting(int opCode, const uint8_t* r, bool flag) {
    if (!r) return;
    switch (opCode) {
        case 0x10:  // the address itself stays: only the processor gives it out
            m_net.first.flag = r[0] != 0;
            m_net.first.subnetMask = Le32(r + 8);
            m_net.first.gateway = Le32(r + 12);
            m_net.port = Le16(r + 16);
            break;
        case 0x11:
            std::memset(m_basic.processorName, 0, sizeof m_basic.processorName);
            std::memcpy(m_basic.processorName, r, sizeof m_basic.processorName);
            break;
        case 0x12:
            m_basic.login = flag;
            break;
        case 0x13:
            std::memset(m_basic.loginUser, 0, sizeof m_basic.loginUser);
            std::memset(m_basic.loginPassword, 0, sizeof m_basic.loginPassword);
            std::memcpy(m_basic.loginUser, r, sizeof m_basic.loginUser);
            std::memcpy(m_basic.loginPassword, r + sizeof m_basic.loginUser,
                        sizeof m_basic.loginPassword);
            break;
        case 0x30:
            m_vsync.VSyncSource = Le32(r);
            break;
        case 0x31:
            m_vsync.SlotNum = Le32(r);
            m_vsync.SourceIndex = Le32(r + 4);
            break;
        case 0x32:
            m_vsync.TimeInterval = Le32(r);
            break;
        case 0x36:
            m_preview.values[0] = Le32(r);
            m_preview.values[4] = Le32(r + 4);
            break;
        default:  // 0x33, the synchronisation delay, among them
            break;
    }
}
