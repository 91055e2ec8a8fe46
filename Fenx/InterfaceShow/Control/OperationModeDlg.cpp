#include "OperationModeDlg.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>

#include "ControlGlobal.h"
#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"
#include "PageDetect.h"
#include "StyleSheetDefine.h"

using namespace control;

namespace {}  // namespace

COperationModeDlg::COperationModeDlg(QWidget* parent) : CCustomDialog(parent, false) {
    setWindowTitle(tr("主控工作模式"));
    setFixedSize(256, 155);
    m_nSender = CModuleDataControl::m_pInstance
                    ? CModuleDataControl::m_pInstance->GetSelFirstOnScIndex()
                    : -1;
    // Brings the processor's fibre loop-out state up to date before it is shown.
    if (g_pSenderLogic)
        DetectSpecialBesideBar(g_pSenderLogic, m_nSender, enPrcVPortGroupOther, -1, this);
    InitControl();
    connect(m_pOk, &QPushButton::clicked, this, &COperationModeDlg::Confirm);
    SetStatus();
}

void COperationModeDlg::InitControl() {
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    const QString radio = GetFontStyleSheet(g_radioBtnStyle, "QRadioButton", 12);
    for (const char* text : {QT_TRANSLATE_NOOP("COperationModeDlg", "视频处理器模式"),
                             QT_TRANSLATE_NOOP("COperationModeDlg", "ByPass模式"),
                             QT_TRANSLATE_NOOP("COperationModeDlg", "光纤收发器模式")}) {
        auto* b = new QRadioButton(tr(text), this);
        b->setStyleSheet(radio);
        b->setFocusPolicy(Qt::NoFocus);
        const int mode = m_modes.size();
        m_pGroup->addButton(b, mode);
        connect(b, &QRadioButton::toggled, this, [this, mode](bool on) {
            if (on) m_nMode = mode;
        });
        m_modes << b;
    }
    m_pTip = new QPushButton(this);
    m_pTip->setIcon(QIcon(":/MainMenuSettingDlg/tips.svg"));
    m_pTip->setToolTip(tr("Bypass模式开启后，部分功能不可用"));
    m_pTip->setFlat(true);
    m_pTip->setFixedSize(16, 16);
    m_pTip->setStyleSheet("QPushButton{border:none; background:transparent;}");
    // Only shows the tip; a disabled widget still shows its tool tip on hover.
    m_pTip->setEnabled(false);
    m_pOk = new QPushButton(tr("确定"), this);
    m_pOk->setFixedSize(88, 28);
    m_pOk->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));

    auto* bypass = new QHBoxLayout;
    bypass->setContentsMargins(0, 0, 0, 0);
    bypass->setSpacing(5);
    bypass->addWidget(m_modes[1]);
    bypass->addWidget(m_pTip);
    bypass->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(26, 21, 16, 16);
    column->setSpacing(8);
    column->addWidget(m_modes[0]);
    column->addLayout(bypass);
    column->addWidget(m_modes[2]);
    column->addWidget(m_pOk, 0, Qt::AlignRight);
}

void COperationModeDlg::SetStatus() {
    const uint8_t mode =
        g_pSenderLogic && m_nSender >= 0 ? g_pSenderLogic->GetDeviceMode(unsigned(m_nSender)) : 0;
    m_nMode = mode;
    // The device's own mode is shown, not sent: the choice changes only on a click.
    m_pGroup->setExclusive(false);
    for (int i = 0; i < m_modes.size(); ++i) {
        const bool blocked = m_modes[i]->blockSignals(true);
        m_modes[i]->setChecked(i == mode);
        m_modes[i]->blockSignals(blocked);
    }
    m_pGroup->setExclusive(true);
}

void COperationModeDlg::Confirm() {
    if (!g_pSenderLogic) return;
    if (g_pSenderLogic->SetDeviceMode(m_nSender, uint8_t(m_nMode)) != 0) {
        Inform(this, tr("保存失败。"));
        return;
    }
    if (g_pFeedstageLogic) g_pFeedstageLogic->DeleteAllSignalLayers(m_nSender);
    g_pSenderLogic->SaveParamToSender(m_nSender);
    done(m_nMode);
}
