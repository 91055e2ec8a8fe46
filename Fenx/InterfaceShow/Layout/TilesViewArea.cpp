#include "TilesViewArea.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QPainter>

#include "ConfigData.h"
#include "CustomFont.h"
#include "CustomItemGroup.h"
#include "CustomLineItem.h"
#include "CustomLinkLayer.h"
#include "CustomRectItem.h"
#include "DesignBackground.h"
#include "ICaliBlendlineLogic.h"
#include "IQuarvelindLabel.h"
#include "LayoutTreeDlg.h"
#include "ISenderLogic.h"
#include "LayoutGlobal.h"
#include "ModuleDataLayout.h"
#include "ModuleOperation.h"
#include "Port.h"
#include "ProjectData.h"
#include "ProjectUndoRedo.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderLoadCalculation.h"
#include "ShortCutkeyOPLayout.h"
#include "StyleSheetDefine.h"
#include "Tile.h"
#include "TileGroup.h"

using namespace layout;

int CTilesViewArea::s_buildStepMs = 10;

namespace {
constexpr int kSceneWidth = 32768;
constexpr int kSceneHeight = 16384;

CSender* CurSender() {
    return g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
}

bool PortNodeSelected() {
    return g_pRuntimeData && g_pRuntimeData->GetCurSelectNode().nodeType == EnPortNode;
}
}  // namespace

CTilesViewArea::CTilesViewArea(QWidget* parent) : QGraphicsView(parent) {
    InitStyle();
    m_levelMarkImage.load(":/WaterMark_Level.png");
    if (CModuleOperation::m_pInstance)
        CModuleOperation::m_pInstance->GetShortCutkeyOP()->m_pViewArea = this;
}

void CTilesViewArea::InitStyle() {
    // The scene keeps its tree of areas: a frame at a readable zoom then
    // visits the cabinets in view, not every cabinet of the wall.
    setScene(new QGraphicsScene(0, 0, kSceneWidth, kSceneHeight, this));
    scene()->setBackgroundBrush(QColor(17, 17, 17));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setStyleSheet("QGraphicsView{background:transparent; border:0px;}");
    viewport()->setStyleSheet("background:transparent; border:0px;");
    // Cabinets are added by the drag-add mode, not by dropping.
    setAcceptDrops(false);
    setDragMode(QGraphicsView::RubberBandDrag);
    setInteractive(true);
    setMouseTracking(true);
    verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    // Every item of the canvas sets the pen, brush and hints it paints with,
    // so the view need not keep the painter's state around each of them.
    setOptimizationFlag(QGraphicsView::DontSavePainterState, true);
    // The view starts at the canvas's origin, and the rulers follow its
    // scrolling through the start point.
    centerOn(0, 0);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &CTilesViewArea::ScrollMoved);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CTilesViewArea::ScrollMoved);
    connect(scene(), &QGraphicsScene::selectionChanged, this, &CTilesViewArea::ItemChanged);
    if (!cornerWidget()) {
        auto* corner = new QLabel(this);
        // Not fixed: the scroll area fits it to the corner its styled bars
        // leave.
        corner->resize(12, 12);
        corner->setStyleSheet("QLabel{background:#282828;}");
        setCornerWidget(corner);
    }
}

CTilesViewArea::~CTilesViewArea() {
    // The scene goes after this view is no longer one: its items' last
    // selection changes must not reach it.
    if (scene()) disconnect(scene(), nullptr, this, nullptr);
    CShortCutkeyOPLayout* op =
        CModuleOperation::m_pInstance ? CModuleOperation::m_pInstance->GetShortCutkeyOP() : nullptr;
    if (op && op->m_pViewArea == this) op->m_pViewArea = nullptr;
    m_pSelCountText = nullptr;
}

