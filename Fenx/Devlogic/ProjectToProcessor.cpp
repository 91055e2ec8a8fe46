#include "ProjectToProcessor.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "DevlogicGlobal.h"
#include "ICustomProgressbar.h"
#include "ISenderLogic.h"
#include "ProcessorZDefine.h"
#include "ProjectData.h"
#include "ResultCode.h"
#include "Sender.h"
#include "SenderLogicDefine.h"
#include "SenderParam.h"

namespace {

void SleepMs(unsigned ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Keeps the first failure while the sequence goes on; a setting the
// sender's family does not have is not one.
struct CFirstFailure {
    uint32_t code = RC_OK;
    void operator()(uint32_t rc) {
        if (code == RC_OK && rc != RC_OK && rc != RC_NO_FIELD) code = rc;
    }
};

bool IsProcessorType(uint32_t type) {
    return type >= 0x20002u;
}

// The Z block from the project's DMX record. The project keeps a single
// colour channel (that of red), so the green and blue channels, and every
// field before the first read, keep what the device holds.
SHwSenderDMX DmxOf(ISenderLogic& logic, int i, const CSender& s) {
    SHwSenderDMX out;
    if (!logic.GetSenderDMXInfo(i, out)) out = SHwSenderDMX{};
    SenderDMX rec;
    s.GetDMX(rec);
    SHwSenderDMXZ& d = out.z;
    d.portAddress = uint16_t(rec.netAddress * 256 + rec.subNetAddress * 16 + rec.universe);
    d.bBright = rec.brightness.bEnable ? 1 : 0;
    d.bright = {uint16_t(rec.brightness.channel), uint8_t(rec.brightnessMin),
                uint8_t(rec.brightnessMax)};
    d.bColor = rec.rgb.bEnable ? 1 : 0;
    d.color[0] = {uint16_t(rec.rgb.channel), uint8_t(rec.rMin), uint8_t(rec.rMax)};
    d.color[1].minimum = uint8_t(rec.gMin);
    d.color[1].maximum = uint8_t(rec.gMax);
    d.color[2].minimum = uint8_t(rec.bMin);
    d.color[2].maximum = uint8_t(rec.bMax);
    d.bColorTemp = rec.colorTemp.bEnable ? 1 : 0;
    d.colorTemp = {uint16_t(rec.colorTemp.channel), uint8_t(rec.colorTempMin / 100),
                   uint8_t(rec.colorTempMax / 100)};
    d.bTestMode = rec.testMode.bEnable ? 1 : 0;
    d.testModeChannel = uint16_t(rec.testMode.channel);
    return out;
}

// The 3D output from the project's record. The project keeps no right-eye
// marks the device takes, so they stay as the device holds them.
SHwSender3D ThreeDOf(ISenderLogic& logic, int i, const CSender& s) {
    SHwSender3D out;
    if (!logic.GetSender3DInfo(i, out)) out = SHwSender3D{};
    Sender3D d3;
    s.Get3D(d3);
    out.bEnable3D = d3.bEnable;
    out.bRightFirst = !d3.bRightFirst;
    out.delayTime = uint32_t(d3.delayTime);
    out.mode = uint8_t(d3.mode);
    out.xOffset = uint16_t(d3.rightOffsetH);
    out.yOffset = uint16_t(d3.rightOffsetV);
    return out;
}

// Measured colours as the setters take them: luminance, x and y of red,
// green, blue and white.
SHwSrcBrightAndClr ColoursOf(uint8_t known, const SColorPrimary (&colours)[4]) {
    SHwSrcBrightAndClr out;
    out.bKnown = known;
    for (int c = 0; c < 4; ++c) {
        out.values[3 * c] = colours[c].luminance;
        out.values[3 * c + 1] = colours[c].lumX;
        out.values[3 * c + 2] = colours[c].lumY;
    }
    return out;
}

}  // namespace

void (*CProjectToProcessor::s_sleep)(unsigned ms) = SleepMs;

uint32_t CProjectToProcessor::SetProjectDataToProcessor(ISenderLogic& logic, int index,
                                                        ICustomProgressbar* bar) {
    if (logic.IsSenderS() || !g_pProjectData) return RC_OK;
    CProjectData& project = *g_pProjectData;
    const int senders = project.GetSenderCount();
    int online = 0;
    for (int i = 0; i < senders; ++i) online += logic.IsSenderOnline(i) ? 1 : 0;
    const int share = index == -1 ? (online > 0 ? 100 / online : 0) : 100;
    CFirstFailure fail;
    std::vector<int> written;
    std::vector<unsigned int> ids;
    int c = 0;
    for (int i = 0; online > 0 && i < senders; ++i) {
        if (index != -1 && i != index) continue;
        CSender* s = project.GetSender(i);
        if (!s || !logic.IsSenderOnline(i)) continue;
        int list[] = {i};
        auto progress = [&](double fraction) {
            if (bar) bar->SetRangeValue(int(std::lround(c * share + fraction * share)));
        };
        written.push_back(i);
        unsigned int id = 0;
        int n = 0;
        logic.GetOperatorTarget(list, 1, &id, n);
        if (n == 1) ids.push_back(id);

        fail(logic.SetSenderName(i, s->GetSenderName()));
        // The test patterns run at the project's frame rate (low byte).
        fail(logic.SetTestModeFrame(i, (s->GetSignalFreq() & 0xFF) == 50, false));
        const int depth = s->GetColorDepth();
        fail(logic.SetOutputColorDepth(i, uint8_t(depth == 12 ? 2 : depth == 10 ? 1 : 0), false));
        s_sleep(25);
        progress(0.1);
        if (!s->IsExportConfig()) {
            ++c;
            continue;
        }
        const uint32_t type = logic.GetSenderTypeValue(i);
        const bool processor = IsProcessorType(type);

        // Screen and signal switches.
        fail(logic.SetBrightness(list, 1, s->GetBrightness(), false));
        if (!logic.IsSupportExactColor(i))
            fail(logic.SetHDRColorSpaceTransMode(i, uint8_t(s->GetColorSpaceTransMode()), true));
        fail(logic.SetHDROnOff(list, 1, s->IsHDREnable() ? 1 : 0, false));
        fail(logic.SetHDRState(list, 1, uint8_t(s->GetHDRStatus()), true));
        fail(logic.SetHDRDynamicCali(list, 1, s->IsHDRDynamicCali(), false));
        fail(logic.SetEnableExactColorManage(i, s->IsExactColorEnable() ? 1 : 0, false));
        fail(logic.SetVideoOutput(list, 1, s->GetVideoSetInfo(), false));
        fail(logic.SetBetterGrayEnable(list, 1, s->IsBetterGray(), false));
        fail(logic.SetLowLatency(list, 1, s->IsLowLatency() || s->IsZeroLatency(), false));
        fail(logic.SetFiberOutput(list, 1, s->IsFiberout(), false));
        fail(logic.SetSignalAbnormal(list, 1, s->IsSignalAbnormal(), false));
        s_sleep(25);
        progress(0.2);

        // Audio: the processors' input record; the volume for all.
        if (processor) {
            fail(logic.SetInputAudio(list, 1, s->GetInputAudioV(), false));
        } else if (logic.IsSenderZ()) {
            // A Z sender takes its audio input from the position's source type.
            SSignalPosInfo audio;
            audio.sourceType = s->GetInputAudio();
            fail(logic.SetInputAudio(list, 1, audio, false));
        }
        const int volume = s->GetInputVolume();
        fail(logic.SetVolume(list, 1, volume, volume, false));

        if (type == 0x20017u || type == 0x2001Cu) {
            fail(logic.SetBlackFadeTime(list, 1, int(s->GetBlackoutFadeTime() * 1000.0f)));
            fail(logic.SetDeviceMode(i, s->GetDeviceMode()));
            fail(logic.SetFiberMode(i, s->GetFiberMode()));
            fail(logic.SetVideoOutputMode(i, s->GetVideoOutputMode()));
        }

        fail(logic.SetVSyncDelay(i, s->GetVsyncDelay()));
        s_sleep(60);
        fail(logic.SetVSyncMultiFreq(list, 1, uint8_t(s->GetVSyncMultiFreq()),
                                     s->GetVSyncMultiFlag(), s->GetVSyncMultiWay(), true));

        SZVirtualPix pix;
        pix.mode = s->GetVirtualPixStatus();
        pix.second = s->GetVirtualPixRouting();
        fail(logic.SetVirtualPix(list, 1, &pix, true));
        SZVirtualPixOffset offset;
        offset.first = uint32_t(s->GetVirtualPixRowOffset());
        offset.second = uint32_t(s->GetVirtualPixColOffset());
        const uint32_t offsetRc = logic.SetVirtualPixOffset(list, 1, &offset, true);
        fail(offsetRc);
        if (offsetRc == RC_OK) s_sleep(50);

        SSenderPeakBrightness peak;
        if (s->GetPeakBrightnessCoef(peak)) {
            fail(logic.SetDynamicBrightnessEnabled(list, 1, peak.bDynamicBrightness, false));
            const uint32_t rc = logic.SetDynamicBrightnessSharpen(list, 1, peak, true);
            fail(rc);
            if (rc == RC_OK) s_sleep(200);
        }
        if (type == 68) fail(logic.SetLowLatencyBoard(list, 1, s->GetLowLatencyBoard(), false));
        progress(0.3);

        if (logic.IsSupportDMX(i) || logic.IsSupportArtnet(i)) {
            fail(logic.SetArtnetDMXParam(i, DmxOf(logic, i, *s)));
            s_sleep(25);
            progress(0.4);
        }
        if (logic.IsSupport3D(i) || logic.IsSupportNew3D(i)) {
            fail(logic.SetSender3DInfo(i, ThreeDOf(logic, i, *s), true));
            s_sleep(25);
            progress(0.5);
        }

        SFrequencyFrameMultiParam remap;
        if (logic.IsSupportFrameRemapping(i) && s->GetFrequencyFrameMultiParam(&remap)) {
            s_sleep(100);
            SHwFrequencyFlag frequencyFlag{remap.frequencyFlag};
            SHwFrequencySetting frequencySetting{remap.frequencySetting};
            SHwFrequencyCount frequencyCount{remap.frequencyCount};
            SHwFrameFlag frameFlag{remap.frameFlag};
            SHwFrameCount frameCount{remap.frameCount};
            fail(logic.SetFrequencyFlag(list, 1, &frequencyFlag, false));
            fail(logic.SetFrequencySetting(list, 1, &frequencySetting, false));
            fail(logic.SetFrequencyCount(list, 1, &frequencyCount, false));
            fail(logic.SetFrameFlag(list, 1, &frameFlag));
            fail(logic.SetFrameCount(list, 1, &frameCount));
            for (uint8_t k = 0; k < 10; ++k) {
                const SFrameRemapping& f = remap.frames[k];
                SHwFrameSetting setting{k, f.setting};
                SHwFramePureColor colour;
                colour.index = k;
                colour.color[0] = f.r;
                colour.color[1] = f.g;
                colour.color[2] = f.b;
                SHwFrameFeedstage place;
                place.index = k;
                place.position[0] = f.x;
                place.position[1] = f.y;
                fail(logic.SetFrameSetting(list, 1, &setting));
                fail(logic.SetFramePureColor(list, 1, &colour));
                fail(logic.SetFrameFeedstage(list, 1, &place));
            }
        }

        if (logic.IsSupportExactColor(i) || logic.IsSupportColorSpace(i) ||
            logic.IsSupportScreenColorAndBrt(i)) {
            SExactColorParam ex;
            s->GetExactColorInfo(ex);
            fail(logic.SetEnableExactColorManage(i, ex.bExactColor ? 1 : 0, false));
            fail(logic.SetHDRColorSpaceMode(i, uint8_t(ex.colorMode), false));
            float space[8];
            for (int c = 0; c < 4; ++c) {
                space[2 * c] = ex.primaries[c].spaceX;
                space[2 * c + 1] = ex.primaries[c].spaceY;
            }
            fail(logic.SetHDRColorSpaceCustomParam(i, space));
            SHwSrcBrightAndClr before = ColoursOf(ex.preScreenMode, ex.preScreen);
            fail(logic.SetColorBrightCalibrationPre(i, &before, false));
            SHwSrcBrightAndClr after = ColoursOf(ex.bKnown ? 1 : 0, ex.primaries);
            fail(logic.SetScreenBrightAndColor(i, &after, false));
            fail(logic.SetHDRColorSpaceTransMode(i, ex.colorTransform, true));
            fail(logic.SetHDRColorSpaceBrightValue(i, uint16_t(ex.ledBrightness), true));
            s_sleep(25);
            progress(0.6);
        }

        fail(logic.SetColorTempRGB(list, 1, s->GetColorTempValue(), s->GetCurColorRGB(), false,
                                   false));
        s_sleep(25);

        if (logic.IsSupportSplitLine(i)) {
            SCuttingLineParam lines;
            s->GetCuttingLineInfo(lines);
            fail(logic.SetSpiltLineShow(lines.bShow ? 1 : 0, list, 1));
            s_sleep(25);
            progress(0.8);
        }

        SPortGroupParam groups;
        if (!processor && s->GetPortGroupInfo(groups)) {
            SHwPortGroupInfo info;
            const int count = std::min(groups.validCount, 8);
            info.groupCount = count;
            for (int g = 0; g < count; ++g) {
                info.groups[g].groupName = groups.groups[g].name;
                std::memcpy(info.groups[g].portMask, groups.groups[g].portFlags,
                            sizeof groups.groups[g].portFlags);
            }
            fail(logic.SetPortGroupInfo(i, info));
            // Each port takes the brightness of the first group holding it.
            const int ports = std::max(0, std::min(logic.GetPortCount(i), 8 * 20));
            std::vector<float> brightness(size_t(ports), 1.0f);
            for (int p = 0; p < ports; ++p)
                for (int g = 0; g < count; ++g)
                    if (groups.groups[g].portFlags[p / 8] & (1u << (p % 8))) {
                        brightness[size_t(p)] = float(groups.groups[g].brightness) / 100.0f;
                        break;
                    }
            if (ports > 0) fail(logic.SetPortBrightness(i, brightness.data(), ports, false));
        }
        s_sleep(25);

        SHwPictureAdjust adjust;
        adjust.bEnable = s->IsPicAdjEnable() ? 1 : 0;
        if (processor) {
            adjust.hue = float(s->GetHueValue()) / 1024.0f;
            adjust.saturation = float(s->GetSatuValue()) / 100.0f;
            adjust.brightComp = s->GetBrightCompValue();
        } else {
            adjust.hue = float(s->GetHueValue() - 3000) / 100.0f;
            adjust.saturation = float(s->GetSatuValue()) / 100.0f;
            adjust.brightComp = s->GetBrightCompValue() - 30;
        }
        adjust.contrast = float(s->GetContrastValue()) / 100.0f;
        fail(logic.SetPictureAdj(list, 1, adjust, false));
        s_sleep(25);

        s_sleep(25);
        ++c;
        progress(0.0);
    }
    // The devices store what they were sent.
    fail(logic.SaveParamToSenders(ids.empty() ? nullptr : ids.data(), int(ids.size())));
    return fail.code;
}
