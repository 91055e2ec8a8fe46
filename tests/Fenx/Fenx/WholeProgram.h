// The whole program in demo mode in the test process, and the measures a
// user's view is held to: every visible control inside its parent, no text
// cut, clipped or lower than its line.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QFileDialog>
#include <QGraphicsView>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPropertyAnimation>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include "AdvColorAdjWidget.h"
#include "AdvColorItemBtn.h"
#include "ConfigData.h"
#include "CustomLabel.h"
#include "ControlToolBar.h"
#include "CustomToolButton.h"
#include "CustomMessageBox.h"
#include "DemoProjectConfigDlg.h"
#include "Fenx.h"
#include "FenxData.h"
#include "InterfaceTexts.h"
#include "QMenuArea.h"
#include "ManagerLedSetting.h"
#include "ProductDirectorySet.h"
#include "ProjectData.h"
#include "ScreenPreview.h"
#include "SettingDlg.h"
#include "ShellGlobal.h"
#include "TestEnv.h"

namespace wholeprogram {

inline QString Tr(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

// The two window sizes: the program's first one and full HD.
// The entry of `menu` reached through the texts of `path`, its last item
// the entry's own text; null when one is missing or disabled.
inline QAction* MenuPathEntry(QMenu* menu, const QStringList& path) {
    for (int i = 0; menu && i < path.size(); ++i) {
        QAction* found = nullptr;
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->isVisible() && a->text() == path[i]) found = a;
        if (!found || !found->isEnabled()) return nullptr;
        if (i == path.size() - 1) return found->menu() ? nullptr : found;
        menu = found->menu();
    }
    return nullptr;
}

// The menu's entries, one a line, for a failure message.
inline QString MenuTexts(QMenu* menu, const QString& indent = QString()) {
    QString out;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        out += indent + a->text() + (a->isEnabled() ? "" : " (off)") + "\n";
        if (a->menu()) out += MenuTexts(a->menu(), indent + "  ");
    }
    return out;
}

// The enabled entry anywhere in `menu` or its sub-menus with the text.
inline QAction* MenuEntryAnywhere(QMenu* menu, const QString& text) {
    for (QAction* a : menu ? menu->actions() : QList<QAction*>()) {
        if (a->menu()) {
            if (QAction* inner = MenuEntryAnywhere(a->menu(), text)) return inner;
        } else if (!a->isSeparator() && a->isEnabled() && a->text() == text) {
            return a;
        }
    }
    return nullptr;
}

#if defined(FENX_SOURCE_DIR) && defined(FENX_BUILD_DIR)
// What run.sh does before it starts the program: the page switches and the
// cabinet types of a first start, into this run's home.
inline void RunFirstStartSettings() {
    QProcess script;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FENX_BUILD_DIR", FENX_BUILD_DIR);
    script.setProcessEnvironment(env);
    script.start("bash", {FENX_SOURCE_DIR "/scripts/first-start-settings.sh"});
    ASSERT_TRUE(script.waitForFinished(60000));
    ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
}
#endif

inline const QSize kSizes[] = {{1666, 937}, {1920, 1080}};

inline const EInterfaceDlg kPages[] = {enProjectSelectDlg, enDeviceInfoDlg,    enLayoutDesignDlg,
                                       enFeedstageDlg,     enSenderControlDlg, enCalibrationDlg,
                                       enBlendlineDlg,     enColorBrightDlg,   enMonitorDlg};

// Measures the windows `click` opens (below).
inline void MeasureWhatOpens(const std::function<void()>& click, const QString& at,
                             QStringList& problems, QStringList& seen, int depth = 0);

