/*
 * Builds the centre of the calibration page: three views stacked in one grid cell, with a ruler
 * above and one to the left. The constructor creates and lays out the children and passes the
 * receiver view's two coefficient signals on as its own. RefreshWindow picks the visible view from
 * the sub-dialog in the runtime data and the edit mode in CModuleDataCalibration, then refreshes
 * just that view. The widget registers itself in that shared object and takes the entry back when
 * it is destroyed.
 */
#include "MainViewDlg.h"

#include <QGridLayout>

#include "ByPointEditWholeView.h"
#include "ByReveiverEditViewDlg.h"
#include "CalibrationGlobal.h"
#include "CalibrationScaleDlg.h"
#include "DesignBackground.h"
#include "ModuleDataCalibration.h"
#include "ProcessorLayoutViewDlg.h"
#include "RuntimeData.h"

using namespace calibration;

CMainViewDlg::CMainViewDlg(QWidget* parent) : QWidget(parent) {
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QColor(40, 40, 40));
    setPalette(pal);
    setAutoFillBackground(true);
    InitControl();
    SetControlRect();
    connect(m_pByReceiver, &CByReveiverEditViewDlg::SignalSendCoef, this,
            &CMainViewDlg::SignalSendCoef);
    connect(m_pByReceiver, &CByReveiverEditViewDlg::SignalReadCoef, this,
            &CMainViewDlg::SignalReadCoef);
}

// The entry is cleared only while it still names this widget, so a main view registered later
// keeps its own. The instance itself can be null once its guard has deleted it at exit.
CMainViewDlg::~CMainViewDlg() {
    CModuleDataCalibration* data = CModuleDataCalibration::m_instance;
    if (data && data->m_pMainViewDlg == this) data->m_pMainViewDlg = nullptr;
}

void CMainViewDlg::InitControl() {
    m_pVerScale = new CCalibrationScaleDlg(this);
    m_pHorScale = new CCalibrationScaleDlg(this);
    m_pByReceiver = new CByReveiverEditViewDlg(this);
    m_pByPoint = new CByPointEditWholeView(this);
    m_pLayoutView = new CProcessorLayoutViewDlg(this);
    m_pVerScale->SetVertical(true);
    m_pHorScale->SetVertical(false);
    m_pVerScale->raise();
    m_pHorScale->raise();
    m_pByReceiver->show();
    m_pByPoint->hide();
    if (CModuleDataCalibration::m_instance)
        CModuleDataCalibration::m_instance->m_pMainViewDlg = this;
}

void CMainViewDlg::SetControlRect() {
    m_pHorScale->setFixedHeight(14);
    m_pVerScale->setFixedWidth(14);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // Row 0 and column 0 do not stretch, so the rulers keep their 14 pixels and cell (1, 1) takes
    // the rest.
    grid->setRowStretch(0, 0);
    grid->setColumnStretch(0, 0);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);
    grid->addWidget(m_pHorScale, 0, 1);
    grid->addWidget(m_pVerScale, 1, 0);
    grid->addWidget(m_pByReceiver, 1, 1);
    grid->addWidget(m_pByPoint, 1, 1);
    grid->addWidget(m_pLayoutView, 1, 1);
}

void CMainViewDlg::RefreshWindow(bool partial) {
    if (g_pRuntimeData) g_pRuntimeData->SetCurInterfaceDlg(enCalibrationDlg);
    const bool multi =
        g_pRuntimeData && g_pRuntimeData->GetCalibrationSubDlg() == enMultiProcessorsView;
    const int mode =
        CModuleDataCalibration::m_instance ? CModuleDataCalibration::m_instance->m_nEditMode : 1;
    const bool rulers = multi || mode == 1;
    m_pHorScale->setVisible(rulers);
    m_pVerScale->setVisible(rulers);
    m_pLayoutView->setVisible(multi);
    // These three conditions exclude each other and cover every case, so exactly one view of the
    // stack is shown.
    m_pByReceiver->setVisible(!multi && mode == 1);
    m_pByPoint->setVisible(!multi && mode != 1);
    if (multi) {
        m_pLayoutView->RefreshWindow();
    } else if (mode == 1) {
        m_pByReceiver->RefreshWindow();
    } else {
        m_pByPoint->RefreshWindow(partial);
    }
}

void CMainViewDlg::RefreshScaleDlg() {
    if (m_pHorScale) m_pHorScale->RefreshWindow();
    if (m_pVerScale) m_pVerScale->RefreshWindow();
}

void CMainViewDlg::SetScale(float scale) {
    const bool multi =
        g_pRuntimeData && g_pRuntimeData->GetCalibrationSubDlg() == enMultiProcessorsView;
    QGraphicsView* target = multi ? static_cast<QGraphicsView*>(m_pLayoutView)
                                  : static_cast<QGraphicsView*>(m_pByReceiver);
    const qreal now = target->transform().m11();
    target->setTransformationAnchor(QGraphicsView::NoAnchor);
    // scale() multiplies the present transform, so the factor is the wanted scale over the current
    // one: going from 0.5 to 2 takes a factor of 4.
    if (now > 0) target->scale(scale / now, scale / now);
    if (g_pRuntimeData)
        g_pRuntimeData->GetDesignBackground()->SetViewScaling(float(target->transform().m11()),
                                                              QPoint(-1, -1));
}

void CMainViewDlg::SetSelRegion() {
    emit m_pByPoint->SignalSelRegion();
}
