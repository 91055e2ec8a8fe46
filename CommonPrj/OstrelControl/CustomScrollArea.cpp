/*
 * Applies the theme once in the constructor; setWidgetResizable lets the content widget follow the
 * size of the viewport.
 */
#include "CustomScrollArea.h"

#include <QScrollBar>

#include "StyleSheetDefine.h"

CCustomScrollArea::CCustomScrollArea(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setStyleSheet("QScrollArea{background:transparent;border:none;}");
    verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
}
