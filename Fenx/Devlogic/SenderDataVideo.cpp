// The second half of the project update for video processors: the colour
// grading and parameters of each input and the cutting lines, read through
// the video-source logic and written into the project sender.
#include <QTextCodec>
#include <cstring>
#include <vector>

#include "FeedstageLogic.h"
#include "IFeedstageLogic.h"
#include "InputVideoColourTools.h"
#include "ProcessorVEdidInfo.h"
#include "Sender.h"
#include "SenderData.h"

namespace {

// The position is taken from the mark inside the processor's answer, not from the input that was
// asked for.
SInputPosition PositionOf(const sVideoMark& m) {
    SInputPosition p;
    p.slotNumber = m.slotNum;
    p.boardType = m.boardType;
    p.boardIndex = m.boardIndex;
    p.sourceType = m.sourceType;
    p.sourceIndex = m.sourceIndex;
    return p;
}

// A name field of the processor, cut at its first zero byte.
QString NameOf(const char* field, int size) {
    // The length is bounded by the field size, so a name that fills the whole field without a zero
    // byte is not read past its end.
    const int length = int(strnlen(field, size_t(size)));
    // Qt returns null when it has no such codec. The Latin-1 fallback keeps plain ASCII names
    // intact but turns each byte of a two-byte character into a character of its own.
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    return gbk ? gbk->toUnicode(field, length) : QString::fromLatin1(field, length);
}

// The input's brightness, colour temperature and picture settings.
void ColourOf(int index, CFeedstageLogic& source, SInputVideoParam& p) {
    // The input is identified by fields already in p, so the caller must fill slot, index and
    // source type first.
    const int slot = p.videoCardSlot, at = p.videoIndexOnCard, type = p.sourceType;
    p.brightness = int16_t(source.GetInputBrightness(index, slot, at, type) * 100);
    // The results of these two reads are ignored: when one fails, p keeps the values it came with,
    // which are defaults for a new entry and the project's old values for an existing one.
    CSenderData::InputColourTempToProject(source, index, p);
    CSenderData::InputPictureToProject(source, index, p);
}

}  // namespace

// The read comes before the first write to p, so a false return leaves p unchanged.
bool CSenderData::InputColourTempToProject(IFeedstageLogic& source, int index,
                                           SInputVideoParam& p) {
    SHwColorTemp temp;
    if (!source.GetInputColorTemp(index, p.videoCardSlot, p.videoIndexOnCard, p.sourceType, temp))
        return false;
    p.bBrightColorEnable = temp.bEnable != 0;
    p.colorTemperature = int16_t(temp.colorTemp);
    // Gains are kept in 1/10000, from their bytes.
    p.red = temp.gainR * 10000 / 255;
    // Multiplying before dividing keeps the precision, since 128 / 255 alone would be 0 in
    // integers. A byte of 128 gives 1280000 / 255 = 5019, with the fraction dropped, and 255 gives
    // exactly 10000.
    p.green = temp.gainG * 10000 / 255;
    p.blue = temp.gainB * 10000 / 255;
    return true;
}

bool CSenderData::InputPictureToProject(IFeedstageLogic& source, int index, SInputVideoParam& p) {
    SHwPictureAdjust adjust;
    if (!source.GetInputPictureAdjust(index, p.videoCardSlot, p.videoIndexOnCard, p.sourceType,
                                      adjust))
        return false;
    // The fields use different scales: hue is stored in 1/1024, so 1.5 becomes 1536, saturation
    // and contrast in hundredths, and the brightness compensation unscaled. As with the colour
    // temperature, a failed read has already returned with p unchanged.
    p.hue = int16_t(double(adjust.hue) * 1024.0);
    p.saturation = HundredthsToProject(adjust.saturation);
    p.brightnessCompensation = adjust.brightComp;
    p.contrast = HundredthsToProject(adjust.contrast);
    return true;
}

QColor CSenderData::GroupColourToProject(const SHwColorTemp& temp) {
    // The factor 257 spreads a byte over the full 16-bit range: 255 becomes 65535 and 128 becomes
    // 32896. Alpha is not given, so Qt makes the colour opaque.
    return QColor::fromRgba64(temp.gainR * 257, temp.gainG * 257, temp.gainB * 257);
}

int CSenderData::HundredthsToProject(float value) {
    // The cast cuts towards zero and does not round. A float 0.29 is slightly below 0.29 once
    // widened, so it gives 28, while 0.5 gives exactly 50.
    return int(double(value) * 100.0);
}

int CSenderData::GroupHueToProject(float hue) {
    // The same 1/1024 scale as an input's hue, but kept as a full int.
    return int(double(hue) * 1024.0);
}

