#pragma once
// Page-wide state of the calibration page that its widgets share, the
// forwarders to the tree's selection and the check of a sender's connection
// in the project against the receiving cards detected behind it.
#include <QList>
#include <QPoint>
#include <QString>

#include "CalibrationExport.h"

class CMainViewDlg;
class CCalibrationTreeView;

class CALIBRATION_EXPORT CModuleDataCalibration {
public:
    // Results of CompareConnection.
    enum ECompare : int {
        CompareMismatch = 0,
        CompareMatch = 1,
        CompareProjectMore = 2,
        CompareNoCards = 3,
        CompareNoCabinets = 4,
        CompareEmpty = 5,
        CompareOffline = 6,
        CompareCountDiffers = 8,
        CompareBackupFault = 9,
    };

    CMainViewDlg* m_pMainViewDlg = nullptr;
    CCalibrationTreeView* m_pTreeView = nullptr;
    int32_t m_nViewRowCount = 0;
    int32_t m_nViewColCount = 0;
    QPoint m_ptMousePos{0, 0};
    int32_t m_nEditMode = 1;
    bool m_bRefreshPoint = false;
    bool m_bDrawing = false;

    // Without a tree: an empty list and false (the count is left alone).
    bool GetSelSenderArray(QList<int>& senders, int& onlineCount);
    bool GetSelSenderArray(QList<int>& senders);
    void SetRefreshPoint(bool on) { m_bRefreshPoint = on; }
    // The port is not used. Code 9 appends the sender's backup-port entry to
    // text, so one text can gather the entries of several senders.
    int CompareConnection(int senderIndex, int port, QString& text);

    static CModuleDataCalibration* m_instance;

private:
    class Garbo {
    public:
        ~Garbo();
    };
    static Garbo interGarbo;
};
