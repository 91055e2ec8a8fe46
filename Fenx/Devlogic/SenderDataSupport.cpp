// Which features a sender offers, from the support bytes and model codes of
// its record.
#include <algorithm>

#include "DeviceManagerLock.h"
#include "DevlogicGlobal.h"
#include "FeedstageLogic.h"
#include "Monitor/MonitorDetectData.h"
#include "RuntimeData.h"
#include "SenderData.h"
#include "SenderSupport.h"
#include "SendCardTypeDefine.h"

namespace {

// Declares a scoped lock under a fixed name, so it lasts to the closing brace and can stand once
// per block. Take it before fetching a Z, V or S record, and finish reading the record inside the
// same block.
#define STORE_LOCK CDeviceManagerLock storeLock(DevlogicDeviceManager())

// The array length is deduced from the list, so a model code can be added to a caller's list
// without touching a count. The value is cast to the element type before the search, so both sides
// of each comparison have the same signedness.
template <typename T, typename U, size_t N>
bool OneOf(T value, const U (&list)[N]) {
    return std::find(std::begin(list), std::end(list), static_cast<U>(value)) != std::end(list);
}

// A null record counts as no match, so callers can pass a lookup result straight in. The cast to
// unsigned matches the constants' use elsewhere here.
bool IsType(const SProcessorVInfo* v, uint32_t type) {
    return v && uint32_t(v->processorType) == type;
}

}  // namespace

// A Z byte answered on Z sets, a V byte on V sets; false otherwise.
#define ZV_SUPPORT(name, zExpr, vExpr, online)           \
    bool CSenderData::name(unsigned int id) const {      \
        if (online && !IsSenderOnline(id)) return false; \
        STORE_LOCK;                                      \
        if (const SNewSenderCardInfo* z = CurZ(id)) {    \
            (void)z;                                     \
            return (zExpr);                              \
        }                                                \
        if (const SProcessorVInfo* v = CurV(id)) {       \
            (void)v;                                     \
            return (vExpr);                              \
        }                                                \
        return false;                                    \
    }

// The last argument of a row says whether an offline sender is refused, which happens before the
// lock is taken; rows with false answer from the record alone. The Z record is looked up first and
// ends the search, so a row with a plain false there, such as IsSupportSceneCycle, refuses Z sets
// without reading the V record. Some rows need more than the byte: IsSupportHLG wants a set byte
// and one of three models, while IsSupport3D wants a set byte and a model outside its three
// exceptions.
ZV_SUPPORT(IsSupportSharpenAdjust, z->supportsSharpenAdjust != 0, v->support.sharpen != 0, true)
ZV_SUPPORT(IsSupportDynamicBrightness, z->supportsDynamicBrightness != 0, v->support.sharpen != 0,
           true)
ZV_SUPPORT(IsSupportHLG,
           z->supportsHLG != 0 && (z->senderType == SEND_CARD_TYPE_VerrandelPRO ||
                                   z->senderType == SEND_CARD_TYPE_Corvellin ||
                                   z->senderType == SEND_CARD_TYPE_KaldrinPro),
           v->support.hdr != 0, false)
ZV_SUPPORT(IsSupport3D,
           z->supports3D != 0 && z->senderType != SEND_CARD_TYPE_Gestrin &&
               z->senderType != SEND_CARD_TYPE_GestrinEx && z->senderType != SEND_CARD_TYPE_Irvasco,
           false, false)
ZV_SUPPORT(IsSupport10BitAnd12Bit, z->supports10And12Bit != 0,
           v->support.videoBit != 0 && uint32_t(v->processorType) != SENDER_TYPE_QUARRIN, false)
