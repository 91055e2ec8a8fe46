#include "SenderSupport.h"

#include "DemoSenderData.h"
#include "DevlogicGlobal.h"
#include "FenxData.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "SenderData.h"
#include "SenderLogic.h"
#include "SendCardTypeDefine.h"

uint32_t CSenderSupport::m_curSenderIndex = 0;
bool CSenderSupport::m_bZeroLatency = false;
bool CSenderSupport::m_bLowLatency = false;
bool CSenderSupport::m_bPortBrightness = false;
bool CSenderSupport::m_bSyncSource = false;
bool CSenderSupport::m_bLongFrame = false;
bool CSenderSupport::m_bSenderTimer = false;
bool CSenderSupport::m_bSenderRename = true;
bool CSenderSupport::m_bOpticFiber = false;
bool CSenderSupport::m_bNetControl = false;
bool CSenderSupport::m_bArtnet = false;
bool CSenderSupport::m_bDMX = false;
bool CSenderSupport::m_bColorCube = false;
bool CSenderSupport::m_bColorCurve = false;
bool CSenderSupport::m_b3D = false;
bool CSenderSupport::m_bNew3D = false;
bool CSenderSupport::m_bLayoutFromSender = false;
bool CSenderSupport::m_bRotate = false;
bool CSenderSupport::m_bCustomTestPatterns = false;
bool CSenderSupport::m_bSupportCMY = false;
bool CSenderSupport::m_bSaveProject = false;
bool CSenderSupport::m_bControlSetEDID = false;
bool CSenderSupport::m_bVideoBit = false;
bool CSenderSupport::m_bShowFeedstage = false;
bool CSenderSupport::m_bVideoDesignGenLock = false;
bool CSenderSupport::m_bSupportTake = false;
bool CSenderSupport::m_bSupportLayerCut = false;
bool CSenderSupport::m_bSupportLayerZoom = false;
bool CSenderSupport::m_bSupportAdvancedBlendline = false;
bool CSenderSupport::m_bSupportShowPictureAdj = false;
bool CSenderSupport::m_bSupportShowHDR = false;
bool CSenderSupport::m_bSupportControlShowVideo = false;
bool CSenderSupport::m_bSupportGostravinchange = false;
bool CSenderSupport::m_bSupportHDRtoHLG = false;
bool CSenderSupport::m_bSupportBetterGray = false;
bool CSenderSupport::m_bSupportVsyncDelay = false;
bool CSenderSupport::m_bSupportScreenColorAndBrt = false;
bool CSenderSupport::m_bSupportColorSpace = false;
bool CSenderSupport::m_bSupportAccColorMng = false;
bool CSenderSupport::m_bSupportInputAudio = false;
bool CSenderSupport::m_bSupportSignalAbnormal = false;
bool CSenderSupport::m_bSupportFrameRemapping = false;
bool CSenderSupport::m_bSupportReduceToFull = false;
bool CSenderSupport::m_bSupportFreeze = true;
bool CSenderSupport::m_bSupportBlackScreen = true;
bool CSenderSupport::m_bSupportTestMode = true;
bool CSenderSupport::m_bLayerFixedLeftTop = false;
bool CSenderSupport::m_bLayerFixedPosition = false;
bool CSenderSupport::m_bSupportLayerKeepLockInfo = false;
bool CSenderSupport::m_bSupportPresetScene = true;
bool CSenderSupport::m_bSupportSignalChange = true;

namespace {

bool DemoMode() {
    const CProjectData* project = GetProjectData();
    return project && project->GetDemoModeEnable();
}

// The sender logic's answer for the selected sender. Outside demo mode the
// logic forwards to the store by device ID, which is asked here directly; in
// demo mode the logic answers from the demo records.
bool AskLogic(uint32_t index, bool (CSenderData::*pred)(unsigned int) const,
              bool (ISenderLogic::*demoPred)(int)) {
    if (DemoMode()) return g_pSenderLogic && (g_pSenderLogic->*demoPred)(int(index));
    if (!g_pSenderData) return false;
    const unsigned id =
        g_pRuntimeData ? g_pRuntimeData->GetSenderIDbyIndex(int(index), false) : index;
    return (g_pSenderData->*pred)(id);
}

// The project index of the sender with this device ID. The queries take
// project indexes, while the ID's place in the set's list is a device
// position: the two differ once the project orders its senders otherwise,
// and the features of another sender would be read.
uint32_t ProjectIndexOf(uint32_t id) {
    if (!g_pRuntimeData) return id;
    const CProjectData* project = GetProjectData();
    if (project && !project->GetDemoModeEnable()) {
        for (int i = 0; i < project->GetSenderCount(); ++i)
            if (g_pRuntimeData->GetSenderIDbyIndex(i, false) == id) return uint32_t(i);
    }
    return uint32_t(g_pRuntimeData->GetSenderIndexbyID(id, false));
}

}  // namespace

