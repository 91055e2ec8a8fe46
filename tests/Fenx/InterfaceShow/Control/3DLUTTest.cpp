// The 3D LUT page offscreen: a ".cube" import and the device writes it
// makes, with their pauses, the reset that sends the last table again
// switched off, the strength slider and field, the switch, the locked page,
// the names in GBK, and the processed preview pictures.
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTimer>
#include <cstring>

#include "3DLUT.h"
#include "3DLUTFile.h"
#include "3DLUTPreview.h"
#include "AdvColorAdjWidget.h"
#include "AdvColorItemBtn.h"
#include "ConfigData.h"
#include "ControlFixture.h"
#include "CubeGenerator.h"
#include "CustomComboBox.h"
#include "CustomGroupBox.h"
#include "CustomImageButton.h"
#include "CustomLabel.h"
#include "CustomLineEdit.h"
#include "CustomSwitchButton.h"

using namespace controltest;

namespace {

constexpr int kZClass = 2;
constexpr int kVClass = 4;
constexpr int kBoard = 113;

class Lut : public CControlFixture {
protected:
    void SetUp() override {
        CControlFixture::SetUp();
        AnswerBoxesAndFileDialogs();
        control::SetPauseHook([this](int ms) {
            sender.calls << QString("Pause(%1)").arg(ms);
            for (const QPointer<CCustomProgressbar>& bar : bars)
                if (bar) barLabels.insert(bar->labelText());
        });
        CCustomProgressbar::SetCreateHook([this](CCustomProgressbar* bar) { bars << bar; });
    }
    void TearDown() override {
        CCustomProgressbar::SetCreateHook(nullptr);
        CControlFixture::TearDown();
    }
    // A Z sender with one 3D LUT record on board 113, which is selected.
    CSender* AddZ(int depth = 8) {
        sender.senderZ = true;
        CSender* s = AddSender();
        s->SetDeviceClass(kZClass);
        s->SetColorDepth(depth);
        SInputVideo3DLUTParam r;
        r.pos.slotNumber = kBoard;
        s->Set3DLUTData({r});
        s->SetSelSubBoardIndex(kBoard, kBoard);
        sender.subBoards[0] = {kBoard};
        return s;
    }
    // A video processor with records for inputs 0 and 1 of slot 2; input 1
    // (source type 5) is selected.
    CSender* AddV() {
        sender.processorV = true;
        CSender* s = AddSender();
        s->SetDeviceClass(kVClass);
        s->SetColorDepth(10);
        QList<SInputVideo3DLUTParam> list;
        for (int source : {0, 1}) {
            SInputVideo3DLUTParam r;
            r.pos.slotNumber = 2;
            r.pos.sourceIndex = source;
            list << r;
        }
        s->Set3DLUTData(list);
        SFakeInput a;
        a.pos = {2, 17, 0, 5, 0};
        SFakeInput b;
        b.pos = {2, 17, 0, 5, 1};
        feedstage.inputs[0] = {a, b};
        s->SetSelSubBoardIndex(2, 17);
        s->SetSelFeedstageIndex(1, 5);
        return s;
    }
    C3DLUT* Make() {
        MakeTree();
        SelectSenders({0});
        parent->show();
        page = new C3DLUT(parent.get());
        page->show();
        page->RefreshWindow();
        // The layout made at the first show takes effect.
        QCoreApplication::processEvents();
        Clear();
        return page;
    }
    void Clear() {
        sender.calls.clear();
        sender.lutNames.clear();
        sender.lutPackets.clear();
        boxes.clear();
    }
    CSender* S() { return Project().GetSender(0); }
    SInputVideo3DLUTParam* R() {
        int source = 0;
        int type = 0;
        if (sender.processorV) S()->GetSelFeedstageIndex(source, type);
        return S()->Get3DLUTData(S()->GetSelSubBoardIndex(), source);
    }
    QString Cube(int n = 17) {
        const QString path = dir.filePath(QString("gen%1.cube").arg(n));
        EXPECT_TRUE(GenerateCube(path, n)) << "python3 is needed";
        return path;
    }
    void Import(const QString& path) {
        filePath = path;
        page->BrowseButton()->click();
    }
    static QByteArray Bytes(const S3DLUTData& p, int from, int n) {
        return QByteArray(reinterpret_cast<const char*>(p.data) + from, n);
    }
    // The calls of one table send without a clear, as the fake logs them.
    static QStringList PlainTableSend(const QString& onOff, const QString& width,
                                      const QString& name) {
        QStringList out{onOff, "Pause(100)", width, name, "Pause(100)"};
        for (int n = 0; n < 33; ++n)
            out << QString("SetSender3DLUTData(0,%1,%2)").arg(n).arg(n == 32 ? 2 : 0)
                << "Pause(12)";
        return out;
    }
    static QImage Face(int i) {
        return QImage(QString(":/Control/3DLUT/side%1.svg").arg(i + 1))
            .convertToFormat(QImage::Format_ARGB32);
    }
    static QList<int> Rgb(QRgb p) { return {qRed(p), qGreen(p), qBlue(p)}; }