void CTilesViewArea::UpdataFromTile(unsigned int mask) {
    if (!scene()) return;
    if (m_bInBuildStep) {
        // Asked for while a build in steps lets the event loop run: built
        // again once that build is complete.
        m_buildAgainMask |= mask;
        m_bBuildAgain = true;
        return;
    }
    m_bBuildInSteps = g_pRuntimeData && g_pRuntimeData->GetCanvasBuildInSteps();
    m_buildStep.start();
    m_bRebuilding = true;
    m_bSyncTreeOnSelect = false;
    CCustomRectItem::s_bBuilding = true;
    CCustomRectItem::s_buildCanvas = CurSender() ? CurCanvasSize() : QSize(1920, 1080);
    ClearAllItems();
    BuildStep();
    DrawBackground(mask);
    AutoAddItem();
    BuildStep();
    CCustomRectItem::s_bBuilding = false;
    CCustomRectItem::s_buildCanvas = QSize();
    m_bRebuilding = false;
    SetCursorType();
    ItemChanged();
    BuildStep();
    m_bSyncTreeOnSelect = true;
    ++m_nBuilds;
    m_builtState = CanvasState();
    FinishRefresh();
    BuildStep();
    m_bBuildInSteps = false;
    if (m_bBuildAgain) {
        m_bBuildAgain = false;
        UpdataFromTile(std::exchange(m_buildAgainMask, 0u));
    }
}

void CTilesViewArea::BuildStep() {
    if (!m_bBuildInSteps || m_buildStep.elapsed() < s_buildStepMs) return;
    m_bInBuildStep = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_bInBuildStep = false;
    m_buildStep.restart();
}

void CTilesViewArea::FinishRefresh() {
    // The canvas against the sender's load limits.
    m_bCanvasTooLarge = false;
    m_bCanvasHalvedBy3D = false;
    CSender* s = CurSender();
    const int index = s ? g_pProjectData->GetCurSenderIndex() : -1;
    if (s && g_pSenderLogic && g_pSenderLogic->IsSenderOnline(index)) {
        // A processor passing one layer straight through is checked by it.
        const QSize canvas = CurCanvasSize();
        SSenderLoadParameter limits;
        limits.loadWidth = kSceneWidth;
        limits.loadHeight = kSceneHeight;
        limits.loadArea = 536870912;
        g_pSenderLogic->GetSenderLoadParameter(index, limits);
        m_bCanvasTooLarge = canvas.width() > limits.loadWidth ||
                            canvas.height() > limits.loadHeight ||
                            qint64(canvas.width()) * canvas.height() > limits.loadArea;
        SHwSender3D three;
        m_bCanvasHalvedBy3D =
            m_bCanvasTooLarge && g_pSenderLogic->GetSender3DInfo(index, three) && three.bEnable3D;
    }
    viewport()->update();
    if (g_pCaliBlendlineLogic) g_pCaliBlendlineLogic->NormalBlendlineFlagAdd(2);
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x80000, false, false, false);
}

void CTilesViewArea::ScrollMoved() {
    CDesignBackground* bg = g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
    const QPoint start(horizontalScrollBar()->value(), verticalScrollBar()->value());
    if (bg && bg->SetViewStartPt(start, false, QSize(1920, 1080)) && g_pIQuarvelindLabel)
        g_pIQuarvelindLabel->RefreshWindow(0x8000, false, false, false);
}

void CTilesViewArea::ClearAllItems() {
    if (!scene()) return;
    m_pSelCountText = nullptr;
    m_pCanvasItem = nullptr;
    m_pPictureItem = nullptr;
    m_pWidthLabel = m_pHeightLabel = m_pSizeLabel = nullptr;
    m_gridLines.clear();
    m_pLayerItem = nullptr;
    m_countPreviewTiles.clear();
    m_countPreviewLines.clear();
    m_pCountPreviewGroup = nullptr;
    // The links' visibility changes of the polish below and of the clear
    // need no repaint.
    if (m_pLinkLayer) m_pLinkLayer->Retire();
    m_pLinkLayer = m_pUpperLinkLayer = nullptr;
    // The taken-out cabinets go back into their groups.
    m_single = SSingleCabinetParam();
    // Items added since the event loop last ran wait in the scene's polish
    // list, and each deleted item is looked up in it: polishing them first
    // keeps clearing thousands of items linear.
    QMetaObject::invokeMethod(scene(), "_q_polishItems", Qt::DirectConnection);
    scene()->clear();
}

