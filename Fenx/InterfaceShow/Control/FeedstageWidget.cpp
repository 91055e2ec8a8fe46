#include "FeedstageWidget.h"

#include <QCoreApplication>

#include "ModuleDataControl.h"

CFeedstageWidget::CFeedstageWidget(QWidget* parent)
    : CBaseWidget(":/Control/GeneralSet/other.svg",
                  QCoreApplication::translate("CFeedstageWidget", "视频源"), parent, false) {}

void CFeedstageWidget::RefreshWindow() {
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    setVisible(data->IsShowFeedstageWidget());
}
