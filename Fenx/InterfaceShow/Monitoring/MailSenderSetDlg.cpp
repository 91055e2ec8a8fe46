#include "MailSenderSetDlg.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <regex>

#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomSwitchButton.h"
#include "MonitoringGlobal.h"
#include "StyleSheetDefine.h"

namespace {
constexpr int kNoAutoClose = 0x7FFFFFFF;
}

CMailSenderSetDlg::CMailSenderSetDlg(CMonitorInterfaceData& data, QWidget* parent)
    : CCustomDialog(parent, false), m_data(data) {
    setWindowTitle(tr("发送方邮件设置"));
    setFixedSize(360, 208);
    InitControl();
    InitConnection();
    SetControlStatus();
    m_bAnimate = true;
}

bool CMailSenderSetDlg::IsMailLegal(const QString& text) {
    return monitoring::IsMailAddressLegal(text);
}

bool CMailSenderSetDlg::IsPortLegal(const QString& text) {
    static const std::regex kPort("[1-9][0-9]{0,7}", std::regex::ECMAScript);
    const QByteArray bytes = text.toUtf8();
    return std::regex_match(bytes.constData(), bytes.constData() + bytes.size(), kPort);
}

void CMailSenderSetDlg::InitControl() {
    const char* const texts[] = {
        QT_TR_NOOP("邮箱地址"), QT_TR_NOOP("邮箱密码"), QT_TR_NOOP("SMTP服务器"),
        QT_TR_NOOP("SSL加密"),  QT_TR_NOOP("端口"),
    };
    const QString labelStyle = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    const QString editStyle = GetFontStyleSheet(g_lineEditStyleLeft, "QLineEdit", 12);
    const QString buttonStyle = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 15, 20, 15);
    grid->setSpacing(10);
    grid->setColumnStretch(0, 120);
    for (int c = 1; c <= 8; ++c) grid->setColumnStretch(c, 67);
    for (int r = 0; r <= 6; ++r) grid->setRowStretch(r, 24);
    for (int i = 0; i < 5; ++i) {
        m_labels[i] = new CCustomLabel(tr(texts[i]), this);
        m_labels[i]->setStyleSheet(labelStyle);
        grid->addWidget(m_labels[i], i, 0);
    }
    auto edit = [&](int limit) {
        auto* e = new QLineEdit(this);
        e->setStyleSheet(editStyle);
        e->setMaxLength(limit);
        return e;
    };
    m_pAddress = edit(32);
    m_pPassword = edit(32);
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pServer = edit(40);
    m_pPort = edit(8);
    m_pSsl = new CCustomSwitchButton(this);
    grid->addWidget(m_pAddress, 0, 1, 1, 8);
    grid->addWidget(m_pPassword, 1, 1, 1, 8);
    grid->addWidget(m_pServer, 2, 1, 1, 8);
    grid->addWidget(m_pSsl, 3, 1, 1, 8, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(m_pPort, 4, 1, 1, 8);
    m_pOk = new QPushButton(tr("确定"), this);
    m_pCancel = new QPushButton(tr("取消"), this);
    for (QPushButton* b : {m_pOk, m_pCancel}) {
        b->setStyleSheet(buttonStyle);
        b->setFixedSize(monitoring::FitWidth(b, 60), 28);
    }
    grid->addWidget(m_pOk, 5, 5, 1, 2);
    grid->addWidget(m_pCancel, 5, 7, 1, 2);
}

void CMailSenderSetDlg::InitConnection() {
    connect(m_pSsl, &CCustomSwitchButton::checked, this, [this](bool) { SslToggled(); });
    connect(m_pOk, &QPushButton::clicked, this, &CMailSenderSetDlg::OkClicked);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CMailSenderSetDlg::SetControlStatus() {
    const SEmailSetting& mail = *m_data.GetMailSetting();
    m_pAddress->setText(mail.senderAddress);
    m_pPassword->setText(mail.senderPassword);
    m_pServer->setText(mail.senderServer);
    m_pSsl->setOpen(mail.sslEncryption, m_bAnimate);
    m_pPort->setEnabled(mail.sslEncryption);
    m_pPort->setText(QString::number(mail.senderPort));
}

void CMailSenderSetDlg::RecoverToFactory() {
    m_data.GetMailSetting()->SenderSetToDefault();
    SetControlStatus();
}

void CMailSenderSetDlg::SslToggled() {
    SEmailSetting& mail = *m_data.GetMailSetting();
    mail.sslEncryption = !mail.sslEncryption;
    m_pSsl->setOpen(mail.sslEncryption, m_bAnimate);
    m_pPort->setEnabled(mail.sslEncryption);
}

void CMailSenderSetDlg::OkClicked() {
    QString message;
    if (!IsMailLegal(m_pAddress->text())) message += tr("邮箱地址输入不合法。\n");
    if (m_pSsl->isOpen() && !IsPortLegal(m_pPort->text())) message += tr("邮箱SSL端口号不合法。\n");
    if (!message.isEmpty()) {
        message += tr("请重新输入。");
        CCustomMessageBox::information(this, message, CMB_Ok, CMB_Ok, kNoAutoClose);
        return;
    }
    SEmailSetting& mail = *m_data.GetMailSetting();
    mail.senderAddress = m_pAddress->text();
    mail.senderPassword = m_pPassword->text();
    // A password typed, or cleared, replaces one kept from another machine.
    if (m_pPassword->isModified()) mail.keptPassword.clear();
    mail.senderServer = m_pServer->text();
    mail.sslEncryption = m_pSsl->isOpen();
    mail.senderPort = m_pPort->text().toInt(nullptr, 10);
    accept();
}
