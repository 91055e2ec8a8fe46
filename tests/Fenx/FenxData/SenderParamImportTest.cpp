// Sender parameter import: the round trip over every section, matching by
// position and by address with its messages, and the readers' conversions.
#include <climits>
#include <cmath>

#include "SenderParamFixture.h"

namespace {

// Compared for equality with what the import reports, so a change to the reported wording has to
// be made here too. %1 takes the comma-joined sender numbers, which count from 1.
const QString kNotFound = QString::fromUtf8("主控%1未找到对应IP的主控参数。");
const QString kFailed = QString::fromUtf8("导入失败。");
const QString kOtherType = QString::fromUtf8("导入失败，无法导入不同类型主控的参数。");
const QString kNoMatch = QString::fromUtf8("不可导入，无法匹配对应IP的主控参数。");

// Builds small files by joining strings. Nothing is escaped on the way, so attributes and element
// content must be passed in as well-formed markup.
class SenderParamImportTest : public SenderParamTest {
protected:
    // Writes a file of the given root attributes and sender elements.
    static QString File(const QString& attributes, const QString& body, const char* name = "in.scp",
                        const QString& root = "SenderParams") {
        // The three texts go in through one arg() call, which replaces the markers in a single
        // pass: both %1 are filled with the root name, and a percent sign inside the body is not
        // taken for a marker.
        const QString text = QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1 %2>%3</%1>\n")
                                 .arg(root, attributes, body);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns one. Calls with the same name write the same path, so import one
        // file before making the next.
        EXPECT_TRUE(fenxtest::WriteFile(Path(name).toStdString(), text.toUtf8().toStdString()));
        return Path(name);
    }
    // A sender element with a type and an address, and further content.
    static QString Element(int n, int type, const QString& ip, const QString& more = QString()) {
        // A null address leaves NetIP out altogether, while an empty but non-null one would write
        // an empty element. Addresses are written with a leading zero and come back as octal:
        // "031" is expected as 25.
        QString net = ip.isNull() ? QString() : QString("<NetIP>%1</NetIP>").arg(ip);
        // Each arg() call fills the lowest marker still open: first both %1 with the number, then
        // %2 with the type. The address and the further content go in together, so text in the
        // first is not searched for markers meant for the second.
        return QString("<Processor_%1><SenderType>%2</SenderType>%3%4</Processor_%1>")
            .arg(n)
            .arg(type)
            .arg(net, more);
    }
    // Runs the record reader directly on the content, without a file or any matching of senders.
    // The result is the reader's code, 0 for a record that was read, even an empty one.
    static uint32_t Read(CSender* s, const QString& content) {
        return ReadRecord(s, content, false);
    }
};

// Sets the sender's lists packed from the first entry, the form an import
// gives back.
void PackLists(CSender* s) {
    // Entries are filled from index 0 without gaps. Neighbours differ in both values, so an entry
    // that came back in the wrong place or without its flag would show in ExpectSameSections.
    SenderVideoInfo video;
    video.entries[0] = {3, false};
    video.entries[1] = {7, true};
    video.entries[2] = {254, false};
    s->SetSenderVideoInfo(&video);
    // The two entries carry opposite flags, which reveals flags swapped on the way, and the -3
    // brings a negative number into the round trip.
    SenderVideoInputClip clip;
    clip.entries[0] = {5, true, false, 1, 2, 300, 400};
    clip.entries[1] = {9, false, true, -3, 4, 50, 60};
    s->SetInputClipInfo(&clip);
    SenderEDID edid;
    edid.entries[0] = {4, 60, 1, 1920, 1080, 0x11, 1, 0, 1};
    edid.entries[1] = {8, 50, 0, 3840, 2160, 2, 0, 1, 0};
    s->SetInputEDIDInfo(&edid);
    // an empty window is not written
    std::vector<SLayerWndParam> layers(LAYER_WND_COUNT);
    // Fetch, change, store: only the rectangle of window 2 is cleared and the other windows keep
    // what they had. The calls take a bare pointer without a length, so the buffer must hold
    // LAYER_WND_COUNT windows.
    s->GetLayerInfo(layers.data());
    layers[2].rect = QRect();
    s->SetLayerInfo(layers.data());
    // values of more than six digits do not come back whole
    SExactColorParam ex;
    s->GetExactColorInfo(ex);
    // Iterates by reference, since a copy would leave the record as it was. 1234.5 needs five
    // digits and is exact in a float, so it survives being written as text.
    for (SColorPrimary& p : ex.preScreen) p.luminance = 1234.5f;
    s->SetExactColorInfo(ex);
}

// Reports differences with EXPECT and so goes on past the first one. Sections whose getter returns
// a bool are compared only when both senders return true, which lets senders of different kinds
// share this helper. The few ASSERTs leave this function only, not the test that called it.
void ExpectSameSections(CSender& a, CSender& b) {
    EXPECT_EQ(a.GetDeviceClass(), b.GetDeviceClass());
    EXPECT_EQ(a.GetNetSenderIP(), b.GetNetSenderIP());
    SenderVideoInfo va, vb;
    a.GetSenderVideoInfo(&va);
    b.GetSenderVideoInfo(&vb);
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(va.entries[i].inputNumber, vb.entries[i].inputNumber) << "input " << i;
        EXPECT_EQ(va.entries[i].bRange, vb.entries[i].bRange) << "input " << i;
    }
    // The windows are compared field by field, with the window index in the message. The flags are
    // compared singly, so a failure there names the window but not which flag it was.
    std::vector<SLayerWndParam> la(LAYER_WND_COUNT), lb(LAYER_WND_COUNT);
    a.GetLayerInfo(la.data());
    b.GetLayerInfo(lb.data());
    for (int i = 0; i < LAYER_WND_COUNT; ++i) {
        EXPECT_EQ(la[i].sourceType, lb[i].sourceType) << "layer " << i;
        EXPECT_EQ(la[i].alpha, lb[i].alpha) << "layer " << i;
        EXPECT_EQ(la[i].rect, lb[i].rect) << "layer " << i;
        EXPECT_EQ(la[i].slotNumber, lb[i].slotNumber) << "layer " << i;
        EXPECT_EQ(la[i].sourceIndex, lb[i].sourceIndex) << "layer " << i;
        EXPECT_EQ(la[i].wndSizeState, lb[i].wndSizeState) << "layer " << i;
        EXPECT_EQ(la[i].originalRect, lb[i].originalRect) << "layer " << i;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(la[i].flags[k], lb[i].flags[k]) << "layer " << i;
    }
    EXPECT_EQ(a.GetCanvasSize(), b.GetCanvasSize());
    SCuttingLineParam ca, cb;
    a.GetCuttingLineInfo(ca);
    b.GetCuttingLineInfo(cb);
    EXPECT_EQ(ca.bShow, cb.bShow);
    EXPECT_EQ(ca.hCount, cb.hCount);
    EXPECT_EQ(ca.vCount, cb.vCount);
    for (int k = 0; k < CUTTING_LINE_MAX; ++k) {
        EXPECT_EQ(ca.hPos[k], cb.hPos[k]);
        EXPECT_EQ(ca.vPos[k], cb.vPos[k]);
    }
    SenderVideoInputClip xa, xb;
    // The second getter runs only if the first returned true, so the loop is entered with both
    // records filled.
    if (a.GetInputClipInfo(&xa) && b.GetInputClipInfo(&xb)) {
        for (int i = 0; i < 32; ++i) {
            const SVideoClipEntry &p = xa.entries[i], &q = xb.entries[i];
            // One expectation for the whole entry gives a single message per crop instead of one
            // per field. It names the entry, and the fields have to be looked at by hand.
            EXPECT_TRUE(p.inputNumber == q.inputNumber && p.bClip == q.bClip &&
                        p.bBlackEdge == q.bBlackEdge && p.x == q.x && p.y == q.y &&
                        p.width == q.width && p.height == q.height)
                << "crop " << i;
        }
    }
    SenderJointOffset ja, jb;
    if (a.GetInputJointOffsetInfo(&ja) && b.GetInputJointOffsetInfo(&jb)) {
        EXPECT_EQ(ja.jointInput, jb.jointInput);
        EXPECT_EQ(ja.dstWidth, jb.dstWidth);
        EXPECT_EQ(ja.dstHeight, jb.dstHeight);
        EXPECT_EQ(ja.videoCount, jb.videoCount);
        for (int k = 0; k < 4; ++k) {
            const SJointDvi &p = ja.dvi[k], &q = jb.dvi[k];
            EXPECT_TRUE(p.inputNumber == q.inputNumber && p.bCrop == q.bCrop && p.srcX == q.srcX &&
                        p.srcY == q.srcY && p.dstX == q.dstX && p.dstY == q.dstY &&
                        p.width == q.width && p.height == q.height)
                << "joint part " << k;
        }
    }
    SenderEDID ea, eb;
    if (a.GetInputEDIDInfo(&ea) && b.GetInputEDIDInfo(&eb)) {
        for (int i = 0; i < 32; ++i) {
            const SEdidEntry &p = ea.entries[i], &q = eb.entries[i];
            EXPECT_TRUE(p.inputNumber == q.inputNumber && p.rate == q.rate &&
                        p.rateConversion == q.rateConversion && p.width == q.width &&
                        p.height == q.height && p.flags == q.flags && p.standard == q.standard &&
                        p.pcLink == q.pcLink && p.byCalculation == q.byCalculation)
                << "EDID " << i;
        }
    }
    SenderDMX da, db;
    if (a.GetDMX(da) && b.GetDMX(db)) {
        // This list and the one for the other sender must name the same fields in the same order,
        // because a failure reports just the position: 0 is netAddress, 3 the brightness channel,
        // 23 the brightness switch. The channels and limits come first and the switches last.
        const int fa[] = {da.netAddress,
                          da.subNetAddress,
                          da.universe,
                          da.brightness.channel,
                          da.brightnessMax,
                          da.brightnessMin,
                          da.rgb.channel,
                          da.rMax,
                          da.rMin,
                          da.gChannel,
                          da.gMax,
                          da.gMin,
                          da.bChannel,
                          da.bMax,
                          da.bMin,
                          da.colorTemp.channel,
                          da.colorTempMax,
                          da.colorTempMin,
                          da.testMode.channel,
                          da.hue.channel,
                          da.saturation.channel,
                          da.brightComp.channel,
                          da.contrast.channel,
                          da.brightness.bEnable,
                          da.rgb.bEnable,
                          da.colorTemp.bEnable,
                          da.testMode.bEnable,
                          da.hue.bEnable,
                          da.saturation.bEnable,
                          da.brightComp.bEnable,
                          da.contrast.bEnable};
        const int fb[] = {db.netAddress,
                          db.subNetAddress,
                          db.universe,
                          db.brightness.channel,
                          db.brightnessMax,
                          db.brightnessMin,
                          db.rgb.channel,
                          db.rMax,
                          db.rMin,
                          db.gChannel,
                          db.gMax,
                          db.gMin,
                          db.bChannel,
                          db.bMax,
                          db.bMin,
                          db.colorTemp.channel,
                          db.colorTempMax,
                          db.colorTempMin,
                          db.testMode.channel,
                          db.hue.channel,
                          db.saturation.channel,
                          db.brightComp.channel,
                          db.contrast.channel,
                          db.brightness.bEnable,
                          db.rgb.bEnable,
                          db.colorTemp.bEnable,
                          db.testMode.bEnable,
                          db.hue.bEnable,
                          db.saturation.bEnable,
                          db.brightComp.bEnable,
                          db.contrast.bEnable};
        // The bound comes from the first list alone, so a field added there must be added to the
        // second list as well, or the loop reads past its end.
        for (size_t i = 0; i < sizeof fa / sizeof fa[0]; ++i)
            EXPECT_EQ(fa[i], fb[i]) << "DMX " << i;
    }
    Sender3D ta, tb;
    a.Get3D(ta);
    b.Get3D(tb);
    EXPECT_EQ(ta.bEnable, tb.bEnable);
    EXPECT_EQ(ta.bRightFirst, tb.bRightFirst);
    EXPECT_EQ(ta.delayTime, tb.delayTime);
    EXPECT_EQ(ta.mode, tb.mode);
    EXPECT_EQ(ta.rightOffsetH, tb.rightOffsetH);
    EXPECT_EQ(ta.rightOffsetV, tb.rightOffsetV);
    // For the eye positions only the source type is compared, over eight right and four left
    // entries.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(ta.right[k].sourceType, tb.right[k].sourceType);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(ta.left[k].sourceType, tb.left[k].sourceType);
    EXPECT_EQ(a.GetInputAudio(), b.GetInputAudio());
    EXPECT_EQ(a.GetInputVolume(), b.GetInputVolume());
    // Only the slot and the source index are compared here. RoundTripOfAVideoProcessor checks the
    // board index and the source type by itself.
    EXPECT_TRUE(a.GetInputAudioV().slotNum == b.GetInputAudioV().slotNum &&
                a.GetInputAudioV().sourceIndex == b.GetInputAudioV().sourceIndex);
    // long long holds the bools, ints and 32-bit unsigned values in this list without loss. As
    // with the DMX lists, order is what ties the two arrays together: "value 4" is m_signalFreq,
    // "value 6" the fade time and "value 29" the brightness.
    const long long sa[] = {a.GetVideoSetInfo(),
                            a.IsLowLatency(),
                            a.IsZeroLatency(),
                            a.IsFiberout(),
                            a.m_signalFreq,
                            a.m_colorDepth,
                            a.GetFadeTime(),
                            a.GetSyncLockSocue(),
                            a.GetVSyncFreq(),
                            a.GetLowLatencyBoard(),
                            a.GetVSyncMultiFreq(),
                            a.GetVSyncMultiWay(),
                            a.GetVSyncMultiFlag(),
                            a.IsBetterGray(),
                            a.GetVsyncDelay(),
                            a.GetVirtualPixStatus(),
                            a.GetVirtualPixRouting(),
                            a.GetVirtualPixRowOffset(),
                            a.GetVirtualPixColOffset(),
                            a.GetDynamicBrightnessEnabled(),
                            a.IsHDREnable(),
                            a.GetHDRStatus(),
                            a.IsHDRDynamicCali(),
                            a.GetColorSpaceTransMode(),
                            a.IsPicAdjEnable(),
                            a.GetHueValue(),
                            a.GetSatuValue(),
                            a.GetBrightCompValue(),
                            a.GetContrastValue(),
                            a.GetBrightness(),
                            a.GetColorTempValue(),
                            a.IsAdjByColorTemp()};
    const long long sb[] = {b.GetVideoSetInfo(),
                            b.IsLowLatency(),
                            b.IsZeroLatency(),
                            b.IsFiberout(),
                            b.m_signalFreq,
                            b.m_colorDepth,
                            b.GetFadeTime(),
                            b.GetSyncLockSocue(),
                            b.GetVSyncFreq(),
                            b.GetLowLatencyBoard(),
                            b.GetVSyncMultiFreq(),
                            b.GetVSyncMultiWay(),
                            b.GetVSyncMultiFlag(),
                            b.IsBetterGray(),
                            b.GetVsyncDelay(),
                            b.GetVirtualPixStatus(),
                            b.GetVirtualPixRouting(),
                            b.GetVirtualPixRowOffset(),
                            b.GetVirtualPixColOffset(),
                            b.GetDynamicBrightnessEnabled(),
                            b.IsHDREnable(),
                            b.GetHDRStatus(),
                            b.IsHDRDynamicCali(),
                            b.GetColorSpaceTransMode(),
                            b.IsPicAdjEnable(),
                            b.GetHueValue(),
                            b.GetSatuValue(),
                            b.GetBrightCompValue(),
                            b.GetContrastValue(),
                            b.GetBrightness(),
                            b.GetColorTempValue(),
                            b.IsAdjByColorTemp()};
    // The length is taken from the first array, so both must grow together when a setting is
    // added.
    for (size_t i = 0; i < sizeof sa / sizeof sa[0]; ++i) EXPECT_EQ(sa[i], sb[i]) << "value " << i;
    SSenderPeakBrightness pa, pb;
    if (a.GetPeakBrightnessCoef(pa) && b.GetPeakBrightnessCoef(pb)) {
        EXPECT_EQ(pa.sharpen, pb.sharpen);
    }
    SExactColorParam xa2, xb2;
    a.GetExactColorInfo(xa2);
    b.GetExactColorInfo(xb2);
    EXPECT_EQ(xa2.bExactColor, xb2.bExactColor);
    EXPECT_EQ(xa2.colorMode, xb2.colorMode);
    EXPECT_EQ(xa2.bKnown, xb2.bKnown);
    EXPECT_EQ(xa2.ledBrightness, xb2.ledBrightness);
    EXPECT_EQ(xa2.colorTransform, xb2.colorTransform);
    EXPECT_EQ(xa2.preScreenMode, xb2.preScreenMode);
    // The primaries must match exactly, while the pre-screen values may differ by a few units in
    // the last place, which EXPECT_FLOAT_EQ allows for floats that have passed through text.
    for (int c = 0; c < 4; ++c) {
        EXPECT_TRUE(xa2.primaries[c] == xb2.primaries[c]) << "colour " << c;
        EXPECT_FLOAT_EQ(xa2.preScreen[c].luminance, xb2.preScreen[c].luminance);
        EXPECT_FLOAT_EQ(xa2.preScreen[c].lumX, xb2.preScreen[c].lumX);
        EXPECT_FLOAT_EQ(xa2.preScreen[c].lumY, xb2.preScreen[c].lumY);
    }
    EXPECT_EQ(a.GetCurColorRGB(), b.GetCurColorRGB());
    SPortGroupParam ga, gb;
    a.GetPortGroupInfo(ga);
    b.GetPortGroupInfo(gb);
    EXPECT_EQ(ga.bEnable, gb.bEnable);
    EXPECT_EQ(ga.validCount, gb.validCount);
    // Only the first eight groups are compared, since the reader takes no more than those;
    // ReaderLimits shows that group 8 is left alone. The port flags are compared as 32 raw bytes.
    for (int g = 0; g < 8; ++g) {
        EXPECT_EQ(ga.groups[g].name, gb.groups[g].name) << "group " << g;
        EXPECT_EQ(0, memcmp(ga.groups[g].portFlags, gb.groups[g].portFlags, 32)) << "group " << g;
    }
    QList<SInputVideoColorCubeParam> ca2, cb2;
    a.GetColorCubeParams(ca2);
    b.GetColorCubeParams(cb2);
    // Must be an ASSERT: the loop below indexes both lists by the size of the first, and would run
    // off the second if it were shorter.
    ASSERT_EQ(ca2.size(), cb2.size());
    for (int i = 0; i < ca2.size(); ++i) {
        EXPECT_EQ(ca2[i].pos.slotNumber, cb2[i].pos.slotNumber);
        // The tolerance grows with the coefficient, because the text form keeps a number of digits
        // and not of decimals: about 1e-6 around zero, about 0.001 for a coefficient of 1000.
        for (int k = 0; k < COLOR_CUBE_COEF_COUNT; ++k)
            EXPECT_NEAR(ca2[i].coef[k], cb2[i].coef[k], 1e-6 * (1 + std::fabs(ca2[i].coef[k])));
    }
    EXPECT_EQ(a.GetColorCubeEnable(0, 0), b.GetColorCubeEnable(0, 0));
    EXPECT_EQ(a.GetColorCubeIsAllSignal(), b.GetColorCubeIsAllSignal());
    QList<SInputVideoColorCurveParam> va2, vb2;
    // Compares what the two getters return and fills both lists on the way. The lists themselves
    // are checked below.
    EXPECT_EQ(a.GetColorCurveParams(va2), b.GetColorCurveParams(vb2));
    ASSERT_EQ(va2.size(), vb2.size());
    for (int i = 0; i < va2.size(); ++i) {
        EXPECT_EQ(va2[i].pos.slotNumber, vb2[i].pos.slotNumber);
        for (int ch = 0; ch < 4; ++ch) {
            // The counts must agree before the points are compared, since the loop below runs over
            // the first sender's count. Points past the count are not looked at.
            ASSERT_EQ(va2[i].curves[ch].count, vb2[i].curves[ch].count);
            for (int j = 0; j < va2[i].curves[ch].count; ++j)
                EXPECT_EQ(va2[i].curves[ch].points[j], vb2[i].curves[ch].points[j]);
        }
    }
    EXPECT_EQ(a.GetColorCurveIsAllSignal(), b.GetColorCurveIsAllSignal());
    SFrequencyFrameMultiParam ma, mb;
    a.GetFrequencyFrameMultiParam(&ma);
    b.GetFrequencyFrameMultiParam(&mb);
    EXPECT_EQ(ma.frequencyFlag, mb.frequencyFlag);
    EXPECT_EQ(ma.frameCount, mb.frameCount);
    for (int k = 0; k < 10; ++k) {
        const SFrameRemapping &p = ma.frames[k], &q = mb.frames[k];
        EXPECT_TRUE(p.frameNum == q.frameNum && p.setting == q.setting && p.rLabel == q.rLabel &&
                    p.gLabel == q.gLabel && p.bLabel == q.bLabel && p.xLabel == q.xLabel &&
                    p.yLabel == q.yLabel)
            << "frame " << k;
    }
    // Only the valid groups that are first for a port carry a brightness.
    for (int g = 0; g < ga.validCount; ++g)
        EXPECT_EQ(ga.groups[g].brightness, gb.groups[g].brightness) << "group " << g;
}

