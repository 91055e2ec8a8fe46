// The resolution dialog: size, ranges, start values and the caller's size
// written only on OK.
#include <QPushButton>
#include <QTest>

#include "CustomSpinBox.h"
#include "FeedstageTestEnv.h"
#include "WndSizeDlg.h"

using FeedstageResolutionTest = FeedstageTest;

TEST_F(FeedstageResolutionTest, RangesAndStartValues) {
    QSize size(-1, -1);
    CWndSizeDlg dlg(&size);
    EXPECT_EQ(dlg.size(), QSize(300, 115));
    EXPECT_EQ(dlg.windowTitle(), "分辨率设置");
    EXPECT_EQ(dlg.WidthBox()->GetMin(), 64);
    EXPECT_EQ(dlg.WidthBox()->GetMax(), 32768);
    EXPECT_EQ(dlg.HeightBox()->GetMin(), 64);
    EXPECT_EQ(dlg.HeightBox()->GetMax(), 16384);
    EXPECT_EQ(dlg.WidthBox()->value(), 1920);
    EXPECT_EQ(dlg.HeightBox()->value(), 1080);
    EXPECT_EQ(size, QSize(-1, -1)) << "the dialog never reads or writes before OK";
}

TEST_F(FeedstageResolutionTest, OkWritesTheSizeCancelKeepsIt) {
    {
        QSize size(5, 5);
        CWndSizeDlg dlg(&size);
        dlg.show();
        QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
        EXPECT_EQ(dlg.result(), 1);
        EXPECT_EQ(size, QSize(1920, 1080));
    }
    {
        QSize size(5, 5);
        CWndSizeDlg dlg(&size);
        dlg.show();
        dlg.WidthBox()->setValue(1280);
        QTest::mouseClick(dlg.CancelButton(), Qt::LeftButton);
        EXPECT_EQ(dlg.result(), 0);
        EXPECT_EQ(size, QSize(5, 5));
    }
    {
        // Typed values outside the ranges never reach the caller.
        QSize size;
        CWndSizeDlg dlg(&size);
        dlg.show();
        dlg.WidthBox()->setValue(10);
        dlg.HeightBox()->setValue(99999);
        dlg.OnBtnClicked(7);  // unknown ids do nothing
        EXPECT_TRUE(dlg.isVisible());
        dlg.OnBtnClicked(CWndSizeDlg::eOk);
        EXPECT_EQ(size, QSize(64, 16384));
    }
}