#define Query(name) AskLogic(m_curSenderIndex, &CSenderData::name, &ISenderLogic::name)

void CSenderSupport::SetToDefault() {
    m_bZeroLatency = false;
    m_bLowLatency = false;
    m_bPortBrightness = false;
    m_bSyncSource = false;
    m_bLongFrame = false;
    m_bSenderTimer = false;
    m_bSenderRename = true;
    m_bOpticFiber = false;
    m_bNetControl = false;
    m_bArtnet = false;
    m_bDMX = false;
    m_bColorCube = false;
    m_bColorCurve = false;
    m_b3D = false;
    m_bNew3D = false;
    m_bLayoutFromSender = false;
    m_bRotate = false;
    m_bCustomTestPatterns = false;
    m_bSupportCMY = false;
    m_bSaveProject = false;
    m_bControlSetEDID = false;
    m_bVideoBit = false;
    m_bShowFeedstage = false;
    m_bVideoDesignGenLock = false;
    m_bSupportTake = false;
    m_bSupportLayerCut = true;
    m_bSupportLayerZoom = true;
    m_bSupportAdvancedBlendline = true;
    m_bSupportShowPictureAdj = false;
    m_bSupportShowHDR = false;
    m_bSupportControlShowVideo = false;
    m_bSupportGostravinchange = false;
    m_bSupportHDRtoHLG = Query(IsSupportHLG);
    m_bSupportBetterGray = Query(IsSupportBetterGray);
    m_bSupportVsyncDelay = false;
    m_bSupportScreenColorAndBrt = false;
    m_bSupportColorSpace = false;
    m_bSupportAccColorMng = false;
    m_bSupportInputAudio = false;
    m_bSupportSignalAbnormal = false;
    m_bSupportFrameRemapping = false;
    m_bSupportReduceToFull = false;
    m_bSupportFreeze = true;
    m_bSupportBlackScreen = true;
    m_bSupportTestMode = true;
    m_bLayerFixedLeftTop = false;
    m_bLayerFixedPosition = false;
    m_bSupportLayerKeepLockInfo = false;
    m_bSupportPresetScene = true;
    m_bSupportSignalChange = true;
}