    QTemporaryDir dir;
    C3DLUT* page = nullptr;
    QList<QPointer<CCustomProgressbar>> bars;
    QSet<QString> barLabels;
};

// The face pictures hold the RGB cube's faces: a fixed component and the
// other two running across and down the picture.
TEST_F(Lut, FacePicturesAreTheCubeFaces) {
    struct SCase {
        int face;
        QList<int> topLeft;
        QList<int> bottomRight;
    };
    const SCase cases[] = {
        {0, {0, 0, 0}, {255, 255, 0}},     {1, {255, 255, 255}, {0, 255, 0}},
        {2, {255, 0, 255}, {255, 255, 0}}, {3, {0, 0, 255}, {0, 255, 0}},
        {4, {255, 0, 255}, {0, 0, 0}},     {5, {255, 0, 255}, {0, 255, 255}},
    };
    for (const SCase& c : cases) {
        const QImage img = Face(c.face);
        ASSERT_EQ(img.size(), QSize(80, 80)) << c.face;
        EXPECT_EQ(Rgb(img.pixel(0, 0)), c.topLeft) << c.face;
        EXPECT_EQ(Rgb(img.pixel(79, 79)), c.bottomRight) << c.face;
    }
    // side1: green across, red down; (40, 20) is green 129, red 65.
    EXPECT_EQ(Rgb(Face(0).pixel(40, 20)), (QList<int>{65, 129, 0}));
}

TEST_F(Lut, ControlsAndTheirFirstShow) {
    AddZ();
    C3DLUT* p = new C3DLUT(parent.get());
    EXPECT_EQ(p->Preview(), nullptr);  // made at the first show
    delete p;
    Make();
    ASSERT_NE(page->Preview(), nullptr);
    EXPECT_EQ(page->Preview()->size(), QSize(180, 180));
    ASSERT_NE(page->RotationTimer(), nullptr);
    EXPECT_EQ(page->RotationTimer()->interval(), 20);
    EXPECT_TRUE(page->RotationTimer()->isActive());
    page->RotationTimer()->stop();
    // Turned once by (320, 320, -336), then by (0, -1, -1) per tick; on a
    // slow run some ticks may already have passed.
    const int ticks = 320 - page->Preview()->YRot();
    EXPECT_GE(ticks, 0);
    EXPECT_EQ(page->Preview()->XRot(), 320);
    EXPECT_EQ(page->Preview()->ZRot(), -336 - ticks);
    QMetaObject::invokeMethod(page->RotationTimer(), "timeout");
    EXPECT_EQ(page->Preview()->YRot(), 319 - ticks);
    EXPECT_EQ(page->Preview()->ZRot(), -337 - ticks);
    EXPECT_EQ(page->ResetButton()->size(), QSize(25, 25));
    EXPECT_EQ(page->ResetButton()->toolTip(), "重置");
    EXPECT_EQ(page->BoardCombo()->size(), QSize(100, 25));
    EXPECT_FALSE(page->SourceCombo()->isVisible());
    EXPECT_FALSE(page->SourceLabel()->isVisible());
    EXPECT_EQ(page->InputLabel()->text(), "全部信号");
    EXPECT_TRUE(page->AllSignalBox()->isHidden());
    EXPECT_TRUE(page->SaveButton()->isHidden());
    EXPECT_EQ(page->LoadGroup()->size(), QSize(580, 200));
    EXPECT_EQ(page->BrowseButton()->text(), "浏览...");
    EXPECT_TRUE(page->FileNameEdit()->isReadOnly());
    EXPECT_EQ(page->StrengthSlider()->maximum(), 1000);
    EXPECT_EQ(page->StrengthSlider()->size(), QSize(350, 45));
    EXPECT_EQ(page->StrengthEdit()->Maximum(), 1000);
    EXPECT_EQ(page->StrengthEdit()->Decimals(), 1);
    // Nothing loaded: the switch cannot be turned on, the strength is off.
    EXPECT_FALSE(page->Switch()->isEnabled());
    EXPECT_FALSE(page->StrengthSlider()->isEnabled());
    EXPECT_TRUE(page->TitleEdit()->isHidden());
    // The preview area's own colour, #18191B, inside its border.
    const QImage shot = page->grab().toImage();
    QWidget* area = page->LoadGroup()->parentWidget();
    EXPECT_EQ(area->size(), QSize(912, 520));
    const QPoint inArea = area->mapTo(page, QPoint(20, 20));
    EXPECT_EQ(QColor(shot.pixel(inArea)), QColor("#18191B"));
    // The page's own background: #212223, its right-hand corners 12 round.
    const QString background = page->GetBackground()->styleSheet();
    EXPECT_TRUE(background.contains("rgb(33,34,35);")) << background.toStdString();
    EXPECT_TRUE(
        background.contains("border-top-left-radius: 0px; border-top-right-radius: 12px ; "
                            "border-bottom-right-radius:12px; border-bottom-left-radius: 0px;"))
        << background.toStdString();
    EXPECT_TRUE(C3DLUT::GetSliderStyle(0).contains("128, 128, 128, 255"));
    EXPECT_TRUE(C3DLUT::GetSliderStyle(1).contains("0, 255, 0, 255"));
    EXPECT_TRUE(C3DLUT::GetSliderStyle(2).contains("0, 0, 128, 255"));
    EXPECT_TRUE(C3DLUT::GetSliderStyle(0).contains(":/Control/Slider/Vertical/Down.svg"));
    EXPECT_FALSE(QImage(":/Control/Slider/Vertical/Normal.svg").isNull());
    EXPECT_EQ(C3DLUT::GetNext(0), 1);
    EXPECT_EQ(C3DLUT::GetNext(15), 16);
    EXPECT_EQ(C3DLUT::GetNext(16), 16);
}

// A 17-point cube on an 8-bit Z sender: the record, the two table sends
// (without and with a clear) with every pause, the strength, the words in
// the packets and the processed preview.
TEST_F(Lut, ImportSendsTheTableTwiceThenTheStrength) {
    AddZ(8);
    Make();
    Import(Cube());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join("|").toStdString();
    EXPECT_EQ(dialogs, (QStringList{"0|导入cube文件||*.cube"}));
    ASSERT_NE(R(), nullptr);
    EXPECT_TRUE(R()->bEnable);
    EXPECT_EQ(R()->strength, 100.f);
    EXPECT_EQ(R()->fileName, "gen17.cube");
    EXPECT_EQ(R()->fileTitle, "\"half red\"");
    const QString onOff = "SetSender3DLUTOnOff(0,113,0,0,1)";
    const QString width = "SetSender3DLUTBitWidth(0,113,0,0,0)";
    const QString name = "SetSender3DLUTName(0,113,0,0)";
    QStringList expected = PlainTableSend(onOff, width, name);
    expected << "Pause(1000)"
             << "SetSender3DLUTClear(0,113,0)"
             << "Pause(1600)"
             << "Pause(100)"
             << "Pause(100)" << onOff << "Pause(100)" << width << name << "Pause(100)";
    for (int n = 0; n < 33; ++n)
        expected << QString("SetSender3DLUTData(0,%1,%2)").arg(n).arg(n == 32 ? 3 : 1)
                 << "Pause(12)";
    expected << "Pause(1000)"
             << "SetSender3DLUTStrength(0,113,0,0,1000)"
             << "SaveParamToSender(0)";
    EXPECT_EQ(sender.calls, expected);
    ASSERT_EQ(sender.lutPackets.size(), 66);
    for (int pass : {0, 33}) {
        const QList<S3DLUTData>& p = sender.lutPackets;
        EXPECT_EQ(Bytes(p[pass + 32], 96, 6), QByteArray::fromHex("f00ff00ff807"));
        EXPECT_EQ(Bytes(p[pass + 1], 816, 6), QByteArray::fromHex("000000007000"));
        EXPECT_EQ(Bytes(p[pass + 32], 102, 816), QByteArray(816, '\0'));
        EXPECT_EQ(p[pass].slotNum, kBoard);
    }
    // The names record: file name, then the title at byte 128.
    ASSERT_EQ(sender.lutNames.size(), 2);
    EXPECT_STREQ(sender.lutNames[0].fileName, "gen17.cube");
    EXPECT_STREQ(sender.lutNames[0].fileName + 128, "\"half red\"");
    // The loading dialog lived through the sends and is gone.
    ASSERT_EQ(bars.size(), 1);
    EXPECT_TRUE(bars[0].isNull());
    EXPECT_EQ(barLabels, (QSet<QString>{"加载中..."}));
    // The controls: the ten-character title shows with its quotes.
    EXPECT_EQ(page->FileNameEdit()->text(), "gen17.cube");
    EXPECT_FALSE(page->TitleEdit()->isHidden());
    EXPECT_EQ(page->TitleEdit()->text(), "\"half red\"");
    EXPECT_TRUE(page->Switch()->isOpen());
    EXPECT_TRUE(page->Switch()->isEnabled());
    EXPECT_EQ(page->StrengthSlider()->value(), 1000);
    EXPECT_TRUE(page->StrengthSlider()->isEnabled());
    EXPECT_EQ(page->StrengthEdit()->text(), "100.0%");
    // Full red and green on side1 (bottom right): red 255 stays on the
    // last index, so the halved red gives 127.
    ASSERT_EQ(page->ProcessedImages().size(), 6);
    EXPECT_EQ(Rgb(page->ProcessedImages()[0].pixel(79, 79)), (QList<int>{127, 255, 0}));
    EXPECT_EQ(Rgb(page->ProcessedImages()[0].pixel(0, 0)), (QList<int>{0, 0, 0}));
    EXPECT_EQ(qAlpha(page->ProcessedImages()[0].pixel(5, 5)), 255);
    EXPECT_EQ(page->Preview()->FaceImage(0), page->ProcessedImages()[0]);
}

// A 65-point file (7 MB) kept the GUI thread for a quarter second with its
// bar at 5 until the whole file was read; the bar now moves with the bytes.
TEST_F(Lut, ALargeImportMovesItsBarWhileTheFileIsRead) {
    AddZ(8);
    Make();
    const QString path = Cube(65);
    QList<int> values;
    CCustomProgressbar::SetCreateHook([&](CCustomProgressbar* bar) {
        bars << bar;
        if (auto* shown = bar->findChild<QProgressBar*>())
            QObject::connect(shown, &QProgressBar::valueChanged, [&values](int v) { values << v; });
    });
    Import(path);
    EXPECT_EQ(R()->fileName, "gen65.cube");
    const int from = values.indexOf(5);
    ASSERT_GE(from, 0);
    const QList<int> loading = values.mid(from, values.indexOf(25) + 1 - from);
    ASSERT_GE(loading.size(), 2);
    EXPECT_EQ(loading.last(), 25);
    // Every value from 6 to 24 is passed on the way, in order.
    QList<int> between;
    for (int v = 6; v < 25; ++v) between << v;
    EXPECT_EQ(loading.mid(1, loading.size() - 2), between);
}

TEST_F(Lut, TwelveBitSenderSendsFullScaleWordsAndItsWidthCode) {
    AddZ(12);
    Make();
    Import(Cube());
    ASSERT_EQ(sender.lutPackets.size(), 66);
    // Entry 4912: 65520, 65520, 32760 at the end of the word image.
    EXPECT_EQ(Bytes(sender.lutPackets[32], 96, 6), QByteArray::fromHex("f0fff0fff87f"));
    EXPECT_TRUE(sender.calls.contains("SetSender3DLUTBitWidth(0,113,0,0,2)"));
    S()->SetColorDepth(10);
    Clear();
    page->DoSend3DLUTEnableBitWith(false);
    EXPECT_EQ(sender.calls, (QStringList{"SetSender3DLUTOnOff(0,113,0,0,1)", "Pause(100)",
                                         "SetSender3DLUTBitWidth(0,113,0,0,1)"}));
}

// A refused file shows the message and leaves the record as it was; a
// cancelled dialog shows nothing; neither sends anything.
TEST_F(Lut, RefusedOrCancelledImportsChangeNothing) {
    AddZ();
    Make();
    R()->fileTitle = "kept title";
    R()->tableF[0] = 0.25f;
    QFile f(Cube());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    struct SCase {
        const char* what;
        QByteArray bytes;
    };
    QByteArray smallSize = good;
    smallSize.replace("LUT_3D_SIZE 17", "LUT_3D_SIZE 16");
    QByteArray shortFile = good;
    shortFile.chop(30);
    QByteArray notFinite = good;
    notFinite.replace("\n0.031250 0.000000 0.000000\n", "\n1e39 0.000000 0.000000\n");
    for (const SCase& c :
         {SCase{"size 16", smallSize}, SCase{"short", shortFile}, SCase{"not finite", notFinite}}) {
        const QString path = dir.filePath("bad.cube");
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.bytes);
        out.close();
        Clear();
        Import(path);
        EXPECT_EQ(boxes, (QStringList{"浏览文件失败。"})) << c.what;
        EXPECT_TRUE(sender.calls.isEmpty()) << c.what;
        EXPECT_EQ(R()->fileTitle, "kept title") << c.what;
        EXPECT_EQ(R()->tableF[0], 0.25f) << c.what;
        EXPECT_FALSE(R()->bEnable) << c.what;
        EXPECT_EQ(R()->fileName, "") << c.what;
    }
    EXPECT_EQ(page->DoImport3DLUTFile(nullptr), 0xE083200Du);
    Clear();
    Import(dir.filePath("missing.cube"));
    EXPECT_EQ(boxes, (QStringList{"浏览文件失败。"}));
    Clear();
    Import(QString());
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(sender.calls.isEmpty());
    EXPECT_EQ(page->DoImport3DLUTFile(nullptr), 0xE083200Au);
}

