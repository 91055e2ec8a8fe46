/*
 * Makes a push button act as a drop-down list over the actions of a menu it does not own. A user's
 * choice arrives through QMenu::triggered, is turned into a position in the menu and leaves as
 * Activated. SetCurrentIndex works from the other side, checking an entry by position and firing
 * that entry's signal on request.
 */
#include "CustomComboBox.h"

#include <QAction>
#include <QMenu>
#include <QVariant>

#include "CustomFont.h"
#include "StyleSheetDefine.h"

CCustomComboBox::CCustomComboBox(QWidget* parent) : QPushButton(parent) {
    setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
}

void CCustomComboBox::SetMenu(QMenu* menu, bool showText, bool checkable, bool exclusive) {
    // Without this, attaching the same menu again would report each choice twice.
    if (m_pMenu) disconnect(m_pMenu, nullptr, this, nullptr);
    m_pMenu = menu;
    m_bShowText = showText;
    m_bExclusive = exclusive;
    m_nCurrent = -1;
    setMenu(menu);
    if (!menu) return;
    menu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    menu->setMinimumWidth(width());
    const auto actions = menu->actions();
    if (checkable)
        for (QAction* a : actions) a->setCheckable(true);
    connect(menu, &QMenu::triggered, this, &CCustomComboBox::OnTriggered);
    if (showText && !actions.isEmpty()) ShowText(actions.first()->text());
}

void CCustomComboBox::ShowText(const QString& text) {
    // A button 129 pixels wide leaves 100 for the text.
    const QString shown = ElideText(text, width() - 29, this, Qt::ElideMiddle);
    setText(shown);
    // The box tips only its own elided text; a tip its owner gave it stays.
    const QString own = property("elidedTip").toString();
    if (toolTip().isEmpty() || toolTip() == own) {
        const QString tip = shown != text ? text : QString();
        setProperty("elidedTip", tip);
        setToolTip(tip);
    }
}

void CCustomComboBox::OnTriggered(QAction* action) {
    if (!m_pMenu) return;
    const auto actions = m_pMenu->actions();
    const int index = actions.indexOf(action);
    // A submenu's entries also arrive through this signal; they are not among the menu's own
    // actions and are ignored.
    if (index < 0) return;
    m_nCurrent = index;
    // Choosing an entry that is already checked has just toggled it off; this checks it again.
    if (m_bExclusive)
        for (QAction* a : actions) a->setChecked(a == action && a->isCheckable());
    if (m_bShowText) ShowText(action->text());
    emit Activated(index);
}

void CCustomComboBox::SetCurrentIndex(int index, bool emitSignal) {
    if (!m_pMenu) return;
    const auto actions = m_pMenu->actions();
    for (QAction* a : actions) a->setChecked(false);
    if (index < 0 || index >= actions.size() || !actions[index]->isCheckable()) return;
    actions[index]->setChecked(true);
    ShowText(actions[index]->text());
    // The signal is emitted directly because trigger() would toggle the entry just checked.
    if (emitSignal) emit actions[index]->triggered(true);
}

void CCustomComboBox::SetItemChecked(int index) {
    SetCurrentIndex(index, false);
}

void CCustomComboBox::SetMenuBtnShow(bool show) {
    setStyleSheet(
        GetFontStyleSheet(show ? g_pushButtonStyle : g_pushButtonNoArrow, "QPushButton", 12));
}
