// Per-receiver modes: markings, light, coefficient source, calibration,
// soft edge and low-brightness calibration, mirrored into the card records.
#include <QThread>

#include "BlendlineData.h"
#include "DeviceSetUse.h"
#include "CaliBlendlineLogic.h"
#include "ConfigData.h"
#include "CustomMessageBox.h"
#include "DemoReceiverData.h"
#include "DevlogicGlobal.h"
#include "ICustomProgressbar.h"
#include "IDeviceManager.h"
#include "IMonitorLogic.h"
#include "ProjectData.h"
#include "HwReceiverParamDefine.h"
#include "IReceiverOP.h"
#include "ReceiverData.h"
#include "ReceiverLogic.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "SenderLogic.h"
#include "SendCardTypeDefine.h"

namespace {

// Sends per-card modes to the device engine and keeps the program's own picture of them in step. A
// call refreshes the engine interfaces, turns the project's sender index into an engine ID, and
// writes through one of the small wrappers; where the cards must take up the new value, a pause
// and a reload follow. Card records are changed only after the engine has accepted the write,
// while the two marking modes are remembered in the runtime data so that they can be switched off
// later. In demo mode the setters for light, calibration and soft edge update the demo store
// instead.
constexpr uint32_t RC_NOTHING_TO_CHANGE = 0xE083101Bu;
constexpr uint32_t RC_NO_RECEIVER = 0xE083121Fu;
constexpr uint32_t RC_NO_SENDER = 0xE0831222u;

bool IsDemoMode() {
    return g_pProjectData && g_pProjectData->GetDemoModeEnable();
}
uint32_t Id(int index) {
    // Without runtime data the index itself serves as the ID.
    return g_pRuntimeData ? g_pRuntimeData->GetSenderIDbyIndex(index, false) : uint32_t(index);
}
void Sleep(int ms) {
    QThread::msleep(unsigned(ms));
}
bool AnySenderOnline() {
    return g_pSenderLogic && g_pSenderLogic->GetSenderCount() >= 1;
}

uint32_t MarkCnntMapping(IReceiverOP* op, uint32_t id, int port, int rcv, uint8_t v) {
    SMarkRcvCnntMappingEnable r;
    r.bEnable = v;
    return uint32_t(op->SetMarkRcvCnntMappingEnable(id, port, rcv, r));
}
uint32_t MarkPosition(IReceiverOP* op, uint32_t id, int port, int rcv, uint8_t v) {
    SMarkRcvPositionEnable r;
    r.bEnable = v;
    return uint32_t(op->SetMarkRcvPositionEnable(id, port, rcv, r));
}
uint32_t WriteLight(IReceiverOP* op, uint32_t id, int port, int rcv, uint8_t v) {
    SEepromLight r;
    r.value = v;
    return uint32_t(op->WriteEepromRcvCardLight(id, port, rcv, r));
}
uint32_t WriteCoefFrom(IReceiverOP* op, uint32_t id, int port, int rcv, uint8_t v) {
    SEepromCaliCoefFrom r;
    r.value = v;
    return uint32_t(op->WriteEepromCaliCoefFrom(id, port, rcv, r));
}
uint32_t WriteCaliStatus(IReceiverOP* op, uint32_t id, int port, int rcv, uint8_t v) {
    SEepromCalibrationStatus r;
    r.value = v;
    return uint32_t(op->WriteEepromCalibrationStatus(id, port, rcv, r));
}
uint32_t WriteSeam(IReceiverOP* op, uint32_t id, int port, int rcv, uint8_t v) {
    SEepromSeamEnable r;
    r.value = v;
    return uint32_t(op->WriteEepromSeamEnable(id, port, rcv, r));
}
uint32_t WriteLowBright(IReceiverOP* op, uint32_t id, int port, int rcv, uint8_t v) {
    SEepromPlusDoubleCaliEnable r;
    r.value = v;
    return uint32_t(op->WriteEepromPlusLowBrightCaliEnable(id, port, rcv, r));
}
uint32_t ReadLowBright(IReceiverOP* op, uint32_t id, int port, int rcv, uint8_t& value) {
    SEepromPlusDoubleCaliEnable r;
    const uint32_t rc = uint32_t(op->ReadEepromPlusLowBrightCaliEnable(id, port, rcv, r));
    // The value is handed out even when the read fails, so the caller has to check the code before
    // using it.
    value = r.value;
    return rc;
}

uint32_t Reload(IReceiverOP* op, uint32_t id, int port, int rcv) {
    SLocalParamInfo info;
    info.flags = 1;
    return uint32_t(op->ReLoadLocalParam(id, port, rcv, info));
}

// Every stored card record of (sender index or -1, port, receiver).
template <typename F>
void EachRecord(int sender, int port, int rcv, F f) {
    // Demo cards are not among these records, which is why setters that call this also update the
    // demo store themselves.
    if (!g_pReceiverData || IsDemoMode()) return;
    const uint32_t id = Id(sender);
    // The count covers all senders and ports because i is a running number over the whole store;
    // the filtering happens below.
    for (int i = 0; i < g_pReceiverData->GetRcvCount(0xFFFFFFFFu, -1); ++i) {
        SRcvCardRecord* r = g_pReceiverData->GetReceiverInfo(i);
        if (!r) continue;
        // The records hold engine IDs, not project indexes, so the sender is compared after
        // conversion; -1 skips the comparison.
        if ((sender == -1 || r->senderID == id) && (port == -1 || r->portIndex == port) &&
            (rcv == -1 || r->rcvIndex == rcv))
            f(*r);
    }
}

}  // namespace

