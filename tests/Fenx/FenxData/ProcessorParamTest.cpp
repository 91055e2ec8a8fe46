// Processor parameter files: the document and its matching, the processor
// record and its sections, and the round trip of a video processor.
#include <cmath>

#include "SenderParamFixture.h"

namespace {

// Message templates compared word for word with what the import reports. The tests fill %1 with
// the 1-based positions of the senders that found no record, so sender index 1 appears as 2.
const QString kNotFound = QString::fromUtf8("主控%1未找到对应IP的主控参数。");
const QString kOtherType = QString::fromUtf8("导入失败，无法导入不同类型主控的参数。");
// The same number in decimal is 131076, since 2 * 65536 + 4 = 131076. Record writes it in decimal
// into SenderType, and the older-layout text spells out 131076 by hand, so a change here must be
// made there too.
const int kType = 0x20004;

// The tests reach the reader and writer by three roads. Export writes, lints and parses a whole
// document. File, Header and Record build an input document by hand for the import. Read passes
// bare section elements, with no document header or record number, to one sender. AddProcessor
// supplies the values that the expected texts are worked out from, so changing one of them changes
// the expectations of several tests.
class ProcessorParamTest : public SenderParamTest {
protected:
    // A video processor with a value of its own in every section.
    static CSender* AddProcessor(unsigned ip = 0) {
        CSender* s = AddSender(kType, 4, ip);
        s->SetPortCount(4);
        s->GetPort(0)->SetPortArea(QRect(0, 0, 960, 540));
        // A negative left edge checks that the sign of a port area survives. Its X must come out
        // as -8 in OutNetPortAreaBase1.
        s->GetPort(1)->SetPortArea(QRect(-8, 540, 960, 540));
        // A default QRect has width and height 0, so the file must still hold an element for this
        // port, with width 0. The areas are counted by port, not by how many are filled.
        s->GetPort(2)->SetPortArea(QRect());
        SPortGroupParam groups;
        groups.bEnable = true;
        groups.validCount = 2;
        // The empty name is deliberate input: the writer puts "Group 1" in its place, built from
        // index 0 plus 1. The second group keeps its own non-ASCII name and a negative brightness,
        // so both paths of the name are covered.
        groups.groups[0] = {"", 7500, {0x03}};
        groups.groups[1] = {QString::fromUtf8("右"), -20, {0x0C}};
        s->SetPortGroupInfo(groups);
        s->SetCanvasSize(QSize(3840, 1080));
        std::vector<SLayerWndParam> layers(LAYER_WND_COUNT);
        // The used slots leave gaps so that packing shows. The file numbers the layers 1, 2, 3
        // without their slots, and after an import the layers from slots 0, 2 and 5 stand in slots
        // 0, 1 and 2. The layer indexes 10, 11 and 12 tell them apart.
        const int used[3] = {0, 2, 5};
        for (int k = 0; k < 3; ++k) {
            SLayerWndParam& w = layers[size_t(used[k])];
            w.layerIndex = 10 + k;
            w.sourceType = 3 + k;
            w.slotNumber = 1;
            w.sourceIndex = k;
            w.flags[1] = k == 1;  // position lock
            // Layer coordinates are written in octal with a leading 0. The x of -10 becomes its
            // 32-bit pattern, 4294967286, which is 037777777766 in octal, while 100 becomes 0144.
            w.rect = QRect(k == 0 ? -10 : 100, 20, 640, 360);
            w.originalRect = QRect(0, 0, 1920, 1080);
        }
        s->SetLayerInfo(layers.data());
        SCuttingLineParam lines;
        lines.bShow = true;
        lines.hCount = 2;
        lines.hPos[0] = 100, lines.hPos[1] = -3;
        s->SetCuttingLineInfo(lines);
        // The file holds brightness in hundredths, so 80 is written as 8000. The reader divides by
        // 100 and drops the remainder.
        s->SetBrightness(80);
        s->SetContrastValue(110);
        s->SetBrightCompValue(5);
        s->SetHueValue(12);
        s->SetSatuValue(90);
        s->SetColorTempValue(6500);
        s->SetAdjByColorTemp(true);
        s->SetCurColorRGB(QColor(255, 250, 240));
        s->SetBetterGray(true);
        s->SetFadeTime(500);
        s->SetLowLatency(true);
        SExactColorParam ex;
        ex.bExactColor = true;
        ex.colorMode = 2;
        ex.bKnown = 3;
        ex.colorTransform = 4;
        ex.ledBrightness = -5;
        ex.preScreenMode = 1;
        for (int c = 0; c < 4; ++c) {
            // These values must survive being written as short decimal text, because the round
            // trip compares them with ==. The steps of 0.125 give 0.5, 0.625, 0.75 and 0.875,
            // which are exact in binary, and 0.3127 reads back to the same float.
            ex.primaries[c] = {0.3127f, 0.329f, 0.5f + 0.125f * float(c), 0.33f, 800.0f + float(c)};
            ex.preScreen[c] = {0.15f, 0.06f, 0, 0, 1234.5f};
        }
        ex.hdrStatus = 6;
        ex.bHdrDynamicCali = true;
        s->SetExactColorInfo(ex);
        SInputVideoParam a, b, c;
        a.videoCardSlot = 3, a.videoIndexOnCard = 0, a.sourceType = 32, a.name = "HDMI A";
        // The pixel frequency 3000000000 lies above 2147483647, the largest signed 32-bit value. A
        // reader that parsed it as a signed int would lose it, so the round trip shows that the
        // unsigned conversion is used.
        a.cropX = -5, a.pixelFreq = 3000000000u, a.balanceBst = 7, a.hue = -1024;
        b.videoCardSlot = 1, b.videoIndexOnCard = 1, b.sourceType = 5, b.bCropEnable = true;
        b.edidWidth = 3840, b.edidHeight = 2160, b.edidRate = 60, b.hTotal = 4400;
        c.videoCardSlot = 3, c.videoIndexOnCard = 1, c.sourceType = 32, c.red = 10000;
        // The list is handed over in slot order 3, 1, 3. The file groups videos into cards by
        // ascending slot, so the imported list comes back as b, a, c and not in this order.
        s->SetInputVideoInfo({a, b, c});
        SVSyncParam v;
        v.source = 1, v.phase = 2, v.interval = 6000;
        v.chosen = {1, 2, 3, 4, 5};
        v.current = {6, 7, 8, 9, 10};
        // 65535 is the largest value the genlock frequency can carry through the file, since
        // larger ones wrap modulo 65536.
        v.currentFreq = 5994, v.bGenlock = true, v.genlockFreq = 65535;
        v.currentSource = 3;  // not carried
        s->SetVSyncInfo(v);
        SInputVideoColorCubeParam cube;
        cube.pos.slotNumber = 1, cube.pos.sourceIndex = 2, cube.bEnable = true;
        // Coefficients are written with six significant digits. The first becomes 0.123457, so it
        // returns only approximately, and 2000000 switches to the exponent form 2e+06, which the
        // reader must also accept.
        cube.coef[0] = 0.1234567f, cube.coef[41] = 2000000.0f;
        s->SetColorCubeParams({cube});
        SInputVideoColorCurveParam curve;
        curve.pos.slotNumber = 1, curve.pos.sourceIndex = 1, curve.bEnable = true;
        curve.curves[1].count = 1;
        curve.curves[1].points[0] = QPointF(0.25, 0.5);
        s->SetColorCurveParams({curve});
        SFrequencyFrameMultiParam multi;
        multi.frameFlag = 1, multi.frameCount = 2;
        multi.frames[0] = {1, 1, 70, 80, 90, -20, 30};
        s->SetFrequencyFrameMultiParam(&multi);
        Sender3D d3;
        // The right-first flag is stored inverted: false here is written as 1 in Set3DbRightFirt.
        // The delay of -1 is written as an unsigned 32-bit number, 4294967295.
        d3.bEnable = true, d3.bRightFirst = false, d3.delayTime = -1, d3.mode = 1;
        d3.left[2] = {1, 2, 3, 4, 5, 6};
        d3.right[0] = {7, 8, 9, 10, 11, 12};
        d3.right[6].sourceType = 13;
        s->Set3D(d3);
        s->SetSignalAbnormal(true);
        s->SetInputAudioV({1, 2, 3, 4, 5});
        s->SetInputVolume(30);
        s->SetBlackoutFadeTime(1.5f);
        s->SetDeviceMode(2);
        s->SetFiberMode(1);
        s->SetVideoOutputMode(3);
        SInputVideoHotBackup backup;
        backup.enable = 1;
        // Five pairs are more than an import keeps. The export writes all five, while the imported
        // list has three entries and its count still reads 5.
        backup.count = 5;
        for (int i = 0; i < 5; ++i) {
            SInputVideoBackupPair pair;
            pair.id = 10 + i;
            pair.bEnable = i % 2 == 0;
            pair.main.slotNum = i;
            pair.backup.cutId = 100 + i;
            backup.pairs.append(pair);
        }
        s->SetHotBackupInfo(backup);
        return s;
    }
    // Writes the prepared senders to out.vp, has the file checked as XML and returns the root of
    // the parsed document. The elements handed out are handles into a shared tree, so the document
    // is held in m_doc beyond the return. The next call replaces both the file and m_doc.
    QDomElement Export(QUuid id = QUuid()) {
        // EXPECT is needed here because an ASSERT macro returns without a value, which does not
        // compile in a function that returns one. After a failure the method therefore runs on and
        // the caller gets whatever could be parsed.
        EXPECT_TRUE(P()->ExportMutiProcessorParam(Path("out.vp"), id));
        Lint(Path("out.vp"));
        m_doc = Parse(Path("out.vp"));
        return m_doc.documentElement();
    }
    // A missing child gives a null element, whose text is empty, so "" can mean either an absent
    // or an empty element. Tests that must tell the two apart ask isNull() or compare the child
    // names.
    static QString Text(const QDomElement& e, const QString& name) {
        return e.firstChildElement(name).text();
    }
    // Wraps the pieces in the root element, stores them as in.vp and returns the path, so the call
    // can stand directly as an import argument. An empty header gives the older layout, in which
    // the sections sit right under the root. The one path is overwritten by each call.
    static QString File(const QString& header, const QString& body) {
        const QString text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceParams>" + header +
                             body + "</DeviceParams>\n";
        EXPECT_TRUE(fenxtest::WriteFile(Path("in.vp").toStdString(), text.toUtf8().toStdString()));
        return Path("in.vp");
    }
    // The count is written as given and need not agree with the records that follow. One test
    // passes 0 beside a present Processor_1 to show that the count governs what is read.
    static QString Header(int count, bool byAddress) {
        return QString(
                   "<CheckValue>1</CheckValue><bSpecifyIP>%1</bSpecifyIP>"
                   "<ProcessorCount>%2</ProcessorCount>")
            .arg(byAddress ? 1 : 0)
            .arg(count);
    }
    // The record number n is 1-based and becomes part of the tag name. The address is text in
    // octal, so "011" means 9 and "08" is not a valid number. More sections can be appended
    // through the third parameter, and another sender type through the last.
    static QString Record(int n, const QString& ip, const QString& more = QString(),
                          int type = kType) {
        return QString(
                   "<Processor_%1><SenderType>%2</SenderType><NetIP>%3</NetIP>%4</Processor_%1>")
            .arg(n)
            .arg(type)
            .arg(ip, more);
    }
    // Returns the reader's result code, where 0 is success. Some tests ignore it on purpose and
    // judge only the values left in the sender.
    static uint32_t Read(CSender* s, const QString& content) {
        return ReadRecord(s, content, true);
    }
    QDomDocument m_doc;
};

// Checks the layout of an export by name, order and text. Comparing the complete lists of child
// names catches an element that is added, lost or moved, which a lookup by name would miss.
TEST_F(ProcessorParamTest, DocumentAndRecordInTheirOrder) {
    AddProcessor(3232235786u);
    AddSender(1);
    AddProcessor(0);
    // The order of this list, not the order in the project, numbers the records. Sender 2 becomes
    // Processor_1, the sending card Processor_2, and sender 0 with the address becomes
    // Processor_3, which is why the detailed checks look there.
    Prepare({2, 1, 0});
    const QDomElement root = Export();
    EXPECT_EQ(root.tagName(), "DeviceParams");
    EXPECT_EQ(ChildNames(root),
              (QStringList{"ParamFileMainVersion", "DeviceReserveFlag", "CheckValue", "bSpecifyIP",
                           "ProcessorCount", "Processor_1", "Processor_2", "Processor_3"}));
    EXPECT_EQ(Text(root, "ParamFileMainVersion"), "0");
    EXPECT_EQ(Text(root, "CheckValue"), "1");
    EXPECT_EQ(Text(root, "ProcessorCount"), "3");
    const QDomElement p = root.firstChildElement("Processor_3");
    EXPECT_EQ(ChildNames(p),
              (QStringList{"DeviceGuid", "NetIP", "SenderType", "DeviceClass",
                           "basicInfoParamsXmlRoot", "OutputParamsXmlRoot", "groupParamRoot",
                           "inputParamXmlRoot", "DeviceSetParamsXmlRoot",
                           "DeviceOtherParamsXmlRoot", "InputAudioParam", "InputAudioParamV",
                           "AudioVolumeParam", "ColorCubeParamRoot", "ColorCurveParamRoot",
                           "DeviceSetParamsMultiRoot", "Set3DParam", "OtherParam"}));
    EXPECT_EQ(Text(p, "DeviceGuid"), P()->GetSender(0)->GetId().toString());
    EXPECT_TRUE(Text(p, "DeviceGuid").startsWith('{'));
    // The address is written in octal behind a leading 0. An address of 0 therefore becomes "00",
    // the leading digit plus the number itself.
    EXPECT_EQ(Text(p, "NetIP"), "030052000412");
    EXPECT_EQ(Text(root.firstChildElement("Processor_1"), "NetIP"), "00");
    EXPECT_EQ(ChildNames(p.firstChildElement("basicInfoParamsXmlRoot")),
              (QStringList{"DeviceClass", "DeviceType"}));
    // a sending card has no input list: its record ends after the input section
    EXPECT_EQ(ChildNames(root.firstChildElement("Processor_2")).last(), "inputParamXmlRoot");

    const QDomElement out = p.firstChildElement("OutputParamsXmlRoot");
    const QDomElement areas = out.firstChildElement("OutNetPortParamXmlRoot");
    EXPECT_EQ(Text(areas, "OutNetPortAreaCount"), "4");
    // Port areas are numbered from 0, so Base1 is the second port, with its x of -8. Processors,
    // groups, layers, cards and videos are numbered from 1, and mixing up the two schemes reads
    // the neighbouring element.
    const QDomElement a1 = areas.firstChildElement("OutNetPortAreaBase1");
    EXPECT_EQ(ChildNames(a1), (QStringList{"OutNetPortAreaX", "OutNetPortAreaY",
                                           "OutNetPortAreaWidth", "OutNetPortAreaHeight"}));
    EXPECT_EQ(Text(a1, "OutNetPortAreaX"), "-8");
    EXPECT_EQ(Text(areas.firstChildElement("OutNetPortAreaBase2"), "OutNetPortAreaWidth"), "0");
    const QDomElement pg = out.firstChildElement("OutPortGroupAdjBrightParamXmlRoot");
    EXPECT_EQ(
        ChildNames(pg),
        (QStringList{"OutPortGroupAdjBrightGroupEnable", "OutPortGroupAdjBrightGroupCount",
                     "OutPortGroupAdjBrightGroupIndex0", "OutPortGroupAdjBrightGroupIndex1"}));
    const QDomElement g0 = pg.firstChildElement("OutPortGroupAdjBrightGroupIndex0");
    EXPECT_EQ(Text(g0, "OutPortGroupAdjBrightGroupName"), "Group 1");
    EXPECT_EQ(Text(g0, "OutPortGroupAdjBrightGroupBright"), "7500");
    // The port flags are a fixed run of 32 bytes, each as two hex digits followed by a space. With
    // 0x03 in the first byte this gives "03 " and then 31 times "00 ", including the space at the
    // end.
    EXPECT_EQ(Text(g0, "OutPortGroupAdjBrightGroupPortFlag"), "03 " + QString("00 ").repeated(31));

    const QDomElement group = p.firstChildElement("groupParamRoot");
    EXPECT_EQ(ChildNames(group), (QStringList{"groupParamGroupVaildCount", "groupParamRootBase1"}));
    const QDomElement g = group.firstChildElement("groupParamRootBase1");
    EXPECT_EQ(ChildNames(g),
              (QStringList{"outputSpliceInfoParamRoot1", "outputLayerParamRoot1",
                           "outputSpiltLineParamRoot1", "outputBrightColorParmXmlRoot1",
                           "outputExactColorParmXmlRoot1", "outputOtherParamXmlRoot1"}));
    const QDomElement layers = g.firstChildElement("outputLayerParamRoot1");
    // The count stands after the layers, not before them. The three numbered elements are the used
    // slots 0, 2 and 5, and the unused slots leave no trace.
    EXPECT_EQ(ChildNames(layers),
              (QStringList{"outputLayerParamRootBase1", "outputLayerParamRootBase2",
                           "outputLayerParamRootBase3", "outputLayerCount"}));
    const QDomElement l1 = layers.firstChildElement("outputLayerParamRootBase1");
    EXPECT_EQ(ChildNames(l1),
              (QStringList{"outputLayerGroupIndex", "outputLayerIndex", "outputLayerCardSolt",
                           "outputLayerVideoIndexOnCard", "layerSourceType", "outputLayerX",
                           "outputLayerY", "outputLayerWidth", "outputLayerHeight", "originalX",
                           "originalY", "originalWidth", "originalHeight", "layerPosLock"}));
    EXPECT_EQ(Text(l1, "outputLayerX"), "037777777766");
    EXPECT_EQ(Text(layers.firstChildElement("outputLayerParamRootBase2"), "outputLayerX"), "0144");
    EXPECT_EQ(Text(g.firstChildElement("outputBrightColorParmXmlRoot1"), "outputBrightColorBright"),
              "8000");
    const QDomElement exact = g.firstChildElement("outputExactColorParmXmlRoot1");
    const QStringList exactNames = ChildNames(exact);
    EXPECT_EQ(exactNames.size(), 40);
    // The name is put together from a colour prefix and a field name. The index 2 also fixes that
    // two other elements come before the first colour value.
    EXPECT_EQ(exactNames[2], "ColorRedoutputExactColoroutClrSpace_X");
    EXPECT_EQ(exactNames.last(), "outputExactColoroutDynamicCalibration");
    EXPECT_TRUE(exactNames.contains("ColorWriteoutputExactColorLedcaliAfter_Y"));
    EXPECT_EQ(Text(exact, "ColorRedoutputExactColorLedcaliAfter_X"), "0.3127");
    EXPECT_EQ(ChildNames(g.firstChildElement("outputOtherParamXmlRoot1")),
              (QStringList{"outputOtherParamFadeTime", "outputOtherParamLowLatency"}));

    // input videos of slots 3, 1, 3: card 1 is slot 1 with one video, card 2 slot 3 with two
    const QDomElement in = p.firstChildElement("inputParamXmlRoot");
    EXPECT_EQ(ChildNames(in),
              (QStringList{"inputBoardCardCount", "inputBoardOneCardParmXmlRootBase1",
                           "inputBoardOneCardParmXmlRootBase2"}));
    const QDomElement card1 = in.firstChildElement("inputBoardOneCardParmXmlRootBase1");
    EXPECT_EQ(Text(card1, "inputBoardCardSlotNum"), "1");
    EXPECT_EQ(Text(card1, "inputBoardVideoCountOnCard"), "1");
    const QDomElement card2 = in.firstChildElement("inputBoardOneCardParmXmlRootBase2");
    EXPECT_EQ(Text(card2, "inputBoardVideoCountOnCard"), "2");
    // The first video of card 2 is input a, the one with slot 3 and index 0 on its card. That is
    // why its crop X of -5 is expected here, although a was first in the list given to the sender.
    const QDomElement video = card2.firstChildElement("inputBoardOneVideoParmXmlRootBase1");
    EXPECT_EQ(ChildNames(video),
              (QStringList{"inputVideoSignalParamXmlRoot", "inputVideoCropParamXmlRoot",
                           "inputVideoRenameParamXmlRoot", "inputVideoBrightColorParamXmlRoot",
                           "inputVideoEdidParamXmlRoot", "BalanceParam"}));
    EXPECT_EQ(Text(video.firstChildElement("inputVideoCropParamXmlRoot"), "inputVideoCropX"), "-5");
    EXPECT_EQ(ChildNames(video.firstChildElement("inputVideoEdidParamXmlRoot")).size(), 21);

    EXPECT_EQ(ChildNames(p.firstChildElement("DeviceSetParamsXmlRoot")).size(), 16);
    EXPECT_EQ(Text(p.firstChildElement("DeviceSetParamsXmlRoot"), "DeviceSetParamsCurGenlockFreq"),
              "65535");
    const QDomElement cube = p.firstChildElement("ColorCubeParamRoot");
    EXPECT_EQ(ChildNames(cube), (QStringList{"ToAllSignal", "BoardCount", "ColorCubeBoard0"}));
    const QDomElement board = cube.firstChildElement("ColorCubeBoard0");
    EXPECT_EQ(ChildNames(board).mid(0, 4),
              (QStringList{"SlotNum", "SourceIndex", "ColorCubeEnable", "ColorParam0"}));
    EXPECT_EQ(Text(board, "ColorParam0"), "0.123457");
    EXPECT_EQ(Text(board, "ColorParam41"), "2e+06");
    const QDomElement d3 = p.firstChildElement("Set3DParam");
    // The processor holds right-first as false and the file says 1. A reader or writer changed
    // alone would swap the eyes without any other sign.
    EXPECT_EQ(Text(d3, "Set3DbRightFirt"), "1");
    EXPECT_EQ(Text(d3, "Set3DDelayTime"), "4294967295");
    EXPECT_EQ(ChildNames(d3.firstChildElement("layerRightSignal0")),
              (QStringList{"slotNum", "boardType", "boardIndex", "sourceIndex", "sourceType",
                           "sourecTypeIndex"}));
    const QDomElement adv = p.firstChildElement("OtherParam").firstChildElement("AdvancedParam");
    // The first 21 children are skipped, and the last five are the values that each depend on a
    // support flag of their own. A new element placed before them shifts the window and makes this
    // comparison fail.
    EXPECT_EQ(ChildNames(adv).mid(21),
              (QStringList{"outputOtherParamBlackFade", "outputOtherParamWorkMode",
                           "outputOtherParamFiberWorkMode", "outputOtherParamHDMIOutput",
                           "outputOtherParamHotBackup"}));
    EXPECT_EQ(Text(adv, "outputOtherParamBlackFade"), "1.5");
    const QStringList backup = ChildNames(adv.firstChildElement("outputOtherParamHotBackup"));
    // Two leading elements are followed by 16 for each of the five pairs, 82 in all. The names
    // carry the 0-based pair number at their end, so the list runs from hotbackupId0 to
    // hotbackupBackupcutID4.
    EXPECT_EQ(backup.size(), 2 + 5 * 16);
    EXPECT_EQ(backup.mid(2, 3),
              (QStringList{"hotbackupId0", "hotbackupEnable0", "hotbackupMainslotNum0"}));
    EXPECT_EQ(backup.last(), "hotbackupBackupcutID4");
}

// Exports processor a and imports the file into the plain sender b, then compares the two field by
// field. Since b starts without these values, a section that is not written or not read shows up
// as a difference.
TEST_F(ProcessorParamTest, RoundTripOfAVideoProcessor) {
    CSender* a = AddProcessor(0x0A000001);
    CSender* b = AddSender(kType, 4);
    Prepare({0});
    ASSERT_TRUE(P()->ExportMutiProcessorParam(Path("round.vp"), QUuid()));
    // Selecting b after the export makes it the target of the first record. Matching goes by
    // position here, so b takes over the address in the file although its own was 0.
    Prepare({1});
    ASSERT_TRUE(P()->ImportMutiProcessorParam(Path("round.vp"), QUuid()));
    EXPECT_TRUE(m_messages.isEmpty());
    EXPECT_EQ(b->GetNetSenderIP(), 0x0A000001u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(b->GetPort(i)->m_portArea, a->GetPort(i)->m_portArea) << i;
    SPortGroupParam ga, gb;
    a->GetPortGroupInfo(ga);
    b->GetPortGroupInfo(gb);
    EXPECT_EQ(gb.validCount, 2);
    // The literal is needed because a still holds the empty name. The replacement happens on
    // writing, so a comparison with ga would fail for this group.
    EXPECT_EQ(gb.groups[0].name, "Group 1");
    EXPECT_EQ(gb.groups[1].name, ga.groups[1].name);
    EXPECT_EQ(gb.groups[1].brightness, -20);
    EXPECT_EQ(gb.groups[0].portFlags[0], 0x03);
    EXPECT_EQ(b->GetCanvasSize(), QSize(3840, 1080));
    std::vector<SLayerWndParam> lb(LAYER_WND_COUNT);
    b->GetLayerInfo(lb.data());
    EXPECT_EQ(lb[0].rect, QRect(-10, 20, 640, 360));
    EXPECT_EQ(lb[2].layerIndex, 12) << "packed from the first slot";
    EXPECT_EQ(lb[2].sourceType, 5);
    EXPECT_EQ(lb[1].flags[1], 1);
    EXPECT_EQ(lb[1].originalRect, QRect(0, 0, 1920, 1080));
    EXPECT_EQ(lb[5].rect.width(), 0);
    SCuttingLineParam lines;
    b->GetCuttingLineInfo(lines);
    EXPECT_EQ(lines.hCount, 2);
    EXPECT_EQ(lines.hPos[1], -3);
    // The two arrays list the same getters in the same order, in long long so that ints and flags
    // can share one loop. A new value must go to the same place in both, since a failure names
    // nothing but the index.
    const long long va[] = {a->GetBrightness(),    a->GetContrastValue(), a->GetBrightCompValue(),
                            a->GetHueValue(),      a->GetSatuValue(),     a->GetColorTempValue(),
                            a->IsAdjByColorTemp(), a->IsBetterGray(),     a->GetFadeTime(),
                            a->IsLowLatency(),     a->IsSignalAbnormal(), a->GetInputVolume(),
                            a->GetDeviceMode(),    a->GetFiberMode(),     a->GetVideoOutputMode()};
    const long long vb[] = {b->GetBrightness(),    b->GetContrastValue(), b->GetBrightCompValue(),
                            b->GetHueValue(),      b->GetSatuValue(),     b->GetColorTempValue(),
                            b->IsAdjByColorTemp(), b->IsBetterGray(),     b->GetFadeTime(),
                            b->IsLowLatency(),     b->IsSignalAbnormal(), b->GetInputVolume(),
                            b->GetDeviceMode(),    b->GetFiberMode(),     b->GetVideoOutputMode()};
    for (size_t i = 0; i < sizeof va / sizeof va[0]; ++i) EXPECT_EQ(va[i], vb[i]) << "value " << i;
    EXPECT_EQ(a->GetCurColorRGB(), b->GetCurColorRGB());
    EXPECT_FLOAT_EQ(b->GetBlackoutFadeTime(), 1.5f);
    SExactColorParam ea, eb;
    a->GetExactColorInfo(ea);
    b->GetExactColorInfo(eb);
    EXPECT_TRUE(ea.bExactColor == eb.bExactColor && ea.colorMode == eb.colorMode &&
                ea.bKnown == eb.bKnown && ea.colorTransform == eb.colorTransform &&
                ea.ledBrightness == eb.ledBrightness && ea.preScreenMode == eb.preScreenMode &&
                ea.hdrStatus == eb.hdrStatus && ea.bHdrDynamicCali == eb.bHdrDynamicCali);
    for (int c = 0; c < 4; ++c) {
        EXPECT_TRUE(ea.primaries[c] == eb.primaries[c]) << c;
        EXPECT_TRUE(ea.preScreen[c] == eb.preScreen[c]) << c;
    }
    QList<SInputVideoParam> ia, ib;
    a->GetInputVideoInfo(ia);
    b->GetInputVideoInfo(ib);
    ASSERT_EQ(ib.size(), 3);
    // Maps the imported position to the exported one. The card of slot 1 comes first, so ib[0] is
    // compared with ia[1], and the two videos of slot 3 follow as ia[0] and ia[2].
    const int order[3] = {1, 0, 2};  // cards in slot order
    for (int i = 0; i < 3; ++i) {
        const SInputVideoParam &x = ia[order[i]], &y = ib[i];
        EXPECT_TRUE(x.videoCardSlot == y.videoCardSlot &&
                    x.videoIndexOnCard == y.videoIndexOnCard && x.sourceType == y.sourceType &&
                    x.name == y.name && x.cropX == y.cropX && x.bCropEnable == y.bCropEnable &&
                    x.edidWidth == y.edidWidth && x.hTotal == y.hTotal && x.red == y.red &&
                    x.hue == y.hue && x.balanceBst == y.balanceBst)
            << i;
    }
    EXPECT_EQ(ib[1].pixelFreq, 3000000000u) << "read unsigned";
    SVSyncParam sa, sb;
    a->GetVSyncInfo(sa);
    b->GetVSyncInfo(sb);
    EXPECT_TRUE(sa.source == sb.source && sa.phase == sb.phase && sa.interval == sb.interval &&
                sa.chosen == sb.chosen && sa.current == sb.current &&
                sa.currentFreq == sb.currentFreq && sa.bGenlock == sb.bGenlock &&
                sa.genlockFreq == sb.genlockFreq);
    // Processor a holds 3 in this field, so the 0 in b shows that the file has no element for it.
    EXPECT_EQ(sb.currentSource, 0) << "not carried";
    QList<SInputVideoColorCubeParam> cb;
    b->GetColorCubeParams(cb);
    ASSERT_EQ(cb.size(), 1);
    EXPECT_EQ(cb[0].pos.sourceIndex, 2);
    EXPECT_TRUE(cb[0].bEnable);
    // The expected value is the rounded text 0.123457, not the 0.1234567 that was set. The
    // tolerance covers the conversion between text and float.
    EXPECT_NEAR(cb[0].coef[0], 0.123457f, 1e-7);
    QList<SInputVideoColorCurveParam> vb2;
    b->GetColorCurveParams(vb2);
    ASSERT_EQ(vb2.size(), 1);
    EXPECT_EQ(vb2[0].curves[1].points[0], QPointF(0.25, 0.5));
    SFrequencyFrameMultiParam mb;
    b->GetFrequencyFrameMultiParam(&mb);
    EXPECT_EQ(mb.frames[0].xLabel, -20);
    EXPECT_EQ(mb.frames[0].bLabel, 90);
    Sender3D tb;
    b->Get3D(tb);
    EXPECT_FALSE(tb.bRightFirst);
    // The cast compares bit patterns: -1 goes out as 4294967295 and must come back as the same 32
    // bits, whichever sign the member has.
    EXPECT_EQ(uint32_t(tb.delayTime), 4294967295u);
    EXPECT_EQ(tb.left[2].sourceTypeIndex, 6);
    EXPECT_EQ(tb.right[0].sourceType, 11);
    EXPECT_EQ(tb.right[6].sourceType, 13);
    SInputVideoHotBackup hb;
    b->GetHotBackupInfo(hb);
    EXPECT_EQ(hb.count, 5);
    ASSERT_EQ(hb.pairs.size(), 3) << "always three entries";
    EXPECT_EQ(hb.pairs[2].id, 12);
    EXPECT_EQ(hb.pairs[2].backup.cutId, 102);
    EXPECT_EQ(b->GetInputAudioV().boardIndex, 3);
}

// A processor written without the input-audio flag: its own file must not
// zero the headphone volume and the audio source it never held.
TEST_F(ProcessorParamTest, AudioAbsentFromTheFileKeepsTheProcessorsAudio) {
    CSender* s = AddProcessor();
    // The record has sections, but none of the three audio elements. The values from AddProcessor
    // must then stand: volume 30, slot 1 and source index 5.
    ASSERT_EQ(Read(s, "<OtherParam><AdvancedParam/></OtherParam>"), 0u);
    EXPECT_EQ(s->GetInputVolume(), 30);
    EXPECT_EQ(s->GetInputAudioV().slotNum, 1);
    EXPECT_EQ(s->GetInputAudioV().sourceIndex, 5);
    // With any one of the three present the file speaks for audio: what it
    // lacks reads 0.
    ASSERT_EQ(Read(s, "<AudioVolumeParam><HeadphoneVolume>7</HeadphoneVolume></AudioVolumeParam>"),
              0u);
    EXPECT_EQ(s->GetInputVolume(), 7);
    EXPECT_EQ(s->GetInputAudioV().slotNum, 0);
    // The previous read zeroed the audio source, so it is filled again. Otherwise the slot of 0
    // checked below would already be there, and would not show that this read had cleared it.
    s->SetInputAudioV({1, 2, 3, 4, 5});
    ASSERT_EQ(Read(s,
                   "<InputAudioParamV><InputAudioboardType>9</InputAudioboardType>"
                   "</InputAudioParamV>"),
              0u);
    EXPECT_EQ(s->GetInputAudioV().boardType, 9);
    EXPECT_EQ(s->GetInputAudioV().slotNum, 0);
    EXPECT_EQ(s->GetInputVolume(), 0);

    // The whole road: export without the flag, import into the same processor.
    s->SetInputVolume(50);
    s->SetInputAudioV({2, 3, 4, 5, 6});
    SSupportOptionsInfo sup;
    ASSERT_TRUE(s->GetProcessorSupportInfo(sup));
    // The support info is fetched first and a single flag is changed, so the rest of the export
    // stays as for a full processor.
    sup.flags[9] = false;  // input audio
    s->SetProcessorSupportInfo(sup);
    Prepare({0});
    const QDomElement rec = Export().firstChildElement("Processor_1");
    ASSERT_FALSE(rec.isNull());
    EXPECT_TRUE(rec.firstChildElement("AudioVolumeParam").isNull());
    ASSERT_TRUE(P()->ImportMutiProcessorParam(Path("out.vp"), QUuid()));
    EXPECT_EQ(s->GetInputVolume(), 50);
    EXPECT_EQ(s->GetInputAudioV().boardIndex, 4);
}

// The file holds no second layer flag: the processor's own file imported
// back keeps the flag of each layer it already has; a layer it lacks gets 0.
TEST_F(ProcessorParamTest, TheSecondLayerFlagTheFileLacksStaysAsTheProcessorHasIt) {
    CSender* s = AddProcessor();
    std::vector<SLayerWndParam> layers(LAYER_WND_COUNT);
    s->GetLayerInfo(layers.data());
    layers[0].flags[2] = 1;  // layer 10
    layers[5].flags[2] = 1;  // layer 12
    s->SetLayerInfo(layers.data());
    Prepare({0});
    ASSERT_FALSE(Export().firstChildElement("Processor_1").isNull());
    // The processor's layer 11 goes; the file's layer 11 comes back without it.
    layers[2] = SLayerWndParam();
    // The layer is removed after the export, so the file still lists it while the processor does
    // not. This is the one case of the three with no old flag to take over.
    s->SetLayerInfo(layers.data());
    ASSERT_TRUE(P()->ImportMutiProcessorParam(Path("out.vp"), QUuid()));
    s->GetLayerInfo(layers.data());
    EXPECT_EQ(layers[0].layerIndex, 10);
    EXPECT_EQ(layers[0].flags[2], 1);
    EXPECT_EQ(layers[1].layerIndex, 11);
    EXPECT_EQ(layers[1].flags[2], 0);
    // The flag follows the layer index and not the slot. Layer 12 had it in slot 5, is packed into
    // slot 2 by the import, and must still have it there. Matching by slot would lose it.
    EXPECT_EQ(layers[2].layerIndex, 12);
    EXPECT_EQ(layers[2].flags[2], 1);
}

// Covers which record goes to which sender and what the import reports: by address, by position
// and in the older layout by id. A partial match succeeds but still gives the message, and the
// import fails when no address matches at all.
TEST_F(ProcessorParamTest, MatchingAndMessages) {
    const struct {
        int senders;
        std::vector<int> matched;
        QString list;
        bool result;
    } cases[] = {{5, {0}, "2,3,4,5...", true}, {3, {0, 2}, "2", true}, {3, {}, "1,2,3", false}};
    for (const auto& c : cases) {
        m_messages.clear();
        SendersAtAddresses(c.senders, kType, 4);
        AddSender(kType, 4, 0);  // address 0 never matches
        // Two records that can match nothing come first: "08" is no octal number and "00" is
        // address 0. The useful records start at number 3. For the matches 0 and 2 they are
        // numbers 3 and 4, n ends at 5, and the header count is n - 1 = 4.
        QString body = Record(1, "08") + Record(2, "00");
        int n = 3;
        for (int i : c.matched)
            body += Record(n++, "0" + QString::number(0x0A000001u + unsigned(i), 8),
                           "<DeviceOtherParamsXmlRoot><DeviceOtherParamVideoAbnormalColseOut>1"
                           "</DeviceOtherParamVideoAbnormalColseOut></DeviceOtherParamsXmlRoot>");
        EXPECT_EQ(P()->ImportMutiProcessorParam(File(Header(n - 1, true), body), QUuid()),
                  c.result);
        EXPECT_EQ(m_messages, QStringList{kNotFound.arg(c.list)});
        for (int i : c.matched) EXPECT_TRUE(P()->GetSender(i)->IsSignalAbnormal()) << i;
        // The extra sender was added after the c.senders others, so this is its index. Neither the
        // "00" nor the "08" record may have touched it.
        EXPECT_FALSE(P()->GetSender(c.senders)->IsSignalAbnormal());
    }
    // by position, and the older layout with a null id and with an id
    m_messages.clear();
    // The reversed order shows that matching by position follows the prepared list. The first
    // record goes to sender 1 and the second to sender 0, each taking the address from its record.
    Prepare({1, 0});
    EXPECT_TRUE(P()->ImportMutiProcessorParam(
        File(Header(2, false), Record(1, "05") + Record(2, "06")), QUuid()));
    EXPECT_EQ(P()->GetSender(1)->GetNetSenderIP(), 5u);
    EXPECT_EQ(P()->GetSender(0)->GetNetSenderIP(), 6u);
    // With a count of 0 the record is not looked at, even though it is in the file. An import that
    // reads no record fails, and it does so without a message.
    EXPECT_FALSE(P()->ImportMutiProcessorParam(File(Header(0, false), Record(1, "07")), QUuid()));
    const QString older =
        "<basicInfoParamsXmlRoot><DeviceType>131076</DeviceType>"
        "</basicInfoParamsXmlRoot><DeviceOtherParamsXmlRoot>"
        "<DeviceOtherParamVideoAbnormalColseOut>1"
        "</DeviceOtherParamVideoAbnormalColseOut></DeviceOtherParamsXmlRoot>";
    // The older layout names no processor, so the id passed by the caller has to say which sender
    // is meant. A null id finds no target and fails, while the same file succeeds with the id of
    // sender 1.
    EXPECT_FALSE(P()->ImportMutiProcessorParam(File("", older), QUuid()));
    EXPECT_TRUE(P()->ImportMutiProcessorParam(File("", older), P()->GetSender(1)->GetId()));
    EXPECT_TRUE(P()->GetSender(1)->IsSignalAbnormal());
    EXPECT_TRUE(m_messages.isEmpty());
}

// Regression: a record whose basic information names another type was
// counted as read, and the import reported success.
TEST_F(ProcessorParamTest, AFailedBasicInfoCheckFailsTheImportAndPutsBackTheProject) {
    AddSender(kType, 4, 1);
    AddSender(kType, 4, 2);
    Prepare({0, 1});
    // The first record is valid and would give sender 0 the address 9 (011 in octal) and a fade
    // time of 9. The second fails on its DeviceType of 7, so the values checked below show that
    // the good record is undone as well.
    const QString body =
        Record(1, "011",
               "<OtherParam><AdvancedParam><FadeTime>9</FadeTime></AdvancedParam></OtherParam>") +
        Record(2, "012",
               "<basicInfoParamsXmlRoot><DeviceType>7</DeviceType></basicInfoParamsXmlRoot>");
    EXPECT_FALSE(P()->ImportMutiProcessorParam(File(Header(2, false), body), QUuid()));
    EXPECT_EQ(m_messages, QStringList{kOtherType});
    EXPECT_EQ(P()->GetSender(0)->GetNetSenderIP(), 1u) << "put back";
    EXPECT_EQ(P()->GetSender(0)->GetFadeTime(), 0);
    EXPECT_EQ(P()->GetSender(1)->GetNetSenderIP(), 2u);
    // the older layout puts back what it read before the check
    m_messages.clear();
    // The area X of 5 comes before the failing type in the file. Port 0 had no area, so anything
    // but an empty rectangle afterwards would be left over from the failed read.
    const QString older =
        "<OutputParamsXmlRoot><OutNetPortParamXmlRoot><OutNetPortAreaCount>1"
        "</OutNetPortAreaCount><OutNetPortAreaBase0><OutNetPortAreaX>5"
        "</OutNetPortAreaX></OutNetPortAreaBase0></OutNetPortParamXmlRoot>"
        "</OutputParamsXmlRoot><basicInfoParamsXmlRoot><DeviceType>7</DeviceType>"
        "</basicInfoParamsXmlRoot>";
    EXPECT_FALSE(P()->ImportMutiProcessorParam(File("", older), P()->GetSender(0)->GetId()));
    EXPECT_EQ(m_messages, QStringList{kOtherType});
    EXPECT_EQ(P()->GetSender(0)->GetPort(0)->m_portArea, QRect());
    // another type in the record itself
    m_messages.clear();
    // Here the type differs in SenderType of the second record. The first record carries the new
    // address 9 and is otherwise valid, but sender 0 must keep address 1: one foreign type rejects
    // the whole file.
    EXPECT_FALSE(P()->ImportMutiProcessorParam(
        File(Header(2, false), Record(1, "011") + Record(2, "012", "", 5)), QUuid()));
    EXPECT_EQ(m_messages, QStringList{kOtherType});
    EXPECT_EQ(P()->GetSender(0)->GetNetSenderIP(), 1u);
}

// The output section writes each area by its edges and reads a count beyond
// the sender's ports into those further ports; without the group part the
// port groups stay as they were.
TEST_F(ProcessorParamTest, OutputAreasByTheirEdgesAndBeyondThePortCount) {
    CSender* s = AddSender(kType, 4);
    s->SetPortCount(2);
    // The two points are the inclusive corners, so the width is 951 - (-8) + 1 = 960 and the
    // height 569 - 30 + 1 = 540. The second port covers y from 9 to 58, which is a height of 50.
    s->GetPort(0)->SetPortArea(QRect(QPoint(-8, 30), QPoint(951, 569)));
    s->GetPort(1)->SetPortArea(QRect(QPoint(7, 9), QPoint(106, 58)));
    SPortGroupParam groups;
    groups.validCount = 1;
    groups.groups[0] = {"A", 321, {0x05}};
    s->SetPortGroupInfo(groups);
    SSupportOptionsInfo sup;
    // Read first and then changed, so that flag 14 is the single difference from the sender's
    // usual support info. Without it the writer leaves out the port-group element altogether and
    // still returns 0.
    s->GetProcessorSupportInfo(sup);
    sup.flags[14] = false;
    s->SetProcessorSupportInfo(sup);
    QDomDocument doc;
    QDomElement section = doc.createElement("OutputParamsXmlRoot");
    doc.appendChild(section);
    EXPECT_EQ(P()->SaveOutputParam(doc, s, &section), 0u);
    const QDomElement areas = section.firstChildElement("OutNetPortParamXmlRoot");
    EXPECT_EQ(Text(areas, "OutNetPortAreaCount"), "2");
    const QDomElement a0 = areas.firstChildElement("OutNetPortAreaBase0");
    EXPECT_EQ(Text(a0, "OutNetPortAreaX"), "-8");
    EXPECT_EQ(Text(a0, "OutNetPortAreaY"), "30");
    EXPECT_EQ(Text(a0, "OutNetPortAreaWidth"), "960");
    EXPECT_EQ(Text(a0, "OutNetPortAreaHeight"), "540");
    const QDomElement a1 = areas.firstChildElement("OutNetPortAreaBase1");
    EXPECT_EQ(Text(a1, "OutNetPortAreaY"), "9");
    EXPECT_EQ(Text(a1, "OutNetPortAreaHeight"), "50");
    EXPECT_TRUE(section.firstChildElement("OutPortGroupAdjBrightParamXmlRoot").isNull())
        << "no port-brightness support";

    QDomDocument in;
    // The count of 3 exceeds the two ports of the sender, and the element for area 1 is missing.
    // One read thus covers three cases: a port that is replaced, one that is skipped and one
    // beyond the port count.
    ASSERT_TRUE(in.setContent(
        QString("<OutputParamsXmlRoot><OutNetPortParamXmlRoot><OutNetPortAreaCount>3"
                "</OutNetPortAreaCount><OutNetPortAreaBase0><OutNetPortAreaX>1</OutNetPortAreaX>"
                "<OutNetPortAreaY>2</OutNetPortAreaY><OutNetPortAreaWidth>3</OutNetPortAreaWidth>"
                "<OutNetPortAreaHeight>4</OutNetPortAreaHeight></OutNetPortAreaBase0>"
                "<OutNetPortAreaBase2><OutNetPortAreaX>10</OutNetPortAreaX>"
                "<OutNetPortAreaY>20</OutNetPortAreaY><OutNetPortAreaWidth>30</OutNetPortAreaWidth>"
                "<OutNetPortAreaHeight>40</OutNetPortAreaHeight></OutNetPortAreaBase2>"
                "</OutNetPortParamXmlRoot></OutputParamsXmlRoot>")));
    QDomElement root = in.documentElement();
    // The nonzero code reports the missing group part, but the areas read before it are already in
    // the sender. A caller must not take this code to mean that nothing was changed.
    EXPECT_EQ(P()->LoadOutputParam(in, &root, s), 0x80000008u) << "no group part";
    // X 1, Y 2, width 3 and height 4 give the inclusive far corner (3, 5), since 1 + 3 - 1 = 3 and
    // 2 + 4 - 1 = 5. The third port gets (39, 59) by the same sum.
    EXPECT_EQ(s->GetPort(0)->m_portArea, QRect(QPoint(1, 2), QPoint(3, 5)));
    EXPECT_EQ(s->GetPort(1)->m_portArea, QRect(QPoint(7, 9), QPoint(106, 58))) << "kept";
    EXPECT_EQ(s->GetPort(2)->m_portArea, QRect(QPoint(10, 20), QPoint(39, 59)));
    // Storing an area in a port beyond the count does not raise the count.
    EXPECT_EQ(s->GetPortCount(), 2);
    SPortGroupParam after;
    s->GetPortGroupInfo(after);
    EXPECT_EQ(after.validCount, 1);
    EXPECT_EQ(after.groups[0].brightness, 321);
}

// Feeds values that are out of range, malformed or missing through one record and fixes what each
// becomes. These conversions decide how existing files are read, so a stricter parser would change
// their meaning.
TEST_F(ProcessorParamTest, SectionReaderConversions) {
    CSender* s = AddSender(kType, 4);
    Read(s,
         "<groupParamRoot><groupParamGroupVaildCount>1</groupParamGroupVaildCount>"
         "<groupParamRootBase1><outputSpliceInfoParamRoot1/><outputLayerParamRoot1>"
         "<outputLayerParamRootBase1><outputLayerX>037777777766</outputLayerX>"
         "<outputLayerWidth>08</outputLayerWidth></outputLayerParamRootBase1>"
         "</outputLayerParamRoot1><outputBrightColorParmXmlRoot1><outputBrightColorBright>-150"
         "</outputBrightColorBright><outputBrightColorGreen>256</outputBrightColorGreen>"
         "</outputBrightColorParmXmlRoot1></groupParamRootBase1></groupParamRoot>"
         "<DeviceSetParamsXmlRoot><DeviceSetParamsCurGenlockFreq>-1</DeviceSetParamsCurGenlockFreq>"
         "<DeviceSetParamsCurGenlockState>2</DeviceSetParamsCurGenlockState>"
         "</DeviceSetParamsXmlRoot><DeviceSetParamsMultiRoot><DeviceSetParamsFrequencyFlag>256"
         "</DeviceSetParamsFrequencyFlag><DeviceSetParamsFrameCount>-1</DeviceSetParamsFrameCount>"
         "<DeviceSetParamsFrameData0><DeviceSetParamsFrameRlabel>70000</DeviceSetParamsFrameRlabel>"
         "</DeviceSetParamsFrameData0></DeviceSetParamsMultiRoot>"
         "<Set3DParam><Set3DbRightFirt>2</Set3DbRightFirt></Set3DParam>"
         "<ColorCurveParamRoot><BoardCount>2</BoardCount></ColorCurveParamRoot>"
         "<inputParamXmlRoot><inputBoardCardCount>1</inputBoardCardCount>"
         "<inputBoardOneCardParmXmlRootBase1><inputBoardVideoCountOnCard>1"
         "</inputBoardVideoCountOnCard><inputBoardOneVideoParmXmlRootBase1>"
         "<inputVideoCropParamXmlRoot><inputVideoCropX>70000</inputVideoCropX>"
         "</inputVideoCropParamXmlRoot></inputBoardOneVideoParmXmlRootBase1>"
         "</inputBoardOneCardParmXmlRootBase1></inputParamXmlRoot>");
    // The canvas element is present but empty, so both sizes read as 0, and an empty canvas is
    // replaced by 1920 x 1080. Leaving out the element altogether would instead stop the group
    // reader.
    EXPECT_EQ(s->GetCanvasSize(), QSize(1920, 1080)) << "0 x 0";
    std::vector<SLayerWndParam> layers(LAYER_WND_COUNT);
    s->GetLayerInfo(layers.data());
    EXPECT_EQ(layers[0].rect.x(), -10);
    EXPECT_EQ(layers[0].rect.width(), 0) << "a digit 8 makes the value 0";
    // -150 divided by 100 is cut toward zero and gives -1. By the same rule 8050 gives 80 further
    // down.
    EXPECT_EQ(s->GetBrightness(), -1);
    // The green part of 256 lies outside the 0 to 255 that QColor accepts. The colour is stored as
    // invalid and is not clamped to 255.
    EXPECT_FALSE(s->GetCurColorRGB().isValid());
    SVSyncParam v;
    s->GetVSyncInfo(v);
    // The genlock frequency is cut to 16 unsigned bits, so -1 becomes 65535. The state of 2 counts
    // as true, because any value other than 0 does.
    EXPECT_EQ(v.genlockFreq, 65535);
    EXPECT_TRUE(v.bGenlock);
    SFrequencyFrameMultiParam m;
    s->GetFrequencyFrameMultiParam(&m);
    // The flag and the frame count keep their low 8 bits: 256 becomes 0 and -1 becomes 255. The
    // label keeps 16 bits, and 70000 - 65536 = 4464.
    EXPECT_EQ(m.frequencyFlag, 0);
    EXPECT_EQ(m.frameCount, 255);
    EXPECT_EQ(m.frames[0].rLabel, 4464);
    Sender3D d3;
    s->Get3D(d3);
    EXPECT_FALSE(d3.bRightFirst) << "right eye first";
    QList<SInputVideoColorCurveParam> curves;
    s->GetColorCurveParams(curves);
    EXPECT_TRUE(curves.isEmpty()) << "\"BoardCount\" is not the curve count";
    QList<SInputVideoParam> inputs;
    s->GetInputVideoInfo(inputs);
    ASSERT_EQ(inputs.size(), 1);
    EXPECT_EQ(inputs[0].cropX, 4464);
    EXPECT_EQ(inputs[0].videoCardSlot, 0) << "a present crop sub-section sets the identity";
    // The signal element that would hold the source type is missing, so the type stays at -1,
    // unlike the crop X, which was present and wrapped to 4464.
    EXPECT_EQ(inputs[0].sourceType, -1);
    Read(s,
         "<groupParamRoot><groupParamGroupVaildCount>1</groupParamGroupVaildCount>"
         "<groupParamRootBase1><outputSpliceInfoParamRoot1/><outputLayerParamRoot1/>"
         "<outputBrightColorParmXmlRoot1><outputBrightColorBright>8050"
         "</outputBrightColorBright></outputBrightColorParmXmlRoot1></groupParamRootBase1>"
         "</groupParamRoot><DeviceSetParamsMultiRoot><DeviceSetParamsFrequencyFlag>-1"
         "</DeviceSetParamsFrequencyFlag></DeviceSetParamsMultiRoot>");
    EXPECT_EQ(s->GetBrightness(), 80);
    s->GetFrequencyFrameMultiParam(&m);
    EXPECT_EQ(m.frequencyFlag, 255);
    EXPECT_EQ(CProjectData::GetColorStr(3), "ColorWrite");
    // There are four colour prefixes, with indexes 0 to 3. An index past the last gives an empty
    // string.
    EXPECT_EQ(CProjectData::GetColorStr(4), "");
}

// More split lines than the record holds cost the split lines only, both
// when written and when read; the colour and other sections after them stay.
// The counts name the elements read: card 3 of 3 is read without card 2,
// card 4 and video 2 of card 1 lie beyond their counts and are ignored.
TEST_F(ProcessorParamTest, InputElementsBeyondTheirCountsAreIgnored) {
    CSender* s = AddSender(kType, 4);
    auto video = [](int n, const QString& name) {
        return QString(
                   "<inputBoardOneVideoParmXmlRootBase%1><inputVideoRenameParamXmlRoot>"
                   "<inputVideoRenameName>%2</inputVideoRenameName></inputVideoRenameParamXmlRoot>"
                   "</inputBoardOneVideoParmXmlRootBase%1>")
            .arg(n)
            .arg(name);
    };
    // The video count is placed after the videos on purpose. The reader must find it by name,
    // because a reader that went by position would not know the count when it reached them.
    auto card = [](int k, int count, const QString& videos) {
        return QString(
                   "<inputBoardOneCardParmXmlRootBase%1>%3<inputBoardVideoCountOnCard>%2"
                   "</inputBoardVideoCountOnCard></inputBoardOneCardParmXmlRootBase%1>")
            .arg(k)
            .arg(count)
            .arg(videos);
    };
    // Names are the only content, so the resulting list shows directly which elements were read.
    // The gap at card 2 adds no empty entry: the names go straight from c1v1 to c3v1.
    Read(s, "<inputParamXmlRoot><inputBoardCardCount>3</inputBoardCardCount>" +
                card(1, 1, video(1, "c1v1") + video(2, "c1v2")) +
                card(3, 2, video(1, "c3v1") + video(2, "c3v2")) + card(4, 1, video(1, "c4v1")) +
                "</inputParamXmlRoot>");
    QList<SInputVideoParam> inputs;
    s->GetInputVideoInfo(inputs);
    QStringList names;
    for (const SInputVideoParam& v : inputs) names << v.name;
    EXPECT_EQ(names, (QStringList{"c1v1", "c3v1", "c3v2"}));
}

TEST_F(ProcessorParamTest, TooManySplitLinesCostOnlyTheSplitLines) {
    CSender* s = AddProcessor();
    SCuttingLineParam lines;
    // A count of 33 is more than the record can hold. The writer leaves the split-line element
    // empty but still in its place, so the order of the group's children does not change.
    lines.vCount = 33;
    s->SetCuttingLineInfo(lines);
    Prepare({0});
    const QDomElement g = Export()
                              .firstChildElement("Processor_1")
                              .firstChildElement("groupParamRoot")
                              .firstChildElement("groupParamRootBase1");
    EXPECT_EQ(ChildNames(g),
              (QStringList{"outputSpliceInfoParamRoot1", "outputLayerParamRoot1",
                           "outputSpiltLineParamRoot1", "outputBrightColorParmXmlRoot1",
                           "outputExactColorParmXmlRoot1", "outputOtherParamXmlRoot1"}));
    EXPECT_TRUE(ChildNames(g.firstChildElement("outputSpiltLineParamRoot1")).isEmpty());

    CSender* t = AddSender(kType, 4);
    // Split lines are set beforehand so that the test can tell "left alone" from "cleared". A
    // count of 40 in the file is refused as a whole: the old count of 1 and the position 7 stay,
    // and the count is not cut down to the maximum.
    SCuttingLineParam kept;
    kept.hCount = 1;
    kept.hPos[0] = 7;
    t->SetCuttingLineInfo(kept);
    t->SetFadeTime(1);
    Read(t,
         "<groupParamRoot><groupParamGroupVaildCount>1</groupParamGroupVaildCount>"
         "<groupParamRootBase1><outputSpliceInfoParamRoot1/><outputLayerParamRoot1/>"
         "<outputSpiltLineParamRoot1><outputSpiltLineHLineCount>40</outputSpiltLineHLineCount>"
         "</outputSpiltLineParamRoot1><outputBrightColorParmXmlRoot1><outputBrightColorBright>"
         "8050</outputBrightColorBright></outputBrightColorParmXmlRoot1>"
         "<outputOtherParamXmlRoot1><outputOtherParamFadeTime>300</outputOtherParamFadeTime>"
         "</outputOtherParamXmlRoot1></groupParamRootBase1></groupParamRoot>");
    SCuttingLineParam read;
    t->GetCuttingLineInfo(read);
    EXPECT_EQ(read.hCount, 1) << "no split lines applied";
    EXPECT_EQ(read.hPos[0], 7);
    // Brightness and fade time come after the refused element in the file. Their new values show
    // that the reader went on.
    EXPECT_EQ(t->GetBrightness(), 80);
    EXPECT_EQ(t->GetFadeTime(), 300);
}

// Regression: counts from the file were followed past the records.
TEST_F(ProcessorParamTest, CountsAreHeldToTheRecords) {
    CSender* s = AddSender(kType, 4);
    // Builds 25 points, (0, 1) to (24, 1), five more than a curve can hold. The x of each point
    // equals its index, so the last one kept can be recognised.
    QString points;
    for (int j = 0; j < 25; ++j)
        points += QString("<PointX%1>%1</PointX%1><PointY%1>1</PointY%1>").arg(j);
    Read(s,
         "<OutputParamsXmlRoot><OutNetPortParamXmlRoot/><OutPortGroupAdjBrightParamXmlRoot>"
         "<OutPortGroupAdjBrightGroupCount>40</OutPortGroupAdjBrightGroupCount>"
         "</OutPortGroupAdjBrightParamXmlRoot></OutputParamsXmlRoot>"
         "<ColorCurveParamRoot><boardCount>2000000000</boardCount><ColorCurveBoard0><Red>"
         "<AdjPointCount>25</AdjPointCount>" +
             points +
             "</Red><Green><AdjPointCount>-2</AdjPointCount><PointX0>5</PointX0>"
             "</Green></ColorCurveBoard0></ColorCurveParamRoot>"
             "<ColorCubeParamRoot><BoardCount>2000000000</BoardCount></ColorCubeParamRoot>"
             "<inputParamXmlRoot><inputBoardCardCount>2000000000</inputBoardCardCount>"
             "</inputParamXmlRoot>");
    SPortGroupParam groups;
    s->GetPortGroupInfo(groups);
    // The group count of 40 is cut to 16, the number of groups in the record. This differs from
    // the split lines, where too large a count drops the whole part.
    EXPECT_EQ(groups.validCount, 16);
    QList<SInputVideoColorCurveParam> curves;
    s->GetColorCurveParams(curves);
    // The assertion protects the indexing below. The upper limit alone would also hold for an
    // empty list.
    ASSERT_FALSE(curves.isEmpty());
    EXPECT_LE(curves.size(), 1024);
    // The Red element fills curve 1 and Green fills curve 2. Of the 25 points 20 remain, so the
    // last is point 19 with the value (19, 1).
    EXPECT_EQ(curves[0].curves[1].count, 20);
    EXPECT_EQ(curves[0].curves[1].points[19], QPointF(19, 1));
    EXPECT_EQ(curves[0].curves[2].count, -2) << "a negative count stays as read";
    EXPECT_EQ(curves[0].curves[2].points[0], QPointF()) << "and reads no point";
    QList<SInputVideoColorCubeParam> cubes;
    s->GetColorCubeParams(cubes);
    EXPECT_LE(cubes.size(), 1024);
}

// A group element stops where its canvas or layer element is missing, and
// an absent other-parameter value keeps its setting.
TEST_F(ProcessorParamTest, GroupReaderStopsAndKeeps) {
    CSender* s = AddProcessor();
    // Cleared first, so that the fiber element read at the end of the test makes a visible change
    // from false to true.
    s->SetFiberout(false);
    auto group = [](const QString& content) {
        QDomDocument doc;
        EXPECT_TRUE(doc.setContent("<groupParamRootBase1>" + content + "</groupParamRootBase1>"));
        return doc;
    };
    const QString colour =
        "<outputBrightColorParmXmlRoot1><outputBrightColorBright>3000</outputBrightColorBright>"
        "</outputBrightColorParmXmlRoot1>";
    std::vector<SLayerWndParam> layers(LAYER_WND_COUNT);
    // The three cases run on one sender and build on each other. The first returns 1 before
    // anything changes. The second stores the canvas of 2000 x 900 and then stops at the missing
    // layers. The third finds both elements, empty, so the canvas takes its default, the layers
    // are cleared and the brightness becomes 3000 / 100 = 30. They cannot be reordered.
    const struct {
        QString content;
        uint32_t result;
        QSize canvas;
        int layerIndex, brightness;
    } cases[] = {
        {"<outputLayerParamRoot1/>" + colour, 1, QSize(3840, 1080), 10, 80},
        {"<outputSpliceInfoParamRoot1><outputSpliceInfoCanvasWidth>2000"
         "</outputSpliceInfoCanvasWidth><outputSpliceInfoCanvasHeight>900"
         "</outputSpliceInfoCanvasHeight></outputSpliceInfoParamRoot1>" +
             colour,
         1, QSize(2000, 900), 10, 80},
        {"<outputSpliceInfoParamRoot1/><outputLayerParamRoot1/>" + colour, 0, QSize(1920, 1080), 0,
         30},
    };
    for (const auto& c : cases) {
        QDomDocument doc = group(c.content);
        QDomElement e = doc.documentElement();
        EXPECT_EQ(P()->LoadOneGroupParam(doc, &e, 0, s), c.result) << c.content.toStdString();
        EXPECT_EQ(s->GetCanvasSize(), c.canvas);
        s->GetLayerInfo(layers.data());
        EXPECT_EQ(layers[0].layerIndex, c.layerIndex);
        EXPECT_EQ(s->GetBrightness(), c.brightness);
    }
    QDomDocument doc = group(
        "<outputSpliceInfoParamRoot1/><outputLayerParamRoot1/><outputOtherParamXmlRoot1>"
        "<outputOtherParamLowLatency>0</outputOtherParamLowLatency><outputOtherParamFiberOut>1"
        "</outputOtherParamFiberOut></outputOtherParamXmlRoot1>");
    QDomElement e = doc.documentElement();
    EXPECT_EQ(P()->LoadOneGroupParam(doc, &e, 0, s), 0u);
    EXPECT_EQ(s->GetFadeTime(), 500) << "no fade element: kept";
    // Low latency was on from AddProcessor. Turning it off shows that a present 0 is applied,
    // while the fade time, which has no element, keeps its 500.
    EXPECT_FALSE(s->IsLowLatency());
    EXPECT_TRUE(s->IsFiberout());
}

// The other-parameter element and the input crop follow their own flags.
TEST_F(ProcessorParamTest, GroupAndInputGates) {
    // The numbers in the first column are indexes into the support flags. The first row, with no
    // flag at all, fixes that the other-parameter element is then left out completely and not
    // written empty.
    const struct {
        std::vector<int> flags;
        QStringList other;
        bool crop;
    } cases[] = {{{}, {}, false},
                 {{28}, {"outputOtherParamFadeTime"}, false},
                 {{13}, {"outputOtherParamLowLatency"}, false},
                 {{28, 13}, {"outputOtherParamFadeTime", "outputOtherParamLowLatency"}, false},
                 {{19}, {}, true}};
    for (const auto& c : cases) {
        // A fresh project for each case makes the new processor sender 0 again, the index that
        // Prepare and Export rely on. It also keeps a flag from one case out of the next.
        QuarvelindData_Release();
        QuarvelindData_Init();
        CSender* s = AddProcessor();
        SSupportOptionsInfo sup;
        for (int f : c.flags) sup.flags[f] = true;
        s->SetProcessorSupportInfo(sup);
        Prepare({0});
        const QDomElement p = Export().firstChildElement("Processor_1");
        const QDomElement g =
            p.firstChildElement("groupParamRoot").firstChildElement("groupParamRootBase1");
        SCOPED_TRACE(c.other.join(",").toStdString());
        const QDomElement other = g.firstChildElement("outputOtherParamXmlRoot1");
        EXPECT_EQ(other.isNull(), c.other.isEmpty());
        EXPECT_EQ(ChildNames(other), c.other);
        const QDomElement video = p.firstChildElement("inputParamXmlRoot")
                                      .firstChildElement("inputBoardOneCardParmXmlRootBase1")
                                      .firstChildElement("inputBoardOneVideoParmXmlRootBase1");
        // If the video itself were missing, the crop lookup would also come back null and the
        // cases without crop would pass for the wrong reason.
        ASSERT_FALSE(video.isNull());
        EXPECT_EQ(!video.firstChildElement("inputVideoCropParamXmlRoot").isNull(), c.crop);
    }
}

// Reading replaces what the file carries and keeps what it does not: the
// VSync values the section does not hold, and nothing of the groups the
// file does not list.
TEST_F(ProcessorParamTest, RecordsReplacedWholeOrInPart) {
    CSender* s = AddProcessor();
    SVSyncParam v;
    s->GetVSyncInfo(v);
    // The field can hold more than the file can. 70000 goes out as 70000 - 65536 = 4464, the
    // counterpart of the cut made on reading.
    v.genlockFreq = 70000;
    v.currentFreqFineValid = true;
    v.currentFreqFine = 599400;
    s->SetVSyncInfo(v);
    Prepare({0});
    EXPECT_EQ(
        Text(Export().firstChildElement("Processor_1").firstChildElement("DeviceSetParamsXmlRoot"),
             "DeviceSetParamsCurGenlockFreq"),
        "4464");
    // The VSync section is present but empty, so the values it would carry become 0 and do not
    // keep their old setting. The group count of 1 has no group element behind it, which leaves
    // both groups blank.
    Read(s,
         "<DeviceSetParamsXmlRoot/><OutputParamsXmlRoot><OutNetPortParamXmlRoot/>"
         "<OutPortGroupAdjBrightParamXmlRoot><OutPortGroupAdjBrightGroupCount>1"
         "</OutPortGroupAdjBrightGroupCount></OutPortGroupAdjBrightParamXmlRoot>"
         "</OutputParamsXmlRoot>");
    s->GetVSyncInfo(v);
    EXPECT_EQ(v.source, 0);
    EXPECT_EQ(v.chosen.slotNumber, 0);
    EXPECT_FALSE(v.bGenlock);
    EXPECT_EQ(v.currentSource, 3) << "not carried: kept";
    EXPECT_TRUE(v.currentFreqFineValid);
    EXPECT_EQ(v.currentFreqFine, 599400);
    SPortGroupParam groups;
    s->GetPortGroupInfo(groups);
    EXPECT_EQ(groups.validCount, 1);
    EXPECT_EQ(groups.groups[0].brightness, 0) << "listed without values";
    EXPECT_EQ(groups.groups[1].brightness, 0) << "not listed: all zero";
    EXPECT_EQ(groups.groups[1].name, "");
    EXPECT_EQ(groups.groups[1].portFlags[0], 0);
}

// A right-eye entry without its layer-signal element keeps the source type
// of its right-eye number; with one, the element's wins.
TEST_F(ProcessorParamTest, RightEyeNumbersAndLayerSignals) {
    // The right-eye numbers count from 1 and the layer signals from 0. RightNumber1 and
    // layerRightSignal0 therefore meet in entry 0, where the signal's 7 replaces the 3.
    // RightNumber3 and RightNumber8 land in entries 2 and 7, which have no signal element.
    CSender* s = AddProcessor();
    Read(s,
         "<Set3DParam><Set3DRightEyeOffset><RightNumber1>3</RightNumber1><RightNumber3>5"
         "</RightNumber3><RightNumber8>9</RightNumber8></Set3DRightEyeOffset>"
         "<layerRightSignal0><sourceType>7</sourceType><slotNum>2</slotNum></layerRightSignal0>"
         "</Set3DParam>");
    Sender3D d3;
    s->Get3D(d3);
    EXPECT_EQ(d3.right[0].sourceType, 7);
    EXPECT_EQ(d3.right[0].slotNumber, 2);
    EXPECT_EQ(d3.right[2].sourceType, 5);
    EXPECT_EQ(d3.right[2].slotNumber, 0);
    EXPECT_EQ(d3.right[7].sourceType, 9);
    EXPECT_TRUE(d3.bRightFirst) << "no eye-order element: left eye first";
}

// By address the text of address 0 matches nothing, even a prepared
// processor whose address is 0.
TEST_F(ProcessorParamTest, AddressZeroNeverMatches) {
    // "0" and "00" are zero as written, and "08" becomes zero because 8 is no octal digit. An
    // unreadable address must not be taken for that of a processor whose address was never set.
    for (const char* ip : {"0", "00", "08"}) {
        QuarvelindData_Release();
        QuarvelindData_Init();
        m_messages.clear();
        CSender* s = AddSender(kType, 4, 0);
        Prepare({0}, true);
        EXPECT_FALSE(P()->ImportMutiProcessorParam(
            File(Header(1, true),
                 Record(1, ip,
                        "<OtherParam><AdvancedParam><FadeTime>9</FadeTime></AdvancedParam>"
                        "</OtherParam>")),
            QUuid()))
            << ip;
        EXPECT_EQ(m_messages, QStringList{kNotFound.arg("1")}) << ip;
        EXPECT_EQ(s->GetFadeTime(), 0) << ip;
    }
}

// The processor's own advanced values and the signal-abnormal switch each
// follow one flag; a "bSpecifyIP" other than 0 asks for matching by address.
TEST_F(ProcessorParamTest, AdvancedGatesAndTheAddressSwitch) {
    // Each row turns on a single flag, and then the elements of all rows are searched for. Finding
    // exactly one name shows both that the flag brings its own element and that it brings none of
    // the others.
    const struct {
        int flag;
        const char* element;  // under "AdvancedParam", or the record for 25
    } cases[] = {{32, "outputOtherParamBlackFade"},     {33, "outputOtherParamWorkMode"},
                 {34, "outputOtherParamFiberWorkMode"}, {35, "outputOtherParamHDMIOutput"},
                 {36, "outputOtherParamHotBackup"},     {25, "DeviceOtherParamsXmlRoot"}};
    for (const auto& c : cases) {
        QuarvelindData_Release();
        QuarvelindData_Init();
        CSender* s = AddProcessor();
        SSupportOptionsInfo sup;
        sup.flags[c.flag] = true;
        s->SetProcessorSupportInfo(sup);
        Prepare({0});
        const QDomElement p = Export().firstChildElement("Processor_1");
        const QDomElement adv =
            p.firstChildElement("OtherParam").firstChildElement("AdvancedParam");
        QStringList found;
        for (const auto& d : cases) {
            // The element of flag 25 sits directly in the record and the others sit under
            // AdvancedParam. Looking in both places lets one loop serve every row.
            if (!adv.firstChildElement(d.element).isNull() ||
                !p.firstChildElement(d.element).isNull())
                found << d.element;
        }
        EXPECT_EQ(found, QStringList{c.element}) << c.flag;
    }
    m_messages.clear();
    // The processor left from the last round is sender 0, so this one is sender 1. Its address 5
    // is the "05" of the record.
    AddSender(kType, 4, 5);
    Prepare({1}, true);
    EXPECT_TRUE(P()->ImportMutiProcessorParam(
        File("<CheckValue>1</CheckValue><bSpecifyIP>2</bSpecifyIP><ProcessorCount>1"
             "</ProcessorCount>",
             Record(1, "05")),
        QUuid()));
    EXPECT_TRUE(m_messages.isEmpty());
}

// The small XML helpers the sections share.
TEST_F(ProcessorParamTest, SubNodeByTextAndAttribute) {
    QDomDocument doc;
    // The comment node holding y must be passed over, since the search looks at elements. Element
    // b matches through the text of its child c, because the text of an element includes that of
    // its descendants, and it comes before d.
    ASSERT_TRUE(doc.setContent(QString("<R><a>x</a><!--y--><b><c>y</c></b><d>y</d></R>")));
    QDomElement root = doc.documentElement();
    QDomNode node;
    EXPECT_TRUE(P()->GetSubNode(&root, "y", node));
    EXPECT_EQ(node.toElement().tagName(), "b") << "the first child whose text is y";
    EXPECT_FALSE(P()->GetSubNode(&root, "z", node));
    EXPECT_TRUE(node.isNull());
    // The node is filled first so that the call with a null parent has something to clear. A
    // failed search must not leave the result of an earlier one behind.
    node = root;
    EXPECT_FALSE(P()->GetSubNode(nullptr, "x", node));
    EXPECT_TRUE(node.isNull());
    P()->InsertNodeAttribute(root, "k", "v");
    EXPECT_EQ(root.attribute("k"), "v");
}

// Regression: input and group names holding a control character or a
// non-character were written as they stood: the file was no XML, or one the
// import refuses.
TEST_F(ProcessorParamTest, NamesHoldOnlyWhatXmlCan) {
    // Two control characters, a non-character and half of a surrogate pair. XML 1.0 allows none of
    // them, not even as a character reference, so they can only be dropped.
    for (const ushort odd : {ushort(0x01), ushort(0x1F), ushort(0xFFFE), ushort(0xD800)}) {
        QuarvelindData_Release();
        QuarvelindData_Init();
        CSender* s = AddProcessor();
        const QString name = "a" + QString(QChar(odd)) + "b";
        SPortGroupParam groups;
        s->GetPortGroupInfo(groups);
        groups.groups[0].name = name;
        s->SetPortGroupInfo(groups);
        QList<SInputVideoParam> inputs;
        s->GetInputVideoInfo(inputs);
        inputs[0].name = name;
        s->SetInputVideoInfo(inputs);
        Prepare({0});
        SCOPED_TRACE(odd);
        Export();  // xmllint must pass
        // Both names are wiped before the import, so the "ab" found afterwards must come from the
        // file and cannot be what the sender still held.
        s->SetPortGroupInfo(SPortGroupParam());
        s->SetInputVideoInfo({});
        EXPECT_TRUE(P()->ImportMutiProcessorParam(Path("out.vp"), QUuid()));
        s->GetPortGroupInfo(groups);
        EXPECT_EQ(groups.groups[0].name, "ab");
        s->GetInputVideoInfo(inputs);
        ASSERT_EQ(inputs.size(), 3);
        EXPECT_EQ(inputs[1].name, "ab") << "cards in slot order: slot 3's first input";
    }
}

// The multiplication section field by field: each value in its own element,
// in the order of the layout, all ten frames whatever the count says; read
// back, each element into its own field from an all-zero block.
TEST_F(ProcessorParamTest, MultiplicationSectionKeepsEveryFieldInItsOwnElement) {
    CSender* s = AddSender(kType, 4);
    SFrequencyFrameMultiParam m;
    m.frequencyFlag = 1, m.frequencySetting = 2, m.frequencyCount = 3;
    m.frameFlag = 4, m.frameCount = 2;
    // Every field has its own range of numbers, so a swap of two elements or two frames shows.
    // Frame 3, for example, holds 13, 23, 1003, 2003, 60003, -103 and 303. The values from 60000
    // up would turn negative in a signed 16-bit field.
    for (int i = 0; i < 10; ++i)
        m.frames[i] = {uint8_t(10 + i),
                       uint8_t(20 + i),
                       uint16_t(1000 + i),
                       uint16_t(2000 + i),
                       uint16_t(60000 + i),
                       -100 - i,
                       300 + i};
    s->SetFrequencyFrameMultiParam(&m);
    QDomDocument doc;
    QDomElement parent = doc.createElement("Processor_0");
    doc.appendChild(parent);
    EXPECT_EQ(P()->SaveMultiParam(doc, &parent, s), 0u);

    // The text the layout gives, worked out element by element.
    QString want =
        "<Processor_0><DeviceSetParamsMultiRoot>"
        "<DeviceSetParamsFrequencyFlag>1</DeviceSetParamsFrequencyFlag>"
        "<DeviceSetParamsFrequencySetting>2</DeviceSetParamsFrequencySetting>"
        "<DeviceSetParamsFrequencyCount>3</DeviceSetParamsFrequencyCount>"
        "<DeviceSetParamsFrameFlag>4</DeviceSetParamsFrameFlag>"
        "<DeviceSetParamsFrameCount>2</DeviceSetParamsFrameCount>";
    for (int i = 0; i < 10; ++i) {
        want += QString(
                    "<DeviceSetParamsFrameData%1>"
                    "<DeviceSetParamsFrameNum>%2</DeviceSetParamsFrameNum>"
                    "<DeviceSetParamsFrameSetting>%3</DeviceSetParamsFrameSetting>"
                    "<DeviceSetParamsFrameRlabel>%4</DeviceSetParamsFrameRlabel>"
                    "<DeviceSetParamsFrameGlabel>%5</DeviceSetParamsFrameGlabel>"
                    "<DeviceSetParamsFrameBlabel>%6</DeviceSetParamsFrameBlabel>"
                    "<DeviceSetParamsFrameXlabel>%7</DeviceSetParamsFrameXlabel>"
                    "<DeviceSetParamsFrameYlabel>%8</DeviceSetParamsFrameYlabel>"
                    "</DeviceSetParamsFrameData%1>")
                    .arg(i)
                    .arg(10 + i)
                    .arg(20 + i)
                    .arg(1000 + i)
                    .arg(2000 + i)
                    .arg(60000 + i)
                    .arg(-100 - i)
                    .arg(300 + i);
    }
    want += "</DeviceSetParamsMultiRoot></Processor_0>";
    // An indent of -1 makes Qt write the tree without added white space, and the removal takes out
    // any line break left. The comparison then depends on elements, order and values alone.
    EXPECT_EQ(doc.toString(-1).remove('\n'), want);

    // Read into a sending card: every element into its field.
    CSender* card = AddSender(50, 2);
    QDomElement root = parent.firstChildElement("DeviceSetParamsMultiRoot");
    EXPECT_EQ(P()->LoadMultiParam(doc, root, card), 0u);
    SFrequencyFrameMultiParam r;
    card->GetFrequencyFrameMultiParam(&r);
    EXPECT_EQ(r.frequencyFlag, 1);
    EXPECT_EQ(r.frequencySetting, 2);
    EXPECT_EQ(r.frequencyCount, 3);
    EXPECT_EQ(r.frameFlag, 4);
    EXPECT_EQ(r.frameCount, 2);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.frames[i].frameNum, 10 + i);
        EXPECT_EQ(r.frames[i].setting, 20 + i);
        EXPECT_EQ(r.frames[i].rLabel, 1000 + i);
        EXPECT_EQ(r.frames[i].gLabel, 2000 + i);
        EXPECT_EQ(r.frames[i].bLabel, 60000 + i);
        EXPECT_EQ(r.frames[i].xLabel, -100 - i);
        EXPECT_EQ(r.frames[i].yLabel, 300 + i);
    }
}