ZV_SUPPORT(IsSupportFixFrame, z->supportsFixFrame != 0, false, false)
ZV_SUPPORT(IsSupportLowLatencyBoard, z->supportsLowLatencyBoard != 0, false, true)
ZV_SUPPORT(IsSupportSceneCycle, false, v->support.sceneCycle != 0, false)
ZV_SUPPORT(IsSupportSignalLowDelay, false, v->support.signalLowDelay != 0, true)
ZV_SUPPORT(IsSupportZeroFrameDelay, false, v->support.zeroFrameDelay != 0, true)
ZV_SUPPORT(IsSupportEDIDColorSpace, false, v->support.edidColorSpace != 0, false)
ZV_SUPPORT(IsSupportPartRefactory, false, v->support.partialReset != 0, false)
ZV_SUPPORT(IsSupportFadeSwitch, false, v->support.fadeSwitch != 0, false)
ZV_SUPPORT(IsSupportVirtualPix, z->supportsVirtualPix != 0, false, true)
ZV_SUPPORT(IsSupportVirtualPixOffset, z->supportsVirtualPixOffset != 0, false, true)
ZV_SUPPORT(IsSupportVirtualPixTrace, z->supportsVirtualPixTrace != 0, false, true)
ZV_SUPPORT(IsSupportWorkMode, false, IsType(v, SENDER_TYPE_YALLORIN), true)
ZV_SUPPORT(IsSupportFiberWorkMode, false, IsType(v, SENDER_TYPE_YALLORIN), true)
ZV_SUPPORT(IsSupportHDMIOutput, false, IsType(v, SENDER_TYPE_YALLORIN), true)
ZV_SUPPORT(IsSupportHotBackup, false,
           IsType(v, SENDER_TYPE_ULVESTRA) || IsType(v, SENDER_TYPE_YALLORIN), true)
ZV_SUPPORT(IsSupportSplitNetPort,
           z->supportsSplitNetPort != 0 && (z->senderType == SEND_CARD_TYPE_KaldrinPro ||
                                            z->senderType == SEND_CARD_TYPE_KaldrinPro_U ||
                                            z->senderType == SEND_CARD_TYPE_KaldrinPro_VBO),
           false, false)
ZV_SUPPORT(IsSupportSelectMultiFreq,
           z->supportsSelectMultiFreq != 0 && z->senderType != SEND_CARD_TYPE_Lorvenne &&
               z->senderType != SEND_CARD_TYPE_Mystrel,
           IsType(v, SENDER_TYPE_YALLORIN) || v->support.selectFrequency != 0, false)
#undef ZV_SUPPORT

// The Z list whatever the family (an S set finds nothing there), or the V
// byte on V sets.
#define ZLIST_SUPPORT(name, field, vExpr, online)                 \
    bool CSenderData::name(unsigned int id) const {               \
        if (online && !IsSenderOnline(id)) return false;          \
        STORE_LOCK;                                               \
        if (CurrentFamily() == EFamily::V) {                      \
            const SProcessorVInfo* v = GetProcessorVinfoById(id); \
            return (vExpr);                                       \
        }                                                         \
        const SNewSenderCardInfo* z = GetNewSenderInfoById(id);   \
        return z && z->field != 0;                                \
    }

ZLIST_SUPPORT(IsSupportColorCube, supportsColorCube, v && v->support.colorCube != 0, true)
ZLIST_SUPPORT(IsSupportColorCurve, supportsColorCurve, v && v->support.colorCurve != 0, true)
ZLIST_SUPPORT(IsSupport3DLUT, supports3DLUT, v && v->support.lut3D != 0, true)
ZLIST_SUPPORT(IsSupportFrameRemapping, supportsFrameRemapping, v && v->support.frameRemap != 0,
              true)
ZLIST_SUPPORT(IsSupportGenLock, supportsGenLock, ((void)v, true), false)
ZLIST_SUPPORT(IsSupportXYOffset, supportsXYOffset, ((void)v, true), false)
#undef ZLIST_SUPPORT

bool CSenderData::IsSupportDeseam(unsigned int id) const {
    STORE_LOCK;
    // The family is not asked, only the Z list. An id without a record there gives null and so
    // false.
    const SNewSenderCardInfo* z = GetNewSenderInfoById(id);
    return z && z->supportsDeseam != 0;
}

// Two sources can answer, in a fixed order: the monitor's data first, then the stored record of
// the sender.
bool CSenderData::IsSupportSaveProject(unsigned int id) const {
    CMonitorDetectData copy;
    const SDetectSenderData* m;
    // Once FromMonitor returns true its answer is final: a null m means false and the store is not
    // asked. The lock is taken only after this call has returned without an answer.
    if (FromMonitor(id, false, copy, m)) return m && m->bSupportSaveProject;
    STORE_LOCK;
    // Both the start and the size of the project area must be non-zero. A start of 4096 with a
    // size of 0 gives false, and so does an area that starts at 0.
    if (const SNewSenderCardInfo* z = CurZ(id))
        return z->projectAreaStart != 0 && z->projectAreaSize != 0;
    if (const SProcessorVInfo* v = CurV(id)) return v->support.saveProject != 0;
    return false;
}