// The target is added without an address, so the source's address found on it afterwards has come
// through the file. The messages must stay empty as well, because an import can return true and
// still report senders it did not find.
TEST_F(SenderParamImportTest, RoundTripOfEverySectionOfASendingCard) {
    CSender* a = AddSender(21, 2, 0xC0A8010A);
    FillSendingCard(a);
    PackLists(a);
    CSender* b = AddSender(21, 1);
    // Set on the target by hand, before the import. The brightness values in the file go by port
    // and are then laid on the groups, and the last loop of ExpectSameSections compares those.
    b->SetPortCount(4);
    // Prepare picks the senders that the next call works on, and a null id leaves the choice to
    // that list. Without the second Prepare below, the import would go back into the sender that
    // was exported and the target would stay untouched.
    Prepare({0});
    ASSERT_TRUE(P()->ExportMutiSenderParam(Path("round.scp"), QUuid()));
    Prepare({1});
    ASSERT_TRUE(P()->ImportMutiSenderParam(Path("round.scp"), QUuid()));
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join("|").toStdString();
    ExpectSameSections(*a, *b);
}

// Uses the settings a processor holds in its own way, above all the windows and the audio source
// given as a position. The values differ between windows and between fields, so that a mix-up
// cannot pass for a match.
TEST_F(SenderParamImportTest, RoundTripOfAVideoProcessor) {
    CSender* a = AddSender(0x20004, 4, 0x0A000001);
    std::vector<SLayerWndParam> layers(LAYER_WND_COUNT);
    for (int i = 0; i < 3; ++i) {
        // The three windows get the flag patterns 0 1 0, 1 0 0 and 0 1 1, so no two are alike. The
        // size state runs through -1, -2 and -3, which would show a sign lost in the file.
        SLayerWndParam& w = layers[size_t(i)];
        w.sourceType = 2 + i;
        w.slotNumber = 1 + i;
        w.sourceIndex = 3;
        w.flags[0] = i == 1;
        w.flags[1] = i != 1;
        w.flags[2] = i == 2;
        w.wndSizeState = int16_t(-1 - i);
        w.alpha = 50 + i;
        w.rect = QRect(10 * i, 5, 640, 360);
        w.originalRect = QRect(0, 0, 1920 + i, 1080);
    }
    a->SetLayerInfo(layers.data());
    a->SetCanvasSize(QSize(3840, 2160));
    // Five different numbers, so each field can be told from the others after the import. The 3
    // and the 4 are looked for again at the end of the test as board index and source type.
    SSignalPosInfo audio{1, 2, 3, 4, 5};
    a->SetInputAudioV(audio);
    a->SetInputVolume(12);
    Sender3D d3;
    d3.bEnable = true;
    d3.right[5].sourceType = 9;
    a->Set3D(d3);
    // 2900 lies below the neutral hue of 3000 and so stands for a negative value in the file, -1.
    // The brightness of 4321 is likewise 43.21 there, which brings decimals into the round trip.
    a->SetHueValue(2900);
    a->SetBrightness(4321);
    a->SetCurColorRGB(QColor(1, 2, 3));
    // A video processor has no colour-space transform mode (-1), and the first
    // "HDRClrTrans" would stand for its exact-colour transform too.
    SSupportOptionsInfo sup;
    // Fetched first so that the remaining support flags keep their values. It has to be done
    // before the export, since it decides what the source sender holds when the file is written.
    a->GetProcessorSupportInfo(sup);
    sup.flags[1] = false;
    a->SetProcessorSupportInfo(sup);
    CSender* b = AddSender(0x20004, 4);
    Prepare({0});
    ASSERT_TRUE(P()->ExportMutiSenderParam(Path("round.scp"), QUuid()));
    Prepare({1});
    ASSERT_TRUE(P()->ImportMutiSenderParam(Path("round.scp"), QUuid()));
    ExpectSameSections(*a, *b);
    // These two fields are left out by ExpectSameSections, which looks only at the slot and the
    // source index.
    EXPECT_EQ(b->GetInputAudioV().boardIndex, 3);
    EXPECT_EQ(b->GetInputAudioV().sourceType, 4);
}

