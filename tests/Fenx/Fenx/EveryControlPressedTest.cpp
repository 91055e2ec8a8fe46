// Every control of each demo model pressed once, the way a user presses it:
// each page's visible enabled buttons (the control page tab by tab), the
// entries of the menus they open, the context-menu entries of every kind of
// tree node (submenus included) and the buttons of each dialog they open, two
// dialogs deep; each from a fresh demo project, with a watchdog closing what
// opens. A press must show a window, a message or a menu, change the project,
// the picture or the demo devices, or be one the table below names: a dead
// press (an Export that does nothing) fails the case.
#include "WholeProgram.h"

#include <QAbstractAnimation>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTreeView>
#include <QUrl>

#include <cstdio>
#include <deque>
#include <map>

#include "CalibrationGlobal.h"
#include "ConstantData.h"
#include "DemoReceiverData.h"
#include "DemoSenderData.h"
#include "DevlogicGlobal.h"
#include "ModuleDataCalibration.h"
#include "ProjectUndoRedo.h"
#include "RuntimeData.h"

namespace presstest {

// What the program hands to the desktop (a log file opened in the system's
// viewer): counted while the object lives, never opened.
class CDesktop : public QObject {
    Q_OBJECT
public:
    CDesktop() {
        for (const char* scheme : {"file", "http", "https", "mailto"})
            QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
    ~CDesktop() override {
        for (const char* scheme : {"file", "http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    static inline int opened = 0;

public slots:
    void Open(const QUrl&) { ++opened; }
};

}  // namespace presstest

namespace {

using namespace wholeprogram;
using presstest::CDesktop;

// Controls of a newcomer's job whose result shows in a fresh demo project:
// such a press counts only with that result (the cards' connection read
// into the project, a file written), not with any window or picture. A row
// matches a press whose name holds `where` and ends with `control`.
struct SJobResult {
    const char* where;
    const char* control;
    const char* result;
};
const SJobResult kJobResults[] = {
    {"layout ", "回读连接关系", "project"},
    {"导出箱体布局... >> ", "a file chosen", "file after"},
    {"主控参数导出... >> ", "a file chosen", "file after"},
    {"soft edge 导出（Ctrl+E） >> ", "a file chosen", "file after"},
};

// Presses the program gives no effect in the state they are pressed in. A
// row matches a press whose name holds `where` and ends with `control`
// ("@today": the calendar's day of today), pressed on a control whose
// locator holds `path`; the first row that matches gives the reason. Source
// texts: the case runs in Chinese. A checked choice of an exclusive set
// pressed again needs no row: "already selected".
struct SNoEffect {
    const char* where;
    const char* control;
    const char* path;
    const char* reason;
};
const SNoEffect kNoEffect[] = {
    // The title area's button of the page shown.
    {"start ", "开始", "QMenuArea", "already selected"},
    {"calibration ", "逐点校正", "QMenuArea", "already selected"},
    // Demo mode has one sender, which no tree deletes.
    {"", "删除", "CProcessorTreeToolBar", "only sender"},
    {"layout ", "回到原点", "", "already at origin"},
    {"monitoring ", "适应窗口", "", "already fitted"},
    {"CQueryLogDlg ", "@today", "", "already selected"},
    {"箱体锁定 > ", "主控解锁", "", "not locked"},
    {"箱体锁定 > ", "所有主控解锁", "", "not locked"},
    {"箱体填充色 > ", "所有输出口使用默认", "", "already default"},
    {"CPortCabinetColorDlg ", "默认", "", "already default"},
    // The control page's colour: a new project shows 100 % and the presets'
    // own colour; a preset saved is kept for its button.
    {"control tab 0 ", "将100%转换为100%", "", "already 100%"},
    {"control tab 0 ", "保存到预置 > 预置1", "", "kept for its button"},
    {"control tab 0 ", "保存到预置 > 预置2", "", "kept for its button"},
    {"control tab 0 ", "保存到预置 > 预置3", "", "kept for its button"},
    {"control tab 0 ", "100%", "", "already 100%"},
    {"control tab 0 ", "预置1", "", "same colour"},
    {"control tab 0 ", "预置2", "", "same colour"},
    {"control tab 0 ", "预置3", "", "same colour"},
    // The video processor's demo record holds the default colour temperature
    // and picture settings, which the project takes from it at the start.
    {"control tab 0 ", "默认", "CColorAdjWidget", "already default"},
    {"control tab 0 ", "恢复默认值", "CPicAdjustWidget", "already default"},
    {"CSetTableauDlg ", "恢复默认值", "", "already default"},
    // The frame remapping's reset on a remapping never set.
    {"control tab 5 ", "CCustomImageButton", "CFrameRemmaping", "already default"},
    // An input's button switches the selected layer's input (none is
    // selected in a new project) or is dragged onto the canvas.
    {"video source ", "CFeedstageSelectWidget", "", "no layer selected"},
    {"video source ", "CRowSignalsButton", "", "no layer selected"},
    // A new project has no guide lines to show.
    {"参考线 > ", "显示参考线", "", "no lines yet"},
};

// One press: a control of a page (a button, or a tree node's context menu),
// the menu entries down to the one chosen, and the buttons pressed in the
// dialogs that open, one per level.
struct SPress {
    EInterfaceDlg page = enProjectSelectDlg;
    int tab = -1;              // the control page's tab
    bool calibration = false;  // with the calibration page switched on
    bool node = false;
    QString control;           // the button's or the tree's locator
    QString label;             // what the user reads on it
    QList<int> row;            // the tree node's rows from the top
    QStringList menu;          // entry texts, submenus first
    QStringList chain;         // dialog button locators, one per dialog level
    QStringList chainClasses;  // the class of the dialog of each level
    QStringList chainLabels;
    QString Name() const {
        static const char* const pages[] = {
            "device information", "video source", "control",    "layout", "calibration",
            "soft edge",          "colour",       "monitoring", "start"};
        QString n = pages[page];
        if (tab >= 0) n += QString(" tab %1").arg(tab);
        n += node ? " node " + label : " " + label;
        for (const QString& m : menu) n += " > " + m;
        for (const QString& c : chainLabels) n += " >> " + c;
        return n;
    }
};

QString Label(const QAbstractButton* b) {
    QString text = b->text();
    if (text.isEmpty()) text = b->toolTip();
    if (text.isEmpty()) text = b->objectName();
    if (text.isEmpty()) text = b->metaObject()->className();
    return text.simplified();
}

// The buttons a user can press in `root`'s window, by locator: the path of
// classes and names below `root`, the ordinal among the same paths and the
// label.
// The line-edit, spin-box and tab-scroll buttons belong to their control.
std::vector<std::pair<QString, QAbstractButton*>> Buttons(QWidget* root) {
    std::vector<std::pair<QString, QAbstractButton*>> out;
    std::map<QString, int> seen;
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
        if (b->window() != root->window()) continue;
        QWidget* p = b->parentWidget();
        if (qobject_cast<QLineEdit*>(p) || qobject_cast<QAbstractSpinBox*>(p) ||
            qobject_cast<QTabBar*>(p))
            continue;
        QStringList parts;
        for (const QObject* o = b; o && o != root; o = o->parent())
            parts.prepend(QString(o->metaObject()->className()) + "#" + o->objectName());
        const QString path = parts.join('/');
        const QString key = path + QString("[%1]|").arg(seen[path]++) + Label(b);
        if (b->isVisible() && b->isEnabled()) out.emplace_back(key, b);
    }
    return out;
}

// By the whole locator, else by its path and label, else by its place
// alone: a zoom button reads the zoom the last press left, which a new
// project keeps.
// A press of the mouse, as a user gives it: an input's button acts on the
// release of its own press, which a button's click() never sends.
// A check box or radio button takes the press on its mark and text, at its
// left, not across its whole width.
void Click(QAbstractButton* b) {
    const bool marked = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b);
    const QPoint at =
        marked ? QPoint(qMin(8, b->width() / 2), b->height() / 2) : b->rect().center();
    QTest::mouseClick(b, Qt::LeftButton, {}, at);
}

// A progress bar shows while a press works; it offers nothing to press.
bool Passing(const QWidget* w) {
    return w->inherits("QProgressDialog") || w->inherits("CCustomProgressbar");
}

// A checked choice of an exclusive set: pressing it again changes nothing.
bool Selected(const QAbstractButton* b) {
    return b && b->isCheckable() && b->isChecked() &&
           (b->autoExclusive() || (b->group() && b->group()->exclusive()));
}

QAbstractButton* FindButton(QWidget* root, const QString& key) {
    const auto buttons = Buttons(root);
    for (const auto& [k, b] : buttons)
        if (k == key) return b;
    // A list grown in front of it moves its ordinal (a user EDID entry).
    const QString path = key.left(key.lastIndexOf('[', key.indexOf("]|")));
    const QString label = key.mid(key.indexOf("]|") + 2);
    for (const auto& [k, b] : buttons)
        if (k.startsWith(path + "[") && k.mid(k.indexOf("]|") + 2) == label) return b;
    const QString place = key.left(key.indexOf("]|") + 1);
    for (const auto& [k, b] : buttons)
        if (k.startsWith(place + "|")) return b;
    return nullptr;
}

// The visible trees of the window, by the same kind of locator.
std::vector<std::pair<QString, QTreeView*>> Trees(QWidget* root) {
    std::vector<std::pair<QString, QTreeView*>> out;
    std::map<QString, int> seen;
    for (QTreeView* t : root->findChildren<QTreeView*>()) {
        if (t->window() != root->window()) continue;
        const QString path = fenxtest::WidgetPath(t);
        const QString key = path + QString("[%1]").arg(seen[path]++);
        if (t->isVisible() && t->isEnabled() && t->model()) out.emplace_back(key, t);
    }
    return out;
}

QModelIndex IndexOf(const QTreeView* tree, const QList<int>& rows) {
    QModelIndex at;
    for (int r : rows) at = tree->model()->index(r, 0, at);
    return at;
}

// The leaf entries of a menu, submenus followed (a submenu built only as it
// shows counts as one entry); disabled ones counted apart.
void Leaves(const QMenu* menu, const QStringList& above, QList<QStringList>& out, int& disabled) {
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible() || a->text().isEmpty()) continue;
        const QStringList path = above + QStringList{a->text()};
        if (!a->isEnabled()) {
            ++disabled;
            continue;
        }
        if (a->menu() && !a->menu()->actions().isEmpty())
            Leaves(a->menu(), path, out, disabled);
        else
            out << path;
    }
}

// Counts every window shown while it lives (menus apart), answers the menus
// as a user does (the entries of `choose` by keyboard, or, when there is
// nothing to choose, their entries read and the menu closed) and keeps the
// main window open when a press asks it to close.
class CWatch : public QObject {
public:
    explicit CWatch(QWidget* main) : m_main(main) { qApp->installEventFilter(this); }
    ~CWatch() override { qApp->removeEventFilter(this); }
    int windows = 0, menus = 0, closes = 0;
    QStringList choose;  // consumed as the menus show
    bool record = false;
    QList<QStringList> leaves;
    int disabled = 0;
    bool chosen = false;
    QStringList offered;  // the entries of the menus answered

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_main && event->type() == QEvent::Close) {
            ++closes;
            event->ignore();
            return true;
        }
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow() || w == m_main) return false;
        auto* menu = qobject_cast<QMenu*>(w);
        if (!menu) {
            ++windows;
            return false;
        }
        ++menus;
        QPointer<QMenu> guard(menu);
        if (!choose.isEmpty()) {
            const QString text = choose.takeFirst();
            QAction* entry = nullptr;
            for (QAction* a : menu->actions()) {
                if (a->text() == text && a->isEnabled() && a->isVisible()) entry = a;
                offered << a->text();
            }
            QTimer::singleShot(0, menu, [this, guard, entry, last = choose.isEmpty()] {
                if (!guard) return;
                if (!entry) {
                    guard->close();
                    return;
                }
                guard->setActiveAction(entry);
                chosen = last;
                QKeyEvent key(QEvent::KeyPress, last ? Qt::Key_Return : Qt::Key_Right,
                              Qt::NoModifier);
                QApplication::sendEvent(guard, &key);
                // A dynamic submenu that shows nothing leaves its menu up.
                if (last && guard && guard->isVisible()) guard->close();
            });
            return false;
        }
        // A submenu shown while a menu is read was read with it.
        if (record && leaves.isEmpty() && !qobject_cast<QMenu*>(menu->parentWidget()))
            Leaves(menu, {}, leaves, disabled);
        QTimer::singleShot(0, menu, [guard] {
            if (guard) guard->close();
        });
        return false;
    }