bool CSenderData::IsSupportBetterGray(unsigned int id) const {
    if (!IsSenderOnline(id)) return false;
    STORE_LOCK;
    // The S record carries no better-grey support byte.
    if (CurS(id)) return false;
    // For a Z sender that is online, having a record is enough; no support byte or model code is
    // read.
    if (CurZ(id)) return true;
    // The test is inverted: the feature is offered when the videoOutput byte is 0, and a byte of 1
    // gives false.
    if (const SProcessorVInfo* v = CurV(id)) return v->support.videoOutput == 0;
    return false;
}

bool CSenderData::IsSupportVSyncDelay(unsigned int id) const {
    STORE_LOCK;
    // The V branch returns in every case, so a V set with no record for the id gives false instead
    // of falling through to the Z model list.
    if (CurrentFamily() == EFamily::V) {
        const SProcessorVInfo* v = GetProcessorVinfoById(id);
        return v && v->support.vsyncDelay != 0;
    }
    // Outside the V family the model code alone decides. A record with code 35 gives true and one
    // with code 36 gives false, whatever its support bytes hold.
    static const int kModels[] = {17, 27, 28, 29, 35, 44, 46, 68};
    const SNewSenderCardInfo* z = GetNewSenderInfoById(id);
    return z && OneOf(z->senderType, kModels);
}

bool CSenderData::IsSupportSplitLine(unsigned int id) const {
    STORE_LOCK;
    // On Z sets the list narrows the byte: a model outside it is refused even with
    // supportsSplitLine set, and a listed model still needs the byte.
    static const int kZModels[] = {35, 44, 46, 51, 66, 68, 69};
    if (const SNewSenderCardInfo* z = CurZ(id))
        return z->supportsSplitLine != 0 && OneOf(z->senderType, kZModels);
    if (const SProcessorVInfo* v = CurV(id)) {
        static const uint32_t kVModels[] = {
            SENDER_TYPE_YARROWIN,  SENDER_TYPE_XANTREL,  SENDER_TYPE_XANTREL_7U,
            SENDER_TYPE_WENDROVEL, SENDER_TYPE_ULVESTRA, SENDER_TYPE_ROSTAVEL_PRO,
            SENDER_TYPE_TREVASSIN, SENDER_TYPE_QUARRIN,  SENDER_TYPE_NESTROVAN,
            SENDER_TYPE_LAMMERIN,  SENDER_TYPE_UMBREVAN};
        const uint32_t t = uint32_t(v->processorType);
        // SENDER_TYPE_YALLORIN is kept out of the list because its answer depends on the device
        // mode: mode 1 gives false, any other mode true. Adding it to the list would bypass that
        // test.
        return OneOf(t, kVModels) || (t == SENDER_TYPE_YALLORIN && v->deviceMode != 1);
    }
    return false;
}

// The model alone decides for both families. No support byte is read and the sender need not be
// online, so a new model gets the feature only by being added here.
bool CSenderData::IsSupportSignalBackup(unsigned int id) const {
    STORE_LOCK;
    if (const SNewSenderCardInfo* z = CurZ(id))
        return z->senderType == SEND_CARD_TYPE_Selvadon ||
               z->senderType == SEND_CARD_TYPE_Rammoren ||
               z->senderType == SEND_CARD_TYPE_Valdorin ||
               z->senderType == SEND_CARD_TYPE_Kesterval;
    if (const SProcessorVInfo* v = CurV(id)) {
        static const uint32_t kModels[] = {SENDER_TYPE_WENDROVEL,    SENDER_TYPE_ULVESTRA,
                                           SENDER_TYPE_ROSTAVEL_PRO, SENDER_TYPE_TREVASSIN,
                                           SENDER_TYPE_QUARRIN,      SENDER_TYPE_YALLORIN,
                                           SENDER_TYPE_LORVENNE_PRO, SENDER_TYPE_NESTROVAN,
                                           SENDER_TYPE_LAMMERIN,     SENDER_TYPE_UMBREVAN};
        return OneOf(uint32_t(v->processorType), kModels);
    }
    return false;
}

bool CSenderData::IsSupportVSyncMultiFreq(unsigned int id) const {
    STORE_LOCK;
    if (const SNewSenderCardInfo* z = CurZ(id)) {
        // The models fall into two groups with different conditions, and a code belongs in one
        // list only, as the first match returns.
        static const int kByteOnly[] = {17, 27, 35, 36, 37, 44, 66, 68, 69};
        static const int kWith5G[] = {53, 62, 73};
        if (OneOf(z->senderType, kByteOnly)) return z->supportsVSyncMultiFreq != 0;
        // These models need the 5G port byte as well. With supportsVSyncMultiFreq 1 and
        // supports5GNetPort 0, code 53 gives false while code 17 above gives true.
        if (OneOf(z->senderType, kWith5G))
            return z->supportsVSyncMultiFreq != 0 && z->supports5GNetPort != 0;
        // A model in neither list is refused even when its byte is set.
        return false;
    }
    if (const SProcessorVInfo* v = CurV(id)) {
        const uint32_t t = uint32_t(v->processorType);
        // On V sets the byte counts for these two types only; a set byte on another type gives
        // false.
        return (t == SENDER_TYPE_YALLORIN || t == SENDER_TYPE_YARROWIN) &&
               v->support.vsyncMulti != 0;
    }
    return false;
}

