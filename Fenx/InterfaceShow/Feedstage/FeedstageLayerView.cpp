/*
 * Draws the sender's canvas, background picture, split lines and layers in a graphics scene, and
 * handles zooming, scrolling and the periodic sending of a dragged layer's position. RefreshWindow
 * clears the scene and rebuilds it: stored scale first, then scroll position, background and
 * layers. The scale and view start live in the shared design background, so wheel zoom and scroll
 * moves write them there and later redraws read them back. Layer data comes from the shared module
 * data, and items carry their sender, layer index and input in numbered data slots. Warnings and
 * the watermark are painted over the scene in paintEvent.
 */
#include "FeedstageLayerView.h"

#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <atomic>
#include <vector>

#include "ConfigData.h"
#include "ConstantData.h"
#include "CustomFont.h"
#include "CustomTilesItem.h"
#include "DesignBackground.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderLoadCalculation.h"
#include "SplitLinePositonItem.h"
#include "StyleSheetDefine.h"

using namespace feedstage;

namespace {
// Automatic fitting happens on the first two resizes of the program's run.
std::atomic<int> g_resizeCount{0};

int CurSender() {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
}
CDesignBackground* Background() {
    return g_pRuntimeData ? g_pRuntimeData->GetDesignBackground() : nullptr;
}
QSize Canvas(int s) {
    // Without module data this is Qt's invalid size of -1 by -1, which the size check in
    // DrawBackground turns away.
    return g_pModuleDataFeedstage ? g_pModuleDataFeedstage->GetEffectiveCanvasSize(s) : QSize();
}
QPen LinePen(const QColor& c, Qt::PenStyle style) {
    // A pen of width 0 is cosmetic in Qt: the line stays one pixel wide at any zoom.
    QPen pen(c, 0, style, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}
QGraphicsTextItem* SizeLabel(QGraphicsScene* scene, const QString& text, QPointF at) {
    auto* item = new QGraphicsTextItem(text);
    // The text keeps its size on screen at any zoom, while its position still follows the canvas.
    item->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    QFont font(GetFontFamily());
    font.setPointSize(8);
    item->setFont(font);
    item->setDefaultTextColor(Qt::white);
    item->setPos(at);
    item->setZValue(100);
    scene->addItem(item);
    return item;
}
}  // namespace

CFeedstageLayerView::CFeedstageLayerView(QWidget* parent) : QGraphicsView(parent) {
    m_pScene = new QGraphicsScene(parent ? static_cast<QObject*>(parent) : this);
    m_pScene->setBackgroundBrush(QColor(17, 17, 17));
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(100);
    connect(m_pTimer, &QTimer::timeout, this, &CFeedstageLayerView::TimerOver);
    // The timer runs for the view's whole life; TimerOver returns at once unless a layer is being
    // dragged.
    m_pTimer->start();
    m_pMenu = new QMenu(this);
    m_pMenu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    m_pSignalMenu = new QMenu(tr("切换信号"), this);
    m_pSignalMenu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));

    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScene(m_pScene);
    setStyleSheet("QGraphicsView{border:0px; background:transparent;}");
    verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    verticalScrollBar()->setToolTip(tr("滑动（鼠标滚轮）"));
    horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    horizontalScrollBar()->setToolTip(tr("滑动（shift+鼠标滚轮）"));
    centerOn(0, 0);
    setRenderHints(QPainter::TextAntialiasing);
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    setMouseTracking(false);
    setAcceptDrops(false);
    verticalScrollBar()->setSliderPosition(0);
    horizontalScrollBar()->setSliderPosition(0);
    // Connected after the sliders are set to 0, so that the set-up does not overwrite the stored
    // view start or refresh the host.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            &CFeedstageLayerView::ScrollMoved);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &CFeedstageLayerView::ScrollMoved);
    connect(m_pScene, &QGraphicsScene::selectionChanged, this, &CFeedstageLayerView::ItemChanged);
}

CFeedstageLayerView::~CFeedstageLayerView() {
    // Letting the scene go moves the scroll bars, whose moves refresh the
    // page: the page is being destroyed around the view by now.
    disconnect(verticalScrollBar(), nullptr, this, nullptr);
    disconnect(horizontalScrollBar(), nullptr, this, nullptr);
    // The scene may belong to the parent; its items must not outlive the view.
    setScene(nullptr);
    // Deleting the scene here also removes it from its parent's children, so the parent will not
    // delete it a second time.
    delete m_pScene;
}