bool CReceiverLogic::EepromSortEnable(int sender, int port, bool enable, QWidget*) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return true;
    int s = -1, p = -1;
    bool on = false;
    // The same request again, a switched-off one included, sends nothing.
    const bool active = g_pRuntimeData && g_pRuntimeData->GetEepromSort(s, p, on);
    if (g_pRuntimeData && s == sender && p == port && on == enable) return true;
    // One marking is remembered at a time, so the previous one is switched off before the new one
    // replaces it in the runtime data.
    if (active) EepromSortRelease();
    if (g_pRuntimeData) g_pRuntimeData->SetEepromSort(sender, port, enable);
    if (IsDemoMode()) return true;
    const uint32_t id = Id(sender);
    uint32_t rc = MarkCnntMapping(m_pRcvOP, id, port, -1, enable);
    const uint32_t type = g_pSenderLogic ? g_pSenderLogic->GetSenderTypeValue(sender) : 0;
    // On these sender types the marking also goes to the port 20 higher when cards are recorded
    // there: a request for port 3 reaches port 23 as well.
    if ((type == SEND_CARD_TYPE_VerrandelPRO || type == SEND_CARD_TYPE_Corvellin ||
         type == SEND_CARD_TYPE_Mystrel) &&
        g_pReceiverData && g_pReceiverData->GetRcvCount(id, port + 20) > 0)
        rc = MarkCnntMapping(m_pRcvOP, id, port + 20, -1, enable);
    if (rc == RC_OK) return true;
    // The state was recorded before sending. Resetting it keeps a repeat of the failed request for
    // a given port from being taken as already done.
    if (g_pRuntimeData) g_pRuntimeData->SetEepromSort(-1, -1, false);
    const QString text = rc == RC_NOTHING_TO_CHANGE ? QObject::tr("不需要重新设置标序。")
                         : rc == RC_NO_RECEIVER     ? QObject::tr("没有探测到接收卡。")
                         : rc == RC_NO_SENDER       ? QObject::tr("没有探测到主控。")
                                                    : QObject::tr("标序失败。");
    CCustomMessageBox::information(nullptr, text);
    return false;
}

