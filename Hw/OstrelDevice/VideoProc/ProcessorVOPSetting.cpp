// Settings of a video processor as a whole, and of several processors at
// once: one frame each, or on a demo set the record handed to the demo
// model.
#include <cstring>

#include "DeviceInfo.h"
#include "ProcessorVInfo.h"
#include "ProcessorVOP.h"
#include "ProcessorVSettingWire.h"
#include "ResultCode.h"

using ProcessorVWire::PutBe32;
using ProcessorVWire::PutLe16;
using ProcessorVWire::PutLe32;

namespace {
constexpr uint32_t kNoModel = 0xE0830040u;
constexpr uint32_t kRange = 0xE0830251u;
constexpr uint32_t kNoPosition = 0xE083024Eu;
constexpr uint32_t kCount = 0xE0830000u;
constexpr uint32_t kLockOnDemo = 1;
constexpr unsigned char kFlagsClear = 1;
constexpr unsigned char kFlagsEncrypted = 8;
constexpr int kOpFrequencyFrame = 52;
constexpr int kOpModes = 0x68;

}  // namespace

bool CProcessorVOP::HasSetObjects() const {
    return Service() && m_pDeviceInfo;
}

bool CProcessorVOP::IsDemoSet() const {
    return m_pDeviceInfo && m_pDeviceInfo->IsPrcSimulate();
}

uint32_t CProcessorVOP::Demo(unsigned int id, int op, const void* record, bool flag) {
    return Service()->SetDemoDeviceInfo(id, op, static_cast<char*>(const_cast<void*>(record)),
                                        flag);
}

uint32_t CProcessorVOP::Send(unsigned int id, int op, uint8_t* payload, unsigned short len) {
    return DoTransmitSetParam(id, op, payload, len);
}

// The input of a processor in its 6-byte wire form; -1 in either field
// names no input (six 0xFF bytes).
uint32_t CProcessorVOP::InputMarkPayload(unsigned int id, int slot, int video, uint8_t* out) {
    if (slot == -1 || video == -1) {
        std::memset(out, 0xFF, sizeof(sTxProtocolVideoMark));
        return RC_OK;
    }
    const sVideoMark* mark = Service()->GetInputVideoProtocolIndex(id, slot, video);
    if (!mark) return kNoPosition;
    sTxProtocolVideoMark wire;
    TransVideoMarkProtocl(&wire, mark);
    std::memcpy(out, &wire, sizeof wire);
    return RC_OK;
}

// ------------------------------------------------------ one processor

uint32_t CProcessorVOP::SetProcessorNetInfo(unsigned int id, SVProcessorNetInfo& param) {
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet()) return Demo(id, 0x10, &param);
    uint8_t p[32] = {};
    p[0] = param.mode ? 1 : 0;
    PutBe32(p + 1, param.ipAddr);
    PutBe32(p + 5, param.subnetMask);
    PutBe32(p + 9, param.gateway);
    PutLe16(p + 13, param.port);
    return Send(id, 0x10, p, sizeof p);
}

uint32_t CProcessorVOP::SetProcessorName(unsigned int id, SVProcessorName& param) {
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet()) return Demo(id, 0x11, &param);
    uint8_t p[sizeof param.name];
    std::memcpy(p, param.name, sizeof p);
    return Send(id, 0x11, p, sizeof p);
}

uint32_t CProcessorVOP::SetProcessorLoginFlag(unsigned int id, SVProcessorLoginFlag& param) {
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet()) return Demo(id, 0x12, &param, param.loginFlag != 0);
    uint8_t p[1] = {param.loginFlag};
    return Send(id, 0x12, p, sizeof p);
}

uint32_t CProcessorVOP::SetProcessorUserInfo(unsigned int id, SVSetProcessorUserInfo& param) {
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet()) return Demo(id, 0x13, &param);
    uint8_t p[48];
    std::memcpy(p, param.userName, 32);
    std::memcpy(p + 32, param.password, 16);
    return Send(id, 0x13, p, sizeof p);
}

uint32_t CProcessorVOP::SetFiberOrPortOutPut(unsigned int id, SVFiberOrPortOutput& param) {
    if (unsigned(param.outputMode) > 255u) return kRange;
    uint8_t p[1] = {uint8_t(param.outputMode)};
    return Send(id, 0x1A, p, sizeof p);
}

