#pragma once
// One quantity of the colour cube (hue, saturation or brightness) for the
// twelve hue sectors: a point per sector on a value axis from -R to +R,
// picked by a press and moved by a vertical drag at half the mouse speed.
// Point 12 is a second red point at hue 360 that edits sector 0.
#include <QList>
#include <QPoint>
#include <QWidget>

#include "ControlExport.h"

class CCustomLabel;
class QButtonGroup;
class QFrame;
class QPushButton;

class CONTROL_EXPORT CCoordSystemWidget : public QWidget {
    Q_OBJECT
public:
    CCoordSystemWidget(QString name, QString unit, QWidget* parent);

    float ValueToDistance(float value) const;
    float DistanceToValue(float offset) const;
    static QString GetButtunStyle(int colour, bool forceHover);

    int m_nRange = 100;

    float Value(int id) const { return id >= 0 && id < 12 ? m_fValue[id] : 0.f; }
    int CheckedID() const { return m_nCheckedID; }
    float HalfHeight() const { return m_fHalfHeight; }
    float StepX() const { return m_fStepX; }
    int OriginY() const { return m_nOriginY; }
    QPushButton* Point(int i) const { return m_btnList.value(i); }
    CCustomLabel* ValueLabel() const { return m_pValueLabel; }
    CCustomLabel* EndValueLabel() const { return m_pEndValueLabel; }
    CCustomLabel* HoverLabel() const { return m_pHoverLabel; }

public slots:
    void UpdateValue(int id, float fValue, bool bEmit = false);
    void SetCheckedID(int id);

signals:
    void SignalValueChange(int id, float fValue);
    void ItemChange(int id);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitControlStyle();
    void SetConnection();
    void DrawCoordSystem(class QPainter& painter);
    void Recompute();
    float ValueY(float value) const;
    int PointX(int i) const;
    void PlacePoint(int i);
    void PlaceLabel(CCustomLabel* label, int point, float value, float y);
    void DragTo(int y);

    QFrame* m_pFrame = nullptr;
    CCustomLabel* m_pNameLabel = nullptr;
    CCustomLabel* m_pUnitLabel = nullptr;
    CCustomLabel* m_pValueLabel = nullptr;
    CCustomLabel* m_pEndValueLabel = nullptr;
    CCustomLabel* m_pHoverLabel = nullptr;
    QList<QPushButton*> m_btnList;
    QButtonGroup* m_pGroup = nullptr;
    float m_fHalfHeight = 0;
    QPoint m_pressPos;
    int m_nOriginX = 75;
    int m_nOriginY = 0;
    QPoint m_lastPos;
    float m_fValue[12] = {};
    float m_fStepX = 0;
    int m_nCheckedID = 0;
    int m_nPressID = 0;
    bool m_bPressed = false;
};