private:
    QWidget* m_main;
};

// What a press can change besides the windows: the project, the demo
// devices and the pictures of the main window and of the dialog pressed in.
struct SState {
    QString project, mode, files;
    QByteArray device;
    QImage main, dialog;
};

QString ProjectState(CManagerLedSetting* host) {
    CProjectUndoRedo* undo = GetRuntimeData() ? GetRuntimeData()->GetUndoRedoInfo() : nullptr;
    return QString("%1 %2 %3 %4 %5 %6")
        .arg(host->IsProjectModified())
        .arg(undo ? undo->GetCanUndoStep() : -1)
        .arg(undo ? undo->GetCanRedoStep() : -1)
        .arg(GetProjectData()->GetCurProjectName())
        .arg(host->GetProjectPath())
        .arg(host->GetCurrentPage());
}

// The page's way of taking the mouse: its tool mode, a cabinet waiting to
// be placed, the custom cabinets' marks.
QString ModeState() {
    CRuntimeData* r = GetRuntimeData();
    if (!r) return QString();
    return QString("%1 %2 %3")
        .arg(int(r->GetSpecialOpType()))
        .arg(r->GetAddTileDrageValid())
        .arg(r->GetMarkCustomTile());
}

QByteArray DeviceState() {
    QByteArray b;
    if (g_pDemoSenderData) {
        const SNewSenderCardInfo* z = g_pDemoSenderData->GetNewSenderInfo();
        b.append(reinterpret_cast<const char*>(z), sizeof *z);
        const SDemoSenderExtra* x = g_pDemoSenderData->GetExtra();
        b.append(reinterpret_cast<const char*>(x), sizeof *x);
    }
    if (g_pDemoReceiverData) {
        const CDemoReceiverData* r = g_pDemoReceiverData;
        b += QByteArray::number(r->GetRcvCount(-1, -1)) + char(r->GetBlendlineEnable()) +
             char(r->IsCoefFromModule()) + char(r->GetCalibrationEnable());
    }
    return b;
}