TEST_F(Lut, FailedStrengthSendAfterAnImportSaysImportFailed) {
    AddZ();
    Make();
    sender.lutStrengthResult = 0xE0830000;
    sender.saveResult = 0xE0830000;
    Import(Cube());
    EXPECT_EQ(boxes, (QStringList{"导入失败。"}));
    EXPECT_TRUE(page->ProcessedImages().isEmpty());
}

// A send that fails is reported even when the save after it succeeds; the
// save still runs, and a failed save after good sends is reported too.
TEST_F(Lut, FailedSendIsNotHiddenByAGoodSave) {
    AddZ();
    Make();
    struct SCase {
        const char* what;
        uint32_t bitWidth, strength, save;
        uint32_t enableResult, strengthResult;
    };
    for (const SCase& c : {SCase{"bit width fails", 0xE0830001, 0, 0, 0xE0830001, 0},
                           SCase{"strength fails", 0, 0xE0830002, 0, 0, 0xE0830002},
                           SCase{"save fails", 0, 0, 0xE0830003, 0xE0830003, 0xE0830003},
                           SCase{"all good", 0, 0, 0, 0, 0}}) {
        sender.lutBitWidthResult = c.bitWidth;
        sender.lutStrengthResult = c.strength;
        sender.saveResult = c.save;
        Clear();
        EXPECT_EQ(page->DoSend3DLUTEnableBitWith(true), c.enableResult) << c.what;
        EXPECT_EQ(sender.calls.last(), "SaveParamToSender(0)") << c.what;
        Clear();
        EXPECT_EQ(page->DoSender3DLUTStrength(true), c.strengthResult) << c.what;
        EXPECT_EQ(sender.calls.last(), "SaveParamToSender(0)") << c.what;
    }
    // Only the strength send fails: the import says so.
    sender.lutBitWidthResult = 0;
    sender.lutStrengthResult = 0xE0830002;
    sender.saveResult = 0;
    Clear();
    Import(Cube());
    EXPECT_EQ(boxes, (QStringList{"导入失败。"}));
    EXPECT_TRUE(page->ProcessedImages().isEmpty());
}

