/*
 * Builds a bordered panel with a title label, hidden until a title is set, above a content widget
 * that takes the spare height.
 */
#include "CustomGroupBox.h"

#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "CustomFont.h"
#include "StyleSheetDefine.h"

CCustomGroupBox::CCustomGroupBox(QWidget* parent) : QWidget(parent) {
    // The style rules select by this name, which keeps the border off the widgets inside; renaming
    // the object would lose its look.
    setObjectName("CustomGroupBox");
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("#CustomGroupBox{background:rgb(48,48,48);border:1px solid rgb(70,70,70);}");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(6);
    m_pTitle = new QLabel(this);
    m_pTitle->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    m_pTitle->hide();
    m_pMainView = new QWidget(this);
    layout->addWidget(m_pTitle);
    layout->addWidget(m_pMainView, 1);
}

CCustomGroupBox::CCustomGroupBox(const QString& title, QWidget* parent) : CCustomGroupBox(parent) {
    if (!title.isEmpty()) SetText(title);
}

void CCustomGroupBox::SetText(const QString& title) {
    m_pTitle->setText(title);
    m_pTitle->show();
}

QString CCustomGroupBox::GetText() const {
    return m_pTitle->text();
}

void CCustomGroupBox::SetBkStyle(const QString& style) {
    // "background:red;" becomes "#CustomGroupBox{background:red;}", while text with a brace is
    // used as it is. Either way the first sheet is replaced, so its border goes unless the new
    // style sets one.
    setStyleSheet(style.contains('{') ? style : "#CustomGroupBox{" + style + "}");
    // A box not shown yet keeps the rules of its first sheet otherwise.
    this->style()->unpolish(this);
    this->style()->polish(this);
    update();
}

void CCustomGroupBox::SetEnable(bool enable) {
    m_pTitle->setEnabled(enable);
    m_pMainView->setEnabled(enable);
}
