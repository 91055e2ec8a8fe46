#pragma once
// Preview of an input mosaic: the inputs placed in a grid by the
// arrangement and the size of one signal, painted scaled to the widget.
#include <QList>
#include <QRectF>
#include <QSize>
#include <QWidget>

#include "FeedstageExport.h"
#include "SenderParam.h"

enum CMosaicWay : int { enMosaic1x2 = 0, enMosaic2x1 = 1, enMosaic2x2 = 2 };

struct SSignalViewInfo {
    SSignalPosInfo signalPos;
    QRectF signalRect;  // source pixels
};

class FEEDSTAGE_EXPORT CMosaicView : public QWidget {
    Q_OBJECT
public:
    explicit CMosaicView(QWidget* parent = nullptr);

    void SetMosaicSignal(const QList<SSignalPosInfo>& signals_);
    void SetSignalSize(int width, int height);
    void SetMosaicWay(CMosaicWay way);
    void UpdateSignalRect();
    void SetShowNumber(bool show) { m_bShowNumber = show; }
    int GetSignalCount() const { return m_mosaicInfo.size(); }
    void GetRowColoumn(int& rows, int& columns) const;
    QSize GetWholeSize() const;
    QList<SSignalViewInfo>& GetMosaicInfo() { return m_mosaicInfo; }

    // The cell of a list index, in source pixels (empty for an unknown
    // arrangement).
    QRectF CellOf(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CMosaicWay m_mosaicWay = enMosaic1x2;
    QList<SSignalViewInfo> m_mosaicInfo;
    QSize m_signalSize{64, 64};
    bool m_bShowNumber = true;
};