// Without a sender or a record the operations answer their codes.
TEST_F(Lut, NoSenderOrNoRecord) {
    sender.senderZ = true;
    CSender* s = AddSender();
    s->SetDeviceClass(kZClass);
    s->SetSelSubBoardIndex(kBoard, kBoard);
    s->Set3DLUTData({});
    Make();
    EXPECT_EQ(page->DoImport3DLUTFile(nullptr), 0xE083200Au);
    EXPECT_EQ(page->DoSend3DLUTData(true, nullptr, true), 0u);
    EXPECT_TRUE(dialogs.isEmpty());
    Project().DeleteSender(S()->GetId());
    EXPECT_EQ(page->DoImport3DLUTFile(nullptr), 1u);
    EXPECT_EQ(page->DoSend3DLUTData(false, nullptr, true), 0x80000008u);
    EXPECT_EQ(page->DoSend3DLUTEnableBitWith(true), 0x80000008u);
    EXPECT_EQ(page->DoSend3DLUTFileName(true), 0x80000008u);
    EXPECT_EQ(page->DoSender3DLUTStrength(true), 0x80000008u);
    EXPECT_EQ(page->UpdatePointData(), 0u);
    EXPECT_TRUE(sender.calls.isEmpty());
    // Corners count as 0.
    int rgb[3] = {200, 100, 50};
    page->DealInterpolation(rgb);
    EXPECT_EQ(QList<int>({rgb[0], rgb[1], rgb[2]}), (QList<int>{0, 0, 0}));
}

