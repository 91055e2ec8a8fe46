// The copy of what the last detection read into the project's senders. An
// HDR status of 6 or 7 is switched off on the device and saved there, once
// the walk has let go of the device manager's lock (the send waits on the
// network).
#include <QColor>
#include <algorithm>
#include <cstring>

#include "DeviceManagerLock.h"
#include "DevlogicGlobal.h"
#include "FeedstageLogic.h"
#include "IDeviceManager.h"
#include "ISenderLogic.h"
#include "Port.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderData.h"
#include "SenderLogic.h"
#include "SenderSupport.h"
#include "VideoMarkConvert.h"
#include "SendCardTypeDefine.h"

namespace {

int Truncate(double v) {
    return int(v);
}

}  // namespace

void CSenderData::UpDateDataToProjectSender() {
    IDeviceManager* manager = DevlogicDeviceManager();
    Q_ASSERT(manager);
    if (!manager || !g_pProjectData || !g_pRuntimeData || !g_pSenderLogic) return;
    CDeviceManagerLock lock(manager);
    IDeviceSet* set = manager->GetCurDeviceSet();
    if (!set) return;
    ISenderLogic& logic = *g_pSenderLogic;
    const bool isV = logic.IsProcessorV();
    const bool isZ = logic.IsSenderZ();
    const bool isS = logic.IsSenderS();
    const int prcClass = int(set->GetPrcClass());
    std::vector<int> hdrReset;

    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        CSender* sender = g_pProjectData->GetSender(i);
        if (!sender) continue;
        const unsigned id = g_pRuntimeData->GetSenderIDbyIndex(i, false);
        const bool online = IsSenderOnline(id);
        sender->SetExportConfig(online);
        if (!online) {
            sender->SetProcessorType(0);
            if (const CSender* first = g_pProjectData->GetSender(0))
                sender->SetPortCount(first->GetPortCount());
            continue;
        }
        const SNewSenderCardInfo* z = isZ ? GetNewSenderInfoById(id) : nullptr;

        sender->SetDeviceClass(prcClass);
        sender->SetProcessorType(int(GetSenderTypeValue(id)));
        sender->SetSenderName(GetSenderName(id));
        // An S sender's detect reply names no address: the project keeps its
        // own, which setting one writes there.
        SHwIPInfo ip;
        GetSenderIPInfo(id, ip);
        if (!isS) sender->SetNetSenderIP(ip.ipAddr);
        sender->SetPortCount(GetPortCount(id));
        const int brightness = GetSenderBrightness(id);
        if (brightness != -1) sender->SetBrightness(brightness);

        SHwColorTemp ct;
        const bool ok = GetSenderColorTemp(id, ct);
        bool byTemp;
        if (isV)
            byTemp = ct.bEnable != 0;
        else if (z && z->supportsColorTempFlag)
            byTemp = !(ok && ct.tempFlag);
        else
            byTemp = !(ok && ct.colorTemp == 0);
        sender->SetAdjByColorTemp(byTemp);
        sender->SetColorTempValue(ct.colorTemp);
        sender->SetCurColorRGB(GroupColourToProject(ct));
        // An S sender reports no test mode: the project keeps its own, no
        // zero stands in for it. Its picture adjustment it does report, in
        // its detect reply.
        if (!isS) sender->SetCurTestModel(GetTestmode(id));

        SHwPictureAdjust pic;
        GetPictureAdjustParam(id, pic);
        sender->SetPicAdjEnable(pic.bEnable == 1);
        sender->SetSatuValue(HundredthsToProject(pic.saturation));
        sender->SetContrastValue(HundredthsToProject(pic.contrast));
        if (isV) {
            sender->SetHueValue(GroupHueToProject(pic.hue));
            sender->SetBrightCompValue(pic.brightComp);
        } else {
            sender->SetHueValue(Truncate(double(pic.hue) * 100.0 + 3000.0));
            sender->SetBrightCompValue(pic.brightComp + 30);
        }

        const uint8_t hdr = GetHDRStatus(id);
        if (hdr == 6 || hdr == 7) hdrReset.push_back(i);
        sender->SetHDREnable(hdr != 0);
        sender->SetHDRStatus(hdr);
        sender->SetHDRDynamicCali(IsHDRDynamicCalibrationEnable(id));
        sender->SetColorSpaceTransMode(ETrasSpaceMode(GetHDRColorTranslate(id)));
        sender->SetExactColor(IsExactColorEnable(id));
        sender->SetExactColorInfo(ExactColorOf(id, hdr));
        if (!isV) {
            SenderDMX dmx;
            sender->GetDMX(dmx);
            DMXOf(id, isZ, dmx);
            sender->SetDMX(dmx);
        }

        SHwSender3D hw;
        GetSender3DInfo(id, hw);
        Sender3D d3;
        sender->Get3D(d3);
        d3.bEnable = hw.bEnable3D;
        // A Z record carries neither the 3D mode nor a vertical offset: the
        // project keeps its own.
        if (!z) d3.mode = hw.mode;
        d3.rightOffsetH = hw.xOffset;
        if (!z) d3.rightOffsetV = hw.yOffset;
        d3.bRightFirst = !hw.bRightFirst;
        d3.delayTime = int(hw.delayTime);
        for (int k = 0; k < 4; ++k) d3.right[k] = LayerSignalOf(hw.rightEyeInputNumber[k]);
        // The Z record's four layer-signal bytes are the layers' left-eye inputs.
        if (z)
            for (int k = 0; k < 4; ++k) d3.left[k].sourceType = z->data3D[k];
        if (const SScreenGroupVInfo* g = isV ? CurGroup(id) : nullptr)
            LeftEyesOfLayers(*g, d3.left);
        sender->Set3D(d3);
        if (!isV) ZGradingToProject(id, isZ, *sender);

        if (!isS) {
            // Without a record the project takes the values of none (all 0).
            SHwFrequencyFrameMulti ff;
            if (!logic.GetFrequencyFrameInfo(i, &ff)) ff = SHwFrequencyFrameMulti{};
            FrameRemappingToProject(ff, *sender);
        }

        sender->SetFreezed(IsFreeze(id));
        sender->SetBlackout(IsBlackShow(id));
        sender->SetBetterGray(IsBetterGrayEnable(id));
        // A processor reports neither its screen group's zero delay nor its
        // fibre-or-port output: the project keeps what was set there.
        // The pages read the record: it shows the project's.
        if (!isV) {
            const bool zeroDelay = IsZeroDelayEnable(id);
            sender->SetZeroLatency(zeroDelay);
            sender->SetLowLatency(zeroDelay);
            sender->SetFiberout(IsOpticalFiberOutputEnable(id));
        } else if (SProcessorVInfo* v = GetProcessorVinfoById(id)) {
            v->fiberOutput = sender->IsFiberout() ? 1 : 0;
            v->vsyncDelay = int32_t(sender->GetVsyncDelay());
            if (auto* g = const_cast<SScreenGroupVInfo*>(v->CurGroup()))
                g->zeroDelay = sender->IsLowLatency() ? 1 : 0;
        }
        sender->SetNetPortConfig(z ? GetNetPortConfig(id) : 0);
        sender->SetLowLatencyBoard(z ? GetLowLatencyBoard(id) : 0);
        sender->SetSyncSource(!isV && IsSyncSource(id));
        sender->SetVideoSetInfo(EVideoSelect(GetSenderVideoInputType(id)));
        sender->SetSignalAbnormal(isV && GetSignalAbnormal(id));

        if (z && !(z->senderType == SEND_CARD_TYPE_Mystrel && !z->supportsInputAudio)) {
            sender->SetInputAudio(z->inputAudio);
            sender->SetInputVolume(GetHeadPhoneVolume(id));
        }
        if (const SProcessorVInfo* v = isV ? GetProcessorVinfoById(id) : nullptr) {
            // The processor models with an audio input.
            const uint32_t bit = uint32_t(v->processorType) - SENDER_TYPE_YARROWIN;
            if (bit <= 29 && ((0x3C200209u >> bit) & 1)) {
                sender->SetInputAudio(uint8_t(v->audioSource.slotNum & 0xFF));
                // A processor's project keeps the source whole: it is what a
                // send writes back.
                SSignalPosInfo source;
                source.slotNum = int(v->audioSource.slotNum);
                source.boardType = v->audioSource.boardType;
                source.boardIndex = v->audioSource.boardIndex;
                source.sourceType = int(v->audioSource.sourceType);
                source.sourceIndex = v->audioSource.sourceIndex;
                sender->SetInputAudioV(source);
                sender->SetInputVolume(v->headphoneVolume);
            }
        }
        // The original canvas, fading time and genlock input come from the
        // video-source logic.
        CFeedstageLogic* source = g_pFeedstageLogic;
        const int type = sender->GetProcessorType();
        if (uint32_t(type) == SENDER_TYPE_YALLORIN || uint32_t(type) == SENDER_TYPE_LORVENNE_PRO) {
            sender->SetDeviceMode(GetDeviceMode(id));
            sender->SetFiberMode(GetFiberMode(id));
            sender->SetVideoOutputMode(GetVideoOutputMode(id));
            const QSize original = source ? source->GetSenderOriginalCanvasSize(i) : QSize();
            sender->SetOriginalCanvaWidth(original.width());
            sender->SetOriginalCanvaHeight(original.height());
            const SProcessorVInfo* v = isV ? GetProcessorVinfoById(id) : nullptr;
            if (v && uint32_t(v->processorType) == SENDER_TYPE_YALLORIN) {
                SInputVideoHotBackup backup;
                GetHotBackupInfo(id, backup);
                sender->SetHotBackupInfo(backup);
            }
        }
        sender->SetVSyncMultiFreq(z ? GetVSyncMultiFreq(id) : 0);
        sender->SetVSyncMultiWay(z ? GetVSyncMultiWay(id) : 0);
        sender->SetVSyncMultiFlag(z ? GetVSyncMultiFlag(id) : 0);
        // A Z sender's status block holds only the fade switch: its fade time
        // is the project's (put in its record below).
        if (source && !z) sender->SetFadeTime(uint16_t(source->GetSenderFadingTime(i)));
        // Nor its VSync delay (written into its record above).
        if (!isV) sender->SetVsyncDelay(isS ? 0u : uint32_t(GetVSyncDelay(id)));
        if (source) sender->SetSyncLockSocue(source->GetGenLockInputNumber(i));
        // No detection answer carries a Z sender's internal rate or its
        // virtual-pixel offsets: the project keeps the ones set (the
        // setters write them there), never a 0 for an unread value.
        if (!z) sender->SetVSyncFreq(0);
        sender->SetVirtualPixStatus(z ? GetVirtualPixState(id) : 0);
        sender->SetVirtualPixRouting(z ? GetVirtualPixTrace(id) : 1);
        if (!z) {
            sender->SetVirtualPixRowOffset(0);
            sender->SetVirtualPixColOffset(0);
        } else if (SNewSenderCardInfo* kept = GetNewSenderInfoById(id)) {
            // The pages read the record: it shows the project's values.
            kept->fadingTime = sender->GetFadeTime();
            kept->insideVsyncFreq = sender->GetVSyncFreq();
            kept->virtualPixRowOffset = sender->GetVirtualPixRowOffset();
            kept->virtualPixColOffset = sender->GetVirtualPixColOffset();
        }
        if (logic.IsSupportSharpenAdjust(i) || logic.IsSupportDynamicBrightness(i)) {
            SHWPeakBrightnessCoefTable peak;
            GetPeakBrightnessCoef(id, peak);
            sender->SetDynamicBrightnessEnabled(peak.bEnable != 0);
            sender->SetDynamicBrightnessSharpen(peak.strength);
        }
        for (int p = 0; p < GetPortCount(id); ++p)
            if (CPort* port = sender->GetPort(p)) port->SetPortArea(GetPortArea(id, p));
        if (!isS && source) CuttingLinesToProject(i, *source, *sender);
        if (isV && source) {
            ProcessorGradingToProject(i, *source, *sender, {true, true, true});
            ProcessorInputsToProject(i, *source, *sender);
            ProcessorLayersToProject(i, *source, *sender);
        }
        if (!isS) sender->SetPortGroupInfo(PortGroupsOf(id, isV));
        if (isZ && source) {
            SZVideoOptions options;
            options.modelType = int(GetSenderTypeValue(id));
            CSenderSupport::SetSenderIndex(id);
            options.canSetEdid = CSenderSupport::IsSupportControlSetEDID();
            ZVideoToProject(i, *source, *sender, options);
        }
        if (isV && source) ProcessorVSyncToProject(i, *source, *sender);
    }
    lock.Release();
    ResetHdrStates(hdrReset);
}

