// Pages built again for a new interface language go on showing what they
// showed: the zoom the tool bar gives, the screen's reading.
#include <QGraphicsScene>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include "Blendline.h"
#include "BlendlineDefine.h"
#include "BlendlineGlobal.h"
#include "BlendlineTileItem.h"
#include "BlendlineViewArea.h"
#include "BlendlineViewDlg.h"
#include "CustomComboBox.h"
#include "Devlogic.h"
#include "Huecraft.h"
#include "HuecraftView.h"
#include "HuecraftViewDlg.h"
#include "ICaliBlendlineLogic.h"
#include "Port.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SidePanelNormalBlendlineDlg.h"
#include "Tile.h"
#include "TileSet.h"
#include "ToolBarBlendline.h"
#include "ToolBarHuecraft.h"
#include "WholeJob.h"

namespace {

using namespace wholeprogram;

class LanguageRebuild : public WholeProgram {
protected:
    void Press(const std::function<void()>& press) {
        CCustomMessageBox::SetShowHook([](CCustomMessageBox* box) { box->Answer(CMB_Ok); });
        fenxtest::WhileModal(press, [](QWidget*) {});
        CCustomMessageBox::SetShowHook(nullptr);
        Settle();
    }
    static QAbstractButton* Button(const QWidget* root, const QString& text) {
        for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled() && b->text() == text) return b;
        return nullptr;
    }
    void OtherLanguage() {
        Language(GetConfigData()->GetLanguageType() == enLanguageEnglish ? enLanguageChinese
                                                                         : enLanguageEnglish);
        Settle();
    }
};

// The zoom box's percentage as a scale.
double Boxed(const QString& text) {
    QString digits = text;
    digits.remove('%');
    return digits.toDouble() / 100.0;
}

// The soft-edge page read the screen (fitted to 59 %, 30 cabinets, the
// calibration setting found): built again in either language, from its own
// page or another, it draws those cabinets at the zoom its box shows and
// names the same setting. Before, the view drew at 100 % under a 58 % box
// and the setting read "unknown"; the box showed 58 % for a view at 59 %.
TEST_F(LanguageRebuild, SoftEdgeKeepsItsZoomAndItsReading) {
    SwitchPages("SupportNormalBlendline=1\nShowNormalBlendline=1\n");
    ASSERT_TRUE(m_host->StartDemoProject(21));
    m_window->resize(kSizes[0]);
    m_window->show();
    ASSERT_TRUE(m_host->SwitchInterfaceType(enBlendlineDlg));
    Settle();
    QAbstractButton* read =
        Button(m_window.get(), Tr("CSidePanelNormalBlendlineDlg", "获取屏幕信息"));
    ASSERT_NE(read, nullptr);
    Press([read] { read->click(); });
    auto page = [&] { return dynamic_cast<CBlendline*>(m_host->GetPage(enBlendlineDlg)); };
    auto tiles = [&] {
        int n = 0;
        for (QGraphicsItem* i : page()->GetViewDlg()->findChild<CBlendlineViewArea*>()->items())
            if (dynamic_cast<CBlendlineTileItem*>(i)) ++n;
        return n;
    };
    ASSERT_NE(page(), nullptr);
    const int cabinets = tiles();
    ASSERT_GT(cabinets, 0);
    const double fitted = page()->GetViewDlg()->findChild<CBlendlineViewArea*>()->transform().m11();
    ASSERT_LT(fitted, 0.99);
    const QString setting = page()->GetNormalPanel()->GetLabel(0)->text();
    ASSERT_NE(setting, Tr("CSidePanelNormalBlendlineDlg", "未知"));
    for (bool fromOther : {false, true}) {
        SCOPED_TRACE(fromOther);
        if (fromOther) {
            ASSERT_TRUE(m_host->SwitchInterfaceType(enDeviceInfoDlg));
        }
        const QString before = page()->GetNormalPanel()->GetLabel(0)->text();
        OtherLanguage();
        ASSERT_TRUE(m_host->SwitchInterfaceType(enBlendlineDlg));
        Settle();
        ASSERT_NE(page(), nullptr);
        auto* area = page()->GetViewDlg()->findChild<CBlendlineViewArea*>();
        EXPECT_NEAR(area->transform().m11(), fitted, 1e-6);
        EXPECT_NEAR(Boxed(page()->GetToolBar()->ZoomBox()->text()), fitted, 0.0051);
        EXPECT_EQ(tiles(), cabinets);
        const QString now = page()->GetNormalPanel()->GetLabel(0)->text();
        EXPECT_NE(now, before) << "the setting's name in the new language";
        EXPECT_NE(now, Tr("CSidePanelNormalBlendlineDlg", "未知"));
    }
}