bool CReceiverLogic::EepromSortRelease() {
    if (IsDemoMode()) return true;
    if (!AnySenderOnline()) return false;
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return true;
    int s = -1, p = -1;
    bool on = false;
    // Nothing is sent unless a marking is recorded as on, so a second release in a row returns
    // false.
    if (!g_pRuntimeData || !g_pRuntimeData->GetEepromSort(s, p, on) || !on) return false;
    // Sender and port stay recorded with the switch off, which lets a repeated switch-off for the
    // same port be recognised in EepromSortEnable.
    g_pRuntimeData->SetEepromSort(s, p, false);
    const bool monitoring = g_pMonitorLogic && g_pMonitorLogic->IsMonitoring();
    // Monitoring is paused only if it was running, and resumed under the same condition, so a
    // release never starts it.
    if (monitoring) g_pMonitorLogic->MonitorPause();
    // The switch-off goes to every sender, port and card, not just to the recorded port.
    const uint32_t rc = MarkCnntMapping(m_pRcvOP, 0xFFFFFFFFu, -1, -1, 0);
    if (monitoring) g_pMonitorLogic->MonitorRestore();
    return rc == RC_OK;
}

bool CReceiverLogic::EepromDemarcateEnable(int sender, int port, int rcv, bool enable) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return true;
    const int b = g_pConfigData ? g_pConfigData->GetBeaconNoBorder() : 0;
    int s = -1, p = -1, r = -1;
    bool on = false, beacon = false;
    const bool active = g_pRuntimeData && g_pRuntimeData->GetEepromDemarcate(s, p, r, on, beacon);
    if (g_pRuntimeData && s == sender && p == port && r == rcv && on == enable &&
        beacon == (b != 2))
        return false;
    if (active) EepromDemarcateRelease(false, 0, 0);
    if (g_pRuntimeData) {
        g_pRuntimeData->GetEepromDemarcate(s, p, r, on, beacon);
        g_pRuntimeData->SetEepromDemarcate(sender, port, rcv, enable, beacon);
    }
    if (!m_pRcvOP) return true;
    // Bit 0 switches the marking and bit 1 carries the border setting: with b at 2, on sends 3 and
    // off sends 2; otherwise they send 1 and 0.
    const uint8_t value = uint8_t((enable ? 1 : 0) + (b == 2 ? 2 : 0));
    return MarkPosition(m_pRcvOP, Id(sender), port, rcv, value) == RC_OK;
}

bool CReceiverLogic::EepromDemarcateRelease(bool direct, int sender, int port) {
    if (!AnySenderOnline()) return false;
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return true;
    if (!m_pRcvOP) return true;
    // The direct form needs no recorded marking: it addresses the given sender and port with
    // 0xFFFF as the card number.
    if (direct) return MarkPosition(m_pRcvOP, Id(sender), port, 0xFFFF, 0) == RC_OK;
    int s = -1, p = -1, r = -1;
    bool on = false, beacon = false;
    // Without direct, the arguments are ignored and the recorded position decides what is switched
    // off; with none on, nothing is sent.
    if (!g_pRuntimeData || !g_pRuntimeData->GetEepromDemarcate(s, p, r, on, beacon) || !on)
        return false;
    g_pRuntimeData->SetEepromDemarcate(s, p, r, false, beacon);
    return MarkPosition(m_pRcvOP, Id(s), p, -1, 0) == RC_OK;
}

uint32_t CReceiverLogic::SetSingleRcvLedLightTurnOn(int sender, int port, int rcv, bool on) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    if (!IsDemoMode()) {
        // The stored value is inverted: 1 means the light is off, so on is negated before it is
        // written.
        const uint32_t rc = WriteLight(m_pRcvOP, Id(sender), port, rcv, !on);
        if (rc != RC_OK) return rc;
    }
    EachRecord(sender, port, rcv, [on](SRcvCardRecord& r) {
        // Only bit 0 changes, with 1 for off as on the card: flags 6 become 7 when the light goes
        // off and return to 6 when it comes on.
        r.lightFlags = uint8_t((r.lightFlags & ~1u) | (on ? 0u : 1u));
    });
    if (IsDemoMode() && g_pDemoReceiverData)
        g_pDemoReceiverData->SetLightOff(sender, port, rcv, !on);
    return RC_OK;
}

