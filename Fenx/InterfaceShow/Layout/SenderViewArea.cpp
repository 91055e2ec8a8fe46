#include "SenderViewArea.h"

#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "LayoutGlobal.h"
#include "RuntimeData.h"
#include "SenderBackUpView.h"
#include "SenderTypeView.h"
#include "StyleSheetDefine.h"

using namespace layout;

CSenderViewArea::CSenderViewArea(QWidget* parent) : CCustomScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setStyleSheet("QScrollArea{background:transparent;}");
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    if (!cornerWidget()) {
        auto* corner = new QLabel(this);
        corner->setStyleSheet("QLabel{background:#282828;}");
        setCornerWidget(corner);
    }
    verticalScrollBar()->blockSignals(false);
    installEventFilter(this);

    m_pContainer = new QWidget(this);
    m_pContainer->setStyleSheet("QWidget{background:rgb(17, 17, 17);}");
    m_pTypeView = new CSenderTypeView(m_pContainer);
    m_pBackupView = new CSenderBackUpView(m_pContainer);
    auto* box = new QVBoxLayout(m_pContainer);
    box->setContentsMargins(0, 0, 0, 0);
    box->setAlignment(Qt::AlignCenter);
    box->addWidget(m_pTypeView);
    box->addWidget(m_pBackupView);
    setWidget(m_pContainer);
    connect(m_pBackupView, &CSenderBackUpView::ScrollUp, this,
            [this] { verticalScrollBar()->setValue(verticalScrollBar()->value() - 10); });
    connect(m_pBackupView, &CSenderBackUpView::ScrollDown, this,
            [this] { verticalScrollBar()->setValue(verticalScrollBar()->value() + 10); });
}

void CSenderViewArea::RefreshWindow() {
    const EDesignSubDlg sub = g_pRuntimeData ? g_pRuntimeData->GetDesignSubDlg() : enSenderTypeInfo;
    if (sub == enBackupSenders) {
        m_pTypeView->hide();
        m_pBackupView->show();
        m_pBackupView->RefreshWindow();
    } else if (sub == enSenderTypeInfo) {
        m_pBackupView->hide();
        m_pTypeView->show();
        m_pTypeView->UpdateSenderTypeInfo();
    }
}

bool CSenderViewArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return CCustomScrollArea::eventFilter(watched, event);
}

void CSenderViewArea::wheelEvent(QWheelEvent* event) {
    verticalScrollBar()->setValue(verticalScrollBar()->value() - event->angleDelta().y());
}

// The viewport's paint events reach here through the scroll area.
void CSenderViewArea::paintEvent(QPaintEvent*) {
    const QPixmap mark(":/WaterMark_Level.png");
    if (mark.isNull()) return;
    QPainter painter(viewport());
    painter.drawPixmap(width() - mark.width() - 20, height() - mark.height() - 20, mark);
}
