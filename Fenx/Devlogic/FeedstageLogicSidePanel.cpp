// The side-panel and tool-bar records of the video-source page, the drawing
// kind of a grid cell, and the input lists of the model tables handed on.
#include "FeedstageLogic.h"
#include "FeedstageSignalShow.h"
#include "FeedstageSource.h"
#include "HwProcessorVInfo.h"
#include "VideoLayerLimit.h"
#include "SendCardTypeDefine.h"

namespace {

CFeedstageSource& Src() {
    return *CFeedstageSource::Get();
}

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

void VSyncBlock(SVSSidePanelInfo& info, bool lock, bool direct, bool source, bool rate) {
    info.bShowVSyncLock = lock;
    info.bShowDirectOutput = direct;
    info.bShowLockSource = source;
    info.bShowInnerVSyncRate = rate;
}

}  // namespace

void CFeedstageLogic::GetSidePanelInfo(int index, SVSSidePanelInfo& info) {
    FEEDSTAGE_LOGIC_GUARD;
    info.Reset();
    GetGenLockInputList(index, info.genLockInputCount, info.genLockInputs);
    GetSidePanelShowInfo(index, info);
    CFeedstageSignalShow(index, this).GetSidePanelSignalShowInfo(info);
}

void CFeedstageLogic::GetSidePanelShowInfo(int index, SVSSidePanelInfo& info) {
    FEEDSTAGE_LOGIC_GUARD;
    const int type = Src().SenderType(index);
    switch (type) {
        case SEND_CARD_TYPE_Eskaron:
        case SEND_CARD_TYPE_Jorrimac:
        case SEND_CARD_TYPE_Oskarel:
        case SEND_CARD_TYPE_Pemberlin:
        case SEND_CARD_TYPE_Quintrel:
        case SEND_CARD_TYPE_Tambrelis:
        case SEND_CARD_TYPE_ZaberdinLite:
        case SEND_CARD_TYPE_Abrevane:
        case SEND_CARD_TYPE_Grendolin:
        case SEND_CARD_TYPE_Hestramor:
        case SEND_CARD_TYPE_Ivorlane:
        case SEND_CARD_TYPE_OskarelPRO:
        case SEND_CARD_TYPE_Mordavel:
        case SEND_CARD_TYPE_Dravenor:
            VSyncBlock(info, true, false, false, false);
            return;
        case SEND_CARD_TYPE_Rostavel:
        case SEND_CARD_TYPE_Aldrevo:
        case SEND_CARD_TYPE_Delphrin:
        case SEND_CARD_TYPE_Zembrol:
        case SEND_CARD_TYPE_Casselin:
        case SEND_CARD_TYPE_Borrivan:
        case SEND_CARD_TYPE_Folvesta:
        case SEND_CARD_TYPE_KaldrinPro:
        case SEND_CARD_TYPE_KaldrinPro_U:
        case SEND_CARD_TYPE_KaldrinPro_VBO:
            VSyncBlock(info, false, false, false, false);
            return;
        case SEND_CARD_TYPE_Selvadon:
        case SEND_CARD_TYPE_RostavelNEW:
        case SEND_CARD_TYPE_Rammoren:
        case SEND_CARD_TYPE_VerrandelPRO_G2:
        case SEND_CARD_TYPE_Kesterval:
            VSyncBlock(info, true, false, true, true);
            return;
        case SEND_CARD_TYPE_Lorvenne:
        case SEND_CARD_TYPE_Mystrel:
        case SEND_CARD_TYPE_Jessamor:
            info.bSpareFlag = false;
            info.bShowDirectOutput = info.bShowLockSource = info.bShowInnerVSyncRate = false;
            return;
        case SEND_CARD_TYPE_Verrandel:
            VSyncBlock(info, true, true, false, false);
            if (!IsNewMainBoard(index)) info.bShowFadeTime = info.bShowOpacity = true;
            return;
        case SEND_CARD_TYPE_VerrandelPRO:
        case SEND_CARD_TYPE_ZaberdinPro:
        case SEND_CARD_TYPE_Corvellin:
            VSyncBlock(info, true, true, false, false);
            return;
        default:
            break;
    }
    const SProcessorVInfo* v = nullptr;
    if (type == 0x20009 || type == 0x2000A || type == 0x20017 || type == 0x2001C)
        v = Src().VRecord(Src().SenderId(index));
    if (type == 0x20009 || type == 0x2000A) {
        if (v) info.bShowFadeTime = v->support.fadeSwitch != 0;
    } else if (type == 0x20013) {
        info.bShowFadeTime = false;
    } else if ((type == 0x20017 || type == 0x2001C) && v) {
        info.bShowFade = v->deviceMode == 1 ? false : v->support.fadeSwitch != 0;
        info.bShowOpacity = true;
        info.bShowFadeToBlack = v->support.blackFade != 0;
    }
}

