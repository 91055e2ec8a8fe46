/*
 * Plots the values of the selected part of the current seam and offers six buttons that raise or
 * lower them. A button press changes the values in the logic layer, and the repaint reads them
 * back from there, so the widget keeps no copy of the curve. Mouse and visibility events keep the
 * shared module data informed whether the pointer is inside.
 */
#include "SeamValueCurveWnd.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <cmath>

#include "BlendlineDefine.h"
#include "BlendlineGlobal.h"
#include "ConfigData.h"
#include "IAdvancedBlendlineLogic.h"
#include "ICaliBlendlineLogic.h"
#include "ModuleDataBlendline.h"

using namespace blendline;

namespace {
QString ButtonStyle(const char* kind) {
    return QString(
               "QToolButton{background:transparent;border:none;image:url(:/CommonButton/%1/"
               "Normal.svg);}"
               "QToolButton:disabled{image:url(:/CommonButton/%1/Disable.svg);}"
               "QToolButton:hover{background-color:rgb(82,82,82);}"
               "QToolButton:checked,QToolButton:pressed{background-color:rgb(49,114,196);}")
        .arg(kind);
}

// Step and side selector of each button.
const struct {
    float step;
    // The index is the button number, so the order must match InitControl: entries 0 to 2 add and
    // 3 to 5 subtract.
    int side;
} kSteps[] = {{1.0f, 1}, {1.0f, 0}, {1.0f, 2}, {-1.0f, 1}, {-1.0f, 0}, {-1.0f, 2}};

const SBlendlineLine* CurrentSeam() {
    return g_pCaliBlendlineLogic ? g_pCaliBlendlineLogic->CurLineGetLine() : nullptr;
}
}  // namespace

CSeamValueCurveWnd::CSeamValueCurveWnd(bool vertical, QWidget* parent)
    : QWidget(parent), m_bVertical(vertical) {
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("CSeamValueCurveWnd{background-color:rgb(32,32,32);color:white;}");
    m_referencePen = QPen(Qt::white);
    m_referencePen.setWidth(0);
    m_referencePen.setDashPattern({4, 4});
    m_zeroPen = QPen(QColor(255, 0, 0));
    m_zeroPen.setWidth(0);
    m_zeroPen.setDashPattern({4, 4});
    m_curvePen = QPen(QColor(0, 0, 255));
    m_curvePen.setWidth(0);
    InitControl();
    SetControlRect();
}

CSeamValueCurveWnd::~CSeamValueCurveWnd() {
    // The widget can be destroyed with the pointer still inside, so the shared flag is cleared
    // here as well.
    if (g_pModuleDataBlendline) g_pModuleDataBlendline->SetMouseInCurveWnd(false);
}

void CSeamValueCurveWnd::InitControl() {
    for (int i = 0; i < 6; ++i) {
        auto* b = new QToolButton(this);
        b->setFixedSize(24, 24);
        b->setCheckable(false);
        b->setStyleSheet(ButtonStyle(i < 3 ? "Add" : "Sub"));
        // The value changes on the press and the release only repaints, so one click makes one
        // step.
        connect(b, &QToolButton::pressed, this, [this, i] { ActionSlots(i); });
        connect(b, &QToolButton::clicked, this, [this] { update(); });
        m_buttons << b;
    }
}

void CSeamValueCurveWnd::SetVertical(bool vertical) {
    m_bVertical = vertical;
    SetControlRect();
}

