// The device dialogs of the control page as a user opens them in demo mode:
// the advanced tab's buttons, the sender tree's menu, the output port
// brightness dialog's group menus and the colour temperature presets; each
// measured in both languages at both window sizes.

#include "WholeProgram.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QRadioButton>
#include <QTreeWidget>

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

// The entry reading `text` of the menu the tree of `owner` pops up when
// the user right-clicks the item: the item pressed with the right button,
// the context menu asked for at its place, the entry taken as the menu
// shows, the menu closed.
QPointer<QAction> TreeMenuEntry(QWidget* owner, QTreeWidget* view, QTreeWidgetItem* item,
                                const QString& text, QStringList& offered) {
    view->scrollToItem(item);
    const QPoint at = view->visualItemRect(item).center();
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, at);
    QPointer<QAction> entry;
    QList<QMetaObject::Connection> taken;
    for (QMenu* menu : owner->findChildren<QMenu*>())
        taken << QObject::connect(menu, &QMenu::aboutToShow, [&, menu] {
            for (QAction* a : menu->actions()) {
                offered << a->text();
                if (a->text() == text && a->isVisible() && a->isEnabled()) entry = a;
            }
        });
    QTimer close;
    close.setInterval(10);
    QObject::connect(&close, &QTimer::timeout, [] {
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    });
    close.start();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &event);
    for (const auto& c : taken) QObject::disconnect(c);
    return entry;
}

// Hands each window to `look` as it is shown, while the object lives.
class CWhenShown : public QObject {
public:
    explicit CWhenShown(std::function<void(QWidget*)> look) : m_look(std::move(look)) {
        qApp->installEventFilter(this);
    }
    ~CWhenShown() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            m_look(static_cast<QWidget*>(watched));
        return false;
    }

private:
    std::function<void(QWidget*)> m_look;
};

// The dialogs `click` opens, each measured as it opens and again after
// each of its choices (its radio buttons) is clicked in turn, as a choice
// shows or hides controls.
void MeasureWithEveryChoice(const std::function<void()>& click, const QString& at,
                            QStringList& problems, QStringList& seen) {
    fenxtest::WhileModal(click, [&](QWidget* w) {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        const QString name = at + " " + w->metaObject()->className();
        seen << w->metaObject()->className();
        problems << Unfit(name, w);
        for (QRadioButton* r : w->findChildren<QRadioButton*>()) {
            if (!r->isVisible() || !r->isEnabled()) continue;
            r->click();
            for (int i = 0; i < 5; ++i) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                QApplication::processEvents();
            }
            problems << Unfit(name + " choice " + r->text(), w);
        }
    });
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
class AdvancedTab : public WholeProgram, public ::testing::WithParamInterface<SAdvancedButton> {};

TEST_P(AdvancedTab, TheAdvancedTabsButtonOpensItsDialogThatFits) {
    const SAdvancedButton row = GetParam();
    ASSERT_TRUE(m_host->StartDemoProject(row.model));
    QStringList problems;
    InEveryLanguageAndSize([&](const QString& at) {
        ShowControlTab(m_window.get(), m_host, kAdvancedTab);
        if (HasFatalFailure()) return;
        auto* advanced = m_window->findChild<CAdvanceWidget*>();
        ASSERT_NE(advanced, nullptr);
        QPushButton* button = ButtonReading(advanced, Tr("CAdvanceWidget", row.text));
        ASSERT_NE(button, nullptr) << at.toStdString() << " no button " << row.text;
        QStringList here;
        MeasureWithEveryChoice([&] { button->click(); }, at, problems, here);
        EXPECT_TRUE(here.contains(row.dialog))
            << at.toStdString() << " " << row.dialog
            << " not seen; seen: " << here.join(' ').toStdString();
    });
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    ControlDeviceDialogs, AdvancedTab,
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

using ControlDeviceDialogs = WholeProgram;

// The tree's menu on "All senders" offers the whole-screen quick factory
// reset; after its detection the dialog opens. With the advanced soft edge
// switched on too, its seam boxes show as well: every box is measured.
TEST_F(ControlDeviceDialogs, TheQuickFactoryResetOpensFromTheSendersMenuAndFits) {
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
                // The boxes the dialog shows, read as it shows.
                CWhenShown shown([&](QWidget* w) {
                    auto* d = qobject_cast<CQuickRestoreFactoryDlg*>(w);
                    if (!d) return;
                    for (QCheckBox* b : d->findChildren<QCheckBox*>())
                        if (b->isVisibleTo(d)) boxes << b->text();
                });
                MeasureWhatOpens(
                    [&] {
                        QPointer<QAction> entry = TreeMenuEntry(tree, view, all, text, offered);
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
TEST_F(ControlDeviceDialogs, ThePortGroupMenuRenamesAndSetsPortsInDialogsThatFit) {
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
            // A busy machine may show a progress window first: only the
            // port dialogs are counted.
            int opened = 0;
            fenxtest::WhileModal([&] { light->GetPortButton()->click(); },
                                 [&](QWidget* w) {
                                     auto* ports = qobject_cast<CPortBrightenessAdjDlg*>(w);
                                     if (!ports) return;
                                     ++opened;
                                     for (int i = 0; i < 5; ++i) QApplication::processEvents();
                                     QMenu* menu = ports->GetGroupMenu(0);
                                     ASSERT_NE(menu, nullptr);
                                     for (const char* entry : {"重命名...", "设置..."}) {
                                         QAction* action = nullptr;
                                         for (QAction* a : menu->actions())
                                             if (a->text() == Tr("CPortBrightenessAdjDlg", entry))
                                                 action = a;
                                         ASSERT_NE(action, nullptr) << entry;
                                         MeasureWhatOpens(
                                             [&] { action->trigger(); },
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
TEST_F(ControlDeviceDialogs, APresetRenamesInADialogThatFits) {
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
TEST_F(ControlDeviceDialogs, TheDialogsNoDemoSenderOffersFitToo) {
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
