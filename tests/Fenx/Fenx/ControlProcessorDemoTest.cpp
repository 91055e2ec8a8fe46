// The video processor's demo model (Yarrowin) on the control page, driven
// from the page's own buttons in demo mode: what a page sets reaches the
// demo device's record and the project's sender.

#include <QCheckBox>
#include <QDomDocument>
#include <QLineEdit>
#include <QProcess>
#include <QSlider>
#include <QTreeWidgetItemIterator>

#include "3DLUT.h"
#include "ColorAdjWidget.h"
#include "ColorCube.h"
#include "ColorCurve.h"
#include "ControlGlobal.h"
#include "ControlTreeView.h"
#include "CustomSpinBox.h"
#include "CustomSwitchButton.h"
#include "DemoSenderData.h"
#include "DevlogicGlobal.h"
#include "HwProcessorVInfo.h"
#include "LightAdjWidget.h"
#include "PicAdjustWidget.h"
#include "ProcessorTreeWidget.h"
#include "ProcessorTreeWidgetItem.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SliderModule.h"
#include "XmlDocumentReader.h"
#include "WholeProgram.h"

namespace {

using namespace wholeprogram;

constexpr int kYarrowin = 0x20002;
constexpr int kGeneralTab = 0;
constexpr int kAdvancedColourTab = 2;
constexpr int kImportOne = 9;
constexpr int kExportOne = 10;

class ControlProcessorDemo : public WholeProgram {
protected:
    void SetUp() override {
        WholeProgram::SetUp();
        // The pages' pauses between packets cost nothing here.
        control::SetPauseHook([](int) {});
        auto files = [this](QWidget*, bool save, const QString& caption, const QString&,
                            const QString&) {
            dialogs << caption;
            return save ? m_savePath : m_openPath;
        };
        control::SetFileDialogRunner(files);
        CManagerLedSetting::SetFileDialogRunner(files);
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            boxes << box->Text();
            box->Answer(CMB_Ok);
        });
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override {
        control::SetPauseHook(nullptr);
        control::SetFileDialogRunner(nullptr);
        CManagerLedSetting::SetFileDialogRunner(nullptr);
        WholeProgram::TearDown();
    }
    // The control page on `tab`, as a click on the tab shows it.
    void ShowTab(int tab) {
        ASSERT_TRUE(m_host->SwitchInterfaceType(enSenderControlDlg));
        Settle();
        auto* bar = m_window->findChild<CControlToolBar*>();
        ASSERT_NE(bar, nullptr);
        CCustomToolButton* button = bar->GetTabButton(tab);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << "tab " << tab;
        button->click();
        SlideToTab(bar);
    }
    // Item `item` of the advanced colour column, clicked; its page.
    template <typename Page>
    Page* ShowGradingPage(int item) {
        auto* column = m_window->findChild<CAdvColorAdjWidget*>();
        if (!column || !column->Button(item) || !column->Button(item)->isVisible()) return nullptr;
        column->Button(item)->click();
        Settle();
        Page* page = m_window->findChild<Page*>();
        return page && page->isVisible() ? page : nullptr;
    }
    static CSender* Sender() { return GetProjectData() ? GetProjectData()->GetSender(0) : nullptr; }
    // The demo device's input at (slot, source).
    static const SVInputEntry* DemoInput(int slot, int source) {
        const SProcessorVInfo* v =
            g_pDemoSenderData ? g_pDemoSenderData->GetVerSenderInfo() : nullptr;
        if (!v) return nullptr;
        for (const SBoardInfo& b : v->boards)
            for (const SVInputEntry& e : b.inputs)
                if (b.boardClass == 4 && e.slotNum == slot && e.sourceIndex == source) return &e;
        return nullptr;
    }
    static void Target(int& slot, int& source) {
        slot = Sender()->GetSelSubBoardIndex();
        int type = 0;
        source = 0;
        Sender()->GetSelFeedstageIndex(source, type);
    }

