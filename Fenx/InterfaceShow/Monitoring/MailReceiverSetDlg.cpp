#include "MailReceiverSetDlg.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "ModuleDataMonitoring.h"
#include "MonitoringGlobal.h"
#include "StyleSheetDefine.h"

namespace {
constexpr int kNoAutoClose = 0x7FFFFFFF;
}

CMailReceiverSetDlg::CMailReceiverSetDlg(bool adding, CMonitorInterfaceData& data, QWidget* parent)
    : CCustomDialog(parent, false), m_bAdding(adding), m_data(data) {
    setWindowTitle(adding ? tr("增加收件人") : tr("修改收件人"));
    setFixedSize(365, 140);
    InitControl();
    SetControlStatus();
}

void CMailReceiverSetDlg::InitControl() {
    const QString labelStyle = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    const QString editStyle = GetFontStyleSheet(g_lineEditStyleLeft, "QLineEdit", 12);
    const QString buttonStyle = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    auto* name = new CCustomLabel(tr("名称"), this);
    auto* address = new CCustomLabel(tr("邮箱地址"), this);
    name->setStyleSheet(labelStyle);
    address->setStyleSheet(labelStyle);
    m_pName = new QLineEdit(this);
    m_pAddress = new QLineEdit(this);
    for (QLineEdit* e : {m_pName, m_pAddress}) {
        e->setStyleSheet(editStyle);
        e->setMaxLength(128);
    }
    m_pOk = new QPushButton(tr("确认"), this);
    m_pCancel = new QPushButton(tr("取消"), this);
    for (QPushButton* b : {m_pOk, m_pCancel}) {
        b->setStyleSheet(buttonStyle);
        b->setFixedHeight(24);
    }
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(25, 25, 25, 25);
    grid->setSpacing(12);
    const int stretches[] = {40, 120, 65, 120, 70};
    for (int c = 0; c < 5; ++c) grid->setColumnStretch(c, stretches[c]);
    for (int r = 0; r <= 4; ++r) grid->setRowStretch(r, 24);
    grid->addWidget(name, 0, 0, 1, 2);
    grid->addWidget(address, 1, 0, 1, 2);
    grid->addWidget(m_pName, 0, 2, 1, 3);
    grid->addWidget(m_pAddress, 1, 2, 1, 3);
    grid->addWidget(m_pOk, 4, 1);
    grid->addWidget(m_pCancel, 4, 3);
    connect(m_pOk, &QPushButton::clicked, this, &CMailReceiverSetDlg::OkClicked);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CMailReceiverSetDlg::SetControlStatus() {
    if (m_bAdding) return;
    const SMailInfos& receivers = m_data.GetMailSetting()->receivers;
    const int current = CModuleDataMonitoring::m_instance->GetCurMailRcvIndex();
    if (current < 0 || current >= receivers.size()) return;
    m_pName->setText(receivers[current].name);
    m_pAddress->setText(receivers[current].address);
}

bool CMailReceiverSetDlg::IsMailLegal() const {
    return monitoring::IsMailAddressLegal(m_pAddress->text());
}

void CMailReceiverSetDlg::OkClicked() {
    if (!IsMailLegal()) {
        CCustomMessageBox::information(this, tr("邮箱地址不合法，请重新输入。"), CMB_Ok, CMB_Ok,
                                       kNoAutoClose);
        return;
    }
    // The project file keeps the receivers as "name,address;" without
    // escapes: a name holding either separator would read back as others.
    if (m_pName->text().contains(',') || m_pName->text().contains(';')) {
        CCustomMessageBox::information(this, tr("名称不能包含“,”或“;”，请重新输入。"), CMB_Ok,
                                       CMB_Ok, kNoAutoClose);
        return;
    }
    SMailInfo info;
    info.name = m_pName->text();
    info.address = m_pAddress->text();
    SMailInfos& receivers = m_data.GetMailSetting()->receivers;
    if (m_bAdding) {
        for (const SMailInfo& r : receivers) {
            if (r.address == info.address) {
                CCustomMessageBox::information(this, tr("已存在重复的邮箱地址。"), CMB_Ok, CMB_Ok,
                                               kNoAutoClose);
                return;
            }
        }
        receivers.append(info);
        CModuleDataMonitoring::m_instance->SetCurMailRcvIndex(receivers.size() - 1);
        accept();
        return;
    }
    const int current = CModuleDataMonitoring::m_instance->GetCurMailRcvIndex();
    if (current < 0 || current >= receivers.size()) return;
    receivers[current] = info;
    accept();
}