// The program in demo mode with every page switched on, in `language`
// until the end of the case.
class WholeProgram : public ::testing::Test {
protected:
    void SetUp() override {
        m_window = std::make_unique<CFenx>();
        m_host = m_window->GetHost();
        ASSERT_NE(m_host, nullptr);
        m_before = GetConfigData()->GetLanguageType();
        SwitchPages(kAllPagesOn);
    }
    static constexpr const char* kAllPagesOn =
        "SupportCalibration=1\nShowCalibration=1\nSupportNormalBlendline=1\n"
        "ShowNormalBlendline=1\nSupportGamutAdjustment=1\nShowGamutAdjustment=1\n"
        "SupportMonitor=1\nShowMonitor=1\n";
    // Writes the feature switches into the settings file and reads it again.
    void SwitchPages(const std::string& entries) {
        const QString ini = CProductDirectorySet::GetRootDir() + "SystemConfigUI.ini";
        ASSERT_TRUE(fenxtest::WriteFile(ini.toStdString(), "[Config]\n" + entries));
        ASSERT_TRUE(GetConfigData()->Load_UI(ini));
        m_host->RefreshWindow(REFRESH_ALL, false, false, false);
    }
    void TearDown() override {
        CManagerLedSetting::SetDialogRunner(nullptr);
        CCustomMessageBox::SetShowHook(nullptr);
        Language(m_before);
    }
    void Language(ELanguageType language) {
        GetConfigData()->SetLanguage(language);
        m_host->ApplyLanguage(language);
    }
    // The settings a user gives to detect one address, kept in the settings
    // files; then the program starts again with them.
    void RestartDetecting(const QString& ip) {
        m_detectStrategy = GetConfigData()->GetDetectStrategy();
        m_detectionSet = true;
        GetConfigData()->SetDetectStrategy(enDsSpecifyIPAddr);
        GetConfigData()->DeleteAllSpecifiedIPs();
        GetConfigData()->AddSpecifiedIP(ip, "Simulated sender");
        GetConfigData()->SpecifiedIPsSave();
        m_window.reset();
        m_window = std::make_unique<CFenx>();
        m_host = m_window->GetHost();
        ASSERT_NE(m_host, nullptr);
    }
    // The detection settings as they were before RestartDetecting.
    void RestoreDetection() {
        if (!m_detectionSet) return;
        m_detectionSet = false;
        GetConfigData()->DeleteAllSpecifiedIPs();
        GetConfigData()->SpecifiedIPsSave();
        GetConfigData()->SetDetectStrategy(m_detectStrategy);
    }

public:
    // Lets every posted layout request and resize run.
    static void Settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QApplication::processEvents();
        }
    }

protected:
    // A tab of the control page shows once its underline has slid there.
    static void SlideToTab(const CControlToolBar* bar) {
        auto* slide = bar->findChild<QPropertyAnimation*>();
        ASSERT_NE(slide, nullptr);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return slide->state() == QAbstractAnimation::Stopped; }, 2000));
        Settle();
    }
    // Runs `look` in both languages at both window sizes with the window
    // shown; `at` names the language and the size.
    void InEveryLanguageAndSize(const std::function<void(const QString& at)>& look) {
        for (ELanguageType language : {enLanguageChinese, enLanguageEnglish}) {
            Language(language);
            for (const QSize& size : kSizes) {
                m_window->resize(size);
                m_window->show();
                Settle();
                look(QString("%1 %2x%3")
                         .arg(language == enLanguageEnglish ? "English" : "Chinese")
                         .arg(size.width())
                         .arg(size.height()));
            }
        }
    }
    // Clicks each button of each page's tool bar and side panel that opens a
    // window (not the ones that switch a mode or offer a menu) and measures
    // what opens.
    void MeasurePageButtons(const QString& at, QStringList& problems, QStringList& seen) {
        // The buttons of each page's tool bar and side panel that open a
        // window (not the ones that switch a mode).
        for (EInterfaceDlg page : kPages) {
            if (page == enProjectSelectDlg) continue;
            ASSERT_TRUE(m_host->SwitchInterfaceType(page)) << page;
            Settle();
            QList<QPointer<QAbstractButton>> buttons;
            for (QAbstractButton* b : m_window->findChildren<QAbstractButton*>()) {
                if (!b->isVisible() || !b->isEnabled() || b->isCheckable()) continue;
                // A button with a menu offers commands, not a window.
                auto* tool = qobject_cast<QToolButton*>(b);
                auto* push = qobject_cast<QPushButton*>(b);
                if ((tool && tool->menu()) || (push && push->menu())) continue;
                const QString path = fenxtest::WidgetPath(b);
                if (!path.contains("ToolBar") && !path.contains("SidePanel") &&
                    !path.contains("SiderPanel"))
                    continue;
                buttons << b;
            }
            for (const QPointer<QAbstractButton>& b : buttons) {
                if (!b || !b->isVisible() || !b->isEnabled()) continue;
                const QString where = QString("%1 page %2 %3")
                                          .arg(at)
                                          .arg(page)
                                          .arg(b->text().isEmpty() ? b->toolTip() : b->text());
                MeasureWhatOpens(
                    [&] {
                        if (b) b->click();
                    },
                    where, problems, seen);
                Settle();
            }
        }
    }
    EnHwDetectStrategy m_detectStrategy = enDsSpecifyIPAddr;
    bool m_detectionSet = false;
    std::unique_ptr<CFenx> m_window;
    CManagerLedSetting* m_host = nullptr;
    ELanguageType m_before = enLanguageChinese;
};

