// The switches of the control pages drawn with the dark style: each check
// box and radio button shows its box and, when checked, the accent fill, so
// the user sees whether a switch is on.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QImage>
#include <QSignalBlocker>

#include "AdvanceWidget.h"
#include "ColorSpaceDlg.h"
#include "ControlFixture.h"
#include "FreezeBlackWidget.h"
#include "HDRWidget.h"
#include "SettingIPAddrDlg.h"

using namespace controltest;

namespace {

// Accent pixels of the indicator at the button's left end.
// An exclusive radio cannot be unchecked: its group lets go for the grab.
int AccentPixels(QAbstractButton* button, bool checked) {
    const QSignalBlocker quiet(button);
    QButtonGroup* group = button->group();
    const bool exclusive = group && group->exclusive();
    if (group) group->setExclusive(false);
    const bool autoExclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(autoExclusive);
    if (group) group->setExclusive(exclusive);
    const QImage image = button->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < qMin(20, image.width()); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == 0x0078D7u) ++n;
    return n;
}

QAbstractButton* Find(QWidget* page, const QString& text) {
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

class Indicators : public CControlFixture {
protected:
    void SetUp() override {
        CControlFixture::SetUp();
        AnswerBoxesAndFileDialogs();
        AddSender();
        MakeTree();
        SelectSenders({0});
        parent->show();
    }
    void Expect(QWidget* page, const QStringList& texts) {
        page->show();
        for (const QString& text : texts) {
            QAbstractButton* button = Find(page, text);
            ASSERT_NE(button, nullptr) << text.toStdString();
            const bool was = button->isChecked();
            EXPECT_EQ(AccentPixels(button, false), 0) << text.toStdString();
            EXPECT_GE(AccentPixels(button, true), 20) << text.toStdString();
            AccentPixels(button, was);
        }
    }
};

TEST_F(Indicators, SwitchesOfTheControlPagesShowTheirState) {
    CAdvanceWidget advanced(parent.get());
    Expect(&advanced, {"低亮高灰"});
    CFreezeBlackWidget freeze(parent.get());
    Expect(&freeze, {"冻结", "黑屏"});
    CSettingIPAddrDlg address(0, parent.get());
    Expect(&address, {"自动获取IP"});
    // The colour pages' radio buttons.
    CColorSpaceDlg space(parent.get());
    CHDRWidget hdr(parent.get());
    for (QWidget* page : {static_cast<QWidget*>(&space), static_cast<QWidget*>(&hdr)}) {
        QStringList radios;
        for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
            if (b->inherits("QRadioButton") && !b->text().isEmpty()) radios << b->text();
        ASSERT_FALSE(radios.isEmpty()) << page->metaObject()->className();
        Expect(page, radios);
    }
}

}  // namespace
