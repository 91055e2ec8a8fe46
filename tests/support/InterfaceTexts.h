#pragma once
// What a user reads on a widget tree, for the language tests: the texts of
// visible widgets (titles, labels, buttons, tool tips, item headers, combo
// entries, tabs, menus), the ones holding Chinese characters, the ones cut
// off by their control, and the program's English translation to load.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QToolButton>
#include <QTableView>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fenxtest {

struct SShownText {
    QString where;  // class and object name path of the widget
    QString text;
};

inline bool HasCjk(const QString& text) {
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x3000 && u <= 0x303F) || (u >= 0x3400 && u <= 0x9FFF) ||
            (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

inline QString WidgetPath(const QWidget* w) {
    QStringList parts;
    for (const QObject* o = w; o; o = o->parent()) {
        QString part = o->metaObject()->className();
        if (!o->objectName().isEmpty()) part += "#" + o->objectName();
        parts.prepend(part);
    }
    return parts.join('/');
}

namespace detail {

// A label's text as drawn: with a buddy "&N" shows as an underlined N.
inline QString Shown(const QLabel* label) {
    QString text = label->text();
    if (!label->buddy()) return text;
    text.replace("&&", QChar(1));
    text.remove('&');
    return text.replace(QChar(1), '&');
}

inline bool ShownOnScreen(const QWidget* w) {
    return w->isVisible() && w->width() > 0 && w->height() > 0;
}

inline void AddText(std::vector<SShownText>& out, const QWidget* w, const QString& text) {
    if (!text.trimmed().isEmpty()) out.push_back({WidgetPath(w), text});
}

inline void AddModelHeaders(std::vector<SShownText>& out, const QAbstractItemView* view) {
    const QAbstractItemModel* model = view->model();
    if (!model) return;
    for (int c = 0; c < model->columnCount(); ++c)
        AddText(out, view, model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
}

inline void AddMenu(std::vector<SShownText>& out, const QWidget* owner, const QMenu* menu,
                    int depth) {
    if (!menu || depth > 4) return;
    for (const QAction* a : menu->actions()) {
        if (!a->isVisible() || a->isSeparator()) continue;
        AddText(out, owner, a->text());
        AddMenu(out, owner, a->menu(), depth + 1);
    }
}

}  // namespace detail

// Texts a user can read on `root` and its visible children. Menus attached
// to visible push and tool buttons are read as well, since one click shows
// them.
inline std::vector<SShownText> VisibleTexts(const QWidget* root) {
    std::vector<SShownText> out;
    if (!root) return out;
    QList<const QWidget*> widgets{root};
    for (QWidget* w : root->findChildren<QWidget*>()) widgets << w;
    for (const QWidget* w : widgets) {
        if (!detail::ShownOnScreen(w)) continue;
        if (w->isWindow()) detail::AddText(out, w, w->windowTitle());
        detail::AddText(out, w, w->toolTip());
        if (auto* l = qobject_cast<const QLabel*>(w)) detail::AddText(out, w, l->text());
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
            detail::AddText(out, w, b->text());
            if (auto* pb = qobject_cast<const QPushButton*>(w))
                detail::AddMenu(out, w, pb->menu(), 0);
            if (auto* tb = qobject_cast<const QToolButton*>(w))
                detail::AddMenu(out, w, tb->menu(), 0);
        }
        if (auto* g = qobject_cast<const QGroupBox*>(w)) detail::AddText(out, w, g->title());
        if (auto* e = qobject_cast<const QLineEdit*>(w))
            detail::AddText(out, w, e->placeholderText());
        if (auto* c = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) detail::AddText(out, w, c->itemText(i));
        if (auto* t = qobject_cast<const QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i) {
                detail::AddText(out, w, t->tabText(i));
                detail::AddText(out, w, t->tabToolTip(i));
            }
        if (auto* v = qobject_cast<const QAbstractItemView*>(w)) detail::AddModelHeaders(out, v);
        if (auto* m = qobject_cast<const QMenu*>(w)) detail::AddMenu(out, w, m, 0);
        if (auto* bar = qobject_cast<const QMenuBar*>(w))
            for (const QAction* a : bar->actions()) {
                detail::AddText(out, w, a->text());
                detail::AddMenu(out, w, a->menu(), 1);
            }
    }
    return out;
}

// The visible texts holding a Chinese character, leaving out those that
// contain one of `data` (device names, demo names and other data).
inline std::vector<SShownText> ChineseTexts(const QWidget* root, const QStringList& data = {}) {
    std::vector<SShownText> out;
    for (const SShownText& t : VisibleTexts(root)) {
        if (!HasCjk(t.text)) continue;
        bool isData = false;
        for (const QString& d : data) isData = isData || t.text.contains(d);
        if (!isData) out.push_back(t);
    }
    return out;
}

// Labels and buttons whose one-line text is wider than the room the control
// gives it (the text is cut or elided on screen).
inline std::vector<SShownText> CutTexts(const QWidget* root) {
    std::vector<SShownText> out;
    if (!root) return out;
    QList<const QWidget*> widgets{root};
    for (QWidget* w : root->findChildren<QWidget*>()) widgets << w;
    for (const QWidget* w : widgets) {
        if (!detail::ShownOnScreen(w)) continue;
        const QFontMetrics fm = w->fontMetrics();
        if (auto* l = qobject_cast<const QLabel*>(w)) {
            if (l->wordWrap() || l->text().isEmpty() || l->textFormat() == Qt::RichText ||
                Qt::mightBeRichText(l->text()) || !l->pixmap(Qt::ReturnByValue).isNull())
                continue;
            int widest = 0;
            for (const QString& line : detail::Shown(l).split('\n'))
                widest = qMax(widest, fm.horizontalAdvance(line));
            if (widest > l->contentsRect().width() - 2 * l->margin() - l->indent() * 0 + 1)
                out.push_back({WidgetPath(w), l->text()});
        } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
            if (b->text().isEmpty()) continue;
            const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            const bool box = qobject_cast<const QPushButton*>(w) == nullptr;
            const int need =
                box ? b->sizeHint().width() : fm.horizontalAdvance(b->text()) + icon + 4;
            if (need > b->width() + (box ? 2 : 0)) out.push_back({WidgetPath(w), b->text()});
        }
    }
    return out;
}

