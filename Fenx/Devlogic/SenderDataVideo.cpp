// The second half of the project update for video processors: the colour
// grading of each input and the cutting lines, read through the
// video-source logic and written into the project sender.
#include <QTextCodec>
#include <cstring>
#include <vector>

#include "FeedstageLogic.h"
#include "InputVideoColourTools.h"
#include "Sender.h"
#include "SenderData.h"

namespace {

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
    const int length = int(strnlen(field, size_t(size)));
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    return gbk ? gbk->toUnicode(field, length) : QString::fromLatin1(field, length);
}

}  // namespace

void CSenderData::CuttingLinesToProject(int index, CFeedstageLogic& source, CSender& sender) {
    SHwSenderSpiltLineData lines;
    if (!source.GetSplitLineInfo(index, lines)) return;
    SCuttingLineParam p;
    p.bShow = lines.bShow;
    p.hCount = lines.horiCount;
    p.vCount = lines.vertCount;
    for (int k = 0; k < CUTTING_LINE_MAX && k < SPLIT_LINE_SLOTS; ++k) {
        p.hPos[k] = int16_t(lines.horiPos[k]);
        p.vPos[k] = int16_t(lines.vertPos[k]);
    }
    sender.SetCuttingLineInfo(p);
}

void CSenderData::ProcessorGradingToProject(int index, CFeedstageLogic& source, CSender& sender) {
    std::vector<SSignalPosInfo> inputs;
    source.GetProcessorInputNumberList(index, inputs);
    QList<SInputVideoColorCubeParam> cubes;
    QList<SInputVideoColorCurveParam> curves;
    QList<SInputVideo3DLUTParam> luts;
    for (const SSignalPosInfo& in : inputs) {
        SInputVideo14WayColorInfo way{};
        if (source.GetInputVideo14WayColorInfo(index, in.slotNumber, in.sourceIndex, &way)) {
            SInputVideoColorCubeParam c;
            c.pos = PositionOf(way.videoMark);
            c.bEnable = way.b14WayOn;
            c.gamma = float(way.gamma);
            // The colour values are signed tenths.
            for (int k = 0; k < 6; ++k) c.coef[k] = float(int16_t(way.commonParams[k])) / 10.0f;
            for (int w = 0; w < 12; ++w)
                for (int k = 0; k < 3; ++k)
                    c.coef[6 + 3 * w + k] = float(int16_t(way.wayParams[w][k])) / 10.0f;
            cubes << c;
        }
        SInputVideoColorCurveInfo curve{};
        if (source.GetInputVideoColorCurveInfo(index, in.slotNumber, in.sourceIndex, &curve)) {
            SInputVideoColorCurveParam c;
            c.pos = PositionOf(curve.videoMark);
            c.bEnable = curve.bCurveOn;
            for (int ch = 0; ch < 4; ++ch) {
                const SInputVideoCurveChannel& from = curve.channels[ch];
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
        if (source.GetInputVideo3DLUTInfo(index, in.slotNumber, in.sourceIndex, &lut)) {
            SInputVideo3DLUTParam l;
            // The processor keeps no table here: the project's own stays.
            if (const SInputVideo3DLUTParam* kept =
                    sender.Get3DLUTData(in.slotNumber, in.sourceIndex))
                l = *kept;
            l.pos = PositionOf(lut.videoMark);
            l.bEnable = lut.lutOn != 0;
            l.strength = float(lut.strength) / 10.0f;
            l.fileName = NameOf(lut.lutName1, int(sizeof lut.lutName1));
            l.fileTitle = NameOf(lut.lutName2, int(sizeof lut.lutName2));
            luts << l;
        }
    }
    // A processor's lists are replaced whole, also by empty ones.
    sender.SetProcessorColorCubeInfo(cubes);
    sender.SetProcessorColorCurveInfo(curves);
    sender.Set3DLUTData(luts);
}