// Element n goes to the n-th sender in the prepared order, not to sender n. With {2, 0} prepared,
// element 1 sets sender 2 and element 2 sets sender 0, hence the addresses {2, 0, 1}. If element 1
// is absent, sender 2 is passed over and element 2 still goes to sender 0. An element beyond the
// prepared senders is ignored.
TEST_F(SenderParamImportTest, MatchingByPosition) {
    for (int i = 0; i < 3; ++i) AddSender(21);
    const QString both = Element(1, 21, "01") + Element(2, 21, "02");
    const struct {
        std::vector<int> prepared;
        QString attributes;
        QString body;
        // A null id means the prepared list decides. Any other id replaces that list: sender 1
        // takes the first element although sender 0 was prepared, and an id that no sender has
        // changes nothing yet returns true.
        QUuid id;
        bool result;
        // Listed by sender index, not in the prepared order; 0 means the sender was not read.
        unsigned ips[3];
    } cases[] = {
        {{2, 0}, "ProcessorCount=\"2\"", both, {}, true, {2, 0, 1}},
        {{2, 0}, "ProcessorCount=\"2\"", Element(2, 21, "02"), {}, true, {2, 0, 0}},
        {{2, 0}, "ProcessorCount=\"3\"", both + Element(3, 21, "03"), {}, true, {2, 0, 1}},
        {{2, 0}, "", both, {}, true, {0, 0, 0}},  // no count: nothing read
        {{2, 0}, "ProcessorCount=\"0\"", both, {}, false, {0, 0, 0}},
        {{}, "ProcessorCount=\"2\"", both, {}, true, {0, 0, 0}},
        // a sender named by id takes the first element
        {{0}, "ProcessorCount=\"2\"", both, P()->GetSender(1)->GetId(), true, {0, 1, 0}},
        {{0}, "ProcessorCount=\"2\"", both, QUuid::createUuid(), true, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        // The cases share their senders, so the addresses are cleared first. Otherwise an address
        // left by the case before could pass for one that was read now.
        for (int i = 0; i < 3; ++i) P()->GetSender(i)->SetNetSenderIP(0);
        Prepare(c.prepared);
        SCOPED_TRACE(c.attributes.toStdString());
        EXPECT_EQ(
            P()->ImportMutiSenderParam(File(c.attributes + " CheckValue=\"1\"", c.body), c.id),
            c.result);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(P()->GetSender(i)->GetNetSenderIP(), c.ips[i]) << i;
    }
    // Checked once for the whole table: even the count of 0, which returns false, gives no
    // message.
    EXPECT_TRUE(m_messages.isEmpty());
}

// Senders whose address the file lacks are reported in one message by their numbers, counted from
// 1. Up to three are listed in full; from four on the list stops after the fourth and ends in
// dots, even when there are exactly four. The import fails only if no sender matches: with senders
// 1 and 3 found it returns true and names 2.
TEST_F(SenderParamImportTest, MatchingByAddressAndItsMessage) {
    const struct {
        int senders;
        std::vector<int> matched;  // senders whose address the file holds
        QString list;              // empty: no message
        bool result;
    } cases[] = {
        {5, {}, "1,2,3,4...", false}, {4, {}, "1,2,3,4...", false}, {3, {0, 2}, "2", true},
        {3, {0}, "2,3", true},        {2, {0, 1}, "", true},
    };
    for (const auto& c : cases) {
        m_messages.clear();
        SendersAtAddresses(c.senders, 21, 2);
        QString body = Element(1, 21, QString()) + Element(2, 21, "0777");  // no address, no match
        // Elements 1 and 2 are the ones that match no sender, so the matching ones are numbered
        // from 3.
        int n = 3;
        // The address goes into the file in octal with a leading zero: 0x0A000001 becomes
        // "01200000001". The offset i must follow the way SendersAtAddresses hands out its
        // addresses.
        for (int i : c.matched)
            body += Element(n++, 21, "0" + QString::number(0x0A000001u + unsigned(i), 8),
                            "<DeviceClass>1</DeviceClass>");
        // After the loop n is one past the last element, so n - 1 is the number of elements: 2
        // when nothing matches, 4 when two senders do.
        const QString path =
            File(QString("bSpecifyIP=\"1\" ProcessorCount=\"%1\"").arg(n - 1), body);
        EXPECT_EQ(P()->ImportMutiSenderParam(path, QUuid()), c.result) << c.list.toStdString();
        // The whole list is compared, so a second message fails the case as much as a wrong text.
        // An empty list in the table means that no message may appear.
        EXPECT_EQ(m_messages,
                  c.list.isEmpty() ? QStringList() : QStringList{kNotFound.arg(c.list)});
        for (int i : c.matched) EXPECT_EQ(P()->GetSender(i)->GetDeviceClass(), 1) << i;
    }
}

// The file's bSpecifyIP must agree with the way the senders were prepared, and a mismatch in
// either direction gives the same message. A CheckValue of 0, 2 or "abc" selects the older layout,
// which is read only for a sender named by id; without an id the import fails silently.
TEST_F(SenderParamImportTest, RefusalsAndTheirMessages) {
    AddSender(21);
    AddSender(21);
    const QUuid first = P()->GetSender(0)->GetId();
    const struct {
        const char* what;
        // Handed to Prepare as the senders' matching mode: true for by address, false for by
        // position.
        bool specify;
        QString attributes;
        QString body;
        QUuid id;
        QString message;
        bool result;
    } cases[] = {
        {"no SenderType",
         false,
         "ProcessorCount=\"1\"",
         "<Processor_1><NetIP>01</NetIP></Processor_1>",
         {},
         kFailed,
         false},
        {"other type", false, "ProcessorCount=\"1\"", Element(1, 22, "01"), {}, kOtherType, false},
        {"file by address, senders by position",
         false,
         "bSpecifyIP=\"1\" ProcessorCount=\"1\"",
         Element(1, 21, "01"),
         {},
         kNoMatch,
         false},
        {"file by position, senders by address",
         true,
         "bSpecifyIP=\"0\" ProcessorCount=\"1\"",
         Element(1, 21, "01"),
         {},
         kNoMatch,
         false},
        // older layout: the root is the sender element
        {"older layout, no id",
         false,
         "CheckValue=\"0\"",
         "<SenderType>21</SenderType>",
         {},
         "",
         false},
        {"older layout", false, "CheckValue=\"2\"", "<SenderType>21</SenderType><NetIP>05</NetIP>",
         first, "", true},
        {"older layout, other type", false, "CheckValue=\"abc\"", "<SenderType>7</SenderType>",
         first, kOtherType, false},
    };
    for (const auto& c : cases) {
        // Messages pile up over the calls, so each case starts with an empty list.
        m_messages.clear();
        Prepare({0, 1}, c.specify);
        EXPECT_EQ(P()->ImportMutiSenderParam(File(c.attributes, c.body), c.id), c.result) << c.what;
        EXPECT_EQ(m_messages, c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.what;
    }
    // The 5 comes from the last but one case. The case after it has no NetIP, which the reader
    // would have turned into address 0, so the 5 also shows that a refused type leaves the sender
    // alone.
    EXPECT_EQ(P()->GetSender(0)->GetNetSenderIP(), 5u) << "the older layout was read";
    // any root name, and files that cannot be read
    Prepare({0, 1});
    EXPECT_TRUE(P()->ImportMutiSenderParam(
        File("ProcessorCount=\"1\"", Element(1, 21, "06"), "in.scp", "Whatever"), QUuid()));
    EXPECT_EQ(P()->GetSender(0)->GetNetSenderIP(), 6u);
    // The elements are never closed, so the text is not well-formed XML. The second name below
    // belongs to a file that was never written; both must return false.
    ASSERT_TRUE(fenxtest::WriteFile(Path("bad.scp").toStdString(), "<SenderParams><Processor_1>"));
    EXPECT_FALSE(P()->ImportMutiSenderParam(Path("bad.scp"), QUuid()));
    EXPECT_FALSE(P()->ImportMutiSenderParam(Path("none.scp"), QUuid()));
}

// A sender of another type stops the import there: the sender before it keeps
// what it took, the one after it is not read, in both matching modes.
TEST_F(SenderParamImportTest, ATypeFailureStopsTheImportAndKeepsWhatWasRead) {
    for (int i = 0; i < 3; ++i) AddSender(21, 2, 0x10 + unsigned(i));
    // The elements are of type 21, so changing the middle sender makes it the one that fails, with
    // one sender before it and one after.
    P()->GetSender(1)->SetProcessorType(30);
    // A colour temperature of 0 is the value that clears the runtime check flag, and a brightness
    // of 0.5 is stored as 50. Both are looked at below to show that sender 0 was really read.
    const QString zeroTemp =
        "<BrightParam><SCColorTemp>0</SCColorTemp><SCBright>0.5</SCBright>"
        "</BrightParam><DeviceClass>4</DeviceClass>";
    for (bool byAddress : {false, true}) {
        m_messages.clear();
        // Sender 0 has been changed by the first pass, so its class, its address and the runtime
        // flag are put back. Without that, the checks on them in the second pass could be met by
        // what the first one left.
        CSender* s = P()->GetSender(0);
        s->SetDeviceClass(2);
        s->SetNetSenderIP(0x10);
        GetRuntimeData()->SetModifyColorTempCheck(true);
        Prepare({0, 1, 2}, byAddress);
        // by address, the first element carries sender 0's own address
        const QString body = Element(1, 21, byAddress ? "020" : "031", zeroTemp) +
                             Element(2, 21, "021", zeroTemp) + Element(3, 21, "022", zeroTemp);
        const QString attributes =
            QString("ProcessorCount=\"3\" bSpecifyIP=\"%1\"").arg(byAddress ? 1 : 0);
        EXPECT_FALSE(P()->ImportMutiSenderParam(File(attributes, body), QUuid()));
        // One message only: the import stops at the first wrong type and does not go on to collect
        // more.
        EXPECT_EQ(m_messages, QStringList{kOtherType});
        EXPECT_EQ(s->GetDeviceClass(), 4);
        EXPECT_EQ(s->GetBrightness(), 50);
        EXPECT_EQ(s->GetColorTempValue(), 0);
        // By address the sender keeps the address it was found by, and "020" is 0x10 again. By
        // position it takes the one from the file, 031 in octal.
        EXPECT_EQ(s->GetNetSenderIP(), byAddress ? 0x10u : 031u);
        // The flag is cleared while sender 0 is read, and the failure that follows does not bring
        // it back.
        EXPECT_FALSE(GetRuntimeData()->GetModifyColorTempCheck());
        EXPECT_EQ(P()->GetSender(1)->GetNetSenderIP(), 0x11u);
        // 100 is the brightness the sender started with; its own element would have made it 50.
        EXPECT_EQ(P()->GetSender(2)->GetBrightness(), 100) << "not read";
        // what the caller marks as a change to save
        EXPECT_EQ(P()->GetImportedSenderCount(), 1);
    }
    // a failure at the first sender changed nothing
    Prepare({1, 0}, false);
    EXPECT_FALSE(P()->ImportMutiSenderParam(
        File("ProcessorCount=\"2\" bSpecifyIP=\"0\"", Element(1, 21, "031", "")), QUuid()));
    // The mismatching sender was prepared first, so nothing was read. The count stood at 1 after
    // the loop above, which shows that an import starts it again from 0.
    EXPECT_EQ(P()->GetImportedSenderCount(), 0);
}

// Goes through the reader's conversions on one sender. Later records act on what earlier ones
// left, so the order of the blocks matters, and values are set by hand where a block has to show
// that something is kept or cleared.
TEST_F(SenderParamImportTest, ReaderConversions) {
    CSender* s = AddSender(21, 4);
    EXPECT_EQ(Read(s, ""), 0u);
    EXPECT_EQ(s->GetDeviceClass(), 2) << "no DeviceClass";
    EXPECT_EQ(s->GetNetSenderIP(), 0u) << "no NetIP";
    // An element without content makes the reader return 1 instead of 0, and the sender is left
    // out of it.
    QDomDocument none;
    EXPECT_EQ(P()->ReadSingleSenderParam(none, nullptr, s), 1u);

    // The numbered elements count from 1, so RightNumber6 fills right[5]. layerRightSignal0
    // addresses the same entry as RightNumber1 and wins over its 5; 300 does not fit into eight
    // bits and is cut to 300 - 256 = 44.
    Read(s,
         "<Set3DParam><Set3DbRightFirt>1</Set3DbRightFirt><Set3DRightEyeOffset>"
         "<RightNumber1>5</RightNumber1><RightNumber6>6</RightNumber6></Set3DRightEyeOffset>"
         "<layerRightSignal0>300</layerRightSignal0></Set3DParam>");
    Sender3D d3;
    s->Get3D(d3);
    EXPECT_EQ(d3.right[0].sourceType, 44);
    EXPECT_EQ(d3.right[5].sourceType, 6);
    EXPECT_FALSE(d3.bRightFirst) << "1 clears the eye-order switch";

    // Scaler is a set of bits: 2 sets flags[1] and 4 sets flags[2]. So 6 sets both, and 1 sets
    // neither of them.
    const struct {
        const char* scaler;
        bool first, second;
    } scalers[] = {{"6", true, true}, {"2", true, false}, {"4", false, true}, {"1", false, false}};
    for (const auto& c : scalers) {
        // DeviceClass is given every time because a record without it would set the class to 2.
        // Layer1 fills layers[0], so Layer33 would be layers[32], which the reader does not reach.
        // The source type stays 0 although sourceType says 5, since InputNum decides and is
        // absent.
        Read(s, QString("<DeviceClass>4</DeviceClass><OutputParam><Layer1><Width>5</Width>"
                        "<Height>5</Height><Scaler>%1</Scaler><sourceType>5</sourceType>"
                        "</Layer1><Layer33><Width>9</Width></Layer33><CanvasSizeW>64</CanvasSizeW>"
                        "<CanvasSizeH>1080</CanvasSizeH></OutputParam>")
                    .arg(c.scaler));
        std::vector<SLayerWndParam> layers(LAYER_WND_COUNT);
        s->GetLayerInfo(layers.data());
        EXPECT_EQ(bool(layers[0].flags[1]), c.first) << c.scaler;
        EXPECT_EQ(bool(layers[0].flags[2]), c.second) << c.scaler;
        EXPECT_EQ(layers[0].sourceType, 0) << "InputNum wins";
        EXPECT_EQ(layers[32].rect.width(), 0) << "window 33 not read";
        EXPECT_EQ(s->GetCanvasSize(), QSize(1920, 1080)) << "64 is too narrow";
    }

    // 258 is 256 + 2 and is cut to 2. The first of the two HDRClrTrans elements serves both the
    // exact-colour transform and the colour-space mode. Hue is stored as 3000 plus a hundred times
    // the value, so 0.5 gives 3050; saturation is a hundred times the value, so 1.5 gives 150.
    // Contrast is absent and becomes 0.
    Read(s,
         "<EdidParam><EDID0><Standard>2</Standard><InputNum>3</InputNum></EDID0></EdidParam>"
         "<OtherParam><HDRSet><HDRClrMode>258</HDRClrMode><HDRClrTrans>3</HDRClrTrans>"
         "<HDRClrTrans>1</HDRClrTrans></HDRSet></OtherParam>"
         "<PictureParam><Flags>01</Flags><Hue>0.5</Hue><Saturation>1.5</Saturation>"
         "<Brightness>-5</Brightness></PictureParam>");
    SenderEDID edid;
    s->GetInputEDIDInfo(&edid);
    EXPECT_EQ(edid.entries[0].standard, 1);
    SExactColorParam ex;
    s->GetExactColorInfo(ex);
    EXPECT_EQ(ex.colorMode, 2);
    EXPECT_EQ(ex.colorTransform, 3);
    EXPECT_EQ(s->GetColorSpaceTransMode(), 3);
    EXPECT_FALSE(s->IsPicAdjEnable()) << "\"01\" is not \"1\"";
    EXPECT_EQ(s->GetHueValue(), 3050);
    EXPECT_EQ(s->GetSatuValue(), 150);
    EXPECT_EQ(s->GetBrightCompValue(), 25);
    EXPECT_EQ(s->GetContrastValue(), 0);
    // 3000 - 100 gives 2900. The switch compares the text and takes exactly "1", unlike the "01"
    // above.
    Read(s, "<PictureParam><Flags>1</Flags><Hue>-1</Hue></PictureParam>");
    EXPECT_EQ(s->GetHueValue(), 2900);
    EXPECT_TRUE(s->IsPicAdjEnable());
    // An absent hue counts as 0 and so gives the neutral 3000, instead of keeping the 2900 from
    // before.
    Read(s, "<PictureParam/>");
    EXPECT_EQ(s->GetHueValue(), 3000);

    SPortGroupParam groups;
    // Filled beforehand so that bytes the file does not name can be told from bytes set to 0. The
    // loop variable must be a reference, or only copies would be filled.
    for (uint8_t& b : groups.groups[0].portFlags) b = 0x77;
    s->SetPortGroupInfo(groups);
    GetRuntimeData()->SetModifyColorTempCheck(true);
    // The flag text holds hexadecimal bytes, separated here by blanks and a tab, and just the two
    // bytes given are replaced. A colour temperature of 0 overrules bAdjByColorTemp and switches
    // the adjustment off. The green value of 256 is out of range and makes the whole colour
    // invalid.
    Read(s,
         "<PortGroupParam><ValidPortCount>1</ValidPortCount><Port0><GroupFlag> 01\t 02 "
         "</GroupFlag></Port0></PortGroupParam><BrightParam><SCColorTemp>0</SCColorTemp>"
         "<bAdjByColorTemp>1</bAdjByColorTemp><curColorRGB_G>256</curColorRGB_G>"
         "</BrightParam>");
    s->GetPortGroupInfo(groups);
    EXPECT_EQ(groups.groups[0].portFlags[0], 1);
    EXPECT_EQ(groups.groups[0].portFlags[1], 2);
    EXPECT_EQ(groups.groups[0].portFlags[2], 0x77) << "kept";
    EXPECT_FALSE(s->IsAdjByColorTemp());
    EXPECT_FALSE(GetRuntimeData()->GetModifyColorTempCheck());
    EXPECT_FALSE(s->GetCurColorRGB().isValid());

    // Absent audio elements set the input and the volume to 0; the earlier values are not kept.
    // The same is then shown for the audio position, with the class written into the record so
    // that it stays 4.
    s->SetInputAudio(3);
    s->SetInputVolume(40);
    Read(s, "");
    EXPECT_EQ(s->GetInputAudio(), 0);
    EXPECT_EQ(s->GetInputVolume(), 0);
    s->SetDeviceClass(4);
    s->SetInputAudioV({1, 2, 3, 4, 5});
    Read(s, "<DeviceClass>4</DeviceClass>");
    EXPECT_EQ(s->GetInputAudioV().slotNum, 0);
}

TEST_F(SenderParamImportTest, PortBrightnessLandsOnTheFirstGroupOfEachPort) {
    CSender* s = AddSender(21);
    // Under PortGroupParam, Port0 names a group, while under PortBright it names a port. Flag 03
    // means ports 0 and 1. Port 0 puts 50 on group 0, then port 1 finds group 0 first as well and
    // replaces it with 70, so group 1 gets nothing and stays at 100. Group 3 lies beyond the valid
    // count of 3, so port 3 has no group to go to.
    s->SetPortCount(4);
    // groups 0 (ports 0, 1), 1 (port 1), 2 (port 2); port 3 in no valid group
    Read(s,
         "<PortGroupParam><ValidPortCount>3</ValidPortCount>"
         "<Port0><GroupFlag>03</GroupFlag></Port0><Port1><GroupFlag>02</GroupFlag></Port1>"
         "<Port2><GroupFlag>04</GroupFlag></Port2><Port3><GroupFlag>08</GroupFlag></Port3>"
         "</PortGroupParam><BrightParam><PortBright><Port0>0.5</Port0><Port1>0.7</Port1>"
         "<Port2>0.9</Port2><Port3>1.5</Port3></PortBright></BrightParam>");
    SPortGroupParam groups;
    s->GetPortGroupInfo(groups);
    EXPECT_EQ(groups.groups[0].brightness, 70) << "the last port for which it is first";
    EXPECT_EQ(groups.groups[1].brightness, 100) << "first of no port";
    EXPECT_EQ(groups.groups[2].brightness, 90);
    EXPECT_EQ(groups.groups[3].brightness, 100) << "port 3's value dropped";
}

// Regression: counts from the file were taken as they stood.
TEST_F(SenderParamImportTest, CountsAreHeldToTheRecords) {
    CSender* s = AddSender(21);
    // Names are held to 32 bytes of UTF-8, not 32 characters. The 40 letters are cut to 32, while
    // the wide name stops after ten characters, or 30 bytes, so that no character is split.
    const QString forty(40, 'a');
    // 15 three-byte characters: the eleventh would cross byte 32
    const QString wide = QString::fromUtf8("屏").repeated(15);
    Read(s, QString("<PortGroupParam><ValidPortCount>40</ValidPortCount><Port0><GroupName>%1"
                    "</GroupName></Port0><Port1><GroupName>%2</GroupName></Port1>"
                    "</PortGroupParam>")
                .arg(forty, wide));
    SPortGroupParam groups;
    s->GetPortGroupInfo(groups);
    // A count of 40 is cut to 16 and not refused: the names in the same section are still read.
    EXPECT_EQ(groups.validCount, 16);
    EXPECT_EQ(groups.groups[0].name, QString(32, 'a'));
    EXPECT_EQ(groups.groups[1].name, QString::fromUtf8("屏").repeated(10));
    // values beyond the int range are held to it
    Read(s,
         "<PictureParam><Hue>1e30</Hue><Saturation>nan</Saturation><Brightness>2147483647"
         "</Brightness><Contrast>-1e30</Contrast></PictureParam><BrightParam><SCBright>1e38"
         "</SCBright></BrightParam>");
    // The values are scaled before they become ints, so even a Brightness of INT_MAX goes past the
    // range. They must be held before the cast, because converting a floating-point number that
    // does not fit is undefined in C++. Not-a-number becomes 0.
    EXPECT_EQ(s->GetHueValue(), INT_MAX);
    EXPECT_EQ(s->GetSatuValue(), 0);
    EXPECT_EQ(s->GetBrightCompValue(), INT_MAX);
    EXPECT_EQ(s->GetContrastValue(), INT_MIN);
    EXPECT_EQ(s->GetBrightness(), INT_MAX);
    // a far edge beyond the int range is held to it
    Read(s,
         "<OutputParam><Layer1><X>2</X><Width>2147483647</Width><Y>-5</Y>"
         "<Height>-2147483648</Height></Layer1></OutputParam>");
    std::vector<SLayerWndParam> layers(LAYER_WND_COUNT);
    s->GetLayerInfo(layers.data());
    // QRect stores its far edge as left + width - 1. Here that is 2 + 2147483647 - 1, one more
    // than an int can hold, so the edge is held at INT_MAX and the width comes out one smaller
    // than in the file. The bottom edge is held at INT_MIN in the same way.
    EXPECT_EQ(layers[0].rect.right(), INT_MAX);
    EXPECT_EQ(layers[0].rect.width(), INT_MAX - 1);
    EXPECT_EQ(layers[0].rect.bottom(), INT_MIN);
}

// Regression: matching by address walked every number up to the count, so a
// damaged count kept the import busy for minutes.
TEST_F(SenderParamImportTest, AHugeCountOnlyLooksAtTheElementsThere) {
    AddSender(21, 2, 5);
    Prepare({0}, true);
    // The elements stand out of order and number 3 appears twice. The result of 1 means they are
    // taken by number, with 7 read last and overwriting what 3 had set; going by their place in
    // the file would end with a 3.
    const QString body = Element(7, 21, "05", "<DeviceClass>1</DeviceClass>") +
                         Element(3, 21, "05", "<DeviceClass>4</DeviceClass>") +
                         Element(3, 21, "05", "<DeviceClass>8</DeviceClass>");
    EXPECT_TRUE(P()->ImportMutiSenderParam(
        File("bSpecifyIP=\"1\" ProcessorCount=\"2147483647\"", body), QUuid()));
    EXPECT_EQ(P()->GetSender(0)->GetDeviceClass(), 1) << "3 (its first element) before 7";
}

// Regression: a split-line count above 32 used to end the reading of the
// sender, leaving every later section as it was.
TEST_F(SenderParamImportTest, TooManySplitLinesSkipOnlyTheSplitLines) {
    CSender* s = AddSender(21);
    SCuttingLineParam lines;
    // A value to recognise: if the section were taken in spite of its count, the horizontal count
    // would be replaced.
    lines.hCount = 2;
    s->SetCuttingLineInfo(lines);
    // 33 vertical lines are one too many, so the whole split-line section is dropped, horizontal
    // count included. The hue and the fade time come from later sections and show that reading
    // went on. The fade time is kept in 16 bits: 70000 - 65536 = 4464.
    Read(s,
         "<outputSpiltLineParamRoot><outputSpiltLineVLineCount>33</outputSpiltLineVLineCount>"
         "</outputSpiltLineParamRoot><PictureParam><Hue>0.5</Hue></PictureParam>"
         "<OtherParam><AdvancedParam><FadeTime>70000</FadeTime></AdvancedParam></OtherParam>");
    s->GetCuttingLineInfo(lines);
    EXPECT_EQ(lines.hCount, 2) << "split lines kept";
    EXPECT_EQ(s->GetHueValue(), 3050);
    EXPECT_EQ(s->GetFadeTime(), 4464);
    Read(s,
         "<outputSpiltLineParamRoot><outputSpiltLineHLineCount>-1</outputSpiltLineHLineCount>"
         "</outputSpiltLineParamRoot>");
    s->GetCuttingLineInfo(lines);
    EXPECT_EQ(lines.hCount, -1);
}

// The first value past each of the reader's limits, and the last one within.
TEST_F(SenderParamImportTest, ReaderLimits) {
    CSender* s = AddSender(21);
    SCuttingLineParam lines;
    // Marks the old state: the refused record below must leave this 1 in place, and the accepted
    // one after it must replace it.
    lines.vCount = 1;
    s->SetCuttingLineInfo(lines);
    Read(s,
         "<outputSpiltLineParamRoot><outputSpiltLineHLineCount>33</outputSpiltLineHLineCount>"
         "</outputSpiltLineParamRoot>");
    s->GetCuttingLineInfo(lines);
    EXPECT_EQ(lines.vCount, 1) << "33 horizontal lines: split lines kept";
    // 32 is the largest count accepted. The numbers in the element names start at 1, so Base32
    // lands in hPos[31]. The vertical count is absent and becomes 0, which shows that an accepted
    // section replaces the old one as a whole.
    Read(s,
         "<outputSpiltLineParamRoot><outputSpiltLineHLineCount>32</outputSpiltLineHLineCount>"
         "<outputSpiltLineHParamRootBase32>9</outputSpiltLineHParamRootBase32>"
         "</outputSpiltLineParamRoot>");
    s->GetCuttingLineInfo(lines);
    EXPECT_EQ(lines.hCount, 32);
    EXPECT_EQ(lines.hPos[31], 9);
    EXPECT_EQ(lines.vCount, 0);

    // 0 and 255 are both still valid. A single component outside that range, -1 or 256, gives an
    // invalid colour instead of one held to the limits, and the colour set before is not kept.
    const struct {
        const char *r, *g, *b;
        QColor colour;
    } balances[] = {{"255", "0", "255", QColor(255, 0, 255)},
                    {"0", "-1", "0", QColor()},
                    {"255", "255", "256", QColor()}};
    for (const auto& c : balances) {
        Read(s, QString("<BrightParam><curColorRGB_R>%1</curColorRGB_R><curColorRGB_G>%2"
                        "</curColorRGB_G><curColorRGB_B>%3</curColorRGB_B></BrightParam>")
                    .arg(c.r, c.g, c.b));
        EXPECT_EQ(s->GetCurColorRGB(), c.colour) << c.r << " " << c.g << " " << c.b;
    }

    // groups 0 to 7 are read, group 8 is not
    SPortGroupParam groups;
    // A mark on the first group past those that are read. It must still be there afterwards,
    // although the file has a flag for that group.
    groups.groups[8].portFlags[0] = 0x11;
    s->SetPortGroupInfo(groups);
    Read(s,
         "<PortGroupParam><Port7><GroupName>seven</GroupName><GroupFlag>80</GroupFlag></Port7>"
         "<Port8><GroupName>eight</GroupName><GroupFlag>01</GroupFlag></Port8></PortGroupParam>");
    s->GetPortGroupInfo(groups);
    EXPECT_EQ(groups.groups[7].name, "seven");
    EXPECT_EQ(groups.groups[7].portFlags[0], 0x80);
    EXPECT_EQ(groups.groups[8].name, "");
    EXPECT_EQ(groups.groups[8].portFlags[0], 0x11);

    // a video processor keeps the colour mode in 32 bits: the reader cuts it
    CSender* v = AddSender(0x20004, 4);
    // The class is stated again because a record without it would change it to 2. 258 - 256 leaves
    // 2, as for the sending card in ReaderConversions.
    Read(v,
         "<DeviceClass>4</DeviceClass><OtherParam><HDRSet><HDRClrMode>258</HDRClrMode>"
         "</HDRSet></OtherParam>");
    SExactColorParam ex;
    v->GetExactColorInfo(ex);
    EXPECT_EQ(ex.colorMode, 2);
}

// The check value is a number: "01" is the current layout.
TEST_F(SenderParamImportTest, CheckValueIsReadAsANumber) {
    AddSender(21, 2, 5);
    Prepare({0});
    for (const char* check : {"01", " 1"}) {
        // Cleared before each import, so that the second pass cannot succeed with the 9 left by
        // the first.
        P()->GetSender(0)->SetFadeTime(0);
        EXPECT_TRUE(P()->ImportMutiSenderParam(
            File(QString("CheckValue=\"%1\" ProcessorCount=\"1\"").arg(check),
                 Element(1, 21, "05",
                         "<OtherParam><AdvancedParam><FadeTime>9</FadeTime></AdvancedParam>"
                         "</OtherParam>")),
            QUuid()))
            << check;
        EXPECT_EQ(P()->GetSender(0)->GetFadeTime(), 9) << check;
    }
}

}  // namespace
