// The read-only questions about one sender, answered from the store's
// records or, while monitoring runs, from the monitoring record.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "DeviceManagerLock.h"
#include "DevlogicGlobal.h"
#include "IMonitorLogic.h"
#include "Monitor/MonitorData.h"
#include "Monitor/MonitorDetectData.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderData.h"
#include "SenderLogic.h"
#include "SendCardTypeDefine.h"

namespace {

// The store changes under the device manager's lock; so do the reads.
#define STORE_LOCK CDeviceManagerLock storeLock(DevlogicDeviceManager())

int RoundHalfAway(double v) {
    return int(std::lround(v));
}

// The better-grey byte of the detect reply alone, as the engine's own
// brightness reads it: the reply carries no feature byte naming support.
bool SBetterGray(const SSenderCardInfo& s) {
    return s.betterGray != 0;
}

// The test mode the open project keeps for the sender with this device ID.
int ProjectTestMode(unsigned int id) {
    // Without an open project or its runtime data there is no kept test mode, and 0 is returned.
    // The device ID is first turned into a sender index, because the project looks senders up by
    // index.
    if (!g_pProjectData || !g_pRuntimeData) return 0;
    const CSender* s = g_pProjectData->GetSender(g_pRuntimeData->GetSenderIndexbyID(id, false));
    return s ? s->GetCurTestModel() : 0;
}

// Tests membership in a fixed array whose length N is deduced from the argument, so a model list
// can grow without a count to maintain. The value is cast to the list's element type before the
// search, which keeps signed and unsigned types from being mixed in the comparison.
template <typename T, typename U, size_t N>
bool OneOf(T value, const U (&list)[N]) {
    return std::find(std::begin(list), std::end(list), static_cast<U>(value)) != std::end(list);
}

}  // namespace

// The family comes from the sender logic and not from an ID, so it holds for the whole store at
// that moment. The tests run in the order Z, S, V and the first yes wins; with no logic object, or
// three noes, the answer is None and the Cur lookups below find nothing.
CSenderData::EFamily CSenderData::CurrentFamily() {
    if (!g_pSenderLogic) return EFamily::None;
    if (g_pSenderLogic->IsSenderZ()) return EFamily::Z;
    if (g_pSenderLogic->IsSenderS()) return EFamily::S;
    if (g_pSenderLogic->IsProcessorV()) return EFamily::V;
    return EFamily::None;
}

// Decides whether the monitor answers instead of the store. A true return with rec null means that
// monitoring is in charge but has no record of this sender; callers must then give their neutral
// answer and not fall back to the store. A false return means that the store should be asked.
bool CSenderData::FromMonitor(unsigned int id, bool always, CMonitorDetectData& copy,
                              const SDetectSenderData*& rec) {
    rec = nullptr;
    if (!g_pMonitorLogic || !g_pMonitorLogic->IsMonitoring()) return false;
    // With always false, a running data update hands the question back to the store. With always
    // true, the monitor keeps answering during the update as well.
    if (!always && g_pMonitorLogic->IsDataUpdating()) return false;
    if (g_pMonitorData) {
        // The record is looked up in the caller's copy, not in the shared monitor data. The copy
        // must therefore stay alive as long as rec is used, which is why callers declare both side
        // by side.
        g_pMonitorData->GetDetectData(copy);
        rec = copy.GetSenderData(id);
    }
    return true;
}

// The store can be asked for an S record under any family, so the family test matters: it keeps a
// record of another family from answering. At most one of CurS, CurZ and CurV gives a record while
// the family stays the same, so callers can try them in turn. The caller holds the store lock for
// as long as it uses the pointer.
const SSenderCardInfo* CSenderData::CurS(unsigned int id) const {
    return CurrentFamily() == EFamily::S ? GetSenderInfoById(id) : nullptr;
}
const SNewSenderCardInfo* CSenderData::CurZ(unsigned int id) const {
    return CurrentFamily() == EFamily::Z ? GetNewSenderInfoById(id) : nullptr;
}
const SProcessorVInfo* CSenderData::CurV(unsigned int id) const {
    return CurrentFamily() == EFamily::V ? GetProcessorVinfoById(id) : nullptr;
}
// Null can mean two things: the ID has no current V record, or that record has no current screen
// group. Callers treat both as no answer and return their neutral value.
const SScreenGroupVInfo* CSenderData::CurGroup(unsigned int id) const {
    const SProcessorVInfo* v = CurV(id);
    return v ? v->CurGroup() : nullptr;
}

// ------------------------------------------------------------- presence

bool CSenderData::IsSenderOnline(unsigned int id) const {
    // The all-ones ID stands for no sender and is refused before either the monitor or the store
    // is asked.
    if (id == 0xFFFFFFFFu) return false;
    CMonitorDetectData copy;
    const SDetectSenderData* m;
    // While the monitor answers, being online means having a monitor record, even if the store
    // still holds one for the ID. This check comes before the store lock, so the monitor path
    // never takes that lock here.
    if (FromMonitor(id, false, copy, m)) return m != nullptr;
    STORE_LOCK;
    switch (CurrentFamily()) {
        case EFamily::S:
            return GetSenderInfoById(id) != nullptr;
        case EFamily::Z:
            return GetNewSenderInfoById(id) != nullptr;
        case EFamily::V:
            return GetProcessorVinfoById(id) != nullptr;
        default:
            return false;
    }
}

int CSenderData::GetSenderCount() const {
    // The same condition as FromMonitor with always false, written out because a count needs no
    // single record. IsSenderOnline and this count therefore switch between monitor and store
    // under the same rule.
    if (g_pMonitorLogic && g_pMonitorLogic->IsMonitoring() && !g_pMonitorLogic->IsDataUpdating()) {
        // Monitoring without monitor data counts as no senders; the store is not used as a
        // substitute.
        if (!g_pMonitorData) return 0;
        CMonitorDetectData copy;
        g_pMonitorData->GetDetectData(copy);
        return copy.GetSenderDataCount();
    }
    STORE_LOCK;
    switch (CurrentFamily()) {
        case EFamily::S:
            return m_senderInfos.size();
        case EFamily::Z:
            return m_newSenderInfos.size();
        case EFamily::V:
            return m_processorVInfos.size();
        default:
            return 0;
    }
}

// ------------------------------------------------------------- values

uint32_t CSenderData::GetSenderTypeValue(unsigned int id) const {
    CMonitorDetectData copy;
    const SDetectSenderData* m;
    // 0xFFFFFFFF marks an unknown type, since 0 could be mistaken for a real one. The monitor's
    // type is passed on whole.
    if (FromMonitor(id, false, copy, m)) return m ? uint32_t(m->type) : 0xFFFFFFFFu;
    STORE_LOCK;
    // Only the low byte of an S sender's type is kept, so a stored 0x0105 is reported as 0x05. The
    // Z and V types below are not cut.
    if (const SSenderCardInfo* s = CurS(id)) return uint32_t(s->senderType) & 0xFFu;
    if (const SNewSenderCardInfo* z = CurZ(id)) return uint32_t(z->senderType);
    if (const SProcessorVInfo* v = CurV(id)) return uint32_t(v->processorType);
    return 0xFFFFFFFFu;
}

