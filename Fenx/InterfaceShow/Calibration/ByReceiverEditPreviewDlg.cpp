/*
 * Paints a 5 x 5 sample of values with row and column numbers, below a row of buttons that choose
 * the component. A click changes the component in the shared logic object, the fill colour here
 * and the host window. Each paint runs DrawFrame first, which works out the frame and the first
 * pixel from the shared mouse position; one of two data painters then fills the cells from those
 * members. The seam flag given at construction decides which one.
 */
#include "ByReceiverEditPreviewDlg.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "CalibrationGlobal.h"
#include "CustomFont.h"
#include "ICaliBlendlineLogic.h"
#include "IQuarvelindLabel.h"
#include "ModuleDataCalibration.h"

using namespace calibration;

namespace {
const char* const kChroma[9] = {"Rr", "Rg", "Rb", "Gr", "Gg", "Gb", "Br", "Bg", "Bb"};
// Three ids share a colour: 5 / 3 = 1 gives the second. Ids outside 0 to 8 are clamped, so -1
// takes the first colour and 12 the third.
QColor GroupColour(int id) {
    static const QColor colours[3] = {QColor(205, 35, 35), QColor(86, 173, 104),
                                      QColor(86, 116, 173)};
    return colours[std::clamp(id, 0, 8) / 3];
}
}  // namespace

CByReceiverEditPreviewDlg::CByReceiverEditPreviewDlg(bool seam, QWidget* parent)
    : QWidget(parent), m_bSeam(seam) {
    setFixedHeight(145);
    InitControl();
    SetControlRect();
    connect(m_pGroup, &QButtonGroup::idClicked, this, &CByReceiverEditPreviewDlg::ComponentClicked);
    UpdateVisionStatus(false);
    // Creating the widget also resets the component in the shared logic, to match button 0 checked
    // in InitControl and the initial m_colour.
    if (g_pCaliBlendlineLogic) g_pCaliBlendlineLogic->SetShowColor(0);
}

void CByReceiverEditPreviewDlg::InitControl() {
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QColor(0, 0, 0, 0));
    setPalette(pal);
    setAutoFillBackground(true);
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    for (int i = 0; i < 9; ++i) {
        auto* b = new QPushButton(kChroma[i], this);
        b->setCheckable(true);
        // The height also fixes where the frame begins: the painters start it at m_nButtonSize +
        // 1.
        b->setFixedHeight(m_nButtonSize);
        b->setMinimumWidth(m_nButtonSize);
        b->setMaximumWidth(30);
        const QString c = GroupColour(i).name();
        b->setStyleSheet(
            "QPushButton{color:white; background:transparent; border-radius:4px; border:1px "
            "solid rgb(100, 100, 100);}QPushButton:hover{border:1px solid "
            "white;}QPushButton:pressed{background:" +
            c + "; }QPushButton:checked{background:" + c + "; border-color:rgb(150, 150, 150); }");
        m_pGroup->addButton(b, i);
        m_listButtons << b;
    }
    m_listButtons[0]->setChecked(true);
}

void CByReceiverEditPreviewDlg::SetControlRect() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(2, 0, 0, 0);
    row->setSpacing(3);
    for (int i = 0; i < 9; ++i) {
        row->addWidget(m_listButtons[i]);
        if (i % 3 == 2) row->addSpacing(3);
    }
    row->addStretch();
    column->addLayout(row);
    column->addStretch();
}

void CByReceiverEditPreviewDlg::ComponentClicked(int id) {
    m_colour = GroupColour(id);
    if (g_pCaliBlendlineLogic) g_pCaliBlendlineLogic->SetShowColor(id);
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x800, false, false, false);
    update();
}

void CByReceiverEditPreviewDlg::RefreshWindow(unsigned int) {
    UpdateVisionStatus(g_pCaliBlendlineLogic && g_pCaliBlendlineLogic->GetChroma());
    update();
}

// Switches the row between nine narrow buttons and three wide ones at ids 0, 4 and 8. It does not
// touch the checked state.
void CByReceiverEditPreviewDlg::UpdateVisionStatus(bool chroma) {
    if (chroma) {
        for (int i = 0; i < 9; ++i) {
            m_listButtons[i]->setText(kChroma[i]);
            // Both limits are needed here, because setFixedWidth(40) in the other mode has set
            // minimum and maximum alike.
            m_listButtons[i]->setMinimumWidth(m_nButtonSize);
            m_listButtons[i]->setMaximumWidth(30);
            m_listButtons[i]->show();
        }
        return;
    }
    for (QPushButton* b : m_listButtons) b->hide();
    const char* rgb[3] = {"R", "G", "B"};
    for (int k = 0; k < 3; ++k) {
        QPushButton* b = m_listButtons[k * 4];
        b->setText(rgb[k]);
        b->setFixedWidth(40);
        b->show();
    }
}

void CByReceiverEditPreviewDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Draw(painter);
}

// DrawFrame must come first: it sets m_rcFrame, m_nX0 and m_nY0, which both data painters read.
// Taking the painter as an argument lets the strip be drawn outside paintEvent too.
void CByReceiverEditPreviewDlg::Draw(QPainter& painter) {
    DrawFrame(painter);
    if (m_bSeam)
        DrawDataForDeseam(painter);
    else
        DrawDataForCalibration(painter);
}