// Cuts the one-line measure above does not see: a push button narrower
// than its style's size hint (its padding clips the text: "mport."), a
// button pushed sideways out of its parent by a wider neighbour, a text
// elided to fit ("…"), and table cells whose text is wider than the column
// or the columns the cell spans.
inline std::vector<SShownText> ClippedTexts(const QWidget* root) {
    std::vector<SShownText> out;
    if (!root) return out;
    // Signs such as "+" sit in small square buttons below the style's
    // minimum width for texts: only a word can be clipped by the padding.
    auto word = [](const QString& text) {
        for (const QChar c : text)
            if (c.isLetter()) return true;
        return false;
    };
    for (const QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || b->text().isEmpty()) continue;
        const QWidget* p = b->parentWidget();
        // One pixel of rounding: a hint one over the width still shows the
        // whole text ("1-HDMI x 4" in a 100-pixel combo box).
        if ((qobject_cast<const QPushButton*>(b) && word(b->text()) &&
             b->sizeHint().width() > b->width() + 1) ||
            b->text().contains(QChar(0x2026)) ||
            (p && (b->geometry().left() < 0 || b->geometry().right() >= p->width())))
            out.push_back({WidgetPath(b), b->text()});
    }
    for (const QTableView* t : root->findChildren<QTableView*>()) {
        if (!t->isVisible() || !t->model()) continue;
        for (int r = 0; r < t->model()->rowCount(); ++r) {
            for (int c = 0; c < t->model()->columnCount(); ++c) {
                const QString text = t->model()->index(r, c).data().toString();
                if (t->isColumnHidden(c) || text.isEmpty()) continue;
                // A cell spanning columns has their widths together.
                int room = 0;
                for (int k = c; k < c + qMax(1, t->columnSpan(r, c)); ++k)
                    if (!t->isColumnHidden(k)) room += t->columnWidth(k);
                if (t->fontMetrics().horizontalAdvance(text) + 8 > room)
                    out.push_back({WidgetPath(t), text});
            }
        }
    }
    return out;
}

// Visible controls a user cannot see whole: a widget reaching past its
// parent's edge. A scroll area's contents may run past its viewport only
// along a scroll bar that can show.
inline std::vector<SShownText> OutsideParents(const QWidget* root) {
    std::vector<SShownText> out;
    if (!root) return out;
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (w->isWindow() || !detail::ShownOnScreen(w)) continue;
        const QWidget* p = w->parentWidget();
        if (!p || !detail::ShownOnScreen(p)) continue;
        bool scrollsX = false, scrollsY = false;
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
            area && area->viewport() == p) {
            scrollsX = area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
            scrollsY = area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
        }
        const QRect g = w->geometry();
        // One pixel of rounding either way.
        const bool outX = !scrollsX && (g.left() < -1 || g.right() > p->width());
        const bool outY = !scrollsY && (g.top() < -1 || g.bottom() > p->height());
        if (outX || outY)
            out.push_back({WidgetPath(w), QString("(%1,%2 %3x%4) in %5x%6")
                                              .arg(g.x())
                                              .arg(g.y())
                                              .arg(g.width())
                                              .arg(g.height())
                                              .arg(p->width())
                                              .arg(p->height())});
    }
    return out;
}

