// Pages built again for a new interface language go on showing what they
// showed: the zoom the tool bar gives, the screen's reading.
#include <QGraphicsScene>

#include "Blendline.h"
#include "BlendlineTileItem.h"
#include "BlendlineViewArea.h"
#include "BlendlineViewDlg.h"
#include "CustomComboBox.h"
#include "Huecraft.h"
#include "HuecraftView.h"
#include "HuecraftViewDlg.h"
#include "SidePanelNormalBlendlineDlg.h"
#include "ToolBarBlendline.h"
#include "ToolBarHuecraft.h"
#include "WholeProgram.h"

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
// and the setting read "unknown".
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
        EXPECT_NEAR(Boxed(page()->GetToolBar()->ZoomBox()->text()), fitted, 0.01);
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

}  // namespace
