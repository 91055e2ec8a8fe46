#include "CustomLabel.h"

#include <QFontMetrics>

#include "StyleSheetDefine.h"

CCustomLabel::CCustomLabel(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent, flags) {
    setStyleSheet(g_labelNoFrameStyle);
}

CCustomLabel::CCustomLabel(const QString& text, QWidget* parent, Qt::WindowFlags flags)
    : CCustomLabel(parent, flags) {
    setText(text);
}

void CCustomLabel::setText(const QString& text) {
    m_fullText = text;
    ShowText();
}

void CCustomLabel::setMaximumWidth(int width) {
    QLabel::setMaximumWidth(width);
    m_nElideWidth = width;
    ShowText();
}

// With a maximum width the text is elided at the right to it and the whole
// text becomes the tool tip; word-wrapped labels show everything.
void CCustomLabel::ShowText() {
    if (wordWrap() || m_nElideWidth <= 0) {
        QLabel::setText(m_fullText);
        setToolTip(QString());
        return;
    }
    const QString shown = fontMetrics().elidedText(m_fullText, Qt::ElideRight, m_nElideWidth);
    QLabel::setText(shown);
    setToolTip(shown != m_fullText ? m_fullText : QString());
}