// Heights a user cannot read whole: a label lower than its font's lines, a
// control lower than the least its style draws it in (a spin box of 19 for
// 22), and a row of a scroll area shown only in part or not at all where no
// scroll bar can bring it.
inline std::vector<SShownText> CutHeights(const QWidget* root) {
    std::vector<SShownText> out;
    if (!root) return out;
    auto size = [](const QWidget* w, int need) {
        return QString("%1 high for %2").arg(w->height()).arg(need);
    };
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (w->isWindow() || !detail::ShownOnScreen(w)) continue;
        if (auto* l = qobject_cast<const QLabel*>(w)) {
            if (l->text().trimmed().isEmpty() || !l->pixmap(Qt::ReturnByValue).isNull()) continue;
            const QRect room =
                l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            const QFontMetrics fm = l->fontMetrics();
            int need = 0;
            bool cut = false;
            if (l->wordWrap() || l->textFormat() == Qt::RichText ||
                Qt::mightBeRichText(l->text())) {
                need = l->heightForWidth(l->width()) - (l->height() - room.height());
                cut = need > room.height() + 1;
            } else if (l->text().contains('\n')) {
                need = fm.height() * (l->text().count('\n') + 1);
                cut = need > room.height() + 1;
            } else {
                // One line placed as the label places it: its ink (a
                // descender, the top of a character) must lie inside, so
                // "Rg" in two pixels less than its line reads "Rq" while
                // "12" still reads whole.
                need = fm.height();
                const Qt::Alignment a = l->alignment();
                const int top = (a & Qt::AlignTop)      ? room.top()
                                : (a & Qt::AlignBottom) ? room.bottom() + 1 - need
                                                        : room.top() + (room.height() - need) / 2;
                const QRect ink =
                    fm.tightBoundingRect(detail::Shown(l)).translated(0, top + fm.ascent());
                cut = ink.top() < room.top() || ink.bottom() > room.bottom();
            }
            if (cut) out.push_back({WidgetPath(w), l->text() + ": " + size(w, need)});
            continue;
        }
        if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
            qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)) {
            const int need = w->minimumSizeHint().height();
            // A size the code fixed is what it asked for.
            if (w->minimumHeight() == w->maximumHeight() && w->height() == w->minimumHeight())
                continue;
            if (need > w->height() + 1) out.push_back({WidgetPath(w), size(w, need)});
        }
    }
    for (const QScrollArea* area : root->findChildren<QScrollArea*>()) {
        if (!detail::ShownOnScreen(area) || !area->widget()) continue;
        const QWidget* content = area->widget();
        const QWidget* view = area->viewport();
        const bool scrolls = area->verticalScrollBar()->isVisible();
        QList<const QWidget*> rows;
        int lowest = view->height();
        for (const QWidget* row :
             content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (row->isHidden() || row->isWindow()) continue;
            rows << row;
            lowest = qMin(lowest, row->height());
        }
        // A view lower than two of its rows cuts them; a taller one scrolls
        // through them, a section across its edge included.
        const bool cramped = view->height() < 2 * lowest;
        for (const QWidget* row : rows) {
            const QRect g(row->mapTo(view, QPoint(0, 0)), row->size());
            const bool inside = g.top() >= -1 && g.bottom() <= view->height();
            const bool partly = !inside && g.bottom() > 0 && g.top() < view->height();
            if ((partly && cramped) || (!inside && !scrolls))
                out.push_back({WidgetPath(row), QString("row at %1 of %2 high in a view of %3")
                                                    .arg(g.top())
                                                    .arg(g.height())
                                                    .arg(view->height())});
        }
    }
    return out;
}

inline std::string Describe(const std::vector<SShownText>& texts) {
    std::string s;
    for (const SShownText& t : texts)
        s += "  " + t.where.toStdString() + ": \"" + t.text.toStdString() + "\"\n";
    return s;
}

// What keeps `root` from reading well in another language: its Chinese
// texts (less `data`) and its cut ones, described; empty when there are none.
inline std::string Unreadable(const QWidget* root, const QStringList& data = {}) {
    const std::vector<SShownText> chinese = ChineseTexts(root, data);
    const std::vector<SShownText> cut = CutTexts(root);
    std::string s;
    if (!chinese.empty()) s += "Chinese:\n" + Describe(chinese);
    if (!cut.empty()) s += "cut:\n" + Describe(cut);
    return s;
}

