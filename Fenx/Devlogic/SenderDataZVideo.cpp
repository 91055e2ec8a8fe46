// The second half of the project update for Z-family senders: the colour
// grading lists from the sender's record, and the video settings (inputs,
// clips, EDID, ranges, balance, joint offsets and layers) read through the
// video-source logic.
#include <QTextCodec>
#include <algorithm>
#include <cstring>

#include "FeedstageLogic.h"
#include "Sender.h"
#include "SenderData.h"

namespace {

// The search stops at the first zero or at size, so a field filled to its last byte is read whole
// and never beyond it. Without a GBK codec in Qt the bytes are taken as Latin-1, which garbles
// Chinese names but keeps ASCII ones.
QString GbkName(const uint8_t* field, int size) {
    const int length = int(std::find(field, field + size, uint8_t(0)) - field);
    const char* bytes = reinterpret_cast<const char*>(field);
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    return gbk ? gbk->toUnicode(bytes, length) : QString::fromLatin1(bytes, length);
}

// Colour values are signed tenths.
float Tenths(uint16_t v) {
    // The cast restores the sign before the division: 0xFFF6 becomes -10 and so -1.0, where the
    // unsigned value would give 6552.6.
    return float(int16_t(v)) / 10.0f;
}

// The number comes from the caller, who asked for that input, and not from the info itself.
SEdidEntry EdidOf(int input, const SHwEdidInfo& e) {
    SEdidEntry r;
    r.inputNumber = input;
    r.rate = int(e.refreshRate);
    r.rateConversion = e.fractional;
    r.width = e.width;
    r.height = e.height;
    r.flags = e.colorFlags;
    r.standard = e.standard;
    r.pcLink = e.connectPC;
    return r;
}

}  // namespace

