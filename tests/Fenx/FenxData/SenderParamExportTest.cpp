// Sender parameter export: the container, the octal address text and the
// element order and values of every section.
#include "SenderParamFixture.h"

namespace {

// Each test fills senders of the shared project data, marks list indexes with Prepare, exports
// them to a file in the test's folder and checks the XML read back. Order matters: the sender has
// to hold its data before Sender() or Export() runs, because the returned elements show the file
// as it was at that moment. Tests that loop over cases rebuild the project data for each one.
class SenderParamExportTest : public SenderParamTest {
protected:
    // Exports and returns the root; the file must pass xmllint.
    QDomElement Export(QUuid id = QUuid(), const char* name = "out.scp") {
        // EXPECT_* is needed here because ASSERT_* can only be used in functions that return void.
        // A failed export is therefore recorded and the steps below still run.
        EXPECT_TRUE(P()->ExportMutiSenderParam(Path(name), id));
        Lint(Path(name));
        m_doc = Parse(Path(name));
        return m_doc.documentElement();
    }
    // The single sender element of a one-sender export.
    QDomElement Sender(CSender* s) {
        // The sender under test must be the first one in the list: Prepare({0}) picks it by index,
        // and the extra sender lands behind it and is not exported.
        P()->AddSender(new CSender);  // keeps the index list from being trivial
        Prepare({0});
        (void)s;
        // Processor_1 is list position 0 plus one. If the element is missing this returns a null
        // element, on which further lookups give null elements and empty text instead of crashing.
        return Export().firstChildElement("Processor_1");
    }
    // An absent element and an empty one both give "", so a check for an empty value needs a
    // separate check that the element exists. With several children of the same name, the first
    // one is read.
    static QString Text(const QDomElement& e, const QString& name) {
        return e.firstChildElement(name).text();
    }
    // Holds the last parsed export for the length of the test. Elements handed out by Export() are
    // handles into this tree, not copies, and the next Export() puts a new document here.
    QDomDocument m_doc;
};

// The number in Processor_N is the position in the prepared list plus one, not the sender's index.
// For {2, 0} the first element holds sender 2 (type 102) and the second sender 0 (type 100). An
// index beyond the senders, like 5 out of 3, writes nothing but keeps its number and its place in
// ProcessorCount, so {5, 1} gives a count of 2 and only Processor_2.
TEST_F(SenderParamExportTest, ContainerNumbersSendersByListPosition) {
    const struct {
        std::vector<int> prepared;
        int senders;
        int idOf;  // -1: all prepared senders; -2: an id of no sender
        QString count;
        QStringList children;
        QList<int> types;  // SenderType of each child, the sender index + 100
    } cases[] = {
        {{2, 0}, 3, -1, "2", {"Processor_1", "Processor_2"}, {102, 100}},
        {{5, 1}, 3, -1, "2", {"Processor_2"}, {101}},
        {{}, 3, -1, "0", {}, {}},
        {{0, 1}, 3, 1, "1", {"Processor_1"}, {101}},
        {{0, 2}, 3, 1, "1", {}, {}},  // id whose index is not prepared
        {{0, 1}, 3, -2, "1", {}, {}},
    };
    for (const auto& c : cases) {
        // Fresh project data for each case: senders left over from the case before would shift the
        // indexes that the prepared list and idOf refer to.
        QuarvelindData_Release();
        QuarvelindData_Init();
        for (int i = 0; i < c.senders; ++i) AddSender(100 + i);
        Prepare(c.prepared, true);
        // A null id asks for all prepared senders. With any other id the count is 1 even when
        // nothing matches, and a match is always numbered 1: sender 1 out of {0, 1} becomes
        // Processor_1, not Processor_2.
        QUuid id;
        if (c.idOf >= 0) id = P()->GetSender(c.idOf)->GetId();
        if (c.idOf == -2) id = QUuid::createUuid();
        const QDomElement root = Export(id);
        SCOPED_TRACE(c.count.toStdString() + " " + c.children.join(",").toStdString());
        EXPECT_EQ(root.tagName(), "SenderParams");
        EXPECT_EQ(root.attribute("CheckValue"), "1");
        EXPECT_EQ(root.attribute("bSpecifyIP"), "1");
        EXPECT_EQ(root.attribute("ProcessorCount"), c.count);
        EXPECT_EQ(ChildNames(root), c.children);
        QList<int> types;
        for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            types << Text(e, "SenderType").toInt();
        // The types tell which sender ended up in which element, which the names alone cannot
        // show. A missing SenderType would read as 0, and no sender here has that type since they
        // start at 100.
        EXPECT_EQ(types, c.types);
    }
}

TEST_F(SenderParamExportTest, DeclarationIsUtf8AndWrittenOnce) {
    AddSender(1);
    Prepare({0});
    Export();
    // The raw bytes are read because the parsed document does not show the declaration's exact
    // text or the indentation.
    const std::string text = fenxtest::ReadFile(Path("out.scp").toStdString());
    // rfind with position 0 can only match at the very start, so this is a "starts with" test. The
    // search in the next check begins at 1 to step over this first declaration and find a second
    // one.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u) << text;
    EXPECT_EQ(text.find("<?xml", 1), std::string::npos);
    EXPECT_NE(text.find("\n    <Processor_1>"), std::string::npos) << "indent of 4";
}

TEST_F(SenderParamExportTest, AFileThatCannotBeOpenedIsReported) {
    AddSender(1);
    Prepare({0});
    // Calls the exporter directly, since Export() expects success and would go on to lint a file
    // that is not there. The folder in the path does not exist, and the exporter must return false
    // without creating it.
    EXPECT_FALSE(P()->ExportMutiSenderParam(Path("missing-dir/out.scp"), QUuid()));
    EXPECT_FALSE(QFile::exists(Path("missing-dir/out.scp")));
}

TEST_F(SenderParamExportTest, OctalAddressTextBothWays) {
    // Blanks around the text are ignored, and so are leading zeros, however many. A digit 8 turns
    // the whole text into 0, while "1x" gives 8, the same as octal 10. The 21 sevens stand for 63
    // set bits, far more than fit, and the result is 32 set bits, 4294967295.
    const struct {
        const char* text;
        unsigned value;
    } reads[] = {{"030052000412", 3232235786u},
                 {" 017 ", 15},
                 {"0178", 0},
                 {"", 0},
                 {"1x", 8},
                 {"037777777766", 4294967286u},
                 {"0000000000000000000017", 15},
                 {"777777777777777777777", 4294967295u}};
    for (const auto& r : reads)
        EXPECT_EQ(CProjectData::GetIntFromOctString(r.text), r.value) << r.text;
    // The same 32 bits read as a signed int: 4294967286 is 2^32 - 10, hence -10. Negative numbers
    // therefore survive being stored as octal text.
    EXPECT_EQ(int(CProjectData::GetIntFromOctString("037777777766")), -10);

    // The writer puts one 0 in front of the octal digits, and zero itself still has its digit: 0
    // becomes "00" and 8 becomes "010". The last address is the same pair of number and text as in
    // the first row of the reads, so both directions agree.
    const struct {
        unsigned ip;
        const char* text;
    } writes[] = {
        {0, "00"}, {8, "010"}, {4294967295u, "037777777777"}, {3232235786u, "030052000412"}};
    for (const auto& w : writes) {
        QuarvelindData_Release();
        QuarvelindData_Init();
        AddSender(1, 2, w.ip);
        Prepare({0});
        EXPECT_EQ(Text(Export().firstChildElement("Processor_1"), "NetIP"), w.text);
    }
}

TEST_F(SenderParamExportTest, SectionsOfASendingCardInTheirOrder) {
    CSender* s = AddSender(21);
    FillSendingCard(s);
    const QDomElement p = Sender(s);
    // Comparing the whole list catches a section that is missing, added, doubled or moved. A new
    // section in the exporter has to be entered here at its exact place.
    EXPECT_EQ(ChildNames(p), (QStringList{"SenderType",
                                          "DeviceClass",
                                          "NetIP",
                                          "InputParam",
                                          "OutputParam",
                                          "outputSpiltLineParamRoot",
                                          "CropParam",
                                          "EdidParam",
                                          "ArtNetParam",
                                          "Set3DParam",
                                          "InputAudioParam",
                                          "InputAudioParamV",
                                          "AudioVolumeParam",
                                          "OtherParam",
                                          "PictureParam",
                                          "BrightParam",
                                          "ColorCubeParamRoot",
                                          "ColorCurveParamRoot",
                                          "DeviceSetParamsMultiRoot",
                                          "PortGroupParam"}));
    EXPECT_EQ(Text(p, "SenderType"), "21");
    EXPECT_EQ(Text(p, "DeviceClass"), "2");

    // inputs 3, 0, 7, 255, 254
    const QDomElement in = p.firstChildElement("InputParam");
    // Inputs 0 and 255 are left out and use up no number, so 3, 7 and 254 become Vedio1 to Vedio3.
    // The spelling "Vedio" is part of the file format and has to match letter for letter.
    EXPECT_EQ(ChildNames(in), (QStringList{"Vedio1", "Vedio2", "Vedio3"}));
    EXPECT_EQ(ChildNames(in.firstChildElement("Vedio1")), (QStringList{"InputNum", "Flags"}));
    EXPECT_EQ(Text(in.firstChildElement("Vedio1"), "InputNum"), "3");
    EXPECT_EQ(Text(in.firstChildElement("Vedio2"), "InputNum"), "7");
    EXPECT_EQ(Text(in.firstChildElement("Vedio2"), "Flags"), "1");
    EXPECT_EQ(Text(in.firstChildElement("Vedio3"), "InputNum"), "254");

    // twelve values per layer of a sending card; the empty window takes no number
    const QDomElement out = p.firstChildElement("OutputParam");
    // Layers are numbered from 1 in the order they are written, so Layer2 is the second window
    // that has a size and not necessarily the second entry of the window array.
    EXPECT_EQ(ChildNames(out), (QStringList{"Layer1", "Layer2", "CanvasSizeW", "CanvasSizeH"}));
    const QDomElement l1 = out.firstChildElement("Layer1");
    EXPECT_EQ(ChildNames(l1),
              (QStringList{"sourceType", "InputNum", "Alpha", "Scaler", "X", "Y", "Width", "Height",
                           "originalX", "originalY", "originalWidth", "originalHeight"}));
    EXPECT_EQ(Text(l1, "sourceType"), "5");
    EXPECT_EQ(Text(l1, "InputNum"), "5");
    EXPECT_EQ(Text(l1, "Alpha"), "80");
    EXPECT_EQ(Text(l1, "Width"), "300");
    EXPECT_EQ(Text(out.firstChildElement("Layer2"), "sourceType"), "9");
    EXPECT_EQ(Text(out, "CanvasSizeW"), "2048");
    EXPECT_EQ(Text(out, "CanvasSizeH"), "1152");

    const QDomElement lines = p.firstChildElement("outputSpiltLineParamRoot");
    // The positions follow the two counts and are numbered from 1, all H lines before the V lines.
    EXPECT_EQ(ChildNames(lines),
              (QStringList{"outputSpiltLineShow", "outputSpiltLineHLineCount",
                           "outputSpiltLineVLineCount", "outputSpiltLineHParamRootBase1",
                           "outputSpiltLineHParamRootBase2", "outputSpiltLineHParamRootBase3",
                           "outputSpiltLineVParamRootBase1"}));
    // Line positions are signed and must keep their minus sign in the file.
    EXPECT_EQ(Text(lines, "outputSpiltLineHParamRootBase3"), "-4");

    // crop entries 0, 5, 0, 9
    const QDomElement crop = p.firstChildElement("CropParam");
    // Crop entries are numbered from 0, unlike the inputs and layers, which start at 1. The zero
    // entries are skipped, so the second and fourth entries become CropHDMI0 (input 5) and
    // CropHDMI1 (input 9).
    EXPECT_EQ(ChildNames(crop), (QStringList{"CropHDMI0", "CropHDMI1", "Joint0"}));
    EXPECT_EQ(ChildNames(crop.firstChildElement("CropHDMI0")),
              (QStringList{"InputNum", "bClip", "bEdgeBlack", "X", "Y", "Width", "Height"}));
    EXPECT_EQ(Text(crop.firstChildElement("CropHDMI0"), "InputNum"), "5");
    EXPECT_EQ(Text(crop.firstChildElement("CropHDMI1"), "InputNum"), "9");
    EXPECT_EQ(Text(crop.firstChildElement("CropHDMI1"), "X"), "-3");
    const QDomElement joint = crop.firstChildElement("Joint0");
    EXPECT_EQ(ChildNames(joint), (QStringList{"JointInputNum", "JointDesWidth", "JointDesHeight",
                                              "VideoCnt", "DVI1", "DVI2", "DVI3", "DVI4"}));
    EXPECT_EQ(ChildNames(joint.firstChildElement("DVI2")),
              (QStringList{"DVIInputNum", "CropFlags", "DVIXSrc", "DVIYSrc", "DVIXDes", "DVIYDes",
                           "Width", "Height"}));

    const QDomElement edid = p.firstChildElement("EdidParam");
    EXPECT_EQ(ChildNames(edid), (QStringList{"EDID0", "EDID1"}));
    EXPECT_EQ(ChildNames(edid.firstChildElement("EDID0")),
              (QStringList{"InputNum", "Rate", "RateConversion", "Width", "Height", "Flags",
                           "Standard", "PCLink", "NoteByCal"}));
    EXPECT_EQ(Text(edid.firstChildElement("EDID1"), "InputNum"), "8");

    const QDomElement art = p.firstChildElement("ArtNetParam");
    EXPECT_EQ(ChildNames(art),
              (QStringList{"ArtNetAddress", "Bright", "QColor", "ColorTemperature", "TestMode",
                           "Hue", "Saturation", "BrightComp", "Contrast"}));
    EXPECT_EQ(ChildNames(art.firstChildElement("Bright")),
              (QStringList{"BrightEnable", "BrightChannel", "BrightMax", "BrightMin"}));
    EXPECT_EQ(Text(art.firstChildElement("Bright"), "BrightMax"), "200");
    EXPECT_EQ(Text(art.firstChildElement("Bright"), "BrightMin"), "10");
    EXPECT_EQ(ChildNames(art.firstChildElement("QColor")),
              (QStringList{"RGBEnable", "RChannel", "RMax", "RMin", "GChannel", "GMax", "GMin",
                           "BChannel", "BMax", "BMin"}));
    EXPECT_EQ(ChildNames(art.firstChildElement("BrightComp")),
              (QStringList{"BrightCompEnable", "BrightCompChannel"}));

    const QDomElement d3 = p.firstChildElement("Set3DParam");
    EXPECT_EQ(ChildNames(d3),
              (QStringList{"Set3DEnable", "Set3DbRightFirt", "Set3DDelayTime", "Set3DMode",
                           "Set3DRightEyeOffset", "layerLeftSignal0", "layerRightSignal0",
                           "layerLeftSignal1", "layerRightSignal1", "layerLeftSignal2",
                           "layerRightSignal2", "layerLeftSignal3", "layerRightSignal3"}));
    // The element holds the opposite of bRightFirst: the flag on is written as 0, and off as 1.
    // Code that reads the file has to turn it round again.
    EXPECT_EQ(Text(d3, "Set3DbRightFirt"), "0") << "eye order on";
    EXPECT_EQ(ChildNames(d3.firstChildElement("Set3DRightEyeOffset")),
              (QStringList{"OffsetHX", "OffsetVY", "RightNumber1", "RightNumber2", "RightNumber3",
                           "RightNumber4", "RightNumber5", "RightNumber6", "RightNumber7",
                           "RightNumber8"}));
    // The right-eye numbers start at 30 and appear twice under different counting: RightNumber1
    // and layerRightSignal0 are both 30, and RightNumber4 and layerRightSignal3 are both 33.
    EXPECT_EQ(Text(d3.firstChildElement("Set3DRightEyeOffset"), "RightNumber1"), "30");
    EXPECT_EQ(Text(d3, "layerRightSignal0"), "30");
    EXPECT_EQ(Text(d3, "layerRightSignal3"), "33");
    EXPECT_EQ(Text(d3, "layerLeftSignal1"), "21");

    EXPECT_EQ(Text(p.firstChildElement("InputAudioParam"), "InputAudio"), "2");
    EXPECT_EQ(ChildNames(p.firstChildElement("InputAudioParamV")),
              (QStringList{"InputAudioslotNum", "InputAudioboardType", "InputAudioboardIndex",
                           "InputAudiosourceType", "InputAudiosourceIndex"}));
    EXPECT_EQ(Text(p.firstChildElement("AudioVolumeParam"), "HeadphoneVolume"), "35");

    const QDomElement other = p.firstChildElement("OtherParam");
    EXPECT_EQ(ChildNames(other), (QStringList{"AdvancedParam", "HDRSet"}));
    const QDomElement adv = other.firstChildElement("AdvancedParam");
    EXPECT_EQ(ChildNames(adv), (QStringList{"VideoSelect",
                                            "bLowLatency",
                                            "bFiberOutput",
                                            "curTestModel",
                                            "SignalFreq",
                                            "ColorDepth",
                                            "FadeTime",
                                            "SyncSource",
                                            "VSyncFreq",
                                            "LowDelayBoardEnable",
                                            "VSyncMutiFreq",
                                            "VSyncMutiWay",
                                            "VSyncMutiFlag",
                                            "BetterGray",
                                            "Vsync",
                                            "VirtualPixStatus",
                                            "VirtualPixRouting",
                                            "VirtualPixRowOffset",
                                            "VirtualPixColOffset",
                                            "PeakBrightnessEnable",
                                            "PeakBrightnessSharpen"}));
    // 65535 is the largest unsigned 16-bit value and must not come out as -1, whereas the row
    // offset in the next check is signed and must come out as -1.
    EXPECT_EQ(Text(adv, "FadeTime"), "65535");
    EXPECT_EQ(Text(adv, "VirtualPixRowOffset"), "-1");
    const QDomElement hdr = other.firstChildElement("HDRSet");
    // HDRClrTrans is listed twice because the section holds two elements of that name. Text()
    // reaches the first of them only.
    QStringList hdrNames{"HDROnOff",
                         "NewHdrState",
                         "HDRClrTrans",
                         "bHDRDynamicCali",
                         "HDRClrMode",
                         "HDRKnown",
                         "HDREnableExactColorManage",
                         "HDRLedBrightness",
                         "HDRClrTrans"};
    // Four colours with five values each give 20 names, for example HDRRedHDRClrAndLumin. The
    // fourth colour is spelled HDRWrite here but White in the CaliPreScreen names below; both are
    // fixed by the file format.
    for (const char* c : {"HDRRed", "HDRGreen", "HDRBlue", "HDRWrite"})
        for (const char* v : {"HDRClrAndLumin", "HDRClrAndLuminX", "HDRClrAndLuminY",
                              "HDRClrSpaceX", "HDRClrSpaceY"})
            hdrNames << QString(c) + v;
    hdrNames << "CaliPreScreenMode";
    // The colour is the outer loop, so L, X and Y of one colour stand together:
    // CaliPreScreenRed_L, CaliPreScreenRed_X, CaliPreScreenRed_Y, then Green.
    for (const char* c : {"Red", "Green", "Blue", "White"})
        for (const char* v : {"L", "X", "Y"}) hdrNames << QString("CaliPreScreen%1_%2").arg(c, v);
    EXPECT_EQ(ChildNames(hdr), hdrNames);
    EXPECT_EQ(Text(hdr, "HDRLedBrightness"), "-150");
    EXPECT_EQ(Text(hdr, "HDRRedHDRClrAndLumin"), "1500.5");
    EXPECT_EQ(Text(hdr, "HDRRedHDRClrAndLuminX"), "0.3127");
    // Floating-point values are written with six significant digits and switch to exponent form
    // when large. Digits after the sixth are lost in the file, so an export followed by an import
    // need not give back exactly the same number.
    EXPECT_EQ(Text(hdr, "CaliPreScreenRed_L"), "1.23457e+06");

    const QDomElement pic = p.firstChildElement("PictureParam");
    EXPECT_EQ(ChildNames(pic),
              (QStringList{"Flags", "Hue", "Saturation", "Brightness", "Contrast"}));
    EXPECT_EQ(Text(pic, "Hue"), "0.5");
    EXPECT_EQ(Text(pic, "Saturation"), "1.5");
    EXPECT_EQ(Text(pic, "Brightness"), "-5");
    EXPECT_EQ(Text(pic, "Contrast"), "1.2");

    // groups 0 (80; ports 0, 1) and 1 (120; ports 1, 3) over four ports
    const QDomElement bright = p.firstChildElement("BrightParam");
    EXPECT_EQ(ChildNames(bright),
              (QStringList{"SCBright", "SCColorTemp", "bAdjByColorTemp", "PortBright",
                           "curColorRGB_R", "curColorRGB_G", "curColorRGB_B"}));
    EXPECT_EQ(Text(bright, "SCBright"), "80.5");
    const QDomElement ports = bright.firstChildElement("PortBright");
    EXPECT_EQ(ChildNames(ports), (QStringList{"Port0", "Port1", "Port2", "Port3"}));
    QStringList values;
    for (QDomElement e = ports.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        values << e.text();
    // A port's value is its group's brightness divided by 100. Port 0 is in group 0 and gets 80 /
    // 100 = 0.8. Port 1 is in both groups and takes group 0's value. Port 2 is in no group and
    // gets 1, and port 3 gets 120 / 100 = 1.2.
    EXPECT_EQ(values, (QStringList{"0.8", "0.8", "1", "1.2"}));
    EXPECT_EQ(Text(bright, "curColorRGB_G"), "240");

    const QDomElement pg = p.firstChildElement("PortGroupParam");
    // Port0 to Port7 are the eight port groups, not ports. All eight are written, including those
    // without a name.
    EXPECT_EQ(ChildNames(pg), (QStringList{"bEnablePortGroup", "ValidPortCount", "Port0", "Port1",
                                           "Port2", "Port3", "Port4", "Port5", "Port6", "Port7"}));
    EXPECT_EQ(ChildNames(pg.firstChildElement("Port0")), (QStringList{"GroupName", "GroupFlag"}));
    // The flags are 32 bytes in hex, each followed by a blank, the last one too. Bit n of the
    // first byte stands for port n, so ports 0 and 1 give 1 + 2 = 03, and 31 zero bytes follow.
    EXPECT_EQ(Text(pg.firstChildElement("Port0"), "GroupFlag"),
              "03 " + QString("00 ").repeated(31));
    EXPECT_EQ(Text(pg.firstChildElement("Port7"), "GroupName"), "");

    // colour grading in the sender form: no source index, the device's switch
    const QDomElement cube = p.firstChildElement("ColorCubeParamRoot");
    // XML names are case-sensitive: the count is BoardCount here but boardCount in the curve
    // section below.
    EXPECT_EQ(ChildNames(cube),
              (QStringList{"ColorCubeEnable", "ToAllSignal", "BoardCount", "ColorCubeBoard0"}));
    const QDomElement board = cube.firstChildElement("ColorCubeBoard0");
    EXPECT_EQ(ChildNames(board).mid(0, 2), (QStringList{"SlotNum", "ColorParam0"}));
    // One SlotNum and the 42 values ColorParam0 to ColorParam41 make 43 children.
    EXPECT_EQ(ChildNames(board).size(), 43);
    EXPECT_EQ(Text(board, "ColorParam0"), "0.123457");
    EXPECT_EQ(Text(board, "ColorParam41"), "2e+06");
    const QDomElement curve = p.firstChildElement("ColorCurveParamRoot");
    EXPECT_EQ(ChildNames(curve),
              (QStringList{"ColorCurveEnable", "ToAllSignal", "boardCount", "ColorCurveBoard0"}));
    EXPECT_EQ(ChildNames(curve.firstChildElement("ColorCurveBoard0")),
              (QStringList{"SlotNum", "Red", "Green", "Blue", "Luminance"}));
    // The point count comes first, then an X and Y pair for each point, so the two points here
    // make five children.
    EXPECT_EQ(ChildNames(curve.firstChildElement("ColorCurveBoard0").firstChildElement("Green")),
              (QStringList{"AdjPointCount", "PointX0", "PointY0", "PointX1", "PointY1"}));
    const QDomElement multi = p.firstChildElement("DeviceSetParamsMultiRoot");
    EXPECT_EQ(ChildNames(multi).size(), 15);
    EXPECT_EQ(ChildNames(multi.firstChildElement("DeviceSetParamsFrameData9")),
              (QStringList{"DeviceSetParamsFrameNum", "DeviceSetParamsFrameSetting",
                           "DeviceSetParamsFrameRlabel", "DeviceSetParamsFrameGlabel",
                           "DeviceSetParamsFrameBlabel", "DeviceSetParamsFrameXlabel",
                           "DeviceSetParamsFrameYlabel"}));
    EXPECT_EQ(
        Text(multi.firstChildElement("DeviceSetParamsFrameData1"), "DeviceSetParamsFrameRlabel"),
        "65535");
}

TEST_F(SenderParamExportTest, VideoProcessorLayersAndLeftOutSections) {
    CSender* s = AddSender(0x20004, 4);
    // SetLayerInfo gets a bare pointer with no length, so the array has to have all
    // LAYER_WND_COUNT entries even though a single window is used.
    std::vector<SLayerWndParam> layers(LAYER_WND_COUNT);
    layers[40].sourceType = 3;
    layers[40].slotNumber = 2;
    layers[40].sourceIndex = 1;
    layers[40].flags[0] = 1;
    layers[40].flags[1] = 0;
    layers[40].flags[2] = 1;
    layers[40].wndSizeState = -2;
    // Only window 40 has a size. The 40 windows before it are empty and take no number, which is
    // why it is exported as Layer1.
    layers[40].rect = QRect(0, 0, 640, 480);
    s->SetLayerInfo(layers.data());
    const QDomElement p = Sender(s);
    const QDomElement l = p.firstChildElement("OutputParam").firstChildElement("Layer1");
    // A video processor's layer has four more values than the twelve of a sending card: slotNum,
    // sourceIndex, bShowTitle and wndSizeState, all placed between sourceType and InputNum.
    EXPECT_EQ(ChildNames(l),
              (QStringList{"sourceType", "slotNum", "sourceIndex", "bShowTitle", "wndSizeState",
                           "InputNum", "Alpha", "Scaler", "X", "Y", "Width", "Height", "originalX",
                           "originalY", "originalWidth", "originalHeight"}));
    EXPECT_EQ(Text(l, "Scaler"), "4") << "second switch alone";
    EXPECT_EQ(Text(l, "wndSizeState"), "-2");
    // the getters of these sections fail for a video processor
    for (const char* name : {"InputParam", "CropParam", "EdidParam", "ArtNetParam"})
        EXPECT_TRUE(p.firstChildElement(name).isNull()) << name;
    // Besides its value, this shows that the sender element exists. On a null element the checks
    // for absent sections above would pass as well.
    EXPECT_EQ(Text(p.firstChildElement("PictureParam"), "Flags"), "1");
}

TEST_F(SenderParamExportTest, ScalerBitsAndClearedFlags) {
    // Scaler is a sum of bits: flags[1] adds 2 and flags[2] adds 4, so both together give 6.
    const struct {
        bool first, second;
        const char* scaler;
    } cases[] = {{false, false, "0"}, {true, false, "2"}, {false, true, "4"}, {true, true, "6"}};
    for (const auto& c : cases) {
        QuarvelindData_Release();
        QuarvelindData_Init();
        CSender* s = AddSender(1, 4);
        std::vector<SLayerWndParam> layers(LAYER_WND_COUNT);
        layers[0].flags[1] = c.first;
        layers[0].flags[2] = c.second;
        // The window needs a size, because an empty one is not written and there would be no
        // Layer1 to read.
        layers[0].rect = QRect(0, 0, 8, 8);
        s->SetLayerInfo(layers.data());
        EXPECT_EQ(
            Text(Sender(s).firstChildElement("OutputParam").firstChildElement("Layer1"), "Scaler"),
            c.scaler);
    }
    // no option-support flag: only the sections written always, an empty HDR set
    QuarvelindData_Release();
    QuarvelindData_Init();
    CSender* s = AddSender(1);
    FillSendingCard(s);
    // The flags are cleared after the card is filled, so the data is still there and a section
    // that goes missing does so because of its flag, not because it is empty.
    s->SetProcessorSupportInfo(SSupportOptionsInfo());
    const QDomElement p = Sender(s);
    EXPECT_EQ(ChildNames(p), (QStringList{"SenderType", "DeviceClass", "NetIP", "OutputParam",
                                          "EdidParam", "OtherParam", "BrightParam"}));
    // Ten of the 21 values seen on a fully equipped card do not depend on a flag; the other eleven
    // do.
    EXPECT_EQ(
        ChildNames(p.firstChildElement("OtherParam").firstChildElement("AdvancedParam")).size(),
        10);
    EXPECT_TRUE(
        ChildNames(p.firstChildElement("OtherParam").firstChildElement("HDRSet")).isEmpty());
}

// Crop and EDID entries are written for input numbers 1 to 254 only: 255
// and 0 are skipped and take no number.
TEST_F(SenderParamExportTest, CropAndEdidEntriesOfInputsOneTo254) {
    CSender* s = AddSender(1);
    FillSendingCard(s);
    SenderVideoInputClip clip;
    // The entries to be skipped have sizes like the valid ones, so only the input number can be
    // the reason for leaving them out. The numbers tested are the two ends of the range, 1 and
    // 254, and the first two values above it, 255 and 256.
    clip.entries[0] = {255, true, true, 7, 7, 70, 70};
    clip.entries[1] = {254, true, false, 1, 2, 300, 400};
    clip.entries[2] = {256, true, false, 8, 8, 80, 80};
    clip.entries[3] = {1, false, true, -3, 4, 50, 60};
    s->SetInputClipInfo(&clip);
    SenderEDID edid;
    edid.entries[0] = {255, 60, 1, 1920, 1080, 0x11, 1, 0, 1};
    edid.entries[1] = {254, 50, 0, 3840, 2160, 2, 0, 1, 0};
    edid.entries[2] = {1, 30, 0, 1280, 720, 0, 0, 0, 0};
    s->SetInputEDIDInfo(&edid);
    const QDomElement p = Sender(s);
    const QDomElement crop = p.firstChildElement("CropParam");
    // The second and fourth entries move up to 0 and 1, in array order and not sorted by input:
    // 254 comes before 1.
    EXPECT_EQ(ChildNames(crop), (QStringList{"CropHDMI0", "CropHDMI1", "Joint0"}));
    EXPECT_EQ(Text(crop.firstChildElement("CropHDMI0"), "InputNum"), "254");
    EXPECT_EQ(Text(crop.firstChildElement("CropHDMI0"), "Width"), "300");
    EXPECT_EQ(Text(crop.firstChildElement("CropHDMI1"), "InputNum"), "1");
    const QDomElement ed = p.firstChildElement("EdidParam");
    EXPECT_EQ(ChildNames(ed), (QStringList{"EDID0", "EDID1"}));
    EXPECT_EQ(Text(ed.firstChildElement("EDID0"), "InputNum"), "254");
    EXPECT_EQ(Text(ed.firstChildElement("EDID0"), "Width"), "3840");
    EXPECT_EQ(Text(ed.firstChildElement("EDID1"), "InputNum"), "1");
}

// Regression: a split-line count above 32 used to end the sender's element
// after the empty split-line section.
TEST_F(SenderParamExportTest, TooManySplitLinesLeaveOnlyTheirSectionEmpty) {
    CSender* s = AddSender(1);
    FillSendingCard(s);
    SCuttingLineParam lines;
    // 33 is the first count above the limit of 32. The other count is valid, which shows that one
    // bad count is enough to empty the whole section.
    lines.vCount = 33;
    lines.hCount = 2;
    s->SetCuttingLineInfo(lines);
    const QDomElement p = Sender(s);
    EXPECT_TRUE(ChildNames(p.firstChildElement("outputSpiltLineParamRoot")).isEmpty());
    for (const char* name :
         {"CropParam", "EdidParam", "OtherParam", "BrightParam", "PortGroupParam"})
        EXPECT_FALSE(p.firstChildElement(name).isNull()) << name;
}

// Regression: group names were read as Latin-1 and non-ASCII names came out
// garbled; the file must hold the name itself, in UTF-8.
TEST_F(SenderParamExportTest, GroupNamesAreWrittenAsUtf8) {
    CSender* s = AddSender(1);
    FillSendingCard(s);
    SPortGroupParam groups;
    // The groups are read first and written back with only group 3 changed, so the fixture's name
    // for group 1 stays and can be checked next to the new one.
    s->GetPortGroupInfo(groups);
    groups.groups[3].name = QString::fromUtf8("第四组");
    groups.groups[3].portFlags[0] = 0x01;
    // Port p is bit p % 8 of byte p / 8, so 0x02 in byte 1 is port 1 * 8 + 1 = 9.
    groups.groups[3].portFlags[1] = 0x02;  // ports 0 and 9
    s->SetPortGroupInfo(groups);
    // Called only for the file it writes; the element it returns is not needed.
    Sender(s);
    ASSERT_TRUE(fenxtest::HaveTool("python3"));
    std::string out;
    // The file is read with Python's parser so that the check does not depend on Qt reading back
    // what Qt wrote. The script writes bytes to stdout.buffer, which keeps the locale's encoding
    // out of the result and adds no line end, so the text can be compared exactly.
    ASSERT_EQ(fenxtest::RunCommand(
                  "python3 -c \"import sys, xml.etree.ElementTree as E; "
                  "r = E.parse(sys.argv[1]).getroot().find('Processor_1/PortGroupParam'); "
                  "sys.stdout.buffer.write((r.find('Port1/GroupName').text + '|' + "
                  "r.find('Port3/GroupName').text + '|' + r.find('Port3/GroupFlag').text)"
                  ".encode('utf-8'))\" '" +
                      Path("out.scp").toStdString() + "'",
                  &out),
              0)
        << out;
    std::string zeros;
    // Two bytes are already given as "01 02 ", so 30 zero bytes complete the 32.
    for (int i = 0; i < 30; ++i) zeros += "00 ";
    EXPECT_EQ(out, "右侧|第四组|01 02 " + zeros);
}

// Each gated value or section follows its own support flag: one flag set at
// a time, the elements it brings and no others.
// Each 3D and audio value lands in its own element, not in a neighbour's.
TEST_F(SenderParamExportTest, ThreeDAndAudioValuesInTheirOwnElements) {
    CSender* s = AddSender(21);
    FillSendingCard(s);
    // The five values all differ, so two fields swapped in the export would show up in the checks
    // at the end.
    SSignalPosInfo audio;
    audio.slotNum = 4, audio.boardType = 7, audio.boardIndex = 2, audio.sourceType = 9;
    audio.sourceIndex = 3;
    Sender3D d3;
    // Starts from the fixture's 3D settings and changes only the eye order, so all other expected
    // values are those of FillSendingCard.
    s->Get3D(d3);
    d3.bRightFirst = false;
    s->Set3D(d3);
    const QDomElement p = Sender(s);
    const QDomElement e = p.firstChildElement("Set3DParam");
    EXPECT_EQ(Text(e, "Set3DEnable"), "1");
    EXPECT_EQ(Text(e, "Set3DbRightFirt"), "1") << "eye order off";
    EXPECT_EQ(Text(e, "Set3DDelayTime"), "125000");
    EXPECT_EQ(Text(e, "Set3DMode"), "2");
    const QDomElement off = e.firstChildElement("Set3DRightEyeOffset");
    EXPECT_EQ(Text(off, "OffsetHX"), "960");
    EXPECT_EQ(Text(off, "OffsetVY"), "-8");
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(Text(off, QString("RightNumber%1").arg(k)), QString::number(29 + k)) << k;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Text(e, QString("layerLeftSignal%1").arg(i)), QString::number(20 + i)) << i;
        EXPECT_EQ(Text(e, QString("layerRightSignal%1").arg(i)), QString::number(30 + i)) << i;
    }