int CSenderData::GetSenderBrightness(unsigned int id) const {
    STORE_LOCK;
    if (const SSenderCardInfo* s = CurS(id)) {
        // The low byte is scaled to the range 0 to 1. Without better grey the level is then raised
        // to the power 2.5, so the same byte gives different percentages: 128 is about 0.502,
        // which reads as 50 with better grey on and as 18 with it off.
        float level = float(s->brightness & 0xFFu) / 255.0f;
        if (!SBetterGray(*s)) level = std::pow(level, 2.5f);
        return RoundHalfAway(double(level * 100.0f));
    }
    // The families store brightness on different scales. Z keeps a fraction, so 0.8 gives 80; a V
    // group keeps hundredths of a percent, so 7550 gives 75.5 and rounds to 76.
    if (const SNewSenderCardInfo* z = CurZ(id)) return RoundHalfAway(double(z->brightness) * 100.0);
    if (const SScreenGroupVInfo* g = CurGroup(id)) return RoundHalfAway(g->brightness / 100.0);
    // An unknown sender reads as full brightness, not as 0, so a caller can't tell it from a
    // sender that is really at 100.
    return 100;
}

int CSenderData::GetTestmode(unsigned int id) const {
    STORE_LOCK;
    // An S sender's detect reply names no test mode: the project keeps its own.
    if (CurS(id)) return ProjectTestMode(id);
    if (const SNewSenderCardInfo* z = CurZ(id)) return z->testMode;
    if (const SScreenGroupVInfo* g = CurGroup(id)) return g->testMode;
    return 0;
}

uint8_t CSenderData::GetHDRStatus(unsigned int id) const {
    STORE_LOCK;
    // IsSupportHDR takes the store lock again while this method holds it, so the lock has to allow
    // nested use by one thread. A status byte left in the record is hidden as 0 when the model or
    // its support byte rules HDR out.
    if (const SNewSenderCardInfo* z = CurZ(id)) return IsSupportHDR(id) ? z->hdrStatus : 0;
    if (const SProcessorVInfo* v = CurV(id)) {
        const SScreenGroupVInfo* g = v->CurGroup();
        // The support flag belongs to the processor and the state to its current group, so both
        // records are needed. A processor without a current group reports 0.
        return g && v->support.hdr ? g->hdrState : 0;
    }
    return 0;
}

bool CSenderData::IsHDREnable(unsigned int id) const {
    STORE_LOCK;
    if (const SNewSenderCardInfo* z = CurZ(id)) return IsSupportHDR(id) && z->hdrEnabled;
    if (const SScreenGroupVInfo* g = CurGroup(id)) return g->hdrState != 0;
    return false;
}

bool CSenderData::IsHDRDynamicCalibrationEnable(unsigned int id) const {
    STORE_LOCK;
    if (const SNewSenderCardInfo* z = CurZ(id))
        return IsSupportExactColor(id) && z->hdrDynamicCali != 0;
    if (const SScreenGroupVInfo* g = CurGroup(id)) return g->hdrDynamicCali != 0;
    return false;
}

uint8_t CSenderData::GetHDRColorTranslate(unsigned int id) const {
    STORE_LOCK;
    if (const SNewSenderCardInfo* z = CurZ(id)) return z->boardKind;  // transform byte
    if (const SScreenGroupVInfo* g = CurGroup(id)) return g->colorSpaceTrans;
    return 0;
}

bool CSenderData::IsExactColorEnable(unsigned int id) const {
    STORE_LOCK;
    if (const SNewSenderCardInfo* z = CurZ(id))
        return IsSupportExactColor(id) && z->exactColorEnabled != 0;
    if (const SScreenGroupVInfo* g = CurGroup(id)) return g->exactColor != 0;
    return false;
}

int CSenderData::GetColorSpaceMode(unsigned int id) const {
    STORE_LOCK;
    if (const SNewSenderCardInfo* z = CurZ(id)) return z->colorSpaceMode;
    if (const SScreenGroupVInfo* g = CurGroup(id)) return g->colorSpaceMode;
    return 0;
}

uint8_t CSenderData::GetHDRColorSpaceMode(unsigned int id) const {
    STORE_LOCK;
    if (const SNewSenderCardInfo* z = CurZ(id)) return z->colorSpaceMode;
    // A group's mode is cut to its low byte to fit the return type, so 0x0102 would read as 2.
    // GetColorSpaceMode returns the same field without this cut.
    if (const SScreenGroupVInfo* g = CurGroup(id)) return uint8_t(g->colorSpaceMode & 0xFF);
    return 0;
}

uint8_t CSenderData::GetCalibrationPreKnowFlag(unsigned int id) const {
    STORE_LOCK;
    if (const SNewSenderCardInfo* z = CurZ(id)) return z->preCaliKnown;
    if (const SScreenGroupVInfo* g = CurGroup(id)) return g->preCaliKnown;
    return 0;
}

bool CSenderData::IsRGBWKnownPreCali(unsigned int id) const {
    STORE_LOCK;
    const EFamily f = CurrentFamily();
    // S and Z share this path and both read the Z record, so CurZ would not do: it gives null
    // under the S family. Only the value 1 counts as known; another non-zero value gives false
    // here, though GetCalibrationPreKnowFlag passes it through for Z and V.
    if (f == EFamily::S || f == EFamily::Z) {
        const SNewSenderCardInfo* z = GetNewSenderInfoById(id);
        return z && z->preCaliKnown == 1;
    }
    if (const SScreenGroupVInfo* g = CurGroup(id)) return g->preCaliKnown == 1;
    return false;
}

uint8_t CSenderData::GetRGBWKnownFlagAfterCali(unsigned int id) const {
    STORE_LOCK;
    if (const SNewSenderCardInfo* z = CurZ(id)) return z->colorFlags;  // known after calibration
    if (const SScreenGroupVInfo* g = CurGroup(id)) return g->afterCaliKnown;
    return 0;
}

uint16_t CSenderData::GetHDRSrceenBright(unsigned int id) const {
    STORE_LOCK;
    if (const SNewSenderCardInfo* z = CurZ(id)) return z->colorWord;  // HDR screen brightness
    if (const SScreenGroupVInfo* g = CurGroup(id)) return g->hdrScreenBright;
    return 0;
}