// The colour-adjustment page at another zoom than 100 % keeps drawing at
// the zoom its box shows when it is built again.
TEST_F(LanguageRebuild, ColourPageDrawsAtTheZoomItsBoxShows) {
    ASSERT_TRUE(m_host->StartDemoProject(21));
    m_window->resize(kSizes[0]);
    m_window->show();
    ASSERT_TRUE(m_host->SwitchInterfaceType(enColorBrightDlg));
    Settle();
    auto page = [&] { return dynamic_cast<CHuecraft*>(m_host->GetPage(enColorBrightDlg)); };
    ASSERT_NE(page(), nullptr);
    page()->GetViewDlg()->SetScale(0.56f);
    m_host->RefreshWindow(REFRESH_ALL, false, false, false);
    Settle();
    ASSERT_EQ(page()->GetToolBar()->GetZoomCombo()->text(), "56%");
    for (int round = 0; round < 2; ++round) {
        OtherLanguage();
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(page()->GetToolBar()->GetZoomCombo()->text(), "56%") << round;
        EXPECT_NEAR(page()->GetViewDlg()->GetView()->transform().m11(), 0.56, 1e-6) << round;
    }
}

// The colour page fitted its zoom to the wall when it read the screen; the
// language is switched three times, from the colour page, from the soft-edge
// page and from the device page (whose tree marks its own page current as
// it is built). Each time the wall is drawn at the zoom the box shows: the
// wall's right edge, worked from the cabinets' places and the box's
// percentage, is where the grab's painted cabinets end. Before, a page built
// while another page was current drew at 100 % under the box's 58 %, and
// the box showed 58 % for a view drawn at 59 %.
TEST_F(LanguageRebuild, ColourPageDrawsTheWallAtItsBoxZoomAfterThreeSwitches) {
    ASSERT_TRUE(m_host->StartDemoProject(21));
    m_window->resize(kSizes[0]);
    m_window->show();
    ASSERT_TRUE(m_host->SwitchInterfaceType(enColorBrightDlg));
    Settle();
    auto page = [&] { return dynamic_cast<CHuecraft*>(m_host->GetPage(enColorBrightDlg)); };
    QAbstractButton* read = Button(m_window.get(), Tr("CSidePanelHuecraftDlg", "获取屏幕信息"));
    ASSERT_NE(read, nullptr);
    Press([read] { read->click(); });
    ASSERT_NE(page(), nullptr);
    const QString fitted = page()->GetToolBar()->GetZoomCombo()->text();
    ASSERT_LT(Boxed(fitted), 0.99) << "the wall is wider than the view at 100 %";
    CSender* sender = fenx::g_pProjectData->GetSender(0);
    ASSERT_NE(sender, nullptr);
    QRect wall;
    for (int p = 0; p < sender->GetPortCount(); ++p)
        if (CPort* port = sender->GetPort(p)) wall |= port->GetBound();
    wall.translate(sender->GetOffset().width(), sender->GetOffset().height());
    ASSERT_FALSE(wall.isEmpty());
    const EInterfaceDlg froms[] = {enColorBrightDlg, enBlendlineDlg, enDeviceInfoDlg};
    for (EInterfaceDlg from : froms) {
        SCOPED_TRACE(from);
        ASSERT_TRUE(m_host->SwitchInterfaceType(from));
        Settle();
        OtherLanguage();
        ASSERT_TRUE(m_host->SwitchInterfaceType(enColorBrightDlg));
        Settle();
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(page()->GetToolBar()->GetZoomCombo()->text(), fitted);
        QGraphicsView* view = page()->GetViewDlg()->GetView();
        EXPECT_NEAR(view->transform().m11(), Boxed(fitted), 0.0051);
        ASSERT_EQ(view->horizontalScrollBar()->value(), 0);
        ASSERT_EQ(view->verticalScrollBar()->value(), 0);
        const QImage grab = view->viewport()->grab().toImage();
        const double zoom = Boxed(fitted);
        const int y = int(wall.center().y() * zoom);
        const int inside = int((wall.x() + wall.width()) * zoom) - 4;
        const int beyond = int((wall.x() + wall.width()) * zoom) + 6;
        ASSERT_LT(beyond, grab.width());
        const QColor background(17, 17, 17);
        EXPECT_NE(grab.pixelColor(inside, y), background) << "the last cabinet, at " << inside;
        EXPECT_EQ(grab.pixelColor(beyond, y), background) << "past the wall, at " << beyond;
    }
}