// The cube and curve lists are replaced only when their query succeeds, so a failed read leaves
// the project's values alone. The 3D LUT list at the end is set in every case.
void CSenderData::ZGradingToProject(unsigned int id, bool isZ, CSender& sender) const {
    if (isZ) {
        SSender14WayColorInfo cube{};
        if (GetSenderColorCubeInfo(id, cube)) {
            sender.SetColorCubeEnable(cube.cubeHead0 != 0, 0, 0);
            QList<SInputVideoColorCubeParam> list;
            // The device's count is limited while still unsigned: 0xFFFFFFFF gives 4, where a cast
            // to int first would give -1. The curve and LUT counts below are read the same way.
            const int n = int(std::min<uint32_t>(cube.cubeHead1, 4));
            for (int k = 0; k < n; ++k) {
                const auto& ch = cube.channels[k];
                SInputVideoColorCubeParam c;
                c.pos.slotNumber = int(ch.channelIndex);
                c.bEnable = ch.channelFlag != 0;
                c.gamma = float(ch.channelWord);
                for (int v = 0; v < 6; ++v) c.coef[v] = Tenths(ch.channelHead[v]);
                // The twelve triples follow the six head values, so w = 11 and v = 2 lands on
                // coef[41], the last one written.
                for (int w = 0; w < 12; ++w)
                    for (int v = 0; v < 3; ++v)
                        c.coef[6 + 3 * w + v] = Tenths(ch.channelPoints[w][v]);
                list << c;
            }
            sender.SetProcessorColorCubeInfo(list);
        }
        SSenderColorCurveInfo raw;
        if (GetSenderColorCurveInfo(id, raw)) {
            SZColorCurveInfo curves;
            // The copy fills the whole struct from the raw bytes, so both must be the same size; a
            // changed field stops the build here instead of shifting the values after it.
            static_assert(sizeof curves == sizeof raw.bytes, "colour-curve block");
            std::memcpy(&curves, raw.bytes, sizeof curves);
            sender.SetColorCurveEnable(curves.curveHead0 != 0, 0, 0);
            QList<SInputVideoColorCurveParam> list;
            const int n = int(std::min<uint32_t>(curves.curveHead1, 16));
            for (int k = 0; k < n; ++k) {
                const auto& g = curves.groups[k];
                SInputVideoColorCurveParam c;
                c.pos.slotNumber = int(g.pointIndex);
                c.bEnable = g.pointFlag0 != 0;
                c.bLock = g.pointFlag1 != 0;
                // The group's values are (x, y) pairs in ten-thousandths; the
                // curve ends after its last pair that is not (0, 0).
                int count = 0;
                for (int p = 0; p < CURVE_POINT_MAX; ++p) {
                    const uint32_t x = g.pointValues[2 * p], y = g.pointValues[2 * p + 1];
                    c.curves[0].points[p] =
                        QPointF(double(float(x) / 10000.0f), double(float(y) / 10000.0f));
                    // Zero pairs ahead of the last non-zero one still count: (0, 0), (5000, 6000),
                    // (0, 0) gives 2. A group of zeros gives 0.
                    if (x || y) count = p + 1;
                }
                c.curves[0].count = count;
                list << c;
            }
            sender.SetProcessorColorCurveInfo(list);
        }
    }
    // Whatever the query answers: an S sender, or one without 3D LUTs, gets
    // an empty list.
    SSenderVideo3DLUT raw;
    // The result is not tested, so the empty list depends on the count in raw being zero when the
    // query gives nothing.
    GetSender3DLUTInfo(id, raw);
    SZLut3DInfo luts;
    // Here the block may be larger than the struct; bytes past its end are ignored.
    static_assert(sizeof luts <= sizeof raw.bytes, "3D LUT block");
    std::memcpy(&luts, raw.bytes, sizeof luts);
    QList<SInputVideo3DLUTParam> list;
    const int n = int(std::min<uint32_t>(luts.lutHead1, 4));
    for (int k = 0; k < n; ++k) {
        const auto& t = luts.tables[k];
        SInputVideo3DLUTParam l;
        // The device holds no table: the project's own for the identifier stays.
        if (const SInputVideo3DLUTParam* kept = sender.Get3DLUTData(int(t.tableHead), 0)) {
            l.table16 = kept->table16;
            l.tableF = kept->tableF;
        }
        l.pos.slotNumber = int(t.tableHead);
        l.bEnable = t.tableFlag;
        l.strength = float(t.tableWord) / 10.0f;
        // The name and the title share one array, 128 bytes each. Bounding each read keeps a name
        // without a terminator from running into the title.
        l.fileName = GbkName(t.tableData, 128);
        l.fileTitle = GbkName(t.tableData + 128, 128);
        list << l;
    }
    // Set only after the loop, which still looks up the earlier tables in the sender.
    sender.Set3DLUTData(list);
}

