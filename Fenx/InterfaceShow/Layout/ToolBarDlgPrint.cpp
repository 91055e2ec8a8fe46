// The tool bar's print action.
#include <QCoreApplication>

#include "CustomMessageBox.h"
#include "IQuarvelindLabel.h"
#include "LayoutGlobal.h"
#include "Quillmere.h"
#include "ToolBarDlg.h"

void CToolBarDlg::DoPrint() {
    IQuarvelindLabel* host = layout::g_pIQuarvelindLabel;
    if (QuillmereInit(host)) {
        // The print tree may have changed the selected node and current sender.
        host->RefreshWindow(0x14800, false, true, false);
        return;
    }
    CCustomMessageBox::information(this,
                                   QCoreApplication::translate("QObject", "初始化打印设备超时。"));
}
