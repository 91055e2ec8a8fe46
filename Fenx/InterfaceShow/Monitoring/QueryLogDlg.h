#pragma once
// The monitoring log dialog; its calendar follows with the monitoring
// dialogs.
#include "CustomDialog.h"
#include "MonitoringExport.h"

class MONITORING_EXPORT CQueryLogDlg : public CCustomDialog {
    Q_OBJECT
public:
    explicit CQueryLogDlg(QWidget* parent);
};