void CFeedstageLayerView::ResetResizeCount() {
    g_resizeCount = 0;
}

void CFeedstageLayerView::SkipAutoFit() {
    // A count of 2 means that both automatic fits are used up, so the next resize keeps the
    // present scale.
    g_resizeCount = 2;
}

// Finds the layer that is moved together with the given one. With the even limit on and exactly
// three layers, 1 and 2 are partners of each other; layer 0 and every other case answer -1.
int CFeedstageLayerView::PartnerLayer(int s, int layer) {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (!md || !g_pFeedstageLogic || !g_pFeedstageLogic->IsLayerEvenLimit(s) ||
        md->GetLocalLayerCount(s) != 3)
        return -1;
    return layer == 1 ? 2 : layer == 2 ? 1 : -1;
}

float CFeedstageLayerView::StoredScale() const {
    CDesignBackground* bg = Background();
    const float s = bg ? bg->GetViewScaling(nullptr) : 1.0f;
    // The result is above 0 even if the stored value is not, because callers divide by it.
    return s > 0 ? s : 1.0f;
}

void CFeedstageLayerView::ApplyStoredScale() {
    // scale() multiplies the present transform, so the factor is the wanted scale over the current
    // one. With 0.5 stored and 2.0 in the view it is 0.25, and 2.0 x 0.25 gives 0.5.
    const double f = double(StoredScale()) / transform().m11();
    scale(f, f);
}

bool CFeedstageLayerView::PageLocked() const {
    return g_pConfigData && g_pRuntimeData &&
           g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg());
}

QList<CCustomLayerItem*> CFeedstageLayerView::LayerItems() const {
    QList<CCustomLayerItem*> out;
    // The type number is what makes the cast valid: an item of another class must not use UserType
    // + 4. Ascending order lists the items from the bottom of the stack to the top.
    for (QGraphicsItem* item : m_pScene->items(Qt::AscendingOrder))
        if (item->type() == QGraphicsItem::UserType + 4)
            out << static_cast<CCustomLayerItem*>(item);
    return out;
}

CCustomLayerItem* CFeedstageLayerView::FindLayerItem(int layer) const {
    // Slot 3 holds the layer index. The preview of a dragged signal carries the layer count there,
    // so that index finds the preview while it is shown.
    for (CCustomLayerItem* item : LayerItems())
        if (item->data(3).toInt() == layer) return item;
    return nullptr;
}

void CFeedstageLayerView::RefreshWindow(unsigned mask) {
    TraceRefresh(QString("canvas %1").arg(mask, 0, 16));
    // The scroll position is read before the scene is cleared and rescaled, since both steps can
    // move the bars.
    const int h = horizontalScrollBar()->value();
    const int v = verticalScrollBar()->value();
    if (CDesignBackground* bg = Background()) bg->SetClientRect(4, QRect(0, 0, width(), height()));
    m_pScene->clear();
    // clear() has deleted the items, so every pointer and list that refers to them is emptied
    // before anything can use it.
    m_pCanvasItem = nullptr;
    m_pWidthText = m_pHeightText = m_pSizeText = nullptr;
    m_pTilesItem = nullptr;
    m_pPictureItem = nullptr;
    m_listHoriLabels.clear();
    m_listVertLabels.clear();
    m_pScene->setSceneRect(0, 0, 33768, 33768);
    // The scale comes before the scroll values because the bars' ranges depend on it; a value set
    // earlier could be clamped to the old range.
    ApplyStoredScale();
    CDesignBackground* bg = Background();
    const bool lockLeftTop = bg && bg->GetLockLeftTopScaling();
    if (lockLeftTop) {
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
    } else {
        horizontalScrollBar()->setValue(h);
        verticalScrollBar()->setValue(v);
    }
    DrawBackground(mask);
    RedrawLayers();
    if (lockLeftTop) setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
}