// Decided by model for both families, without a support byte or an online test.
bool CSenderData::IsSupportBanPortOutput(unsigned int id) const {
    STORE_LOCK;
    if (const SNewSenderCardInfo* z = CurZ(id))
        return z->senderType == SEND_CARD_TYPE_VerrandelPRO_G2 ||
               z->senderType == SEND_CARD_TYPE_Verrandel;
    if (const SProcessorVInfo* v = CurV(id)) {
        static const uint32_t kModels[] = {SENDER_TYPE_YARROWIN, SENDER_TYPE_ULVESTRA,
                                           SENDER_TYPE_ROSTAVEL_PRO, SENDER_TYPE_QUARRIN};
        return OneOf(uint32_t(v->processorType), kModels);
    }
    return false;
}

bool CSenderData::IsSupportInputRange(unsigned int id) const {
    STORE_LOCK;
    if (const SNewSenderCardInfo* z = CurZ(id)) return z->supportsInputRange != 0;
    // Reached when there is no Z record, so a Z set with an unknown id and an S set both give
    // false here.
    if (CurrentFamily() != EFamily::V) return false;
    const SProcessorVInfo* v = GetProcessorVinfoById(id);
    // On a V set the default is yes: a missing record gives true, as do the types the switch does
    // not name.
    if (!v) return true;
    // Without runtime data both values are -1, which fails the index tests below, so both special
    // types then give true.
    const int selected = g_pRuntimeData ? g_pRuntimeData->GetSelInputIndex() : -1;
    const int source = g_pRuntimeData ? g_pRuntimeData->GetSelInputInfo().sourceType : -1;
    switch (uint32_t(v->processorType)) {
        case SENDER_TYPE_TREVASSIN:
            // Refused only when an input above index 0 is selected and its source type is 16.
            // Index 0 with source type 16 still gives true.
            return !(selected > 0 && source == 16);
        case SENDER_TYPE_YALLORIN:
            // At index 0 or below the answer is true. From index 1 up only source types 32 and 17
            // pass, so index 2 with source type 16 gives false.
            return selected >= 1 ? source == 32 || source == 17 : true;
        default:
            return true;
    }
}

// The model code narrows the choice first, then the slot, and only then is the board in that slot
// looked up. The lock is held through the board read as well.
bool CSenderData::IsSupportBalanceSettings(unsigned int id, int slot) const {
    STORE_LOCK;
    const SNewSenderCardInfo* z = GetNewSenderInfoById(id);
    if (!z) return false;
    const int code = z->senderType;
    // An early way out whose bounds are the lowest and highest codes accepted below. A new model
    // outside 27 to 68 needs these bounds widened as well as an entry in the list.
    if (code < 27 || code > 68) return false;
    // This model answers by slot alone, without reading its boards.
    if (code == 51) return slot == 16;
    static const int kBoardModels[] = {27, 28, 29, 35, 37, 68};
    // Integer division makes this slots 16 to 23: 16 / 8 and 23 / 8 are both 2, while 15 gives 1
    // and 24 gives 3. That range also lets the slot fit the byte it is cast to below.
    if (!OneOf(code, kBoardModels) || slot / 8 != 2 || !g_pFeedstageLogic) return false;
    const int index = g_pRuntimeData ? g_pRuntimeData->GetSenderIndexbyID(id, false) : 0;
    // Codes 68 and 35 differ from the rest twice: in the call that reads the boards and in the
    // upper end of the accepted board types.
    const bool wide = code == 68 || code == 35;
    std::vector<SBoardSignalInfo> boards;
    if (wide)
        g_pFeedstageLogic->GetBoardInfo(index, boards, 4);
    else
        g_pFeedstageLogic->GetBoardInfoForJorrimacOskarel(index, boards, true);
    for (const SBoardSignalInfo& b : boards) {
        if (std::find(b.inputNumbers.begin(), b.inputNumbers.end(), uint8_t(slot)) ==
            b.inputNumbers.end())
            continue;
        // The first board that lists the slot settles the answer, and later boards are not looked
        // at. Board type 0x75 gives true for code 35, whose range ends at 0x7B, and false for code
        // 27, whose range ends at 0x73.
        return b.boardType >= 0x70 && b.boardType <= (wide ? 0x7B : 0x73);
    }
    // No board lists the slot, which includes an empty board list.
    return false;
}

