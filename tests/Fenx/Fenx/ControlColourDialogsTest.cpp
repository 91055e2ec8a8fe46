// The colour and brightness dialogs of the control page, opened in demo
// mode the way a user opens them: from the brightness panel of the general
// tab, from the buttons of the advanced tab, and from the luminance menu of
// the exact colour page; each measured in both languages at both sizes.

#include <QRadioButton>

#include "CustomComboBox.h"
#include "CustomSwitchButton.h"
#include "AdvanceWidget.h"
#include "ExactColorWidget.h"
#include "FiberWorkModeDlg.h"
#include "WholeProgram.h"

namespace {

using namespace wholeprogram;

constexpr int kGeneralTab = 0;
constexpr int kAdvancedColourTab = 2;
constexpr int kAdvancedTab = 6;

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
    void ExpectSeen(QStringList seen, const QStringList& dialogs) {
        seen.removeDuplicates();
        for (const QString& dialog : dialogs)
            EXPECT_TRUE(seen.contains(dialog))
                << dialog.toStdString() << " in " << seen.join(' ').toStdString();
    }
};

// The brightness panel of the general tab opens the port brightness dialog
// ("输出口亮度调节...", "Output port brightness...") on every model whose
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
    });
    ExpectSeen(seen, {"CColorAndBrightDlg", "CColorSpaceDlg"});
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
            }
            MeasureWhatOpens(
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
