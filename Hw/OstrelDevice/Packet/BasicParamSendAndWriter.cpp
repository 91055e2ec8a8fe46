/*
 * Sends basic receiver card parameters to the hardware in real time and saves them, for one
 * addressed set of cards at a time. SendOrSave and SendOrSaveEx first store the address through
 * ApplyAddress and the parameter source, then hand over to DoSendSave or DoSendSaveEx. Those build
 * packets into m_packets, and SendRealTimePacks pushes them out through the receiver object's
 * device IO. The capability queries read the card record of the first addressed card, so they
 * depend on an address having been stored. Progress is kept as elapsed against total time and
 * reported through the device manager.
 */
#include "BasicParamSendAndWriter.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "DeviceManager.h"
#include "DeviceSetIO.h"
#include "HWParamRcvGeneral.h"
#include "ReceiverOP.h"
#include "ResultCode.h"
#include "SendControl.h"

namespace {

// Either wildcard, all senders or all ports, turns the whole address into a broadcast in
// ApplyAddress.
constexpr uint32_t kAllSenders = 0xFFFFFFFFu;
constexpr uint8_t kAllPorts = 255;
// Values of the watcher's opKind that SendRealTimePacks and DoSendSave branch on; with another
// value neither takes its save or send branch.
constexpr uint32_t kOpSave = 3;
constexpr uint32_t kOpSend = 5;
constexpr uint32_t kRelayToPort = 0x807F;
constexpr int kCurrentBrightLen = 2576;

// Allocates a T with all its bytes zero, padding included. T must be a plain data struct: memset
// would wipe the internals of a type with virtual functions or owning members. The caller owns the
// result.
template <class T>
T* NewZeroed() {
    T* p = new T;
    std::memset(p, 0, sizeof(T));
    return p;
}

// The steady clock never jumps back when the system time is changed, so the interval test in
// NotifyProgress stays valid.
uint64_t NowMs() {
    const auto t = std::chrono::steady_clock::now().time_since_epoch();
    return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(t).count());
}

}  // namespace

// The image buffers are allocated here once, zeroed, and live as long as the object; a buffer
// added to this list also needs its delete in the destructor. The receiver object is only
// borrowed.
CBasicParamSendAndWriter::CBasicParamSendAndWriter(CReceiverOP* receiverOP)
    : m_pReceiverOP(receiverOP),
      m_pWatcher(nullptr),
      m_pNotify(nullptr),
      m_opKind(0),
      m_opParam(0),
      m_senderIndex(0),
      m_portIndex(0),
      m_lastNotifyMs(0),
      m_pRcvGeneral(nullptr),
      m_pRcvParamBuf(NewZeroed<SRcvParamBufForSPIFlash>()),
      m_pParamBackupExOneBuf(NewZeroed<SRcvParamBackupExBufForSPIFlash>()),
      m_pParamBackupExTwoBuf(NewZeroed<SRcvParamBackupExBufForSPIFlash>()),
      m_pEepromBuf(NewZeroed<SRcvParamBufForEeprom>()),
      m_pGammaTableBuf(NewZeroed<SRcvGammaTableBufForSPIFlash>()),
      m_pHDRGammaTableBuf(NewZeroed<SRcvGammaTableBufForSPIFlash>()),
      m_pHLG12BitGammaTableBuf(NewZeroed<SRcvGammaTableBufForSPIFlash>()),
      m_pHLGInterpolationBuf(NewZeroed<SRcvHLGInterpolationBufForSPIFlash>()),
      m_pSC6660ParamBuf(NewZeroed<SRcvSC6660ParamBufForSPIFlash>()),
      m_pXM11202GParamBuf(NewZeroed<SRcvXM11202GParamBufForSPIFlash>()),
      m_pDataRemappingBuf(NewZeroed<SRcvDataRemappingSheetBufForSPIFlash>()),
      m_pMultiModuleBuf(NewZeroed<SRcvMultiModuleParamBufForSPIFlash>()),
      m_pAntiPixelSequenceBuf(NewZeroed<SRcvAntiPixelSequenceBufForSPIFlash>()),
      m_pSC6618ParamBuf(NewZeroed<SRcvSC6618ParamBufForSPIFlash>()),
      m_pSC6618MultiParamBuf(NewZeroed<SRcvSC6618MultiParamBufForSPIFlash>()),
      m_pRouteTableExBuf(NewZeroed<SRcvRouteTableExBufForSPIFlash>()),
      m_pGammaCaliBuf(NewZeroed<SRcvGammaCaliBufForSPIFlash>()),
      m_timePerPacket(20),
      m_totalTime(0.0f),
      m_elapsedTime(0.0f) {
    // Pauses and clock readings go through these two members, so replacing them changes the
    // waiting and the progress throttling without touching the sequences.
    m_sleep = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    m_nowMs = NowMs;
}