void CSeamValueCurveWnd::SetControlRect() {
    // Qt does not install a second layout on a widget, so the old one has to go first. The buttons
    // are children of the widget and survive this.
    delete layout();
    auto* outer =
        new QBoxLayout(m_bVertical ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    outer->setContentsMargins(22, 12, 12, 22);
    auto group = [this](QList<int> order) {
        auto* box = new QBoxLayout(m_bVertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        for (int k = 0; k < order.size(); ++k) {
            if (k > 0) box->addStretch();
            box->addWidget(m_buttons[order[k]]);
        }
        return box;
    };
    // The groups follow the value axis: in a vertical window values grow to the right, so the
    // adding buttons stand right, and in a horizontal one they stand on top.
    if (m_bVertical) {
        outer->addLayout(group({3, 4, 5}));
        outer->addStretch();
        outer->addLayout(group({0, 1, 2}));
    } else {
        outer->addLayout(group({0, 1, 2}));
        outer->addStretch();
        outer->addLayout(group({3, 4, 5}));
    }
}

void CSeamValueCurveWnd::ActionSlots(int nID) {
    // A current seam also proves that the logic pointer used next is set.
    if (!CurrentSeam() || nID < 0 || nID > 5) return;
    g_pCaliBlendlineLogic->EdgeValudAddPercent(kSteps[nID].step, kSteps[nID].side);
    if (g_pAdvancedBlendlineLogic) g_pAdvancedBlendlineLogic->UpdateEdgeDataShow(true);
    update();
    if (g_pConfigData && g_pConfigData->IsShowNormalBlendline()) HostRefresh(0x80000);
}

// Returns one value per pixel from the first to the last selected one, and an empty list without a
// selection. Unselected pixels in between count as 1.0, so gaps keep their width in the curve.
QList<float> CSeamValueCurveWnd::PlottedValues() {
    QList<float> out;
    const SBlendlineLine* line = CurrentSeam();
    if (!line) return out;
    // The cast is there for the IsPixelSelected calls; this function itself writes nothing to the
    // pixels.
    auto* pixels = const_cast<SBlendlinePixel*>(line->pixels.data());
    const int count = int(line->pixels.size());
    int first = -1, last = -1;
    for (int i = 0; i < count && first < 0; ++i)
        if (g_pCaliBlendlineLogic->IsPixelSelected(&pixels[i], false)) first = i;
    for (int i = count - 1; i >= 0 && last < 0; --i)
        if (g_pCaliBlendlineLogic->IsPixelSelected(&pixels[i], false)) last = i;
    if (first < 0 || last < first) return out;
    for (int i = first; i <= last; ++i) {
        const SBlendlinePixel& p = pixels[i];
        if (!(p.sel & 1)) {
            out << 1.0f;
            continue;
        }
        const bool a = p.lt.Present(), b = p.rb.Present();
        // Only the first pixel averages both sides: 0.8 and 1.0 plot as 0.9. Later pixels take
        // side lt if it is present and rb otherwise.
        if (i == first && a && b)
            out << (p.lt.value[0] + p.rb.value[0]) / 2;
        else if (a)
            out << p.lt.value[0];
        else if (b)
            out << p.rb.value[0];
        else
            out << 1.0f;
    }
    return out;
}

void CSeamValueCurveWnd::paintEvent(QPaintEvent*) {
    if (!CurrentSeam()) {
        hide();
        return;
    }
    const QList<float> v = PlottedValues();
    if (v.isEmpty()) return;
    const float lo = g_pCaliBlendlineLogic->EdgeDataValueMin();
    const float hi = g_pCaliBlendlineLogic->EdgeDataValueMax();
    // Equal limits would otherwise divide by zero in the mapping below.
    const float span = hi - lo != 0 ? hi - lo : 1.0f;
    QPainter painter(this);
    QFont font = painter.font();
    font.setPointSize(7);
    painter.setFont(font);
    const int w = width() - 1, h = height() - 1, n = v.size();
    QPainterPath path;
    if (!m_bVertical) {
        painter.setPen(m_referencePen);
        const int mid = (h - 29) / 2 + 10;
        for (int y : {10, mid, h - 19}) painter.drawLine(20, y, w - 9, y);
        painter.drawText(3, 13, "1.5");
        painter.drawText(3, (h - 29) / 2 + 13, "1.0");
        painter.drawText(3, h - 16, "0.5");
        painter.drawText(7, h - 6, "0");
        painter.drawLine(19, 10, 19, h - 9);
        painter.drawLine(w - 8, 10, w - 8, h - 9);
        painter.setPen(m_zeroPen);
        painter.drawLine(20, h - 9, w - 9, h - 9);
        // The upper limit maps to 10 and the lower one to h - 19. Zero gets its own line at h - 9,
        // below the scale. With h 129 and limits 0.5 and 1.5, the value 1.0 gives 110 - 50 = 60,
        // which is the middle reference line.
        auto y = [&](float value) {
            return std::fabs(value) < 0.000001f ? h - 9
                                                : int((h - 19) - (value - lo) * (h - 29) / span);
        };
        // A single value becomes a flat line across the plot, as the spacing below would divide by
        // n - 1 = 0.
        if (n == 1) {
            path.moveTo(20, y(v[0]));
            path.lineTo(w - 9, y(v[0]));
        } else {
            for (int i = 0; i < n; ++i) {
                // Multiplying before the integer division spreads the rounding evenly and puts the
                // last point exactly on w - 9. With w 129 and five values, the third lands at 20 +
                // 200 / 4 = 70.
                const QPointF p(20 + i * (w - 29) / (n - 1), y(v[i]));
                if (i == 0)
                    path.moveTo(p);
                else
                    path.lineTo(p);
            }
        }
    } else {
        painter.setPen(m_referencePen);
        const int mid = (w - 29) / 2 + 20;
        for (int x : {w - 9, mid, 20}) painter.drawLine(x, 10, x, h - 19);
        painter.drawText(w - 15, h - 9, "1.5");
        painter.drawText((w - 29) / 2 + 15, h - 9, "1.0");
        painter.drawText(16, h - 9, "0.5");
        painter.drawText(7, h - 9, "0");
        painter.drawLine(10, 10, w - 9, 10);
        painter.drawLine(10, h - 18, w - 9, h - 18);
        painter.setPen(m_zeroPen);
        painter.drawLine(10, 10, 10, h - 19);
        // Same mapping turned sideways: the lower limit lies at 20, the upper at w - 9 and zero at
        // 10.
        auto x = [&](float value) {
            return std::fabs(value) < 0.000001f ? 10 : int((value - lo) * (w - 29) / span + 20);
        };
        if (n == 1) {
            path.moveTo(x(v[0]), 10);
            path.lineTo(x(v[0]), h - 19);
        } else {
            for (int i = 0; i < n; ++i) {
                const QPointF p(x(v[i]), 10 + i * (h - 29) / (n - 1));
                if (i == 0)
                    path.moveTo(p);
                else
                    path.lineTo(p);
            }
        }
    }
    painter.setPen(m_curvePen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void CSeamValueCurveWnd::enterEvent(QEvent* event) {
    if (g_pModuleDataBlendline) {
        // The cross line is switched off while the pointer is over the curve, and leaveEvent
        // switches it on again.
        g_pModuleDataBlendline->SetShowCrossLine(false);
        g_pModuleDataBlendline->SetMouseInCurveWnd(true);
    }
    QWidget::enterEvent(event);
}

void CSeamValueCurveWnd::leaveEvent(QEvent* event) {
    if (g_pModuleDataBlendline) {
        g_pModuleDataBlendline->SetShowCrossLine(true);
        g_pModuleDataBlendline->SetMouseInCurveWnd(false);
    }
    QWidget::leaveEvent(event);
}

void CSeamValueCurveWnd::hideEvent(QHideEvent* event) {
    // Hiding, which paintEvent does itself when the seam is gone, can happen under the pointer, so
    // the flag is not left to leaveEvent alone.
    if (g_pModuleDataBlendline) g_pModuleDataBlendline->SetMouseInCurveWnd(false);
    QWidget::hideEvent(event);
}

void CSeamValueCurveWnd::closeEvent(QCloseEvent* event) {
    if (g_pModuleDataBlendline) g_pModuleDataBlendline->SetMouseInCurveWnd(false);
    QWidget::closeEvent(event);
}