void CSenderData::ZVideoToProject(int index, CFeedstageLogic& source, CSender& sender,
                                  const SZVideoOptions& options) {
    // Zeroed because a device's update also walks the slots past the count, which then ask for
    // input 0.
    unsigned char numbers[33] = {};
    int count = 0;
    source.GetInputNumberListForAll(index, numbers, count);
    // Keeps the later indexing inside the 32 slots; a negative count becomes 0.
    count = std::clamp(count, 0, 32);
    if (!options.demo && (options.modelType == 17 || options.modelType == 36) && count < 32)
        numbers[count++] = 0x50;
    // The demo goes up to the count; a device's update over every slot.
    const int slots = options.demo ? count : 32;
    // Exactly the opposite of the condition for the single EDID after the loop, so entries[0] is
    // written by one of the two paths and never by both.
    const bool perInputEdid = options.demo || !options.canSetEdid;
    SenderVideoInfo video;
    SenderVideoInputClip clips;
    SenderEDID edid;
    QList<SenderBalanced> balance;
    for (int j = 0; j < slots; ++j) {
        const uint8_t n = numbers[j];
        SSenderVideoAndClipInfo cut;
        // On failure the clip entry keeps its defaults, its input number included, while the range
        // entry below gets its number regardless.
        if (source.GetCutInfo(index, n, cut)) {
            SVideoClipEntry& e = clips.entries[j];
            e.inputNumber = n;
            e.bClip = cut.bCutOn != 0;
            e.x = cut.cutX;
            e.y = cut.cutY;
            e.width = cut.cutWidth;
            e.height = cut.cutHeight;
        }
        if (perInputEdid) {
            SSignalPosInfo pos;
            pos.sourceType = n;
            SHwEdidInfo info;
            if (source.GetInputSignalEDIDInfo(index, pos, info)) edid.entries[j] = EdidOf(n, info);
        }
        video.entries[j].inputNumber = n;
        video.entries[j].bRange = source.GetVideoInputRange(index, n);
        SInputVideoBalancedParam b;
        // Only inputs that answer are added, so a position in this list does not match the slot j;
        // each element carries its own input number. The demo skips both the query and the setter,
        // leaving the sender's balance as it was.
        if (!options.demo && source.GetInputVideoBalancedParam(index, 0, n, &b))
            balance << SenderBalanced{n, int(b.balanceValue), int(b.balanceParam2),
                                      int(b.balanceParam3)};
    }
    if (!options.demo && options.canSetEdid) {
        // A query that leaves the type untouched falls through to the model rule. Type 1 gives
        // 0x50 for any model; type -1 gives 0x10 for model 8 and 0x50 for model 9.
        int type = -1;
        source.GetSenderVideoSignalSize(index, type);
        int code;
        if (type == 1)
            code = 0x50;
        else if (type == 16)
            code = 0x10;
        else {
            const int m = options.modelType;
            code = (m == 8 || m == 12 || m == 18 || m == 21 || m == 22 || m == 54) ? 0x10 : 0x50;
        }
        SSignalPosInfo pos;
        pos.sourceType = code;
        SHwEdidInfo info;
        if (source.GetInputSignalEDIDInfo(index, pos, info)) edid.entries[0] = EdidOf(code, info);
    }
    sender.SetSenderVideoInfo(&video);
    sender.SetInputClipInfo(&clips);
    sender.SetInputEDIDInfo(&edid);
    if (!options.demo) sender.SetSenderBalancedSetting(balance);

    SHwSenderJointOffset hw;
    source.GetSenderJointOffsetData(index, hw);
    SenderJointOffset joint;
    joint.jointInput = hw.inputCode;
    joint.dstWidth = hw.pictureWidth;
    joint.dstHeight = hw.pictureHeight;
    joint.videoCount = hw.partCount;
    // All four parts are copied whatever partCount says; the count itself is passed on as read.
    for (int k = 0; k < 4; ++k) {
        const auto& p = hw.parts[k];
        SJointDvi& d = joint.dvi[k];
        d.inputNumber = p.number;
        d.bCrop = p.enabled != 0;
        d.srcX = p.x;
        d.srcY = p.y;
        d.dstX = p.x2;
        d.dstY = p.y2;
        d.width = p.width;
        d.height = p.height;
    }
    sender.SetInputJointOffsetInfo(&joint);
    ZLayersToProject(index, source, sender);
}

// Layers up to the first one the video-source logic does not know.
void CSenderData::ZLayersToProject(int index, CFeedstageLogic& source, CSender& sender) {
    // The setter gets the whole array, so layers after the break go over with their default
    // values. LAYER_WND_COUNT_Z must not exceed LAYER_WND_COUNT.
    SLayerWndParam layers[LAYER_WND_COUNT];
    for (int k = 0; k < LAYER_WND_COUNT_Z; ++k) {
        SHwSenderLayer l;
        if (!source.GetLayerInfo(index, k, l)) break;
        SHwSenderOriginalLayer o;
        source.GetOriginalLayerInfo(index, k, o);
        SLayerWndParam& w = layers[k];
        w.layerIndex = k;
        w.sourceType = l.inputNumber;
        // bWithScaler is read as a bit field: 6 sets both flags, 2 only flags[1]. Bit 0 is not
        // carried over.
        w.flags[1] = (l.bWithScaler >> 1) & 1;
        w.flags[2] = (l.bWithScaler >> 2) & 1;
        // Becomes a whole percentage with the rest cut off: 0.5 gives 50 and 0.456 gives 45.
        w.alpha = int(l.alpha * 100.0f);
        w.rect = QRect(l.x, l.y, l.width, l.height);
        w.originalRect = QRect(o.x, o.y, o.width, o.height);
    }
    sender.SetLayerInfo(layers);
}