bool CSenderData::IsFreeze(unsigned int id) const {
    CMonitorDetectData copy;
    const SDetectSenderData* m;
    // Passing true keeps the monitor in charge even during a data update, unlike IsSenderOnline.
    // The two can therefore draw on different sources at the same moment. A sender the monitor
    // doesn't know reads as not frozen.
    if (FromMonitor(id, true, copy, m)) return m && m->bLocked;
    STORE_LOCK;
    // Freeze is bit 4 of the S state flags: 0x10 gives true and 0x0F gives false.
    // IsZeroDelayEnable reads bit 3 of the same field.
    if (const SSenderCardInfo* s = CurS(id)) return (s->stateFlags >> 4) & 1;
    if (const SNewSenderCardInfo* z = CurZ(id)) return z->screenFrozen;
    if (const SScreenGroupVInfo* g = CurGroup(id)) return g->freeze != 0;
    return false;
}

bool CSenderData::IsBlackShow(unsigned int id) const {
    CMonitorDetectData copy;
    const SDetectSenderData* m;
    if (FromMonitor(id, true, copy, m)) return m && m->bBlack;
    STORE_LOCK;
    if (const SSenderCardInfo* s = CurS(id)) return !(s->stateFlags & 1);
    if (const SNewSenderCardInfo* z = CurZ(id)) return !z->blackScreen;
    if (const SScreenGroupVInfo* g = CurGroup(id)) return g->black != 0;
    return false;
}

bool CSenderData::IsBetterGrayEnable(unsigned int id) const {
    CMonitorDetectData copy;
    const SDetectSenderData* m;
    if (FromMonitor(id, true, copy, m)) return m && m->bBetterGray;
    STORE_LOCK;
    if (const SSenderCardInfo* s = CurS(id)) return SBetterGray(*s);
    if (const SNewSenderCardInfo* z = CurZ(id)) return z->betterGray != 0;
    if (const SScreenGroupVInfo* g = CurGroup(id)) return g->betterGray != 0;
    return false;
}

bool CSenderData::IsZeroDelayEnable(unsigned int id) const {
    STORE_LOCK;
    if (const SSenderCardInfo* s = CurS(id)) return (s->stateFlags >> 3) & 1;
    if (const SNewSenderCardInfo* z = CurZ(id)) return z->zeroDelay != 0;
    if (const SScreenGroupVInfo* g = CurGroup(id)) return g->zeroDelay != 0;
    return false;
}

bool CSenderData::IsBlackFade(unsigned int id) const {
    CMonitorDetectData copy;
    const SDetectSenderData* m;
    // While monitoring runs the answer is false whatever the store holds; m is not consulted.
    // GetBlackFadeTime, by contrast, does take its value from the monitor record.
    if (FromMonitor(id, true, copy, m)) return false;
    STORE_LOCK;
    if (const SProcessorVInfo* v = CurV(id)) return v->blackFade != 0;
    return false;
}

float CSenderData::GetBlackFadeTime(unsigned int id) const {
    CMonitorDetectData copy;
    const SDetectSenderData* m;
    if (FromMonitor(id, true, copy, m)) return m ? m->fBlackFadeTime : 0.0f;
    STORE_LOCK;
    // The fade time is kept per screen group, while the black-fade switch read by IsBlackFade sits
    // on the processor itself. A processor without a current group can thus report the switch but
    // gives a time of 0.
    if (const SScreenGroupVInfo* g = CurGroup(id)) return g->blackFadeTime;
    return 0.0f;
}

bool CSenderData::IsConnectionFromSender(unsigned int id) const {
    CMonitorDetectData copy;
    const SDetectSenderData* m;
    if (FromMonitor(id, true, copy, m)) return m && m->bCnntFromSender;
    STORE_LOCK;
    if (const SSenderCardInfo* s = CurS(id)) return s->layoutFromProcessor != 0;
    if (const SNewSenderCardInfo* z = CurZ(id)) return z->layoutFromProcessor;
    if (const SProcessorVInfo* v = CurV(id)) return v->cnntFromSender != 0;
    return false;
}

bool CSenderData::IsVideoOutProcessor(unsigned int id) const {
    CMonitorDetectData copy;
    const SDetectSenderData* m;
    // Passing false lets the store answer while monitor data is being updated, so the support flag
    // of the V record is used during that time.
    if (FromMonitor(id, false, copy, m)) return m && m->bVideoOutput;
    STORE_LOCK;
    if (const SProcessorVInfo* v = CurV(id)) return v->support.videoOutput != 0;
    return false;
}

bool CSenderData::IsGenLockEnable(unsigned int id) const {
    // Presence is checked first, since IsSyncSource reads the store alone and would still answer
    // for a sender that the monitor no longer lists.
    if (!IsSenderOnline(id)) return false;
    return IsSyncSource(id);
}

bool CSenderData::IsSyncSource(unsigned int id) const {
    STORE_LOCK;
    const EFamily f = CurrentFamily();
    if (f != EFamily::S && f != EFamily::Z) return false;
    // Both the S and the Z family read the S record here, so a Z sender needs an S record under
    // the same ID to count as a sync source. Just the value 1 in the second byte qualifies.
    const SSenderCardInfo* s = GetSenderInfoById(id);
    return s && s->r4E[1] == 1;
}

bool CSenderData::IsSendMethodBigBag(unsigned int id) const {
    STORE_LOCK;
    const SSenderCardInfo* s = CurS(id);
    return s && s->lineModeFlag != 0;
}

int CSenderData::GetSenderVideoInputType(unsigned int id) const {
    STORE_LOCK;
    if (const SSenderCardInfo* s = CurS(id)) {
        // Automatic switching outranks the stored input and gives 0. The results run against the
        // raw S values: raw 1 gives 1, raw 0 gives 2, and another value gives -1 for unknown.
        if (s->autoSwitch) return 0;
        return s->initInputType == 1 ? 1 : s->initInputType == 0 ? 2 : -1;
    }
    if (const SNewSenderCardInfo* z = CurZ(id)) {
        // As for S, automatic selection is tested first. Without it the Z record has no input
        // number of its own to return, so the answer is derived from a layer.
        if (z->videoInputType) return 0;
        // Layer 0's source names the input: 16 HDMI, 1 DVI.
        const uint8_t source = z->layers[0].layerSource;
        return source == 16 ? 1 : source == 1 ? 2 : -1;
    }
    return -1;
}

uint8_t CSenderData::GetOutputColorDepth(unsigned int id) const {
    STORE_LOCK;
    if (const SSenderCardInfo* s = CurS(id)) {
        // The field is accepted in two notations, a code or the bit count itself: 1 and 10 both
        // give 1, 2 and 12 both give 2. Another value, such as 8, gives 0, which is also the
        // answer for an unknown sender.
        if (s->videoBits == 1 || s->videoBits == 10) return 1;
        if (s->videoBits == 2 || s->videoBits == 12) return 2;
        return 0;
    }
    if (const SNewSenderCardInfo* z = CurZ(id)) return z->outputColorDepth;
    if (const SProcessorVInfo* v = CurV(id))
        return v->outputColorDepth == 10 ? 1 : v->outputColorDepth == 12 ? 2 : 0;
    return 0;
}