void CFeedstageLayerView::DrawBackground(unsigned mask) {
    if (!scene()) return;
    const int s = CurSender();
    const QSize canvas = Canvas(s);
    const int W = canvas.width(), H = canvas.height();
    // Without a canvas nothing is drawn here, and the item pointers stay null as RefreshWindow
    // left them.
    if (W <= 0 || H <= 0) return;
    m_pCanvasItem = m_pScene->addRect(0, 0, W, H, QPen(QColor(45, 45, 45)), QColor(45, 45, 45));
    // The items of this method share Z value 100, so the order of adding decides what covers what:
    // canvas, picture, tiles, size texts, split lines. Layers at 300 and the selected line at 500
    // lie above them.
    m_pCanvasItem->setZValue(100);

    CSender* sender = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    const QString file = CConstantData::GetSenderBKImgName(s, true);
    if (sender && sender->GetBKImgShow() && QFile::exists(file)) {
        // The picture is kept between redraws and read again when the mask has bit 0x20000 or none
        // is loaded. A file changed on disk shows up only after a refresh with that bit.
        if ((mask & 0x20000) || m_imgPicture.isNull()) m_imgPicture = QImage(file);
        if (!m_imgPicture.isNull()) {
            QImage copy;
            // Stretching ignores the proportions. Otherwise the picture keeps its size and is
            // cropped from the top left: 4000 x 1000 on a 1920 x 1080 canvas becomes 1920 x 1000.
            if (sender->GetBKImgStretch())
                copy = m_imgPicture.scaled(W, H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            else if (m_imgPicture.width() <= W && m_imgPicture.height() <= H)
                copy = m_imgPicture;
            else
                copy = m_imgPicture.copy(0, 0, qMin(m_imgPicture.width(), W),
                                         qMin(m_imgPicture.height(), H));
            copy = copy.convertToFormat(QImage::Format_ARGB32);
            QImage alpha(copy.size(), QImage::Format_Grayscale8);
            // One even alpha value covers the whole picture. Qt multiplies it with the
            // transparency the picture already has, so clear areas stay clear.
            alpha.fill(sender->GetBKImgAlpha());
            copy.setAlphaChannel(alpha);
            m_pPictureItem = m_pScene->addPixmap(QPixmap::fromImage(copy));
            m_pPictureItem->setPos(0, 0);
            m_pPictureItem->setZValue(100);
        }
    }

    if (g_pSenderLogic && !g_pSenderLogic->IsVideoOutProcessor(s)) {
        m_pTilesItem = new CCustomTilesItem();
        // The tiles cover the whole scene rectangle, not just the canvas.
        m_pTilesItem->setRect(0, 0, m_pScene->width(), m_pScene->height());
        m_pTilesItem->setZValue(100);
        m_pScene->addItem(m_pTilesItem);
    }

    m_pWidthText = SizeLabel(m_pScene, QString::number(W), QPointF(W, 0));
    m_pHeightText = SizeLabel(m_pScene, QString::number(H), QPointF(0, H));
    m_pSizeText = SizeLabel(m_pScene, QString("%1x%2").arg(W).arg(H), QPointF(W, H));

    m_listHoriLabels.clear();
    m_listVertLabels.clear();
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    int hn = 0, vn = 0;
    if (md && md->IsSplitLineShow(s, 0) && md->GetSplitLineCount(s, 0, hn, vn)) {
        QPen pen = LinePen(QColor(130, 130, 130), Qt::CustomDashLine);
        pen.setDashPattern({2, 2, 2, 2});
        const double f = StoredScale();
        for (int k = 0; k < hn; ++k) {
            const int y = md->GetSplitLinePosition(s, 0, true, k);
            m_pScene->addLine(0, y, W, y, pen)->setZValue(100);
            auto* label = new CSplitLinePositonItem(QString::number(y), true);
            // Dividing by the scale keeps the label's size on screen: at 0.5 the 200 / f gives 400
            // scene units, shown as 200 pixels. The label starts at the canvas's right edge and is
            // centred on the line, 40 / f above and below it.
            label->setRect(W, y - 40 / f, 200 / f, 80 / f);
            // Slots 14 and 15 keep the anchor point, from which wheelEvent places the label again
            // after a zoom. Slot 16 tells whether the line is the selected one.
            label->setData(14, W);
            label->setData(15, y);
            label->setData(16, false);
            label->setZValue(100);
            m_pScene->addItem(label);
            m_listHoriLabels << label;
        }
        for (int k = 0; k < vn; ++k) {
            const int x = md->GetSplitLinePosition(s, 0, false, k);
            m_pScene->addLine(x, 0, x, H, pen)->setZValue(100);
            auto* label = new CSplitLinePositonItem(QString::number(x), false);
            // Labels of vertical lines hang below the canvas, centred on x with 100 / f to each
            // side.
            label->setRect(x - 100 / f, H, 200 / f, 80 / f);
            label->setData(14, x);
            label->setData(15, H);
            label->setData(16, false);
            label->setZValue(100);
            m_pScene->addItem(label);
            m_listVertLabels << label;
        }
    }
}

// Adds one item per layer, then the preview of a dragged signal and the selected split line. It
// removes nothing, so it relies on the scene having been cleared, as RefreshWindow does; a second
// run on its own would double the items.
void CFeedstageLayerView::RedrawLayers() {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (!md) return;
    const int s = CurSender();
    if (SceneCycleRunning(s)) return;  // the processor steps through its scenes itself
    const int n = md->GetLocalLayerCount(s);
    const int sel = md->GetCurSelectLayer(s);
    const float f = StoredScale();
    const bool fixedLeftTop = g_pSenderLogic && g_pSenderLogic->IsLayerFixedLeftTop(s);
    const bool fixedPos = g_pSenderLogic && g_pSenderLogic->IsLayerFixedPosition(s);
    for (int i = 0; i < n; ++i) {
        const SLocalLayerInfo r = md->GetLocalLayerInfo(s, i);
        auto* item = new CCustomLayerItem();
        item->SetShowRect(r.Rect(), f);
        // Layers share one Z value, so a higher index, added later, lies over a lower one.
        item->setZValue(300);
        item->setData(1, s);
        // Slot 3 is the layer index that FindLayerItem looks up; slots 4 to 8 hold the five fields
        // of the input's address.
        item->setData(3, i);
        item->setData(4, r.sourceType);
        item->setData(5, r.slotNum);
        item->setData(6, r.boardType);
        item->setData(7, r.sourceIndex);
        item->setData(8, r.boardIndex);
        item->setData(9, r.bKeepWH);
        item->setData(10, r.bLocked);
        item->setData(11, fixedLeftTop);
        item->setData(12, fixedPos);
        item->setData(13, r.transparency);
        item->SetScaling(f);
        item->SetIsMax(r.bMax, QRect(r.preMaxX, r.preMaxY, r.preMaxWidth, r.preMaxHeight));
        m_pScene->addItem(item);
        item->setSelected(i == sel);
    }

    SSignalPosInfo input{};
    if (md->IsDragSignalAddLayer(input) && g_pFeedstageLogic) {
        CDesignBackground* bg = Background();
        const QPoint start = bg ? bg->GetViewStartPt(nullptr) : QPoint();
        QSize size = g_pFeedstageLogic->GetInputSignalAddToLayerSize(s, input);
        const QPoint p = mapFromGlobal(md->GetMousePtToGlobal());
        // The mouse may be up to 14 pixels left of or above the viewport and still give a preview;
        // such a position is clamped to 0 below.
        const QRect area(QPoint(-14, -14),
                         QPoint(viewport()->width() - 1, viewport()->height() - 1));
        if (area.contains(p)) {
            // Turns viewport pixels into canvas units. With the mouse at 100, a view start of 300
            // and a scale of 0.5, x is (100 + 300) / 0.5 = 800.
            const int x = int((qMax(p.x(), 0) + start.x()) / f);
            const int y = int((qMax(p.y(), 0) + start.y()) / f);
            QRect preview;
            bool show = true;
            int hn = 0, vn = 0;
            if (md->IsSplitLineShow(s, 0) && md->GetSplitLineCount(s, 0, hn, vn)) {
                // With split lines shown, the preview fills the cell under the mouse. If a layer
                // already touches that cell, the preview takes the input's size at the mouse
                // instead. A missing cell, or one under 64 on either side, gives no preview.
                const QRect cell = md->GetSplitLineRectByMousePos(s, 0, x, y);
                bool hits = false;
                for (int i = 0; i < n; ++i)
                    if (cell.intersects(md->GetLocalLayerInfo(s, i).Rect())) hits = true;
                if (hits)
                    preview = QRect(QPoint(x, y), size);
                else if (cell.isNull() || cell.width() < 64 || cell.height() < 64)
                    show = false;
                else
                    preview = cell;
            } else {
                // Under the even limit the third layer becomes the partner of layer 1 (see
                // PartnerLayer), so it takes that layer's size instead of the input's.
                if (n == 2 && g_pFeedstageLogic->IsLayerEvenLimit(s)) {
                    SHwSenderLayer l{};
                    size = g_pFeedstageLogic->GetLayerInfo(s, 1, l) ? QSize(l.width, l.height)
                                                                    : QSize(0, 0);
                }
                preview = QRect(QPoint(x, y), size);
            }
            if (show) {
                md->SetDragAddLayerRect(preview);
                auto* item = new CCustomLayerItem();
                item->SetShowRect(preview, f);
                item->setZValue(300);
                item->setData(1, s);
                // The preview takes the index just past the existing layers, the one a new last
                // layer would have.
                item->setData(3, n);
                item->setData(4, input.sourceType);
                item->setData(5, input.slotNum);
                item->setData(6, input.boardType);
                item->setData(7, input.sourceIndex);
                item->setData(8, input.boardIndex);
                item->setData(9, false);
                item->setData(10, false);
                item->setData(13, 0);
                m_pScene->addItem(item);
            }
        }
    }

    bool hori = false;
    int pos = 0;
    // The selected line is drawn a second time, solid and at Z 500, so that it shows above the
    // layers and its own dashed line.
    if (md->IsSplitLineShow(s, 0) && md->GetSelectSplitLine(s, 0, hori, pos)) {
        const QSize canvas = Canvas(s);
        const double f2 = f;
        const QPen pen = LinePen(QColor(25, 64, 161), Qt::SolidLine);
        CSplitLinePositonItem* label = nullptr;
        if (hori) {
            m_pScene->addLine(0, pos, canvas.width(), pos, pen)->setZValue(500);
            label = new CSplitLinePositonItem(QString::number(pos), true);
            label->setRect(canvas.width(), pos - 40 / f2, 200 / f2, 80 / f2);
            label->setData(14, canvas.width());
            label->setData(15, pos);
        } else {
            m_pScene->addLine(pos, 0, pos, canvas.height(), pen)->setZValue(500);
            label = new CSplitLinePositonItem(QString::number(pos), false);
            label->setRect(pos - 100 / f2, canvas.height(), 200 / f2, 80 / f2);
            label->setData(14, pos);
            label->setData(15, canvas.height());
        }
        label->setData(16, true);
        label->setZValue(500);
        m_pScene->addItem(label);
    }
    update();
    viewport()->update();
}

bool CFeedstageLayerView::SceneCycleRunning(int s) {
    // Cleared first, so that without the logic interface the answer is false.
    SVSceneCycleInfo info = {};
    if (g_pFeedstageLogic) g_pFeedstageLogic->GetSceneCycleInfo(s, info);
    return info.bCycleOn;
}

// Picks the one warning to show. A running scene cycle returns at once; after that a later check
// overwrites an earlier one, so the board area beats the missing layers, which beat the canvas
// size. An empty text means that there is nothing to report.
QString CFeedstageLayerView::Message() const {
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (!md) return QString();
    const int s = CurSender();
    const QSize canvas = Canvas(s);
    const int64_t W = canvas.width(), H = canvas.height();
    QString text;
    if (SceneCycleRunning(s))
        return tr("预置场景轮巡中，暂不支持图层操作，可在\"预置场景管理\"界面关闭轮巡");
    if (g_pSenderLogic && g_pSenderLogic->IsSenderOnline(s)) {
        SSenderLoadParameter load;
        // The limits are filled in beforehand and stand unless the call below overwrites them, as
        // its result is not tested. The area is 32768 x 16384 = 536870912.
        load.loadWidth = 32768;
        load.loadHeight = 16384;
        load.loadArea = 536870912;
        g_pSenderLogic->GetSenderLoadParameter(s, load);
        // The product is taken in 64 bits so that a large canvas cannot overflow. A canvas exactly
        // at a limit is still accepted.
        if (load.loadWidth < W || load.loadHeight < H || int64_t(load.loadArea) < W * H) {
            // 3D halves the width and the pixels the sender drives.
            SHwSender3D three;
            text =
                g_pSenderLogic->GetSender3DInfo(s, three) && three.bEnable3D
                    ? tr("画布大小超出合理范围：3D开启时带载宽度和面积减半，请修改画布或关闭3D。")
                    : tr("画布大小超出合理范围，请修改。");
        }
    }
    if (md->GetLocalLayerCount(s) == 0) text = tr("无输出窗口，请为画布添加输出窗口。");
    if (g_pFeedstageLogic && g_pFeedstageLogic->IsLayerTotalMaxAreaLimit(s)) {
        std::vector<SBoardSignalInfo> boards;
        g_pFeedstageLogic->GetBoardInfoForOskarelPRO(s, boards, 3);
        std::vector<int64_t> sums(boards.size(), 0);
        for (int i = 0; i < md->GetLocalLayerCount(s); ++i) {
            const SLocalLayerInfo r = md->GetLocalLayerInfo(s, i);
            const int b = r.boardIndex;
            if (b < 0 || b >= int(sums.size())) break;
            // Areas add up per board, in 64 bits. One 3840 x 2160 layer (8294400) and one of 1920
            // x 1080 (2073600) make 10368000, still within the limit; a second 1920 x 1080 layer
            // on that board exceeds it.
            sums[size_t(b)] += int64_t(r.width) * r.height;
            if (sums[size_t(b)] > 10485760) {
                text = tr("单张板卡信号图层总面积大于10485760。");
                break;
            }
        }
    }
    return text;
}

void CFeedstageLayerView::paintEvent(QPaintEvent* event) {
    const bool both = horizontalScrollBar()->isVisible() && verticalScrollBar()->isVisible();
    if (both && !cornerWidget()) {
        auto* corner = new QLabel(this);
        corner->setStyleSheet("QLabel{background:#282828;}");
        corner->setFixedSize(12, 12);
        setCornerWidget(corner);
    } else if (!both && cornerWidget()) {
        setCornerWidget(nullptr);
    }
    // The bars are 10 pixels thick: the scroll area puts the label's corner
    // where they end, and the label is held at the view's own corner so
    // that it lies within the view.
    if (QWidget* corner = cornerWidget()) {
        const QPoint at(width() - corner->width(), height() - corner->height());
        if (corner->pos() != at) corner->move(at);
    }
    QGraphicsView::paintEvent(event);
    // Opened after the base class has drawn the scene, and in viewport pixels: the watermark and
    // the warning lie on top and neither scroll nor zoom.
    QPainter painter(viewport());
    const QPixmap mark(":/WaterMark_Level.png");
    if (!mark.isNull())
        painter.drawPixmap(width() - mark.width() - 20, height() - mark.height() - 20, mark);
    const QString text = Message();
    if (text.isEmpty()) return;
    const int lineHeight = fontMetrics().height();
    QFont font = this->font();
    font.setFamily(GetFontFamily());
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(QColor(255, 0, 0));
    painter.drawText(QRect(5, height() - lineHeight - 50, int(0.8 * width()), 100),
                     Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
}

void CFeedstageLayerView::wheelEvent(QWheelEvent* event) {
    // The sideways angle is used when there is no vertical one, since Qt can report a wheel turned
    // with a modifier key as horizontal.
    const int delta =
        event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (mods == Qt::ShiftModifier) {
        QScrollBar* bar = horizontalScrollBar();
        // The step shrinks with the zoom: a delta of 120 at scale 0.5 moves the bar by -60. The
        // bar itself clamps the value to its range.
        bar->setValue(int(bar->value() + (-delta) * CurrentScale()));
        update();
        return;
    }
    if (mods != Qt::ControlModifier) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    // Zooming keeps the point under the mouse in place, except in view-move mode, where the anchor
    // is left as it is.
    if (!(g_pRuntimeData && g_pRuntimeData->GetSpecialOpType() == eSot_ViewMove))
        setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    const float s0 = CurrentScale();
    // The limits are tested before the step, so the last one may pass them: 4.9 still grows to
    // 5.88, and only then does zooming in stop.
    if ((delta > 0 && s0 >= 5.0f) || (delta < 0 && s0 <= 0.1f)) return;
    const double step = delta > 0 ? 1.2 : 1 / 1.2;
    scale(step, step);
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    for (CSplitLinePositonItem* label : m_listHoriLabels)
        label->setRect(label->data(14).toDouble(), label->data(15).toDouble() - 20 / s0, 100 / s0,
                       40 / s0);
    for (CSplitLinePositonItem* label : m_listVertLabels)
        label->setRect(label->data(14).toDouble() - 100 / s0, label->data(15).toDouble(), 200 / s0,
                       40 / s0);
    viewport()->update();
    const float s1 = CurrentScale();
    for (CCustomLayerItem* item : LayerItems()) item->SetScaling(s1);
    // Storing the new scale lets the next RefreshWindow restore this zoom; without it
    // ApplyStoredScale would go back to the old one.
    if (CDesignBackground* bg = Background()) bg->SetViewScaling(s1, QPoint(-1, -1));
    HostRefresh(0x8000);
    HostRefresh(0x1000);
}

void CFeedstageLayerView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    if (CDesignBackground* bg = Background()) bg->SetClientRect(4, QRect(0, 0, width(), height()));
    // fetch_add answers the count before the addition, so the first two resizes see 0 and 1 and
    // are fitted; the third sees 2. The count is shared by all views of this class.
    if (g_resizeCount.fetch_add(1) < 2) {
        // With no anchor, the fit does not shift the view to hold some point in place.
        setTransformationAnchor(QGraphicsView::NoAnchor);
        AutoSetScale();
        // The fit changed the scale: the tool bar's zoom box shows it too.
        HostRefresh(0xD000);
        setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    }
}

void CFeedstageLayerView::AutoSetScale() {
    // The fitted scale is first stored in the design background and then applied from there, so
    // the view and the stored value agree.
    if (CDesignBackground* bg = Background())
        bg->SetAdaptiveScaling(size(), Canvas(CurSender()), 80);
    ApplyStoredScale();
}

void CFeedstageLayerView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
}