// Frees the image buffers and leftover packets, but not the receiver object, the parameter source
// or the watcher, which belong to the caller.
CBasicParamSendAndWriter::~CBasicParamSendAndWriter() {
    delete m_pRcvParamBuf;
    delete m_pParamBackupExOneBuf;
    delete m_pParamBackupExTwoBuf;
    delete m_pEepromBuf;
    delete m_pGammaTableBuf;
    delete m_pHDRGammaTableBuf;
    delete m_pHLG12BitGammaTableBuf;
    delete m_pHLGInterpolationBuf;
    delete m_pSC6660ParamBuf;
    delete m_pXM11202GParamBuf;
    delete m_pDataRemappingBuf;
    delete m_pMultiModuleBuf;
    delete m_pAntiPixelSequenceBuf;
    delete m_pSC6618ParamBuf;
    delete m_pSC6618MultiParamBuf;
    delete m_pRouteTableExBuf;
    delete m_pGammaCaliBuf;
    FreePackets();
}

// The list owns its packets. Clearing it after the deletes leaves no dangling pointers, so a
// second call does nothing.
void CBasicParamSendAndWriter::FreePackets() {
    for (CSendControl* p : m_packets) delete p;
    m_packets.clear();
}

// ---- addressing ---------------------------------------------------------------

uint32_t CBasicParamSendAndWriter::ApplyAddress(uint32_t senderIndex, uint8_t portIndex,
                                                const int32_t* rcvIndexes, int32_t rcvCount,
                                                bool append) {
    // A wildcard sender or port overrides the card list: rcvIndexes and rcvCount are ignored, and
    // the port becomes 255 even if a real port was given with all senders.
    if (senderIndex == kAllSenders || portIndex == kAllPorts) {
        if (!append) m_rcvIndexList.clear();
        m_rcvIndexList.push_back(kAllReceivers);
        portIndex = kAllPorts;
    } else {
        // An empty card list is refused before the sender and port are stored, so the earlier
        // address stays as it was.
        if (rcvCount <= 0) return RC_NULL_OUTPUT;
        // A null rcvIndexes with a positive count keeps the list already stored.
        if (rcvIndexes) m_rcvIndexList.assign(rcvIndexes, rcvIndexes + rcvCount);
    }
    m_senderIndex = senderIndex;
    m_portIndex = portIndex;
    return RC_OK;
}

// Only the first entry is examined, so the broadcast mark counts only at the front of the list.
bool CBasicParamSendAndWriter::IsBroadcastList() const {
    return !m_rcvIndexList.empty() && m_rcvIndexList.front() == kAllReceivers;
}

// True as soon as one of the three wildcards is set; packets without a receiver field may be sent
// only then.
bool CBasicParamSendAndWriter::AddressesWholePorts() const {
    return m_senderIndex == kAllSenders || m_portIndex == kAllPorts || IsBroadcastList();
}

// The watcher pointer stays stored after the return and NotifyProgress reads it, so the watcher
// must outlive later work on this object that reports progress.
uint32_t CBasicParamSendAndWriter::SendOrSave(CHWParamRcvGeneral* pRcvGeneral,
                                              SProgressWatcherEx2* pWatcher, uint32_t senderIndex,
                                              uint8_t portIndex, const int32_t* rcvIndexes,
                                              int32_t rcvCount, bool /*flag*/) {
    if (!pRcvGeneral || !pWatcher) return RC_NULL_OUTPUT;
    const uint32_t rc = ApplyAddress(senderIndex, portIndex, rcvIndexes, rcvCount, false);
    if (rc != RC_OK) return rc;
    m_pRcvGeneral = pRcvGeneral;
    m_pWatcher = pWatcher;
    m_pNotify = pWatcher->pNotify;
    m_opKind = pWatcher->opKind;
    m_opParam = pWatcher->opParam;
    return DoSendSave();
}

// Takes a mask of parameter groups instead of a watcher; the stored watcher and operation kind are
// left unchanged.
uint32_t CBasicParamSendAndWriter::SendOrSaveEx(CHWParamRcvGeneral* pRcvGeneral, uint32_t mask,
                                                uint32_t senderIndex, uint8_t portIndex,
                                                const int32_t* rcvIndexes, int32_t rcvCount) {
    if (!pRcvGeneral) return RC_NULL_OUTPUT;
    const uint32_t rc = ApplyAddress(senderIndex, portIndex, rcvIndexes, rcvCount, true);
    if (rc != RC_OK) return rc;
    m_pRcvGeneral = pRcvGeneral;
    return DoSendSaveEx(mask);
}

// ---- the first addressed card ----------------------------------------------------

