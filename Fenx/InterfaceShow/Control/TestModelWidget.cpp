#include "TestModelWidget.h"

#include <QCoreApplication>

#include "ModuleDataControl.h"

CTestModelWidget::CTestModelWidget(QWidget* parent)
    : CBaseWidget(":/Control/GeneralSet/test.svg",
                  QCoreApplication::translate("CTestModelWidget", "测试模式"), parent, false) {}

void CTestModelWidget::RefreshWindow() {
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    setVisible(data->IsShowTestModeWidget());
}
