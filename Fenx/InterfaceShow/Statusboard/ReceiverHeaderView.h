#pragma once
// Horizontal header of the page's views: paints no section itself but lays
// a section widget over each one.
#include <QHeaderView>
#include <QVector>

#include "StatusboardExport.h"

class CReceiverHeaderSection;

class STATUSBOARD_EXPORT CReceiverHeaderView : public QHeaderView {
    Q_OBJECT
public:
    CReceiverHeaderView(QWidget* parent, bool filterCapable);
    void setModel(QAbstractItemModel* model) override;
    bool SetHeaderStr(int index, const QString& title);
    void fixSectionPositions();
    const QVector<CReceiverHeaderSection*>& Sections() const { return m_sections; }

public slots:
    void handleSectionResized(int logical, int oldSize, int newSize);
    void handleSectionMoved(int logical, int oldVisual, int newVisual);

signals:
    void setShowAllView(bool onlyFailed);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceSection(int index) const;

    QVector<CReceiverHeaderSection*> m_sections;
    bool m_bFilterCapable = false;
};