// Reset switches the table off, empties the names and sends the last
// imported table again, then shows the unprocessed pictures.
TEST_F(Lut, ResetSendsTheLastTableAgainSwitchedOff) {
    AddZ();
    Make();
    Import(Cube());
    Clear();
    page->ResetButton()->click();
    EXPECT_FALSE(R()->bEnable);
    EXPECT_EQ(R()->strength, 0.f);
    EXPECT_EQ(R()->fileName, "");
    EXPECT_EQ(R()->fileTitle, "");
    EXPECT_EQ(R()->tableF[size_t(4912 * 3)], 0.5f);
    const QString off = "SetSender3DLUTOnOff(0,113,0,0,0)";
    const QString width = "SetSender3DLUTBitWidth(0,113,0,0,0)";
    const QString name = "SetSender3DLUTName(0,113,0,0)";
    QStringList expected{name, off, "Pause(100)", width};
    expected << PlainTableSend(off, width, name);
    expected << "SetSender3DLUTStrength(0,113,0,0,0)"
             << "SaveParamToSender(0)";
    EXPECT_EQ(sender.calls, expected);
    ASSERT_EQ(sender.lutPackets.size(), 33);
    EXPECT_EQ(Bytes(sender.lutPackets[32], 96, 6), QByteArray::fromHex("f00ff00ff807"));
    EXPECT_EQ(Bytes(sender.lutPackets[1], 816, 6), QByteArray::fromHex("000000007000"));
    EXPECT_EQ(sender.lutNames[0].fileName[0], '\0');
    EXPECT_EQ(page->FileNameEdit()->text(), "");
    EXPECT_TRUE(page->TitleEdit()->isHidden());
    EXPECT_FALSE(page->Switch()->isOpen());
    EXPECT_FALSE(page->Switch()->isEnabled());
    EXPECT_FALSE(page->StrengthSlider()->isEnabled());
    ASSERT_EQ(page->ProcessedImages().size(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(page->ProcessedImages()[i], Face(i)) << i;
    EXPECT_EQ(page->Preview()->FaceImage(0), Face(0));
}

// Before any import the slider sends the strength and leaves the preview
// alone; afterwards it blends the processed pictures with the plain ones.
TEST_F(Lut, StrengthSliderSendsStoresAndBlends) {
    AddZ();
    Make();
    const QImage before = page->Preview()->FaceImage(0);
    page->StrengthSlider()->setValue(250);
    EXPECT_EQ(S()->Get3DLUTStrength(kBoard, 0), 25.f);
    EXPECT_EQ(sender.calls, (QStringList{"SetSender3DLUTStrength(0,113,0,0,250)"}));
    EXPECT_EQ(page->StrengthEdit()->text(), "25.0%");
    EXPECT_EQ(page->Preview()->FaceImage(0), before);
    Import(Cube());
    Clear();
    page->StrengthSlider()->setValue(500);
    EXPECT_EQ(sender.calls, (QStringList{"SetSender3DLUTStrength(0,113,0,0,500)"}));
    // side1 bottom right: plain (255, 255, 0), processed (127, 255, 0).
    const QImage blended = page->Preview()->FaceImage(0);
    EXPECT_EQ(Rgb(blended.pixel(79, 79)), (QList<int>{191, 255, 0}));
    // (0, 40): plain red 129... green 0; processed red 64.
    const QRgb plain = Face(0).pixel(0, 40);
    const QRgb done = page->ProcessedImages()[0].pixel(0, 40);
    EXPECT_EQ(qRed(blended.pixel(0, 40)), int(qRed(plain) * 0.5f + qRed(done) * 0.5f));
    EXPECT_EQ(qAlpha(blended.pixel(0, 40)), 255);
    // The list keeps the unblended pictures.
    EXPECT_EQ(Rgb(page->ProcessedImages()[0].pixel(79, 79)), (QList<int>{127, 255, 0}));
    // Full strength shows the processed picture again, not the last blend.
    page->StrengthSlider()->setValue(1000);
    EXPECT_EQ(Rgb(page->Preview()->FaceImage(0).pixel(79, 79)), (QList<int>{127, 255, 0}));
    // A press, a change and the release save once; a release alone does not.
    Clear();
    QSlider* slider = page->StrengthSlider();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    page->eventFilter(slider, &press);
    slider->setValue(600);
    page->eventFilter(slider, &release);
    EXPECT_EQ(sender.calls,
              (QStringList{"SetSender3DLUTStrength(0,113,0,0,600)",
                           QString("SaveParamToSender(%1)").arg(Project().GetCurSenderIndex())}));
    Clear();
    page->eventFilter(slider, &press);
    page->eventFilter(slider, &release);
    EXPECT_TRUE(sender.calls.isEmpty());
}

TEST_F(Lut, TypedStrengthMovesTheSliderAndSaves) {
    AddZ();
    Make();
    Import(Cube());
    Clear();
    page->StrengthEdit()->setNumber(42.5, true);
    EXPECT_EQ(page->StrengthSlider()->value(), 425);
    EXPECT_EQ(S()->Get3DLUTStrength(kBoard, 0), 42.5f);
    EXPECT_EQ(sender.calls,
              (QStringList{"SetSender3DLUTStrength(0,113,0,0,425)", "SaveParamToSender(0)"}));
    Clear();
    emit page->StrengthEdit()->moveReleaseEdit();
    EXPECT_EQ(sender.calls, (QStringList{"SaveParamToSender(0)"}));
}

TEST_F(Lut, SwitchTogglesTheStoredEnableAndSaves) {
    AddZ();
    Make();
    Import(Cube());
    Clear();
    emit page->Switch()->checked(true);
    EXPECT_FALSE(R()->bEnable);
    EXPECT_FALSE(page->Switch()->isOpen());
    EXPECT_EQ(sender.calls,
              (QStringList{"SetSender3DLUTOnOff(0,113,0,0,0)", "Pause(100)",
                           "SetSender3DLUTBitWidth(0,113,0,0,0)", "SaveParamToSender(0)"}));
    EXPECT_FALSE(page->StrengthSlider()->isEnabled());
    Clear();
    sender.lutOnOffResult = 0xE0830000;
    emit page->Switch()->checked(true);
    EXPECT_TRUE(R()->bEnable);
    // A failed switch send stops before the width and the save.
    EXPECT_EQ(sender.calls, (QStringList{"SetSender3DLUTOnOff(0,113,0,0,1)"}));
    EXPECT_TRUE(page->StrengthSlider()->isEnabled());
}

TEST_F(Lut, LockedPageDisablesEveryControl) {
    AddZ();
    Make();
    Import(Cube());
    GetConfigData()->SetInterfaceReadOnly(enSenderControlDlg, true);
    page->RefreshWindow();
    for (QWidget* w : std::initializer_list<QWidget*>{
             page->Switch(), page->ResetButton(), page->BoardCombo(), page->LoadGroup(),
             page->BrowseButton(), page->StrengthSlider(), page->StrengthEdit()})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    GetConfigData()->SetInterfaceReadOnly(enSenderControlDlg, false);
    page->RefreshWindow();
    EXPECT_TRUE(page->Switch()->isEnabled());
    EXPECT_TRUE(page->BrowseButton()->isEnabled());
    EXPECT_TRUE(page->StrengthSlider()->isEnabled());
}

// A video processor: the signal menu shows, the input's name comes from
// the video-source logic, and the records and packets carry the input.
TEST_F(Lut, VideoProcessorInputIsTheTarget) {
    AddV();
    Make();
    EXPECT_TRUE(page->SourceCombo()->isVisible());
    EXPECT_TRUE(page->SourceLabel()->isVisible());
    EXPECT_NE(page->InputLabel()->text(), "全部信号");
    Import(Cube());
    SInputVideo3DLUTParam* chosen = S()->Get3DLUTData(2, 1);
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->bEnable);
    EXPECT_FALSE(S()->Get3DLUTData(2, 0)->bEnable);
    EXPECT_TRUE(sender.calls.contains("SetSender3DLUTOnOff(0,2,1,0,1)"));
    EXPECT_TRUE(sender.calls.contains("SetSender3DLUTBitWidth(0,2,1,0,1)"));
    EXPECT_TRUE(sender.calls.contains("SetSender3DLUTClear(0,2,1)"));
    ASSERT_EQ(sender.lutPackets.size(), 66);
    EXPECT_EQ(sender.lutPackets[0].slotNum, 2);
    EXPECT_EQ(sender.lutPackets[0].unread, 5);
    EXPECT_EQ(sender.lutPackets[0].videoIndex, 1);
}

// The hidden save: a failing packet gives the send's own message and then
// the save's; 0x80000008 stops the packets at once.
TEST_F(Lut, SaveReportsAFailedTransfer) {
    AddZ();
    Make();
    Import(Cube());
    Clear();
    sender.lutDataResult = 0xE0830000;
    sender.lutFailFrom = 32;
    page->SaveButton()->click();
    EXPECT_EQ(boxes, (QStringList{"保存失败", "保存失败。"}));
    Clear();
    sender.lutDataResult = 0;
    page->SaveButton()->click();
    EXPECT_EQ(boxes, (QStringList{"保存成功。"}));
    Clear();
    sender.lutDataResult = 0x80000008;
    sender.lutFailFrom = 3;
    EXPECT_EQ(page->DoSend3DLUTData(false, nullptr, true), 0x80000008u);
    EXPECT_EQ(sender.lutPackets.size(), 4);
    EXPECT_TRUE(boxes.isEmpty());  // no clear: no message
}

// The import's bar belongs to the page and is handed to the caller at 25.
TEST_F(Lut, TheImportsBarIsThePagesAndEndsAtTwentyFive) {
    AddZ();
    Make();
    filePath = Cube();
    CCustomProgressbar* bar = nullptr;
    EXPECT_EQ(page->DoImport3DLUTFile(&bar), 0u);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parentWidget(), page);
    EXPECT_EQ(bar->labelText(), QString("加载中..."));
    EXPECT_EQ(bar->GetValue(), 25);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    delete bar;
}

