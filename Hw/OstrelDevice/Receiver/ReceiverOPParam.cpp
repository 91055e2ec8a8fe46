// Basic parameters and connection layouts sent to (or saved in) the cards:
// the receiver operations drive the two writers, on a worker thread or on
// the caller's thread.
#include <algorithm>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "BasicParamSendAndWriter.h"
#include "ControlPackBuilderHelper.h"
#include "DeviceSetIO.h"
#include "HWParamReceiver.h"
#include "HWParamRcvGeneral.h"
#include "HwRcvSendParam.h"
#include "HwReceiverParamDefine.h"
#include "RcvLayout.h"
#include "SendControl.h"
#include "ProcessorOP.h"
#include "ProgressWatcher.h"
#include "RcvLayoutSendAndWriter.h"
#include "ReceiverOP.h"
#include "ResultCode.h"

uint64_t CReceiverOP::SendOrSaveBasicParam(uint32_t sender, int port, int* receivers, int count,
                                           SSendSaveBasicParam& param) {
    const bool thread = param.bThread && param.pWatcher;
    return m_thread.Run(enTfBasicParam, thread, [this, sender, port, receivers, count, &param] {
        return uint32_t(DoSendOrSaveBasicParam(sender, port, receivers, count, param));
    });
}

uint64_t CReceiverOP::DoSendOrSaveBasicParam(uint32_t sender, int port, int* receivers, int count,
                                             SSendSaveBasicParam& param) {
    CBasicParamSendAndWriter writer(this);
    return writer.SendOrSave(param.pRcvGeneral, param.pWatcher, sender, uint8_t(port), receivers,
                             count, param.bReserved);
}

uint64_t CReceiverOP::SendOrSaveLayout(SSetLayoutParam& param) {
    const std::thread::id caller = std::this_thread::get_id();
    return m_thread.Run(enTfLayout, param.pWatcher != nullptr, [this, caller, &param] {
        if (std::this_thread::get_id() != caller) return uint32_t(DoSendOrSaveLayout(param));
        // On the caller's thread the writer gets a watcher of our own, so that
        // it never reports through the caller's callbacks; the caller's record
        // is left as it was (it must not keep a pointer to our stack).
        SProgressWatcherEx2 own;
        own.opKind = param.bSendOnly ? 2 : 1;
        SSetLayoutParam local = param;
        local.pWatcher = &own;
        return uint32_t(DoSendOrSaveLayout(local));
    });
}

uint64_t CReceiverOP::DoSendOrSaveLayout(SSetLayoutParam& param) {
    CRcvLayoutSendAndWriter writer(dynamic_cast<CProcessorOP*>(m_pProcessorOP), this,
                                   m_pDeviceInfo);
    return writer.SendOrSave(param.pRcvLayout, param.pWatcher, param.senderCount, param.bReserved,
                             param.bSendOnly, param.bSendRealTimePacks);
}

// ---- basic parameters and layouts from files, packs --------------------------------

uint64_t CReceiverOP::SendRcvBasicParam(uint32_t sender, int port, int* receivers, int count,
                                        SSetBasicParam& param) {
    CBasicParamSendAndWriter writer(this);
    return writer.SendOrSaveEx(param.pRcvGeneral, param.packFlags, sender, uint8_t(port), receivers,
                               count);
}

namespace {

bool AllZero(const uint8_t* p, size_t n) {
    return std::all_of(p, p + n, [](uint8_t b) { return b == 0; });
}

}  // namespace

uint64_t CReceiverOP::SaveBasicParamFromFile(const char* path, uint32_t sender, int port,
                                             int* receivers, int count) {
    if (!path || !receivers) return RC_BAD_ARGUMENT;
    std::unique_ptr<CHWParamRcvGeneral> model(new CHWParamRcvGeneral());
    const uint32_t rc = model->LoadFromFile(path);
    if (rc != RC_OK) return rc;
    // A file without a gamma table gets the one its settings give.
    if (model->GetVideoSoureBit() == 2) {
        if (AllZero(model->m_pGamma10, CHWParamRcvGeneral::kGamma10Size))
            model->Cal10BitGamaTable();
    } else if (AllZero(model->GetGamaTable(), CHWParamRcvGeneral::kGamma8Size)) {
        model->CalGamaTable();
    }
    SProgressWatcherEx2 watcher;
    watcher.opKind = 3;  // save
    CBasicParamSendAndWriter writer(this);
    return writer.SendOrSave(model.get(), &watcher, sender, uint8_t(port), receivers, count, false);
}

