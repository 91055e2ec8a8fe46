// The video processor's demo model (Yarrowin) on the control page, driven
// from the page's own buttons in demo mode: what a page sets reaches the
// demo device's record and the project's sender.

#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>

#include "3DLUT.h"
#include "ColorCube.h"
#include "ColorCurve.h"
#include "ControlGlobal.h"
#include "CustomSwitchButton.h"
#include "DemoSenderData.h"
#include "DevlogicGlobal.h"
#include "HwProcessorVInfo.h"
#include "Sender.h"
#include "SliderModule.h"
#include "WholeProgram.h"

namespace {

using namespace wholeprogram;

constexpr int kYarrowin = 0x20002;
constexpr int kAdvancedColourTab = 2;

class ControlProcessorDemo : public WholeProgram {
protected:
    void SetUp() override {
        WholeProgram::SetUp();
        // The pages' pauses between packets cost nothing here.
        control::SetPauseHook([](int) {});
        control::SetFileDialogRunner([this](QWidget*, bool save, const QString& caption,
                                            const QString&, const QString&) {
            dialogs << caption;
            return save ? m_savePath : m_openPath;
        });
        CCustomMessageBox::SetShowHook([this](CCustomMessageBox* box) {
            boxes << box->Text();
            box->Answer(CMB_Ok);
        });
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override {
        control::SetPauseHook(nullptr);
        control::SetFileDialogRunner(nullptr);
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
        const SProcessorVInfo* v = g_pDemoSenderData ? g_pDemoSenderData->GetVerSenderInfo() : nullptr;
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

}  // namespace
