#pragma once
// The crop canvas: the input's picture area and the crop rectangle, which
// the user resizes by its handles or moves; every change is queued to the
// device at once.
#include <QGraphicsView>

#include "FeedstageDefine.h"
#include "FeedstageExport.h"

class CCustomCutBackGroundItem;
class CCustomCutRectItem;
class CSettingCutDlg;
class QGraphicsRectItem;

class FEEDSTAGE_EXPORT CSettingCutLayerView : public QGraphicsView {
    Q_OBJECT
public:
    CSettingCutLayerView(int sender, SSenderVideoAndClipInfo* record, QWidget* parent = nullptr);

    void RefreshWindow(bool cutEnabled);
    void AutoSetScale(CSettingCutDlg* dlg);
    void DrawBackground();
    void RedrawLayers();
    void DrawDisableBackground();
    CCustomCutRectItem* GetCutRectItem() const { return m_pCutItem; }
    float Scale() const { return m_fScale; }
    // Whether an input number names a group of four inputs shown as one.
    static bool IsFourInputGroup(int inputNumber);

public slots:
    void ScrollMoved();
    void ItemChanged() {}

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CSettingCutDlg* Dialog() const;
    CCustomCutRectItem* FindCutItem() const;
    void SetItemsScale(float zoom);
    QRect Resized(QRect crop, int op, QPoint m, int maxX, int maxY, bool even) const;

    int m_nSender = -1;
    float m_fScale = 1.0f;
    bool m_bSingle = true;
    bool m_bFirstResize = true;
    bool m_bPanelRefresh = true;
    bool m_bDragging = false;
    QSize m_canvas;
    SSenderVideoAndClipInfo* m_pRecord = nullptr;
    QPoint m_pressPoint;
    QRect m_pressRect;
    QGraphicsScene* m_pScene = nullptr;
    CCustomCutRectItem* m_pCutItem = nullptr;
};