SRcvCardInfo* CBasicParamSendAndWriter::GetFirstRcvInfo() {
    // Returns null for an empty list, missing receiver information or no matching card; the
    // queries below then answer false or 0. Callers must not free the record.
    if (m_rcvIndexList.empty()) return nullptr;
    IReceiverInfo* info = CDeviceManager::getInstance()->GetReceiverInfo();
    if (!info) return nullptr;
    // A broadcast names no card, so the first known card stands for all of them, whatever its
    // sender or port.
    if (IsBroadcastList()) return info->GetRcvInfo(0);
    const uint16_t rcv = uint16_t(m_rcvIndexList.front());
    const int count = info->GetRcvCount();
    for (int i = 0; i < count; ++i) {
        SRcvCardInfo* r = info->GetRcvInfo(i);
        // Card indexes repeat across ports, so sender, port and index must all match.
        if (r && r->senderID == m_senderIndex && uint32_t(r->portIndex) == m_portIndex &&
            r->rcvIndex == rcv)
            return r;
    }
    return nullptr;
}

// The top bit of dataRemapping is the support flag; its low four bits hold the size code that
// GetDataRemappingSize decodes. For example, 0x83 means supported, with size 64.
bool CBasicParamSendAndWriter::IsSupportDataRemapping() {
    const SRcvCardInfo* r = GetFirstRcvInfo();
    return r && (r->dataRemapping & 0x80) != 0;
}

bool CBasicParamSendAndWriter::IsSupportMultiModuleParam() {
    const SRcvCardInfo* r = GetFirstRcvInfo();
    return r && r->multiModuleParam != 0;
}

bool CBasicParamSendAndWriter::IsSupportExtendFlashOne() {
    const SRcvCardInfo* r = GetFirstRcvInfo();
    return r && r->extendFlashOne != 0;
}

// The second extension counts only together with the first.
bool CBasicParamSendAndWriter::IsSupportExtendFlashTwo() {
    const SRcvCardInfo* r = GetFirstRcvInfo();
    return r && r->extendFlashOne != 0 && r->extendFlashTwo != 0;
}

bool CBasicParamSendAndWriter::IsUseChipRealPinNum() {
    const SRcvCardInfo* r = GetFirstRcvInfo();
    return r && (r->capability & 0x40) != 0;
}

// Codes 1 to 6 double from 16 to 512; from 7 on, each step adds 128, so 7 gives 640 and 15 gives
// 1664. Code 0 or an unknown card gives 0. The support flag is not checked here.
int32_t CBasicParamSendAndWriter::GetDataRemappingSize() {
    const SRcvCardInfo* r = GetFirstRcvInfo();
    if (!r) return 0;
    const int c = r->dataRemapping & 0x0F;
    if (c == 0) return 0;
    if (c <= 6) return 16 << (c - 1);
    return 128 * c - 256;
}

// ---- progress -------------------------------------------------------------------

void CBasicParamSendAndWriter::NotifyProgress(bool force) {
    const uint64_t now = m_nowMs();
    // Reports at most about once per 120 ms unless forced, so a long packet run does not flood the
    // manager.
    if (now <= m_lastNotifyMs + 120 && !force) return;
    // Guards the division below; even a forced call reports nothing while the total is zero.
    if (std::fabs(m_totalTime) < 0.001f) return;
    const float begin = m_pWatcher ? float(m_pWatcher->rangeBegin) : 0.0f;
    const float end = m_pWatcher ? float(m_pWatcher->rangeEnd) : 100.0f;
    // Maps the work done into the watcher's percent range, then to 0..1. With a range of 20 to 60
    // and half the time elapsed, this is (20 + 40 * 0.5) / 100 = 0.4.
    float value = (begin + (end - begin) * m_elapsedTime / m_totalTime) / 100.0f;
    if (!(value >= 0.0f)) value = 0.0f;  // NaN as well
    if (value > 1.0f) value = 1.0f;
    CDeviceManager::getInstance()->SetCurrentProgressValue(enTfBasicParam, value);
    m_lastNotifyMs = now;
}

// ---- sequences --------------------------------------------------------------------

uint32_t CBasicParamSendAndWriter::PrepareMultiModuleParam() {
    return m_pRcvGeneral ? m_pRcvGeneral->Multi_ModuleDataConversion() : RC_BAD_ARGUMENT;
}