void CSenderData::CuttingLinesToProject(int index, CFeedstageLogic& source, CSender& sender) {
    // A sender that answers no lines (its model has none, or no record) gets
    // a zero record, as the device holds none.
    SHwSenderSpiltLineData lines;
    source.GetSplitLineInfo(index, lines);
    SCuttingLineParam p;
    p.bShow = lines.bShow;
    p.hCount = lines.horiCount;
    p.vCount = lines.vertCount;
    // The smaller of the two limits ends the loop, so neither array is overrun if the sizes
    // differ. Positions are copied for every slot in that range, not only for the counted lines.
    for (int k = 0; k < CUTTING_LINE_MAX && k < SPLIT_LINE_SLOTS; ++k) {
        p.hPos[k] = int16_t(lines.horiPos[k]);
        p.vPos[k] = int16_t(lines.vertPos[k]);
    }
    sender.SetCuttingLineInfo(p);
}

// Only the kinds asked for are read and written; the sender's data of the other kinds is left
// alone. Each input is asked for each kind in turn, and the results are gathered in lists that are
// stored after the loop.
void CSenderData::ProcessorGradingToProject(int index, CFeedstageLogic& source, CSender& sender,
                                            SGradingKinds kinds) {
    std::vector<SSignalPosInfo> inputs;
    source.GetProcessorInputNumberList(index, inputs);
    QList<SInputVideoColorCubeParam> cubes;
    QList<SInputVideoColorCurveParam> curves;
    QList<SInputVideo3DLUTParam> luts;
    for (const SSignalPosInfo& in : inputs) {
        // Zeroed anew for each input, so nothing carries over from the one before. An input that
        // gives no answer adds no entry, so a list can be shorter than the input list.
        SInputVideo14WayColorInfo way{};
        if (kinds.cube &&
            source.GetInputVideo14WayColorInfo(index, in.slotNum, in.sourceIndex, &way)) {
            SInputVideoColorCubeParam c;
            c.pos = PositionOf(way.videoMark);
            c.bEnable = way.b14WayOn;
            c.gamma = float(way.gamma);
            // The colour values are signed tenths.
            for (int k = 0; k < 6; ++k) c.coef[k] = float(int16_t(way.commonParams[k])) / 10.0f;
            // The 36 way values follow the 6 common ones: way 2, value 1 lands at 6 + 3 * 2 + 1 =
            // 13, and the last one at 41. The cast to int16_t restores the sign before the
            // division, so 0xFFF6 becomes -10 and then -1.0.
            for (int w = 0; w < 12; ++w)
                for (int k = 0; k < 3; ++k)
                    c.coef[6 + 3 * w + k] = float(int16_t(way.wayParams[w][k])) / 10.0f;
            cubes << c;
        }
        SInputVideoColorCurveInfo curve{};
        if (kinds.curve &&
            source.GetInputVideoColorCurveInfo(index, in.slotNum, in.sourceIndex, &curve)) {
            SInputVideoColorCurveParam c;
            c.pos = PositionOf(curve.videoMark);
            c.bEnable = curve.bCurveOn;
            for (int ch = 0; ch < 4; ++ch) {
                const SInputVideoCurveChannel& from = curve.channels[ch];
                // The count comes from the processor, so it is capped at CURVE_POINT_MAX before
                // being stored.
                const int n = int(std::min<uint32_t>(from.pointCount, CURVE_POINT_MAX));
                c.curves[ch].count = n;
                // Points are ten-thousandths, divided in single precision.
                for (int k = 0; k < n && k < 20; ++k)
                    c.curves[ch].points[k] = QPointF(double(float(from.points[k][0]) / 10000.0f),
                                                     double(float(from.points[k][1]) / 10000.0f));
            }
            curves << c;
        }
        SInputVideo3DLUTInfo lut{};
        if (kinds.lut && source.GetInputVideo3DLUTInfo(index, in.slotNum, in.sourceIndex, &lut)) {
            SInputVideo3DLUTParam l;
            // The processor keeps no table here: the project's own stays.
            if (const SInputVideo3DLUTParam* kept = sender.Get3DLUTData(in.slotNum, in.sourceIndex))
                l = *kept;
            // These fields are set after the kept entry is copied in, so the processor's values
            // win over the project's. Copying later would undo them.
            l.pos = PositionOf(lut.videoMark);
            l.bEnable = lut.lutOn != 0;
            // The strength arrives in tenths: 75 becomes 7.5.
            l.strength = float(lut.strength) / 10.0f;
            l.fileName = NameOf(lut.lutName1, int(sizeof lut.lutName1));
            l.fileTitle = NameOf(lut.lutName2, int(sizeof lut.lutName2));
            luts << l;
        }
    }
    // A processor's lists are replaced whole, also by empty ones.
    if (kinds.cube) sender.SetProcessorColorCubeInfo(cubes);
    if (kinds.curve) sender.SetProcessorColorCurveInfo(curves);
    // Stored only after the loop, because the loop still looks up the old entries in the sender.
    // Replacing them earlier would lose the tables to be kept.
    if (kinds.lut) sender.Set3DLUTData(luts);
}