uint32_t CReceiverLogic::SetRcvCoefSource(int sender, int port, int rcv, bool fromModule,
                                          bool reload, ICustomProgressbar* bar) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    if (!IsDemoMode()) {
        const uint32_t id = Id(sender);
        uint32_t rc = WriteCoefFrom(m_pRcvOP, id, port, rcv, fromModule);
        if (rc != RC_OK) return rc;
        SProgressWatcherEx2* w = bar ? bar->GetProgressWatcher() : nullptr;
        if (bar && w) {
            const int start = w->rangeBegin, end = w->rangeEnd;
            for (int i = 0; i < 100; ++i) {
                // Spreads a wait of about 400 ms over the bar's range. From 20 to 60, step 50
                // shows 40 and the last step, 99, shows 59, so the end value is left to the
                // caller.
                bar->SetValue(start + i * (end - start) / 100);
                Sleep(4);
            }
        } else {
            Sleep(350);
        }
        // The reload covers all ports and cards of the sender even when the write addressed a
        // single card.
        rc = Reload(m_pRcvOP, id, -1, -1);
        if (rc != RC_OK) return rc;
        Sleep(10);
        if (reload) {
            Sleep(350);
            // The port narrows to a byte here, so -1 for all ports arrives as 255.
            rc = uint32_t(m_pRcvOP->ReloadRcvBrightCaliCoef(id, uint8_t(port), false));
            if (rc != RC_OK) return rc;
        }
    }
    // Reached only when every engine call succeeded; after a failure the flag still shows the
    // earlier source.
    SetCoefFromModule(fromModule);
    return RC_OK;
}

uint32_t CReceiverLogic::GetRcvCoefSource(int sender, int port, int rcv) {
    // The answer comes from a single card's byte, so the -1 wildcards are refused.
    if (sender == -1 || port == -1 || rcv == -1) return RC_NULL_OUTPUT;
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    // Cleared before the read, so that demo mode or a failed read leaves false rather than the
    // answer for another card.
    SetCoefFromModule(false);
    if (IsDemoMode()) return RC_GENERAL_FAILURE;
    unsigned char byte = 0;
    const uint32_t rc = uint32_t(m_pRcvOP->ReadEepromBuffer(Id(sender), port, rcv, 75, 1, &byte));
    if (rc != RC_OK) return rc;
    if (byte == 1) SetCoefFromModule(true);
    return RC_OK;
}

uint32_t CReceiverLogic::SetSingleRcvCaliEnable(int sender, int port, int rcv, bool enable,
                                                unsigned char* mode) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    SetCalibrationEnable(enable);
    // The status follows mode alone: 1 gives 119, 2 gives 153, and null or any other value gives
    // 0. The enable argument affects only the program-wide flag set above.
    const uint8_t status = mode && *mode == 1 ? 119 : mode && *mode == 2 ? 153 : 0;
    if (!IsDemoMode()) {
        const uint32_t id = Id(sender);
        // A refused write leaves the cards as they were: the reload that
        // follows would still answer, so the write's own code is kept.
        const uint32_t written = WriteCaliStatus(m_pRcvOP, id, port, rcv, status);
        // The cards get 350 ms to store the status before the reload makes them read it again.
        Sleep(350);
        const uint32_t rc = Reload(m_pRcvOP, id, port, rcv);
        if (written != RC_OK) return written;
        if (rc != RC_OK) return rc;
    }
    EachRecord(sender, port, rcv, [status](SRcvCardRecord& r) { r.calibrateType = status; });
    if (IsDemoMode() && g_pDemoReceiverData)
        g_pDemoReceiverData->SetCalibrateType(sender, port, rcv, status);
    return RC_OK;
}

