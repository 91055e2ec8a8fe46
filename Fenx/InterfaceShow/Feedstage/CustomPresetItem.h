#pragma once
// One sender's preview on the preset page: its canvas with the layers of
// the chosen scene, and the name bar under it.
#include <QGraphicsRectItem>
#include <QList>

#include "FeedstageExport.h"
#include "ModuleDataFeedstage.h"

class FEEDSTAGE_EXPORT CCustomPresetItem : public QGraphicsRectItem {
public:
    enum { Type = UserType + 5 };
    CCustomPresetItem(const QRect& rect, const QList<SLocalLayerInfo>& layers, int sender,
                      QGraphicsItem* parent = nullptr);
    int type() const override { return Type; }
    int GetScIndex() const { return m_nSender; }
    QSize CanvasSize() const { return QSize(m_nCanvasW, m_nCanvasH); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // The canvas rectangle and the rectangles of the layers drawn, in scene
    // pixels, for an item at (left, top).
    static QRect CanvasRect(QPoint topLeft, QSize canvas);
    static bool LayerRect(QPoint topLeft, QSize canvas, const SLocalLayerInfo& layer, QRect* out);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    int m_nSender;
    int m_nCanvasW = 1920;
    int m_nCanvasH = 1080;
    QRect m_rect;
    QList<SLocalLayerInfo> m_layers;
};

class FEEDSTAGE_EXPORT CCustomPresetSenderNameItem : public QGraphicsRectItem {
public:
    explicit CCustomPresetSenderNameItem(int sender, QGraphicsItem* parent = nullptr);
    void SetDrawText(const QString& text);
    QString DrawText() const { return m_strText; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    int m_nSender;
    QString m_strText;
};

// The canvas of a sender as its previews draw it: the project's canvas, or
// the one layer of a bypassing Yallorin processor.
FEEDSTAGE_EXPORT QSize PresetCanvasSize(int sender);
