#include "MailReceiverListView.h"

#include <QPainter>
#include <QScrollBar>

#include "CustomFont.h"
#include "MailReceiverHeaderView.h"
#include "MailReceiverListModel.h"
#include "ModuleDataMonitoring.h"
#include "StyleSheetDefine.h"

namespace {
constexpr int kRowHeight = 25;
constexpr int kHeaderHeight = 25;
}  // namespace

CMailReceiverListView::CMailReceiverListView(QWidget* parent) : QTreeView(parent) {
    InitModel();
    InitStyle();
}

CMailReceiverListView::~CMailReceiverListView() {
    qDeleteAll(m_receivers);
}

void CMailReceiverListView::InitModel() {
    m_pModel = new CMailReceiverListModel({tr("名称"), tr("邮箱地址")}, {}, this);
    setModel(m_pModel);
}

void CMailReceiverListView::InitStyle() {
    setStyleSheet(GetFontStyleSheet(
        "QHeaderView{background-color:rgba(67,68,71,255);height:25px;}"
        "QTreeView{color:white;background-color:rgb(42,42,42);border:1px solid rgb(60,60,60);}"
        "QTreeView::item{padding-top:5px;padding-left:5px;background:transparent;height:20px;}"
        "QTreeView::item:hover{background-color:rgb(79,91,109);}"
        "QTreeView::item:selected{background-color:rgb(110,153,201);color:white;}"
        "QTreeView::branch{width:0px;image:none;}"
        "QTreeView::branch:hover{background-color:rgb(79,91,109);}"
        "QTreeView::branch:selected{background-color:rgb(110,153,201);}",
        "QTreeView", 12));
    verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setRootIsDecorated(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::NoFocus);
    m_pHeader = new CMailReceiverHeaderView(this);
    m_pHeader->setFixedHeight(kHeaderHeight);
    m_pHeader->setSectionsMovable(false);
    m_pHeader->setDefaultSectionSize(90);
    setHeader(m_pHeader);
}

void CMailReceiverListView::UpdateReceiverData(CMonitorInterfaceData& data) {
    m_data = data;
    qDeleteAll(m_receivers);
    m_receivers.clear();
    m_pModel->removeAllData();
    for (const SMailInfo& info : m_data.GetMailSetting()->receivers)
        m_receivers.append(new SMailInfo(info));
    m_pModel->updateData(m_receivers);
    const int current = CModuleDataMonitoring::m_instance->GetCurMailRcvIndex();
    if (current >= 0 && current < m_receivers.size()) {
        setCurrentIndex(m_pModel->index(current, 0));
    }
    setFixedHeight(qMax(m_receivers.size(), 4) * kRowHeight + 27);
    update();
}

void CMailReceiverListView::currentChanged(const QModelIndex& current,
                                           const QModelIndex& previous) {
    QTreeView::currentChanged(current, previous);
    if (m_bSkip) {
        m_bSkip = false;
        return;
    }
    CModuleDataMonitoring::m_instance->SetCurMailRcvIndex(current.row());
}

void CMailReceiverListView::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(viewport());
        painter.setPen(QPen(QColor(60, 60, 60), 1));
        const QRect r = viewport()->visibleRegion().boundingRect();
        const int h = r.height();
        if (h >= 2 * kRowHeight)
            for (int k = 1; k <= h / kRowHeight - 1; ++k)
                painter.drawLine(r.left(), r.top() + kRowHeight * k, r.right(),
                                 r.top() + kRowHeight * k);
    }
    QTreeView::paintEvent(event);
}

void CMailReceiverListView::mouseDoubleClickEvent(QMouseEvent*) {}