uint32_t CReceiverLogic::RcvSingleSetCorrectRelease() {
    CCaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    CBlendlineData* edit = cali ? cali->GetBlendlineData() : nullptr;
    if (edit == nullptr) return RC_OK;
    bool pending = false, flag = false;
    int sender = 0;
    // With no restore waiting there is nothing to send, and the call counts as a success.
    if (!edit->ResetCalibrationGet(pending, sender, flag)) return RC_OK;
    // The flag picks the calibration to bring back: mode 2 ends as status 153 on the cards, mode 1
    // as 119. The -1 arguments below apply it to all ports and cards of the sender.
    unsigned char mode = flag ? 2 : 1;
    const uint32_t rc = SetSingleRcvCaliEnable(sender, -1, -1, true, &mode);
    if (rc != RC_OK) SetSingleRcvCaliEnable(sender, -1, -1, true, &mode);
    Sleep(1000);
    // Clears the request so that a later release does not send the calibration again.
    edit->ResetCalibrationSet(false, 0, false);
    return rc;
}

uint32_t CReceiverLogic::RcvSingleGetBlendlineEnable(int sender, int port, int rcv) {
    if (sender == -1 || port == -1 || rcv == -1) return RC_NULL_OUTPUT;
    if (!IsSupportBlendline(sender, port, rcv)) return RC_NO_FIELD;
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    // Off is the default until the card says otherwise, so a failed read leaves the flag off.
    if (g_pReceiverData) g_pReceiverData->SetBlendlineEnable(false);
    if (IsDemoMode()) return RC_OK;
    unsigned char byte = 0;
    const uint32_t rc = uint32_t(m_pRcvOP->ReadEepromBuffer(Id(sender), port, rcv, 76, 1, &byte));
    if (rc != RC_OK) return rc;
    // Only 2 counts as on, the value SetSingleRcvBlendlineEnable writes.
    if (byte == 2 && g_pReceiverData) g_pReceiverData->SetBlendlineEnable(true);
    return RC_OK;
}

uint32_t CReceiverLogic::SetSingleRcvBlendlineEnable(int sender, int port, int rcv, bool enable) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    if (!IsDemoMode()) {
        const uint32_t rc = WriteSeam(m_pRcvOP, Id(sender), port, rcv, uint8_t(enable ? 2 : 0));
        if (rc != RC_OK) return rc;
    }
    EachRecord(sender, port, rcv, [enable](SRcvCardRecord& r) {
        // The card stores 2 for on, while the record keeps the state in bit 0, so the two values
        // differ on purpose; the other bits are preserved.
        r.seamEnableFlags = uint8_t((r.seamEnableFlags & ~1u) | (enable ? 1u : 0u));
    });
    if (IsDemoMode() && g_pDemoReceiverData)
        g_pDemoReceiverData->SetSeamEnable(sender, port, rcv, enable);
    return RC_OK;
}

uint32_t CReceiverLogic::GetRcvSingleLowBrightCaliEnable(int sender, int port, int rcv) {
    if (sender == -1 || port == -1 || rcv == -1) return RC_NULL_OUTPUT;
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    // Cleared first, so that demo mode and a failed read both leave the flag off.
    if (g_pReceiverData) g_pReceiverData->SetLowBrightCaliEnable(false);
    Sleep(100);
    if (IsDemoMode()) return RC_GENERAL_FAILURE;
    uint8_t value = 0;
    const uint32_t rc = ReadLowBright(m_pRcvOP, Id(sender), port, rcv, value);
    if (rc != RC_OK) return rc;
    // Any nonzero value counts as on, unlike the soft edge, where only 2 does.
    if (value && g_pReceiverData) g_pReceiverData->SetLowBrightCaliEnable(true);
    return RC_OK;
}

uint32_t CReceiverLogic::SetSingleRcvLowBrightEnable(int sender, int port, int rcv, bool enable) {
    // Demo mode reports success without storing anything, and no card record is changed in live
    // mode either.
    if (IsDemoMode()) return RC_OK;
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    const uint32_t rc = WriteLowBright(m_pRcvOP, Id(sender), port, rcv, enable);
    if (rc != RC_OK) return rc;
    Sleep(350);
    // The write goes to the addressed cards, but the reload goes to every card of every sender.
    // Its code is the result, so RC_OK means that both steps were accepted.
    return Reload(m_pRcvOP, 0xFFFFFFFFu, -1, -1);
}