void CSenderSupport::SetSenderIndex(uint32_t id) {
    m_curSenderIndex = ProjectIndexOf(id);
    const bool online = Query(IsSenderOnline);
    SetToDefault();
    if (!online) return;
    uint32_t type = 0;
    if (DemoMode()) {
        if (!g_pSenderLogic) return;
        type = g_pSenderLogic->GetSenderTypeValue(int(m_curSenderIndex));
    } else {
        if (!g_pSenderData) return;
        const unsigned devId =
            g_pRuntimeData ? g_pRuntimeData->GetSenderIDbyIndex(int(m_curSenderIndex), false)
                           : m_curSenderIndex;
        type = g_pSenderData->GetSenderTypeValue(devId);
    }
    if (g_pSenderLogic && g_pSenderLogic->IsProcessorV()) {
        switch (type) {
            case 0x20002:
                SetToYarrowin();
                break;
            case 0x20003:
                SetToXantrel();
                break;
            case 0x20004:
                SetToXantrel7U();
                break;
            case 0x20009:
            case 0x2000A:
            case 0x20013:
                SetToUlvestra();
                break;
            case 0x20005:
                SetToValdorin();
                break;
            case 0x2000B:
                SetToTrevassin();
                break;
            case 0x2001F:
                SetToUmbrevan();
                break;
            case 0x2001D:
                SetToNestrovan();
                break;
            case 0x2001E:
                SetToLammerin();
                break;
            case 0x20017:
                SetToYallorin();
                break;
            case 0x2001C:
                SetToLorvennePro();
                break;
            default:
                break;
        }
        return;
    }
    switch (type) {
        case SEND_CARD_TYPE_Tolvern:
            SetToTolvern();
            break;
        case SEND_CARD_TYPE_Brennick:
        case SEND_CARD_TYPE_Dunvorra:
            SetToBrennick();
            if (type == SEND_CARD_TYPE_Dunvorra) m_bLongFrame = false;
            break;
        case SEND_CARD_TYPE_Gestrin:
        case SEND_CARD_TYPE_Hallimor:
        case SEND_CARD_TYPE_GestrinEx:
            SetToGestrin();
            break;
        case SEND_CARD_TYPE_Pardessa:
        case SEND_CARD_TYPE_Cadderly:
            SetToCadderly_Pardessa();
            break;
        case SEND_CARD_TYPE_Rostavel:
            SetToRostavel();
            break;
        case SEND_CARD_TYPE_Verrandel:
        case SEND_CARD_TYPE_ZaberdinPro:
            SetToVerrandel_ZaberdinPRO();
            break;
        case SEND_CARD_TYPE_Frambel:
        case SEND_CARD_TYPE_FrambelEx:
            SetToFrambel();
            break;
        case SEND_CARD_TYPE_Aldrevo:
        case SEND_CARD_TYPE_Delphrin:
            SetToAldrevoDelphrin();
            break;
        case SEND_CARD_TYPE_Sablemar:
            SetToSablemar();
            break;
        case SEND_CARD_TYPE_Eskaron:
            SetToEskaron();
            break;
        case SEND_CARD_TYPE_Jorrimac:
            SetToJorrimac();
            break;
        case SEND_CARD_TYPE_Oskarel:
        case SEND_CARD_TYPE_Pemberlin:
        case SEND_CARD_TYPE_Quintrel:
        case SEND_CARD_TYPE_ZaberdinLite:
            SetToOskarelPemberlinQuintrel_ZaberdinLITE();
            break;
        case SEND_CARD_TYPE_Zembrol:
        case SEND_CARD_TYPE_Casselin:
        case SEND_CARD_TYPE_Borrivan:
        case SEND_CARD_TYPE_Folvesta:
            SetToZembrolBorrivanCasselinFolvesta();
            break;
        case SEND_CARD_TYPE_Tambrelis:
            SetToTambrelis();
            break;
        case SEND_CARD_TYPE_VerrandelPRO:
        case SEND_CARD_TYPE_Corvellin:
            SetToVerrandelPRO_Corvellin();
            break;
        case SEND_CARD_TYPE_Abrevane:
            SetToAbrevane();
            break;
        case SEND_CARD_TYPE_Grendolin:
        case SEND_CARD_TYPE_Hestramor:
        case SEND_CARD_TYPE_Ivorlane:
            SetToGrendolinHestramorIvorlane();
            break;
        case SEND_CARD_TYPE_OskarelPRO:
            SetToOskarelPRO();
            break;
        case SEND_CARD_TYPE_Mordavel:
            SetToMordavel();
            break;
        case SEND_CARD_TYPE_Lorvenne:
            SetToLorvenne();
            break;
        case SEND_CARD_TYPE_Selvadon:
            SetToSelvadon();
            break;
        case SEND_CARD_TYPE_KaldrinPro:
            SetToKaldrinPRO();
            break;
        case SEND_CARD_TYPE_Irvasco:
            SetToIrvasco();
            break;
        case SEND_CARD_TYPE_Mystrel:
            SetToMystrel();
            break;
        case SEND_CARD_TYPE_Jessamor:
            SetToJessamor();
            break;
        case SEND_CARD_TYPE_KaldrinPro_U:
            SetToKaldrinPRO_U();
            break;
        case SEND_CARD_TYPE_RostavelNEW:
            SetToRostavelNEW();
            break;
        case SEND_CARD_TYPE_Dravenor:
            SetToDravenor();
            break;
        case SEND_CARD_TYPE_Rammoren:
            SetToRammoren();
            break;
        case SEND_CARD_TYPE_VerrandelPRO_G2:
            SetToVerrandelPRO_G2();
            break;
        case SEND_CARD_TYPE_Kesterval:
            SetToKesterval();
            break;
        case SEND_CARD_TYPE_KaldrinPro_VBO:
            SetToKaldrinPRO_V();
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- senders

void CSenderSupport::SetToTolvern() {
    m_bLongFrame = m_bControlSetEDID = true;
    m_bSenderRename = m_bSupportLayerCut = m_bSupportLayerZoom = false;
}

void CSenderSupport::SetToBrennick() {
    m_bLongFrame = m_bLayoutFromSender = m_bSenderTimer = m_bControlSetEDID = true;
    m_bSupportLayerCut = m_bSupportLayerZoom = false;
}

void CSenderSupport::SetToGestrin() {
    m_bLayoutFromSender = m_bSenderTimer = m_bNetControl = m_bControlSetEDID = m_bOpticFiber = true;
    m_bSupportControlShowVideo = m_bSaveProject = true;
    m_bSupportLayerCut = m_bSupportLayerZoom = false;
    m_bSupportAdvancedBlendline = Query(IsSupportDeseam);
}

void CSenderSupport::SetToCadderly_Pardessa() {
    m_bZeroLatency = m_bSyncSource = m_bOpticFiber = m_bDMX = m_bLayoutFromSender = true;
    m_bNetControl = m_bControlSetEDID = m_bSupportShowPictureAdj = true;
    m_bSupportLayerCut = m_bSupportLayerZoom = false;
}

void CSenderSupport::SetToRostavel() {
    m_bLowLatency = m_bArtnet = m_bPortBrightness = m_bLayoutFromSender = m_bNetControl = true;
    m_bSaveProject = m_bShowFeedstage = m_bSupportShowPictureAdj = true;
    m_b3D = Query(IsSupport3D);
    m_bNew3D = Query(IsSupportNew3D);
}

void CSenderSupport::SetToVerrandel_ZaberdinPRO() {
    m_bLowLatency = m_bArtnet = m_bPortBrightness = m_bLayoutFromSender = m_bNetControl = true;
    m_bVideoBit = m_bSaveProject = m_bShowFeedstage = m_bVideoDesignGenLock = true;
    m_bCustomTestPatterns = m_bSupportCMY = m_bSupportShowPictureAdj = m_bSupportVsyncDelay = true;
    m_b3D = Query(IsSupport3D);
    m_bNew3D = Query(IsSupportNew3D);
    m_bSupportScreenColorAndBrt = m_bSupportColorSpace = Query(IsSupportHDR);
}

void CSenderSupport::SetToFrambel() {
    m_bLayoutFromSender = m_bSenderTimer = m_bNetControl = m_bControlSetEDID = true;
    m_bSupportLayerCut = m_bSupportLayerZoom = false;
}

void CSenderSupport::SetToAldrevoDelphrin() {
    m_bLayoutFromSender = m_bSaveProject = m_bShowFeedstage = m_bSupportTake = true;
    m_bSupportShowPictureAdj = m_bSupportScreenColorAndBrt = true;
    m_b3D = Query(IsSupport3D);
    m_bNew3D = Query(IsSupportNew3D);
    m_bSupportAdvancedBlendline = Query(IsSupportDeseam);
    m_bLayerFixedLeftTop = !Query(IsSupportXYOffset);
}

void CSenderSupport::SetToSablemar() {
    m_bNetControl = m_bRotate = m_bSaveProject = m_bShowFeedstage = m_bPortBrightness = true;
    m_bCustomTestPatterns = m_bSupportCMY = m_bSupportShowPictureAdj = true;
    m_bSupportScreenColorAndBrt = true;
    m_bSupportLayerCut = m_bSupportLayerZoom = false;
    m_b3D = Query(IsSupport3D);
    m_bNew3D = Query(IsSupportNew3D);
}

void CSenderSupport::SetToEskaron() {
    m_bPortBrightness = m_bLayoutFromSender = m_bSaveProject = m_bShowFeedstage = true;
    m_bVideoDesignGenLock = m_bSupportShowPictureAdj = m_bSupportScreenColorAndBrt = true;
    m_b3D = Query(IsSupport3D);
    m_bNew3D = Query(IsSupportNew3D);
}

void CSenderSupport::SetToJorrimac() {
    SetToEskaron();
    m_bNetControl = true;
}

void CSenderSupport::SetToOskarelPemberlinQuintrel_ZaberdinLITE() {
    SetToJorrimac();
    m_bSupportVsyncDelay = true;
}

void CSenderSupport::SetToZembrolBorrivanCasselinFolvesta() {
    m_bLayoutFromSender = m_bShowFeedstage = m_bSaveProject = m_bSupportScreenColorAndBrt = true;
    m_bSupportAdvancedBlendline = false;
    m_b3D = Query(IsSupport3D);
    m_bNew3D = Query(IsSupportNew3D);
}

void CSenderSupport::SetToTambrelis() {
    m_bArtnet = m_bPortBrightness = m_bLayoutFromSender = m_bNetControl = m_bSaveProject = true;
    m_bShowFeedstage = m_bSupportShowPictureAdj = m_bSupportScreenColorAndBrt = true;
    m_b3D = Query(IsSupport3D);
    m_bNew3D = Query(IsSupportNew3D);
}

void CSenderSupport::SetToVerrandelPRO_Corvellin() {
    m_bLowLatency = m_bArtnet = m_bPortBrightness = m_bLayoutFromSender = m_bNetControl = true;
    m_bNew3D = m_bVideoBit = m_bSaveProject = m_bShowFeedstage = m_bVideoDesignGenLock = true;
    m_bCustomTestPatterns = m_bSupportCMY = m_bSupportShowPictureAdj = m_bSupportVsyncDelay = true;
    m_bSupportLayerKeepLockInfo = true;
    m_bSupportShowHDR = Query(IsSupportHDR);
    m_bSupportAccColorMng = Query(IsSupportExactColor);
    m_bColorCurve = Query(IsSupportColorCurve);
    m_bColorCube = Query(IsSupportColorCube);
}

void CSenderSupport::SetToAbrevane() {
    m_bPortBrightness = m_bLayoutFromSender = m_bSaveProject = m_bShowFeedstage = true;
    m_bVideoDesignGenLock = true;
    m_b3D = Query(IsSupport3D);
    m_bNew3D = Query(IsSupportNew3D);
}

void CSenderSupport::SetToGrendolinHestramorIvorlane() {
    m_bPortBrightness = m_bLayoutFromSender = m_bSaveProject = m_bShowFeedstage = true;
    m_bSupportShowPictureAdj = m_bSupportInputAudio = m_bSupportScreenColorAndBrt = true;
    m_bSupportAdvancedBlendline = Query(IsSupportDeseam);
    m_b3D = Query(IsSupport3D);
    m_bNew3D = Query(IsSupportNew3D);
}

void CSenderSupport::SetToOskarelPRO() {
    m_bArtnet = m_bPortBrightness = m_bLayoutFromSender = m_bNetControl = m_bSaveProject = true;
    m_bShowFeedstage = m_bVideoDesignGenLock = m_bSupportShowPictureAdj = true;
    m_bSupportVsyncDelay = true;
    m_b3D = Query(IsSupport3D);
    m_bNew3D = Query(IsSupportNew3D);
    m_bSupportShowHDR = Query(IsSupportHDR);
    m_bSupportAccColorMng = Query(IsSupportExactColor);
}

void CSenderSupport::SetToMordavel() {
    m_bPortBrightness = m_bLayoutFromSender = m_bSaveProject = m_bShowFeedstage = true;
    m_bSupportShowPictureAdj = m_bSupportInputAudio = m_bSupportScreenColorAndBrt = true;
    m_bSupportReduceToFull = true;
    m_bSupportAdvancedBlendline = Query(IsSupportDeseam);
}

void CSenderSupport::SetToLorvenne() {
    m_bSupportInputAudio = m_bLowLatency = m_bPortBrightness = m_bLayoutFromSender = true;
    m_bVideoBit = m_bSaveProject = m_bShowFeedstage = m_bCustomTestPatterns = true;
    m_bSupportCMY = m_bSupportShowPictureAdj = m_bSupportReduceToFull = true;
    m_bLayerFixedPosition = true;
    m_bSupportLayerZoom = m_bSupportLayerCut = m_bSupportPresetScene = false;
    m_bSupportShowHDR = Query(IsSupportHDR);
    m_bSupportAccColorMng = Query(IsSupportExactColor);
    m_bColorCube = Query(IsSupportColorCube);
    m_bLayerFixedLeftTop = !Query(IsSupportXYOffset);
}

void CSenderSupport::SetToSelvadon() {
    m_bOpticFiber = m_bPortBrightness = m_bLayoutFromSender = m_bSaveProject = true;
    m_bShowFeedstage = m_bSupportShowPictureAdj = m_bSupportInputAudio = true;
    m_bSupportReduceToFull = m_bSupportLayerKeepLockInfo = true;
    // Straight from the record: asking the mixed predicate would select
    // this sender here again.
    const SNewSenderCardInfo* z = nullptr;
    if (DemoMode())
        z = g_pDemoSenderData ? g_pDemoSenderData->GetNewSenderInfo() : nullptr;
    else if (g_pSenderData && g_pRuntimeData)
        z = g_pSenderData->GetNewSenderInfoById(
            g_pRuntimeData->GetSenderIDbyIndex(int(m_curSenderIndex), false));
    m_bNetControl = z && z->supportsNetControl != 0;
    m_bSupportAccColorMng = Query(IsSupportExactColor);
}

void CSenderSupport::SetToKaldrinPRO() {
    m_bLayoutFromSender = m_bSaveProject = m_bShowFeedstage = m_bCustomTestPatterns = true;
    m_bSupportShowPictureAdj = m_bLowLatency = m_bSupportReduceToFull = true;
    m_bSupportLayerZoom = false;
    m_bSupportAdvancedBlendline = Query(IsSupportDeseam);
    m_bSupportShowHDR = Query(IsSupportHDR);
    m_bSupportAccColorMng = Query(IsSupportExactColor);
    m_bLayerFixedLeftTop = !Query(IsSupportXYOffset);
    if (!Query(GetIsSupport5GNetPort))
        m_bSupportFreeze = m_bSupportBlackScreen = m_bSupportTestMode = false;
}

void CSenderSupport::SetToIrvasco() {
    m_bLayoutFromSender = m_bSenderTimer = m_bNetControl = m_bControlSetEDID = true;
    m_bSupportControlShowVideo = m_bSaveProject = true;
    m_bSupportLayerCut = m_bSupportLayerZoom = false;
    m_bSupportAdvancedBlendline = Query(IsSupportDeseam);
}

void CSenderSupport::SetToMystrel() {
    SetToLorvenne();
    m_bLowLatency = m_bVideoBit = false;
}

void CSenderSupport::SetToJessamor() {
    m_bLayoutFromSender = m_bSaveProject = m_bShowFeedstage = m_bSupportReduceToFull = true;
    m_bLayerFixedPosition = true;
    m_bSupportLayerZoom = m_bSupportLayerCut = false;
    m_bSupportShowHDR = Query(IsSupportHDR);
    m_bSupportAccColorMng = Query(IsSupportExactColor);
    m_bLayerFixedLeftTop = !Query(IsSupportXYOffset);
}

void CSenderSupport::SetToKaldrinPRO_U() {
    m_bLayoutFromSender = m_bSaveProject = m_bShowFeedstage = m_bCustomTestPatterns = true;
    m_bSupportCMY = m_bSupportShowPictureAdj = m_bSupportGostravinchange = m_bVideoBit = true;
    m_bSupportReduceToFull = true;
    m_bSupportAdvancedBlendline = Query(IsSupportDeseam);
    m_bSupportShowHDR = Query(IsSupportHDR);
    m_bSupportAccColorMng = Query(IsSupportExactColor);
    m_bLayerFixedLeftTop = !Query(IsSupportXYOffset);
}

void CSenderSupport::SetToRostavelNEW() {
    SetToRostavel();
    m_bSupportScreenColorAndBrt = m_bSupportReduceToFull = true;
    m_bSupportAccColorMng = Query(IsSupportExactColor);
}

void CSenderSupport::SetToDravenor() {
    m_bSupportReduceToFull = m_bLayoutFromSender = m_bSaveProject = m_bShowFeedstage = true;
    m_bSupportLayerCut = m_bSupportPresetScene = false;
    m_bSupportAccColorMng = Query(IsSupportExactColor);
}

void CSenderSupport::SetToRammoren() {
    m_bPortBrightness = m_bLayoutFromSender = m_bSaveProject = m_bShowFeedstage = true;
    m_bSupportShowPictureAdj = m_bSupportInputAudio = m_bNetControl = true;
    m_bSupportReduceToFull = m_bSupportLayerKeepLockInfo = true;
    m_bSupportAccColorMng = Query(IsSupportExactColor);
}

void CSenderSupport::SetToVerrandelPRO_G2() {
    SetToVerrandelPRO_Corvellin();
    m_bSupportLayerKeepLockInfo = false;
    m_bSupportReduceToFull = true;
}

void CSenderSupport::SetToKesterval() {
    SetToRammoren();
}

void CSenderSupport::SetToKaldrinPRO_V() {
    m_bVideoBit = m_bLayoutFromSender = m_bSaveProject = m_bShowFeedstage = true;
    m_bCustomTestPatterns = m_bSupportShowPictureAdj = m_bSupportReduceToFull = true;
    m_bSupportLayerZoom = m_bSupportSignalChange = false;
    m_bSupportAdvancedBlendline = Query(IsSupportDeseam);
    m_bSupportShowHDR = Query(IsSupportHDR);
    m_bSupportAccColorMng = Query(IsSupportExactColor);
    m_bLayerFixedLeftTop = !Query(IsSupportXYOffset);
    if (!Query(GetIsSupport5GNetPort))
        m_bSupportFreeze = m_bSupportBlackScreen = m_bSupportTestMode = false;
}

// ---------------------------------------------------------------- processors

void CSenderSupport::SetToYarrowin() {
    m_bPortBrightness = m_bSupportShowPictureAdj = m_bSupportVsyncDelay = m_bNetControl = true;
    m_bShowFeedstage = m_bLayoutFromSender = m_bSupportReduceToFull = true;
    m_bSupportShowHDR = Query(IsSupportHDR);
    m_bSupportAccColorMng = Query(IsSupportExactColor);
    m_bNew3D = Query(IsSupportNew3D);
    m_bSupportFrameRemapping = Query(IsSupportFrameRemapping);
}

void CSenderSupport::SetToXantrel() {
    m_bPortBrightness = m_bSupportShowPictureAdj = m_bSupportVsyncDelay = m_bNetControl = true;
    m_bShowFeedstage = m_bLayoutFromSender = m_bSupportReduceToFull = true;
    m_bSupportShowHDR = Query(IsSupportHDR);
    m_bSupportAccColorMng = Query(IsSupportExactColor);
    m_bNew3D = Query(IsSupportNew3D);
}

void CSenderSupport::SetToXantrel7U() {
    SetToXantrel();
}

void CSenderSupport::SetToUlvestra() {
    m_bOpticFiber = m_bPortBrightness = m_bLayoutFromSender = m_bSaveProject = true;
    m_bShowFeedstage = m_bSupportShowPictureAdj = m_bCustomTestPatterns = m_bNetControl = true;
    m_bSupportReduceToFull = true;
    m_bSupportShowHDR = Query(IsSupportHDR);
    m_bSupportAccColorMng = Query(IsSupportExactColor);
    m_bNew3D = Query(IsSupportNew3D);
}

void CSenderSupport::SetToValdorin() {
    m_bOpticFiber = m_bPortBrightness = m_bLayoutFromSender = m_bSaveProject = true;
    m_bShowFeedstage = m_bCustomTestPatterns = m_bSupportShowPictureAdj = true;
    m_bSupportInputAudio = m_bNetControl = m_bSupportReduceToFull = true;
    m_bSupportLayerKeepLockInfo = true;
    m_bSupportAccColorMng = Query(IsSupportExactColor);
}

void CSenderSupport::SetToTrevassin() {
    SetToValdorin();
}

void CSenderSupport::SetToUmbrevan() {
    SetToValdorin();
}

void CSenderSupport::SetToNestrovan() {
    // Processor operations set no flag false: build on the reset again.
    const bool fibre = m_bOpticFiber;
    SetToValdorin();
    m_bOpticFiber = fibre;
}

void CSenderSupport::SetToLammerin() {
    SetToNestrovan();
}

void CSenderSupport::SetToYallorin() {
    m_bSupportInputAudio = m_bPortBrightness = m_bLayoutFromSender = m_bVideoBit = true;
    m_bSaveProject = m_bShowFeedstage = m_bSupportShowPictureAdj = m_bNetControl = true;
    m_bSupportReduceToFull = m_bCustomTestPatterns = true;
    m_bNew3D = Query(IsSupportNew3D);
    m_bSupportShowHDR = Query(IsSupportHDR);
    m_bSupportAccColorMng = Query(IsSupportExactColor);
}

void CSenderSupport::SetToLorvennePro() {
    SetToYallorin();
    m_bOpticFiber = m_bLayerFixedLeftTop = m_bLayerFixedPosition = true;
}