float CSenderData::GetSenderTemperature(unsigned int id) const {
    STORE_LOCK;
    if (const SNewSenderCardInfo* z = CurZ(id)) {
        // Status word 2 carries the reading as a float, bit for bit.
        float celsius;
        std::memcpy(&celsius, &z->statusWord2, sizeof(celsius));
        // An arbitrary bit pattern can decode to infinity or to not-a-number. Those become 0, so
        // callers can compare and format the result without testing it first.
        return std::isfinite(celsius) ? celsius : 0.0f;
    }
    if (const SProcessorVInfo* v = CurV(id)) return float(v->temperature);
    return 0.0f;
}

QSize CSenderData::GetCanvasSize(unsigned int id) const {
    STORE_LOCK;
    if (const SNewSenderCardInfo* z = CurZ(id)) return QSize(z->canvasWidth, z->canvasHeight);
    if (const SScreenGroupVInfo* g = CurGroup(id)) return QSize(g->canvasWidth, g->canvasHeight);
    return QSize(0, 0);
}

int CSenderData::GetHeadPhoneVolume(unsigned int id) const {
    STORE_LOCK;
    if (const SNewSenderCardInfo* z = CurZ(id)) return int(z->volume);
    if (const SProcessorVInfo* v = CurV(id)) return v->headphoneVolume;
    return 0;
}

int CSenderData::GetAudioParam1(unsigned int id) const {
    STORE_LOCK;
    if (const SProcessorVInfo* v = CurV(id)) return v->audioParam1;
    return 0;
}

int CSenderData::GetVSyncDelay(unsigned int id) const {
    STORE_LOCK;
    if (const SNewSenderCardInfo* z = CurZ(id)) {
        int32_t delay;
        // The delay is stored as raw bytes, so it is copied into an integer instead of being read
        // through a cast pointer, which could break alignment and aliasing rules. The bytes are
        // taken in the host's order.
        std::memcpy(&delay, z->vsyncDelay, sizeof(delay));
        return delay;
    }
    if (const SProcessorVInfo* v = CurV(id)) return v->vsyncDelay;
    return 0;
}

uint8_t CSenderData::GetSignalBackup(unsigned int id) const {
    STORE_LOCK;
    if (const SNewSenderCardInfo* z = CurZ(id)) return z->signalBackupMode;
    if (const SScreenGroupVInfo* g = CurGroup(id)) return g->signalBackup;
    return 0;
}

bool CSenderData::IsDynamicBrightnessEnabled(unsigned int id) const {
    // IsSenderOnline takes and releases the store lock itself before this method locks again. The
    // record may disappear in between, so the lookups below still have to allow for null. While
    // monitoring answers, presence comes from the monitor but the switch still comes from the
    // store.
    if (!IsSenderOnline(id)) return false;
    STORE_LOCK;
    if (const SNewSenderCardInfo* z = CurZ(id)) return z->dynamicBrightnessEnabled;
    if (const SScreenGroupVInfo* g = CurGroup(id)) return g->dynBrightEnable != 0;
    return false;
}

float CSenderData::GetSenderPortBrightCoef(unsigned int id, int port) const {
    STORE_LOCK;
    const EFamily f = CurrentFamily();
    if (f != EFamily::S && f != EFamily::Z) return 0.0f;
    const SNewSenderCardInfo* z = GetNewSenderInfoById(id);
    // The port is a zero-based index into a table of 64, so 0 to 63 are accepted. A port out of
    // range gives 0, the same as a missing record.
    if (!z || port < 0 || port >= 64) return 0.0f;
    return z->portBrightCoef[port];
}

// ------------------------------------------------------------- Z only

#define Z_FIELD(name, type, field, neutral)                     \
    type CSenderData::name(unsigned int id) const {             \
        STORE_LOCK;                                             \
        const SNewSenderCardInfo* z = GetNewSenderInfoById(id); \
        return z ? type(z->field) : type(neutral);              \
    }

// These getters look up the Z record by ID without asking for the current family, so they answer
// whenever the store has such a record. The last argument is returned when it has none; for
// GetVirtualPixTrace that is 1 and not 0. Each expansion takes the store lock for itself, so two
// calls in a row may see different states of the store.
Z_FIELD(GetNetPortConfig, uint8_t, netPortConfig, 0)
Z_FIELD(GetLowLatencyBoard, uint8_t, lowLatencyBoard, 0)
Z_FIELD(GetVSyncMultiFreq, uint8_t, vsyncMultiFreq, 0)
Z_FIELD(GetVSyncMultiWay, uint8_t, vsyncMultiWay, 0)
Z_FIELD(GetVSyncMultiFlag, uint8_t, vsyncMultiFlag, 0)
Z_FIELD(GetVirtualPixState, uint8_t, virtualPixState, 0)
Z_FIELD(GetVirtualPixTrace, uint8_t, virtualPixTrace, 1)
Z_FIELD(GetVirtualPixExtend, uint8_t, virtualPixExtend, 0)
Z_FIELD(GetCurVSyncLock, uint8_t, vsyncLock, 0)
Z_FIELD(GetIsSupport5GNetPort, bool, supports5GNetPort, 0)
Z_FIELD(GetGostravinchangeStatus, uint8_t, gostravinChange, 0)
Z_FIELD(IsSupportColorTempFlag, bool, supportsColorTempFlag, 0)
// The values last set: no detection answer carries them.
Z_FIELD(GetInternalVsyncFreq, uint32_t, insideVsyncFreq, 0)
Z_FIELD(GetVirtualPixRowOffset, int, virtualPixRowOffset, 0)
Z_FIELD(GetVirtualPixColOffset, int, virtualPixColOffset, 0)
#undef Z_FIELD

bool CSenderData::IsGestrinSupportColorGamut(unsigned int id) const {
    STORE_LOCK;
    // The Z record carries no colour-gamut support byte (models 21 and 54
    // would ask it), so no sender has the gamut.
    (void)id;
    return false;
}

uint32_t CSenderData::GetLowDelayWidth(unsigned int id) const {
    STORE_LOCK;
    // The two failures differ: a family other than Z gives 0, while a Z sender without a record
    // gives 0xFFFFFFFF. Callers that treat the result as a width must rule out the second value.
    if (CurrentFamily() != EFamily::Z) return 0;
    const SNewSenderCardInfo* z = GetNewSenderInfoById(id);
    // The status block's word before the HDR status byte.
    return z ? uint32_t(z->timingWord) : 0xFFFFFFFFu;
}