// The enable keeps the status read before the reset; the status is asked
// again after it.
void CSenderData::ResetHdrStates(const std::vector<int>& indexes) {
    for (int i : indexes) {
        int one = i;
        g_pSenderLogic->SetHDRState(&one, 1, 0, true);
        CSender* sender = g_pProjectData->GetSender(i);
        if (!sender) continue;
        const unsigned id = g_pRuntimeData->GetSenderIDbyIndex(i, false);
        const uint8_t hdr = GetHDRStatus(id);
        sender->SetHDRStatus(hdr);
        sender->SetExactColorInfo(ExactColorOf(id, hdr));
    }
}

// The exact-colour record from the stored values; all zero when the custom
// colour space cannot be read.
SExactColorParam CSenderData::ExactColorOf(unsigned int id, uint8_t hdrStatus) const {
    SExactColorParam r;
    float custom[8] = {};
    if (!GetHDRColorSpaceCustomData(id, custom)) return r;
    r.bExactColor = IsExactColorEnable(id);
    r.colorMode = GetColorSpaceMode(id);
    for (int c = 0; c < 4; ++c) {
        SHwLXY pre, post;
        GetCaliPreRGBWLxy(id, c, &pre);
        GetAfterCaliRGBWLxy(id, c, &post);
        r.preScreen[c].luminance = pre.lumi;
        r.preScreen[c].lumX = pre.x;
        r.preScreen[c].lumY = pre.y;
        r.primaries[c].luminance = post.lumi;
        r.primaries[c].lumX = post.x;
        r.primaries[c].lumY = post.y;
        r.primaries[c].spaceX = custom[2 * c];
        r.primaries[c].spaceY = custom[2 * c + 1];
    }
    r.preScreenMode = GetCalibrationPreKnowFlag(id);
    r.bKnown = GetRGBWKnownFlagAfterCali(id);
    r.colorTransform = GetHDRColorTranslate(id);
    r.ledBrightness = GetHDRSrceenBright(id);
    r.hdrStatus = hdrStatus;
    r.bHdrDynamicCali = IsHDRDynamicCalibrationEnable(id);
    return r;
}