void CTilesViewArea::AutoAddItem() {
    CSender* s = CurSender();
    if (!scene() || !s) return;
    const int sender = g_pProjectData->GetCurSenderIndex();
    int cur = g_pProjectData->GetCurPortIndex();
    int skip = -1;
    const CPort* curPort = s->GetPort(cur);
    if (curPort && curPort->m_bBackupDest && curPort->m_backupSrcSenderId == s->GetId())
        skip = curPort->m_backupSrcPortIndex;
    if (!PortNodeSelected()) skip = cur = -1;

    for (int i = 0; i < s->GetPortCount() && i < SENDER_PORT_SLOTS; ++i) {
        BuildStep();
        // What ran meanwhile may have changed the project: the refresh it
        // asked for builds the canvas again.
        if (CurSender() != s) break;
        CPort* port = s->GetPort(i);
        CTileSet tiles;
        port->GetPortTileSetOrBackupSrc(tiles);
        if (tiles.GetCount() == 0) continue;
        if (port->m_bBackupDest) {
            if (port->m_backupSrcSenderId == s->GetId() && i != cur) continue;
        } else if (i == skip) {
            continue;
        }
        // Groups of the port, nested as in the project.
        CPortProject* project = GroupsProject(port);
        // The port's items are put together outside the scene and join it
        // at the end, in the order they joined it one by one: a cabinet
        // added to a group already in the scene costs the scene's own
        // bookkeeping of every step (half of a large wall's build).
        QList<CTileGroup*> groups;
        project->GetTileGroupSet()->GetGroupListRecursive(groups);
        QMap<QUuid, CCustomItemGroup*> groupItems;
        std::vector<QGraphicsItem*> topLevel;
        for (CTileGroup* g : groups) {
            if (!g) continue;
            auto* item = new CCustomItemGroup;
            item->SetBindTileGroup(g);
            item->SetPortInfo(sender, i);
            item->setZValue(g->IsSelected(enLayoutDesignDlg) ? LAYOUT_Z_SELECTED : LAYOUT_Z_ITEM);
            groupItems[g->GetID()] = item;
            if (g->GetParentGroupID().isNull()) topLevel.push_back(item);
        }
        for (CTileGroup* g : groups) {
            if (!g || g->GetParentGroupID().isNull()) continue;
            CCustomItemGroup* parent = groupItems.value(g->GetParentGroupID());
            CCustomItemGroup* child = groupItems.value(g->GetID());
            if (parent && child) parent->addToGroup(child);
        }
        CTileSet numbered;
        const int n =
            tiles.GetTileSetNumberedNormalization(numbered) >= 0 ? numbered.GetCount() : 0;
        std::vector<QGraphicsItem*> loose;
        loose.reserve(size_t(tiles.GetCount()));
        for (int k = 0; k < tiles.GetCount(); ++k) {
            CTile* t = tiles.GetTile(k);
            if (!t) continue;
            auto* item = new CCustomRectItem;
            item->SetShowRect(t->GetBound());
            item->SetColor(port->m_portColor);
            item->SetBindTile(t);
            int shown = t->GetConnectionIndex();
            if (port->m_bBackupDest && shown >= 0) shown = n - 1 - shown;
            item->SetTileInfo(sender, i, shown, t->GetBeginRcvCnnt());
            const bool selected = t->IsSelected(enLayoutDesignDlg);
            const qreal z = selected ? LAYOUT_Z_SELECTED : LAYOUT_Z_ITEM;
            if (item->zValue() != z) item->setZValue(z);
            CCustomItemGroup* group = groupItems.value(t->GetGroupId());
            if (group) {
                group->addToGroup(item);
            } else {
                loose.push_back(item);
            }
            item->setSelected(selected);
        }
        for (QGraphicsItem* item : topLevel) scene()->addItem(item);
        for (QGraphicsItem* item : loose) scene()->addItem(item);
        for (CCustomItemGroup* g : groupItems)
            g->setSelected(g->GetBindTileGroup()->IsSelected(enLayoutDesignDlg));
    }
    BuildStep();
    AutoSetLine();
    m_pSelCountText = new QGraphicsTextItem;
    QFont font(GetFontFamily());
    font.setPointSize(8);
    m_pSelCountText->setFont(font);
    m_pSelCountText->setDefaultTextColor(Qt::white);
    m_pSelCountText->setFlag(QGraphicsItem::ItemIgnoresTransformations, true);
    m_pSelCountText->setZValue(LAYOUT_Z_SELECTED);
    scene()->addItem(m_pSelCountText);
    SetSelTileCountItem();
    update();
}

