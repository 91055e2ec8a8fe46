/*
 * Draws a curve editor with twelve coloured points on a vertical scale, each of which the user can
 * drag up or down. A thirteenth point at the right end repeats point 0, so the colour circle
 * closes and the two are selected and moved together. The widget handles the mouse itself, as its
 * buttons only serve as pictures with a checked state. Values live in m_fValue; positions are
 * derived from them using the half height and origin that resizeEvent computes, so nothing is
 * placed correctly before the first resize. A drag runs the other way, from pixel to value, and
 * reports through SignalValueChange.
 */
#include "CoordSystemWidget.h"

#include <QButtonGroup>
#include <QColor>
#include <QCursor>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <cstdlib>

#include "CustomFont.h"
#include "CustomLabel.h"
#include "StyleSheetDefine.h"

namespace {
constexpr int kPoints = 13;
// Vertical pixels the mouse must exceed before the next drag step: a move of 4 is ignored, 5 is
// taken.
constexpr int kStepThreshold = 4;
const char* const kColourNames[12] = {"red",  "Orange", "Yellow", "Lime",   "Green",   "Turquoise",
                                      "Cyan", "Cobalt", "Blue",   "Violet", "Magenta", "Crimson"};
}  // namespace

CCoordSystemWidget::CCoordSystemWidget(QString name, QString unit, QWidget* parent)
    : QWidget(parent) {
    m_pFrame = new QFrame(this);
    m_pFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pNameLabel = new CCustomLabel(name, this);
    m_pUnitLabel = new CCustomLabel(unit, this);
    m_pValueLabel = new CCustomLabel("0.00", this);
    m_pEndValueLabel = new CCustomLabel("0.00", this);
    m_pHoverLabel = new CCustomLabel("0.00", this);
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    for (int i = 0; i < kPoints; ++i) {
        auto* b = new QPushButton(this);
        b->setStyleSheet(GetButtunStyle(i % 12, false));
        b->setFixedSize(16, 16);
        b->setCheckable(true);
        b->setMouseTracking(false);
        // Lets presses and moves reach the widget, which finds the point by its geometry. It also
        // means that the button never enters its own hover state.
        b->setAttribute(Qt::WA_TransparentForMouseEvents);
        b->setFocusPolicy(Qt::NoFocus);
        // The last button stays out of the exclusive group, because it has to be checked at the
        // same time as button 0.
        if (i < 12) m_pGroup->addButton(b, i);
        m_btnList << b;
    }
    InitControlStyle();
    SetConnection();
}