uint32_t CProcessorVOP::SetVSyncSource(unsigned int id, SVSetVSyncSource& param) {
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet()) return Demo(id, 0x30, &param);
    if (unsigned(param.syncSource) > 255u) return kRange;
    uint8_t p[1] = {uint8_t(param.syncSource)};
    return Send(id, 0x30, p, sizeof p);
}

uint32_t CProcessorVOP::SetVSyncInputSignal(unsigned int id, SVSetVSyncInputSiganl& param) {
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet()) return Demo(id, 0x31, &param);
    uint8_t p[sizeof(sTxProtocolVideoMark)];
    const uint32_t rc = InputMarkPayload(id, param.slotNum, param.videoIndex, p);
    return rc != RC_OK ? rc : Send(id, 0x31, p, sizeof p);
}

uint32_t CProcessorVOP::SetVSyncTimeInterval(unsigned int id, SVSetVSyncTimeInterval& param) {
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet()) return Demo(id, 0x32, &param);
    uint8_t p[4];
    PutLe32(p, uint32_t(param.interval));
    return Send(id, 0x32, p, sizeof p);
}

uint32_t CProcessorVOP::SetVSyncDelay(unsigned int id, SVHSSetVSyncDelay& param) {
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet()) return Demo(id, 0x33, &param);
    uint8_t p[4];
    PutLe32(p, uint32_t(param.delay));
    return DoTransmitSetParam(id, 0x33, 1, p, sizeof p);
}

uint32_t CProcessorVOP::SetPreviewInputVideo(unsigned int id, SVSetPreMonitorInputVideo& param) {
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet()) return Demo(id, 0x36, &param);
    uint8_t p[sizeof(sTxProtocolVideoMark)];
    const uint32_t rc = InputMarkPayload(id, param.slotNum, param.videoIndex, p);
    return rc != RC_OK ? rc : Send(id, 0x36, p, sizeof p);
}

// The frequency and frame settings share one op code; a demo processor has
// none of them.
uint32_t CProcessorVOP::FrequencyFrame(unsigned int id, const void* record, unsigned char sub,
                                       uint8_t* payload, unsigned short len) {
    CProcessorVInfo* service = Service();
    if (!record || !service) return RC_BAD_ARGUMENT;
    if (service->IsSimulativeProcessor(id)) return RC_BAD_ARGUMENT;
    return DoTransmitSetParam(id, kOpFrequencyFrame, sub, payload, len);
}

uint32_t CProcessorVOP::SetFrequencyFlag(unsigned int id, SSetFrequencyFlag* param) {
    uint8_t p[1] = {param ? param->flag : uint8_t(0)};
    return FrequencyFrame(id, param, 1, p, sizeof p);
}

uint32_t CProcessorVOP::SetFrequencySetting(unsigned int id, SSetFrequencySetting* param) {
    uint8_t p[1] = {param ? param->setting : uint8_t(0)};
    return FrequencyFrame(id, param, 2, p, sizeof p);
}

uint32_t CProcessorVOP::SetFrequencyCount(unsigned int id, SSetFrequencyCount* param) {
    uint8_t p[1] = {param ? param->count : uint8_t(0)};
    return FrequencyFrame(id, param, 3, p, sizeof p);
}

uint32_t CProcessorVOP::SetFrameFlag(unsigned int id, SSetFrameFlag* param) {
    uint8_t p[1] = {param ? param->flag : uint8_t(0)};
    return FrequencyFrame(id, param, 4, p, sizeof p);
}

uint32_t CProcessorVOP::SetFrameCount(unsigned int id, SSetFrameCount* param) {
    uint8_t p[1] = {param ? param->count : uint8_t(0)};
    return FrequencyFrame(id, param, 5, p, sizeof p);
}

uint32_t CProcessorVOP::SetFrameSetting(unsigned int id, SSetFrameSetting* param) {
    uint8_t p[2] = {};
    if (param) {
        p[0] = param->frameNum;
        p[1] = param->setting;
    }
    return FrequencyFrame(id, param, 6, p, sizeof p);
}

uint32_t CProcessorVOP::SetFramePureColor(unsigned int id, SSetFramePureColor* param) {
    uint8_t p[7] = {};
    if (param) {
        p[0] = param->frameNum;
        PutLe16(p + 1, param->red);
        PutLe16(p + 3, param->green);
        PutLe16(p + 5, param->blue);
    }
    return FrequencyFrame(id, param, 7, p, sizeof p);
}

