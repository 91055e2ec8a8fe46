// The region dialog keeps its rectangle on the 1920 x 1080 screen of the
// fake calibration logic.
#include <QPushButton>
#include <QTimer>

#include "CalibrationFixture.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "RegionSelectDlg.h"

namespace calitest {
namespace {

using RegionSelectDialog = CCalibrationFixture;

// The spin boxes are x, y, width and height in index order. The field being edited is the one that
// gives way; the others keep their values.
TEST_F(RegionSelectDialog, FieldsGiveWayToStayOnTheScreen) {
    CRegionSelectDlg dlg(false, true, nullptr, false);
    EXPECT_EQ(dlg.GetLabel(0)->text(),
              Tr("CRegionSelectDlg", "屏幕大小: %1 x %2").arg(1920).arg(1080));
    // The width goes in first because it sets the limit for x: 1920 - 100 + 1 = 1821, so 1900 is
    // pulled back to 1821.
    dlg.GetSpinBox(2)->setValue(100);
    dlg.GetSpinBox(0)->setValue(1900);
    EXPECT_EQ(dlg.GetSpinBox(0)->value(), 1821);
    // With x at 1821 only 1920 - 1821 + 1 = 100 columns remain, so a width of 200 falls back to
    // 100. The rows work the same way below: 1080 - 50 + 1 = 1031.
    dlg.GetSpinBox(2)->setValue(200);
    EXPECT_EQ(dlg.GetSpinBox(2)->value(), 100);
    dlg.GetSpinBox(3)->setValue(50);
    dlg.GetSpinBox(1)->setValue(1080);
    EXPECT_EQ(dlg.GetSpinBox(1)->value(), 1031);
    dlg.GetSpinBox(3)->setValue(80);
    EXPECT_EQ(dlg.GetSpinBox(3)->value(), 50);
}

TEST_F(RegionSelectDialog, RegionIsOneBasedAndInclusive) {
    CRegionSelectDlg dlg(false, true, nullptr, false);
    dlg.GetSpinBox(0)->setValue(5);
    dlg.GetSpinBox(1)->setValue(7);
    dlg.GetSpinBox(2)->setValue(10);
    dlg.GetSpinBox(3)->setValue(3);
    // The last column is 5 + 10 - 1 = 14 and the last row 7 + 3 - 1 = 9.
    EXPECT_EQ(dlg.GetSelectRegion(), QRect(QPoint(5, 7), QPoint(14, 9)));
    // A 0-based rectangle passed as it is shows the spin boxes' minimum.
    dlg.SetSelRect(QRect(QPoint(0, 4), QPoint(9, 8)));
    EXPECT_EQ(dlg.GetSpinBox(0)->value(), 1);
    EXPECT_EQ(dlg.GetSpinBox(1)->value(), 4);
    // The width comes from the rectangle passed in, 9 - 0 + 1 = 10, and does not shrink when x is
    // raised from 0 to 1.
    EXPECT_EQ(dlg.GetSpinBox(2)->value(), 10);
    EXPECT_EQ(dlg.GetSpinBox(3)->value(), 5);
}

TEST_F(RegionSelectDialog, ModesShowTheirFieldsOnly) {
    // One true flag picks the mode: the first the start point, the second the region, the last the
    // block size.
    CRegionSelectDlg block(false, false, nullptr, true);
    EXPECT_TRUE(block.GetSpinBox(0)->isHidden());
    EXPECT_FALSE(block.GetSpinBox(2)->isHidden());
    block.SetBlockSize(QSize(1920, 1080));
    EXPECT_EQ(block.GetBlockSize(), QSize(1920, 1080));
    EXPECT_EQ(block.size(), QSize(300, 125));
    CRegionSelectDlg start(true, false, nullptr, false);
    EXPECT_TRUE(start.GetSpinBox(2)->isHidden());
    // The last column is accepted as a start.
    start.SetStartPt(1920, 3);
    EXPECT_EQ(start.GetStartPt(), QPoint(1920, 3));
    CRegionSelectDlg region(false, true, nullptr, false);
    EXPECT_EQ(region.size(), QSize(300, 160));
    EXPECT_EQ(block.windowTitle(), Tr("CRegionSelectDlg", "分块设置"));
    EXPECT_EQ(start.windowTitle(), Tr("CRegionSelectDlg", "起点位置"));
    EXPECT_EQ(region.windowTitle(), Tr("CRegionSelectDlg", "区域信息"));
}

TEST_F(RegionSelectDialog, TextsButtonsAndAScreenNotYetKnown) {
    using D = CRegionSelectDlg;
    struct {
        int index;
        D::enControlType type;
        QString want;
    } texts[] = {
        {0, D::enLabel, Tr("CRegionSelectDlg", "屏幕大小: %1 x %2")},
        {1, D::enLabel, "X"},
        {2, D::enLabel, "Y"},
        {3, D::enLabel, Tr("CRegionSelectDlg", "宽")},
        {4, D::enLabel, Tr("CRegionSelectDlg", "高")},
        {5, D::enLabel, ""},
        {0, D::enPushButton, Tr("CRegionSelectDlg", "确定")},
        {1, D::enPushButton, Tr("CRegionSelectDlg", "取消")},
        {2, D::enPushButton, ""},
        {0, D::enSpinBox, ""},
    };
    for (const auto& t : texts)
        EXPECT_EQ(D::GetControlStr(t.index, t.type), t.want) << t.index << " " << t.type;
    // OK accepts and Cancel rejects.
    for (int button : {0, 1}) {
        CRegionSelectDlg dlg(true, false, nullptr, false);
        // exec() blocks, so the click is queued beforehand and runs once the dialog's own event
        // loop starts.
        QTimer::singleShot(0, &dlg, [&dlg, button] { dlg.GetButton(button)->click(); });
        EXPECT_EQ(dlg.exec(), button == 0 ? QDialog::Accepted : QDialog::Rejected);
    }
    // No screen yet: the label says so; the fields still take 1.
    cali.scrn = QSize(0, 0);
    CRegionSelectDlg dlg(false, true, nullptr, false);
    EXPECT_EQ(dlg.GetLabel(0)->text(), Tr("CRegionSelectDlg", "屏幕大小: %1 x %2").arg(0).arg(0));
    // Each field holds 1, which makes a region of one pixel: 1 + 1 - 1 = 1.
    EXPECT_EQ(dlg.GetSelectRegion(), QRect(QPoint(1, 1), QPoint(1, 1)));
    cali.scrn = QSize(1920, 1080);
}

}  // namespace
}  // namespace calitest
