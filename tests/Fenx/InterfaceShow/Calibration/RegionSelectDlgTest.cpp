// The region dialog keeps its rectangle on the 1920 x 1080 screen of the
// fake calibration logic.
#include "CalibrationFixture.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "RegionSelectDlg.h"

namespace calitest {
namespace {

using RegionSelectDialog = CCalibrationFixture;

TEST_F(RegionSelectDialog, FieldsGiveWayToStayOnTheScreen) {
    CRegionSelectDlg dlg(false, true, nullptr, false);
    EXPECT_EQ(dlg.GetLabel(0)->text(),
              Tr("CRegionSelectDlg", "屏幕大小: %1 x %2").arg(1920).arg(1080));
    dlg.GetSpinBox(2)->setValue(100);
    dlg.GetSpinBox(0)->setValue(1900);
    EXPECT_EQ(dlg.GetSpinBox(0)->value(), 1821);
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
    EXPECT_EQ(dlg.GetSelectRegion(), QRect(QPoint(5, 7), QPoint(14, 9)));
    // A 0-based rectangle passed as it is shows the spin boxes' minimum.
    dlg.SetSelRect(QRect(QPoint(0, 4), QPoint(9, 8)));
    EXPECT_EQ(dlg.GetSpinBox(0)->value(), 1);
    EXPECT_EQ(dlg.GetSpinBox(1)->value(), 4);
    EXPECT_EQ(dlg.GetSpinBox(2)->value(), 10);
    EXPECT_EQ(dlg.GetSpinBox(3)->value(), 5);
}

TEST_F(RegionSelectDialog, ModesShowTheirFieldsOnly) {
    CRegionSelectDlg block(false, false, nullptr, true);
    EXPECT_TRUE(block.GetSpinBox(0)->isHidden());
    EXPECT_FALSE(block.GetSpinBox(2)->isHidden());
    block.SetBlockSize(QSize(1920, 1080));
    EXPECT_EQ(block.GetBlockSize(), QSize(1920, 1080));
    EXPECT_EQ(block.size(), QSize(300, 125));
    CRegionSelectDlg start(true, false, nullptr, false);
    EXPECT_TRUE(start.GetSpinBox(2)->isHidden());
    start.SetStartPt(1920, 3);
    EXPECT_EQ(start.GetStartPt(), QPoint(1920, 3));
    CRegionSelectDlg region(false, true, nullptr, false);
    EXPECT_EQ(region.size(), QSize(300, 160));
    EXPECT_EQ(block.windowTitle(), Tr("CRegionSelectDlg", "分块设置"));
    EXPECT_EQ(start.windowTitle(), Tr("CRegionSelectDlg", "起点位置"));
    EXPECT_EQ(region.windowTitle(), Tr("CRegionSelectDlg", "区域信息"));
}

}  // namespace
}  // namespace calitest
