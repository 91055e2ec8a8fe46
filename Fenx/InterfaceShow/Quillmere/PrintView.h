#pragma once
// Print preview of the print dialog: one page per selected sender with its
// title band, its cabinet layout scaled to fit and its port table. The same
// drawing goes to the preview, the printer and the saved pictures.
#include <QList>
#include <QPen>
#include <QPoint>
#include <QPrintPreviewWidget>
#include <QRectF>

#include "QuillmereExport.h"

class CSender;
class CTile;
class CTileSet;
class QPainter;

class QUILLMERE_EXPORT CPrintView : public QPrintPreviewWidget {
    Q_OBJECT
public:
    CPrintView(QPrinter* printer, QWidget* parent);

    void InitStyle();
    void SetSelProcessor(QList<int> senders) { m_selSenders = senders; }
    QList<int> GetSelProcessor() const { return m_selSenders; }
    QRectF GetPaperRect() const { return m_paperRect; }

    // Page composition from the painter's viewport.
    void CalcLayoutRect(QPainter* painter, QRectF& layoutArea, QRectF& formArea);
    // Placement of one sender in the layout area.
    // The canvas of a sender as the print shows it.
    static QSize CanvasOf(CSender* sender);
    void CalcDrawScale(float& scale, QRectF& drawArea, QRectF& source, CSender* sender,
                       QRectF layoutArea);
    static QRectF TransitionRect(float scale, QRectF rect, QRectF area);
    static QPointF TransitionPoint(float scale, QPointF point, QRectF area);
    static void TranslateToTheBack(QRectF& rect, QRectF area);

    void DrawTileView(QPainter* painter, QRectF layoutArea, CSender* sender);
    void DrawForm(QPainter* painter, QRectF formArea, CSender* sender);

    // Load of a port of the sender as a share of what it may carry (1 is
    // full), for a bound of the given width and height.
    double PortLoadRatio(CSender* sender, int width, int height);

signals:
    void ScaleSignal(float value);

public slots:
    void DrawWholeView(QPrinter* printer);
    void SaveAsPicture();

protected:
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DrawProjectName(QPainter* painter, QRectF band);
    void DrawTile(QPainter* painter, CTile* tile, float scale, QPoint origin, QRectF drawArea,
                  bool backupSender);
    void DrawTileLine(QPainter* painter, CTileSet* numbered, float scale, QPoint origin,
                      QRectF drawArea, bool backupSender);
    void DrawCanvas(QPainter* painter, QRectF drawArea, QRect source);
    void DrawMarkText(QPainter* painter, QRectF drawArea);
    // A canvas rectangle on the page, mirrored in the back view.
    QRectF MapRect(QRect rect, float scale, QPoint origin, QRectF drawArea) const;
    void DrawPage(QPainter* painter, CSender* sender);

    QPen m_framePen;
    QPen m_gridPen;
    QRectF m_paperRect;
    QList<int> m_selSenders;
    QPrinter* m_pPrinter = nullptr;
};