// The colour page's visible view with every cabinet selected (Ctrl+A);
// null when the window shows none.
inline QGraphicsView* SelectAllOnColourView(QWidget* window) {
    QGraphicsView* view = nullptr;
    for (QGraphicsView* v : window->findChildren<QGraphicsView*>())
        if (v->inherits("CHuecraftView") && v->isVisible()) view = v;
    if (!view) return nullptr;
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    WholeProgram::Settle();
    return view;
}

inline QStringList Unfit(const QString& what, const QWidget* w) {
    QStringList problems;
    for (const auto& t : fenxtest::OutsideParents(w))
        problems << what + " outside: " + t.where + ": " + t.text;
    for (const auto& t : fenxtest::CutTexts(w))
        problems << what + " cut: " + t.where + ": " + t.text;
    for (const auto& t : fenxtest::ClippedTexts(w))
        problems << what + " clipped: " + t.where + ": " + t.text;
    for (const auto& t : fenxtest::CutHeights(w))
        problems << what + " low: " + t.where + ": " + t.text;
    return problems;
}

// The windows one click on `button` opens: the modal ones while they show
// (a dialog opened from one of them too, one level down: the address list
// of the settings, its address dialog), and the new top-level windows it
// leaves open, each measured and closed.
inline void MeasureWhatOpens(const std::function<void()>& click, const QString& at,
                             QStringList& problems, QStringList& seen, int depth) {
    QSet<QWidget*> before;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) before.insert(w);
    // A menu that pops up is no window: closed, so that the click returns.
    QTimer popups;
    popups.setInterval(20);
    QObject::connect(&popups, &QTimer::timeout, [] {
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    });
    popups.start();
    fenxtest::WhileModal(click, [&](QWidget* w) {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        const QString name = at + " " + w->metaObject()->className();
        seen << w->metaObject()->className();
        problems << Unfit(name, w);
        // Qt's file chooser stands for the system's: its own buttons would
        // climb to the parent folders and make new folders there.
        if (depth > 1 || qobject_cast<QFileDialog*>(w)) return;
        // The buttons of a dialog that open another one: its "..." buttons,
        // and one level down the picture buttons of a list (its add and
        // modify dialogs).
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || !b->isEnabled()) continue;
            const bool opens = qobject_cast<QPushButton*>(b) && b->text().endsWith("...");
            const bool picture = depth == 1 && qobject_cast<QToolButton*>(b) &&
                                 b->text().isEmpty() && !b->icon().isNull();
            if (!opens && !picture) continue;
            // A picture button with a menu opens its windows from the menu's
            // entries.
            if (auto* tool = qobject_cast<QToolButton*>(b); tool && tool->menu()) {
                for (QAction* a : tool->menu()->actions()) {
                    if (a->isSeparator() || !a->isEnabled()) continue;
                    QPointer<QAction> entry(a);
                    MeasureWhatOpens(
                        [&] {
                            if (entry) entry->trigger();
                        },
                        name, problems, seen, depth + 1);
                }
                continue;
            }
            QPointer<QAbstractButton> guard(b);
            MeasureWhatOpens(
                [&] {
                    if (guard) guard->click();
                },
                name, problems, seen, depth + 1);
        }
    });
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || before.contains(w) || qobject_cast<QMenu*>(w)) continue;
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        seen << w->metaObject()->className();
        problems << Unfit(at + " " + w->metaObject()->className(), w);
        w->hide();
    }
}

// The pictures a window could not open, as Qt reports them ("Cannot open
// file ':/...'"), from any thread, while the object lives.
class CMissingPictures {
public:
    CMissingPictures() { s_previous = qInstallMessageHandler(&CMissingPictures::Handle); }
    ~CMissingPictures() { qInstallMessageHandler(s_previous); }
    static QStringList Taken() {
        QMutexLocker lock(&s_mutex);
        return s_missing;
    }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.contains("Cannot open file")) {
            QMutexLocker lock(&s_mutex);
            s_missing << text;
        }
        if (s_previous) s_previous(type, context, text);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QMutex s_mutex;
    static inline QStringList s_missing;
};

}  // namespace wholeprogram