void CFeedstageLogic::GetSidePanelSigSelInfo(int index, SVSSidePanelInfo& info) {
    FEEDSTAGE_LOGIC_GUARD;
    const int type = Src().SenderType(index);
    if (CFeedstageSignalShow::IsPlainListModel(type)) info.bSingleBoard = true;
    switch (type) {
        case SEND_CARD_TYPE_Oskarel:
        case SEND_CARD_TYPE_Pemberlin:
        case SEND_CARD_TYPE_Quintrel:
        case SEND_CARD_TYPE_ZaberdinLite:
        case SEND_CARD_TYPE_OskarelPRO:
            info.nRowCount = 3;
            info.bSingleBoard = false;
            break;
        case SEND_CARD_TYPE_Jorrimac:
        case SEND_CARD_TYPE_Selvadon:
        case SEND_CARD_TYPE_Rammoren:
        case SEND_CARD_TYPE_Kesterval:
            info.nRowCount = 2;
            info.bSingleBoard = false;
            break;
        case SEND_CARD_TYPE_Verrandel:
        case SEND_CARD_TYPE_ZaberdinPro:
            info.nRowCount = 3;
            info.bSingleBoard = false;
            info.bSubBoardNames = true;
            break;
        case SEND_CARD_TYPE_VerrandelPRO:
        case SEND_CARD_TYPE_Corvellin:
            info.nRowCount = 4;
            info.bSingleBoard = false;
            info.bSubBoardNames = false;
            break;
        default:
            break;
    }
    GetSidePanelSigSelDrawInfo(index, info);
}

void CFeedstageLogic::GetToolBarSupInfo(int index, SVSToolBarSupInfo& info) {
    FEEDSTAGE_LOGIC_GUARD;
    CFeedstageSource& src = Src();
    info.supportSplitLine = src.IsSupportSplitLine(index);
    info.supportPictureAdj = src.IsSupportPictureAdj(index);
    info.supportSignalBackup = src.IsSupportSignalBackup(index);
    info.videoOutProcessor = src.IsVideoOutProcessor(index);
    info.layerMovable = !src.IsLayerFixedPosition(index);
    info.supportPresetScene = src.IsSupportPresetScene(index) && src.DeviceMode(index) == 0;
}

ESPSigSelDrawType CFeedstageLogic::GetInputVideoDrawType(unsigned char t) {
    FEEDSTAGE_LOGIC_GUARD;
    if (InRange(t, 1, 12) || InRange(t, 0x50, 0x53) || InRange(t, 0x90, 0x93)) return eSpDraw_DVI;
    if (InRange(t, 0x10, 0x13)) return eSpDraw_HDMI;
    if (InRange(t, 0x20, 0x2F) || InRange(t, 0x60, 0x63) || t == 0xC2 || t == 0xC3)
        return eSpDraw_SDI;
    if (InRange(t, 0x30, 0x33)) return eSpDraw_DP;
    if (t == 0x40) return eSpDraw_VGA;
    if (t == 0x41) return eSpDraw_CVBS;
    if (t == 0x84) return eSpDraw_VBO;
    return eSpDraw_Empty;
}

// ------------------------------------------------- input lists of the models

bool CFeedstageLogic::GetSwitchInputList(unsigned char inputNumber,
                                         std::vector<unsigned char>& members) {
    FEEDSTAGE_LOGIC_GUARD;
    return CVideoLayerLimit::GetSwitchInputList(inputNumber, members);
}

unsigned char CFeedstageLogic::GetInputIsPartOfBoard(int index, unsigned char inputNumber) {
    FEEDSTAGE_LOGIC_GUARD;
    return CVideoLayerLimit::GetInputIsPartOfBoard(index, inputNumber);
}

bool CFeedstageLogic::GetGenLockInputList(int index, int& count, int* list) {
    FEEDSTAGE_LOGIC_GUARD;
    if (Src().IsProcessorV()) return false;
    return CVideoLayerLimit::GetGenLockInputList(index, count, list);
}

void CFeedstageLogic::GetSwitchInputListBySubBoardInfo(int index, unsigned char* list, int& count,
                                                       unsigned char* subList, int& subCount,
                                                       bool bWith3D, bool bNoExtraCapacity) {
    FEEDSTAGE_LOGIC_GUARD;
    CVideoLayerLimit::GetSwitchInputListBySubBoardInfo(index, list, count, subList, subCount,
                                                       bWith3D, bNoExtraCapacity);
}

bool CFeedstageLogic::Get3dRightEyeSelect(int index, std::vector<unsigned char>& inputs) {
    FEEDSTAGE_LOGIC_GUARD;
    return CVideoLayerLimit::Get3dRightEyeSelect(index, inputs);
}

bool CFeedstageLogic::Get3dRightEyeSelect(unsigned char* inputs, int& count) {
    FEEDSTAGE_LOGIC_GUARD;
    return CVideoLayerLimit::Get3dRightEyeSelect(inputs, count);
}