// The block is the video processor's for a video processor and the sender's
// own for any other class; a read replaces it whole, a value missing from
// the section becoming 0.
TEST_F(ProcessorParamTest, MultiplicationBlockOfEachClassAndItsWholeReplacement) {
    CSender* s = AddSender(kType, 4);
    SFrequencyFrameMultiParam m;
    m.frequencyFlag = 1, m.frameCount = 3;
    m.frames[9].yLabel = 7;
    s->SetFrequencyFrameMultiParam(&m);
    SFrequencyFrameMultiParam r;
    // Changing the class switches which block the getter returns and does not copy or clear either
    // one. Class 2 sees an untouched block of zeros, and back in class 4 the values set before are
    // still there.
    s->SetDeviceClass(2);
    s->GetFrequencyFrameMultiParam(&r);
    EXPECT_EQ(r.frequencyFlag, 0) << "the sender's own block";
    s->SetDeviceClass(4);
    s->GetFrequencyFrameMultiParam(&r);
    EXPECT_EQ(r.frequencyFlag, 1) << "the processor's block";

    QDomDocument doc;
    ASSERT_TRUE(
        doc.setContent(QString("<DeviceSetParamsMultiRoot><DeviceSetParamsFrameFlag>1"
                               "</DeviceSetParamsFrameFlag><DeviceSetParamsFrameData10>"
                               "<DeviceSetParamsFrameNum>5</DeviceSetParamsFrameNum>"
                               "</DeviceSetParamsFrameData10></DeviceSetParamsMultiRoot>")));
    QDomElement root = doc.documentElement();
    P()->LoadMultiParam(doc, root, s);
    s->GetFrequencyFrameMultiParam(&r);
    EXPECT_EQ(r.frameFlag, 1);
    EXPECT_EQ(r.frequencyFlag, 0);
    EXPECT_EQ(r.frameCount, 0);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.frames[i].frameNum, 0);
        EXPECT_EQ(r.frames[i].yLabel, 0);
    }

    // The first element of a name counts; a frame's value outside its frame
    // element is not the frame's.
    ASSERT_TRUE(doc.setContent(QString(
        "<DeviceSetParamsMultiRoot><DeviceSetParamsFrameCount>6</DeviceSetParamsFrameCount>"
        "<DeviceSetParamsFrameCount>9</DeviceSetParamsFrameCount>"
        "<DeviceSetParamsFrameNum>4</DeviceSetParamsFrameNum><DeviceSetParamsFrameData3>"
        "<DeviceSetParamsFrameXlabel>-7</DeviceSetParamsFrameXlabel></DeviceSetParamsFrameData3>"
        "<DeviceSetParamsFrameData3><DeviceSetParamsFrameXlabel>8</DeviceSetParamsFrameXlabel>"
        "</DeviceSetParamsFrameData3></DeviceSetParamsMultiRoot>")));
    // setContent has replaced the tree, so the root must be fetched again. The old element still
    // refers to the previous document.
    root = doc.documentElement();
    P()->LoadMultiParam(doc, root, s);
    s->GetFrequencyFrameMultiParam(&r);
    EXPECT_EQ(r.frameCount, 6);
    // Of the two elements for frame 3 the first wins, giving -7 and not 8, just as the first frame
    // count of 6 wins over 9. The frame number of 4 lies directly in the section, and frame 0 must
    // not pick it up.
    EXPECT_EQ(r.frames[3].xLabel, -7);
    EXPECT_EQ(r.frames[0].frameNum, 0);
}

}  // namespace