// Builds the input list from scratch and replaces the sender's. A field whose read fails, or is
// not made, keeps the default of a new SInputVideoParam, not the project's earlier value.
void CSenderData::ProcessorInputsToProject(int index, CFeedstageLogic& source, CSender& sender,
                                           bool lowDelay) {
    std::vector<SSignalPosInfo> inputs;
    source.GetProcessorInputNumberList(index, inputs);
    QList<SInputVideoParam> list;
    for (const SSignalPosInfo& in : inputs) {
        const int slot = in.slotNum, at = in.sourceIndex, type = in.sourceType;
        SInputVideoParam p;
        // These three fields identify the input and must be set before ColourOf is called, as it
        // reads them from p.
        p.videoCardSlot = slot;
        p.videoIndexOnCard = at;
        p.sourceType = type;
        p.name = source.GetProcessorInputName(index, slot, at, type);
        p.bGrayExpand = source.GetInputRange(index, slot, at, type);
        // Asked only if the caller says the processor has low delay; otherwise bNoDelay keeps its
        // default.
        if (lowDelay) p.bNoDelay = source.GetInputLowDelay(index, slot, at, type);
        SSenderVideoAndClipInfo cut;
        if (source.GetProcessorCutInfo(index, slot, at, uint8_t(type), cut)) {
            p.bCropEnable = cut.bCutOn != 0;
            p.cropX = int16_t(cut.cutX);
            p.cropY = int16_t(cut.cutY);
            p.cropWidth = int16_t(cut.cutWidth);
            p.cropHeight = int16_t(cut.cutHeight);
        }
        SInputVideoEDIDInfo edid{};
        if (source.GetInputVideoEDIDInfo(index, slot, at, &edid)) {
            p.edidRate = int16_t(edid.rate);
            p.edidWidth = int16_t(edid.width);
            p.edidHeight = int16_t(edid.height);
            p.colorDepth = int(edid.bitDepth);
            // The two option bits the project keeps: bit 8 the standard,
            // bit 11 the extended mode.
            p.standard = edid.optionBit8 ? 1 : 0;
            p.bExtenMode = edid.bOptionBit11;
            p.edidType = int(edid.timingMode);
            // A custom timing is sent back from these fields; left at zero
            // a project write would clear the processor's timing.
            if (edid.timingMode == 1) {
                // Only timing mode 1 carries a custom timing; in other modes these fields keep
                // their defaults.
                const SInputVideoCustomTiming t = edid.CustomTiming();
                p.hFrontPorch = int16_t(t.hFrontPorch);
                p.vFrontPorch = int16_t(t.vFrontPorch);
                p.hSyncWidth = int16_t(t.hSyncWidth);
                p.vSyncWidth = int16_t(t.vSyncWidth);
                p.hSyncPol = int(t.hSyncPol);
                p.vSyncPol = int(t.vSyncPol);
                p.hBackPorch = int16_t(t.hBackPorch);
                p.vBackPorch = int16_t(t.vBackPorch);
                p.hTotal = int16_t(t.hTotal);
                p.vTotal = int16_t(t.vTotal);
                p.pixelFreq = t.pixelFreq;
            }
        }
        ColourOf(index, source, p);
        SInputVideoBalancedInfo balance{};
        // The source type is tested first, so the balance values are requested for type 0x20 only.
        if (type == 0x20 && source.GetInputVideoBalancedInfo(index, slot, at, &balance)) {
            p.balanceBst = int(balance.balanceValue1);
            p.balanceDe = int(balance.balanceValue2);
            p.balanceVod = int(balance.balanceValue3);
        }
        list << p;
    }
    sender.SetInputVideoInfo(list);
}

// Refreshes the brightness, colour temperature and picture settings of one input and leaves its
// name, crop and EDID as the project has them.
void CSenderData::ProcessorInputColourToProject(int index, CFeedstageLogic& source, CSender& sender,
                                                int slot, int at, int type, bool lowDelay) {
    QList<SInputVideoParam> list;
    sender.GetInputVideoInfo(list);
    for (SInputVideoParam& p : list) {
        // Slot, index and source type must all match. An input whose source type has changed is
        // therefore not found and leads to the full rebuild below.
        if (p.videoCardSlot != slot || p.videoIndexOnCard != at || p.sourceType != type) continue;
        ColourOf(index, source, p);
        // The list is a local copy, so the changed entry reaches the sender only by storing the
        // whole list again.
        sender.SetInputVideoInfo(list);
        return;
    }
    // No entry matched, or the list was empty, so all inputs are read anew.
    ProcessorInputsToProject(index, source, sender, lowDelay);
}

