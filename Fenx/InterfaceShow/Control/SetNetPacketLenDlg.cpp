/*
 * The dialog opens on the mode the first online sender uses now, and OK writes the chosen mode to
 * that sender and runs a detection. Both steps look the sender up afresh through FirstOnline, so
 * the index is not kept while the dialog is open. The outcome of the detection decides whether the
 * dialog closes.
 */
#include "SetNetPacketLenDlg.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ControlGlobal.h"
#include "CustomFont.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"
#include "PageDetect.h"
#include "StyleSheetDefine.h"

using namespace control;

namespace {
// The detection's answer when the device set mixes sender types.
constexpr uint32_t kMixedTypes = 0xE083122A;

// Gives -1 when the data control does not exist, which the callers treat as no sender online.
int FirstOnline() {
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    return data ? data->GetSelFirstOnScIndex() : -1;
}
}  // namespace

CSetNetPacketLenDlg::CSetNetPacketLenDlg(QWidget* parent) : CCustomDialog(parent) {
    setWindowTitle(tr("网络包长(MTU)"));
    InitControl();
}

void CSetNetPacketLenDlg::InitControl() {
    setFixedSize(310, 135);
    m_pStandard = new QRadioButton(tr("标准帧(可以通过交换机)"), this);
    m_pLong = new QRadioButton(tr("长帧(输出口带载过大)"), this);
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    m_pGroup->addButton(m_pStandard, 0);
    m_pGroup->addButton(m_pLong, 1);
    m_pOk = new QPushButton(tr("确定"), this);
    m_pCancel = new QPushButton(tr("取消"), this);

    const QString radio = GetFontStyleSheet(g_radioBtnStyle, "QRadioButton", 12);
    int radioWidth = 0;
    for (QRadioButton* r : {m_pStandard, m_pLong}) {
        r->setStyleSheet(radio);
        // The width is handed on from one radio to the next, so that the final value takes both
        // texts into account. The 60 added to it below matches the left and right margins of 30.
        radioWidth = FitWidth(r, radioWidth);
    }
    // Wider than 310 only where a choice's text needs it.
    setFixedSize(qMax(310, radioWidth + 60), 135);
    const QString button = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    for (QPushButton* b : {m_pOk, m_pCancel}) {
        b->setStyleSheet(button);
        b->setFixedSize(86, 26);
    }
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(30);
    buttons->addStretch();
    buttons->addWidget(m_pOk);
    buttons->addWidget(m_pCancel);
    buttons->addStretch();
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(30, 14, 30, 14);
    main->setSpacing(8);
    main->addWidget(m_pStandard);
    main->addWidget(m_pLong);
    main->addStretch();
    main->addLayout(buttons);

    // With no sender online or no sender logic, the standard frame is preselected.
    const int index = FirstOnline();
    const bool large = index >= 0 && g_pSenderLogic && g_pSenderLogic->IsSendMethodBigBag(index);
    (large ? m_pLong : m_pStandard)->setChecked(true);

    connect(m_pOk, &QPushButton::clicked, this, &CSetNetPacketLenDlg::OnOk);
    connect(m_pCancel, &QPushButton::clicked, this, [this] { done(0); });
}

void CSetNetPacketLenDlg::OnOk() {
    if (!g_pSenderLogic) return;
    // The result of the setting is not looked at: the detection that follows
    // shows what the senders now use.
    const int index = FirstOnline();
    // With no sender online nothing is set, but the detection still runs.
    if (index >= 0) g_pSenderLogic->SetMTU(index, m_pLong->isChecked());
    // Only the mixed-types answer keeps the dialog open, so that the user can choose again or
    // cancel; with any other result it closes as accepted.
    if (DetectAllBesideBar(g_pSenderLogic, true, this) == kMixedTypes) {
        Inform(this, tr("不支持不同类型的主控级联。"));
        return;
    }
    accept();
}
