#pragma once
// Editing of the specified-IP list that the detection by specified
// addresses uses: add, take over the senders found, modify, delete, import
// and export.
#include <QList>

#include "CustomDialog.h"
#include "StatusboardExport.h"

class CCustomLabel;
class CToolButton;
class QAction;
class QListWidget;
class QPushButton;
class QMenu;

class STATUSBOARD_EXPORT CIPListSetDlg : public CCustomDialog {
    Q_OBJECT
public:
    static constexpr int kMaxEntries = 255;
    enum EButton { btnAdd, btnModify, btnDelete, btnImport, btnExport };

    explicit CIPListSetDlg(QWidget* parent);

    void UpdateListWidget();
    void DoDealAction(int index);
    void AddIPAddress(int mode);
    void DeleteIPAddress(int all);
    void RenameIPAddress();
    void DoImportIPList();
    void DoExportIPList();
    static QString GetButtonStr(int index);
    static QString GetActionStr(int index);

    QListWidget* List() const { return m_pList; }
    QPushButton* CloseButton() const { return m_pClose; }
    CToolButton* Button(int index) const { return m_buttons.value(index); }
    QAction* Action(int index) const { return m_actions.value(index); }
    QMenu* DeleteMenu() const { return m_pDeleteMenu; }

signals:
    void Clear(bool bClear);

private:
    void TakeOverOnlineSenders();
    void Inform(const QString& text);

    QList<CToolButton*> m_buttons;
    CCustomLabel* m_pLeftPicture = nullptr;
    QListWidget* m_pList = nullptr;
    QPushButton* m_pClose = nullptr;
    QList<QAction*> m_actions;
    QMenu* m_pDeleteMenu = nullptr;
};
