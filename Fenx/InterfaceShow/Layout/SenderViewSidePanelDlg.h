#pragma once
// Side panel of the multi-sender sub-views: switches among the overview,
// the backup view and the layout view, pins the backup view while senders
// are dragged from the tree, and in the layout view shows and edits the
// current sender's offset on the shared plane.
#include <QWidget>

#include "LayoutExport.h"
#include "PaneRefresh.h"
#include "RuntimeData.h"

class CCustomGroupBox;
class CCustomLabel;
class CCustomSpinBox;
class QButtonGroup;
class QLineEdit;
class QRadioButton;
class QScrollArea;
class QToolButton;

class LAYOUT_EXPORT CSenderViewSidePanelDlg : public QWidget {
    Q_OBJECT
public:
    explicit CSenderViewSidePanelDlg(QWidget* parent);
    void RefreshWindow();
    void RefreshControl();
    void SetShowView(EDesignSubDlg view);
    void DoRadioBtn(int id);
    void OffsetValueChange();
    void UpdateEditValue();

    QRadioButton* GetRadioButton(int id) const { return m_pRadio[id]; }
    QToolButton* GetPinButton() const { return m_pPin; }
    CCustomGroupBox* GetGroupBox(int i) const { return m_pBox[i]; }
    CCustomLabel* GetSenderLabel() const { return m_pLabel[0]; }
    CCustomSpinBox* GetOffsetEdit(bool y) const { return y ? m_pOffsetY : m_pOffsetX; }
    // X, Y, W, H of the sender's area.
    QLineEdit* GetAreaEdit(int i) const { return m_pArea[i]; }

    SPaneRefresh m_refresh;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitControl();
    void InitControlStyle();
    void SetControlRect();
    void SetConnection();
    void DoPin(bool pinned);

    QButtonGroup* m_pGroup = nullptr;
    QRadioButton* m_pRadio[3] = {};
    QToolButton* m_pPin = nullptr;
    CCustomGroupBox* m_pBox[4] = {};
    CCustomLabel* m_pLabel[7] = {};
    CCustomSpinBox* m_pOffsetX = nullptr;
    CCustomSpinBox* m_pOffsetY = nullptr;
    QLineEdit* m_pArea[4] = {};
    QScrollArea* m_pScroll = nullptr;
    QWidget* m_pContent = nullptr;
    bool m_bLayoutView = false;
    bool m_bRefreshing = false;
};