uint64_t CReceiverOP::ISSendBasicLayoutParam(uint32_t sender, SBasicAndLayoutParam& param) {
    if (!param.pParamReceiver) return RC_NULL_OUTPUT;
    std::vector<CSendControl*> packs;
    uint64_t rc = GetParamPacksEx(
        packs, sender, 255, uint64_t(reinterpret_cast<uintptr_t>(param.pParamReceiver)), false);
    for (size_t i = 0; rc == RC_OK && i < packs.size(); ++i) {
        CSendControl* c = packs[i];
        rc = m_pDeviceSetIO ? m_pDeviceSetIO->SendData(c->m_nSenderIndex, 0x807F, 0, c->m_nPort, 2,
                                                       c->GetBufAddress(), c->GetBufferLen())
                            : RC_BAD_ARGUMENT;
    }
    for (CSendControl* c : packs) delete c;
    return rc;
}

uint64_t CReceiverOP::GetParamPacksEx(std::vector<CSendControl*>& packs, uint32_t sender,
                                      uint8_t port, uint64_t paramReceiver, bool flag) {
    auto* receiver = reinterpret_cast<CHWParamReceiver*>(uintptr_t(paramReceiver));
    CRcvLayout* layout = receiver ? receiver->GetRcvLayOut(0, 0) : nullptr;
    if (!layout) return RC_NULL_OUTPUT;
    layout->ReCalSimpleTopLeft();
    CBasicParamSendAndWriter writer(this);
    const uint32_t rc = writer.GetParamPacksBasic(&receiver->m_general, packs, sender, port, true);
    if (rc != RC_OK) return rc;
    return GetParamPacksLayout(layout, packs, sender, flag, receiver);
}

uint64_t CReceiverOP::GetParamPacksLayout(CRcvLayout*, std::vector<CSendControl*>& packs,
                                          uint32_t sender, bool, CHWParamReceiver* receiver) {
    if (!receiver) return RC_NULL_OUTPUT;
    // Every card gets the area from (0, 0) to the model's largest card.
    const unsigned w = unsigned(receiver->m_general.GetRcvMaxWidth());
    const unsigned h = unsigned(receiver->m_general.GetRcvMaxHeight());
    std::vector<unsigned char> pack(1284, 0);
    pack[0] = 0x02;
    for (int k = 0; k < 128; ++k) {
        unsigned char* e = &pack[size_t(4 + 10 * k)];
        e[4] = uint8_t(w >> 8);
        e[5] = uint8_t(w);
        e[6] = uint8_t(h >> 8);
        e[7] = uint8_t(h);
    }
    auto* c = new CSendControl(pack.data(), uint32_t(pack.size()));
    c->m_nSenderIndex = sender;
    packs.push_back(c);
    return RC_OK;
}

uint64_t CReceiverOP::SaveSingleRcvCtrlArea(uint32_t sender, int port, int receiver,
                                            SRcvCtrlArea& area) {
    // Two EEPROM items hold 32 + 32 offset bytes; more do not fit.
    if (area.outputOffsetLen > 64) return RC_BAD_ARGUMENT;
    if (area.outputOffsetLen && !area.pOutputOffset) return RC_NULL_OUTPUT;
    SEepromCtrlAreaOffset first;
    first.left = uint16_t(area.left);
    first.top = uint16_t(area.top);
    first.right = uint16_t(area.right);
    first.bottom = uint16_t(area.bottom);
    const size_t n = area.outputOffsetLen;
    if (n) std::memcpy(first.outputOffset, area.pOutputOffset, std::min<size_t>(n, 32));
    SEepromExtendDataOffset second;
    if (n > 32) std::memcpy(second.outputOffset, area.pOutputOffset + 32, n - 32);
    uint64_t rc = WriteEepromCtrlAreaOffset(sender, port, receiver, first);
    if (rc != RC_OK) return rc;
    ParamPause(100, true);
    rc = WriteEepromExtendDataOffset(sender, port, receiver, second);
    if (rc != RC_OK) return rc;
    ParamPause(100, true);
    SLocalParamInfo reload;
    reload.flags = 4;
    rc = ReLoadLocalParam(sender, port, receiver, reload);
    if (rc == RC_OK) ParamPause(20, true);
    return rc;
}

// ---- single-packet commands ---------------------------------------------------------

uint64_t CReceiverOP::ResetRcvStatisticalData(uint32_t sender, int port) {
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc = BuildClearPackCount(&len, &packet, 0xFFFF);
    return SendBuilt(rc, sender, port, packet, len);
}

uint64_t CReceiverOP::SetRcvBatchControl(uint32_t sender, int port, SRcvBatchControlParam& param) {
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc = BuildRcvCardIsSelectedInfo(&len, &packet, param.pSelect);
    return SendBuilt(rc, sender, port, packet, len);
}

uint64_t CReceiverOP::SetChipCmdManually(uint32_t sender, int port, int receiver,
                                         SChipCmdInfo& param) {
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc = BuildGuiXinCmdTestInfo(&len, &packet, uint16_t(receiver), param.cmd[0],
                                               param.cmd[1], param.cmd[2], param.cmd[3]);
    return SendBuilt(rc, sender, port, packet, len);
}