void CTilesViewArea::RefreshCabinets() {
    if (!scene()) return;
    for (QGraphicsItem* item : scene()->items(LAYOUT_ANY_ORDER)) {
        if (auto* rect = qgraphicsitem_cast<CCustomRectItem*>(item)) rect->RefreshFromTile();
    }
    // A link hides itself while one of its cabinets is hidden.
    if (m_pLinkLayer) m_pLinkLayer->ShowLinksOfShownCabinets();
}

QList<CCustomRectItem*> CTilesViewArea::CabinetItems() const {
    QList<CCustomRectItem*> out;
    if (!scene()) return out;
    for (QGraphicsItem* item : scene()->items(Qt::DescendingOrder)) {
        if (auto* rect = qgraphicsitem_cast<CCustomRectItem*>(item)) out << rect;
    }
    return out;
}

void CTilesViewArea::AutoSetLine() {
    if (!scene()) return;
    // The layers take their links with them.
    delete m_pUpperLinkLayer;
    delete m_pLinkLayer;
    m_pLinkLayer = new CCustomLinkLayer;
    m_pLinkLayer->setZValue(LAYOUT_Z_ITEM);
    m_pUpperLinkLayer = new CCustomLinkLayer(m_pLinkLayer);
    m_pUpperLinkLayer->setZValue(LAYOUT_Z_SELECTED);
    // Loose lines (none under the layers just deleted) go in the walk.
    struct SFiled {
        int index;
        CCustomRectItem* rect;
    };
    QMap<int, std::vector<SFiled>> filed;
    auto byIndex = [](const SFiled& a, const SFiled& b) { return a.index < b.index; };
    auto file = [&](Qt::SortOrder order) {
        filed.clear();
        for (QGraphicsItem* item : scene()->items(order)) {
            if (item->type() == LAYOUT_ITEM_LINE) {
                scene()->removeItem(item);
                delete item;
                continue;
            }
            auto* rect = qgraphicsitem_cast<CCustomRectItem*>(item);
            if (!rect) continue;
            // Its former line went with the layers.
            rect->SetLineItem(nullptr);
            rect->SetDrawType(1);
            const int* info = rect->GetTileInfo();
            if (info[2] == 0) rect->SetDrawType(0);
            if (info[2] >= 0) filed[info[1]].push_back({info[2], rect});
        }
        bool shared = false;
        for (auto port = filed.begin(); port != filed.end(); ++port) {
            std::vector<SFiled>& met = port.value();
            std::stable_sort(met.begin(), met.end(), byIndex);
            for (size_t k = 1; k < met.size() && !shared; ++k)
                shared = met[k].index == met[k - 1].index;
        }
        return shared;
    };
    // Of two cabinets with one number the lower one takes the links: only
    // then is the stack walked from the top down, which sorts the wall.
    if (file(LAYOUT_ANY_ORDER)) file(Qt::DescendingOrder);
    std::vector<CCustomRectItem*> chain;
    for (auto port = filed.begin(); port != filed.end(); ++port) {
        // The number of distinct indices, and the item of each below it: the
        // one met last wins.
        std::vector<SFiled>& met = port.value();
        int c = 0;
        for (size_t k = 0; k < met.size(); ++k)
            if (k == 0 || met[k].index != met[k - 1].index) ++c;
        if (c < 2) continue;
        chain.assign(size_t(c), nullptr);
        for (const SFiled& f : met)
            if (f.index < c) chain[size_t(f.index)] = f.rect;
        for (int i = 0; i + 1 < c; ++i) {
            CCustomRectItem* from = chain[size_t(i)];
            CCustomRectItem* to = chain[size_t(i + 1)];
            if (!from || !to) continue;
            auto* line = new CCustomLineItem(from, to, nullptr, QGraphicsItem::ItemHasNoContents);
            line->SetPortIndex(port.key());
            if (i == 0) from->SetDrawType(0);
            if (i == c - 2) {
                to->SetDrawType(2);
                to->SetLineItem(line);
            }
            from->SetLineItem(line);
            line->setZValue(from->zValue());
            m_pLinkLayer->AddLink(line);
        }
    }
    // After the cabinets: the links paint over those of their level.
    scene()->addItem(m_pLinkLayer);
    scene()->addItem(m_pUpperLinkLayer);
}