// The page switches an installation writes (scripts/SystemConfigUI.ini):
// the calibration page off, so the soft-edge page runs beside its absence.
constexpr const char* kInstalled =
    "SupportNormalBlendline=1\nShowNormalBlendline=1\nSupportBlendline=1\n"
    "SupportGamutAdjustment=1\nShowGamutAdjustment=1\nSupportMonitor=1\nShowMonitor=1\n";

class EveryControl : public WholeProgram, public ::testing::WithParamInterface<int> {
protected:
    // The page (and tab) of a fresh demo project, with nothing moving.
    void Fresh(const SPress& p, bool rebuild = false) {
        if (p.calibration != m_calibration) {
            SwitchPages(p.calibration ? kAllPagesOn : kInstalled);
            m_calibration = p.calibration;
        }
        // The program made anew: what a press left in the pages (an edit
        // mode, a selection) is no project's.
        // The calibration page's edit mode is a record of its library that
        // outlives windows and projects: a start has it by receiving card.
        // The demo devices keep what was set, as devices do: a fresh start
        // has them as delivered.
        if (g_pDemoSenderData) g_pDemoSenderData->SetToDefault();
        if (g_pDemoReceiverData) g_pDemoReceiverData->SetToDefault();
        // The tree's selection is the program's, which a new project keeps.
        if (GetRuntimeData()) GetRuntimeData()->SetCurSelectNode(SNodeSelect());
        // The user's EDID list is no project's either.
        QFile::remove(CConstantData::GetSysConfigDir() + "edid.cfg");
        if (calibration::g_pModuleDataCalibration)
            calibration::g_pModuleDataCalibration->m_nEditMode = 1;
        if (rebuild) {
            m_window.reset();
            m_window = std::make_unique<CFenx>();
            m_host = m_window->GetHost();
            SwitchPages(p.calibration ? kAllPagesOn : kInstalled);
            m_window->resize(kSizes[0]);
            m_window->show();
        }
        ASSERT_TRUE(m_host->StartDemoProject(GetParam()));
        ASSERT_TRUE(m_host->SwitchInterfaceType(p.page));
        Settle();
        if (p.tab >= 0) {
            auto* bar = m_window->findChild<CControlToolBar*>();
            ASSERT_NE(bar, nullptr);
            bar->GetTabButton(p.tab)->click();
        }
        Still();
    }
    // Waits until no animation of the window runs.
    void Still() {
        Settle();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                for (QAbstractAnimation* a : m_window->findChildren<QAbstractAnimation*>())
                    if (a->state() == QAbstractAnimation::Running) return false;
                return true;
            },
            5000));
        Settle();
    }
    SState Take(QWidget* dialog) {
        QString files;
        for (const QFileInfo& f : QDir(m_files.path()).entryInfoList(QDir::Files))
            files += QString("%1 %2 %3\n")
                         .arg(f.fileName())
                         .arg(f.size())
                         .arg(f.lastModified().toMSecsSinceEpoch());
        return {ProjectState(m_host),
                ModeState(),
                files,
                DeviceState(),
                m_window->grab().toImage(),
                dialog ? dialog->grab().toImage() : QImage()};
    }

    // The outcome of one press.
    struct SOutcome {
        QString effect;  // empty: none
        QString lost;    // the control could not be reached again
        QList<QStringList> leaves;
        int disabled = 0;
        QString dialog;                                    // the class of the dialog it opened
        std::vector<std::pair<QString, QString>> buttons;  // the dialog's, locator and label
        // A press in a dialog: what it does after the dialog's run returned
        // is its too.
        bool selected = false;  // an exclusive choice already made
        bool inDialog = false;
        SState before;
        int windows = 0;
    };

    // Presses `act` and tells what changed; the first dialog it opens is
    // read for its buttons.
    // `menus`: a menu shown is the press's (not the way to it); `closing`:
    // the dialog closing is an effect (not for a file chosen, which must do
    // something with the file).
    void Measure(CWatch& watch, const std::function<void()>& act, QWidget* dialog, SOutcome& out,
                 bool menus = true, bool closing = true) {
        QPointer<QWidget> inside(dialog);
        const SState before = Take(dialog);
        const int windows = watch.windows + CDesktop::opened, menuCount = watch.menus,
                  closes = watch.closes;
        QSet<QWidget*> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) open.insert(w);
        const auto read = [&](QWidget* w) {
            if (!out.dialog.isEmpty() || Passing(w)) return;
            out.dialog = w->metaObject()->className();
            // Qt's file chooser stands for the system's: cancelled, or a file
            // of ours chosen, not its own buttons.
            if (qobject_cast<QFileDialog*>(w)) {
                out.buttons = {{"@cancel", "cancel"}, {"@choose", "a file chosen"}};
                return;
            }
            for (const auto& [key, b] : Buttons(w)) out.buttons.emplace_back(key, Label(b));
        };
        fenxtest::WhileModal(act, [&](QWidget* w) {
            Settle();
            read(w);
        });
        Settle();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || open.contains(w) || qobject_cast<QMenu*>(w)) continue;
            read(w);
            w->hide();
        }
        const SState after = Take(inside);
        if (dialog) {
            out.inDialog = true;
            out.before = before;
            out.windows = windows;  // with what went to the desktop
        }
        QStringList how;
        if (watch.windows + CDesktop::opened > windows) how << "window";
        if (menus && watch.menus > menuCount) how << "menu";
        if (watch.closes > closes) how << "close";
        if (closing && dialog && !inside) how << "dialog gone";
        if (closing && dialog && inside && !inside->isVisible()) how << "dialog closed";
        if (after.files != before.files) how << "file";
        if (after.project != before.project) how << "project";
        if (after.mode != before.mode) how << "mode";
        if (after.device != before.device) how << "device";
        if (after.main != before.main) how << "picture";
        if (inside && inside->isVisible() && after.dialog != before.dialog) how << "dialog picture";
        out.effect = how.join(',');
    }

    // Selects the node of `p` as a user does before the right click and
    // gives the right click's menu request; null when the node is gone.
    std::function<void()> NodeMenu(const SPress& p, QString& lost) {
        QTreeView* tree = nullptr;
        for (const auto& [key, t] : Trees(m_window.get()))
            if (key == p.control) tree = t;
        if (!tree) {
            lost = "no tree";
            return nullptr;
        }
        tree->expandAll();
        const QModelIndex at = IndexOf(tree, p.row);
        if (!at.isValid()) {
            lost = "no node";
            return nullptr;
        }
        tree->scrollTo(at);
        Settle();
        const QPoint pos = tree->visualRect(at).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, pos);
        QTest::mousePress(tree->viewport(), Qt::RightButton, {}, pos);
        QTest::mouseRelease(tree->viewport(), Qt::RightButton, {}, pos);
        Still();
        QPointer<QWidget> port(tree->viewport());
        return [port, pos] {
            if (!port) return;
            QContextMenuEvent event(QContextMenuEvent::Mouse, pos, port->mapToGlobal(pos));
            QApplication::sendEvent(port, &event);
        };
    }

    // Cancels the chooser, or chooses a file of the case's folder in it: a
    // new name to save as, or for opening a file of a few bytes that is
    // nothing the program wrote.
    std::function<void()> Choose(QFileDialog* chooser, bool choose) {
        QPointer<QFileDialog> guard(chooser);
        if (!choose)
            return [guard] {
                if (guard) guard->reject();
            };
        QString path = m_files.path();
        if (chooser->fileMode() != QFileDialog::Directory) {
            // The first filter's first pattern gives the suffix.
            QString suffix = "dat";
            const QRegularExpression pattern(R"(\*\.(\w+))");
            for (const QString& filter : chooser->nameFilters()) {
                const QRegularExpressionMatch m = pattern.match(filter);
                if (m.hasMatch()) {
                    suffix = m.captured(1);
                    break;
                }
            }
            path = m_files.filePath(QString("press%1.%2").arg(++m_chosen).arg(suffix));
            // Written before the press: the file read is not the press's.
            if (chooser->acceptMode() == QFileDialog::AcceptOpen)
                fenxtest::WriteFile(path.toStdString(), "0123456789");
        }
        return [guard, path] {
            if (!guard) return;
            // Typed as a user types it: the chooser keeps its name field's
            // text while the field has the focus.
            if (auto* name = guard->findChild<QLineEdit*>("fileNameEdit")) name->setText(path);
            // Through the dialog's face: the chooser's own checks run.
            static_cast<QDialog*>(guard.data())->accept();
        };
    }

    QTemporaryDir m_files;
    int m_chosen = 0;
    bool m_calibration = true;  // as the fixture starts

    // Runs the press `p` from a fresh state.
    // A press not found is tried once more with the pages made anew.
    SOutcome Run(const SPress& p, bool readMenu) {
        SOutcome out = RunOnce(p, readMenu, false);
        if (!out.lost.isEmpty() && !HasFatalFailure()) out = RunOnce(p, readMenu, true);
        return out;
    }
    SOutcome RunOnce(const SPress& p, bool readMenu, bool rebuild) {
        SOutcome out;
        Fresh(p, rebuild);
        if (HasFatalFailure()) {
            out.lost = "no fresh state";
            return out;
        }
        CWatch watch(m_window.get());
        std::function<void()> act;
        if (p.node) {
            act = NodeMenu(p, out.lost);
            if (!act) return out;
        } else {
            QPointer<QAbstractButton> b(FindButton(m_window.get(), p.control));
            if (!b) {
                out.lost = "no button " + p.control;
                return out;
            }
            // Whether it was chosen already is read as it is pressed: a
            // dialog's own refresh may choose it in between.
            act = [b, &out] {
                if (!b) return;
                out.selected = Selected(b);
                Click(b);
            };
        }
        watch.choose = p.menu;
        watch.record = readMenu && p.menu.isEmpty();
        if (p.chain.isEmpty()) {
            Measure(watch, act, nullptr, out, !p.node && p.menu.isEmpty());
        } else {
            Into(watch, act, p, 0, out);
        }
        if (out.inDialog && out.effect.isEmpty()) {
            Settle();
            const SState after = Take(nullptr);
            QStringList how;
            if (watch.windows + CDesktop::opened > out.windows) how << "window after";
            if (after.project != out.before.project) how << "project after";
            if (after.mode != out.before.mode) how << "mode after";
            if (after.device != out.before.device) how << "device after";
            if (after.files != out.before.files) how << "file after";
            if (after.main != out.before.main) how << "picture after";
            out.effect = how.join(',');
        }
        if (!p.menu.isEmpty() && !watch.chosen && out.lost.isEmpty())
            out.lost = "no entry in " + watch.offered.join('|');
        out.leaves = watch.leaves;
        out.disabled = watch.disabled;
        // The program's own modal windows left open are closed.
        while (QWidget* w = QApplication::activeModalWidget()) w->hide();
        return out;
    }

    // Opens the dialog of level `level` with `act` and presses its button
    // of the chain in it.
    void Into(CWatch& watch, const std::function<void()>& act, const SPress& p, int level,
              SOutcome& out) {
        bool reached = false;
        QSet<QWidget*> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) open.insert(w);
        const auto inside = [&](QWidget* w) {
            // A window before the dialog (a progress bar) is not the one.
            if (reached || p.chainClasses[level] != w->metaObject()->className()) return;
            reached = true;
            Settle();
            const QString key = p.chain[level];
            std::function<void()> press;
            if (auto* chooser = qobject_cast<QFileDialog*>(w); chooser && key.startsWith('@')) {
                press = Choose(chooser, key == "@choose");
            } else {
                QPointer<QAbstractButton> b(FindButton(w, key));
                if (!b) {
                    out.lost = "no dialog button";
                    return;
                }
                press = [b, &out] {
                    if (!b) return;
                    out.selected = Selected(b);
                    Click(b);
                };
            }
            if (level + 1 == p.chain.size()) {
                Measure(watch, press, w, out, true, key != "@choose");
                return;
            }
            // What the dialog does once the one it opened is gone (a type
            // listed after its file was chosen) is the inner press's.
            QPointer<QWidget> dialog(w);
            const QImage before = w->grab().toImage();
            Into(watch, press, p, level + 1, out);
            Settle();
            if (out.effect.isEmpty() && dialog && dialog->isVisible() &&
                dialog->grab().toImage() != before)
                out.effect = "dialog picture after";
        };
        watch.record = false;
        fenxtest::WhileModal(act, inside);
        Settle();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || open.contains(w) || qobject_cast<QMenu*>(w)) continue;
            inside(w);
            if (w->isVisible()) w->hide();
        }
        if (!reached && out.lost.isEmpty()) out.lost = "no dialog";
    }
};