void CCoordSystemWidget::InitControlStyle() {
    setMouseTracking(true);
    m_pNameLabel->setAlignment(Qt::AlignCenter);
    m_pUnitLabel->setAlignment(Qt::AlignCenter);
    m_pFrame->setStyleSheet(
        "QFrame{border-radius:0px; border-top:2px solid qlineargradient(x1:0, y1:0, x2:1, y2:0, "
        "stop:0 #212223, stop:1 #000000); border-left:2px solid qlineargradient(x1:0, y1:0, "
        "x2:0, y2:1, stop:0 #212223, stop:1 #000000); border-right:2px solid "
        "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #525252, stop:0.5 #212223, stop:1 "
        "#191919); border-bottom:2px solid qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 "
        "#525252, stop:0.5 #212223, stop:1 #191919);}");
    const QString labelStyle = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    for (CCustomLabel* l :
         {m_pNameLabel, m_pUnitLabel, m_pValueLabel, m_pEndValueLabel, m_pHoverLabel})
        l->setStyleSheet(labelStyle);
    // A caption wider than its 55 pixels (English "Brightness") grows to its
    // text and moves left into the margin, so that it is read whole.
    int y = 5;
    for (CCustomLabel* l : {m_pNameLabel, m_pUnitLabel}) {
        // The style sheet's font must be applied before the text is measured, or the width would
        // be that of the default font.
        l->ensurePolished();
        const int width = qMax(55, l->fontMetrics().horizontalAdvance(l->text()) + 2);
        l->setFixedWidth(width);
        // The right edge is held at 60, short of the axis at 65: a width of 57 starts at 3. From
        // 58 on the left edge stops at 2 and the label grows to the right.
        l->setGeometry(width > 55 ? qMax(2, 60 - width) : 5, y, width, 22);
        y += 21;
    }
    for (CCustomLabel* l : {m_pValueLabel, m_pEndValueLabel, m_pHoverLabel}) {
        l->setFixedSize(50, 22);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_pValueLabel->raise();
    m_pHoverLabel->raise();
    m_pHoverLabel->hide();
    m_pEndValueLabel->hide();
}

// Keeps the checked button, m_nCheckedID and the labels in step, whether a click or code checked
// the point.
void CCoordSystemWidget::SetConnection() {
    for (int i = 0; i < 12; ++i) {
        connect(m_btnList[i], &QPushButton::toggled, this, [this, i](bool on) {
            // The point being unchecked needs no work, as the exclusive group has another one
            // taking over.
            if (!on) return;
            m_nCheckedID = i;
            m_pHoverLabel->hide();
            PlaceLabel(m_pValueLabel, i, m_fValue[i], ValueY(m_fValue[i]));
            // Buttons 0 and 12 check each other. This ends after one round, since setChecked emits
            // nothing when the state is unchanged. Checking any other point unchecks button 12,
            // which hides the end label.
            m_btnList[12]->setChecked(i == 0);
        });
    }
    connect(m_btnList[12], &QPushButton::toggled, this, [this](bool on) {
        m_pEndValueLabel->setVisible(on);
        if (!on) return;
        m_nCheckedID = 0;
        m_pHoverLabel->hide();
        PlaceLabel(m_pEndValueLabel, 12, m_fValue[0], ValueY(m_fValue[0]));
        m_btnList[0]->setChecked(true);
    });
}

QString CCoordSystemWidget::GetButtunStyle(int colour, bool forceHover) {
    // The double modulo also brings negative numbers into range: -1 gives 11.
    const QString n = kColourNames[((colour % 12) + 12) % 12];
    const QString base = ":/Control/ColorCube/ColorButton/" + n;
    QString s =
        "QPushButton{background:transparent; border:0px; margin:0px; padding:0px;image:url(" +
        base + "_Normal.svg);}QPushButton:checked{ image:url(" + base +
        "_Down.svg);}QPushButton:pressed{ image:url(" + base + "_Down.svg);}";
    // Hover has to be forced by a plain rule because the buttons get no mouse events. It overrides
    // the normal picture by coming later, while the more specific checked rule still wins.
    if (forceHover)
        s += "QPushButton{image:url(" + base + "_Hover.svg);}";
    else
        s += "QPushButton:hover:!checked:!pressed{ image:url(" + base + "_Hover.svg);}";
    return s;
}

// Pixel y grows downwards, so a positive value gives a negative offset. With a range of 100 and a
// half height of 88, the value 50 lies 44 pixels above the origin. A range of 0 puts every point
// on the origin.
float CCoordSystemWidget::ValueToDistance(float value) const {
    return m_nRange ? -value * m_fHalfHeight / float(m_nRange) : 0.f;
}

// Inverse of ValueToDistance, limited to the range on both sides.
float CCoordSystemWidget::DistanceToValue(float offset) const {
    if (m_fHalfHeight <= 0) return 0;
    const float v = -offset * float(m_nRange) / m_fHalfHeight;
    return qBound(-float(m_nRange), v, float(m_nRange));
}

void CCoordSystemWidget::Recompute() {
    // Leaves 75 pixels on the left and 45 on the right: at a width of 720 the step is 50 and the
    // last point stands at 675.
    m_fStepX = float(width() - 120) / 12;
    m_nOriginX = 75;
    // Same formula as the middle grid line in DrawCoordSystem, so value 0 lies exactly on it; at a
    // height of 200 that is 100.
    m_nOriginY = int(12 + 5 * (height() - 24) / 10.0);
}

float CCoordSystemWidget::ValueY(float value) const {
    return float(m_nOriginY) + ValueToDistance(value);
}

int CCoordSystemWidget::PointX(int i) const {
    return int(75 + i * m_fStepX);
}

void CCoordSystemWidget::PlacePoint(int i) {
    // Half of the 16 pixel button is taken off both ways to centre it on the point. The modulo
    // gives the last point the value of point 0.
    m_btnList[i]->move(int(75 + i * m_fStepX - 8), int(ValueY(m_fValue[i % 12]) - 8));
}

// Reads the button's position, so the button has to be placed before its label.
void CCoordSystemWidget::PlaceLabel(CCustomLabel* label, int point, float value, float y) {
    label->setText(QString::number(double(value), 'f', 1));
    // Right of its point; the last point's label would reach past the
    // frame there, so it stands left of the point, its text against it.
    const QPushButton* b = m_btnList[point];
    const bool left = b->x() + b->width() + label->width() > width() - 2;
    label->setAlignment(Qt::AlignVCenter | (left ? Qt::AlignRight : Qt::AlignLeft));
    label->move(left ? b->x() - label->width() : b->x() + b->width(), int(y - 8));
}

void CCoordSystemWidget::resizeEvent(QResizeEvent* event) {
    m_pFrame->setGeometry(rect());
    // Equals half of the height less 24, which makes the full range end on the outer grid lines:
    // 88 at a height of 200, from 12 to 188. It must be set before the points are placed.
    m_fHalfHeight = float(int(height() - 10) - 14) / 2;
    Recompute();
    for (int i = 0; i < kPoints; ++i) PlacePoint(i);
    m_btnList[m_nCheckedID]->setChecked(true);
    // A point checked before its first placement carries an old label spot.
    PlaceLabel(m_pValueLabel, m_nCheckedID, m_fValue[m_nCheckedID], ValueY(m_fValue[m_nCheckedID]));
    if (m_nCheckedID == 0) PlaceLabel(m_pEndValueLabel, 12, m_fValue[0], ValueY(m_fValue[0]));
    QWidget::resizeEvent(event);
}

// Sets a value from code. The signal is emitted only if bEmit is set and the point is the checked
// one; a change to another point just moves it.
void CCoordSystemWidget::UpdateValue(int id, float fValue, bool bEmit) {
    if (id < 0 || id >= 12) return;
    m_fValue[id] = fValue;
    PlacePoint(id);
    if (id == 0) PlacePoint(12);
    if (id == m_nCheckedID) {
        PlaceLabel(m_pValueLabel, id, fValue, ValueY(fValue));
        if (id == 0) PlaceLabel(m_pEndValueLabel, 12, fValue, ValueY(fValue));
        if (bEmit) emit SignalValueChange(m_nCheckedID, fValue);
    }
    update();
}

// Selects a point from code. The labels follow through the toggled handler; ItemChange is not
// emitted, as it reports mouse presses only.
void CCoordSystemWidget::SetCheckedID(int id) {
    if (id < 0 || id >= 12 || id == m_nCheckedID) return;
    m_nCheckedID = id;
    m_btnList[id]->setChecked(true);
}

void CCoordSystemWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    int hit = -1;
    for (int i = 0; i < kPoints && hit < 0; ++i)
        if (m_btnList[i]->geometry().contains(event->pos())) hit = i;
    if (hit < 0) return;
    m_btnList[hit]->setChecked(true);
    m_bPressed = true;
    // The drag is measured from the centre of the point and not from where it was hit, so an
    // off-centre press does not shift the value.
    m_pressPos = m_lastPos = m_btnList[hit]->geometry().center();
    // Keeps the button really pressed, which may be 12, although the toggled handler has set
    // m_nCheckedID to 0 by then.
    m_nPressID = hit;
    setCursor(Qt::BlankCursor);
    emit ItemChange(hit % 12);
}

