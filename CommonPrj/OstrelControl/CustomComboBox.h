#pragma once
// A push button that opens a menu as its list.
#include <QPushButton>

#include "OstrelControlExport.h"

class QAction;
class QMenu;

class OSTRELCONTROL_EXPORT CCustomComboBox : public QPushButton {
    Q_OBJECT
public:
    explicit CCustomComboBox(QWidget* parent = nullptr);

    // Attaches the menu (null detaches), styled with the menu style at 12
    // pixels and at least as wide as the button. showText: the button shows
    // the first entry's text at once and every chosen entry's text, elided
    // to the button width less 29 pixels, before the menu's other handlers
    // run; checkable: every entry checkable; exclusive: choosing an entry
    // checks it and unchecks the others.
    void SetMenu(QMenu* menu, bool showText, bool checkable, bool exclusive);
    // Unchecks every entry; an index inside the menu whose entry is
    // checkable is checked and its text shown; with emitSignal the entry
    // is then triggered. An index past the end changes nothing else.
    void SetCurrentIndex(int index, bool emitSignal);
    void SetItemChecked(int index);
    int GetCurrentIndex() const { return m_nCurrent; }
    void SetMenuBtnShow(bool show);

signals:
    void Activated(int index);

private:
    void OnTriggered(QAction* action);
    void ShowText(const QString& text);

    QMenu* m_pMenu = nullptr;
    bool m_bShowText = false;
    bool m_bExclusive = false;
    int m_nCurrent = -1;
};