// A send with a clear moves its bar to 30 and 45 after the clear's pauses,
// to 50 on the range 50 to 100, then to 50 + n after packet n: 82 at the
// end, not the top.
TEST_F(Lut, ClearedSendMovesItsBarByOnePerPacket) {
    AddZ();
    Make();
    Import(Cube());
    CCustomProgressbar bar;
    bar.SetValue(0);
    QList<QPair<int, int>> pauses;
    control::SetPauseHook([&](int ms) { pauses << qMakePair(ms, bar.GetValue()); });
    EXPECT_EQ(page->DoSend3DLUTData(true, &bar, false), 0u);
    control::SetPauseHook([this](int ms) { sender.calls << QString("Pause(%1)").arg(ms); });
    QList<QPair<int, int>> expected{{1600, 0}, {100, 30}, {100, 45}, {100, 50}, {100, 50}};
    for (int n = 0; n < 33; ++n) expected << qMakePair(12, n == 0 ? 50 : 49 + n);
    EXPECT_EQ(pauses, expected);
    EXPECT_EQ(bar.GetValue(), 82);
    EXPECT_EQ(bar.GetProgressWatcher()->rangeBegin, 50);
    EXPECT_EQ(bar.GetProgressWatcher()->rangeEnd, 100);
}

// The strength goes out as tenths cut toward zero; the names are saved only
// after the device took them.
TEST_F(Lut, StrengthTenthsAreCutAndNamesSavedOnlyWhenTaken) {
    AddZ();
    Make();
    R()->strength = 55.59f;
    EXPECT_EQ(page->DoSender3DLUTStrength(false), 0u);
    EXPECT_EQ(sender.calls, (QStringList{"SetSender3DLUTStrength(0,113,0,0,555)"}));
    Clear();
    sender.lutNameResult = 0xE0830000;
    EXPECT_EQ(page->DoSend3DLUTFileName(true), 0xE0830000u);
    EXPECT_EQ(sender.calls, (QStringList{"SetSender3DLUTName(0,113,0,0)"}));
}

