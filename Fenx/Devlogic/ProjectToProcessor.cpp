/*
 * Sends the project's stored sender settings to the devices that are online.
 * SetProjectDataToProcessor walks the project's senders and writes each one's settings in a fixed
 * sequence with waits between, branching by family: processors, Z senders and other sending cards.
 * The helpers before it turn project records into the structures the setters take, and WriteInput
 * and WriteCardInput handle the settings of a single input. A failed setter does not stop the
 * sequence; the first failure is kept and returned. After the last sender the outputs are finished
 * and the devices are told to store their parameters.
 */
#include "ProjectToProcessor.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "DevlogicGlobal.h"
#include "FeedstageDefine.h"
#include "FeedstageLogic.h"
#include "ICustomProgressbar.h"
#include "ISenderLogic.h"
#include "ProcessorVDefine.h"
#include "ProcessorVEdidInfo.h"
#include "ProcessorZDefine.h"
#include "ProjectData.h"
#include "ResultCode.h"
#include "Sender.h"
#include "SenderData.h"
#include "SenderLogic.h"
#include "SenderLogicDefine.h"
#include "SenderParam.h"
#include "VideoMarkConvert.h"
#include "SendCardTypeDefine.h"

namespace {

void SleepMs(unsigned ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Keeps the first failure while the sequence goes on; a setting the
// sender's family does not have is not one.
struct CFirstFailure {
    // Answers RC_OK, RC_NO_FIELD, error A and error B in that order leave A here. Since
    // RC_NO_FIELD is passed over, many setters below are called without first asking whether the
    // sender supports them.
    uint32_t code = RC_OK;
    void operator()(uint32_t rc) {
        if (code == RC_OK && rc != RC_OK && rc != RC_NO_FIELD) code = rc;
    }
};

// The Z block from the project's DMX record; the fields before the first
// read keep what the device holds.
SHwSenderDMX DmxOf(ISenderLogic& logic, int i, const CSender& s) {
    SHwSenderDMX out;
    // A failed read may have filled part of the block, so it is reset to defaults before the
    // project's fields go in.
    if (!logic.GetSenderDMXInfo(i, out)) out = SHwSenderDMX{};
    SenderDMX rec;
    s.GetDMX(rec);
    SHwSenderDMXZ& d = out.z;
    // The three parts form one address: net 1, subnet 2 and universe 3 give 256 + 32 + 3 = 291.
    d.portAddress = uint16_t(rec.netAddress * 256 + rec.subNetAddress * 16 + rec.universe);
    d.bBright = rec.brightness.bEnable ? 1 : 0;
    d.bright = {uint16_t(rec.brightness.channel), uint8_t(rec.brightnessMin),
                uint8_t(rec.brightnessMax)};
    d.bColor = rec.rgb.bEnable ? 1 : 0;
    d.color[0] = {uint16_t(rec.rgb.channel), uint8_t(rec.rMin), uint8_t(rec.rMax)};
    d.color[1] = {uint16_t(rec.gChannel), uint8_t(rec.gMin), uint8_t(rec.gMax)};
    d.color[2] = {uint16_t(rec.bChannel), uint8_t(rec.bMin), uint8_t(rec.bMax)};
    d.bColorTemp = rec.colorTemp.bEnable ? 1 : 0;
    // The limits go out in hundreds to fit one byte: 6500 is sent as 65, and a remainder below 100
    // is dropped.
    d.colorTemp = {uint16_t(rec.colorTemp.channel), uint8_t(rec.colorTempMin / 100),
                   uint8_t(rec.colorTempMax / 100)};
    d.bTestMode = rec.testMode.bEnable ? 1 : 0;
    d.testModeChannel = uint16_t(rec.testMode.channel);
    return out;
}

// The 3D output from the project's record, its right-eye marks included.
SHwSender3D ThreeDOf(ISenderLogic& logic, int i, const CSender& s) {
    SHwSender3D out;
    // As with the DMX block, the device's own values are the base, so fields the project does not
    // hold go back unchanged; a failed read starts from defaults.
    if (!logic.GetSender3DInfo(i, out)) out = SHwSender3D{};
    Sender3D d3;
    s.Get3D(d3);
    out.bEnable3D = d3.bEnable;
    // The device block takes the opposite of the project's flag: a set bRightFirst goes out as
    // false.
    out.bRightFirst = !d3.bRightFirst;
    out.delayTime = uint32_t(d3.delayTime);
    out.mode = uint8_t(d3.mode);
    out.xOffset = uint16_t(d3.rightOffsetH);
    out.yOffset = uint16_t(d3.rightOffsetV);
    for (int k = 0; k < 8; ++k) MarkFromLayerSignal(d3.right[k], out.rightEyeInputNumber[k]);
    return out;
}

// Measured colours as the setters take them: luminance, x and y of red,
// green, blue and white.
SHwSrcBrightAndClr ColoursOf(uint8_t known, const SColorPrimary (&colours)[4]) {
    SHwSrcBrightAndClr out;
    out.bKnown = known;
    // Three values a colour, one after the other: blue, with c = 2, fills values 6 to 8 and white
    // 9 to 11.
    for (int c = 0; c < 4; ++c) {
        out.values[3 * c] = colours[c].luminance;
        out.values[3 * c + 1] = colours[c].lumX;
        out.values[3 * c + 2] = colours[c].lumY;
    }
    return out;
}

SSignalPosInfo PosOf(const SInputVideoBackupSide& side) {
    SSignalPosInfo p;
    p.slotNum = side.slotNum;
    p.boardType = side.boardType;
    p.boardIndex = side.boardIndex;
    p.sourceType = side.sourceType;
    p.sourceIndex = side.sourceIndex;
    return p;
}

uint16_t Tenths(float v) {
    // Rounded to the nearest tenth, so 1.26 becomes 13. The result has to fit 16 bits, which means
    // a value from 0 to 6553.5.
    return uint16_t(std::lround(double(v) * 10.0));
}

// A curve's points as a sending card takes them: x, y pairs in
// ten-thousandths; the count is that of the pairs filled.
int CurvePairs(const SCurvePoints& curve, unsigned short (&out)[2 * CURVE_POINT_MAX]) {
    // The count is clamped because it indexes both arrays. Entries past the pairs filled are left
    // alone, which is why the callers pass an array set to zero.
    const int n = std::max(0, std::min(curve.count, CURVE_POINT_MAX));
    for (int k = 0; k < n; ++k) {
        // A coordinate of 0.5 becomes 5000 and 1.0 becomes 10000.
        out[2 * k] = uint16_t(std::lround(curve.points[k].x() * 10000.0));
        out[2 * k + 1] = uint16_t(std::lround(curve.points[k].y() * 10000.0));
    }
    return n;
}

// The same points as the processor takes them: 16-bit little-endian each.
void PutPoints(const SCurvePoints& curve, SColorCurveAdjPoint& out) {
    unsigned short pairs[2 * CURVE_POINT_MAX] = {};
    const int n = CurvePairs(curve, pairs);
    out.pointCount = uint8_t(n);
    for (int k = 0; k < 2 * n; ++k) {
        // Low byte first: 10000 is 0x2710 and goes out as 0x10, 0x27. Only the filled pairs are
        // written.
        out.points[2 * k] = uint8_t(pairs[k] & 0xFF);
        out.points[2 * k + 1] = uint8_t(pairs[k] >> 8);
    }
}

// The input codes of a sending card's grading entries.
bool IsGradingCode(int code) {
    return code >= 112 && code <= 123;
}

// The input numbers of a sending card, at most 32.
std::vector<int> InputNumbers(IFeedstageLogic& feed, int i) {
    unsigned char numbers[32] = {};
    int count = 0;
    // A failed read gives an empty list, and the count is held to the 32 places of the buffer
    // whatever the device answers.
    if (!feed.GetInputNumberListForAll(i, numbers, count)) count = 0;
    return std::vector<int>(numbers, numbers + std::max(0, std::min(count, 32)));
}

// A layer of a sending card may show no input (0), a joined input (80 to
// 112) or one of the card's own inputs.
bool LayerInputAccepted(int input, const std::vector<int>& inputs) {
    return input == 0 || (input >= 80 && input <= 112) ||
           std::find(inputs.begin(), inputs.end(), input) != inputs.end();
}

// The inputs whose settings a sending card is sent: its own, or the one
// input of a card whose EDID is set as a whole; two models also have the
// joined DVI input 80.
std::vector<int> SettingInputs(ISenderLogic& logic, IFeedstageLogic& feed, int i, uint32_t type) {
    std::vector<int> inputs;
    if (logic.IsSupportControlSetEDID(i)) {
        // Stays -1 when the call sets nothing, and then the card's model decides below.
        int code = -1;
        feed.GetSenderVideoSignalSize(i, code);
        const bool hdmiModel = type == SEND_CARD_TYPE_Gestrin || type == SEND_CARD_TYPE_Hallimor ||
                               type == SEND_CARD_TYPE_Frambel || type == SEND_CARD_TYPE_GestrinEx ||
                               type == SEND_CARD_TYPE_FrambelEx || type == SEND_CARD_TYPE_Irvasco;
        // Code 1 selects input 80 and code 16 input 16. With any other code the models listed
        // above take 16 and the rest 80.
        inputs.push_back(code == 1 ? 80 : code == 16 ? 16 : hdmiModel ? 16 : 80);
    } else {
        inputs = InputNumbers(feed, i);
    }
    if ((type == SEND_CARD_TYPE_ZaberdinPro || type == SEND_CARD_TYPE_Verrandel) &&
        std::find(inputs.begin(), inputs.end(), 80) == inputs.end())
        inputs.push_back(80);
    return inputs;
}

// One sending-card input's range, cut, EDID and balance from the project.
void WriteCardInput(IFeedstageLogic& feed, int i, int n, const CSender& s,
                    const SenderVideoInputClip& clips, const SenderEDID& edids,
                    const QList<SenderBalanced>& balances, CFirstFailure& fail) {
    // The range is written for every input handed in; the cut, EDID and balance only when the
    // project's tables hold an entry for it. Each search stops at its first match, so a second
    // entry for the same input has no effect. The waits follow the single writes.
    fail(feed.SetNewSenderInputRange(i, n, s.GetInputRange(n)));
    CProjectToProcessor::s_sleep(1);
    // Entries of input 0 are empty places of the tables.
    for (const SVideoClipEntry& c : clips.entries) {
        if (n == 0 || c.inputNumber != n) continue;
        SSenderVideoAndClipInfo cut;
        // On a sending card the input number itself serves as the source type.
        cut.sourceType = uint8_t(n);
        cut.bCutOn = c.bClip ? 1 : 0;
        cut.cutX = uint16_t(c.x);
        cut.cutY = uint16_t(c.y);
        cut.cutWidth = uint16_t(c.width);
        cut.cutHeight = uint16_t(c.height);
        fail(feed.SetSenderCut(i, cut));
        CProjectToProcessor::s_sleep(10);
        break;
    }
    CProjectToProcessor::s_sleep(100);
    for (const SEdidEntry& e : edids.entries) {
        if (n == 0 || e.inputNumber != n) continue;
        SHwEdidInfo edid;
        edid.inputCode = uint32_t(n);
        edid.refreshRate = uint32_t(e.rate);
        edid.fractional = uint8_t(e.rateConversion);
        edid.width = uint16_t(e.width);
        edid.height = uint16_t(e.height);
        edid.colorFlags = uint8_t(e.flags);
        edid.standard = uint8_t(e.standard);
        edid.connectPC = uint8_t(e.pcLink);
        fail(feed.SetEdidInfo(i, n, edid));
        CProjectToProcessor::s_sleep(60);
        break;
    }
    for (const SenderBalanced& b : balances) {
        if (b.port != n) continue;
        // Input number, then the three values, one byte each, as the card
        // keeps them in its balance table.
        SZVideoBalanceSetting setting;
        setting.data[0] = uint8_t(n);
        setting.data[1] = uint8_t(b.value);
        setting.data[2] = uint8_t(b.param2);
        setting.data[3] = uint8_t(b.param3);
        fail(feed.SetInputVideoBalancedSetting(i, setting));
        CProjectToProcessor::s_sleep(10);
        break;
    }
}

bool SameInput(const SInputVideoParam& in, const SSignalPosInfo& pos) {
    // An input is known by slot, index on the card and source type; the board's type and index
    // play no part in the match.
    return in.videoCardSlot == pos.slotNum && in.videoIndexOnCard == pos.sourceIndex &&
           in.sourceType == pos.sourceType;
}

// One processor input's parameters from the project, each through the
// video-source logic.
void WriteInput(IFeedstageLogic& feed, int i, const SSignalPosInfo& pos, const SInputVideoParam& in,
                CFirstFailure& fail) {
    const int slot = pos.slotNum, source = pos.sourceIndex, type = pos.sourceType;
    fail(feed.SetInputSignalName(i, slot, source, type, in.name));
    fail(feed.SetInputLowDelay(i, slot, source, type, in.bNoDelay));
    fail(feed.SetInputRange(i, slot, source, type, in.bGrayExpand));
    // The setter takes whole percent, the processor keeps hundredths: an
    // input that already shows the project's percent keeps its finer value.
    if (feed.GetInputBrightness(i, slot, source, type) != in.brightness / 100)
        fail(feed.SetInputBrightness(i, slot, source, type, in.brightness / 100, false));
    // The project keeps the gains, saturation and contrast coarser than the
    // processor: an input that already shows the project's values, in the
    // project's units, is not sent them (its finer values would go).
    SInputVideoParam shown = in;
    const bool sameColour = CSenderData::InputColourTempToProject(feed, i, shown) &&
                            shown.bBrightColorEnable == in.bBrightColorEnable &&
                            shown.colorTemperature == in.colorTemperature && shown.red == in.red &&
                            shown.green == in.green && shown.blue == in.blue;
    const bool samePicture = CSenderData::InputPictureToProject(feed, i, shown) &&
                             shown.hue == in.hue && shown.saturation == in.saturation &&
                             shown.brightnessCompensation == in.brightnessCompensation &&
                             shown.contrast == in.contrast;
    // Gains of 0 to 10000 as colour channels of 0 to 255; one out of range
    // switches the colour off. Otherwise the input's colour-temperature
    // switch is the project's: gains in range do not switch it on.
    const int r = int(std::lround(in.red * 255.0 / 10000.0));
    // A gain of 5000 gives 127.5 and rounds to 128; 10000 gives 255. The range is tested after
    // rounding, so 10050, which gives 256, counts as out of range.
    const int g = int(std::lround(in.green * 255.0 / 10000.0));
    const int b = int(std::lround(in.blue * 255.0 / 10000.0));
    auto inRange = [](int c) { return c >= 0 && c <= 255; };
    const bool colour = inRange(r) && inRange(g) && inRange(b);
    // Gains out of range are sent even when the processor already shows the same values, because
    // this call is what switches the colour off; black goes along as a filler.
    if (!sameColour || !colour)
        fail(feed.SetInputColorTempRGB(i, slot, source, type, in.colorTemperature,
                                       colour && in.bBrightColorEnable,
                                       colour ? QColor(r, g, b) : QColor(0, 0, 0), false));
    SHwPictureAdjust adjust;
    adjust.bEnable = 1;
    // The project's integers are scaled to the units of the setter: a hue of 512 becomes 0.5 and a
    // saturation or contrast of 100 becomes 1.0. The brightness compensation passes unscaled.
    adjust.hue = float(in.hue) / 1024.0f;
    adjust.saturation = float(in.saturation) / 100.0f;
    adjust.brightComp = in.brightnessCompensation;
    adjust.contrast = float(in.contrast) / 100.0f;
    if (!samePicture) fail(feed.SetInputPictureAdj(i, slot, source, type, adjust, false));
    // The project reads the signal balance of inputs of signal type 0x20
    // only: another input's balance is not overwritten with its zeros.
    if (type == 0x20) {
        SVSetInputVideoBalanced balance;
        balance.slotNum = slot;
        balance.videoIndex = source;
        balance.bst = in.balanceBst;
        balance.de = in.balanceDe;
        balance.vod = in.balanceVod;
        fail(feed.SetInputVideoBalancedInfo(i, &balance));
    }
    SSenderVideoAndClipInfo clip;
    clip.sourceType = uint8_t(type);
    clip.slotNum = slot;
    clip.sourceIndex = source;
    // The rectangle is sent with the switch off as well, so the processor holds the project's crop
    // either way.
    clip.bCutOn = in.bCropEnable ? 1 : 0;
    clip.cutX = uint16_t(in.cropX);
    clip.cutY = uint16_t(in.cropY);
    clip.cutWidth = uint16_t(in.cropWidth);
    clip.cutHeight = uint16_t(in.cropHeight);
    fail(feed.SetInputVideoClip(i, slot, source, clip));
    SVSetInputVideoEDID edid;
    edid.slotNum = slot;
    edid.videoIndex = source;
    edid.width = uint16_t(in.edidWidth);
    edid.height = uint16_t(in.edidHeight);
    edid.rate = uint16_t(in.edidRate);
    edid.colorDepth = in.colorDepth;
    // The project keeps no signal formats: the input keeps those it reports.
    SInputVideoEDIDInfo formats{};
    // When this read fails, the four format switches keep the defaults of the structure and the
    // rest of the EDID is still sent.
    if (feed.GetInputVideoEDIDInfo(i, slot, source, &formats)) {
        edid.supportRGB = formats.bOption2;
        edid.supportYCbCr444 = formats.bOption3;
        edid.supportYCbCr422 = formats.bOption4;
        edid.supportYCbCr420 = formats.bOption5;
    }
    edid.standard = in.standard;
    edid.extendedMode = in.bExtenMode;
    edid.edidType = in.edidType;
    edid.hFrontPorch = uint16_t(in.hFrontPorch);
    edid.vFrontPorch = uint16_t(in.vFrontPorch);
    edid.hSyncWidth = uint16_t(in.hSyncWidth);
    edid.vSyncWidth = uint16_t(in.vSyncWidth);
    edid.hSyncPolarity = in.hSyncPol;
    edid.vSyncPolarity = in.vSyncPol;
    edid.hBackPorch = uint16_t(in.hBackPorch);
    edid.vBackPorch = uint16_t(in.vBackPorch);
    edid.hTotal = uint16_t(in.hTotal);
    edid.vTotal = uint16_t(in.vTotal);
    edid.pixelFrequency = in.pixelFreq;
    fail(feed.SetInputVideoEDID(i, &edid));
}

}  // namespace

// The waits of the sequence go through this pointer, so replacing it changes them all at once. It
// is shared by all callers and must not be null.
void (*CProjectToProcessor::s_sleep)(unsigned ms) = SleepMs;

uint32_t CProjectToProcessor::SetProjectDataToProcessor(ISenderLogic& logic, int index,
                                                        ICustomProgressbar* bar) {
    // Passes the global feed-stage logic, which may be null; the steps that need it are then left
    // out and the others still run.
    return SetProjectDataToProcessor(logic, g_pFeedstageLogic, index, bar);
}

uint32_t CProjectToProcessor::SetProjectDataToProcessor(ISenderLogic& logic, IFeedstageLogic* feed,
                                                        int index, ICustomProgressbar* bar) {
    // Returns before anything is sent or stored, so for these the answer is success and no device
    // is touched.
    if (logic.IsSenderS() || !g_pProjectData) return RC_OK;
    CProjectData& project = *g_pProjectData;
    const int senders = project.GetSenderCount();
    int online = 0;
    for (int i = 0; i < senders; ++i) online += logic.IsSenderOnline(i) ? 1 : 0;
    // The bar's percent for one sender. The division drops the remainder: three online senders get
    // 33 each and the bar ends at 99. A single chosen sender has the whole bar.
    const int share = index == -1 ? (online > 0 ? 100 / online : 0) : 100;
    CFirstFailure fail;
    std::vector<int> written;
    std::vector<unsigned int> ids;
    // Counts the finished senders for the bar. The progress lambda captures this c by reference;
    // the loops further down that name their own variable c hide it without changing it.
    int c = 0;
    for (int i = 0; online > 0 && i < senders; ++i) {
        // An index of -1 means all senders; any other value picks that one. Offline senders are
        // skipped in both cases and do not count as a failure.
        if (index != -1 && i != index) continue;
        CSender* s = project.GetSender(i);
        if (!s || !logic.IsSenderOnline(i)) continue;
        int list[] = {i};
        auto progress = [&](double fraction) {
            // Finished senders plus the part done of this one: with two online, the second at 0.3
            // shows 50 + 15 = 65.
            if (bar) bar->SetRangeValue(int(std::lround(c * share + fraction * share)));
        };
        written.push_back(i);
        unsigned int id = 0;
        int n = 0;
        logic.GetOperatorTarget(list, 1, &id, n);
        // The id names the device in the detected records and in the final save. Unless exactly
        // one comes back, the sender is still written but is not in the list to be saved.
        if (n == 1) ids.push_back(id);

        fail(logic.SetSenderName(i, s->GetSenderName()));
        const QSize canvas = s->GetCanvasSize();
        if (feed) fail(feed->SetOutPutSize(i, canvas.width(), canvas.height(), false));
        // The test patterns run at the project's frame rate (low byte).
        fail(logic.SetTestModeFrame(i, (s->GetSignalFreq() & 0xFF) == 50, false));
        const int depth = s->GetColorDepth();
        // The setter takes a code for the depth: 12 bits is 2, 10 bits is 1 and anything else, 8
        // included, is 0.
        fail(logic.SetOutputColorDepth(i, uint8_t(depth == 12 ? 2 : depth == 10 ? 1 : 0), false));
        s_sleep(25);
        progress(0.1);
        // A sender not marked for export gets only the name, output size, test frame rate and
        // colour depth above. It stays in both lists, so it is finished and saved with the others,
        // and c is counted up so that the bar moves on.
        if (!s->IsExportConfig()) {
            ++c;
            continue;
        }
        const uint32_t type = logic.GetSenderTypeValue(i);
        // The set's class decides how the type code reads.
        const bool processor = logic.IsProcessorV();

        // The processor's own record as detection left it, where the project
        // keeps a value coarser than the processor or none at all.
        const bool known = processor && g_pSenderData && n == 1 &&
                           g_pSenderData->GetProcessorVinfoById(id) != nullptr;
        // Taken before the settings below are written, so that they are the detected values even
        // if a setter updates the record. Without a record, brightness is sent and the volume
        // takes the project's value for both parameters.
        const int keptParam1 = known ? g_pSenderData->GetAudioParam1(id) : 0;
        const int keptPercent = known ? g_pSenderData->GetSenderBrightness(id) : -1;

        // Screen and signal switches. A processor keeps its brightness in
        // hundredths of a percent, the project in whole percent: one that
        // already shows the project's percent keeps its finer value.
        if (!known || keptPercent != s->GetBrightness())
            fail(logic.SetBrightness(list, 1, s->GetBrightness(), false));
        // A sender with exact colour gets its transform further down, together with the rest of
        // its exact-colour record.
        if (!logic.IsSupportExactColor(i)) {
            // A processor's project keeps the transform in its exact-colour
            // record (its own transform field reads -1).
            SExactColorParam ex;
            if (processor) s->GetExactColorInfo(ex);
            const int transform = processor ? ex.colorTransform : s->GetColorSpaceTransMode();
            fail(logic.SetHDRColorSpaceTransMode(i, uint8_t(transform), true));
        }
        fail(logic.SetHDROnOff(list, 1, s->IsHDREnable() ? 1 : 0, false));
        // A processor that does not report HDR gave the project no HDR mode
        // (it reads 0): its own mode is not overwritten with that.
        if (!processor || logic.IsSupportHDR(i))
            fail(logic.SetHDRState(list, 1, uint8_t(s->GetHDRStatus()), true));
        fail(logic.SetHDRDynamicCali(list, 1, s->IsHDRDynamicCali(), false));
        fail(logic.SetEnableExactColorManage(i, s->IsExactColorEnable() ? 1 : 0, false));
        fail(logic.SetVideoOutput(list, 1, s->GetVideoSetInfo(), false));
        fail(logic.SetBetterGrayEnable(list, 1, s->IsBetterGray(), false));
        // One switch on the device covers both: it goes on when the project asks for low or for
        // zero latency.
        fail(logic.SetLowLatency(list, 1, s->IsLowLatency() || s->IsZeroLatency(), false));
        fail(logic.SetFiberOutput(list, 1, s->IsFiberout(), false));
        fail(logic.SetSignalAbnormal(list, 1, s->IsSignalAbnormal(), false));
        s_sleep(25);
        progress(0.2);

        // Audio: the processors' input record; the volume for all.
        if (processor) {
            // Sending cards that are neither processors nor Z senders get no audio input, but they
            // do get the volume below.
            fail(logic.SetInputAudio(list, 1, s->GetInputAudioV(), false));
        } else if (logic.IsSenderZ()) {
            // A Z sender takes its audio input from the position's source type.
            SSignalPosInfo audio;
            audio.sourceType = s->GetInputAudio();
            fail(logic.SetInputAudio(list, 1, audio, false));
        }
        // The project keeps the headphone volume only: a processor's first
        // audio parameter stays what the processor holds.
        const int volume = s->GetInputVolume();
        const int first = known ? keptParam1 : volume;
        fail(logic.SetVolume(list, 1, first, volume, false));

        // These two processor types alone take the fade time, the modes and the hot backup. The
        // fade time is multiplied by 1000 and cut to an integer, so 0.5 goes out as 500.
        if (processor && (type == 0x20017u || type == 0x2001Cu)) {
            fail(logic.SetBlackFadeTime(list, 1, int(s->GetBlackoutFadeTime() * 1000.0f)));
            fail(logic.SetDeviceMode(i, s->GetDeviceMode()));
            fail(logic.SetFiberMode(i, s->GetFiberMode()));
            fail(logic.SetVideoOutputMode(i, s->GetVideoOutputMode()));
            SInputVideoHotBackup backup;
            s->GetHotBackupInfo(backup);
            if (feed) {
                fail(feed->SetHotBackupEnable(i, backup.enable != 0));
                // At most three pairs are sent, or fewer when the project holds fewer. The overall
                // switch goes first, then each pair's two positions followed by its own switch,
                // all addressed by the pair's id.
                for (int k = 0; k < std::min(3, int(backup.pairs.size())); ++k) {
                    const SInputVideoBackupPair& pair = backup.pairs[k];
                    fail(feed->SetHotBackupPair(i, pair.id, PosOf(pair.main), PosOf(pair.backup)));
                    fail(feed->SetSignalHotBackUpEnable(i, pair.id, pair.bEnable));
                }
            }
        }

        if (feed) {
            fail(feed->SetFadingTime(i, s->GetFadeTime(), false));
            fail(feed->RealParamSetSyncSource(uint8_t(s->GetSyncLockSocue()), false, i));
        }
        fail(logic.SetVSyncDelay(i, s->GetVsyncDelay()));
        s_sleep(60);
        if (feed) fail(feed->SetInternalVsyncFreq(s->GetVSyncFreq(), false, i));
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
        // The wait follows only an accepted write, so a sender without this setting costs no time.
        // The 200 ms after the peak brightness work the same way.
        if (offsetRc == RC_OK) s_sleep(50);

        SSenderPeakBrightness peak;
        // Without a stored record neither the switch nor the coefficients are sent, and the device
        // keeps its own.
        if (s->GetPeakBrightnessCoef(peak)) {
            fail(logic.SetDynamicBrightnessEnabled(list, 1, peak.bDynamicBrightness, false));
            const uint32_t rc = logic.SetDynamicBrightnessSharpen(list, 1, peak, true);
            fail(rc);
            if (rc == RC_OK) s_sleep(200);
        }
        if (!processor && type == SEND_CARD_TYPE_VerrandelPRO_G2)
            fail(logic.SetLowLatencyBoard(list, 1, s->GetLowLatencyBoard(), false));
        progress(0.3);

        // DMX and Artnet share one block, so supporting either is enough. DmxOf reads the device's
        // block first and changes the fields the project knows.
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

        // Processors take their colour grading by input position, slot and source index; sending
        // cards take theirs by a grading code in the blocks after this one.
        if (processor && feed) {
            QList<SInputVideoColorCubeParam> cubes;
            if (logic.IsSupportColorCube(i) && s->GetColorCubeParams(cubes))
                for (const SInputVideoColorCubeParam& c : cubes) {
                    S14WayColorOnOff on;
                    on.slotNum = c.pos.slotNumber;
                    on.videoIndex = c.pos.sourceIndex;
                    on.enable = c.bEnable ? 1 : 0;
                    fail(feed->SetInputVideo14WayOnOff(i, &on));
                    S14WayColorParam values;
                    values.slotNum = c.pos.slotNumber;
                    values.videoIndex = c.pos.sourceIndex;
                    // Each coefficient goes out in tenths, so 100.0 is sent as 1000.
                    for (int k = 0; k < COLOR_CUBE_COEF_COUNT; ++k)
                        values.values[k] = Tenths(c.coef[k]);
                    fail(feed->SetInputVideo14WayParam(i, &values, false));
                }
            QList<SInputVideoColorCurveParam> curves;
            if (logic.IsSupportColorCurve(i) && s->GetColorCurveParams(curves))
                for (const SInputVideoColorCurveParam& c : curves) {
                    SColorCurveOnOff on;
                    on.slotNum = c.pos.slotNumber;
                    on.videoIndex = c.pos.sourceIndex;
                    on.enable = c.bEnable ? 1 : 0;
                    fail(feed->SetInputVideoColorCurveOnOff(i, &on));
                    SColorCurveDepth depth;
                    depth.slotNum = c.pos.slotNumber;
                    depth.videoIndex = c.pos.sourceIndex;
                    // The project keeps no curve depth of an input: the
                    // processor's own goes back where detection read one.
                    SInputVideoColorCurveInfo kept{};
                    depth.depth = known && feed->GetInputVideoColorCurveInfo(
                                               i, c.pos.slotNumber, c.pos.sourceIndex, &kept)
                                      ? kept.depth
                                      : uint8_t(s->GetColorDepth());
                    fail(feed->SetInputVideoColorCurveDepth(i, &depth));
                    // Luminance first, then red, green and blue.
                    const struct {
                        uint8_t channel;
                        int curve;
                    } order[] = {{4, 0}, {1, 1}, {2, 2}, {3, 3}};
                    // The project keeps luminance as curve 0 while the processor calls it channel
                    // 4; the other three have the same number on both sides. A new points
                    // structure is used each time, so no points of the previous curve remain in
                    // it.
                    for (const auto& o : order) {
                        SColorCurveAdjPoint points;
                        points.slotNum = c.pos.slotNumber;
                        points.videoIndex = c.pos.sourceIndex;
                        points.channel = o.channel;
                        PutPoints(c.curves[o.curve], points);
                        fail(feed->SetInputVideoColorCurveAdjPoint(i, &points));
                    }
                }
        }

        if (!processor && logic.IsSupportColorCube(i)) {
            QList<SInputVideoColorCubeParam> cubes;
            s->GetColorCubeParams(cubes);
            for (const SInputVideoColorCubeParam& c : cubes) {
                // For a sending card the slot number of the entry holds the grading code, not a
                // slot. Entries outside 112 to 123 are skipped.
                const int code = c.pos.slotNumber;
                if (!IsGradingCode(code)) continue;
                s_sleep(25);
                SHWColorCube cube;
                cube.enable = s->GetColorCubeEnable(code, c.pos.sourceIndex) ? 1 : 0;
                cube.reserved0 = 1;
                cube.selector = uint8_t(code);
                cube.reserved1[0] = 10;
                // Together with the 10 before it this makes 250 * 256 + 10 = 64010.
                cube.reserved1[1] = 250;  // a 16-bit word, little-endian
                for (int k = 0; k < COLOR_CUBE_COEF_COUNT; ++k) {
                    const uint16_t v = Tenths(c.coef[k]);
                    // Low byte first: a coefficient of 100.0 is 1000, or 0x03E8, and is stored as
                    // 0xE8, 0x03.
                    cube.data[2 * k] = uint8_t(v & 0xFF);
                    cube.data[2 * k + 1] = uint8_t(v >> 8);
                }
                fail(logic.SetSenderColorCubeInfo(i, cube));
            }
        }
        if (!processor && logic.IsSupportColorCurve(i)) {
            s_sleep(100);
            // The card has one curve switch, taken from position 0, 0 of the project, and one bit
            // width; both go out before the points of the single codes.
            fail(logic.SetSenderColorCurveEnable(i, s->GetColorCurveEnable(0, 0) ? 1 : 0));
            fail(logic.SetSenderColorCurveBitWidth(i, uint8_t(s->GetColorDepth())));
            QList<SInputVideoColorCurveParam> curves;
            s->GetColorCurveParams(curves);
            for (const SInputVideoColorCurveParam& c : curves) {
                const int code = c.pos.slotNumber;
                if (!IsGradingCode(code)) continue;
                // Red, green and blue are channels 1 to 3, luminance 4.
                for (uint8_t channel = 1; channel <= 4; ++channel) {
                    unsigned short pairs[2 * CURVE_POINT_MAX] = {};
                    // Channel 4 reads curve 0 and channels 1 to 3 read the curve of the same
                    // number. The count n tells the card how many of the pairs are filled.
                    const int n = CurvePairs(c.curves[channel == 4 ? 0 : channel], pairs);
                    fail(
                        logic.SetSenderColorCurveAdjustPoints(i, pairs, uint8_t(code), channel, n));
                }
            }
        }

        SFrequencyFrameMultiParam remap;
        // The record is read only when the sender supports remapping; without support or without a
        // record the whole block, its wait included, is skipped.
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
            // All ten places are sent, whatever the frame count above says, each with its setting,
            // pure colour and position under the same index k.
            for (uint8_t k = 0; k < 10; ++k) {
                const SFrameRemapping& f = remap.frames[k];
                SHwFrameSetting setting{k, f.setting};
                SHwFramePureColor colour;
                colour.index = k;
                colour.color[0] = f.rLabel;
                colour.color[1] = f.gLabel;
                colour.color[2] = f.bLabel;
                SHwFrameFeedstage place;
                place.index = k;
                place.position[0] = f.xLabel;
                place.position[1] = f.yLabel;
                fail(logic.SetFrameSetting(list, 1, &setting));
                fail(logic.SetFramePureColor(list, 1, &colour));
                fail(logic.SetFrameFeedstage(list, 1, &place));
            }
        }

        if (logic.IsSupportExactColor(i) || logic.IsSupportColorSpace(i) ||
            logic.IsSupportScreenColorAndBrt(i)) {
            SExactColorParam ex;
            s->GetExactColorInfo(ex);
            // The switch already went out with the general settings; here it is sent again from
            // the exact-colour record, followed by the mode, the colour space and the measured
            // colours that belong to it.
            fail(logic.SetEnableExactColorManage(i, ex.bExactColor ? 1 : 0, false));
            fail(logic.SetHDRColorSpaceMode(i, uint8_t(ex.colorMode), false));
            float space[8];
            for (int c = 0; c < 4; ++c) {
                // Eight floats, x and y of each primary in turn: the third primary fills places 4
                // and 5, the fourth 6 and 7.
                space[2 * c] = ex.primaries[c].spaceX;
                space[2 * c + 1] = ex.primaries[c].spaceY;
            }
            fail(logic.SetHDRColorSpaceCustomParam(i, space));
            // Two sets of measurements go out: first those of the screen before calibration with
            // their own mode value, then the primaries with bKnown. ColoursOf gives both the same
            // layout.
            SHwSrcBrightAndClr before = ColoursOf(ex.preScreenMode, ex.preScreen);
            fail(logic.SetColorBrightCalibrationPre(i, &before, false));
            SHwSrcBrightAndClr after = ColoursOf(ex.bKnown, ex.primaries);
            fail(logic.SetScreenBrightAndColor(i, &after, false));
            fail(logic.SetHDRColorSpaceTransMode(i, ex.colorTransform, true));
            fail(logic.SetHDRColorSpaceBrightValue(i, uint16_t(ex.ledBrightness), true));
            s_sleep(25);
            progress(0.6);
        }

        // A processor keeps its gains finer than the project: one that
        // already shows the project's switch, temperature and gains keeps
        // them. Otherwise it takes the project's switch, which the detection
        // read, with the temperature (the setter would switch it on).
        const QColor rgb = s->GetCurColorRGB();
        SHwColorTemp shownTemp;
        // False without a detected record, and the temperature is then sent. The stored gains are
        // first converted to the project's colour, since comparing the finer values directly would
        // rarely find them equal.
        const bool sameTemp = known && g_pSenderData->GetSenderColorTemp(id, shownTemp) &&
                              (shownTemp.bEnable != 0) == s->IsAdjByColorTemp() &&
                              int(shownTemp.colorTemp) == s->GetColorTempValue() &&
                              CSenderData::GroupColourToProject(shownTemp).rgb() == rgb.rgb();
        // The setter that takes the switch belongs to the library's own class and not to the
        // interface. With another implementation, or a sending card, the interface's setter below
        // is used.
        auto* own = processor ? dynamic_cast<CSenderLogic*>(&logic) : nullptr;
        if (!sameTemp && own)
            fail(own->SetProcessorColorTemp(list, 1, s->IsAdjByColorTemp(), s->GetColorTempValue(),
                                            rgb, false));
        else if (!sameTemp)
            fail(logic.SetColorTempRGB(list, 1, s->GetColorTempValue(), rgb, false, false));
        s_sleep(25);

        if (logic.IsSupportSplitLine(i)) {
            SCuttingLineParam lines;
            s->GetCuttingLineInfo(lines);
            // Showing the lines needs only the sender logic; their positions go through the
            // feed-stage logic and are left out without it.
            fail(logic.SetSpiltLineShow(lines.bShow ? 1 : 0, list, 1));
            if (feed) {
                SHwSetSpiltLine h, v;
                // The clamp keeps the count inside both position arrays. Horizontal and vertical
                // lines go out as two blocks, told apart by bVert, and a block with no lines is
                // sent as well.
                h.count = uint8_t(std::max(0, std::min(lines.hCount, CUTTING_LINE_MAX)));
                v.count = uint8_t(std::max(0, std::min(lines.vCount, CUTTING_LINE_MAX)));
                v.bVert = 1;
                for (int k = 0; k < h.count; ++k) h.pos[k] = uint16_t(lines.hPos[k]);
                for (int k = 0; k < v.count; ++k) v.pos[k] = uint16_t(lines.vPos[k]);
                fail(feed->SetSpiltLineData(i, &h));
                fail(feed->SetSpiltLineData(i, &v));
            }
            s_sleep(25);
            progress(0.8);
        }

        // Layers on the processor's own inputs, in the current screen group.
        std::vector<SSignalPosInfo> inputs;
        if (processor && feed) {
            // The list filled here is used twice: for the layers in this block and, much further
            // down, for writing the parameters of each input. Moving this call behind either would
            // leave that part without inputs.
            feed->GetProcessorInputNumberList(i, inputs);
            const int group = feed->GetCurScreenGroupIndex(i);
            // GetLayerInfo gets a bare pointer, so the vector must have all LAYER_WND_COUNT places
            // before the call.
            std::vector<SLayerWndParam> layers(LAYER_WND_COUNT);
            s->GetLayerInfo(layers.data());
            for (const SLayerWndParam& l : layers) {
                const bool known =
                    std::any_of(inputs.begin(), inputs.end(), [&l](const SSignalPosInfo& p) {
                        return p.sourceType == l.sourceType && p.slotNum == l.slotNumber;
                    });
                // A layer whose source type and slot are not among the processor's inputs is
                // skipped, and its window on the device stays as it is. This known is local to the
                // loop and hides the one about the detected record.
                if (!known) continue;
                SVSetInputLayerFeedstage source;
                source.groupIndex = group;
                source.layerIndex = l.layerIndex;
                source.slotNum = l.slotNumber;
                source.videoIndex = l.sourceIndex;
                // The layer's input is set before its window, both for the same group and layer
                // index.
                fail(feed->SetProcessorInputLayer(i, l.sourceType, &source));
                SVSetInputLayerCoordinate place;
                place.groupIndex = group;
                place.layerIndex = l.layerIndex;
                // Shown, the two scaler switches, alpha from percent to
                // ten-thousandths.
                place.layerFlag0 = true;
                place.layerFlag1 = l.flags[1] != 0;
                place.layerFlag2 = l.flags[2] != 0;
                // Held to 0 to 100 first, so 55 is sent as 5500 and 120 as 10000.
                place.layerValue2 = uint16_t(std::max(0, std::min(l.alpha, 100)) * 100);
                place.window = {l.rect.x(), l.rect.y(), l.rect.width(), l.rect.height()};
                fail(feed->SetProcessorInputLayerCoordinate(i, &place));
                // Not on the interface: only the library's own logic has it.
                if (auto* own = dynamic_cast<CFeedstageLogic*>(feed)) {
                    SVSetInputLayerOriginalCoordinate original;
                    original.groupIndex = group;
                    original.layerIndex = l.layerIndex;
                    original.original = {l.originalRect.x(), l.originalRect.y(),
                                         l.originalRect.width(), l.originalRect.height()};
                    fail(own->SetProcessorInputLayerOriCoordinate(i, &original));
                }
                s_sleep(20);
            }
            s_sleep(25);
            progress(0.9);
        } else if (feed && logic.IsSenderZ()) {
            // The card settles its inputs first.
            for (int k = 0; k < 20; ++k) s_sleep(50);
            // An empty list, which a failed read gives too, keeps the loop below from running, so
            // no layer is changed on a card whose inputs are unknown.
            const std::vector<int> own = InputNumbers(*feed, i);
            std::vector<SLayerWndParam> layers(LAYER_WND_COUNT);
            s->GetLayerInfo(layers.data());
            for (int k = 0; !own.empty() && k < LAYER_WND_COUNT_Z; ++k) {
                const SLayerWndParam& l = layers[size_t(k)];
                // Input 0, a joined input or one of the card's own passes. A layer on any other
                // input keeps what the card has, its alpha and window included.
                if (!LayerInputAccepted(l.sourceType, own)) continue;
                fail(feed->SetLayerInput(i, l.layerIndex, l.sourceType, false));
                s_sleep(20);
                // The setter takes a fraction: an alpha of 80 becomes 0.8.
                fail(feed->SetLayerAlpha(i, l.layerIndex, float(l.alpha) / 100.0f, false));
                // Shown, then the two scaler switches.
                const uint8_t flags =
                    uint8_t(1 + (l.flags[1] != 0 ? 2 : 0) + (l.flags[2] != 0 ? 4 : 0));
                // The window's corners are inclusive, as the setter takes them.
                fail(feed->SetLayerPositionSize(i, l.layerIndex, l.rect, flags, false));
                s_sleep(45);
            }
            s_sleep(25);
            progress(0.9);
        }

        SPortGroupParam groups;
        if (processor && s->GetPortGroupInfo(groups)) {
            SVSetPortGroupEnable on;
            on.enable = groups.bEnable ? 1 : 0;
            fail(logic.SetPortGroupEnable(i, &on));
            // Each group is sent on its own, in three blocks with a count of 1: name, ports and
            // brightness. The limit keeps g inside the project's group array.
            for (int g = 0; g < std::min(groups.validCount, PORT_GROUP_COUNT); ++g) {
                SSetPortGroupName name;
                name.count = 1;
                name.entries[0].group = g;
                // The name is copied as UTF-8 bytes up to the size of the field, so a name with
                // many non-Latin letters reaches that limit with fewer characters.
                const QByteArray bytes = groups.groups[g].name.toUtf8();
                std::memcpy(name.entries[0].name, bytes.constData(),
                            std::min<size_t>(size_t(bytes.size()), sizeof name.entries[0].name));
                fail(logic.SetPortGroupName(i, &name));
                SSetPortGroupSelectPort ports;
                ports.count = 1;
                ports.entries[0].group = g;
                std::memcpy(ports.entries[0].flags, groups.groups[g].portFlags,
                            sizeof ports.entries[0].flags);
                fail(logic.SetPortGroupPortFlag(i, &ports));
                SSetPortGroupBright bright;
                bright.count = 1;
                bright.entries[0].group = g;
                // A processor's group brightness is held as the processor
                // reports and takes it (0 to 10000, as the port brightness
                // page sends it); divided by 100 it dimmed every group.
                bright.entries[0].bright =
                    uint16_t(std::max(0, std::min(groups.groups[g].brightness, 10000)));
                fail(logic.SetPortGroupBright(i, &bright));
            }
        } else if (!processor && s->GetPortGroupInfo(groups)) {
            SHwPortGroupInfo info;
            // Sending cards take all their groups in one block, at most eight. The brightness is
            // not part of it and is set port by port below.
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
            // Ports in no group keep 1.0, full brightness. Port 10 is tested in byte 1, bit 2, and
            // a group brightness of 80 makes its value 0.8.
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
            // The project holds a processor's hue in steps of 1/1024: 512 becomes 0.5.
            adjust.hue = float(s->GetHueValue()) / 1024.0f;
            adjust.saturation = float(s->GetSatuValue()) / 100.0f;
            adjust.brightComp = s->GetBrightCompValue();
        } else {
            // For sending cards the project's numbers are shifted so that they stay positive: a
            // hue of 3000 means 0 and 4500 means 15.0, and a brightness compensation of 30 means
            // 0.
            adjust.hue = float(s->GetHueValue() - 3000) / 100.0f;
            adjust.saturation = float(s->GetSatuValue()) / 100.0f;
            adjust.brightComp = s->GetBrightCompValue() - 30;
        }
        adjust.contrast = float(s->GetContrastValue()) / 100.0f;
        // A processor that already shows the project's picture values, in
        // the project's units, keeps its finer ones.
        SHwPictureAdjust shownPicture;
        const bool samePicture =
            known && g_pSenderData->GetPictureAdjustParam(id, shownPicture) &&
            (shownPicture.bEnable == 1) == s->IsPicAdjEnable() &&
            CSenderData::GroupHueToProject(shownPicture.hue) == s->GetHueValue() &&
            CSenderData::HundredthsToProject(shownPicture.saturation) == s->GetSatuValue() &&
            shownPicture.brightComp == s->GetBrightCompValue() &&
            CSenderData::HundredthsToProject(shownPicture.contrast) == s->GetContrastValue();
        if (!samePicture) fail(logic.SetPictureAdj(list, 1, adjust, false));
        s_sleep(25);

        if (processor && feed) {
            // The input chosen as the sync signal is set first, then the source that may refer to
            // it, then the interval.
            SVSyncParam vsync;
            s->GetVSyncInfo(vsync);
            SVSetVSyncInputSiganl signal;
            signal.slotNum = vsync.chosen.slotNumber;
            signal.videoIndex = vsync.chosen.sourceIndex;
            fail(feed->SetVSyncInputSignal(i, &signal));
            SVSetVSyncSource source;
            source.syncSource = vsync.source;
            fail(feed->SetVSyncSource(i, &source));
            SVSetVSyncTimeInterval interval;
            interval.interval = vsync.interval;
            fail(feed->SetVSyncTimeInterval(i, &interval));
            s_sleep(25);

            QList<SInputVideoParam> params;
            s->GetInputVideoInfo(params);
            // Goes by the inputs the processor reported earlier and takes the first project record
            // that matches. An input without a record is left alone, and a record without a
            // present input is not sent.
            for (const SSignalPosInfo& pos : inputs)
                for (const SInputVideoParam& in : params)
                    if (SameInput(in, pos)) {
                        WriteInput(*feed, i, pos, in, fail);
                        s_sleep(20);
                        break;
                    }
            s_sleep(25);
        } else if (feed) {
            // The three tables are read once for the sender and handed to WriteCardInput, which
            // looks up the entry of each input in them.
            SenderVideoInputClip clips;
            s->GetInputClipInfo(&clips);
            SenderEDID edids;
            s->GetInputEDIDInfo(&edids);
            QList<SenderBalanced> balances;
            s->GetSenderBalancedSetting(balances);
            // The card lays out only the joined DVI input two by two.
            SenderJointOffset joint;
            // The joint offset is set through the library's own class; with another implementation
            // it is left out. The size comes from the first DVI part and has to be positive both
            // ways.
            auto* own = dynamic_cast<CFeedstageLogic*>(feed);
            if (own && s->GetInputJointOffsetInfo(&joint) && joint.jointInput == 80 &&
                joint.videoCount > 0 && joint.dvi[0].width > 0 && joint.dvi[0].height > 0)
                fail(own->SetjointOffset(i, QSize(joint.dvi[0].width, joint.dvi[0].height)));
            // Runs for sending cards including Z senders. SettingInputs decides which inputs are
            // written, and an empty list writes none.
            for (int n : SettingInputs(logic, *feed, i, type))
                WriteCardInput(*feed, i, n, *s, clips, edids, balances, fail);
        }

        s_sleep(25);
        ++c;
        // Called after c is counted up, so it shows the end of this sender's share: 50 after the
        // first of two.
        progress(0.0);
    }
    // Runs once for all senders written, after the last of them. When none was written it is still
    // called, with null and a count of 0, and so is the save below.
    if (feed)
        fail(feed->SetOutputFinish(written.empty() ? nullptr : written.data(), int(written.size()),
                                   true));
    // The devices store what they were sent.
    fail(logic.SaveParamToSenders(ids.empty() ? nullptr : ids.data(), int(ids.size())));
    // The first failure of any sender, or of the finish or the save, is the answer. It does not
    // tell which sender or setting failed, and the settings after it were still sent.
    return fail.code;
}
