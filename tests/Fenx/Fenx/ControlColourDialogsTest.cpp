// The colour and brightness dialogs of the control page, opened in demo
// mode the way a user opens them: from the brightness panel of the general
// tab, from the buttons of the advanced tab, and from the luminance menu of
// the exact colour page; each measured in both languages at both sizes. The
// advanced tab's dialogs that no demo model offers are measured too.

#include <QCheckBox>
#include <QRadioButton>

#include "AdvanceWidget.h"
#include "ColorAndBrightDlg.h"
#include "ColorSpaceDlg.h"
#include "CustomComboBox.h"
#include "CustomGroupBox.h"
#include "CustomSpinBox.h"
#include "CustomSwitchButton.h"
#include "ExactColorWidget.h"
#include "FiberWorkModeDlg.h"
#include "WholeProgram.h"

namespace {

using namespace wholeprogram;

constexpr int kGeneralTab = 0;
constexpr int kAdvancedColourTab = 2;
constexpr int kAdvancedTab = 6;
constexpr int kCustomSpace = 9;  // the colour space dialog's last choice

class ControlColourDialogs : public WholeProgram {
protected:
    // The control page on `tab`, as a click on the tab shows it.
    void ShowTab(int tab) {
        ASSERT_TRUE(m_host->SwitchInterfaceType(enSenderControlDlg));
        Settle();
        auto* bar = m_window->findChild<CControlToolBar*>();
        ASSERT_NE(bar, nullptr);
        CCustomToolButton* button = bar->GetTabButton(tab);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << "tab " << tab;
        button->click();
        SlideToTab(bar);
    }
    // The visible push button of the page whose text is `text`.
    QPushButton* Button(const QString& text) const {
        for (QPushButton* b : m_window->findChildren<QPushButton*>())
            if (b->isVisible() && b->text() == text) return b;
        return nullptr;
    }
    // Clicks the button `source` of `context` names and measures what opens.
    void ClickAndMeasure(const char* context, const char* source, const QString& at,
                         QStringList& problems, QStringList& seen) {
        QPointer<QPushButton> b = Button(Tr(context, source));
        ASSERT_TRUE(b) << at.toStdString() << " no button " << Tr(context, source).toStdString();
        ASSERT_TRUE(b->isEnabled()) << at.toStdString() << " " << b->text().toStdString();
        MeasureWhatOpens(
            [&] {
                if (b) b->click();
            },
            at + " " + b->text(), problems, seen);
        Settle();
    }
    // Opens the dialogs `click` opens and measures each again with each of
    // its choices (radio buttons and check boxes) clicked in turn, and the
    // message boxes a choice shows.
    void MeasureEveryChoice(const std::function<void()>& click, const QString& at,
                            QStringList& problems, QStringList& seen) {
        fenxtest::WhileModal(click, [&](QWidget* dialog) {
            Settle();
            const QString name = at + " " + dialog->metaObject()->className();
            seen << dialog->metaObject()->className();
            problems << Unfit(name, dialog);
            QList<QPointer<QAbstractButton>> choices;
            for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
                if (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)) choices << b;
            for (const QPointer<QAbstractButton>& b : choices) {
                if (!b || !b->isVisible() || !b->isEnabled()) continue;
                const QString where = name + " choice " + b->text();
                fenxtest::WhileModal(
                    [&] {
                        if (b) b->click();
                    },
                    [&](QWidget* box) {
                        Settle();
                        seen << box->metaObject()->className();
                        problems << Unfit(where + " " + box->metaObject()->className(), box);
                    });
                Settle();
                problems << Unfit(where, dialog);
            }
        });
        Settle();
    }
    void ExpectSeen(QStringList seen, const QStringList& dialogs) {
        seen.removeDuplicates();
        for (const QString& dialog : dialogs)
            EXPECT_TRUE(seen.contains(dialog))
                << dialog.toStdString() << " in " << seen.join(' ').toStdString();
    }
};

