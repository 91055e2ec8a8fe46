// The device dialogs of the control page as a user opens them in demo mode:
// the advanced tab's buttons, the sender tree's menu, the output port
// brightness dialog's group menus and the colour temperature presets; each
// measured in both languages at both window sizes.

#include "WholeProgram.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "AdvanceWidget.h"
#include "ColorAdjWidget.h"
#include "ControlTreeView.h"
#include "LightAdjWidget.h"
#include "PartRestoreFactoryDlg.h"
#include "PortBrightenessAdjDlg.h"
#include "QuickRestoreFactoryDlg.h"
#include "ProcessorTreeWidget.h"
#include "SetNetPacketLenDlg.h"

namespace {

using namespace wholeprogram;

constexpr int kAdvancedTab = 6;

// The models whose demo senders have output port brightness groups, the
// video processor among them.
constexpr int kPortGroupModels[] = {17, 0x20002};

// The control page on its `tab`, as the user clicks it in the window shown.
void ShowControlTab(CFenx* window, CManagerLedSetting* host, int tab) {
    ASSERT_TRUE(host->SwitchInterfaceType(enSenderControlDlg));
    auto* bar = window->findChild<CControlToolBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->GetTabButton(tab), nullptr);
    ASSERT_TRUE(bar->GetTabButton(tab)->isVisible()) << "tab " << tab;
    bar->GetTabButton(tab)->click();
    auto* slide = bar->findChild<QPropertyAnimation*>();
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return slide->state() == QAbstractAnimation::Stopped; }, 2000));
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    }
}

// The visible button of `parent` that reads `text`.
template <class T>
QPushButton* ButtonReading(const T* parent, const QString& text) {
    for (QPushButton* b : parent->template findChildren<QPushButton*>())
        if (b->isVisible() && b->isEnabled() && b->text() == text) return b;
    return nullptr;
}

// The entry reading `text` of the menu `view` pops up when the user
// right-clicks the item: the item pressed with the right button, the
// context menu asked for at its place, the entry taken while it shows.
QPointer<QAction> TreeMenuEntry(QTreeWidget* view, QTreeWidgetItem* item, const QString& text,
                                QStringList& offered) {
    view->scrollToItem(item);
    const QPoint at = view->visualItemRect(item).center();
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, at);
    QPointer<QAction> entry;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* a : menu->actions()) {
            offered << a->text();
            if (a->text() == text && a->isVisible() && a->isEnabled()) entry = a;
        }
        menu->close();
    });
    look.start();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &event);
    return entry;
}

// The advanced tab's buttons that open a device dialog, each with a demo
// model that shows it.
struct SAdvancedButton {
    int model;
    const char* text;  // in the context CAdvanceWidget
    const char* dialog;
};
void PrintTo(const SAdvancedButton& b, std::ostream* os) {
    *os << "model " << b.model << " " << b.dialog;
}
class ControlDeviceDialogs : public WholeProgram,
                             public ::testing::WithParamInterface<SAdvancedButton> {};

TEST_P(ControlDeviceDialogs, TheAdvancedTabsButtonOpensItsDialogThatFits) {
    const SAdvancedButton row = GetParam();
    ASSERT_TRUE(m_host->StartDemoProject(row.model));
    QStringList problems, seen;
    InEveryLanguageAndSize([&](const QString& at) {
        ShowControlTab(m_window.get(), m_host, kAdvancedTab);
        if (HasFatalFailure()) return;
        auto* advanced = m_window->findChild<CAdvanceWidget*>();
        ASSERT_NE(advanced, nullptr);
        QPushButton* button = ButtonReading(advanced, Tr("CAdvanceWidget", row.text));
        ASSERT_NE(button, nullptr) << at.toStdString() << " no button " << row.text;
        QStringList here;
        MeasureWhatOpens([&] { button->click(); }, at, problems, here);
        EXPECT_TRUE(here.contains(row.dialog))
            << at.toStdString() << " " << row.dialog
            << " not seen; seen: " << here.join(' ').toStdString();
        seen << here;
    });
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ControlDeviceDialogs,
    ::testing::Values(SAdvancedButton{21, "设置IP地址...", "CSettingIPAddrDlg"},
                      SAdvancedButton{0x20002, "设置IP地址...", "CSettingIPAddrDlg"},
                      SAdvancedButton{17, "VSync延迟设置...", "CVSyncDelayDlg"},
                      SAdvancedButton{46, "VSync延迟设置...", "CVSyncDelayDlg"},
                      SAdvancedButton{0x20002, "倍频...", "CVSyncMultiFreqDlg"},
                      // Demo senders never offer the partial reset: the plain question.
                      SAdvancedButton{21, "恢复出厂设置...", "CCustomMessageBox"},
                      SAdvancedButton{0x20002, "恢复出厂设置...", "CCustomMessageBox"}),
    [](const ::testing::TestParamInfo<SAdvancedButton>& info) {
        return std::string(info.param.dialog + 1) + "Model" + std::to_string(info.param.model);
    });

