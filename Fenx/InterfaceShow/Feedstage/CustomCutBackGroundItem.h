#pragma once
// The picture area of an input (or a quarter of a four-input group) on the
// crop canvas, coloured by whether a signal is present, with its name.
#include <QGraphicsRectItem>
#include <QString>

#include "FeedstageExport.h"

class FEEDSTAGE_EXPORT CCustomCutBackGroundItem : public QGraphicsRectItem {
public:
    explicit CCustomCutBackGroundItem(QGraphicsItem* parent = nullptr);

    void SetDrawText(const QString& text) { m_text = text; }
    const QString& GetDrawText() const { return m_text; }
    void SetSingle(bool single) { m_bSingle = single; }
    void SetOnline(bool online);
    bool IsOnline() const { return m_bOnline; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

private:
    bool m_bSingle = true;
    bool m_bOnline = false;
    QString m_text;
};