// Each demo model of the start page, as the start page offers it, and the
// simulated Z sender and video processor (two ports of two cards each).
struct SModel {
    const char* name;
    int demo;
    char simulated;
};
const SModel kModels[] = {{"Gestrin", 21, 0},      {"OskarelPro", 46, 0},
                          {"Rostavel", 16, 0},     {"Verrandel", 17, 0},
                          {"VerrandelPro", 35, 0}, {"Yarrowin", 0x20002, 0},
                          {"SimulatedZ", 0, 'Z'},  {"SimulatedProcessor", 0, 'V'}};

class LanguageSwitchOnEveryModel : public SimulatorJob,
                                   public ::testing::WithParamInterface<SModel> {
protected:
    void SetUp() override {
        if (GetParam().simulated) {
            StartOn(GetParam().simulated, 2, 2, 0, QSize(64, 32));
            if (IsSkipped() || HasFatalFailure()) return;
            m_host->OpenStartProject();
            ASSERT_FALSE(GetProjectData()->GetDemoModeEnable()) << "the simulator was not found";
            ASSERT_NE(DetectOnDevicePage(m_host), nullptr);
        } else {
            WholeJob::SetUp();
            if (HasFatalFailure()) return;
            ASSERT_TRUE(m_host->StartDemoProject(GetParam().demo));
        }
        SwitchPages(kAllPagesOn);
        m_window->resize(kSizes[0]);
        m_window->show();
        Settle();
        m_messages.Take();
    }
    void TearDown() override {
        if (m_sim && m_window)
            for (const std::string& s : m_sim->NotUnderstood()) ADD_FAILURE() << s;
        SimulatorJob::TearDown();
    }
    void OtherLanguage() {
        Language(GetConfigData()->GetLanguageType() == enLanguageEnglish ? enLanguageChinese
                                                                         : enLanguageEnglish);
        Settle();
    }
    CBlendline* SoftEdge() const {
        return dynamic_cast<CBlendline*>(m_host->GetPage(enBlendlineDlg));
    }
    // A menu entry of the page's own menus: pages share some texts.
    static QAction* Entry(const QWidget* page, const QString& text) {
        for (QMenu* menu : page->findChildren<QMenu*>())
            if (QAction* a = MenuEntryAnywhere(menu, text)) return a;
        return nullptr;
    }
    // The page's "Get screen information", the sender chosen in its tree;
    // what the program said.
    QStringList ReadScreen(EInterfaceDlg page, const char* context) {
        if (!m_host->SwitchInterfaceType(page)) return {"no page"};
        Settle();
        ChooseSenderInTree();
        QAbstractButton* read = OnButton(Tr(context, "获取屏幕信息"));
        if (!read) return {"no button"};
        fenxtest::WhileModal([read] { read->click(); }, [](QWidget*) {});
        Settle();
        QStringList said = m_messages.Take();
        if (!GetRuntimeData()->IsGotScreenInfo()) said << "no screen information";
        return said;
    }
    // The language switched from `from`, back on `to`.
    void SwitchFrom(EInterfaceDlg from, EInterfaceDlg to) {
        ASSERT_TRUE(m_host->SwitchInterfaceType(from));
        Settle();
        OtherLanguage();
        ASSERT_TRUE(m_host->SwitchInterfaceType(to));
        Settle();
    }
    // The soft-edge page with the screen read: its setting known, its tools
    // on.
    void ExpectSoftEdgeReady() {
        ASSERT_NE(SoftEdge(), nullptr);
        const char* ctx = "CSidePanelNormalBlendlineDlg";
        CSidePanelNormalBlendlineDlg* panel = SoftEdge()->GetNormalPanel();
        EXPECT_TRUE(GetRuntimeData()->IsGotScreenInfo());
        EXPECT_TRUE(panel->GetLabel(0)->isEnabled()) << "the calibration setting";
        EXPECT_NE(panel->GetLabel(0)->text(), Tr(ctx, "未知"));
        EXPECT_TRUE(panel->GetCombo(0)->isEnabled()) << "Change settings";
        EXPECT_TRUE(panel->GetCombo(3)->isEnabled()) << "Reset to";
    }
    wholeprogram::SMessages m_messages;
};

