#pragma once
// Modal dialog choosing the output ports of one port brightness group: one
// box per port, the ports of other groups greyed and ticked, a select-all
// box; OK writes the choice into the caller's mask, one bit per port.
#include <QList>
#include <QString>

#include "ControlExport.h"
#include "CustomDialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

class CONTROL_EXPORT CSelectPortDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CSelectPortDlg(QWidget* parent);

    void Init(QString groupName, unsigned char* portMask, int portCount, unsigned char* takenPorts);
    void SetAllSelected(bool selected);
    void CheckAllPortState();
    void SetPortState() { CheckAllPortState(); }
    QList<bool> GetPortState() const;

    QCheckBox* GetPortBox(int port) const { return m_boxes.value(port); }
    QCheckBox* GetAllBox() const { return m_pAll; }
    QPushButton* GetOkButton() const { return m_pOk; }
    QPushButton* GetCancelButton() const { return m_pCancel; }
    QLabel* GetHeading() const { return m_pHeading; }
    QGroupBox* GetFrame() const { return m_pFrame; }
    int GetPortCount() const { return m_nPortCount; }

private:
    void InitControl();
    void InitControlStatus();
    void SetControlRect();
    void SetConnection();
    void WriteBack();

    QString m_groupName;
    unsigned char* m_pMask = nullptr;
    int m_nPortCount = 20;
    unsigned char m_taken[160] = {};
    QList<QCheckBox*> m_boxes;
    QCheckBox* m_pAll = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    QLabel* m_pHeading = nullptr;
    QGroupBox* m_pFrame = nullptr;
};