void CTilesViewArea::ItemChanged() {
    // Handled at the release.
    if (m_bButtonHeld) {
        m_bSelChangedWhileHeld = true;
        return;
    }
    CSender* s = CurSender();
    if (!s || !g_pRuntimeData || m_bRebuilding || m_bSelectingAll ||
        g_pRuntimeData->GetAddTileDrageValid() ||
        g_pRuntimeData->GetCabinetCountChanging(nullptr) || !scene())
        return;
    const QList<QGraphicsItem*> selected = scene()->selectedItems();
    int port = -2;
    if (!selected.isEmpty()) {
        // The selected cabinets port by port, not a copy of the whole wall
        // first: a click on a wall of thousands runs this.
        CTileSet tiles;
        for (int i = 0; i < s->GetPortCount() && i < SENDER_PORT_SLOTS; ++i) {
            CTileSet port;
            s->GetPort(i)->m_portProject.GetTileSet()->GetSelTileSet(port, enLayoutDesignDlg);
            tiles.AddFromOther(port);
        }
        const QRect bound = tiles.GetBound();
        for (QGraphicsItem* item : selected) {
            auto* rect = qgraphicsitem_cast<CCustomRectItem*>(item);
            auto* group = qgraphicsitem_cast<CCustomItemGroup*>(item);
            if (group && group->parentItem()) continue;
            if (!rect && !group) continue;
            const QRectF r = rect ? rect->TrueSceneRect()
                                  : group->sceneBoundingRect().adjusted(
                                        LAYOUT_ITEM_MARGIN, LAYOUT_ITEM_MARGIN, -LAYOUT_ITEM_MARGIN,
                                        -LAYOUT_ITEM_MARGIN);
            const QPoint offset(qRound(r.left()) - bound.left(), qRound(r.top()) - bound.top());
            if (rect) rect->SetSelOffset(offset);
            if (group) group->SetSelOffset(offset);
            const int p = rect ? rect->GetTileInfo()[1] : group->GetPortIndex();
            port = port == -2 || port == p ? p : -1;
        }
    }
    SetSelTileCountItem();
    CLayoutTreeDlg* tree = CModuleDataLayout::m_instance->GetTreeDlg();
    if (m_bSyncTreeOnSelect && tree && port != -2) {
        tree->UpdateNode(1, port);
        if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x1800, false, false, false);
    }
}

void CTilesViewArea::SetSelTileCountItem() {
    if (!m_pSelCountText) return;
    CPort* port = CModuleDataLayout::m_instance->GetCurPort();
    CTileSet selected;
    if (port) port->m_portProject.GetTileSet()->GetSelTileSet(selected, enLayoutDesignDlg);
    if (!PortNodeSelected() || !port || !port->m_portProject.SelTileCountModifyEnable() ||
        selected.GetCount() == 0) {
        m_pSelCountText->hide();
        return;
    }
    const QRect b = selected.GetBound();
    const CTile* first = selected.GetTile(0);
    const int w = qMax(1, first->GetWidth()), h = qMax(1, first->GetHeight());
    m_pSelCountText->setPlainText(
        QString("%1x%2").arg((b.right() + 1 - b.left()) / w).arg((b.bottom() + 1 - b.top()) / h));
    m_pSelCountText->setPos(b.right() + 1, b.bottom() + 1);
    m_pSelCountText->show();
}

