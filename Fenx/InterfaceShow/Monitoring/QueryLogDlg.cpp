/*
 * Lets the user pick a day and open its log file. Each DataChanged from the calendar runs
 * SetControlState, which stores the selected path and enables the open button if that file exists;
 * OKClicked later uses the stored path. InitControl must run before SetControlState, which reads
 * the calendar and the button created there.
 */
#include "QueryLogDlg.h"

#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <QDir>

#include "CustomCalendar.h"
#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "MonitoringGlobal.h"
#include "StyleSheetDefine.h"

namespace {
// Shared by all these dialogs and read at each click, so a newly set handler also applies to a
// dialog that is already open.
CQueryLogDlg::OpenUrlFn s_openUrl;
constexpr int kNoAutoClose = 0x7FFFFFFF;
}  // namespace

void CQueryLogDlg::SetOpenUrlFn(OpenUrlFn fn) {
    s_openUrl = std::move(fn);
}

CQueryLogDlg::CQueryLogDlg(QWidget* parent) : CCustomDialog(parent, false) {
    setWindowTitle(tr("监控日志"));
    setFixedSize(370, 210);
    InitControl();
    SetControlState();
}

void CQueryLogDlg::InitControl() {
    m_pCalendar = new CCustomCalendar(this);
    m_pOpen = new QPushButton(tr("打开"), this);
    m_pCancel = new QPushButton(tr("取消"), this);
    const QString style = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    for (QPushButton* b : {m_pOpen, m_pCancel}) {
        b->setStyleSheet(style);
        b->setFixedSize(monitoring::FitWidth(b, 80), 25);
    }
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(15, 15, 15, 15);
    row->setSpacing(20);
    row->addWidget(m_pCalendar);
    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(15);
    buttons->addWidget(m_pOpen);
    buttons->addWidget(m_pCancel);
    buttons->addStretch();
    row->addLayout(buttons);
    connect(m_pCalendar, &CCustomCalendar::DataChanged, this, &CQueryLogDlg::SetControlState);
    connect(m_pOpen, &QPushButton::clicked, this, &CQueryLogDlg::OKClicked);
    connect(m_pCancel, &QPushButton::clicked, this, [this] { done(0); });
}

void CQueryLogDlg::SetControlState() {
    m_path = m_pCalendar->GetSelectPath();
    // Existence is tested when the selection changes, not at the click, so a file removed in
    // between is still handed to the opener.
    m_pOpen->setEnabled(QFile::exists(m_path));
}

void CQueryLogDlg::OKClicked() {
    // fromLocalFile treats the text as a plain path, so a character such as # in a name is not
    // read as URL syntax.
    const QUrl url = QUrl::fromLocalFile(m_path);
    const bool opened = s_openUrl ? s_openUrl(url) : QDesktopServices::openUrl(url);
    if (opened) return;
    // No handler for text files on this desktop: the user can still reach
    // the record by its path.
    CCustomMessageBox::information(this,
                                   tr("无法打开监控日志，没有程序可以打开此文件。文件位于“%1”。")
                                       .arg(QDir::toNativeSeparators(m_path)),
                                   CMB_Ok, CMB_Ok, kNoAutoClose);
}
