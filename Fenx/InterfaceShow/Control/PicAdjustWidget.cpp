#include "PicAdjustWidget.h"

#include <QCoreApplication>

#include "ModuleDataControl.h"

CPicAdjustWidget::CPicAdjustWidget(QWidget* parent)
    : CBaseWidget(":/Control/GeneralSet/pic.svg",
                  QCoreApplication::translate("CPicAdjustWidget", "画面调整"), parent, false) {}

void CPicAdjustWidget::RefreshWindow() {
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    // The input source panel takes this panel's place where it is shown.
    setVisible(data->IsShowPictureAdjWidget() && !data->IsShowFeedstageWidget());
}
