#pragma once
// One layer of the video-source canvas: body, title bar with the input's
// name and the window's place, the maximise (or lock) and close buttons,
// and the handle under the mouse reported to the module data.
#include <QGraphicsRectItem>
#include <QPointF>
#include <QRect>

#include "FeedstageExport.h"

class FEEDSTAGE_EXPORT CCustomLayerItem : public QGraphicsRectItem {
public:
    explicit CCustomLayerItem(QGraphicsItem* parent = nullptr);
    ~CCustomLayerItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return UserType + 4; }

    // Places the item on a canvas rectangle; a scaling of 0 or less keeps the old one.
    void SetShowRect(QRect rect, float scaling);
    QRect GetShowRect() const;
    void SetScaling(float s);
    void SetIsMax(bool isMax, QRect restore);
    bool IsEnableRestoreDown() const { return m_bIsMax; }
    bool IsMoveEnable() const { return !m_bIsMax; }
    void SetToMax();
    void SetToRestoreDown();
    void SetToLockUnLock();
    void SetIsLocked(bool locked) { setData(10, locked); }
    bool IsLocked() const { return data(10).toBool(); }
    void SetPaintEnabled() { m_bPaintDisabled = false; }
    void SetPaintDisabled() { m_bPaintDisabled = true; }
    bool IsMouseClose() const;
    void AdjustArea();

    // Zones in item coordinates, as the last AdjustArea left them.
    QRect TitleRect() const { return m_rcTitle; }
    QRect MaxButtonRect() const { return m_rcMaxBtn; }
    QRect CloseButtonRect() const { return m_rcCloseBtn; }
    QRect LeftRect() const { return m_rcLeft; }
    QRect RightRect() const { return m_rcRight; }
    bool IsButtonsShown() const { return m_bButtonsShown; }

    bool m_bShowLowDelay = true;

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void Replace(bool isMax);

    QRect m_rcLayer{0, 0, 0, 0};
    QRect m_rcRestore;
    QPointF m_ptHover{0, 0};
    float m_fScaling = 1.0f;
    QRect m_rcTitle, m_rcMaxBtn, m_rcCloseBtn, m_rcLeft, m_rcLeftTop, m_rcTop, m_rcRight,
        m_rcRightBottom, m_rcBottom, m_rcLeftBottom;
    bool m_bButtonsShown = false;
    bool m_bHoverMax = false;
    bool m_bHoverClose = false;
    bool m_bIsMax = false;
    bool m_bPaintDisabled = false;
    QRect m_rcCanvas;
};
