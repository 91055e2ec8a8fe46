#include "SenderWholeView.h"

CSenderWholeView::CSenderWholeView(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(30, 30, 30));
    setPalette(p);
}

void CSenderWholeView::RefreshWindow() {
    ++m_refreshCount;
    update();
}

void CSenderWholeView::SetScale(float scale) {
    if (scale > 0.0f) m_scale = scale;
    update();
}

void CSenderWholeView::ResetStartPos() {
    m_startPos = QPoint(0, 0);
    update();
}
