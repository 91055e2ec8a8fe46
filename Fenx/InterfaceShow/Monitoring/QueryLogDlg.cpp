#include "QueryLogDlg.h"

CQueryLogDlg::CQueryLogDlg(QWidget* parent) : CCustomDialog(parent, false) {
    setWindowTitle(tr("监控日志"));
}