// Names go in GBK, 128 bytes each; a name that fills its field has no zero.
TEST_F(Lut, NamesAreGbkAndCutAt128Bytes) {
    AddZ();
    Make();
    R()->fileName = QString(130, 'n');
    R()->fileTitle = "色彩";
    ASSERT_EQ(page->DoSend3DLUTFileName(true), 0u);
    ASSERT_EQ(sender.lutNames.size(), 1);
    const S3DLUTName& n = sender.lutNames[0];
    EXPECT_EQ(QByteArray(n.fileName, 128), QByteArray(128, 'n'));
    // GBK of 色彩: c9 ab b2 ca.
    EXPECT_EQ(QByteArray(n.fileName + 128, 5), QByteArray::fromHex("c9abb2ca00"));
    EXPECT_EQ(sender.calls, (QStringList{"SetSender3DLUTName(0,113,0,0)", "SaveParamToSender(0)"}));
}

// Red equal to green above blue: the fourth tetrahedron, worked by hand.
TEST_F(Lut, InterpolationOfARedGreenDiagonal) {
    AddZ();
    Make();
    std::vector<float>& t = R()->tableF;
    std::fill(t.begin(), t.end(), 0.f);
    t[size_t((1 * 289) * 3)] = 0.3f;               // T[1][0][0] red
    t[size_t((1 * 289 + 1 * 17) * 3 + 1)] = 0.6f;  // T[1][1][0] green
    int rgb[3] = {4, 4, 0};
    int tetrahedron = 0;
    std::vector<float> copy = t;
    int probe[3] = {4, 4, 0};
    C3DLUTFile::Interpolate(copy, probe, &tetrahedron);
    EXPECT_EQ(tetrahedron, 4);
    page->DealInterpolation(rgb);
    // fr = fg = 64 / 255: red (fr - fg) x 0.3 = 0; green fg x 0.6 x 255 = 38.4.
    EXPECT_EQ(QList<int>({rgb[0], rgb[1], rgb[2]}), (QList<int>{0, 38, 0}));
    EXPECT_EQ(page->GetColor(1, 1, 0).y(), 0.6f);
}