// Every entry of a menu and of its sub-menus, hidden ones too: a menu sizes
// itself to all its texts.
inline std::vector<SShownText> MenuTexts(const QMenu* menu, const QString& where) {
    std::vector<SShownText> out;
    if (!menu) return out;
    for (const QAction* a : menu->actions()) {
        if (!a->text().isEmpty()) out.push_back({where, a->text()});
        for (const SShownText& t : MenuTexts(a->menu(), where)) out.push_back(t);
    }
    return out;
}

// What one window showed: its Chinese texts, and those cut off or clipped.
struct SShownWindow {
    QString name;
    std::vector<SShownText> chinese, cut;
};

inline SShownWindow ReadWindow(const QString& name, const QWidget* w) {
    SShownWindow s{name, ChineseTexts(w), CutTexts(w)};
    for (const SShownText& t : ClippedTexts(w)) s.cut.push_back(t);
    return s;
}

// A menu read as a window: its Chinese entries (a menu never cuts one).
inline SShownWindow ReadMenuWindow(const QString& name, const QMenu* menu) {
    SShownWindow s{name, {}, {}};
    for (const SShownText& t : MenuTexts(menu, name))
        if (HasCjk(t.text)) s.chinese.push_back(t);
    return s;
}

// The program's English translation and Qt's own, as the program installs
// them, from "Language/" beside the test program; removed with the object.
class CEnglishInterface {
public:
    CEnglishInterface() {
        const QString dir = QCoreApplication::applicationDirPath() + "/Language";
        m_ok = m_ours.load("Fenx_en", dir) && m_qt.load("qtbase_en", dir);
        if (m_ok) {
            QCoreApplication::installTranslator(&m_qt);
            QCoreApplication::installTranslator(&m_ours);
        }
    }
    ~CEnglishInterface() {
        QCoreApplication::removeTranslator(&m_ours);
        QCoreApplication::removeTranslator(&m_qt);
    }
    CEnglishInterface(const CEnglishInterface&) = delete;
    CEnglishInterface& operator=(const CEnglishInterface&) = delete;
    bool Loaded() const { return m_ok; }

private:
    QTranslator m_ours;
    QTranslator m_qt;
    bool m_ok = false;
};

// Runs `action` (a click that opens a dialog) and hands every modal window
// it opens to `seen` while it shows, then closes it, so that dialogs and
// message boxes opened by buttons can be read without a user. Returns how
// many it handed over: a caller that expects a dialog checks for one.
// Called again from `seen` (a dialog opened from the dialog shown), the
// inner call alone handles the windows until it returns.
inline int WhileModal(const std::function<void()>& action,
                      const std::function<void(QWidget*)>& seen) {
    static int s_level = 0;
    const int level = ++s_level;
    // Known by guard, not by address: a window made after another was
    // deleted can take its address.
    const auto among = [](const QList<QPointer<QWidget>>& list, QWidget* w) {
        for (const QPointer<QWidget>& d : list)
            if (d == w) return true;
        return false;
    };
    // The modal windows already open (the dialog an inner call was opened
    // from) are not the action's: while a menu of theirs is up, they are
    // still the active modal window.
    QList<QPointer<QWidget>> before, done;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isModal()) before << w;
    // A window opened while `seen` reads another (a worker's message that
    // arrives in `seen`'s own event processing) is handled by a timer of
    // that moment: a timer is not run again while its own slot runs.
    QList<QPointer<QWidget>> seeing;
    std::function<void()> poll = [&] {
        if (s_level != level) return;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || among(before, modal) || among(seeing, modal)) {
            modal = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->isModal() && !among(before, w) && !among(seeing, w))
                    modal = w;
        }
        if (!modal) return;
        if (among(done, modal)) {  // a dialog that ignored its rejection
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->done(QDialog::Rejected);
            else
                modal->hide();
            return;
        }
        done << modal;
        QPointer<QWidget> guard(modal);
        seeing << guard;
        {
            QTimer meanwhile;
            meanwhile.setInterval(20);
            QObject::connect(&meanwhile, &QTimer::timeout, [&] { poll(); });
            meanwhile.start();
            seen(modal);
        }
        seeing.removeAll(guard);
        // A window `seen` closed keeps its answer (its OK stays an OK).
        if (!guard || !guard->isVisible()) return;
        if (auto* d = qobject_cast<QDialog*>(modal))
            d->reject();
        else
            modal->close();
    };
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] { poll(); });
    timer.start();
    action();
    timer.stop();
    --s_level;
    return done.size();
}

}  // namespace fenxtest
