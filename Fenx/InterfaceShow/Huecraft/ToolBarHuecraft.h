#pragma once
// Tool bar over the colour-adjustment view: normal and hand mode, the zoom
// as a percentage and the leading sender's model (marked in demo mode).
#include <QList>
#include <QWidget>

#include "HuecraftExport.h"

class CCustomComboBox;
class CCustomLabel;
class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QMenu;
class QToolButton;

class HUECRAFT_EXPORT CToolBarHuecraft : public QWidget {
    Q_OBJECT
public:
    explicit CToolBarHuecraft(QWidget* parent);

    void RefreshWindow();
    void SetControlState();
    void DoScale();
    void ActionSlots(int index);

    QToolButton* GetButton(int index) const { return m_listToolBtn.value(index); }
    CCustomComboBox* GetZoomCombo() const { return m_pZoomCombo; }
    QMenu* GetZoomMenu() const { return m_pZoomMenu; }
    CCustomLabel* GetSenderLabel() const { return m_pSenderLabel; }

private:
    void SetToolTipText(QToolButton* button, int index);
    QString GetImagePath(int index) const;
    void AddSperator();

    QHBoxLayout* m_pLayout = nullptr;
    QList<QToolButton*> m_listToolBtn;
    QList<QFrame*> m_listSeparator;
    CCustomComboBox* m_pZoomCombo = nullptr;
    QButtonGroup* m_pModeGroup = nullptr;
    CCustomLabel* m_pSenderLabel = nullptr;
    QMenu* m_pZoomMenu = nullptr;
};
