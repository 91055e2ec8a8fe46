/*
 * Drives the canvas size dialog through its own child widgets: keys typed into the number boxes,
 * preset actions and button codes. The tests then read back the box values, the error text, the OK
 * button, the selector text and the dialog result. The sender's online flag, load limits and model
 * are set before a dialog is built. Message texts are compared through the boxes list.
 */
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "CustomComboBox.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "DialogFixture.h"
#include "SetCanvasDlg.h"

namespace {

class CanvasDialog : public DialogTest {
protected:
    // The width box is the first number box, the height box the second.
    static CCustomSpinBox* Box(CSetCanvasDlg& dlg, int i) {
        return dlg.findChildren<CCustomSpinBox*>()[i];
    }
    static void Type(CCustomSpinBox* box, const QString& digits) {
        QLineEdit* edit = box->findChild<QLineEdit*>();
        // Selecting the old text first makes the digits replace it; otherwise they would be
        // inserted into the current value.
        edit->selectAll();
        QTest::keyClicks(edit, digits);
    }
    static QPushButton* Ok(CSetCanvasDlg& dlg) {
        for (QPushButton* b : dlg.findChildren<QPushButton*>())
            if (b->text() == "确定") return b;
        return nullptr;
    }
    static QString Selector(CSetCanvasDlg& dlg) {
        return dlg.findChild<CCustomComboBox*>()->text();
    }
};

TEST_F(CanvasDialog, BoundsAndSizes) {
    CSetCanvasDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "画布大小设置");
    EXPECT_EQ(dlg.size(), QSize(300, 125));
    EXPECT_EQ(Selector(dlg), "1920×1080");  // the sender's default canvas

    Type(Box(dlg, 0), "40000");
    EXPECT_EQ(Box(dlg, 0)->value(), 32768);

    // Too large a value is cut to the maximum, but one below 64 stays in the box and is reported
    // as an error.
    Type(Box(dlg, 0), "63");
    EXPECT_EQ(dlg.GetErrorText(), "画布的宽或高不能小于64。");
    EXPECT_FALSE(Ok(dlg)->isEnabled());
    EXPECT_EQ(dlg.size(), QSize(300, 160));
    // The dialog is never shown here, so isVisible() would be false; isVisibleTo() ignores the
    // hidden parent.
    EXPECT_TRUE(dlg.findChild<CCustomLabel*>()->isVisibleTo(&dlg));

    Type(Box(dlg, 0), "64");
    EXPECT_TRUE(dlg.GetErrorText().isEmpty());
    EXPECT_TRUE(Ok(dlg)->isEnabled());
    EXPECT_EQ(dlg.size(), QSize(300, 125));
    EXPECT_EQ(Selector(dlg), "自定义(64×1080)");

    Type(Box(dlg, 1), "20000");
    EXPECT_EQ(Box(dlg, 1)->value(), 16384);
    EXPECT_EQ(Selector(dlg), "自定义(64×16384)");
}

TEST_F(CanvasDialog, OnlineLoadLimits) {
    sender.online = true;
    sender.load = {8192, 16384, 9000000};
    CSetCanvasDlg dlg;
    struct Case {
        const char *w, *h;
        QString error;
    } cases[] = {{"9000", "1200", "画布的宽不能大于8192。"},
                 {"7000", "1200", ""},
                 {"5000", "2000", "画布的面积不能大于9000000。"}};
    // 9000x1200 breaks both the width and the area limit, and the width message is expected.
    // 7000x1200 is 8400000 and passes; 5000x2000 is 10000000 and fails on area alone.
    for (const Case& c : cases) {
        Type(Box(dlg, 1), c.h);
        Type(Box(dlg, 0), c.w);
        EXPECT_EQ(dlg.GetErrorText(), c.error) << c.w << "x" << c.h;
        EXPECT_EQ(Ok(dlg)->isEnabled(), c.error.isEmpty());
    }
}

TEST_F(CanvasDialog, OfflineSenderAcceptsTheFixedBounds) {
    sender.load = {8192, 4096, 1000};  // not applied while offline
    CSetCanvasDlg dlg;
    Type(Box(dlg, 0), "32768");
    Type(Box(dlg, 1), "16384");
    EXPECT_TRUE(dlg.GetErrorText().isEmpty());
    Ok(dlg)->click();
    EXPECT_EQ(dlg.result(), 1);
    // This area is far above the load limit of 1000, yet is accepted.
    EXPECT_EQ(dlg.GetCanvasSize(), QSize(32768, 16384));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(CanvasDialog, PresetsByModel) {
    sender.typeValue = 17;  // Verrandel: two presets
    CSetCanvasDlg dlg;
    QMenu* menu = dlg.findChild<QMenu*>();
    ASSERT_EQ(menu->actions().size(), 2);
    menu->actions()[1]->trigger();
    EXPECT_EQ(Box(dlg, 0)->value(), 3840);
    EXPECT_EQ(Box(dlg, 1)->value(), 2160);
    EXPECT_EQ(Selector(dlg), "3840×2160");
    Type(Box(dlg, 0), "4096");
    EXPECT_EQ(Selector(dlg), "4096×2160");  // typed by hand
    dlg.ButtonClicked(4);
    EXPECT_EQ(dlg.result(), 0);
    EXPECT_EQ(dlg.GetCanvasSize(), QSize(1920, 1080));  // unchanged by Cancel
}

TEST_F(CanvasDialog, OkWithPendingErrorOnlyShowsIt) {
    CSetCanvasDlg dlg;
    Type(Box(dlg, 0), "63");
    // Called directly because the error disables the OK button, and click() does nothing on a
    // disabled button.
    dlg.ButtonClicked(3);
    EXPECT_EQ(boxes, QStringList({"画布的宽或高不能小于64。"}));
    EXPECT_EQ(dlg.result(), 0);
}

}  // namespace