uint8_t CSenderData::GetTestModeSignalRate(unsigned int id) const {
    STORE_LOCK;
    if (CurrentFamily() != EFamily::Z) return 60;
    if (const SNewSenderCardInfo* z = GetNewSenderInfoById(id)) {
        // The record holds a code and not a rate: 1 means 30 and 2 means 50. A different code, 0
        // included, reads as 60. A detected sender is settled here and never reaches the project's
        // value below.
        switch (z->selfFrameRate) {
            case 1:
                return 30;
            case 2:
                return 50;
            default:
                return 60;
        }
    }
    // Not detected: the frame rate the project keeps for the sender.
    if (g_pProjectData && g_pRuntimeData)
        if (CSender* s = g_pProjectData->GetSender(g_pRuntimeData->GetSenderIndexbyID(id, false))) {
            // The low byte of the project's rate is accepted only if it is one of the three rates
            // that the switch above can return. A kept 50 is returned as it is, while 59 falls
            // through to the default of 60.
            const int rate = s->GetSignalFreq() & 0xFF;
            if (rate == 30 || rate == 50 || rate == 60) return uint8_t(rate);
        }
    return 60;
}

bool CSenderData::IsTModeEnable(unsigned int id) const {
    STORE_LOCK;
    const SNewSenderCardInfo* z = GetNewSenderInfoById(id);
    // Types above 63 are turned away before the lists are searched, so adding a higher model to a
    // list has no effect unless this limit moves as well.
    if (!z || z->senderType > 63) return false;
    // Types in this list qualify by number alone; those in the next one also need the record's
    // supportsTMode. Type 27 therefore passes with that flag clear, while type 16 does not.
    static const int kAlways[] = {27, 28, 29, 37};
    static const int kFirstByte[] = {16, 24, 31, 63};
    // Types 17 and 36 would need a second T-mode support flag, which the Z
    // record does not carry.
    const int t = int(z->senderType);
    const bool qualifies = OneOf(t, kAlways) || (OneOf(t, kFirstByte) && z->supportsTMode);
    if (!qualifies || CurrentFamily() != EFamily::Z) return false;
    // Qualifying is not enough: T mode counts as on only at rate codes 1 and 2, the ones
    // GetTestModeSignalRate reports as 30 and 50.
    return z->selfFrameRate == 1 || z->selfFrameRate == 2;
}

// ------------------------------------------------------------- V only

uint8_t CSenderData::GetDeviceMode(unsigned int id) const {
    STORE_LOCK;
    // This getter and the next three look the V record up by ID alone. The ones from
    // GetSignalAbnormal on go through CurV and answer only while V is the current family.
    const SProcessorVInfo* v = GetProcessorVinfoById(id);
    return v ? v->deviceMode : 0;
}

uint8_t CSenderData::GetFiberMode(unsigned int id) const {
    STORE_LOCK;
    const SProcessorVInfo* v = GetProcessorVinfoById(id);
    return v ? v->fiberMode : 0;
}

uint8_t CSenderData::GetVideoOutputMode(unsigned int id) const {
    STORE_LOCK;
    const SProcessorVInfo* v = GetProcessorVinfoById(id);
    return v ? v->videoOutputMode : 0;
}

int CSenderData::GetValidGroupCount(unsigned int id) const {
    STORE_LOCK;
    const SProcessorVInfo* v = GetProcessorVinfoById(id);
    return v ? v->groupCount : 0;
}

bool CSenderData::GetSignalAbnormal(unsigned int id) const {
    STORE_LOCK;
    const SProcessorVInfo* v = CurV(id);
    return v && v->signalAbnormal != 0;
}

bool CSenderData::GetEnablePortBright(unsigned int id) const {
    STORE_LOCK;
    const SProcessorVInfo* v = CurV(id);
    return v && v->portBrightEnable != 0;
}

uint8_t CSenderData::OutputPortSpeed(unsigned int id) const {
    STORE_LOCK;
    const SProcessorVInfo* v = CurV(id);
    return v ? v->outputPortSpeed : 0;
}

uint16_t CSenderData::GetPortGroupBright(unsigned int id, int group) const {
    STORE_LOCK;
    const SProcessorVInfo* v = CurV(id);
    // Groups are numbered from 0, so 0 to 15 index the table of 16. A result of 0 can mean a bad
    // group, no record or a real brightness of 0.
    if (!v || group < 0 || group >= 16) return 0;
    return v->portGroups[group].brightness;
}

// ------------------------------------------------------------- records

bool CSenderData::GetSenderColorTemp(unsigned int id, SHwColorTemp& out) const {
    // The online check runs before the lock and may be answered by the monitor, but the values
    // always come from the store. Being online is thus no promise of a record here, and the method
    // can still return false at the end.
    if (!IsSenderOnline(id)) return false;
    STORE_LOCK;
    if (const SSenderCardInfo* s = CurS(id)) {
        const int h = s->colorTemp[0], l = s->colorTemp[1];
        // The two bytes form a number with the high byte first: 25 and 100 give 25 * 256 + 100 =
        // 6500. Two bytes of 255 would give 65535 and are read as 6500 instead. Neither bEnable
        // nor tempFlag is written for an S sender, so the caller's values stay in them.
        out.colorTemp = h == 255 && l == 255 ? 6500 : h == 0 && l == 0 ? 0 : uint16_t(h * 256 + l);
        out.gainR = s->colorGains[0];
        out.gainG = s->colorGains[1];
        out.gainB = s->colorGains[2];
        return true;
    }
    if (const SNewSenderCardInfo* z = CurZ(id)) {
        // For Z, bEnable is left alone and tempFlag is written only if the record says the flag is
        // supported. A caller that reads either one should set it beforehand.
        out.colorTemp = z->colorTemperature;
        // Z gains are fractions and are scaled to a byte: 1.0 gives 255, and 0.5 gives 127.5,
        // which rounds to 128. The cast to uint8_t keeps just the low eight bits, so this relies
        // on gains between 0 and 1.
        out.gainR = uint8_t(RoundHalfAway(double(z->colorTempGains[0]) * 255.0));
        out.gainG = uint8_t(RoundHalfAway(double(z->colorTempGains[1]) * 255.0));
        out.gainB = uint8_t(RoundHalfAway(double(z->colorTempGains[2]) * 255.0));
        // The flag byte as stored; a clear byte below 2000 K still counts as set.
        if (z->supportsColorTempFlag)
            out.tempFlag = z->colorTempEnabled || z->colorTemperature < 2000 ? 1 : 0;
        return true;
    }
    if (const SScreenGroupVInfo* g = CurGroup(id)) {
        out.bEnable = g->colorTempSwitch;
        out.colorTemp = g->colorTemp;
        // Group gains count in ten-thousandths: 10000 gives 255 and 5000 gives 127.5, rounded to
        // 128. Dividing by a floating-point 10000.0 keeps the fraction until the rounding.
        out.gainR = uint8_t(RoundHalfAway(g->gains[0] * 255.0 / 10000.0));
        out.gainG = uint8_t(RoundHalfAway(g->gains[1] * 255.0 / 10000.0));
        out.gainB = uint8_t(RoundHalfAway(g->gains[2] * 255.0 / 10000.0));
        return true;
    }
    return false;
}

