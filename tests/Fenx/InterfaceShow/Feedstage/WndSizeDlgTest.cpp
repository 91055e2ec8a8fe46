// The resolution dialog: size, ranges, start values and the caller's size
// written only on OK.
#include <QPushButton>
#include <QTest>

#include "CustomSpinBox.h"
#include "FeedstageTestEnv.h"
#include "WndSizeDlg.h"

using FeedstageResolutionTest = FeedstageTest;

TEST_F(FeedstageResolutionTest, RangesAndStartValues) {
    // Both start values lie below the minimum of 64, so a write by the dialog would show up in the
    // last check.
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
        // 1 is QDialog's Accepted code, and the 0 after Cancel below is Rejected.
        EXPECT_EQ(dlg.result(), 1);
        EXPECT_EQ(size, QSize(1920, 1080));
    }
    {
        QSize size(5, 5);
        CWndSizeDlg dlg(&size);
        dlg.show();
        // The width must differ from the caller's 5 before Cancel, so that a leaked edit would
        // show as 1280.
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
        // Still being visible shows that the unknown id did not close the dialog either.
        EXPECT_TRUE(dlg.isVisible());
        dlg.OnBtnClicked(CWndSizeDlg::eOk);
        EXPECT_EQ(size, QSize(64, 16384));
    }
}

// Typed like a user: a size above a bound becomes the bound, one below is
// refused (never below 64).
TEST_F(FeedstageResolutionTest, TypedSizesStayWithinTheRanges) {
    const struct {
        const char *width, *height;
        QSize expected;
    } cases[] = {
        {"32768", "16384", {32768, 16384}},
        {"32769", "16385", {32768, 16384}},
        {"99999", "99999", {32768, 16384}},
        {"64", "64", {64, 64}},
        {"65", "63", {65, 0}},  // 0: below the minimum, checked by the bound only
        {"10", "1", {0, 0}},
    };
    for (const auto& c : cases) {
        // A default QSize is -1 x -1, so if OK wrote nothing, even the loose check against 64
        // would fail.
        QSize size;
        CWndSizeDlg dlg(&size);
        dlg.show();
        // Qt gives a widget keyboard focus only in the active window, so setFocus below depends on
        // this.
        QApplication::setActiveWindow(&dlg);
        for (auto [box, text] : {std::pair{dlg.WidthBox(), c.width}, {dlg.HeightBox(), c.height}}) {
            box->setFocus();
            // With the old text selected, the typed digits replace it instead of being inserted
            // into it.
            box->selectAll();
            QTest::keyClicks(box, text);
            // Tab moves the focus away, which ends the edit as it would for a user, before the
            // next box or OK.
            QTest::keyClick(box, Qt::Key_Tab);
        }
        QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
        EXPECT_EQ(dlg.result(), 1);
        // A non-zero expectation must match exactly, while 0 leaves the result open from 64 up.
        // For "65" x "63" the width must be 65 and the height only at least 64.
        const auto check = [&](int got, int expected) {
            if (expected)
                EXPECT_EQ(got, expected) << c.width << " x " << c.height;
            else
                EXPECT_GE(got, 64) << c.width << " x " << c.height;
        };
        check(size.width(), c.expected.width());
        check(size.height(), c.expected.height());
    }
}