void CSenderData::ProcessorLayersToProject(int index, CFeedstageLogic& source, CSender& sender) {
    // Entries the processor does not fill stay empty (layer 0xFF, no input).
    std::vector<SSenderOutVideoInfo> layers(LAYER_WND_COUNT);
    // The call gets a bare pointer without a length, so the buffer must have room for
    // LAYER_WND_COUNT entries.
    source.GetProcessorLayerInfo(index, layers.data());
    std::vector<SHwSenderOriginalLayer> original(LAYER_WND_COUNT);
    // The original windows are a separate read that may fail. The layers are still stored then,
    // with originalRect at its default.
    const bool haveOriginal = source.GetProcessorOriLayerInfo(index, original.data());
    SLayerWndParam kept[LAYER_WND_COUNT];
    for (int k = 0; k < LAYER_WND_COUNT; ++k) {
        const SSenderOutVideoInfo& o = layers[size_t(k)];
        SLayerWndParam& l = kept[k];
        l.layerIndex = o.layerIndex;
        l.sourceType = o.inputNumber;
        l.slotNumber = o.slotNumber;
        l.sourceIndex = o.sourceIndex;
        // The lock and keep-ratio flags go back to the processor with the
        // layer's window when a project is written.
        l.flags[1] = o.bLocked ? 1 : 0;
        l.flags[2] = o.bKeepWH ? 1 : 0;
        // A fraction becomes a percentage, cut and not rounded: 0.5 gives 50.
        l.alpha = int(o.alpha * 100.0f);
        l.rect = QRect(o.x, o.y, o.width, o.height);
        if (haveOriginal) {
            const SHwSenderOriginalLayer& r = original[size_t(k)];
            l.originalRect = QRect(r.x, r.y, r.width, r.height);
        }
    }
    // The whole array is handed over, unused layers included, so each layer keeps its place.
    sender.SetLayerInfo(kept);
}

// The VSync record keeps the fields of the project's record in its order.
void CSenderData::ProcessorVSyncToProject(int index, CFeedstageLogic& source, CSender& sender) {
    // No record answered: the project takes a zero record.
    SVSyncInfo info{};
    source.GetVSyncInfo(index, &info);
    SVSyncParam p;
    p.source = int(info.VSyncSource);
    p.phase = int(info.VSyncPhase);
    p.interval = int(info.TimeInterval);
    // The record holds two positions: chosen is filled from the plain fields, current from those
    // that start with Cur. They share field names in the project, so take care not to mix them.
    p.chosen.boardType = int(info.BoardType);
    p.chosen.boardIndex = int(info.BoardIndex);
    p.chosen.sourceType = int(info.SourceType);
    p.chosen.slotNumber = int(info.SlotNum);
    p.chosen.sourceIndex = int(info.SourceIndex);
    p.currentSource = int(info.CurVSyncSource);
    p.current.boardType = int(info.CurBoardType);
    p.current.boardIndex = int(info.CurBoardIndex);
    p.current.sourceType = int(info.CurSourceType);
    p.current.slotNumber = int(info.CurSlotNum);
    p.current.sourceIndex = int(info.CurSourceIndex);
    p.currentFreq = int(info.CurVSyncFreq);
    p.bGenlock = info.CurGenlockState;
    p.genlockFreq = int(info.CurGenlockFreq);
    // The fine frequencies are copied whatever these flags say, so a reader must check the flag
    // before using the value.
    p.currentFreqFineValid = info.CurVSyncFreqFineValid;
    p.genlockFreqFineValid = info.CurGenlockFreqFineValid;
    p.currentFreqFine = int32_t(info.CurVSyncFreqFine);
    p.genlockFreqFine = info.CurGenlockFreqFine;
    sender.SetVSyncInfo(p);
}

// Works from a record the caller has already read and asks the device nothing.
void CSenderData::FrameRemappingToProject(const SHwFrequencyFrameMulti& ff, CSender& sender) {
    sender.SetFrequencyFlag(ff.frequencyFlag);
    sender.SetFrequencyCount(ff.frequencyCount);
    sender.SetFrequencySetting(ff.frequencySetting);
    sender.SetFrameFlag(ff.frameFlag);
    sender.SetFrameCount(ff.frameCount);
    // All ten entries are written, whatever frameCount says, so entries past the count also
    // replace what the project held. The index j ties each entry to the same place in the project.
    for (int j = 0; j < 10; ++j) {
        const SHwFrameEntry& f = ff.frames[j];
        SFrameRemapping e;
        e.frameNum = f.number;
        e.setting = f.setting;
        e.rLabel = f.pureColor[0];
        e.gLabel = f.pureColor[1];
        e.bLabel = f.pureColor[2];
        e.xLabel = int(f.feedstage[0]);
        e.yLabel = int(f.feedstage[1]);
        sender.SetFrameSetting(e, j);
    }
}
