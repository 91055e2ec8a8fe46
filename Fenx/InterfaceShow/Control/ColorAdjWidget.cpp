#include "ColorAdjWidget.h"

#include <QCoreApplication>

#include "ModuleDataControl.h"

CColorAdjWidget::CColorAdjWidget(QWidget* parent)
    : CBaseWidget(":/Control/GeneralSet/color.svg",
                  QCoreApplication::translate("CColorAdjWidget", "颜色调节"), parent, false) {}

void CColorAdjWidget::RefreshWindow() {
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    setVisible(data->IsShowColorAdjWidget());
}