    // the audio source position is kept by video processors
    QuarvelindData_Release();
    QuarvelindData_Init();
    CSender* proc = AddSender(0x20004, 4);
    SSupportOptionsInfo sup;
    // flags[9] is the only support flag set here, and with it the audio source section is expected
    // in the file.
    sup.flags[9] = true;
    proc->SetProcessorSupportInfo(sup);
    // ASSERT, because the five checks below mean nothing if the device did not take the position.
    ASSERT_TRUE(proc->SetInputAudioV(audio));
    const QDomElement v = Sender(proc).firstChildElement("InputAudioParamV");
    EXPECT_EQ(Text(v, "InputAudioslotNum"), "4");
    EXPECT_EQ(Text(v, "InputAudioboardType"), "7");
    EXPECT_EQ(Text(v, "InputAudioboardIndex"), "2");
    EXPECT_EQ(Text(v, "InputAudiosourceType"), "9");
    EXPECT_EQ(Text(v, "InputAudiosourceIndex"), "3");
}

TEST_F(SenderParamExportTest, EachGateFollowsItsOwnFlag) {
    // Some gates open for any one of several flags: 3D for 0 or 2, the exact-colour values for 4,
    // 23 or 24, the multi-sync values for 7 or 11. HDROnOff needs flag 1, so HDRSet can hold the
    // exact-colour values without it. The row with -1 shows that all four stay shut when no flag
    // is set.
    const struct {
        int flag;  // -1: none
        bool set3D, hdr, exact, multi;
    } cases[] = {{-1, false, false, false, false}, {0, true, false, false, false},
                 {2, true, false, false, false},   {1, false, true, false, false},
                 {4, false, false, true, false},   {23, false, false, true, false},
                 {24, false, false, true, false},  {7, false, false, false, true},
                 {11, false, false, false, true}};
    for (const auto& c : cases) {
        QuarvelindData_Release();
        QuarvelindData_Init();
        CSender* s = AddSender(1);
        SSupportOptionsInfo sup;
        if (c.flag >= 0) sup.flags[c.flag] = true;
        // Replaces the whole set of flags, so whatever AddSender has given the sender plays no
        // part in the result.
        s->SetProcessorSupportInfo(sup);
        const QDomElement p = Sender(s);
        const QDomElement other = p.firstChildElement("OtherParam");
        const QDomElement hdr = other.firstChildElement("HDRSet");
        SCOPED_TRACE(c.flag);
        // Presence is compared with the expected bool in both directions, so a section that
        // appears under a foreign flag fails just like one that is missing.
        EXPECT_EQ(!p.firstChildElement("Set3DParam").isNull(), c.set3D);
        EXPECT_EQ(!hdr.firstChildElement("HDROnOff").isNull(), c.hdr);
        EXPECT_EQ(!hdr.firstChildElement("HDRClrMode").isNull(), c.exact);
        EXPECT_EQ(!hdr.firstChildElement("CaliPreScreenWhite_Y").isNull(), c.exact);
        const QDomElement adv = other.firstChildElement("AdvancedParam");
        for (const char* name : {"VSyncMutiFreq", "VSyncMutiWay", "VSyncMutiFlag"})
            EXPECT_EQ(!adv.firstChildElement(name).isNull(), c.multi) << name;
    }
}