bool CSenderData::GetPictureAdjustParam(unsigned int id, SHwPictureAdjust& out) const {
    if (!IsSenderOnline(id)) return false;
    STORE_LOCK;
    if (const SSenderCardInfo* s = CurS(id)) {
        // Detect reply 0x171 is the mode byte, then hue, saturation,
        // brightness compensation and contrast as the sender sent them.
        out.bEnable = s->r171;
        // The four values lie one after another as raw four-byte floats, at offsets 0, 4, 8 and
        // 12. They are copied bytewise because a byte array promises no alignment for a float.
        std::memcpy(&out.hue, s->r172, 4);
        std::memcpy(&out.saturation, s->r172 + 4, 4);
        std::memcpy(&out.brightComp, s->r172 + 8, 4);
        std::memcpy(&out.contrast, s->r172 + 12, 4);
        return true;
    }
    if (const SNewSenderCardInfo* z = CurZ(id)) {
        // The mode byte, then hue, saturation, brightness compensation and
        // contrast as the sender sent them.
        out.bEnable = z->pictureMode;
        std::memcpy(&out.hue, z->pictureAdjust[0], 4);
        std::memcpy(&out.saturation, z->pictureAdjust[1], 4);
        std::memcpy(&out.brightComp, z->pictureAdjust[2], 4);
        std::memcpy(&out.contrast, z->pictureAdjust[3], 4);
        return true;
    }
    if (const SScreenGroupVInfo* g = CurGroup(id)) {
        // A V group has no mode byte to pass on, so the adjustment is reported as enabled whenever
        // a group is found.
        out.bEnable = 1;
        // A group keeps scaled numbers instead of floats, and the scales differ: a hue of 512
        // gives 0.5, a saturation of 150 gives 1.5. Brightness compensation is passed on without
        // scaling.
        out.hue = float(g->hue) / 1024.0f;
        out.saturation = float(g->saturation) / 100.0f;
        out.brightComp = g->brightComp;
        out.contrast = float(g->contrast) / 100.0f;
        return true;
    }
    return false;
}

namespace {

bool PickLxy(const SHwLXY (&colors)[4], int type, SHwLXY* out) {
    // The type picks one of the four colours, 0 to 3. A null target or another type returns false
    // before anything is written.
    if (!out || type < 0 || type > 3) return false;
    *out = colors[type];
    return true;
}

// Four groups of luminance, x and y as the sender sent them.
bool PickLxy(const uint8_t (&groups)[4][12], int type, SHwLXY* out) {
    if (!out || type < 0 || type > 3) return false;
    // Each group is 12 bytes: luminance at 0, x at 4 and y at 8. The fields are copied one by one,
    // so the result doesn't depend on how SHwLXY lays out its members.
    std::memcpy(&out->lumi, &groups[type][0], 4);
    std::memcpy(&out->x, &groups[type][4], 4);
    std::memcpy(&out->y, &groups[type][8], 4);
    return true;
}

}  // namespace

bool CSenderData::GetCaliPreRGBWLxy(unsigned int id, int type, SHwLXY* out) const {
    STORE_LOCK;
    // The type of the array passed in selects the PickLxy overload, so typed colours and raw byte
    // groups share one call form. GetAfterCaliRGBWLxy works the same way on the values taken after
    // calibration.
    if (const SNewSenderCardInfo* z = CurZ(id)) return PickLxy(z->rgbwBeforeCali, type, out);
    if (const SScreenGroupVInfo* g = CurGroup(id)) return PickLxy(g->preCali, type, out);
    return false;
}

bool CSenderData::GetAfterCaliRGBWLxy(unsigned int id, int type, SHwLXY* out) const {
    STORE_LOCK;
    if (const SNewSenderCardInfo* z = CurZ(id)) return PickLxy(z->rgbwAfterCali, type, out);
    if (const SScreenGroupVInfo* g = CurGroup(id)) return PickLxy(g->afterCali, type, out);
    return false;
}

bool CSenderData::GetHDRColorSpaceCustomData(unsigned int id, float* out) const {
    // The caller must supply room for eight floats; only null can be detected here.
    if (!out) return false;
    STORE_LOCK;
    // The Z record's custom colour space: eight floats in its two colour blocks.
    if (const SNewSenderCardInfo* z = CurZ(id)) {
        // The first block fills out[0] to out[3] and the second starts at out[4]. Swapping them or
        // changing a block's size would shift the coordinates or overrun the caller's array.
        std::memcpy(out, z->colorBlock1, sizeof z->colorBlock1);
        std::memcpy(out + 4, z->colorBlock2, sizeof z->colorBlock2);
        return true;
    }
    const SScreenGroupVInfo* g = CurGroup(id);
    if (!g) return false;
    std::copy(g->customColorSpace, g->customColorSpace + 8, out);
    return true;
}

bool CSenderData::GetHDRColorAndBrightInfo(unsigned int id, SHwHDRColorBright& out) const {
    STORE_LOCK;
    // V is refused outright, but S is not: under that family the Z record is still looked up by ID
    // and used if there is one.
    if (CurrentFamily() == EFamily::V) return false;
    const SNewSenderCardInfo* z = GetNewSenderInfoById(id);
    if (!z) return false;
    // k stays within 0 to 3 and the target is never null, so PickLxy cannot fail here and its
    // result is ignored.
    for (int k = 0; k < 4; ++k) PickLxy(z->rgbwAfterCali, k, &out.colors[k]);
    out.bUseDefault = z->colorFlags == 0 ? 1 : 0;  // not known after calibration
    return true;
}