void CFeedstageLayerView::Update() {
    TraceRefresh("canvas repaint");
    viewport()->update();
}

void CFeedstageLayerView::ScrollMoved() {
    CDesignBackground* bg = Background();
    // The host is refreshed only when SetViewStartPt answers true. The stored start is what
    // RedrawLayers adds to the mouse position for the preview.
    if (bg &&
        bg->SetViewStartPt(QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()),
                           false, QSize(1920, 1080)))
        HostRefresh(0x8000);
}

void CFeedstageLayerView::ItemChanged() {}

void CFeedstageLayerView::TimerOver() {
    // During a drag the latest rectangle is sent from here, at the timer's 100 ms pace, however
    // often the mouse moves.
    if (!m_bPressed || m_rcMoving.isNull()) return;
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (!md) return;
    const int s = CurSender();
    md->SetLayerPosition(s, md->GetCurSelectLayer(s), m_rcMoving, true);
    // The partner moves along if there is one and its rectangle is at least 1 x 1; in a QRect an
    // empty width puts right before left. Both positions are set before FinishOperation closes the
    // change.
    if (m_nPartnerLayer != -1 && m_rcPartner.right() >= m_rcPartner.left() &&
        m_rcPartner.bottom() >= m_rcPartner.top())
        md->SetLayerPosition(s, m_nPartnerLayer, m_rcPartner, true);
    md->FinishOperation(s, 0, true, 0, true);
    md->AddInnerRefresh(0x20);
    HostRefresh(0x100);
}

void CFeedstageLayerView::enterEvent(QEvent* event) {
    // Without runtime data the view behaves as in normal mode.
    const EnSpecialOpType op = g_pRuntimeData ? g_pRuntimeData->GetSpecialOpType() : eSot_Normal;
    if (op == eSot_Normal) {
        setDragMode(QGraphicsView::NoDrag);
        viewport()->setCursor(Qt::ArrowCursor);
        setInteractive(true);
    } else if (op == eSot_ViewMove) {
        setDragMode(QGraphicsView::ScrollHandDrag);
        // Items take no mouse input in this mode, so that a press on a layer pans the view and
        // does not pick the layer.
        setInteractive(false);
    } else {
        setDragMode(QGraphicsView::NoDrag);
        setInteractive(true);
    }
    QGraphicsView::enterEvent(event);
}