TEST_P(EveryControl, EveryPressHasAnEffectOrIsListed) {
    const int model = GetParam();
    Language(enLanguageChinese);
    QFile::remove(CConstantData::GetSysConfigDir() + "edid.cfg");
    m_window->resize(kSizes[0]);
    m_window->show();
    ASSERT_TRUE(m_host->StartDemoProject(model));
    CDesktop desktop;

    // The presses to make, found page by page; a press that opens a menu or
    // a dialog adds the presses of its entries and buttons.
    std::deque<SPress> todo;
    int disabledEntries = 0;
    QSet<QString> shellDone;
    std::vector<SPress> views;
    SwitchPages(kInstalled);
    m_calibration = false;
    for (EInterfaceDlg page : kPages) {
        SPress view;
        view.page = page;
        if (page == enCalibrationDlg) continue;
        if (!m_host->IsPageAvailable(page) || !CManagerLedSetting::IsPageSwitchedOn(page)) continue;
        if (page != enSenderControlDlg) {
            views.push_back(view);
            continue;
        }
        ASSERT_TRUE(m_host->SwitchInterfaceType(page));
        Settle();
        auto* bar = m_window->findChild<CControlToolBar*>();
        ASSERT_NE(bar, nullptr);
        for (int i = 0; CCustomToolButton* tab = bar->GetTabButton(i); ++i)
            if (tab->isVisible()) {
                view.tab = i;
                views.push_back(view);
            }
    }
    SPress calibrationView;
    calibrationView.page = enCalibrationDlg;
    calibrationView.calibration = true;
    views.push_back(calibrationView);
    struct SResult {
        QString name, effect, reason;
    };
    std::vector<SResult> results;
    QStringList dead, lost, wrong;
    ASSERT_GE(views.size(), 8u);
    // Each page's presses right after it is read: the calibration page comes
    // last, as a program that never showed it has its library's half unset.
    for (const SPress& at : views) {
        const int tab = at.tab;
        Fresh(at);
        ASSERT_FALSE(HasFatalFailure());
        for (const auto& [key, b] : Buttons(m_window.get())) {
            // The title and status areas are the same on every page.
            const bool shell = fenxtest::WidgetPath(b).contains("QMenuArea") ||
                               fenxtest::WidgetPath(b).contains("QStatusArea");
            if (shell && shellDone.contains(key)) continue;
            if (shell) shellDone.insert(key);
            // The control page's tab bar is pressed on its first tab.
            if (tab > 0 && qobject_cast<CControlToolBar*>(b->parentWidget())) continue;
            SPress p = at;
            p.control = key;
            p.label = Label(b);
            todo.push_back(p);
        }
        // Every kind of node of each tree: its depth and the entries its
        // menu offers.
        for (const auto& [key, view] : Trees(m_window.get())) {
            const QString treeKey = key;
            QPointer<QTreeView> tree(view);
            tree->expandAll();
            Settle();
            std::vector<QList<int>> rows;
            std::function<void(const QModelIndex&, QList<int>)> walk =
                [&](const QModelIndex& parent, QList<int> above) {
                    for (int r = 0; r < tree->model()->rowCount(parent) && rows.size() < 100; ++r) {
                        QList<int> here = above;
                        here << r;
                        rows.push_back(here);
                        walk(tree->model()->index(r, 0, parent), here);
                    }
                };
            walk(QModelIndex(), {});
            // Nodes that differ only in their numbers are one candidate.
            std::vector<QList<int>> candidates;
            QSet<QString> names;
            for (const QList<int>& row : rows) {
                QString name = IndexOf(tree, row).data().toString();
                name.remove(QRegularExpression("[0-9]"));
                if (names.contains(QString::number(row.size()) + name)) continue;
                names.insert(QString::number(row.size()) + name);
                candidates.push_back(row);
            }
            QSet<QString> kinds;
            for (const QList<int>& row : candidates) {
                SPress p = at;
                p.node = true;
                p.control = treeKey;
                p.row = row;
                Fresh(at);
                ASSERT_FALSE(HasFatalFailure());
                QString gone;
                const std::function<void()> open = NodeMenu(p, gone);
                if (!open || !tree) continue;
                CWatch watch(m_window.get());
                watch.record = true;
                fenxtest::WhileModal(open, [](QWidget*) {});
                if (watch.leaves.isEmpty()) continue;
                // The submenus' entries name other nodes (the backup ports).
                QStringList entries;
                for (const QStringList& l : watch.leaves) entries << l.first();
                entries.removeDuplicates();
                const QString kind = QString::number(row.size()) + "|" + entries.join('|');
                if (kinds.contains(kind)) continue;
                kinds.insert(kind);
                disabledEntries += watch.disabled;
                // A node is named by its text as the user reads it.
                if (tree) p.label = IndexOf(tree, row).data().toString().simplified();
                for (const QStringList& leaf : watch.leaves) {
                    SPress e = p;
                    e.menu = leaf;
                    todo.push_back(e);
                }
            }
        }
        while (!todo.empty()) {
            const SPress p = todo.front();
            todo.pop_front();
            const SOutcome o = Run(p, true);
            ASSERT_FALSE(HasFatalFailure()) << p.Name().toStdString();
            const QString name = p.Name();
            if (!o.lost.isEmpty()) {
                lost << name + ": " + o.lost;
                continue;
            }
            QString reason;
            if (o.effect.isEmpty() && o.selected && (p.menu.isEmpty() || !p.chain.isEmpty()))
                reason = "already selected";
            if (o.effect.isEmpty() && reason.isEmpty())
                for (const SNoEffect& row : kNoEffect) {
                    const QString control = qstrcmp(row.control, "@today") == 0
                                                ? QString::number(QDate::currentDate().day())
                                                : QString::fromUtf8(row.control);
                    const QString locator = p.chain.isEmpty() ? p.control : p.chain.last();
                    if (name.contains(QString::fromUtf8(row.where)) && name.endsWith(control) &&
                        locator.contains(QString::fromUtf8(row.path))) {
                        reason = QString::fromUtf8(row.reason);
                        break;
                    }
                }
            results.push_back({name, o.effect, reason});
            if (o.effect.isEmpty() && reason.isEmpty()) dead << name;
            for (const SJobResult& row : kJobResults)
                if (name.contains(QString::fromUtf8(row.where)) &&
                    name.endsWith(QString::fromUtf8(row.control)) &&
                    !o.effect.contains(QString::fromUtf8(row.result)))
                    wrong << name + ": " + o.effect + " (wanted " + row.result + ")";
            // A button's menu: each entry from a fresh state.
            if (!p.node && p.menu.isEmpty() && p.chain.isEmpty()) {
                disabledEntries += o.disabled;
                for (const QStringList& leaf : o.leaves) {
                    SPress e = p;
                    e.menu = leaf;
                    todo.push_front(e);
                }
            }
            // The buttons of the dialog it opened, two dialogs deep.
            if (p.chain.size() < 2 && !o.dialog.isEmpty())
                for (const auto& [key, label] : o.buttons) {
                    SPress d = p;
                    d.chain << key;
                    d.chainClasses << o.dialog;
                    d.chainLabels << o.dialog + " " + label;
                    todo.push_front(d);
                }
        }
    }

    int effects = 0;
    QStringList listed;
    for (const SResult& r : results) {
        if (!r.effect.isEmpty()) ++effects;
        if (!r.reason.isEmpty()) listed << r.name + " (" + r.reason + ")";
    }
    std::printf(
        "Model %d: %zu controls pressed, %d with an effect, %d listed without one (%d menu "
        "entries disabled in their state, not pressed)\n",
        model, results.size(), effects, int(listed.size()), disabledEntries);
    for (const QString& l : listed) std::printf("  no effect: %s\n", qPrintable(l));
    if (std::getenv("FENX_PRESS_LOG"))
        for (const SResult& r : results)
            std::printf("  %s: %s\n", qPrintable(r.name), qPrintable(r.effect));
    EXPECT_GT(results.size(), 50u);
    EXPECT_TRUE(dead.isEmpty()) << "presses without an effect:\n" << dead.join('\n').toStdString();
    EXPECT_TRUE(lost.isEmpty()) << "presses not reached again:\n" << lost.join('\n').toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << "job presses without their result:\n"
                                 << wrong.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Models, EveryControl, ::testing::Values(16, 17, 21, 35, 46, 0x20002),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Model" + std::to_string(info.param);
                         });

}  // namespace

#include "EveryControlPressedTest.moc"