uint32_t CProcessorVOP::SetFrameFeedstage(unsigned int id, SSetFrameFeedstage* param) {
    uint8_t p[9] = {};
    if (param) {
        p[0] = param->frameNum;
        PutLe32(p + 1, uint32_t(param->x));
        PutLe32(p + 5, uint32_t(param->y));
    }
    return FrequencyFrame(id, param, 8, p, sizeof p);
}

uint32_t CProcessorVOP::SetBatchOperation(unsigned int id) {
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet()) return RC_OK;
    return DoTransmitSetParamOnlyFrame(id, 0x52);
}

uint32_t CProcessorVOP::SetEraseLayoutFlash(unsigned int id) {
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet()) return RC_OK;
    uint8_t p[1] = {1};
    return Send(id, 0x53, p, sizeof p);
}

uint32_t CProcessorVOP::SetPortGroupEnable(unsigned int id, SVPortGroupEnable& param) {
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet()) return RC_OK;
    uint8_t p[1] = {param.enable};
    return Send(id, 0x57, p, sizeof p);
}

namespace {
// Names or port flags of up to 16 port groups: the count, then 16 entries
// of the group index and 32 bytes, those past the count zero.
template <typename R, typename F>
void PortGroupEntries(const R& param, F bytesOf, uint8_t* p) {
    PutLe16(p, uint32_t(param.count));
    for (int k = 0; k < param.count; ++k) {
        uint8_t* e = p + 2 + 34 * k;
        PutLe16(e, uint32_t(param.entries[k].groupIndex));
        std::memcpy(e + 2, bytesOf(param.entries[k]), 32);
    }
}
}  // namespace

uint32_t CProcessorVOP::SetPortGroupName(unsigned int id, SVPortGroupName& param) {
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet()) return RC_OK;
    if (param.count < 1 || param.count > 16) return kCount;
    uint8_t p[2 + 16 * 34] = {};
    PortGroupEntries(
        param, [](const auto& e) { return e.name; }, p);
    return Send(id, 0x58, p, sizeof p);
}

uint32_t CProcessorVOP::SetPortGroupPortFlag(unsigned int id, SVPortGroupPortFlag& param) {
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet()) return RC_OK;
    if (param.count < 1 || param.count > 16) return kCount;
    uint8_t p[2 + 16 * 34] = {};
    PortGroupEntries(
        param, [](const auto& e) { return e.portFlags; }, p);
    return Send(id, 0x59, p, sizeof p);
}

uint32_t CProcessorVOP::SetPortGroupBright(unsigned int id, SVPortGroupBright& param) {
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet()) return RC_OK;
    if (param.count < 1 || param.count > 16) return kCount;
    uint8_t p[2 + 16 * 4] = {};
    PutLe16(p, uint32_t(param.count));
    for (int k = 0; k < param.count; ++k) {
        PutLe16(p + 2 + 4 * k, uint32_t(param.entries[k].groupIndex));
        PutLe16(p + 4 + 4 * k, uint32_t(param.entries[k].bright));
    }
    return Send(id, 0x5A, p, sizeof p);
}

uint32_t CProcessorVOP::SetVideoBitWidth(unsigned int id, SVSetVideoBitWidth& param) {
    if (!HasSetObjects()) return kNoModel;
    // The demo model keeps the width itself, not its code.
    if (IsDemoSet()) return Demo(id, 0x5C, &param);
    uint8_t p[1] = {uint8_t(param.bitWidth == 12 ? 2 : param.bitWidth == 10 ? 1 : 0)};
    return Send(id, 0x5C, p, sizeof p);
}

uint32_t CProcessorVOP::ClearBoardErrorRate(unsigned int id, SVClearBoardErrorRate& param) {
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet()) return RC_OK;
    uint8_t p[1] = {param.clearTarget};
    return Send(id, 0x5E, p, sizeof p);
}

uint32_t CProcessorVOP::SetDeviceMode(unsigned int id, SVSetDeviceMode& param) {
    uint8_t p[1] = {param.mode};
    return DoTransmitSetParam(id, kOpModes, 1, p, sizeof p);
}

uint32_t CProcessorVOP::SetFiberMode(unsigned int id, SVSetFiberMode& param) {
    uint8_t p[1] = {param.mode};
    return DoTransmitSetParam(id, kOpModes, 2, p, sizeof p);
}

uint32_t CProcessorVOP::SetVideoOutputMode(unsigned int id, SVSetVideoOutputMode& param) {
    uint8_t p[1] = {param.mode};
    return DoTransmitSetParam(id, kOpModes, 3, p, sizeof p);
}