    // Selects the control tree's first input of the processor.
    void SelectFirstInput() {
        auto* view = m_window->findChild<CControlTreeView*>();
        ASSERT_NE(view, nullptr);
        CProcessorTreeWidget* tree = view->GetTreeWidget();
        CProcessorTreeWidgetItem* input = nullptr;
        for (QTreeWidgetItemIterator it(tree); *it && !input; ++it) {
            auto* item = static_cast<CProcessorTreeWidgetItem*>(*it);
            if (item->GetNodeType() == EnSignalNode) input = item;
        }
        ASSERT_NE(input, nullptr);
        if (input->parent()) input->parent()->setExpanded(true);
        // As a click selects it.
        tree->setCurrentItem(input);
        Settle();
        ASSERT_GE(GetRuntimeData()->GetSelInputIndex(), 0);
    }
    // The demo device's input the tree has selected.
    static const SVInputEntry* SelectedDemoInput() {
        const SSelInputVideoInfo in = GetRuntimeData()->GetSelInputInfo();
        return DemoInput(in.slotNum, in.sourceIndex);
    }
    // Runs the tree's menu action `action` and closes the box it shows.
    void TreeAction(int action) {
        auto* view = m_window->findChild<CControlTreeView*>();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->GetAction(action), nullptr);
        view->GetAction(action)->trigger();
        Settle();
    }

    QTemporaryDir m_dir;
    QString m_openPath;
    QString m_savePath;
    QStringList dialogs;
    QStringList boxes;
};