// The brightness panel of the general tab opens the port brightness dialog
// ("输出口亮度调节...", "Output port brightness adjustment...") on every model whose
// ports have their own brightness: the sending cards' groups and the video
// processor's.
TEST_F(ControlColourDialogs, PortBrightnessFromTheBrightnessPanelFits) {
    for (int model : {46, 0x20002}) {
        ASSERT_TRUE(m_host->StartDemoProject(model));
        QStringList problems, seen;
        InEveryLanguageAndSize([&](const QString& at) {
            ShowTab(kGeneralTab);
            ClickAndMeasure("CLightAdjWidget", "输出口亮度调节...",
                            QString("model %1 %2").arg(model).arg(at), problems, seen);
        });
        ExpectSeen(seen, {"CPortBrightenessAdjDlg"});
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    }
}

// The Verrandel's advanced tab: "显示屏颜色和亮度..." ("Screen colour and
// brightness...") and "色彩空间设置..." ("Colour space settings...").
TEST_F(ControlColourDialogs, ScreenColourAndColourSpaceFromTheAdvancedTabFit) {
    ASSERT_TRUE(m_host->StartDemoProject(17));
    QStringList problems, seen;
    InEveryLanguageAndSize([&](const QString& at) {
        ShowTab(kAdvancedTab);
        ClickAndMeasure("CAdvanceWidget", "显示屏颜色和亮度...", at, problems, seen);
        ClickAndMeasure("CAdvanceWidget", "色彩空间设置...", at, problems, seen);
        for (const char* source : {"显示屏颜色和亮度...", "色彩空间设置..."}) {
            QPointer<QPushButton> b = Button(Tr("CAdvanceWidget", source));
            ASSERT_TRUE(b) << at.toStdString() << " " << source;
            MeasureEveryChoice(
                [&] {
                    if (b) b->click();
                },
                at + " " + b->text(), problems, seen);
        }
    });
    ExpectSeen(seen, {"CColorAndBrightDlg", "CColorSpaceDlg"});
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// Once the screen's colour and brightness are known (entered and saved in
// "显示屏颜色和亮度"), the colour space dialog's "自定义" ("Custom") choice
// shows its coordinates, and they fit too.
TEST_F(ControlColourDialogs, CustomColourSpaceOnceTheScreenColourIsKnownFits) {
    ASSERT_TRUE(m_host->StartDemoProject(17));
    QStringList problems, seen;
    InEveryLanguageAndSize([&](const QString& at) {
        ShowTab(kAdvancedTab);
        QPointer<QPushButton> screen = Button(Tr("CAdvanceWidget", "显示屏颜色和亮度..."));
        QPointer<QPushButton> space = Button(Tr("CAdvanceWidget", "色彩空间设置..."));
        ASSERT_TRUE(screen && space) << at.toStdString();
        fenxtest::WhileModal([&] { screen->click(); },
                             [&](QWidget* w) {
                                 auto* dialog = qobject_cast<CColorAndBrightDlg*>(w);
                                 if (!dialog) return;
                                 seen << "CColorAndBrightDlg";
                                 if (dialog->UnknownBox()->isChecked())
                                     dialog->UnknownBox()->click();
                                 const double values[3][3] = {
                                     {200, 0.69, 0.30}, {600, 0.20, 0.70}, {60, 0.14, 0.05}};
                                 for (int i = 0; i < 3; ++i) {
                                     dialog->LuminanceBox(i)->setValue(values[i][0]);
                                     dialog->XBox(i)->setValue(values[i][1]);
                                     dialog->YBox(i)->setValue(values[i][2]);
                                 }
                                 Settle();
                                 problems << Unfit(at + " entered", dialog);
                                 EXPECT_TRUE(dialog->SaveButton()->isEnabled()) << at.toStdString();
                                 fenxtest::WhileModal([&] { dialog->SaveButton()->click(); },
                                                      [&](QWidget* box) {
                                                          Settle();
                                                          problems << Unfit(at + " saved", box);
                                                      });
                             });
        Settle();
        fenxtest::WhileModal([&] { space->click(); },
                             [&](QWidget* w) {
                                 auto* dialog = qobject_cast<CColorSpaceDlg*>(w);
                                 if (!dialog) return;
                                 fenxtest::WhileModal(
                                     [&] { dialog->Radio(kCustomSpace)->click(); },
                                     [&](QWidget* box) {
                                         problems
                                             << at + " refused: " + box->metaObject()->className();
                                     });
                                 Settle();
                                 if (dialog->AdjustArea()->isVisible()) seen << "custom space";
                                 problems << Unfit(at + " custom space", dialog);
                             });
        Settle();
    });
    ExpectSeen(seen, {"CColorAndBrightDlg", "custom space"});
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// The exact colour page of the advanced colour tab: switched on, its quick
// selection of the screen after calibration offers the luminance menu, whose
// "自定义..." ("Custom...") entry opens the custom luminance dialog.
TEST_F(ControlColourDialogs, CustomLuminanceFromTheExactColourPageFits) {
    for (int model : {35, 0x20002}) {
        ASSERT_TRUE(m_host->StartDemoProject(model));
        QStringList problems, seen;
        InEveryLanguageAndSize([&](const QString& at) {
            ShowTab(kAdvancedColourTab);
            auto* page = m_window->findChild<CExactColorWidget*>();
            ASSERT_NE(page, nullptr);
            ASSERT_TRUE(page->isVisible());
            if (!page->isBtnOpen()) QTest::mouseClick(page->GetSwitch(), Qt::LeftButton);
            Settle();
            ASSERT_TRUE(page->isBtnOpen());
            ASSERT_TRUE(page->TabButton(1)->isVisible());
            page->TabButton(1)->click();
            Settle();
            ASSERT_TRUE(page->Radio(2)->isVisible() && page->Radio(2)->isEnabled());
            page->Radio(2)->click();
            Settle();
            CCustomComboBox* box = page->LuminanceBox();
            ASSERT_TRUE(box->isVisible() && box->isEnabled()) << at.toStdString();
            QMenu* menu = box->menu();
            ASSERT_NE(menu, nullptr);
            QPointer<QAction> custom;
            for (QAction* a : menu->actions())
                if (a->text() == Tr("CExactColorWidget", "自定义...")) custom = a;
            ASSERT_TRUE(custom) << at.toStdString();
            MeasureWhatOpens(
                [&] {
                    if (custom) custom->trigger();
                },
                QString("model %1 %2").arg(model).arg(at), problems, seen);
            Settle();
        });
        ExpectSeen(seen, {"CCustomBrightDlg"});
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    }
}

// The advanced tab's buttons that no demo model shows: the audio source
// (models with audio inputs), the virtual pixel (sending cards that report
// it), the dynamic image adjustment, the work mode and the fibre work mode
// (the Yallorin); in demo mode the logic answers that none is supported.
// Their dialogs still fit: each opened by its hidden button on a sending
// card and on the video processor, and the Yallorin's fibre dialog, which
// needs a port with video loop-out, made for port 0.
TEST_F(ControlColourDialogs, DialogsNoDemoModelOffersFitWhenOpened) {
    const char* const hidden[] = {"音频设置...", "虚拟像素...", "图像动态调整...",
                                  "主控工作模式...", "光口2工作模式..."};
    for (int model : {17, 0x20002}) {
        ASSERT_TRUE(m_host->StartDemoProject(model));
        QStringList problems, seen;
        InEveryLanguageAndSize([&](const QString& at) {
            ShowTab(kAdvancedTab);
            auto* page = m_window->findChild<CAdvanceWidget*>();
            ASSERT_NE(page, nullptr);
            const QString where = QString("model %1 %2").arg(model).arg(at);
            for (const char* source : hidden) {
                QPointer<QPushButton> b;
                for (QPushButton* candidate : page->findChildren<QPushButton*>())
                    if (candidate->text() == Tr("CAdvanceWidget", source)) b = candidate;
                ASSERT_TRUE(b) << where.toStdString() << " " << source;
                EXPECT_TRUE(b->isHidden()) << where.toStdString() << " " << source;
                MeasureWhatOpens(
                    [&] {
                        if (b) b->click();
                    },
                    where + " " + b->text(), problems, seen);
                Settle();
                MeasureEveryChoice(
                    [&] {
                        if (b) b->click();
                    },
                    where + " " + b->text(), problems, seen);
            }
            MeasureEveryChoice(
                [&] {
                    CFiberWorkModeDlg dialog(0, page);
                    dialog.exec();
                },
                where, problems, seen);
        });
        ExpectSeen(seen,
                   {"CInputAudioDlg", "CVirtualPixDlg", "CPeakBrightnessDlg", "COperationModeDlg",
                    "CFiberWorkModeLorvenneProDlg", "CFiberWorkModeDlg"});
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    }
}

}  // namespace