void CCoordSystemWidget::DragTo(int y) {
    // The point moves at half the speed of the mouse for finer control. With press and origin at
    // 100, half height 88 and range 100, a mouse at 140 puts the point at 120, a value of about
    // -22.7.
    float newY = float(m_pressPos.y()) + float(y - m_pressPos.y()) * 0.5f;
    newY = qBound(float(m_nOriginY) - m_fHalfHeight, newY, float(m_nOriginY) + m_fHalfHeight);
    QPushButton* point = m_btnList[m_nCheckedID];
    point->move(point->x(), qRound(newY) - 8);
    const float value = DistanceToValue(newY - float(m_nOriginY));
    m_fValue[m_nCheckedID] = value;
    emit SignalValueChange(m_nCheckedID, value);
    PlaceLabel(m_pValueLabel, m_nCheckedID, value, newY);
    if (m_nCheckedID == 0) {
        // The twin at the right end copies the height, so the two ends of the curve do not part
        // during a drag.
        m_btnList[12]->move(m_btnList[12]->x(), m_btnList[0]->y());
        PlaceLabel(m_pEndValueLabel, 12, value, newY);
    }
}

void CCoordSystemWidget::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        if (m_bPressed) {
            m_pHoverLabel->hide();
            if (std::abs(event->pos().y() - m_lastPos.y()) > kStepThreshold) {
                DragTo(event->pos().y());
                m_lastPos = event->pos();
                update();
            }
        }
    } else {
        // Resets every point first, which removes the forced hover picture from the one the mouse
        // has just left.
        for (int i = 0; i < kPoints; ++i)
            m_btnList[i]->setStyleSheet(GetButtunStyle(i % 12, false));
        int hovered = -1;
        for (int i = 0; i < kPoints; ++i)
            if (m_btnList[i]->geometry().contains(event->pos())) hovered = i;
        if (hovered >= 0 && !m_btnList[hovered]->isChecked()) {
            m_btnList[hovered]->setStyleSheet(GetButtunStyle(hovered % 12, true));
            const float v = m_fValue[hovered % 12];
            PlaceLabel(m_pHoverLabel, hovered, v, ValueY(v));
            m_pHoverLabel->show();
        } else {
            m_pHoverLabel->hide();
        }
    }
    QWidget::mouseMoveEvent(event);
}

void CCoordSystemWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_bPressed) return;
    m_bPressed = false;
    setCursor(Qt::ArrowCursor);
    // The hidden cursor has travelled further than the point, so it is put back on the pressed
    // button before the user goes on.
    QCursor::setPos(mapToGlobal(m_btnList[m_nPressID]->geometry().center()));
    // Takes in a last movement that came after the final step of the drag, if it exceeds the
    // threshold.
    if (std::abs(event->pos().y() - m_lastPos.y()) > kStepThreshold) {
        DragTo(event->pos().y());
        m_lastPos = event->pos();
        update();
    }
}

void CCoordSystemWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawCoordSystem(painter);
    painter.end();
    QWidget::paintEvent(event);
}

void CCoordSystemWidget::DrawCoordSystem(QPainter& painter) {
    const int w = width();
    const int h = height();
    const QPen axis(QColor("#474747"), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QPen grid(QColor("#282828"), 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QPen bar(QColor("#646464"), 1, Qt::DashDotDotLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(axis);
    painter.drawLine(QLineF(65, 5, 65, h - 5));
    for (int i = 0; i <= 10; ++i) {
        const int y = int(12 + i * (h - 24) / 10.0);
        // The sixth of the eleven lines marks value 0 and is drawn in the axis colour.
        painter.setPen(i == 5 ? axis : grid);
        painter.drawLine(65, y, w - 25, y);
    }
    Recompute();
    const int y0 = m_nOriginY;
    for (int i = 0; i < kPoints; ++i) {
        const int x = PointX(i);
        const float v = m_fValue[i % 12];
        painter.setPen(bar);
        painter.drawLine(x, y0, x, int(float(y0) + ValueToDistance(v)));
        painter.setPen(Qt::NoPen);
        // Twelve colours share the 360 degrees of hue, 30 apart: point 4 gets 120, green, matching
        // its button picture.
        painter.setBrush(QColor::fromHsv((i % 12) * 30, 255, 255));
        const int left = int(75 + i * m_fStepX - 3);
        // A QRect built from two corners includes both, so the dot is 6 by 6 pixels.
        painter.drawEllipse(QRect(QPoint(left, y0 - 3), QPoint(left + 5, y0 + 2)));
    }
}