// On each model the soft-edge page read the screen; the language is
// switched from the colour page, the soft-edge page and the calibration
// page, the colour and calibration pages opened there for the first time:
// the soft-edge page keeps its reading (its setting known, its tools on) and
// so does the colour page (its per-cabinet markers drawn while it holds).
// The calibration page then read the screen, reset its coefficients and
// saved them: nothing is left to send; it reset them once more, unsaved. A
// seam is changed and not saved and the language switched three times
// more, from the soft-edge, calibration and colour pages: the page stays in
// seam mode on the seam picked, with the changed values, "Save
// coefficients" on, and no more cards are left to send than before. The
// soft-edge page's save to the cards then leaves nothing to send. Before,
// the colour and calibration pages opened for the first time took the
// current sender for a newly chosen one and marked the shared reading as
// not read: the soft-edge page showed "unknown" and greyed its tools; and
// after the soft-edge save the calibration page's cards were still to send,
// so Project > New asked and saved again.
TEST_P(LanguageSwitchOnEveryModel, EveryPageKeepsItsReadingAndUnsentWorkThroughThreeSwitches) {
    ICaliBlendlineLogic* logic = GetHwCaliBlendlineLogic();
    const char* ctx = "CSidePanelNormalBlendlineDlg";
    ASSERT_EQ(ReadScreen(enBlendlineDlg, ctx), QStringList());
    ASSERT_NO_FATAL_FAILURE(ExpectSoftEdgeReady());
    for (EInterfaceDlg from : {enColorBrightDlg, enBlendlineDlg, enCalibrationDlg}) {
        SCOPED_TRACE(from);
        ASSERT_NO_FATAL_FAILURE(SwitchFrom(from, enBlendlineDlg));
        ExpectSoftEdgeReady();
        ASSERT_TRUE(m_host->SwitchInterfaceType(enColorBrightDlg));
        Settle();
        EXPECT_TRUE(GetRuntimeData()->IsGotScreenInfo()) << "the colour page's markers";
        EXPECT_FALSE(m_host->HasUnsentChanges()) << "a switch marks nothing";
        EXPECT_EQ(m_messages.Take(), QStringList());
    }

    const char* cali = "CCalibrationSiderPanelDlg";
    ASSERT_EQ(ReadScreen(enCalibrationDlg, cali), QStringList());
    QAction* resetCali =
        Entry(dynamic_cast<QWidget*>(m_host->GetPage(enCalibrationDlg)), Tr(cali, "重置为 0.85"));
    ASSERT_NE(resetCali, nullptr);
    fenxtest::WhileModal([resetCali] { resetCali->trigger(); }, [](QWidget*) {});
    Settle();
    ASSERT_EQ(m_messages.Take(), QStringList{Tr(cali, "是否需要重置全部的校正系数？")});
    ASSERT_GT(logic->GetModifiedRcvCount(), 0);
    QAbstractButton* save = OnButton(Tr(cali, "保存"));
    ASSERT_NE(save, nullptr);
    fenxtest::WhileModal([save] { save->click(); }, [](QWidget*) {});
    Settle();
    ASSERT_EQ(m_messages.Take(), QStringList{Tr(cali, "保存成功。")});
    EXPECT_FALSE(m_host->HasUnsentChanges()) << "the save sent them";
    // Reset once more and not saved: the cards are left to send.
    fenxtest::WhileModal([resetCali] { resetCali->trigger(); }, [](QWidget*) {});
    Settle();
    m_messages.Take();
    const int unsentCards = logic->GetModifiedRcvCount();
    ASSERT_GT(unsentCards, 0);

    ASSERT_EQ(ReadScreen(enBlendlineDlg, ctx), QStringList());
    CSidePanelNormalBlendlineDlg* panel = SoftEdge()->GetNormalPanel();
    QAction* on = Entry(panel, Tr(ctx, "启用亮度校正（来自接收卡）"));
    ASSERT_NE(on, nullptr);
    fenxtest::WhileModal([on] { on->trigger(); }, [](QWidget*) {});
    Settle();
    QAction* reset = Entry(panel, Tr(ctx, "重置为0.85"));
    ASSERT_NE(reset, nullptr);
    fenxtest::WhileModal([reset] { reset->trigger(); }, [](QWidget*) {});
    Settle();
    EXPECT_EQ(m_messages.Take(), QStringList{Tr(ctx, "设置成功。")});
    ASSERT_TRUE(panel->GetButton(2)->isEnabled());
    panel->GetButton(2)->click();
    Settle();
    // The seam between the first two cabinets side by side.
    CSender* sender = fenx::g_pProjectData->GetSender(0);
    ASSERT_NE(sender, nullptr);
    QList<QRect> cabinets;
    for (int p = 0; p < sender->GetPortCount(); ++p)
        if (CTileSet* set = sender->GetPort(p)->m_portProject.GetTileSet())
            for (int k = 0; k < set->GetCount(); ++k) cabinets << set->GetTile(k)->GetBound();
    QPoint seamAt(-1, -1);
    for (const QRect& a : cabinets)
        for (const QRect& b : cabinets)
            if (seamAt.x() < 0 && b.left() == a.right() + 1 && b.top() == a.top())
                seamAt = QPoint(b.left(), a.center().y());
    ASSERT_NE(seamAt, QPoint(-1, -1));
    auto* canvas = SoftEdge()->GetViewDlg()->findChild<CBlendlineViewArea*>();
    ASSERT_NE(canvas, nullptr);
    canvas->centerOn(QPointF(seamAt));
    Settle();
    QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier,
                      canvas->mapFromScene(QPointF(seamAt)));
    Settle();
    ASSERT_NE(logic->CurLineGetLine(), nullptr) << "no seam at " << seamAt.x() << "," << seamAt.y();
    QAbstractButton* plus = panel->GetButton(6);
    ASSERT_EQ(plus->text(), "+1%");
    plus->click();
    Settle();
    ASSERT_TRUE(logic->IsDataModified());
    const auto values = [&] {
        QVector<float> out;
        if (const SBlendlineLine* line = logic->CurLineGetLine())
            for (const SBlendlinePixel& px : line->pixels) out << px.lt.value[0] << px.rb.value[0];
        return out;
    };
    const QVector<float> changed = values();
    ASSERT_FALSE(changed.isEmpty());
    ASSERT_NE(changed.first(), 0.85f) << "the seam's change";
    for (EInterfaceDlg from : {enBlendlineDlg, enCalibrationDlg, enColorBrightDlg}) {
        SCOPED_TRACE(from);
        ASSERT_NO_FATAL_FAILURE(SwitchFrom(from, enBlendlineDlg));
        ASSERT_NO_FATAL_FAILURE(ExpectSoftEdgeReady());
        panel = SoftEdge()->GetNormalPanel();
        EXPECT_EQ(panel->GetLabel(0)->text(), Tr(ctx, "亮度校正（来自接收卡）"));
        EXPECT_TRUE(panel->GetResetButton()->isEnabled()) << "Reset";
        EXPECT_TRUE(panel->GetButton(2)->isChecked()) << "seam mode";
        EXPECT_TRUE(panel->GetButton(6)->isEnabled()) << "+1% on the seam picked";
        EXPECT_TRUE(panel->GetCombo(2)->isEnabled()) << "Save coefficients";
        EXPECT_TRUE(logic->IsDataModified()) << "the seam change unsaved";
        EXPECT_EQ(logic->GetModifiedRcvCount(), unsentCards) << "a switch marks no card";
        EXPECT_EQ(values(), changed) << "the seam picked, with its change";
    }
    // "Save coefficients > to the receiving cards" sends every card of the
    // sender, the calibration page's changes with the seam's: nothing is left
    // to send, and Project > New has nothing to ask.
    QAction* toCards = Entry(panel, Tr(ctx, "保存校正系数到接收卡"));
    ASSERT_NE(toCards, nullptr);
    fenxtest::WhileModal([toCards] { toCards->trigger(); }, [](QWidget*) {});
    Settle();
    EXPECT_EQ(m_messages.Take(), QStringList{Tr(ctx, "保存成功。")});
    EXPECT_FALSE(logic->IsDataModified());
    EXPECT_EQ(logic->GetModifiedRcvCount(), 0);
    EXPECT_FALSE(m_host->HasUnsentChanges());
}

INSTANTIATE_TEST_SUITE_P(EveryModel, LanguageSwitchOnEveryModel, ::testing::ValuesIn(kModels),
                         [](const ::testing::TestParamInfo<SModel>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