bool CSenderData::GetSenderDMXInfo(unsigned int id, SHwSenderDMX& out) const {
    if (!IsSenderOnline(id)) return false;
    STORE_LOCK;
    if (const SSenderCardInfo* sr = CurS(id)) {
        // The S part is the record's block: switches, spare, five entries of
        // channel, minimum, maximum, then five channels.
        const SSenderDMXBlock& b = sr->dmx;
        SHwSenderDMXS& d = out.s;
        // Clearing first gives a defined value to members and padding that the assignments below
        // don't reach. The Z part does the same.
        std::memset(&d, 0, sizeof(d));
        d.sFuncFlags = b.funcFlags;
        d.spare = b.spare;
        // The order of these pointers is the mapping: block entries 0 to 4 go to brightness, the
        // three colours and colour temperature. Reordering them would silently swap channels.
        SHwDMXChannel* entries[5] = {&d.bright, &d.color[0], &d.color[1], &d.color[2],
                                     &d.colorTemp};
        for (int k = 0; k < 5; ++k)
            *entries[k] = {b.groups[k].word, b.groups[k].byte1, b.groups[k].byte2};
        d.channel5 = b.params[0];
        d.channel6 = b.params[1];
        // The test-mode channel sits in the middle of the five, at index 2, with channels 5 and 6
        // before it and 7 and 8 after it.
        d.testModeChannel = b.params[2];
        d.channel7 = b.params[3];
        d.channel8 = b.params[4];
        return true;
    }
    if (const SNewSenderCardInfo* z = CurZ(id)) {
        // The Art-Net answer: address, function bits, then brightness, the
        // three colours and the colour temperature as channel, maximum and
        // minimum, then the test-mode channel.
        SHwSenderDMXZ& d = out.z;
        std::memset(&d, 0, sizeof(d));
        d.portAddress = z->artnetUniverse;
        // The stored flags are reduced to 0 or 1, so a flag byte of 4 becomes 1 and the target
        // gets no other value.
        d.bBright = z->dmxFlags[0] ? 1 : 0;
        d.bColor = z->dmxFlags[1] ? 1 : 0;
        d.bColorTemp = z->dmxFlags[2] ? 1 : 0;
        d.bTestMode = z->dmxFlags[3] ? 1 : 0;
        SHwDMXChannel* entries[4] = {&d.bright, &d.color[0], &d.color[1], &d.color[2]};
        for (int k = 0; k < 4; ++k) {
            // The entry's first byte is the maximum and its second the minimum, so the members are
            // assigned by name; a positional list could exchange the two limits unnoticed.
            entries[k]->channel = z->presetEntries[k].presetWord;
            entries[k]->maximum = z->presetEntries[k].presetByte0;
            entries[k]->minimum = z->presetEntries[k].presetByte1;
        }
        // Colour temperature is the fifth channel but lies outside presetEntries, in fields of its
        // own, so the loop above stops at four.
        d.colorTemp.channel = z->presetNameWord;
        d.colorTemp.maximum = z->artnetByte0;
        d.colorTemp.minimum = z->artnetByte1;
        d.testModeChannel = z->artnetWord;
        return true;
    }
    return false;
}

bool CSenderData::GetSender3DInfo(unsigned int id, SHwSender3D& out) const {
    if (!IsSenderOnline(id)) return false;
    STORE_LOCK;
    const EFamily f = CurrentFamily();
    // There are two ways to qualify. Support for the new 3D is enough for Z and V; without it,
    // only a Z sender that has supports3D set and is none of the three excluded types goes on. A V
    // sender without new 3D stops here.
    if (!IsSupportNew3D(id)) {
        if (f != EFamily::Z) return false;
        const SNewSenderCardInfo* z = GetNewSenderInfoById(id);
        if (!z || z->senderType == SEND_CARD_TYPE_Gestrin ||
            z->senderType == SEND_CARD_TYPE_GestrinEx || z->senderType == SEND_CARD_TYPE_Irvasco ||
            !z->supports3D)
            return false;
    }
    if (f == EFamily::V) {
        const SScreenGroupVInfo* g = CurGroup(id);
        if (!g) return false;
        // A V group already keeps the settings in the output's form, so they are copied whole,
        // whereas the Z path below builds them field by field.
        out = g->threeD;
        return true;
    }
    const SNewSenderCardInfo* z = GetNewSenderInfoById(id);
    if (!z) return false;
    // A non-zero mode byte is 3D on; the record carries one offset and no
    // placement number apart from that.
    out.bEnable3D = z->mode3D != 0;
    out.bRightFirst = z->order3D != 0;
    out.delayTime = z->delay3D;
    out.mode = 0;
    out.xOffset = z->offset3D;
    out.yOffset = 0;
    // Of the eight right-eye entries only sourceType is written; their other members keep what the
    // caller had in them.
    for (int k = 0; k < 8; ++k) out.rightEyeInputNumber[k].sourceType = z->rightEye3D[k];
    return true;
}

namespace {

// Names the grading tool whose support byte GradingSupported should read, so that one helper can
// serve three getters.
enum class EGrading { Cube, Curve, Lut };

}  // namespace

// The helper takes no lock, so the caller must hold the store lock across this call and its own
// use of the record. A missing record counts as unsupported. Without isV the Z record is
// consulted, whichever other family is current.
static bool GradingSupported(const CSenderData& store, bool isV, unsigned int id, EGrading kind) {
    if (isV) {
        const SProcessorVInfo* v = store.GetProcessorVinfoById(id);
        if (!v) return false;
        return kind == EGrading::Cube    ? v->support.colorCube != 0
               : kind == EGrading::Curve ? v->support.colorCurve != 0
                                         : v->support.lut3D != 0;
    }
    const SNewSenderCardInfo* z = store.GetNewSenderInfoById(id);
    if (!z) return false;
    return kind == EGrading::Cube    ? z->supportsColorCube != 0
           : kind == EGrading::Curve ? z->supportsColorCurve != 0
                                     : z->supports3DLUT != 0;
}

bool CSenderData::GetSenderColorCubeInfo(unsigned int id, SSender14WayColorInfo& out) const {
    if (!IsSenderOnline(id)) return false;
    STORE_LOCK;
    if (!GradingSupported(*this, CurrentFamily() == EFamily::V, id, EGrading::Cube)) return false;
    const SNewSenderCardInfo* z = GetNewSenderInfoById(id);
    if (!z) return false;
    out = z->colorCubeInfo;
    return true;
}

bool CSenderData::GetSenderColorCurveInfo(unsigned int id, SSenderColorCurveInfo& out) const {
    if (!IsSenderOnline(id)) return false;
    STORE_LOCK;
    if (!GradingSupported(*this, CurrentFamily() == EFamily::V, id, EGrading::Curve)) return false;
    const SNewSenderCardInfo* z = GetNewSenderInfoById(id);
    if (!z) return false;
    // The copy below takes its length from the destination, so the two blocks must match exactly;
    // a smaller source would be read past its end. The assertion stops the build if one of them
    // changes size alone.
    static_assert(sizeof(z->colorCurveInfo) == sizeof(out.bytes), "colour-curve block");
    std::memcpy(out.bytes, &z->colorCurveInfo, sizeof(out.bytes));
    return true;
}

bool CSenderData::GetSender3DLUTInfo(unsigned int id, SSenderVideo3DLUT& out) const {
    if (!IsSenderOnline(id)) return false;
    STORE_LOCK;
    if (!GradingSupported(*this, CurrentFamily() == EFamily::V, id, EGrading::Lut)) return false;
    const SNewSenderCardInfo* z = GetNewSenderInfoById(id);
    if (!z) return false;
    // The LUT states and names; the record keeps no table.
    out = SSenderVideo3DLUT();
    // Here the length comes from the source, so it is enough that the block fits. The output was
    // reset just before, so bytes beyond the copied block don't keep a previous call's data.
    static_assert(sizeof(z->lut3DInfo) <= sizeof(out.bytes), "3D LUT block");
    std::memcpy(out.bytes, &z->lut3DInfo, sizeof(z->lut3DInfo));
    return true;
}