void CTilesViewArea::SelectAllItem() {
    if (!scene()) return;
    m_bSelectingAll = true;
    bool changed = false;
    for (QGraphicsItem* item : scene()->items(LAYOUT_ANY_ORDER)) {
        if ((item->type() == LAYOUT_ITEM_RECT || item->type() == LAYOUT_ITEM_GROUP ||
             item->type() == LAYOUT_ITEM_LINE) &&
            !item->isSelected()) {
            item->setSelected(true);
            changed = changed || item->isSelected();
        }
    }
    m_bSelectingAll = false;
    if (changed) ItemChanged();
}

void CTilesViewArea::paintEvent(QPaintEvent* event) {
    QGraphicsView::paintEvent(event);
    QPainter painter(viewport());
    const QSize view = viewport()->size();
    if (!m_levelMarkImage.isNull())
        painter.drawImage(view.width() - m_levelMarkImage.width() - 20,
                          view.height() - m_levelMarkImage.height() - 20, m_levelMarkImage);
    if (!m_bCanvasTooLarge) return;
    painter.setPen(QColor(250, 0, 0));
    painter.drawText(QRect(10, viewport()->height() - 30, viewport()->width() - 200, 20),
                     CanvasTooLargeText());
}

QString CTilesViewArea::CanvasTooLargeText() const {
    if (!m_bCanvasTooLarge) return QString();
    // 3D halves the width and the pixels the sender drives: a canvas that
    // fits with 3D off is refused with it on.
    if (m_bCanvasHalvedBy3D)
        return tr("画布大小超出合理范围：3D开启时带载宽度和面积减半，请修改画布或关闭3D。");
    return tr("画布大小超出合理范围，请修改。");
}

void CTilesViewArea::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    CDesignBackground* bg = g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
    if (bg) bg->SetClientRect(0, QRect(0, 0, width(), height()));
    // The page's first layouts fit the canvas to the view; later resizes
    // keep the engineer's zoom. One count for every view of the process. A
    // zoom changed since the first fit is the engineer's too: kept.
    static int s_fittingResizes = 0;
    static bool s_fitted = false;
    static float s_fittedScale = 0.0f;
    if (s_fittingResizes < 2) {
        ++s_fittingResizes;
        const bool zoomed = s_fitted && bg && bg->GetViewScaling(nullptr) != s_fittedScale;
        if (CModuleOperation::m_pInstance && !zoomed) {
            CModuleOperation::m_pInstance->AutoSetScale();
            s_fitted = bg != nullptr;
            if (bg) s_fittedScale = bg->GetViewScaling(nullptr);
        }
    }
}

void CTilesViewArea::DeleteSelectItem() {
    if (scene()) UpdataFromTile(0);
}

void CTilesViewArea::wheelEvent(QWheelEvent* event) {
    const float s = float(transform().m11());
    const int d = event->angleDelta().y();
    if (event->modifiers() == Qt::ShiftModifier) {
        horizontalScrollBar()->setValue(int(horizontalScrollBar()->value() - d * s));
        return;
    }
    if (event->modifiers() != Qt::ControlModifier) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    if ((d > 0 && s * 1.2f > 10) || (d < 0 && s <= 0.1f)) return;
    if (!g_pRuntimeData || g_pRuntimeData->GetSpecialOpType() != eSot_ViewMove)
        setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    const double factor = d > 0 ? 1.2 : 1 / 1.2;
    scale(factor, factor);
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    viewport()->update();
    CDesignBackground* bg = g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
    if (bg) bg->SetViewScaling(float(transform().m11()), QPoint(-1, -1));
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x9000, false, false, false);
    if (g_pRuntimeData && g_pRuntimeData->GetAddTileDrageValid()) CreateAddTileCursor();
}
