// The cabinet fill colour dialog of the current port: the transparency
// conversion both ways, colour and transparency applied to the project at
// once with a relayed main-view refresh, the port's default colour, the
// picker, and one colour for all 160 ports.
#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QImage>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "ConstantData.h"
#include "PortCabinetColorDlg.h"
#include "ToolBarFixture.h"

using namespace layouttest;

namespace {

// Every port is taken from sender 0, the one sender these tests use, so a plain port index is
// enough to read a colour back from the project.
class PortColour : public CToolBarFixture {
protected:
    static QString T(const char* text) { return Tr("CPortCabinetColorDlg", text); }
    CPort* Port(int i) { return SenderAt(0)->GetPort(i); }
    // Holds what was recorded since the last clear of host.refreshes, so a test that counts must
    // clear after its own setup.
    QList<CRecordingPageHost::SRefresh> Relayed() {
        QList<CRecordingPageHost::SRefresh> out;
        for (const auto& r : host.refreshes)
            if (r.mask == 0x4000 && r.relayed) out << r;
        return out;
    }
};

TEST(PortTransparency, AlphaAndPercentConvertRoundingHalvesAway) {
    // Transparency is the inverse of alpha: 204 gives (255 - 204) / 255 = 20 %. Both 127 (50.2 %)
    // and 128 (49.8 %) land on 50, so a round trip is not exact: alpha 127 comes back as 128.
    const int alphaToPercent[][2] = {{204, 20}, {255, 0}, {0, 100}, {128, 50}, {127, 50}};
    for (const auto& c : alphaToPercent) EXPECT_EQ(PortTransparencyFromAlpha(c[0]), c[1]) << c[0];
    // 50 % is 127.5, 33 % is 170.85.
    const int percentToAlpha[][2] = {{20, 204}, {50, 128}, {33, 171}, {0, 255}, {100, 0}};
    for (const auto& c : percentToAlpha) EXPECT_EQ(PortAlphaFromTransparency(c[0]), c[1]) << c[0];
}

TEST_F(PortColour, OpensOnThePortsTransparencyAndAppliesChangesAtOnce) {
    CSender* s = Open(24, 22);
    Port(22)->SetPortColor(QColor(10, 20, 30, 204));
    // A second port with its own colour shows later that edits stay on the current port until the
    // apply-all button is clicked.
    Port(3)->SetPortColor(QColor(1, 2, 3, 204));
    Tree()->UpdateTree();
    // Setup refreshes have to go before the dialog is built, or the check that opening changes
    // nothing would count them.
    host.refreshes.clear();
    CPortCabinetColorDlg dlg(nullptr);
    EXPECT_EQ(dlg.windowTitle(), T("箱体填充色"));
    EXPECT_EQ(dlg.size(), QSize(340, 205));
    EXPECT_EQ(dlg.Slider()->value(), 20);
    EXPECT_EQ(dlg.SpinBox()->value(), 20);
    EXPECT_EQ(dlg.ApplyAllButton()->text(), T("应用到所有输出口"));
    EXPECT_EQ(dlg.Swatch()->styleSheet(),
              "QToolButton{background-color:rgb(10, 20, 30);border-radius:4px;border:2px groove "
              "rgb(180,180,180);border-style:outset;}QToolButton:hover{border-radius:4px;"
              "border:2px groove white;border-style:outset;}");
    EXPECT_TRUE(host.refreshes.isEmpty()) << "opening changes nothing";

    // One edit gives one refresh: moving the slider to match must not apply the value a second
    // time.
    dlg.SpinBox()->setValue(50);
    EXPECT_EQ(Port(22)->m_portColor, QColor(10, 20, 30, 128));
    EXPECT_EQ(dlg.Slider()->value(), 50);
    EXPECT_EQ(Relayed().size(), 1);
    dlg.Slider()->setValue(33);
    EXPECT_EQ(dlg.SpinBox()->value(), 33);
    EXPECT_EQ(Port(22)->m_portColor.alpha(), 171);
    dlg.DefaultTransparencyButton()->click();
    EXPECT_EQ(Port(22)->m_portColor.alpha(), 204);

    // Port 23's default is entry 2 of the 20-colour table; the alpha stays.
    dlg.SpinBox()->setValue(50);
    dlg.DefaultColourButton()->click();
    // Port index 22 wraps round the table, 22 - 20 = 2. Alpha 128 is the 50 % set just before.
    QColor expected = CConstantData::GetColorByPort(2);
    expected.setAlpha(128);
    EXPECT_EQ(Port(22)->m_portColor, expected);
    EXPECT_TRUE(dlg.Swatch()->styleSheet().startsWith(
        QString("QToolButton{background-color:rgb(%1, %2, %3);")
            .arg(expected.red())
            .arg(expected.green())
            .arg(expected.blue())));
    EXPECT_EQ(Port(3)->m_portColor, QColor(1, 2, 3, 204)) << "other ports keep theirs";

    dlg.ApplyAllButton()->click();
    // All 160 slots take the colour, also those beyond the sender's 24 ports, and the port count
    // stays as it was.
    for (int i = 0; i < SENDER_PORT_SLOTS; ++i) EXPECT_EQ(Port(i)->m_portColor, expected) << i;
    EXPECT_EQ(s->GetPortCount(), 24);
    EXPECT_EQ(Relayed().size(), host.refreshes.size()) << "every refresh is a relayed main view";
    // The tree's port items follow the project.
    auto* item = Tree()->PortItem(0, 3);
    ASSERT_NE(item, nullptr);
    // No UpdateTree call is made after the edits, so the item's colour must have been brought up
    // to date by the dialog's own changes.
    EXPECT_EQ(item->GetNodeInfo().portColor, expected);
}

TEST_F(PortColour, ThePickerChangesTheColourButNotTheAlphaAndACancelChangesNothing) {
    Open(4, 1);
    Port(1)->SetPortColor(QColor(10, 20, 30, 51));
    CPortCabinetColorDlg dlg(nullptr);
    EXPECT_EQ(dlg.SpinBox()->value(), 80);
    // The handler is set before the click because the picker is modal and the click returns only
    // once it is closed.
    OnModal([](QWidget* w) {
        auto* picker = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(picker, nullptr);
        EXPECT_TRUE(picker->testOption(QColorDialog::DontUseNativeDialog));
        // rgb() leaves the alpha out, so this compares the colour alone.
        EXPECT_EQ(picker->currentColor().rgb(), QColor(10, 20, 30).rgb());
        // A different colour is chosen before rejecting, so the cancel has something to discard.
        picker->setCurrentColor(QColor(200, 100, 50));
        picker->reject();
    });
    dlg.Swatch()->click();
    EXPECT_EQ(Port(1)->m_portColor, QColor(10, 20, 30, 51));
    OnModal([](QWidget* w) {
        auto* picker = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(picker, nullptr);
        picker->setCurrentColor(QColor(200, 100, 50));
        picker->accept();
    });
    dlg.Swatch()->click();
    // The colour picked is opaque, yet the port keeps its alpha of 51, which is the 80 % shown on
    // opening.
    EXPECT_EQ(Port(1)->m_portColor, QColor(200, 100, 50, 51));
    EXPECT_TRUE(dlg.Swatch()->styleSheet().contains("rgb(200, 100, 50)"));
    // The swatch is painted in the colour, without its transparency.
    dlg.show();
    const QImage swatch = dlg.Swatch()->grab().toImage();
    // The centre pixel lies clear of the border and the rounded corners.
    EXPECT_EQ(swatch.pixelColor(swatch.rect().center()), QColor(200, 100, 50));
}

// The tool bar's colour command runs the dialog on the current port.
TEST_F(PortColour, TheToolBarCommandOpensTheDialog) {
    Open(4, 2);
    QString title;
    OnModal([&title](QWidget* w) {
        // The title is read while the dialog is still open; rejecting it lets ToolBarOperation
        // return.
        title = w->windowTitle();
        qobject_cast<QDialog*>(w)->reject();
    });
    Op()->ToolBarOperation(eTbo_PortCabinetColor, -1, -1, -1);
    EXPECT_EQ(title, T("箱体填充色"));
}

}  // namespace
