#pragma once
// The control area of each output port of one sender as a table: edited,
// checked against what the sender can carry, and written to the sender in
// one block. The areas are a device setting, never kept in the project.
#include <QRect>
#include <QString>

#include "CustomDialog.h"
#include "LayoutExport.h"

class CCustomLabel;
class CPortAreaTableDelegate;
class QPushButton;
class QTableWidget;

constexpr int NET_PORT_AREA_SLOTS = 160;

struct SNetPortAreaData {
    int senderIndex = -1;
    QString senderName;
    int portCount = 0;
    int lowDelayWidth = 0;  // 0: no low-delay limit in force
    int signalFreq = 60;
    int colorDepth = 8;
    bool enable3D = false;
    QRect portAreas[NET_PORT_AREA_SLOTS];  // inclusive right and bottom
};

class LAYOUT_EXPORT CNetPortAreaDlg : public CCustomDialog {
    Q_OBJECT
public:
    CNetPortAreaDlg(const SNetPortAreaData* data, QWidget* parent);

    void UpdateControlData();
    void CheckControlData(int row);
    void CheckTipsShow();
    // The largest X and Y extents a sender of that model type carries.
    static QSize MaxExtent(uint32_t typeValue);
    // Load in percent of a port area W x H on the record's sender.
    int LoadPercent(int width, int height) const;

    QTableWidget* Table() const { return m_pTable; }
    CCustomLabel* Tip() const { return m_pTip; }
    QPushButton* SaveButton() const { return m_pSave; }
    QPushButton* CancelButton() const { return m_pCancel; }
    int TableHeight() const { return m_tableHeight; }

public slots:
    void ActionSlots(int type, int row = -1);

private:
    int Cell(int row, int column) const;
    // Writes every area to the sender; whether the sender took them.
    bool Save();
    void Cancel();

    QTableWidget* m_pTable = nullptr;
    CPortAreaTableDelegate* m_pDelegate = nullptr;
    QPushButton* m_pSave = nullptr;
    QPushButton* m_pCancel = nullptr;
    CCustomLabel* m_pTip = nullptr;
    const SNetPortAreaData* m_pData = nullptr;
    int m_tableHeight = 0;
    bool m_bUpdating = false;
};