// Unlike the packets, this write carries a receiver index, so it can reach single cards: one call
// for a broadcast, otherwise one per listed card. All ports is passed as 0xFFFF, not 255.
void CBasicParamSendAndWriter::WriteCurrentBright(CHWParamRcvGeneral* g, bool save) {
    if (!m_pReceiverOP || !g) return;
    const uint16_t port = m_portIndex == kAllPorts ? 0xFFFF : m_portIndex;
    if (IsBroadcastList()) {
        m_pReceiverOP->WriteCurrentBrightParam(m_senderIndex, port, uint16_t(kAllReceivers),
                                               g->m_pRemapBlock, kCurrentBrightLen, save);
        return;
    }
    for (int32_t rcv : m_rcvIndexList)
        m_pReceiverOP->WriteCurrentBrightParam(m_senderIndex, port, uint16_t(rcv), g->m_pRemapBlock,
                                               kCurrentBrightLen, save);
}

// Brightness blocks go first, then the packets in list order, stopping at the first failure. A
// save writes the block twice, with the save flag on and then off; a send only with it off.
uint32_t CBasicParamSendAndWriter::SendRealTimePacks() {
    if (m_opKind == kOpSave) {
        WriteCurrentBright(m_pRcvGeneral, true);
        WriteCurrentBright(m_pRcvGeneral, false);
    } else if (m_opKind == kOpSend) {
        WriteCurrentBright(m_pRcvGeneral, false);
    }
    CDeviceSetIO* io = m_pReceiverOP ? m_pReceiverOP->GetDeviceSetIO() : nullptr;
    for (CSendControl* p : m_packets) {
        if (!io) return RC_BAD_ARGUMENT;
        // Sender and port travel as arguments, so the packet's own head is skipped and only the
        // bytes behind it are passed on.
        const uint32_t rc = io->SendData(p->m_nSenderIndex, kRelayToPort, 0, p->m_nPort, 0,
                                         p->GetBufAddress() + CSendControl::kHeadLen,
                                         p->GetBufferLen() - CSendControl::kHeadLen);
        if (rc != RC_OK) return rc;
        m_elapsedTime += float(m_timePerPacket);
        NotifyProgress(false);
    }
    if (m_opKind == kOpSend && m_pRcvGeneral && m_pRcvGeneral->m_cabinetKind == 2) {
        const uint32_t rc = DoSendShapeModuleParam();
        if (rc != RC_OK) return rc;
        NotifyProgress(false);
    }
    return RC_OK;
}

uint32_t CBasicParamSendAndWriter::DoSendSave() {
    if (!m_pRcvGeneral) return RC_BAD_ARGUMENT;
    // A send to single cards cannot be made: every real-time pack reaches all
    // cards of the port, which may belong to other cabinet types.
    if (m_opKind == kOpSend && !AddressesWholePorts()) return RC_CANNOT_SERVE;
    // Everything is prepared before the first transmission, so a failure in these steps returns
    // with nothing sent by SendRealTimePacks.
    uint32_t rc = m_pRcvGeneral->Multi_ModuleDataConversion();
    if (rc != RC_OK) return rc;
    if ((rc = PrepareShapeModuleParam()) != RC_OK) return rc;
    if ((rc = GetBasicParamRTPacks()) != RC_OK) return rc;
    if ((rc = PrepareFlashData()) != RC_OK) return rc;
    CalculateTime();
    if ((rc = SendRealTimePacks()) != RC_OK) return rc;
    if ((rc = SaveBasicParam()) != RC_OK) return rc;
    // The times are estimates, so elapsed is set to the total to make the last report land exactly
    // on the end of the range.
    m_elapsedTime = m_totalTime;
    NotifyProgress(true);
    FreePackets();
    if (m_opKind == kOpSend) {
        // A send repeats the final report twice, 100 ms apart; force is needed because both fall
        // inside the 120 ms throttle.
        for (int i = 0; i < 2; ++i) {
            m_sleep(100);
            m_elapsedTime = m_totalTime;
            NotifyProgress(true);
        }
    }
    return RC_OK;
}

uint32_t CBasicParamSendAndWriter::DoSendSaveEx(uint32_t mask) {
    if (!m_pRcvGeneral) return RC_BAD_ARGUMENT;
    // The block write has a receiver field; every pack group reaches whole ports.
    const uint32_t packGroups = 0x3FFFFu & ~uint32_t(enMaskCurrentBright);
    // Covers the low 18 mask bits except current brightness, so a mask with only that bit may
    // address single cards.
    if ((mask & packGroups) != 0 && !AddressesWholePorts()) return RC_CANNOT_SERVE;
    if (mask & enMaskMultiModule) m_pRcvGeneral->Multi_ModuleDataConversion();
    uint32_t rc = GetBasicParamRTPacksEx(mask);
    if (rc != RC_OK) return rc;
    rc = SendRealTimePacks();
    if (rc != RC_OK) return rc;
    // Reached only after all packets went out; the 200 ms pause then delays the caller's next
    // operation.
    FreePackets();
    m_sleep(200);
    return RC_OK;
}