// The family's Art-Net and DMX fields over the project's record.
void CSenderData::DMXOf(unsigned int id, bool isZ, SenderDMX& rec) const {
    SHwSenderDMX dmx{};
    // Without a record the family's fields are zero.
    if (!GetSenderDMXInfo(id, dmx)) dmx = SHwSenderDMX{};
    const SHwDMXChannel* limits[5];
    if (isZ) {
        const SHwSenderDMXZ& d = dmx.z;
        rec.netAddress = d.portAddress >> 8;
        rec.subNetAddress = (d.portAddress >> 4) & 0xF;
        rec.universe = d.portAddress & 0xF;
        rec.brightness = {d.bBright != 0, d.bright.channel};
        rec.rgb = {d.bColor != 0, d.color[0].channel};
        rec.colorTemp = {d.bColorTemp != 0, d.colorTemp.channel};
        rec.testMode = {d.bTestMode != 0, d.testModeChannel};
        limits[0] = &d.bright;
        limits[1] = &d.color[0];
        limits[2] = &d.color[1];
        limits[3] = &d.color[2];
        limits[4] = &d.colorTemp;
    } else {
        const SHwSenderDMXS& d = dmx.s;
        auto on = [&](int bit) { return ((d.sFuncFlags >> bit) & 1) != 0; };
        rec.brightness = {on(0), d.bright.channel};
        rec.rgb = {on(1), d.color[0].channel};
        rec.colorTemp = {on(2), d.colorTemp.channel};
        rec.testMode = {on(3), d.testModeChannel};
        rec.hue = {on(4), d.channel5};
        rec.saturation = {on(5), d.channel6};
        rec.contrast = {on(6), d.channel7};
        rec.brightComp = {on(7), d.channel8};
        limits[0] = &d.bright;
        limits[1] = &d.color[0];
        limits[2] = &d.color[1];
        limits[3] = &d.color[2];
        limits[4] = &d.colorTemp;
    }
    rec.brightnessMax = limits[0]->maximum;
    rec.brightnessMin = limits[0]->minimum;
    rec.rMax = limits[1]->maximum;
    rec.rMin = limits[1]->minimum;
    rec.gMax = limits[2]->maximum;
    rec.gMin = limits[2]->minimum;
    rec.bMax = limits[3]->maximum;
    rec.bMin = limits[3]->minimum;
    rec.gChannel = limits[2]->channel;
    rec.bChannel = limits[3]->channel;
    rec.colorTempMax = limits[4]->maximum * 100;
    rec.colorTempMin = limits[4]->minimum * 100;
}