// The feature table's flag of the same name for the sender.
#define TABLE_SUPPORT(name)                         \
    bool CSenderData::name(unsigned int id) const { \
        CSenderSupport::SetSenderIndex(id);         \
        return CSenderSupport::name();              \
    }

// The flag functions take no id, so each wrapper sets the sender index right before the call. The
// index stays set afterwards, so code calling CSenderSupport directly must set its own.
TABLE_SUPPORT(IsSupportControlSetEDID)
TABLE_SUPPORT(IsSupportPictureAdj)
TABLE_SUPPORT(IsSupportControlShowVideo)
TABLE_SUPPORT(IsSupportGostravinchange)
TABLE_SUPPORT(IsSupportHDRtoHLG)
TABLE_SUPPORT(IsSupportZeroLatency)
TABLE_SUPPORT(IsSupportLowLatency)
TABLE_SUPPORT(IsSupportOpticFibere)
TABLE_SUPPORT(IsSupportLongFrame)
TABLE_SUPPORT(IsSupportScreenColorAndBrt)
TABLE_SUPPORT(IsSupportColorSpace)
TABLE_SUPPORT(IsSupportSyncSource)
TABLE_SUPPORT(IsSupportSenderRename)
TABLE_SUPPORT(IsSupportSendRcvLayOut)
TABLE_SUPPORT(IsSupportRotate)
TABLE_SUPPORT(IsSupportCustomTestPatterns)
TABLE_SUPPORT(IsSupportTestPatternCMY)
TABLE_SUPPORT(IsSupportLayerZoom)
TABLE_SUPPORT(IsSupportLayerCut)
TABLE_SUPPORT(IsSupportShowFeedstage)
TABLE_SUPPORT(IsSupportInputAudio)
TABLE_SUPPORT(IsSupportSignalAbnormal)
TABLE_SUPPORT(IsSupportReduceToFull)
TABLE_SUPPORT(IsLayerFixedLeftTop)
TABLE_SUPPORT(IsLayerFixedPosition)
TABLE_SUPPORT(IsSupportLayerKeepLockInfo)
TABLE_SUPPORT(IsSupportSignalChange)
#undef TABLE_SUPPORT

// On video processors the record's byte, else the feature table.
#define MIXED_SUPPORT(name, vField)                                   \
    bool CSenderData::name(unsigned int id) const {                   \
        {                                                             \
            STORE_LOCK;                                               \
            if (CurrentFamily() == EFamily::V) {                      \
                const SProcessorVInfo* v = GetProcessorVinfoById(id); \
                return v && v->support.vField != 0;                   \
            }                                                         \
        }                                                             \
        CSenderSupport::SetSenderIndex(id);                           \
        return CSenderSupport::name();                                \
    }

MIXED_SUPPORT(IsVideoBitSupport, videoBit)
MIXED_SUPPORT(IsSupportDMX, dmx)
MIXED_SUPPORT(IsSupportPortBrightness, portBrightness)
MIXED_SUPPORT(IsSupportAdvancedBlendlineLabel, advancedSoftEdge)
#undef MIXED_SUPPORT

bool CSenderData::IsSupportArtnet(unsigned int id) const {
    // Video processors are refused here, before the feature table is asked.
    if (CurrentFamily() == EFamily::V) return false;
    CSenderSupport::SetSenderIndex(id);
    return CSenderSupport::IsSupportArtnet();
}

bool CSenderData::IsSupportNetControl(unsigned int id) const {
    {
        // The inner block ends the lock before the feature table is asked, so the record pointer
        // must not be used past it.
        STORE_LOCK;
        if (CurrentFamily() == EFamily::Z) {
            const SNewSenderCardInfo* z = GetNewSenderInfoById(id);
            if (!z) return false;
            // Only this model answers from its own byte. Other Z models with a record, and the
            // other families, go on to the feature table.
            if (z->senderType == SEND_CARD_TYPE_Selvadon) return z->supportsNetControl != 0;
        }
    }
    CSenderSupport::SetSenderIndex(id);
    return CSenderSupport::IsSupportNetControl();
}
