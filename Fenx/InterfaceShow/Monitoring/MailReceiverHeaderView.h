#pragma once
// Horizontal header of the mail receiver list: the style paints no titles;
// a section widget lies over each section and follows its size.
#include <QHeaderView>
#include <QVector>

#include "MonitoringExport.h"

class CMailReceiverHeaderSection;

class MONITORING_EXPORT CMailReceiverHeaderView : public QHeaderView {
    Q_OBJECT
public:
    explicit CMailReceiverHeaderView(QWidget* parent);
    ~CMailReceiverHeaderView() override;

    void setModel(QAbstractItemModel* model) override;
    bool SetHeaderStr(int index, const QString& title);
    void fixSectionPositions();
    void handleSectionResized(int, int, int);
    void handleSectionMoved(int, int, int);
    void headerDataChanged(Qt::Orientation orientation, int first, int last);
    const QVector<CMailReceiverHeaderSection*>& Sections() const { return m_sections; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    void Place(int index) const;
    QVector<CMailReceiverHeaderSection*> m_sections;
};
