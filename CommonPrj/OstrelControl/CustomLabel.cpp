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
    ShowText();
}

void CCustomLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    ShowText();
}

// Word-wrapped labels show everything; others elide at the right and carry
// the whole text as tool tip.
void CCustomLabel::ShowText() {
    if (wordWrap()) {
        QLabel::setText(m_fullText);
        return;
    }
    const int room = qMin(width(), maximumWidth());
    const QString shown = fontMetrics().elidedText(m_fullText, Qt::ElideRight, room);
    QLabel::setText(room > 0 ? shown : m_fullText);
    setToolTip(shown != m_fullText && room > 0 ? m_fullText : QString());
}