uint64_t CReceiverOP::QuickReadChipRegister(uint32_t sender, int port, int receiver,
                                            SReadChipRegisterParam& param) {
    if (!param.pReply || param.replySize == 0) return RC_NULL_OUTPUT;
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    uint32_t len = 0;
    unsigned char* packet = nullptr;
    const uint32_t rc = BuildReadQuicklyPack(&len, &packet, uint16_t(receiver), 9, 6, 6, 0, 1024,
                                             uint16_t(param.regIndex << 8), false);
    if (rc != RC_OK) return rc;
    // The set IO cuts a longer reply to the size the caller told.
    unsigned replyLen = param.replySize;
    const uint64_t read = m_pDeviceSetIO->SendReceiveData(sender, 0xFF09, 0, port, 0, packet, len,
                                                          500, param.pReply, replyLen);
    delete[] packet;
    return read;
}

uint64_t CReceiverOP::MarkRcv(uint32_t sender, int port, int receiver, uint8_t what,
                              uint8_t enable) {
    std::vector<unsigned char> packet(263, 0);
    packet[0] = 0x33;
    packet[3] = uint8_t(uint16_t(receiver) >> 8);
    packet[4] = uint8_t(receiver);
    packet[5] = what;
    packet[6] = enable;
    return SendPacket(sender, port, packet.data(), uint32_t(packet.size()));
}

uint64_t CReceiverOP::SetMarkRcvCnntMappingEnable(uint32_t sender, int port, int receiver,
                                                  SMarkRcvCnntMappingEnable& param) {
    return MarkRcv(sender, port, receiver, 1, param.bEnable);
}

uint64_t CReceiverOP::SetMarkRcvPositionEnable(uint32_t sender, int port, int receiver,
                                               SMarkRcvPositionEnable& param) {
    return MarkRcv(sender, port, receiver, 2, param.bEnable);
}

void CReceiverOP::BuildSmartSettingPacket(const SSmartSettingParam& param, int receiver,
                                          unsigned char packet[69]) {
    const uint8_t* r = param.bytes;
    std::memset(packet, 0, 69);
    packet[0] = 0x40;
    packet[3] = uint8_t(uint16_t(receiver) >> 8);
    packet[4] = uint8_t(receiver);
    packet[5] = r[0];
    packet[6] = uint8_t((r[1] & 1) | ((r[2] & 1) << 1) | ((r[3] & 1) << 2) | ((r[4] & 1) << 3) |
                        (r[5] & 0xF0));
    uint8_t mode = r[6];
    if (r[28]) mode |= 2;
    mode = uint8_t((mode & ~4) | (r[100] < 2 ? 4 : 0));
    // Each selector that is set replaces bits 3 to 7; the last one wins.
    const struct {
        int at;
        uint8_t value;
    } selectors[] = {{7, 1},  {8, 2},  {9, 3},  {10, 3},  {23, 3},  {19, 4},
                     {13, 6}, {20, 5}, {18, 7}, {21, 13}, {22, 14}, {24, 13}};
    for (const auto& s : selectors)
        if (r[s.at]) mode = uint8_t((mode & 7) | (s.value << 3));
    packet[7] = mode;
    packet[8] = r[36];
    packet[9] = r[37];
    packet[10] = r[38] >= 1 && r[38] <= 64 ? r[38] : 0x20;
    // 16-bit values of the record in native order, sent big-endian.
    auto native16 = [r](int at) { return unsigned(r[at] | (r[at + 1] << 8)); };
    const int be[3][2] = {{11, 40}, {13, 42}, {17, 46}};
    for (const auto& b : be) {
        packet[b[0]] = uint8_t(native16(b[1]) >> 8);
        packet[b[0] + 1] = uint8_t(native16(b[1]));
    }
    packet[15] = r[44];
    packet[16] = r[45];
    packet[19] = r[48];
    packet[20] = r[49];
    std::memcpy(packet + 21, r + 50, 32);
    packet[53] = r[86];
    packet[54] = r[87];
    packet[55] = r[88] & 0x0F;
    packet[56] = r[84];
    packet[57] = r[85];
    std::memcpy(packet + 58, r + 89, 10);
    packet[68] = r[99];
}

uint64_t CReceiverOP::SendSmartSettingParam(uint32_t sender, int port, int receiver,
                                            SSmartSettingParam& param) {
    unsigned char packet[69];
    BuildSmartSettingPacket(param, receiver, packet);
    if (sender != 0xFFFFFFFFu) return SendPacket(sender, port, packet, sizeof packet);
    if (!m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    std::vector<unsigned int> senders{0xFFFFFFFFu};
    std::vector<SReturnInfo*> outcomes;
    uint64_t rc = m_pDeviceSetIO->SendData(senders, 0x807F, 0, std::min(port, 255), 2, packet,
                                           sizeof packet, outcomes);
    // No outcome is a failure, never a record read that is not there.
    rc = outcomes.empty() ? (rc != RC_OK ? rc : RC_SEND_FAILED) : outcomes.front()->nRet;
    for (SReturnInfo* o : outcomes) {
        delete[] o->pData;
        delete o;
    }
    return rc;
}