// ------------------------------------------------- several processors

// The date and lock settings: summed and encrypted when the processors
// encrypt their lock data, in clear otherwise.
uint32_t CProcessorVOP::SendLockForm(int op, uint8_t* payload, unsigned int len, unsigned int* ids,
                                     int count) {
    unsigned char flags = kFlagsClear;
    if (Service()->IsSupportEncrpt(ids && count > 0 ? ids[0] : 0)) {
        uint8_t sum = 0;
        for (unsigned int i = 0; i + 1 < len; ++i) sum = uint8_t(sum + payload[i]);
        payload[len - 1] = sum;
        if (!m_pAes || !m_pAes->Encrypt(payload, len)) return RC_BAD_ARGUMENT;
        flags = kFlagsEncrypted;
    }
    return SendData(unsigned(op), payload, len, ids, count, flags);
}

uint32_t CProcessorVOP::SetProcessorDateTime(unsigned int* ids, int count,
                                             SVSetProcessorDateTime& param) {
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet()) return kLockOnDemo;
    uint8_t p[16] = {};
    PutLe16(p, param.year);
    p[2] = param.month;
    p[3] = param.day;
    p[4] = param.hour;
    p[5] = param.minute;
    p[6] = param.second;
    return SendLockForm(0x16, p, sizeof p, ids, count);
}

uint32_t CProcessorVOP::SetEnCryptEndDataTime(unsigned int* ids, int count,
                                              SVSetProcessorEncryptEndDate& param) {
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet()) return kLockOnDemo;
    uint8_t p[16] = {};
    PutLe16(p, param.year);
    p[2] = param.month;
    p[3] = param.day;
    return SendLockForm(0x17, p, sizeof p, ids, count);
}

uint32_t CProcessorVOP::SetEnCryptFlag(unsigned int* ids, int count,
                                       SVSetProcessorEncryptFlag& param) {
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet()) return kLockOnDemo;
    uint8_t p[32] = {};
    p[0] = param.encryptFlag;
    std::memcpy(p + 1, param.encryptData, sizeof param.encryptData);
    PutLe32(p + 16, param.encryptValue);
    return SendLockForm(0x18, p, sizeof p, ids, count);
}

uint32_t CProcessorVOP::SaveSettings(unsigned int* ids, int count) {
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet()) return RC_OK;
    return SendData(0x50, nullptr, 0, ids, count, 0);
}

uint32_t CProcessorVOP::SetRestoreFactorySet(unsigned int* ids, int count,
                                             SVSetRestoreFactorySet& param) {
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet()) return RC_OK;
    uint8_t p[4] = {};
    p[0] = uint8_t((param.part0 ? 1 : 0) | (param.part1 ? 2 : 0) | (param.part2 ? 4 : 0) |
                   (param.part3 ? 8 : 0));
    return SendData(0x51, p, sizeof p, ids, count, 1);
}

uint32_t CProcessorVOP::DemoLoop(unsigned int* ids, int count,
                                 const std::function<uint32_t(unsigned int)>& each) {
    if (count == 1 && ids && ids[0] == 0xFFFFFFFFu) {
        const int n = Service()->GetProcessorCount();
        if (n <= 0) return 1;
        uint32_t rc = RC_OK;
        for (int i = 0; i < n; ++i) rc = each(unsigned(i));
        return rc;
    }
    if (count <= 0 || !ids) return 1;
    uint32_t rc = RC_OK;
    for (int i = 0; i < count; ++i) rc = each(ids[i]);
    return rc;
}

uint32_t CProcessorVOP::SetLayoutFromProcessor(unsigned int* ids, int count,
                                               SVLayoutFromPrcParam& param) {
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet())
        return DemoLoop(ids, count, [&](unsigned int i) { return Demo(i, 0x54, &param); });
    uint8_t p[1] = {param.realMapping};
    return SendData(0x54, p, sizeof p, ids, count, 1);
}

uint32_t CProcessorVOP::SetVideoAbnormalCloseOut(unsigned int* ids, int count,
                                                 SVVideoAbnormalCloseOut& param) {
    if (!HasSetObjects()) return kNoModel;
    if (IsDemoSet())
        return DemoLoop(ids, count, [&](unsigned int i) { return Demo(i, 0x55, &param); });
    uint8_t p[1] = {param.closeOut};
    return SendData(0x55, p, sizeof p, ids, count, 1);
}