using ControlDeviceDialogsTree = WholeProgram;

// The tree's menu on "All senders" offers the whole-screen quick factory
// reset; after its detection the dialog opens. With the advanced soft edge
// switched on too, its seam boxes show as well: every box is measured.
TEST_F(ControlDeviceDialogsTree, TheQuickFactoryResetOpensFromTheSendersMenuAndFits) {
    QSet<QString> boxes;
    QStringList problems;
    const char* advancedSoftEdge =
        "SupportCalibration=1\nShowCalibration=1\nSupportNormalBlendline=1\n"
        "ShowNormalBlendline=0\nSupportBlendline=1\nShowBlendline=1\n"
        "SupportGamutAdjustment=1\nShowGamutAdjustment=1\nSupportMonitor=1\nShowMonitor=1\n";
    for (const char* pages : {kAllPagesOn, advancedSoftEdge}) {
        SwitchPages(pages);
        for (int model : {21, 0x20002}) {
            ASSERT_TRUE(m_host->StartDemoProject(model));
            // The question a run without receiving cards asks is answered yes.
            CCustomMessageBox::SetShowHook([](CCustomMessageBox* box) {
                if (box->Text() == Tr("CControlTreeView", "没有探测到接收卡，是否继续？"))
                    box->Answer(CMB_Yes);
            });
            InEveryLanguageAndSize([&](const QString& at) {
                ShowControlTab(m_window.get(), m_host, 0);
                if (HasFatalFailure()) return;
                auto* tree = m_window->findChild<CControlTreeView*>();
                ASSERT_NE(tree, nullptr);
                QTreeWidget* view = tree->GetTreeWidget();
                QTreeWidgetItem* all =
                    view->topLevelItemCount() > 0 ? view->topLevelItem(0) : nullptr;
                ASSERT_NE(all, nullptr);
                const QString text = Tr("CControlTreeView", "整屏快速恢复出厂设置...");
                QStringList seen, offered;
                // The boxes the dialog shows, read while it is open.
                QTimer look;
                look.setInterval(10);
                QObject::connect(&look, &QTimer::timeout, [&] {
                    auto* d =
                        qobject_cast<CQuickRestoreFactoryDlg*>(QApplication::activeModalWidget());
                    if (!d) return;
                    for (QCheckBox* b : d->findChildren<QCheckBox*>())
                        if (b->isVisible()) boxes << b->text();
                });
                look.start();
                MeasureWhatOpens(
                    [&] {
                        QPointer<QAction> entry = TreeMenuEntry(view, all, text, offered);
                        ASSERT_TRUE(entry) << "offered: " << offered.join('|').toStdString();
                        entry->trigger();
                    },
                    QString("model %1 %2").arg(model).arg(at), problems, seen);
                EXPECT_TRUE(seen.contains("CQuickRestoreFactoryDlg"))
                    << model << " " << at.toStdString()
                    << " seen: " << seen.join(' ').toStdString();
            });
            CCustomMessageBox::SetShowHook(nullptr);
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    for (ELanguageType language : {enLanguageChinese, enLanguageEnglish}) {
        Language(language);
        for (const char* box : {"所有主控恢复出厂设置", "重置所有缝隙数据(高级修缝)",
                                "重置箱体边缘缝数据(高级修缝)", "重置调整数据并关闭调整(颜色调整)"})
            EXPECT_TRUE(boxes.contains(Tr("CQuickRestoreFactoryDlg", box)))
                << box
                << " never shown; shown: " << QStringList(boxes.values()).join('|').toStdString();
    }
}

// The output port brightness dialog of the general tab: each group's menu
// renames the group and sets its ports.
TEST_F(ControlDeviceDialogsTree, ThePortGroupMenuRenamesAndSetsPortsInDialogsThatFit) {
    for (int model : kPortGroupModels) {
        ASSERT_TRUE(m_host->StartDemoProject(model));
        QStringList problems;
        InEveryLanguageAndSize([&](const QString& at) {
            ShowControlTab(m_window.get(), m_host, 0);
            if (HasFatalFailure()) return;
            auto* light = m_window->findChild<CLightAdjWidget*>();
            ASSERT_NE(light, nullptr);
            ASSERT_TRUE(light->GetPortButton()->isVisible()) << model;
            QStringList seen;
            const int opened = fenxtest::WhileModal(
                [&] { light->GetPortButton()->click(); },
                [&](QWidget* w) {
                    auto* ports = qobject_cast<CPortBrightenessAdjDlg*>(w);
                    if (!ports) return;
                    for (int i = 0; i < 5; ++i) QApplication::processEvents();
                    QMenu* menu = ports->GetGroupMenu(0);
                    ASSERT_NE(menu, nullptr);
                    for (const char* entry : {"重命名...", "设置..."}) {
                        QAction* action = nullptr;
                        for (QAction* a : menu->actions())
                            if (a->text() == Tr("CPortBrightenessAdjDlg", entry)) action = a;
                        ASSERT_NE(action, nullptr) << entry;
                        MeasureWhatOpens([&] { action->trigger(); },
                                         QString("model %1 %2 group 1").arg(model).arg(at),
                                         problems, seen);
                    }
                });
            EXPECT_EQ(opened, 1) << model << " " << at.toStdString();
            for (const char* dialog : {"CRenameDlg", "CSelectPortDlg"})
                EXPECT_TRUE(seen.contains(dialog))
                    << model << " " << at.toStdString() << " " << dialog
                    << " not seen; seen: " << seen.join(' ').toStdString();
        });
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    }
}

// The colour temperature panel's preset menu: "Rename" and a preset.
TEST_F(ControlDeviceDialogsTree, APresetRenamesInADialogThatFits) {
    ASSERT_TRUE(m_host->StartDemoProject(21));
    QStringList problems, seen;
    InEveryLanguageAndSize([&](const QString& at) {
        ShowControlTab(m_window.get(), m_host, 0);
        if (HasFatalFailure()) return;
        auto* colour = m_window->findChild<CColorAdjWidget*>();
        ASSERT_NE(colour, nullptr);
        QMenu* rename = nullptr;
        for (QPushButton* b : colour->findChildren<QPushButton*>()) {
            if (!b->isVisible() || !b->menu()) continue;
            for (QAction* a : b->menu()->actions())
                if (a->menu() && a->text() == Tr("CColorAdjWidget", "重命名")) rename = a->menu();
        }
        ASSERT_NE(rename, nullptr) << at.toStdString() << " no preset menu";
        ASSERT_FALSE(rename->actions().isEmpty());
        QAction* first = rename->actions().first();
        QStringList here;
        MeasureWhatOpens([&] { first->trigger(); }, at + " preset 1", problems, here);
        EXPECT_TRUE(here.contains("CRenameDlg"))
            << at.toStdString() << " seen: " << here.join(' ').toStdString();
    });
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// No demo model offers the long-frame setting, and the partial factory
// reset is never offered in demo mode: both dialogs are measured as the
// advanced tab would open them.
TEST_F(ControlDeviceDialogsTree, TheDialogsNoDemoSenderOffersFitToo) {
    ASSERT_TRUE(m_host->StartDemoProject(21));
    QStringList problems;
    InEveryLanguageAndSize([&](const QString& at) {
        ShowControlTab(m_window.get(), m_host, kAdvancedTab);
        if (HasFatalFailure()) return;
        auto* advanced = m_window->findChild<CAdvanceWidget*>();
        ASSERT_NE(advanced, nullptr);
        EXPECT_FALSE(ButtonReading(advanced, Tr("CAdvanceWidget", "网络包长...")));
        CSetNetPacketLenDlg packet(advanced);
        CPartRestoreFactoryDlg partial(advanced);
        for (QDialog* d : {static_cast<QDialog*>(&packet), static_cast<QDialog*>(&partial)}) {
            d->show();
            Settle();
            problems << Unfit(at + " " + d->metaObject()->className(), d);
            d->hide();
        }
    });
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

}  // namespace
