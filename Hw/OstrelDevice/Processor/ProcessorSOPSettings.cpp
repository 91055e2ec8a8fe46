// Settings of an S-family sender: framed settings wrapped by the packer,
// frames built whole here, the period brightness table read back, and the
// EDID page and basic settings kept in the sender's flash.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "DeviceInfo.h"
#include "DeviceSetIO.h"
#include "HWParamSendingCard.h"
#include "ProcessorSOP.h"
#include "ResultCode.h"

namespace {

constexpr unsigned kPeriodTableFrame = 102;
constexpr unsigned kPeriodTableBytes = 96;
constexpr unsigned kPeriodTableTimeoutMs = 200;
constexpr unsigned kEdidSector = 0x070000;
constexpr unsigned kBasicSector = 0x050000;
constexpr unsigned kBasicConfirm = 0x060000;
constexpr unsigned kBasicPageData = 200;

void PutLE16(unsigned char* p, unsigned v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

void PutBE16(unsigned char* p, unsigned v) {
    p[0] = static_cast<unsigned char>(v >> 8);
    p[1] = static_cast<unsigned char>(v);
}

void PutLE32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

void PutBE32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

uint32_t FloatBits(float f) {
    uint32_t v;
    std::memcpy(&v, &f, sizeof v);
    return v;
}

// Rounded to nearest, halves away from zero, kept within a byte.
unsigned char RoundByte(float v) {
    if (!(v > 0.0f)) return 0;  // also NaN
    if (v >= 255.0f) return 255;
    return static_cast<unsigned char>(std::lround(v));
}

// Two BCD digits; only the last two decimal digits fit.
unsigned char Bcd(unsigned v) {
    v %= 100;
    return static_cast<unsigned char>((v / 10) * 16 + v % 10);
}

void PutRect(unsigned char* p, const SUSCAreaInfo& r) {
    PutLE16(p, r.y);
    PutLE16(p + 2, r.height);
    PutLE16(p + 4, r.x);
    PutLE16(p + 6, r.width);
}

}  // namespace

bool CProcessorSOP::IsStarNet() {
    return m_pDeviceInfo && (m_pDeviceInfo->GetPrcSetCnntType() & 2) != 0;
}

unsigned char CProcessorSOP::NibbleAddress(unsigned int id, unsigned char broadcast) {
    if (CDeviceSetIO::IsAllSenders(id)) return broadcast;
    if (IsStarNet()) return 0;
    return static_cast<unsigned char>(id << 4);
}

unsigned char CProcessorSOP::PlainAddress(unsigned int id) {
    if (CDeviceSetIO::IsAllSenders(id)) return 0xFF;
    if (IsStarNet()) return 0;
    return static_cast<unsigned char>(id);
}

std::vector<unsigned char> CProcessorSOP::Frame99(unsigned int id, unsigned char subCommand,
                                                  unsigned int len) {
    std::vector<unsigned char> f(len, 0);
    f[0] = 0x99;
    f[1] = NibbleAddress(id, 0xF0);
    f[3] = static_cast<unsigned char>(len - 1);
    f[4] = subCommand;
    return f;
}

uint32_t CProcessorSOP::SendDirect(unsigned int id, unsigned int op,
                                   std::vector<unsigned char>& frame) {
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    return m_pDeviceSetIO->SendData(id, op, 0, 0, 0, frame.data(), unsigned(frame.size()));
}

uint32_t CProcessorSOP::SendFramedToOne(unsigned int op, unsigned char* payload, unsigned int len,
                                        unsigned int id) {
    unsigned int ids[] = {id};
    return DoSendData98Cmd(op, payload, len, ids, 1);
}

// Framed settings -----------------------------------------------------------

uint32_t CProcessorSOP::SetInputNumber(unsigned int* ids, int count, SSInputNumber& param) {
    unsigned char b = param.inputNumber;
    return DoSendData98Cmd(0x8062, &b, 1, ids, count);
}

uint32_t CProcessorSOP::SetEnableZeroDelay(unsigned int* ids, int count, SSEnableZeroDelay& param) {
    unsigned char b = param.bEnable;
    return DoSendData98Cmd(0x8046, &b, 1, ids, count);
}

uint32_t CProcessorSOP::SetMTUType(unsigned int* ids, int count, SSMTUType& param) {
    unsigned char b = param.mtuType;
    return DoSendData98Cmd(0x8069, &b, 1, ids, count);
}

uint32_t CProcessorSOP::SetEnable3D(unsigned int* ids, int count, SSEnable3D& param) {
    unsigned char b = param.bEnable;
    return DoSendData98Cmd(0x8036, &b, 1, ids, count);
}

uint32_t CProcessorSOP::SetEnableDMX(unsigned int* ids, int count, SSEnableDMX& param) {
    unsigned char b = param.bEnable;
    return DoSendData98Cmd(0x803C, &b, 1, ids, count);
}

uint32_t CProcessorSOP::SetName(unsigned int id, SSPrcName& param) {
    unsigned char name[sizeof param.name];
    std::memcpy(name, param.name, sizeof name);
    return SendFramedToOne(0x8051, name, sizeof name, id);
}

uint32_t CProcessorSOP::SetID(unsigned int id, SSPrcID& param) {
    unsigned char bytes[sizeof param.id];
    std::memcpy(bytes, param.id, sizeof bytes);
    return SendFramedToOne(0x8065, bytes, sizeof bytes, id);
}

uint32_t CProcessorSOP::SetEnableBetterGray(unsigned int* ids, int count,
                                            SSEnableBetterGray& param) {
    unsigned char b = param.bEnable ? 3 : 0;
    return DoSendData98Cmd(0x8045, &b, 1, ids, count);
}

uint32_t CProcessorSOP::SetDMXParam(unsigned int* ids, int count, SSDMXParam& param) {
    unsigned char p[31] = {};
    for (int i = 0; i < 8; ++i)
        if (param.bFlags[i]) p[0] = static_cast<unsigned char>(p[0] | (1u << i));
    for (int g = 0; g < 5; ++g) {
        unsigned char* q = p + 1 + 4 * g;
        PutLE16(q, param.groups[g].word);
        q[2] = param.groups[g].byte1;
        q[3] = param.groups[g].byte2;
    }
    for (int i = 0; i < 5; ++i) PutLE16(p + 21 + 2 * i, param.params[i]);
    return DoSendData98Cmd(0x8063, p, sizeof p, ids, count);
}

uint32_t CProcessorSOP::SetSyncSource(unsigned int* ids, int count, SSSyncSourceParam& param) {
    unsigned char b = param.syncSource;
    return DoSendData98Cmd(0x804B, &b, 1, ids, count);
}

uint32_t CProcessorSOP::SetPortBackupFlags(unsigned int* ids, int count, SSPortBackupFlags& param) {
    unsigned char b = param.flags;
    return DoSendData98Cmd(0x8022, &b, 1, ids, count);
}

uint32_t CProcessorSOP::SetEnableFiberOrNet(unsigned int* ids, int count,
                                            SSEnableFiberOrNet& param) {
    unsigned char b = param.bFiber ? 2 : 1;
    return DoSendData98Cmd(0x8066, &b, 1, ids, count);
}

uint32_t CProcessorSOP::SetIPAddr(unsigned int* ids, int count, SSIPAddrParam& param) {
    unsigned char p[15] = {};
    p[0] = param.mode;
    PutLE16(p + 1, 9099);  // the senders' UDP port
    PutBE32(p + 3, param.ipAddr);
    PutBE32(p + 7, param.subnetMask);
    PutBE32(p + 11, param.gateway);
    return DoSendData98Cmd(0x804C, p, sizeof p, ids, count);
}

uint32_t CProcessorSOP::SetLayoutFromProcessor(unsigned int id, SSLayoutFromPrcParam& param) {
    unsigned char b = param.bFromProcessor;
    return SendFramedToOne(0x8047, &b, 1, id);
}

uint32_t CProcessorSOP::SetBrightness(unsigned int* ids, int count, SSBrightness& param) {
    // Percentages outside 0 to 100 would wrap the byte; they are held at
    // the nearer end.
    const float percent = float(std::min(100, std::max(0, int(param.percent))));
    const float level =
        param.bLinear ? percent * 255.0f / 100.0f : std::pow(percent / 100.0f, 0.4f) * 255.0f;
    unsigned char b = RoundByte(level);
    return DoSendData98Cmd(0x800A, &b, 1, ids, count);
}

uint32_t CProcessorSOP::SetColorTemperature(unsigned int* ids, int count,
                                            SSColorTemperature& param) {
    unsigned char p[6] = {param.red, param.green, param.blue, param.level};
    PutBE16(p + 4, param.colorTemp);
    return DoSendData98Cmd(0x8010, p, sizeof p, ids, count);
}

uint32_t CProcessorSOP::SetEnablePeriodBrightAdj(unsigned int* ids, int count,
                                                 SSPeriodBrightAdjEnable& param) {
    unsigned char b = param.bEnable;
    return DoSendData98Cmd(0x800F, &b, 1, ids, count);
}

uint32_t CProcessorSOP::SetPictureAdjust(unsigned int* ids, int count, SSPictureAdjust& param) {
    unsigned char p[17] = {};
    p[0] = param.mode;
    PutLE32(p + 1, FloatBits(param.value1));
    PutLE32(p + 5, FloatBits(param.value2));
    PutLE32(p + 9, static_cast<uint32_t>(param.value3));
    PutLE32(p + 13, FloatBits(param.value4));
    return DoSendData98Cmd(0x804D, p, sizeof p, ids, count);
}

uint32_t CProcessorSOP::SaveSettings(unsigned int* ids, int count) {
    return DoSendData98Cmd(0x8032, nullptr, 0, ids, count);
}

uint32_t CProcessorSOP::ResetFactory(unsigned int id, SResetFactory&) {
    return SendFramedToOne(0x805D, nullptr, 0, id);
}

// Direct frames --------------------------------------------------------------

uint32_t CProcessorSOP::SetRealtimeBrightColorTemp(unsigned int id,
                                                   SSRealtimeBrightColorTemp& param) {
    float bright = param.fBrightness;
    if (!(bright > 0.0f)) bright = 0.0f;
    if (bright > 1.0f) bright = 1.0f;
    auto curve = [&](float fraction) {
        return param.bGamma ? std::pow(fraction, 0.4f) * 255.0f : fraction * 255.0f;
    };
    auto colour = [&](unsigned char c) {
        return param.bGamma ? RoundByte(std::pow(float(c) / 255.0f, 0.4f) * 255.0f) : c;
    };
    const unsigned ct = static_cast<unsigned>(param.colorTemp) & 0xFFFF;
    std::vector<unsigned char> f = {0x80,
                                    0x11,
                                    0x22,
                                    0x33,
                                    0x44,
                                    RoundByte(curve(bright)),
                                    colour(param.red),
                                    colour(param.green),
                                    colour(param.blue),
                                    0xFF,
                                    static_cast<unsigned char>(ct >> 8),
                                    static_cast<unsigned char>(ct),
                                    NibbleAddress(id, 0xFF),
                                    0};
    return SendDirect(id, 0x800B, f);
}

uint32_t CProcessorSOP::SetScreenShowOnOrOff(unsigned int id, SSScreenShowOnOrOff& param) {
    std::vector<unsigned char> f = {
        0x81, 0x11, 0x22, 0x33, 0x44, param.bShowOn, NibbleAddress(id, 0xFF), 0};
    return SendDirect(id, 0x8007, f);
}

uint32_t CProcessorSOP::SetScreenLocked(unsigned int id, SSScreenLocked& param) {
    std::vector<unsigned char> f = {
        0x84, 0x11, 0x22, 0x33, 0x44, param.bLocked, NibbleAddress(id, 0xFF), 0};
    return SendDirect(id, 0x8006, f);
}

uint32_t CProcessorSOP::SetBanAllPortOutput(unsigned int id, SSBanAllPortOutput& param) {
    std::vector<unsigned char> f = {0x82, NibbleAddress(id, 0xFF), 0, param.bBan};
    return SendDirect(id, 0x8040, f);
}

uint32_t CProcessorSOP::SetRTCBeginTime(unsigned int id, SSSetDateTimeParam& param) {
    std::vector<unsigned char> f = Frame99(id, 0x02, 15);
    const unsigned values[] = {unsigned(param.year % 2000),
                               param.month,
                               param.day,
                               param.hour,
                               param.minute,
                               param.second};
    for (int i = 0; i < 6; ++i) f[7 + i] = Bcd(values[i]);
    f[13] = param.extra;
    f[14] = CalcCheckSums(f.data(), int(f.size()));
    return SendDirect(id, 0x8035, f);
}

uint32_t CProcessorSOP::SetTestMode(unsigned int id, SSTestModeParam& param) {
    std::vector<unsigned char> f = Frame99(id, 0x03, 12);
    f[7] = param.mode;
    f[8] = static_cast<unsigned char>(param.value >> 16);
    f[9] = static_cast<unsigned char>(param.value >> 8);
    f[10] = static_cast<unsigned char>(param.value);
    f[11] = CalcCheckSums(f.data(), int(f.size()));
    return SendDirect(id, 0x8027, f);
}

uint32_t CProcessorSOP::SetEndDate(unsigned int id, SBCDDate& param) {
    std::vector<unsigned char> f = Frame99(id, 0x06, 11);
    f[7] = param.year;
    f[8] = param.month;
    f[9] = param.day;
    return SendDirect(id, 0x804F, f);  // this frame ends in 0, not a sum
}

uint32_t CProcessorSOP::SetCameraCorrect(unsigned int id, SSCameraCorrectParam& param) {
    std::vector<unsigned char> f = Frame99(id, 0x07, 36);
    f[7] = param.mode;
    for (int i = 0; i < 6; ++i) PutLE16(&f[8 + 2 * i], param.values[i]);
    std::memcpy(&f[20], param.bytes, sizeof param.bytes);
    return SendDirect(id, 0x8023, f);  // this frame ends in 0, not a sum
}

uint32_t CProcessorSOP::SetPassword(unsigned int id, SSPasswordParam& param) {
    std::vector<unsigned char> f = Frame99(id, 0x08, 28);
    std::memcpy(&f[7], &param, sizeof param);
    f[27] = CalcCheckSums(f.data(), int(f.size()));
    return SendDirect(id, 0x8068, f);
}

uint32_t CProcessorSOP::SetSeamColorEnable(unsigned int id, SSSeamColorEnable& param) {
    std::vector<unsigned char> f = Frame99(id, 0x61, 19);
    f[7] = param.bEnable;
    PutBE16(&f[8], param.param1);
    PutBE16(&f[10], param.param2);
    for (int i = 0; i < 3; ++i) {
        f[12 + i] = static_cast<unsigned char>(param.param3 >> (8 * i));
        f[15 + i] = static_cast<unsigned char>(param.param4 >> (8 * i));
    }
    f[18] = CalcCheckSums(f.data(), int(f.size()));
    return SendDirect(id, 0x8024, f);
}

uint32_t CProcessorSOP::SetSeamCrosshairsCoordinate(unsigned int id,
                                                    SSSeamCrosshairsCoordinate& param) {
    std::vector<unsigned char> f = Frame99(id, 0x62, 22);
    f[7] = param.mode;
    PutBE16(&f[8], param.param1);
    f[10] = param.param2;
    for (int i = 0; i < 5; ++i) PutBE16(&f[11 + 2 * i], param.params[i]);
    f[21] = CalcCheckSums(f.data(), int(f.size()));
    return SendDirect(id, 0x8025, f);
}

uint32_t CProcessorSOP::SetPrcPortArea(unsigned int id, SSPortArea& param) {
    std::vector<unsigned char> f = Frame99(id, 0xA7, 56);
    f[6] = 0xFF;
    for (int n = 0; n < 6; ++n) {
        unsigned char* q = &f[7 + 8 * n];
        PutLE16(q, param.ports[n].y);
        PutLE16(q + 2, param.ports[n].height);
        PutLE16(q + 4, param.ports[n].x);
        PutLE16(q + 6, param.ports[n].width);
    }
    f[55] = CalcCheckSums(f.data(), int(f.size()));
    return SendDirect(id, 0x8005, f);
}

uint32_t CProcessorSOP::SetEnableBackupMode(unsigned int id, SSEnableBackupMode& param) {
    std::vector<unsigned char> f = Frame99(id, 0xA9, 9);
    f[7] = param.bEnable;
    f[8] = CalcCheckSums(f.data(), int(f.size()));
    return SendDirect(id, 0x8067, f);
}

uint32_t CProcessorSOP::SetRcvLayout(unsigned int id, int port, SSRcvLayoutParam& param) {
    if (id == 0xFFFFFFFFu || id == 0xFFFFu) return RC_NO_FIELD;
    std::vector<unsigned char> f(1288, 0);
    f[0] = 0x9E;
    f[1] = PlainAddress(id);
    f[2] = static_cast<unsigned char>(port);
    PutBE16(&f[3], 1288);
    f[6] = param.mode;
    for (int r = 0; r < 128; ++r)
        for (int v = 0; v < 5; ++v) PutBE16(&f[7 + 2 * (5 * r + v)], param.entries[r][v]);
    f[1287] = CalcCheckSums(f.data(), int(f.size()));
    return SendDirect(id, 0x8064, f);
}

uint32_t CProcessorSOP::SetPeriodBrightTable(unsigned int id, SSPeriodBrightTable& param) {
    if (id == 0xFFFFFFFFu || id == 0xFFFFu) return RC_NO_FIELD;
    std::vector<unsigned char> f(kPeriodTableFrame, 0);
    f[0] = 0x9C;
    f[1] = PlainAddress(id);
    f[3] = kPeriodTableFrame;
    f[4] = 1;
    f[5] = param.param;
    const unsigned n =
        param.pTable
            ? std::min<unsigned>(unsigned(std::max(0, int(param.tableSize))), kPeriodTableBytes)
            : 0;
    if (n) std::memcpy(&f[6], param.pTable, n);
    return SendDirect(id, 0x800D, f);  // no sum on this frame
}

uint32_t CProcessorSOP::GetPeriodBrightTable(unsigned int id, SSPeriodBrightTable& param) {
    if (id == 0xFFFFFFFFu || id == 0xFFFFu) return RC_NO_FIELD;
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    unsigned char f[kPeriodTableFrame] = {};
    f[0] = 0x9C;
    f[1] = PlainAddress(id);
    f[3] = kPeriodTableFrame;
    f[4] = 2;
    f[5] = param.param;
    unsigned char reply[kPeriodTableFrame] = {};
    unsigned int len = sizeof reply;
    const uint32_t rc = m_pDeviceSetIO->SendReceiveData(id, 0x800E, 0, 0, 0, f, sizeof f,
                                                        kPeriodTableTimeoutMs, reply, len);
    if (rc != RC_OK) return rc;
    const unsigned n =
        param.pTable
            ? std::min<unsigned>(unsigned(std::max(0, int(param.tableSize))), kPeriodTableBytes)
            : 0;
    // A reply too short for what is read leaves the record as it was.
    if (len < 6 + n) return RC_REPLY_CHECK3;
    param.bEnable = reply[4] == 1;
    param.param = reply[5];
    if (n) std::memcpy(param.pTable, reply + 6, n);
    return RC_OK;
}

// Settings kept in flash -----------------------------------------------------

uint32_t CProcessorSOP::SendEDIDParam(unsigned int id, SSEDIDParam& param) {
    if (param.length < 256) return RC_NULL_OUTPUT;
    uint32_t rc = MainSpiFlashOpErase64K(id, kEdidSector, 0, false);
    if (rc != RC_OK) return rc;
    rc = MainSpiFlashOpWrite(id, kEdidSector, 0, false, param.edid, 256);
    if (rc != RC_OK) return rc;
    DoSleep(100);
    return RC_OK;
}

uint32_t CProcessorSOP::SendPrcBasicParam(unsigned int id, SSPrcBasicParam& param) {
    CHWParamSendingCard card;
    uint32_t rc =
        card.LoadFromBuffer(param.buffer, std::min<int>(param.length, int(sizeof param.buffer)));
    if (rc != RC_OK) return rc;

    unsigned char pages[5][kBasicPageData] = {};
    unsigned char* p = pages[0];
    p[0] = 0x06;
    p[1] = 0x33;
    p[5] = card.GetBigPack() ? 1 : 0;
    p[6] = card.IsAutoBright() ? 1 : 0;
    p[7] = card.GetFrameRate();
    p[8] = card.GetRealParamFlags();
    p[10] = card.GetZeroDelay() ? 1 : 0;
    p[11] = card.GetTenBitFlag();
    p[12] = card.GetbHDCPArea();
    p[13] = card.GetInputType();
    p[14] = card.GetSyncMethod();
    PutRect(p + 16, card.GetOutputRect(0));
    p[33] = card.GetBrightColorFrom();
    p[35] = card.GetSplit();
    p[36] = card.GetWorkMode();
    p[37] = card.GetOpticFibereFlags();
    p[38] = card.GetSyncSource();
    p[39] = card.GetPortBackup();
    p[51] = card.GetSendRcvLayOut() ? 1 : 0;
    PutRect(pages[1], card.GetOutputRect(1));
    PutRect(pages[2], card.GetOutputRect(2));
    PutRect(pages[3], card.GetOutputRect(3));
    PutRect(pages[4], card.GetOutputRect(4));
    PutRect(pages[4] + 80, card.GetOutputRect(5));

    rc = MainSpiFlashOpErase64K(id, kBasicSector, 0, false);
    if (rc != RC_OK) return rc;
    const unsigned pageNumbers[5] = {0, 4, 5, 6, 7};
    for (int i = 0; i < 5; ++i) {
        rc = MainSpiFlashOpWrite(id, kBasicSector, pageNumbers[i], false, pages[i], kBasicPageData);
        if (rc != RC_OK) return rc;
    }
    std::vector<unsigned char> reply(kProbeReplySize, 0);
    unsigned int len = kProbeReplySize;
    return MainSpiFlashOpRead256B(id, kBasicConfirm, 0, false, reply.data(), len);
}

uint32_t CProcessorSOP::SetLayoutFromProcessorByFlashOp(unsigned int, SSLayoutFromPrcParam&) {
    return RC_OK;
}

uint32_t CProcessorSOP::SetPrcPortAreaByFlashOp(unsigned int, SSPortArea&) {
    return RC_OK;
}

uint32_t CProcessorSOP::SaveSettingsByFlashOp(unsigned int*, int) {
    return RC_OK;
}
