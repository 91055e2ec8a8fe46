#include "LightAdjWidget.h"

#include <QCoreApplication>

#include "ModuleDataControl.h"

CLightAdjWidget::CLightAdjWidget(QWidget* parent)
    : CBaseWidget(":/Control/GeneralSet/lightset.svg",
                  QCoreApplication::translate("CLightAdjWidget", "亮度调节"), parent, false) {}

void CLightAdjWidget::RefreshWindow() {
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    setVisible(data->IsShowLightAdjWidget());
}
