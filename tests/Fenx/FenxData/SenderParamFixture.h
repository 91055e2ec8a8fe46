#pragma once
// Shared set-up of the sender parameter file tests: senders filled with
// distinct values in every section, the prepared-sender record, files
// written and parsed back, and the outside checks.
#include <QDomDocument>
#include <QFile>
#include <QStringList>

#include <string>

#include "CustomMessageBox.h"
#include "ProjectTestSupport.h"
#include "TestEnv.h"

class SenderParamTest : public DataLibraryTest {
protected:
    void SetUp() override {
        DataLibraryTest::SetUp();
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            m_messages << box->Text();
            box->Answer(CMB_Ok);
        });
    }
    void TearDown() override {
        CCustomMessageBox::SetShowHook(nullptr);
        DataLibraryTest::TearDown();
    }

    static CProjectData* P() { return GetProjectData(); }
    static QString Path(const char* name) {
        return QString::fromStdString(fenxtest::HomeDir()) + "/" + name;
    }

    // A sender of the given type and class with every option-support flag set.
    static CSender* AddSender(int type, int deviceClass = 2, unsigned ip = 0) {
        CSender* s = new CSender;
        s->SetProcessorType(type);
        s->SetDeviceClass(deviceClass);
        s->SetNetSenderIP(ip);
        SSupportOptionsInfo sup;
        for (bool& f : sup.flags) f = true;
        s->SetProcessorSupportInfo(sup);
        P()->AddSender(s);
        return s;
    }

    // A fresh project of n senders at the addresses 10.0.0.1 upwards (first
    // octet in the highest byte), all prepared for matching by address.
    static void SendersAtAddresses(int n, int type, int deviceClass) {
        QuarvelindData_Release();
        QuarvelindData_Init();
        std::vector<int> prepared;
        for (int i = 0; i < n; ++i) {
            AddSender(type, deviceClass, 0x0A000001u + unsigned(i));
            prepared.push_back(i);
        }
        Prepare(prepared, true);
    }

    static void Prepare(std::vector<int> indexes, bool specifyIP = false) {
        SImpExpPrepareInfo info;
        info.bSpecifyIP = specifyIP;
        info.onlineIndex = std::move(indexes);
        GetRuntimeData()->SetImpExpPrepareInfo(info);
    }

    // Fills every section a sending card keeps with values of its own.
    static void FillSendingCard(CSender* s) {
        SenderVideoInfo video;
        const int inputs[] = {3, 0, 7, 255, 254};
        for (int i = 0; i < 5; ++i) video.entries[i] = {inputs[i], i == 2};
        s->SetSenderVideoInfo(&video);
        std::vector<SLayerWndParam> layers(LAYER_WND_COUNT);
        layers[0].sourceType = 5;
        layers[0].alpha = 80;
        layers[0].rect = QRect(10, 20, 300, 200);
        layers[1].sourceType = 9;
        layers[1].alpha = 100;
        layers[1].rect = QRect(1, 2, 64, 32);
        layers[2].rect = QRect(0, 0, 100, 0);  // no height: not written
        s->SetLayerInfo(layers.data());
        s->SetCanvasSize(QSize(2048, 1152));
        SCuttingLineParam lines;
        lines.bShow = true;
        lines.hCount = 3;
        lines.hPos[0] = 100, lines.hPos[1] = 200, lines.hPos[2] = -4;
        lines.vCount = 1;
        lines.vPos[0] = 640;
        s->SetCuttingLineInfo(lines);
        SenderVideoInputClip clip;
        clip.entries[1] = {5, true, false, 1, 2, 300, 400};
        clip.entries[3] = {9, false, true, -3, 4, 50, 60};
        s->SetInputClipInfo(&clip);
        SenderJointOffset joint;
        joint.jointInput = 6;
        joint.dstWidth = 3840;
        joint.dstHeight = 1080;
        joint.videoCount = 2;
        joint.dvi[0] = {1, true, 0, 0, 0, 0, 1920, 1080};
        joint.dvi[1] = {2, false, 10, 20, 1920, 0, 1920, 1080};
        s->SetInputJointOffsetInfo(&joint);
        SenderEDID edid;
        edid.entries[0] = {4, 60, 1, 1920, 1080, 0x11, 1, 0, 1};
        edid.entries[2] = {8, 50, 0, 3840, 2160, 2, 0, 1, 0};
        s->SetInputEDIDInfo(&edid);
        SenderDMX dmx;
        dmx.netAddress = 1, dmx.subNetAddress = 2, dmx.universe = 3;
        dmx.brightness = {true, 11};
        dmx.brightnessMin = 10, dmx.brightnessMax = 200;
        dmx.rgb = {true, 12};
        dmx.rMax = 250, dmx.rMin = 5, dmx.gChannel = 13, dmx.gMax = 240, dmx.gMin = 6;
        dmx.bChannel = 14, dmx.bMax = 230, dmx.bMin = 7;
        dmx.colorTemp = {false, 15};
        dmx.colorTempMax = 9300, dmx.colorTempMin = 3200;
        dmx.testMode = {true, 16}, dmx.hue = {false, 17}, dmx.saturation = {true, 18};
        dmx.brightComp = {true, 19}, dmx.contrast = {false, 20};
        s->SetDMX(dmx);
        Sender3D d3;
        d3.bEnable = true;
        d3.bRightFirst = true;  // eye order on
        d3.delayTime = 125000;
        d3.mode = 2;
        d3.rightOffsetH = 960, d3.rightOffsetV = -8;
        for (int k = 0; k < 8; ++k) d3.right[k].sourceType = 30 + k;
        for (int i = 0; i < 4; ++i) d3.left[i].sourceType = 20 + i;
        s->Set3D(d3);
        s->SetInputAudio(2);
        s->SetInputVolume(35);
        s->SetVideoSetInfo(VIDEO_SELECT_HDMI);
        s->SetLowLatency(true);
        s->SetZeroLatency(true);
        s->SetFiberout(true);
        s->SetCurTestModel(4);
        s->m_signalFreq = 120;
        s->m_colorDepth = 10;
        s->SetFadeTime(65535);
        s->SetSyncLockSocue(3);
        s->SetVSyncFreq(60000);
        s->SetLowLatencyBoard(2);
        s->SetVSyncMultiFreq(4);
        s->SetVSyncMultiWay(1);
        s->SetVSyncMultiFlag(1);
        s->SetBetterGray(true);
        s->SetVsyncDelay(17);
        s->SetVirtualPixStatus(1);
        s->SetVirtualPixRouting(3);
        s->SetVirtualPixRowOffset(-1);
        s->SetVirtualPixColOffset(2);
        s->SetDynamicBrightnessEnabled(true);
        s->SetDynamicBrightnessSharpen(7);
        s->SetHDREnable(true);
        s->SetHDRStatus(2);
        s->SetHDRDynamicCali(true);
        SExactColorParam ex;
        ex.bExactColor = true;
        ex.colorMode = 3;
        ex.bKnown = true;
        ex.ledBrightness = -150;
        ex.colorTransform = 5;  // also the colour-space transform mode
        for (int c = 0; c < 4; ++c) {
            ex.primaries[c] = {0.3127f + c, 0.329f, 0.64f, 0.33f, 1500.5f + c};
            ex.preScreen[c] = {0.15f, 0.06f, 0, 0, 1234567.0f};
        }
        ex.preScreenMode = 1;
        s->SetExactColorInfo(ex);
        s->SetPicAdjEnable(true);
        s->SetHueValue(3050);
        s->SetSatuValue(150);
        s->SetBrightCompValue(25);
        s->SetContrastValue(120);
        s->SetBrightness(8050);
        s->SetColorTempValue(6500);
        s->SetAdjByColorTemp(true);
        s->SetCurColorRGB(QColor(250, 240, 230));
        s->SetPortCount(4);
        SPortGroupParam groups;
        groups.bEnable = true;
        groups.validCount = 2;
        groups.groups[0].name = "Left";
        groups.groups[0].brightness = 80;
        groups.groups[0].portFlags[0] = 0x03;  // ports 0 and 1
        groups.groups[1].name = QString::fromUtf8("右侧");
        groups.groups[1].brightness = 120;
        groups.groups[1].portFlags[0] = 0x0A;  // ports 1 and 3
        groups.groups[2].name = "unused";
        groups.groups[2].brightness = 55;
        groups.groups[2].portFlags[0] = 0x04;  // port 2, but beyond the valid count
        s->SetPortGroupInfo(groups);
        SInputVideoColorCubeParam cube;
        cube.pos.slotNumber = 2;
        cube.coef[0] = 0.1234567f;
        cube.coef[41] = 2000000.0f;
        s->SetColorCubeParams({cube});
        s->SetColorCubeEnable(true, 0, 0);
        SInputVideoColorCurveParam curve;
        curve.pos.slotNumber = 1;
        curve.curves[2].count = 2;  // green
        curve.curves[2].points[0] = QPointF(0, 0.25);
        curve.curves[2].points[1] = QPointF(255, 128);
        curve.curves[0].count = 1;  // luminance
        curve.curves[0].points[0] = QPointF(64, 64);
        s->SetColorCurveParams({curve});
        s->SetColorCurveEnable(true, 0, 0);
        s->SetColorCurveIsAllSignal(true);
        SFrequencyFrameMultiParam multi;
        multi.frequencyFlag = 1;
        multi.frameCount = 2;
        multi.frames[1] = {1, 2, 65535, 300, 0, -20, 7};
        s->SetFrequencyFrameMultiParam(&multi);
    }

    // Reads a sender element's content (its type first) with the sender
    // file's reader or the processor file's; the result code.
    static uint32_t ReadRecord(CSender* s, const QString& content, bool processor) {
        QDomDocument doc;
        EXPECT_TRUE(doc.setContent(QString("<P><SenderType>%1</SenderType>%2</P>")
                                       .arg(s->GetProcessorType())
                                       .arg(content)));
        QDomElement e = doc.documentElement();
        return processor ? P()->ReadSingleProcessorParam(doc, &e, s)
                         : P()->ReadSingleSenderParam(doc, &e, s);
    }

    // The document of a written file, parsed by the DOM.
    static QDomDocument Parse(const QString& path) {
        QFile f(path);
        QDomDocument doc;
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_TRUE(doc.setContent(&f)) << path.toStdString();
        return doc;
    }

    static QStringList ChildNames(const QDomElement& e) {
        QStringList out;
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            out << c.tagName();
        return out;
    }

    // xmllint must find the file well-formed.
    static void Lint(const QString& path) {
        ASSERT_TRUE(fenxtest::HaveTool("xmllint")) << "xmllint (libxml2-utils) is missing";
        std::string out;
        EXPECT_EQ(fenxtest::RunCommand("xmllint --noout '" + path.toStdString() + "' 2>&1", &out),
                  0)
            << out;
    }

    QStringList m_messages;
};
