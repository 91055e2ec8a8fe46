/*
 * A change of the edit's text, typed or set, runs through TextEdited, which either stores it as
 * the last accepted text or puts the stored one back. That text is one static string shared by the
 * dialogs built from this code, not a member. The constructor creates the widgets first, because
 * the layout and the connections both use them.
 */
#include "RenameDlg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCodec>
#include <QTimer>
#include <QVBoxLayout>

#include "CustomFont.h"
#include "CustomLabel.h"
#include "StyleSheetDefine.h"

namespace {
// The last accepted text of any rename dialog of the page.
QString& LastAccepted() {
    static QString s_text;
    return s_text;
}

}  // namespace

CRenameDlg::CRenameDlg(QWidget* parent, QString title, int limit)
    : CCustomDialog(parent, false), m_nLimit(limit) {
    setWindowTitle(title);
    setFixedSize(270, 95);
    InitControl();
    setControlRect();
    setConnection();
}

int CRenameDlg::GbkLength(const QString& text) {
    // Looked up once and kept; without the codec the UTF-8 size stands in. 名称 counts 4 bytes in
    // GBK but 6 in UTF-8, so the fallback accepts fewer Chinese characters.
    static QTextCodec* const codec = QTextCodec::codecForName("GBK");
    return codec ? codec->fromUnicode(text).size() : text.toUtf8().size();
}

void CRenameDlg::InitControl() {
    const QString button = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    m_pOk = new QPushButton(tr("确定"), this);
    m_pCancel = new QPushButton(tr("取消"), this);
    for (QPushButton* b : {m_pOk, m_pCancel}) {
        b->setFixedSize(65, 25);
        b->setStyleSheet(button);
    }
    m_pEdit = new QLineEdit(this);
    m_pEdit->setFixedSize(150, 25);
    m_pEdit->setStyleSheet(GetFontStyleSheet(g_lineEditStyleLeft, "QLineEdit", 12));
    m_pName = new CCustomLabel(tr("名称"), this);
    m_pName->setFixedSize(50, 25);
    m_pName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pName->setStyleSheet(label);
    m_pAttach = new CCustomLabel(this);
    m_pAttach->setStyleSheet(label);
    m_pAttach->hide();
    m_pEdit->setFocus();
    // Deferred to the event loop, so that a text given to setEditString right after construction
    // is selected too. With the edit as context, the call is dropped if the edit is gone by then.
    QTimer::singleShot(0, m_pEdit, &QLineEdit::selectAll);
}

void CRenameDlg::setControlRect() {
    auto* column = new QVBoxLayout(this);
    auto* attach = new QHBoxLayout;
    attach->addStretch();
    attach->addWidget(m_pAttach);
    attach->addStretch();
    auto* name = new QHBoxLayout;
    name->addStretch(35);
    name->addWidget(m_pName);
    name->addSpacing(5);
    name->addWidget(m_pEdit);
    name->addStretch(35);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pOk);
    buttons->addStretch();
    buttons->addWidget(m_pCancel);
    buttons->addStretch();
    column->addLayout(attach);
    column->addLayout(name);
    column->addSpacing(10);
    column->addLayout(buttons);
}

void CRenameDlg::setConnection() {
    connect(m_pEdit, &QLineEdit::textChanged, this, &CRenameDlg::TextEdited);
    connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CRenameDlg::TextEdited(const QString& text) {
    m_pOk->setEnabled(!text.isEmpty());
    const int cursor = m_pEdit->cursorPosition();
    // Strictly below the limit: with a limit of 10, nine bytes are kept and a tenth is refused.
    if (GbkLength(text) < m_nLimit) {
        LastAccepted() = text;
        return;
    }
    // Too long: the previous text again, the cursor where the refused input began.
    const QString restored = LastAccepted();
    // Without the block, setText would emit textChanged and enter this slot again from within
    // itself.
    const bool blocked = m_pEdit->blockSignals(true);
    m_pEdit->setText(restored);
    // Moves back by the length refused: with 9 characters stored and one typed after the third,
    // the cursor is at 4 and the text 10 long, so 4 + 9 - 10 gives 3.
    m_pEdit->setCursorPosition(cursor + restored.size() - text.size());
    m_pEdit->blockSignals(blocked);
}

void CRenameDlg::setEditString(QString text) {
    m_pEdit->setText(text);
}

void CRenameDlg::setAttach(QString text) {
    m_pAttach->setText(text);
    m_pAttach->show();
    // The constructor's height of 95 has no room for the extra line above the name.
    setFixedSize(270, 115);
}

QString CRenameDlg::getEditString() const {
    return m_pEdit->text();
}
