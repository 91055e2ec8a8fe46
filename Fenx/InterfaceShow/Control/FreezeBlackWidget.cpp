#include "FreezeBlackWidget.h"

#include <QCoreApplication>

#include "ModuleDataControl.h"

CFreezeBlackWidget::CFreezeBlackWidget(QWidget* parent)
    : CBaseWidget(":/Control/GeneralSet/other.svg",
                  QCoreApplication::translate("CFreezeBlackWidget", "冻结&黑屏"), parent, false) {}

void CFreezeBlackWidget::RefreshWindow() {
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    setVisible(data->IsShowFreezeBlackWidget());
}