// A sending card of the S family keeps no colour curves: no curve section,
// whatever its flag says; the colour cube is written all the same.
TEST_F(SenderParamExportTest, NoCurveSectionForACardWithoutCurves) {
    CSender* s = AddSender(1, 1);
    const QDomElement p = Sender(s);
    EXPECT_TRUE(p.firstChildElement("ColorCurveParamRoot").isNull());
    // This also guards the check before it, which would pass just as well if the whole sender
    // element were missing.
    EXPECT_FALSE(p.firstChildElement("ColorCubeParamRoot").isNull());
}

// Regression: a group name holding a control character was written as it
// stood, and the file was no XML; a non-character (U+FFFE) gave a file the
// import refuses. The name is written without them.
TEST_F(SenderParamExportTest, GroupNamesHoldOnlyWhatXmlCan) {
    // Two control characters, two non-characters and 0xD800, half of a surrogate pair, which has
    // no UTF-8 form on its own. Each stands between "a" and "b", so "ab" proves that only the odd
    // character is dropped and the rest of the name is kept.
    for (const ushort odd :
         {ushort(0x01), ushort(0x1F), ushort(0xFFFE), ushort(0xFDD0), ushort(0xD800)}) {
        QuarvelindData_Release();
        QuarvelindData_Init();
        CSender* s = AddSender(1);
        SPortGroupParam groups;
        groups.validCount = 1;
        groups.groups[0].name = "a" + QString(QChar(odd)) + "b";
        s->SetPortGroupInfo(groups);
        SCOPED_TRACE(odd);
        EXPECT_EQ(Text(Sender(s).firstChildElement("PortGroupParam").firstChildElement("Port0"),
                       "GroupName"),
                  "ab");
        // The name is wiped before the import, so the "ab" found afterwards can only come from the
        // file.
        s->SetPortGroupInfo(SPortGroupParam());
        EXPECT_TRUE(P()->ImportMutiSenderParam(Path("out.scp"), QUuid()));
        // Read through the same pointer as before, so the test relies on the import filling the
        // existing sender and not putting a new one in its place.
        s->GetPortGroupInfo(groups);
        EXPECT_EQ(groups.groups[0].name, "ab");
    }
}

}  // namespace