void CByReceiverEditPreviewDlg::DrawFrame(QPainter& painter) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    const int w = cali ? cali->GetScrnWidth() : 0;
    const int h = cali ? cali->GetScrnHeight() : 0;
    const int top = m_nButtonSize + 1;
    m_rcFrame = QRectF(0, top, width() - 1, height() - top);
    painter.setPen(Qt::black);
    painter.setBrush(m_colour);
    painter.drawRect(m_rcFrame);
    // Six parts each way: one for the numbers and five for values. At the fixed height of 145 the
    // frame is 126 high and a row is 21.
    const float cw = float(m_rcFrame.width()) / 6;
    const float ch = float(m_rcFrame.height()) / 6;
    painter.setBrush(QColor(67, 68, 71));
    painter.drawRect(QRectF(0, top, m_rcFrame.width(), ch));
    painter.drawRect(QRectF(0, top + ch, cw, m_rcFrame.height() - ch));
    for (int k = 1; k <= 5; ++k) {
        painter.drawLine(QPointF(k * cw, top), QPointF(k * cw, m_rcFrame.bottom()));
        painter.drawLine(QPointF(0, top + k * ch), QPointF(m_rcFrame.width(), top + k * ch));
    }
    QPoint at = g_pModuleDataCalibration ? g_pModuleDataCalibration->m_ptMousePos : QPoint();
    m_nX0 = std::max(0, at.x());
    m_nY0 = std::max(0, at.y());
    // Shifts the block back so that it ends at the screen's edge: on 1920 columns, x = 1918
    // becomes 1915 and the pixels 1915 to 1919 are shown. A screen narrower than 5 would give a
    // negative start, hence the second clamp to 0.
    if (m_nX0 + 5 > w) m_nX0 = w - 5;
    if (m_nY0 + 5 > h) m_nY0 = h - 5;
    m_nX0 = std::max(0, m_nX0);
    m_nY0 = std::max(0, m_nY0);
    QFont font(GetFontFamily());
    font.setPointSize(8);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (int k = 1; k <= 5; ++k) {
        // Numbers count from 1 while pixels count from 0, so a start of 1915 is labelled 1916 to
        // 1920.
        painter.drawText(QRectF(k * cw, top, cw, ch), Qt::AlignCenter, QString::number(m_nX0 + k));
        painter.drawText(QRectF(0, top + k * ch, cw, ch), Qt::AlignCenter,
                         QString::number(m_nY0 + k));
    }
}

void CByReceiverEditPreviewDlg::DrawDataForCalibration(QPainter& painter) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali || m_nX0 < 0 || m_nY0 < 0) return;
    const int cols = std::min(cali->GetScrnWidth() - cali->GetStartX(), 5);
    const int rows = std::min(cali->GetScrnHeight() - cali->GetStartY(), 5);
    if (cols <= 0 || rows <= 0) return;
    // The buffer is kept between paints and only resized when the block changes its shape.
    if (cols != m_nCols || rows != m_nRows) {
        m_values.assign(size_t(cols) * size_t(rows), 0.0f);
        m_nCols = cols;
        m_nRows = rows;
    }
    // Cleared each time, so that a value the logic does not write shows as 0.000 rather than as
    // the one from the last paint.
    std::fill(m_values.begin(), m_values.end(), 0.0f);
    cali->GetParamComponent(cali->GetCurScanWndComponent(), m_nX0, m_nY0, cols, rows,
                            m_values.data());
    const int top = m_nButtonSize + 1;
    const float cw = float(m_rcFrame.width()) / 6;
    const float ch = float(m_rcFrame.height()) / 6;
    QFont font(GetFontFamily());
    font.setPointSize(8);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            const QRect cell(int(c * cw), int(top + r * ch), int(cw), int(ch));
            // The buffer is read row by row: with 5 columns, r = 2 and c = 3 is element 7.
            painter.drawText(
                cell, Qt::AlignCenter,
                QString::number(double(m_values[size_t((r - 1) * cols + (c - 1))]), 'f', 3));
        }
    }
}

void CByReceiverEditPreviewDlg::DrawDataForDeseam(QPainter& painter) {
    ICaliBlendlineLogic* cali = g_pCaliBlendlineLogic;
    if (!cali) return;
    const int w = cali->GetScrnWidth();
    const int h = cali->GetScrnHeight();
    const unsigned char* seam = cali->GetSeamData();
    // Seam data is read for a full 5 x 5 block only. On a screen smaller than that DrawFrame's
    // start of 0 still fails this test, and the grid stays without values.
    if (!seam || m_nX0 < 0 || m_nY0 < 0 || m_nX0 + 5 > w || m_nY0 + 5 > h) return;
    const int top = m_nButtonSize + 1;
    const float cw = float(m_rcFrame.width()) / 6;
    const float ch = float(m_rcFrame.height()) / 6;
    painter.setPen(Qt::black);
    for (int r = 1; r <= 5; ++r) {
        for (int c = 1; c <= 5; ++c) {
            // One byte per pixel, row by row over the whole screen: a width of 1920 with the start
            // at x = 10, y = 2 puts the first cell at 2 * 1920 + 10 = 3850. The logic turns the
            // byte into the number shown.
            const size_t at = size_t(m_nY0 + r - 1) * size_t(w) + size_t(m_nX0 + c - 1);
            const QRect cell(int(c * cw), int(top + r * ch), int(cw), int(ch));
            painter.drawText(cell, Qt::AlignCenter,
                             QString::number(double(cali->Get(seam[at])), 'f', 3));
        }
    }
}
