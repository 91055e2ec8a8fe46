/*
 * Shows one spin box for the delay and sends its value to the first online sender of the selection
 * whenever the text changes. The constructor connects the box before SetControlStatus loads the
 * stored value, so loading goes through SendDelay as well.
 */
#include "VSyncDelayDlg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>

#include "ControlGlobal.h"
#include "CustomFont.h"
#include "CustomSpinBox.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"
#include "StyleSheetDefine.h"

using namespace control;

namespace {
// Gives -1 when there is no data instance; the callers take any negative index as no sender.
int FirstOnline() {
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    return data ? data->GetSelFirstOnScIndex() : -1;
}
}  // namespace

CVSyncDelayDlg::CVSyncDelayDlg(QWidget* parent) : CCustomDialog(parent) {
    setWindowTitle(tr("VSync延迟设置"));
    InitControl();
    SetControlRect();
    SetConnection();
    SetControlStatus();
}

void CVSyncDelayDlg::InitControl() {
    m_pLabel = new QLabel(tr("VSync延迟"), this);
    m_pLabel->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    m_pSpin = new CCustomSpinBox(0, this);
    // The same limit is used to clamp the stored value in SetControlStatus.
    m_pSpin->SetMinMax(0, kMaxDelay);
    m_pSpin->setSuffix("us");
}

void CVSyncDelayDlg::SetControlRect() {
    setFixedSize(250, 75);
    m_pLabel->setFixedHeight(26);
    m_pSpin->setFixedSize(100, 24);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 10, 20, 10);
    row->setSpacing(12);
    row->addStretch();
    row->addWidget(m_pLabel);
    row->addWidget(m_pSpin);
    row->addStretch();
}

void CVSyncDelayDlg::SetConnection() {
    connect(m_pSpin, &QDoubleSpinBox::textChanged, this, &CVSyncDelayDlg::SendDelay);
}

void CVSyncDelayDlg::SetControlStatus() {
    const int index = FirstOnline();
    // Without an online sender the box shows 0.
    const int delay = index >= 0 && g_pSenderLogic ? g_pSenderLogic->GetVSyncDelay(index) : 0;
    // The box is connected already: a stored value other than 0 goes back to
    // the sender at once, one above the box's limit as the limit it shows.
    m_pSpin->setValue(std::clamp(delay, 0, kMaxDelay));
}

void CVSyncDelayDlg::SendDelay() {
    // The sender is looked up again at each change, so a value goes to the one that is first
    // online now, not to the one read at opening.
    const int index = FirstOnline();
    if (index < 0 || !g_pSenderLogic) return;
    g_pSenderLogic->SetVSyncDelay(index, uint32_t(m_pSpin->value()));
}
