// The Art-Net and DMX page offscreen: the project's DMX record shown, the
// switches with colour and colour temperature excluding each other, the
// range ordering, and the 60-byte device record a save writes.
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>

#include "ArtNetWidget.h"
#include "ConfigData.h"
#include "ControlFixture.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "CustomSpinBoxEx.h"
#include "CustomSwitchButton.h"

using namespace controltest;

namespace {

class ArtNet : public CControlFixture {
protected:
    void SetUp() override {
        CControlFixture::SetUp();
        AnswerBoxesAndFileDialogs();
        CSender* s = AddSender();
        // Net 1, sub-net 2, universe 3; brightness on channel 10 (0-255),
        // colour off on 11, 12, 13, colour temperature on channel 20
        // (2050-9999 K), test mode on channel 30.
        SenderDMX d;
        d.netAddress = 1;
        d.subNetAddress = 2;
        d.universe = 3;
        d.brightness = {true, 10};
        d.brightnessMin = 0;
        d.brightnessMax = 255;
        d.rgb = {false, 11};
        d.gChannel = 12;
        d.bChannel = 13;
        d.rMax = d.gMax = d.bMax = 255;
        d.colorTemp = {true, 20};
        d.colorTempMin = 2050;
        d.colorTempMax = 9999;
        d.testMode = {true, 30};
        d.hue = {true, 40};
        d.contrast = {true, 42};
        d.brightComp = {true, 43};
        s->SetDMX(d);
        MakeTree();
        SelectSenders({0});
    }
    CArtNetWidget* Make() {
        parent->show();
        page = new CArtNetWidget(parent.get());
        page->show();
        page->RefreshWindow();
        return page;
    }
    QByteArray Sent(int i = 0) const {
        const SHwSenderDMX d = sender.dmxSent.value(i);
        return QByteArray(reinterpret_cast<const char*>(&d), 60);
    }
    CArtNetWidget* page = nullptr;
};

TEST_F(ArtNet, ShowsTheProjectRecordAndTitle) {
    Make();
    EXPECT_EQ(page->size(), QSize(700, 430));
    EXPECT_EQ(page->GetTitleLabel()->text(), "Art-Net");
    EXPECT_FALSE(page->AddressTable()->isHidden());
    EXPECT_EQ(page->NetBox()->value(), 1.0);
    EXPECT_EQ(page->UniverseBox()->value(), 3.0);
    EXPECT_TRUE(page->Switch(0)->isOpen());
    EXPECT_FALSE(page->Switch(1)->isOpen());
    EXPECT_TRUE(page->Switch(2)->isOpen());
    EXPECT_EQ(page->ChannelBox(3)->value(), 13);
    EXPECT_EQ(page->MinBox(4)->value(), 2050);
    EXPECT_EQ(page->MaxBox(4)->value(), 9999);
    EXPECT_TRUE(page->ChannelBox(0)->isEnabled());
    EXPECT_FALSE(page->ChannelBox(1)->isEnabled());
    EXPECT_FALSE(page->MinBox(2)->isEnabled());
    EXPECT_TRUE(page->MaxBox(4)->isEnabled());
    EXPECT_TRUE(page->ChannelBox(5)->isEnabled());
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(sender.calls.isEmpty());
    EXPECT_EQ(page->ChannelTable()->item(0, 3)->text(), "通道");
    // A DMX sender: its title at construction, no address at refresh.
    sender.At(0).flags = {"IsSupportDMX"};
    CArtNetWidget dmx(parent.get());
    EXPECT_EQ(dmx.GetTitleLabel()->text(), "DMX");
    dmx.RefreshWindow();
    EXPECT_TRUE(dmx.AddressTable()->isHidden());
}

// Before any refresh: every channel, minimum and maximum box and its cell
// disabled; channels 1 to 512, ranges 0 to 255 and 2000 to 10000 K, the
// port address 0-127 / 0-15 / 0-15; the test mode has no range cells to use.
TEST_F(ArtNet, FreshPageRangesAndDisabledBoxes) {
    parent->show();
    CArtNetWidget fresh(parent.get());
    for (int i = 0; i < 6; ++i) {
        CCustomSpinBoxEx* c = fresh.ChannelBox(i);
        ASSERT_NE(c, nullptr) << i;
        EXPECT_EQ(c->GetMin(), 1) << i;
        EXPECT_EQ(c->GetMax(), 512) << i;
        EXPECT_FALSE(c->isEnabled()) << i;
        EXPECT_FALSE(c->parentWidget()->isEnabled()) << i;
    }
    EXPECT_EQ(fresh.MinBox(5), nullptr);
    for (int i = 0; i < 5; ++i) {
        const int low = i == 4 ? 2000 : 0;
        const int high = i == 4 ? 10000 : 255;
        for (CCustomSpinBoxEx* b : {fresh.MinBox(i), fresh.MaxBox(i)}) {
            ASSERT_NE(b, nullptr) << i;
            EXPECT_EQ(b->GetMin(), low) << i;
            EXPECT_EQ(b->GetMax(), high) << i;
            EXPECT_FALSE(b->isEnabled()) << i;
            EXPECT_FALSE(b->parentWidget()->isEnabled()) << i;
        }
    }
    for (int col : {4, 5}) {
        QWidget* empty = fresh.ChannelTable()->cellWidget(6, col);
        ASSERT_NE(empty, nullptr) << col;
        EXPECT_FALSE(empty->isEnabled()) << col;
    }
    EXPECT_EQ(fresh.NetBox()->GetMax(), 127.0);
    EXPECT_EQ(fresh.SubNetBox()->GetMax(), 15.0);
    EXPECT_EQ(fresh.UniverseBox()->GetMax(), 15.0);
    EXPECT_EQ(fresh.NetBox()->GetMin(), 0.0);
    EXPECT_TRUE(sender.calls.isEmpty());
}

// The three port-address boxes share their cell: each must be wide enough
// for its value and lie whole inside the table, or the address cannot be
// read or edited.
TEST_F(ArtNet, PortAddressBoxesAreWideEnoughToReadAndEdit) {
    Make();
    QCoreApplication::processEvents();
    QWidget* viewport = page->AddressTable()->viewport();
    for (CCustomSpinBox* box : {page->NetBox(), page->SubNetBox(), page->UniverseBox()}) {
        EXPECT_GE(box->width(), 80);
        EXPECT_GE(box->width(), box->minimumSizeHint().width());
        const QRect at(box->mapTo(viewport, QPoint(0, 0)), box->size());
        EXPECT_TRUE(viewport->rect().contains(at))
            << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
    }
}

// The Z-class record worked by hand from the byte table.
TEST_F(ArtNet, ZClassSaveWritesTheRecord) {
    sender.senderZ = true;
    Make();
    page->SaveButton()->click();
    EXPECT_EQ(sender.calls, (QStringList{"SetArtnetDMXParam(0)", "DetectOneSender(0)"}));
    EXPECT_EQ(boxes, (QStringList{"保存成功。"}));
    EXPECT_EQ(Sent().left(28),
              QByteArray::fromHex("2301010001010a0000ff0b0000ff0c0000ff0d0000ff1e0014001463"));
    EXPECT_EQ(Sent().mid(28), QByteArray(32, '\0'));
    // The device already holds these values: success without a request.
    sender.deviceDmx = sender.dmxSent[0];
    sender.calls.clear();
    boxes.clear();
    page->SaveButton()->click();
    EXPECT_TRUE(sender.calls.isEmpty());
    EXPECT_EQ(boxes, (QStringList{"保存成功。"}));
    // The widest port address; a failed write.
    page->NetBox()->setValue(127);
    page->SubNetBox()->setValue(15);
    page->UniverseBox()->setValue(15);
    sender.dmxResult = 0xE083121C;
    boxes.clear();
    page->SaveButton()->click();
    EXPECT_EQ(boxes, (QStringList{"保存失败。"}));
    EXPECT_EQ(Sent(1).left(2), QByteArray::fromHex("ff7f"));
    EXPECT_FALSE(sender.calls.contains("DetectOneSender(0)"));
}

// The S-class part, with the four further functions kept from the project.
TEST_F(ArtNet, SClassSaveKeepsTheFurtherFunctions) {
    sender.senderS = true;
    Make();
    page->SaveButton()->click();
    ASSERT_EQ(sender.dmxSent.size(), 1);
    EXPECT_EQ(Sent().left(28), QByteArray(28, '\0'));
    // Flags: brightness, colour temperature, test (0x0D), hue, contrast and
    // the last (0x10 | 0x40 | 0x80).
    EXPECT_EQ(Sent().mid(28), QByteArray::fromHex("dd000a0000ff0b0000ff0c0000ff0d0000ff14001463"
                                                  "28000000"
                                                  "1e00"
                                                  "2a002b00"));
}

// The mend: a device set of neither class is told so, not "saved".
TEST_F(ArtNet, OtherDeviceSetIsNotSupported) {
    Make();
    page->SaveButton()->click();
    EXPECT_TRUE(sender.calls.isEmpty());
    EXPECT_EQ(boxes, (QStringList{"该功能不支持当前类型的主控。"}));
}

TEST_F(ArtNet, ColourAndColourTemperatureExcludeEachOther) {
    Make();
    page->DealSwitchButtons(1);
    EXPECT_TRUE(page->Switch(1)->isOpen());
    EXPECT_FALSE(page->Switch(2)->isOpen());
    EXPECT_TRUE(page->ChannelBox(2)->isEnabled());
    EXPECT_FALSE(page->MinBox(4)->isEnabled());
    page->DealSwitchButtons(1);
    EXPECT_FALSE(page->Switch(1)->isOpen());
    EXPECT_FALSE(page->Switch(2)->isOpen());
    EXPECT_FALSE(page->ChannelBox(2)->isEnabled());
    page->DealSwitchButtons(2);
    EXPECT_TRUE(page->MinBox(4)->isEnabled());
    page->DealSwitchButtons(0);
    EXPECT_FALSE(page->ChannelBox(0)->isEnabled());
    page->DealSwitchButtons(3);
    EXPECT_FALSE(page->ChannelBox(5)->isEnabled());
    EXPECT_TRUE(sender.calls.isEmpty());
}

// The box being edited gives way: a minimum typed above the maximum snaps
// back; a maximum finished below the minimum is raised.
TEST_F(ArtNet, MinimumAndMaximumStayInOrder) {
    Make();
    page->MaxBox(0)->setValue(100);
    page->activateWindow();
    page->MinBox(0)->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(page->MinBox(0)->hasFocus());
    page->MinBox(0)->setValue(200);
    EXPECT_EQ(page->MinBox(0)->value(), 100);
    EXPECT_EQ(page->MaxBox(0)->value(), 100);
    page->MaxBox(0)->setFocus();
    page->MinBox(0)->setValue(80);
    page->MaxBox(0)->setValue(50);
    emit page->MaxBox(0)->editingFinished();
    EXPECT_EQ(page->MaxBox(0)->value(), 80);
}

TEST_F(ArtNet, LockedPageChangesNothing) {
    GetConfigData()->SetInterfaceReadOnly(enSenderControlDlg, true);
    Make();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(page->Switch(i)->isEnabled()) << i;
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(page->ChannelBox(i)->isEnabled()) << i;
    EXPECT_FALSE(page->SaveButton()->isEnabled());
    EXPECT_FALSE(page->NetBox()->isEnabled());
    GetConfigData()->SetInterfaceReadOnly(enSenderControlDlg, false);
}

}  // namespace