// The colour cube and curve switches and a cube value, and a 3D LUT loaded
// with "Browse...": the project's sender holds a record for every input of
// the demo processor, so each reaches the input chosen on the page, and the
// demo device keeps it. The control page shows already when the demo
// project starts, so no page's detection fills the sender first.
TEST_F(ControlProcessorDemo, GradingPagesWorkOnTheDemoProcessorAndItKeepsWhatTheySet) {
    m_window->show();
    ASSERT_TRUE(m_host->SwitchInterfaceType(enSenderControlDlg));
    Settle();
    ASSERT_TRUE(m_host->StartDemoProject(kYarrowin));
    Settle();
    ShowTab(kAdvancedColourTab);
    ASSERT_NE(Sender(), nullptr);

    CColorCube* cube = ShowGradingPage<CColorCube>(1);
    ASSERT_NE(cube, nullptr);
    int slot = 0, source = 0;
    Target(slot, source);
    ASSERT_NE(DemoInput(slot, source), nullptr) << slot << " " << source;
    QTest::mouseClick(cube->Switch(), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(cube->Switch()->isOpen());
    EXPECT_TRUE(Sender()->GetColorCubeEnable(slot, source));
    EXPECT_EQ(DemoInput(slot, source)->wayOn, 1);
    // White red at 12.5 travels as 125 tenths.
    cube->WhiteModule()->m_sliderList[0]->setValue(125);
    Settle();
    EXPECT_FLOAT_EQ(Sender()->GetColorCubeParam(0, 0, slot, source), 12.5f);
    EXPECT_EQ(DemoInput(slot, source)->wayGeneral[0], 125);

    CColorCurve* curve = ShowGradingPage<CColorCurve>(2);
    ASSERT_NE(curve, nullptr);
    Target(slot, source);
    QTest::mouseClick(curve->Switch(), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(curve->Switch()->isOpen());
    EXPECT_TRUE(Sender()->GetColorCurveEnable(slot, source));
    ASSERT_NE(DemoInput(slot, source), nullptr);
    EXPECT_EQ(DemoInput(slot, source)->curveOn, 1);

    // An identity table of 17 points a side.
    m_openPath = m_dir.filePath("identity.cube");
    {
        QFile f(m_openPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream out(&f);
        out << "TITLE \"Identity table\"\nLUT_3D_SIZE 17\n";
        for (int b = 0; b < 17; ++b)
            for (int g = 0; g < 17; ++g)
                for (int r = 0; r < 17; ++r)
                    out << r / 16.0 << ' ' << g / 16.0 << ' ' << b / 16.0 << '\n';
    }
    C3DLUT* lut = ShowGradingPage<C3DLUT>(3);
    ASSERT_NE(lut, nullptr);
    Target(slot, source);
    dialogs.clear();
    boxes.clear();
    QTest::mouseClick(lut->BrowseButton(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(dialogs.size(), 1) << "the file dialog opens";
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    const SInputVideo3DLUTParam* record = Sender()->Get3DLUTData(slot, source);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->fileName, "identity.cube");
    EXPECT_TRUE(record->bEnable);
    EXPECT_EQ(lut->FileNameEdit()->text(), "identity.cube");
    const SVInputEntry* input = DemoInput(slot, source);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->lutOn, 1);
    EXPECT_EQ(input->lutStrength, 1000);
    EXPECT_STREQ(input->lutNames, "identity.cube");
}

// Issue: the processor's per-input brightness, colour temperature and
// picture settings set on the control page stayed out of its exported ".vp",
// and importing the file changed nothing the page showed.
TEST_F(ControlProcessorDemo, InputSettingsOfThePageAreExportedAndAnImportShowsOnThePage) {
    m_window->show();
    ASSERT_TRUE(m_host->StartDemoProject(kYarrowin));
    Settle();
    ShowTab(kGeneralTab);
    ASSERT_NO_FATAL_FAILURE(SelectFirstInput());
    const SSelInputVideoInfo in = GetRuntimeData()->GetSelInputInfo();
    ASSERT_NE(SelectedDemoInput(), nullptr);

    auto* light = m_window->findChild<CLightAdjWidget*>();
    auto* colour = m_window->findChild<CColorAdjWidget*>();
    auto* picture = m_window->findChild<CPicAdjustWidget*>();
    ASSERT_TRUE(light && colour && picture);
    ASSERT_TRUE(light->GetSlider()->isEnabled());
    light->GetSlider()->setValue(50);
    Settle();
    if (!colour->GetModeBox()->isChecked()) QTest::mouseClick(colour->GetModeBox(), Qt::LeftButton);
    Settle();
    ASSERT_TRUE(colour->GetModeBox()->isChecked());
    colour->GetTempSlider()->setValue(4000);
    Settle();
    // Hue 2.5 (in 1/1024: 2560), saturation 30 and contrast 120 (in
    // hundredths: 3000 and 12000).
    picture->GetSpin(0)->setValue(2.5);
    picture->GetSpin(1)->setValue(30);
    picture->GetSpin(3)->setValue(120);
    Settle();
    // The device took them (the page shows what the device holds).
    EXPECT_EQ(SelectedDemoInput()->brightness, 5000);
    EXPECT_EQ(SelectedDemoInput()->colorTemp, 4000);
    EXPECT_EQ(SelectedDemoInput()->hue, 2560);
    EXPECT_EQ(SelectedDemoInput()->saturation, 3000);
    EXPECT_EQ(SelectedDemoInput()->contrast, 12000);

    m_savePath = m_dir.filePath("processor.vp");
    boxes.clear();
    ASSERT_NO_FATAL_FAILURE(TreeAction(kExportOne));
    EXPECT_EQ(boxes, QStringList{Tr("CControlTreeView", "导出成功。")});

    // The project's own reader: the input's record as set on the page
    // (brightness and saturation in hundredths).
    QFile file(m_savePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument doc;
    ASSERT_TRUE(CXmlDocumentReader::Parse(&file, doc));
    file.close();
    QDomElement section = doc.documentElement()
                              .firstChildElement("Processor_1")
                              .firstChildElement("inputParamXmlRoot");
    ASSERT_FALSE(section.isNull());
    CSender scratch;
    scratch.SetDeviceClass(enHwProcessorV);
    ASSERT_EQ(GetProjectData()->LoadInputParam(doc, &section, &scratch), 0u);
    QList<SInputVideoParam> read;
    scratch.GetInputVideoInfo(read);
    const SInputVideoParam* record = nullptr;
    for (const SInputVideoParam& p : read)
        if (p.videoCardSlot == in.slotNum && p.videoIndexOnCard == in.sourceIndex &&
            p.sourceType == int(in.sourceType))
            record = &p;
    ASSERT_NE(record, nullptr) << in.slotNum << " " << in.sourceIndex;
    EXPECT_EQ(record->brightness, 5000);
    EXPECT_EQ(record->colorTemperature, 4000);
    EXPECT_TRUE(record->bBrightColorEnable);
    EXPECT_EQ(record->hue, 2560);
    EXPECT_EQ(record->saturation, 3000);
    EXPECT_EQ(record->contrast, 12000);

    // python3's XML reader on the same file.
    const char* script = R"(
import sys, xml.etree.ElementTree as ET
slot, index, kind = sys.argv[2], sys.argv[3], sys.argv[4]
root = ET.parse(sys.argv[1]).getroot()
section = root.find('Processor_1').find('inputParamXmlRoot')
for card in section:
    for video in card:
        sig = video.find('inputVideoSignalParamXmlRoot')
        if sig is None: continue
        if (sig.findtext('inputVideoSignalVideoCardSlot'), sig.findtext('inputVideoSignalVideoIndexOnCard'),
                sig.findtext('inputVideoSignalSourceType')) != (slot, index, kind): continue
        c = video.find('inputVideoBrightColorParamXmlRoot')
        print(c.findtext('inputVideoBrightColorBrightness'), c.findtext('inputVideoBrightColorColorTemperature'),
              c.findtext('inputVideoBrightColorSaturation'), c.findtext('inputVideoBrightColorEnable'),
              c.findtext('inputVideoBrightColorHue'), c.findtext('inputVideoBrightColorContrast'))
)";
    QProcess python;
    python.start("python3", {"-c", script, m_savePath, QString::number(in.slotNum),
                             QString::number(in.sourceIndex), QString::number(in.sourceType)});
    ASSERT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
              "5000 4000 3000 1 2560 12000")
        << python.readAllStandardError().toStdString();

    // Other values on the page, then the file imported: the page and the
    // device show the file's values again.
    light->GetSlider()->setValue(20);
    colour->GetTempSlider()->setValue(7000);
    picture->GetSpin(0)->setValue(-5);
    picture->GetSpin(1)->setValue(80);
    picture->GetSpin(3)->setValue(60);
    Settle();
    ASSERT_EQ(SelectedDemoInput()->brightness, 2000);
    m_openPath = m_savePath;
    boxes.clear();
    ASSERT_NO_FATAL_FAILURE(TreeAction(kImportOne));
    EXPECT_EQ(boxes, QStringList{Tr("CManagerLedSetting", "导入成功。")});
    EXPECT_EQ(SelectedDemoInput()->brightness, 5000);
    EXPECT_EQ(SelectedDemoInput()->colorTemp, 4000);
    EXPECT_EQ(SelectedDemoInput()->hue, 2560);
    EXPECT_EQ(SelectedDemoInput()->saturation, 3000);
    EXPECT_EQ(SelectedDemoInput()->contrast, 12000);
    EXPECT_EQ(light->GetValueBox()->value(), 50.0);
    EXPECT_EQ(colour->GetTempBox()->value(), 4000.0);
    EXPECT_EQ(picture->GetSpin(0)->value(), 2.5);
    EXPECT_EQ(picture->GetSpin(1)->value(), 30.0);
    EXPECT_EQ(picture->GetSpin(3)->value(), 120.0);
    // The project's sender took the device's values back: its record of the
    // input holds the file's picture settings.
    QList<SInputVideoParam> project;
    Sender()->GetInputVideoInfo(project);
    const SInputVideoParam* kept = nullptr;
    int records = 0;
    for (const SInputVideoParam& p : project)
        if (p.videoCardSlot == in.slotNum && p.videoIndexOnCard == in.sourceIndex &&
            p.sourceType == int(in.sourceType)) {
            kept = &p;
            ++records;
        }
    ASSERT_EQ(records, 1);
    EXPECT_EQ(kept->hue, 2560);
    EXPECT_EQ(kept->saturation, 3000);
    EXPECT_EQ(kept->contrast, 12000);
}

// Issue: importing the processor file the program had just exported turned
// the tree's 4096 x 2160 inputs that offer 1920 x 1080 into 1920 x 1080.
TEST_F(ControlProcessorDemo, ImportingTheExportedFileKeepsEveryInputOfTheTree) {
    m_window->show();
    ASSERT_TRUE(m_host->StartDemoProject(kYarrowin));
    Settle();
    ShowTab(kGeneralTab);
    ASSERT_NO_FATAL_FAILURE(SelectFirstInput());
    auto labels = [this] {
        QStringList out;
        auto* view = m_window->findChild<CControlTreeView*>();
        if (!view) return out;
        for (QTreeWidgetItemIterator it(view->GetTreeWidget()); *it; ++it) {
            auto* item = static_cast<CProcessorTreeWidgetItem*>(*it);
            if (item->GetNodeType() == EnSignalNode) out << item->text(0);
        }
        return out;
    };
    const QStringList before = labels();
    ASSERT_EQ(before.size(), 20);
    EXPECT_EQ(before.filter("4096x2160").size(), 20) << before.join(" | ").toStdString();

    m_savePath = m_dir.filePath("own.vp");
    boxes.clear();
    ASSERT_NO_FATAL_FAILURE(TreeAction(kExportOne));
    EXPECT_EQ(boxes, QStringList{Tr("CControlTreeView", "导出成功。")});
    m_openPath = m_savePath;
    boxes.clear();
    ASSERT_NO_FATAL_FAILURE(TreeAction(kImportOne));
    EXPECT_EQ(boxes, QStringList{Tr("CManagerLedSetting", "导入成功。")});
    Settle();

    EXPECT_EQ(labels().join(" | ").toStdString(), before.join(" | ").toStdString());
    // The device's inputs keep their signal, the third board's included.
    const SVInputEntry* third = DemoInput(18, 0);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->width, 4096);
    EXPECT_EQ(third->height, 2160);
    EXPECT_EQ(third->edid.width, 1920);
}

// The processor itself chosen (no input): its own file brought back shows
// on the page at once, and exporting again writes the same file.
TEST_F(ControlProcessorDemo, TheProcessorsOwnFileShowsAtOnceAndExportsTheSameAgain) {
    m_window->show();
    ASSERT_TRUE(m_host->StartDemoProject(kYarrowin));
    Settle();
    ShowTab(kGeneralTab);
    ASSERT_LT(GetRuntimeData()->GetSelInputIndex(), 0) << "the processor, not an input";
    auto* light = m_window->findChild<CLightAdjWidget*>();
    auto* picture = m_window->findChild<CPicAdjustWidget*>();
    ASSERT_TRUE(light && picture);
    ASSERT_TRUE(light->GetSlider()->isEnabled());
    light->GetSlider()->setValue(60);
    picture->GetSpin(1)->setValue(70);
    Settle();
    ASSERT_EQ(light->GetValueBox()->value(), 60.0);

    m_savePath = m_dir.filePath("first.vp");
    ASSERT_NO_FATAL_FAILURE(TreeAction(kExportOne));
    light->GetSlider()->setValue(25);
    picture->GetSpin(1)->setValue(40);
    Settle();
    ASSERT_EQ(light->GetValueBox()->value(), 25.0);
    m_openPath = m_savePath;
    boxes.clear();
    ASSERT_NO_FATAL_FAILURE(TreeAction(kImportOne));
    EXPECT_EQ(boxes, QStringList{Tr("CManagerLedSetting", "导入成功。")});
    EXPECT_EQ(light->GetValueBox()->value(), 60.0);
    EXPECT_EQ(picture->GetSpin(1)->value(), 70.0);

    // The same file imported from the video-source page: the control page
    // shows it when it comes back.
    light->GetSlider()->setValue(30);
    picture->GetSpin(1)->setValue(45);
    Settle();
    ASSERT_TRUE(m_host->SwitchInterfaceType(enFeedstageDlg));
    Settle();
    boxes.clear();
    EXPECT_TRUE(m_host->ImportProcessorParam(Sender()->GetId(), enHwProcessorV));
    EXPECT_EQ(boxes, QStringList{Tr("CManagerLedSetting", "导入成功。")});
    ShowTab(kGeneralTab);
    EXPECT_EQ(light->GetValueBox()->value(), 60.0);
    EXPECT_EQ(picture->GetSpin(1)->value(), 70.0);

    m_savePath = m_dir.filePath("second.vp");
    ASSERT_NO_FATAL_FAILURE(TreeAction(kExportOne));
    auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray first = bytes(m_dir.filePath("first.vp"));
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first, bytes(m_savePath));
    if (first != bytes(m_savePath)) {
        QProcess diff;
        diff.start("diff", {m_dir.filePath("first.vp"), m_savePath});
        diff.waitForFinished(30000);
        ADD_FAILURE() << diff.readAllStandardOutput().left(4000).toStdString();
    }
}

}  // namespace
