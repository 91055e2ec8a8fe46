#pragma once
// The strip across the top of the layout page: seventeen tool buttons, the
// zoom selector and the sender model. It decides what may be called and what
// to refresh; the editing itself is the layout operations object's.
#include <QList>
#include <QString>
#include <QWidget>

#include "LayoutExport.h"
#include "PaneRefresh.h"
#include "SenderRecordItem.h"

class CCustomComboBox;
class CCustomLabel;
class CToolButton;
class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QMenu;
class QToolButton;

class LAYOUT_EXPORT CToolBarDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kButtonCount = 17;

    explicit CToolBarDlg(QWidget* parent);
    // false: every button from the state; true: only undo and redo.
    void RefreshWindow(bool undoRedoOnly);
    void SetControlState();
    void ActionSlots(int id);
    void UpdateMenu(int id);
    void UndoRedoSlots(bool undo, int steps);
    static void GetTypeNameAndImagePath(CSenderRecordItem::VIEW_OPERATION_TYPE type, QString& name,
                                        QString& icon);

    void DoPrint();
    void DoNormal();
    void DoViewMoving();
    void DoManualRoute();
    void DoDemarcate(int index);
    void DoRotate();
    void DoExchange();
    void DoScale();

    CToolButton* Button(int id) const { return m_buttons.value(id); }
    const QList<QFrame*>& Separators() const { return m_separators; }
    CCustomComboBox* ZoomBox() const { return m_pZoom; }
    QMenu* ZoomMenu() const { return m_pZoomMenu; }
    CCustomLabel* SenderLabel() const { return m_pSender; }
    QMenu* HistoryMenu(bool undo) const { return undo ? m_pUndoMenu : m_pRedoMenu; }
    QMenu* DemarcateMenu() const { return m_pDemarcateMenu; }
    // How often the cabinet-type library was opened in this process.
    static int LibraryOpenCount();

    SPaneRefresh m_refresh;

private:
    void InitControl();
    void SetShortCutKey(QToolButton* button, int id);
    void SetToolTipText(QToolButton* button, int id);
    QString GetImagePath(int id);
    void AddSperator();
    void OpenTypeManage();
    // Leaves demarcation on the cards before another mode.
    void LeaveDemarcate();
    void Refresh(uint32_t mask, bool relayed = false);

    QHBoxLayout* m_pRow = nullptr;
    QList<CToolButton*> m_buttons;
    QList<QFrame*> m_separators;
    QButtonGroup* m_pModeGroup = nullptr;
    CCustomComboBox* m_pZoom = nullptr;
    QMenu* m_pZoomMenu = nullptr;
    CCustomLabel* m_pSender = nullptr;
    QMenu* m_pUndoMenu = nullptr;
    QMenu* m_pRedoMenu = nullptr;
    QMenu* m_pDemarcateMenu = nullptr;
};