bool CSenderData::GetPeakBrightnessCoef(unsigned int id, SHWPeakBrightnessCoefTable& out) const {
    STORE_LOCK;
    // For V, switch, sharpening and strength come from the group, and adjCoef is not written. A
    // caller that reads those coefficients must know the family or fill them in first.
    if (CurrentFamily() == EFamily::V) {
        const SScreenGroupVInfo* g = CurGroup(id);
        if (!g) return false;
        out.bSharpen = g->dynBrightSharpen;
        out.bEnable = g->dynBrightEnable;
        out.strength = g->dynBrightStrength;
        return true;
    }
    const SNewSenderCardInfo* z = GetNewSenderInfoById(id);
    if (!z) return false;
    out.bSharpen = z->peakBrightnessEnabled ? 1 : 0;
    out.bEnable = z->dynamicBrightnessEnabled ? 1 : 0;
    // The stored Z coefficient is halved to give the strength, so 100 is reported as 50. A V
    // group's strength is passed on unscaled.
    out.strength = z->peakBrightnessCoef / 2;
    for (int k = 0; k < 4; ++k) out.adjCoef[k] = z->peakBrightnessAdjCoef[k];
    return true;
}

bool CSenderData::GetInputAudio(unsigned int id, SSignalPosInfo& out) const {
    STORE_LOCK;
    if (CurrentFamily() == EFamily::V) {
        static const uint32_t kModels[] = {SENDER_TYPE_YARROWIN,     SENDER_TYPE_WENDROVEL,
                                           SENDER_TYPE_TREVASSIN,    SENDER_TYPE_YALLORIN,
                                           SENDER_TYPE_LORVENNE_PRO, SENDER_TYPE_NESTROVAN,
                                           SENDER_TYPE_LAMMERIN,     SENDER_TYPE_UMBREVAN};
        const SProcessorVInfo* v = GetProcessorVinfoById(id);
        // Audio input is answered for the listed V models alone. An unlisted model returns false
        // with out untouched, just like a missing record.
        if (!v || !OneOf(uint32_t(v->processorType), kModels)) return false;
        out.slotNum = int(v->audioSource.slotNum);
        out.boardType = v->audioSource.boardType;
        out.boardIndex = v->audioSource.boardIndex;
        out.sourceType = int(v->audioSource.sourceType);
        out.sourceIndex = v->audioSource.sourceIndex;
        return true;
    }
    const SNewSenderCardInfo* z = GetNewSenderInfoById(id);
    // The supportsInputAudio flag is asked for one card type only; other types pass once a record
    // exists. On this path only sourceType is written, so slot, board and source index keep the
    // caller's values, whereas V fills in all five.
    if (!z || (z->senderType == SEND_CARD_TYPE_Mystrel && !z->supportsInputAudio)) return false;
    out.sourceType = z->inputAudio;
    return true;
}

bool CSenderData::GetCustomTestRGB(unsigned int id, SHwCustomerRGB& out) const {
    STORE_LOCK;
    // An S sender reports success without writing the colours, so out keeps whatever the caller
    // put in it.
    if (CurS(id)) return true;
    if (const SNewSenderCardInfo* z = CurZ(id)) {
        out.red = z->customTestRGB[0];
        out.green = z->customTestRGB[1];
        out.blue = z->customTestRGB[2];
        return true;
    }
    if (const SScreenGroupVInfo* g = CurGroup(id)) {
        out.red = g->customTestRGB[0];
        out.green = g->customTestRGB[1];
        out.blue = g->customTestRGB[2];
        return true;
    }
    return false;
}

bool CSenderData::GetHotBackupInfo(unsigned int id, SInputVideoHotBackup& out) const {
    STORE_LOCK;
    const SProcessorVInfo* v = CurV(id);
    // Only one processor model gets past this point. For the others the method returns false and
    // leaves out as it was, including its list of pairs.
    if (!v || uint32_t(v->processorType) != SENDER_TYPE_YALLORIN) return false;
    out.enable = v->hotBackup.value1;
    out.count = v->hotBackup.value2;
    // Pairs are appended below, so a reused output would otherwise keep the entries of the
    // previous call.
    out.pairs.clear();
    // Entry: pair number at 0, its switch at 1, main position at 4, backup
    // position at 32.
    auto side = [](const uint8_t* at, SInputVideoBackupSide& to) {
        int32_t v5[5];
        // Each side is five 32-bit integers, 20 bytes in all: the main position covers bytes 4 to
        // 23 of the entry and the backup 32 to 51. Copying them into a local array avoids reading
        // integers from an address that may be unaligned.
        std::memcpy(v5, at, sizeof(v5));
        to.slotNum = v5[0];
        to.boardType = v5[1];
        to.boardIndex = v5[2];
        to.sourceType = v5[3];
        to.sourceIndex = v5[4];
    };
    for (const SHwInputVideoBackupPair& e : v->hotBackup.pairs) {
        SInputVideoBackupPair pair;
        pair.id = e.bytes[0];
        pair.bEnable = e.bytes[1] != 0;
        side(e.bytes + 4, pair.main);
        side(e.bytes + 32, pair.backup);
        out.pairs.append(pair);
    }
    return true;
}

// ------------------------------------------------------------- feature rules

bool CSenderData::IsSupportHDR(unsigned int id) const {
    STORE_LOCK;
    // For Z, the support byte and the model list must both agree, so a model missing here reads as
    // unsupported even with the byte set. A new Z model has to be added to this list; V relies on
    // the flag in its record alone.
    static const int kModels[] = {17, 35, 36, 44, 46, 53, 62, 68, 73};
    if (const SNewSenderCardInfo* z = CurZ(id))
        return z->supportsHDR != 0 && OneOf(z->senderType, kModels);
    if (const SProcessorVInfo* v = CurV(id)) return v->support.hdr != 0;
    return false;
}

bool CSenderData::IsSupportExactColor(unsigned int id) const {
    STORE_LOCK;
    // The exact-colour list is separate from the HDR one, and neither contains the other: 17 and
    // 36 appear only there, 50 and 51 only here. IsHDRDynamicCalibrationEnable depends on this
    // list too, not on the HDR list.
    static const int kModels[] = {35, 44, 46, 50, 51, 53, 59, 61, 62, 63, 65, 66, 68, 69, 73};
    if (const SNewSenderCardInfo* z = CurZ(id))
        return z->supportsExactColor != 0 && OneOf(z->senderType, kModels);
    if (const SProcessorVInfo* v = CurV(id)) return v->support.exactColor != 0;
    return false;
}

bool CSenderData::IsSupportNew3D(unsigned int id) const {
    STORE_LOCK;
    if (const SNewSenderCardInfo* z = CurZ(id)) return z->supportsNew3D != 0;
    if (const SProcessorVInfo* v = CurV(id)) {
        const uint32_t t = uint32_t(v->processorType);
        // These two models lose the new 3D in any device mode other than 0, even if the support
        // flag is set. Other V models are judged by the flag alone.
        if ((t == SENDER_TYPE_YALLORIN || t == SENDER_TYPE_LORVENNE_PRO) && v->deviceMode != 0)
            return false;
        return v->support.new3D != 0;
    }
    return false;
}