// The port groups with their names, ports and brightness.
SPortGroupParam CSenderData::PortGroupsOf(unsigned int id, bool isV) const {
    SPortGroupParam r;
    SHwPortGroupInfo info;
    info.groupCount = 0;
    GetPortGroupInfo(id, info);
    const int groups = std::max(0, std::min(info.groupCount, 8));
    r.validCount = groups;
    r.bEnable = isV ? GetEnablePortBright(id) : true;
    const bool z = GetNewSenderInfoById(id) != nullptr;
    const int ports = GetPortCount(id);
    for (int g = 0; g < 8; ++g) {
        SPortGroupEntry& e = r.groups[g];
        // At most 32 bytes of the name, as the device field holds.
        e.name = QString::fromUtf8(info.groups[g].groupName.toUtf8().left(32));
        std::memcpy(e.portFlags, info.groups[g].portMask, sizeof e.portFlags);
        if (isV) {
            e.brightness = GetPortGroupBright(id, g);
            continue;
        }
        e.brightness = z ? 100 : 0;
        if (!z) continue;
        for (int p = 0; p < ports && p < 256; ++p)
            if ((info.groups[g].portMask[p / 8] >> (p % 8)) & 1) {
                // Rounded: 0.53 is held as 0.52999..., which a cut makes 52.
                const double x = double(GetSenderPortBrightCoef(id, p)) * 100.0;
                e.brightness = x > 0 ? int(std::min(x, 65535.0) + 0.5) : 0;
                break;
            }
    }
    return r;
}