// The re-encoding for a changed depth runs only when the code differs.
TEST_F(Lut, UpdatePointDataFollowsTheDepth) {
    AddZ(8);
    Make();
    Import(Cube());
    Clear();
    EXPECT_EQ(page->UpdatePointData(), 8u);
    EXPECT_TRUE(sender.calls.isEmpty());
    S()->SetColorDepth(12);
    EXPECT_EQ(page->UpdatePointData(), 0u);
    EXPECT_EQ(R()->bitWidth, 2);
    EXPECT_EQ(R()->table16[size_t(4912 * 3)], 65520);
    ASSERT_EQ(sender.lutPackets.size(), 33);
    EXPECT_EQ(sender.lutPackets[0].packetFlag, 0);
    Clear();
    EXPECT_EQ(page->UpdatePointData(), 12u);
    EXPECT_TRUE(sender.calls.isEmpty());
}

// The selector's 3D LUT item comes with the sender's 3D LUT switch and
// opens the page.
TEST_F(Lut, SelectorItemOpensThePage) {
    AddZ();
    MakeTree();
    SelectSenders({0});
    parent->show();
    auto* selector = new CAdvColorAdjWidget(parent.get());
    selector->show();
    selector->RefreshWindow();
    EXPECT_EQ(selector->Page(3), nullptr);
    sender.At(0).flags = {"IsSupport3DLUT"};
    selector->RefreshWindow();
    ASSERT_NE(dynamic_cast<C3DLUT*>(selector->Page(3)), nullptr);
    EXPECT_TRUE(selector->Button(3)->isVisible());
    EXPECT_FALSE(selector->Page(3)->isVisible());
    selector->Button(3)->click();
    EXPECT_TRUE(selector->Page(3)->isVisible());
    EXPECT_FALSE(selector->Page(0)->isVisible());
    auto* lut = static_cast<C3DLUT*>(selector->Page(3));
    EXPECT_NE(lut->Preview(), nullptr);
    EXPECT_EQ(lut->InputLabel()->text(), "全部信号");
}

}  // namespace
