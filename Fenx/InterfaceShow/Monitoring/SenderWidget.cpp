/*
 * Draws one sender as a strip: a header with state and name, then either its ports in rows or a
 * row of fibres with one or two areas holding the ports of the chosen fibres. InitControl makes
 * the widgets once; afterwards they are only hidden, filled, shown and laid out anew.
 * RefreshWindow and ShowData go through Apply, which rebuilds the layouts only when its key has
 * changed. Hovering an area takes a shorter path that reloads the data and refills the rest of the
 * strip. The chosen fibres are held by CModuleDataMonitoring, and GetPortPosition relies on the
 * marker numbering of the fill methods.
 */
#include "SenderWidget.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QVariant>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "CustomFont.h"
#include "CustomLabel.h"
#include "FiberWidget.h"
#include "ModuleDataMonitoring.h"
#include "MonitoringGlobal.h"
#include "PortWidget.h"
#include "ProjectData.h"
#include "StyleSheetDefine.h"

using namespace monitoring;

namespace {
constexpr int kPorts = CSenderWidgetData::kMaxPorts;
constexpr int kFibers = CSenderWidgetData::kMaxFibers;
constexpr int kArea = CSenderWidget::kAreaPorts;
const char* const kPictureProperty = "picture";

// A pixmap does not remember its file, so the path is kept as a property on the label, where
// PicturePath reads it back.
void SetPicture(CCustomLabel* label, const QString& path) {
    label->setPixmap(QPixmap(path));
    label->setProperty(kPictureProperty, path);
}

// The row count is part of the resource folder: 2 loads the pictures from Horizontal2Item.
void SetFrame(CCustomLabel* left, CCustomLabel* middle, CCustomLabel* right, int rows) {
    const QString base = QString(":/Monitor/Horizontal%1Item/").arg(rows);
    SetPicture(left, base + "Left.svg");
    SetPicture(middle, base + "Middle.svg");
    SetPicture(right, base + "Right.svg");
    left->show();
    middle->show();
    right->show();
}

QWidget* Holder(QWidget* parent) {
    auto* w = new QWidget(parent);
    w->setStyleSheet("QWidget{background:transparent;}");
    return w;
}

// Deleting a layout frees its items and nested layouts but not the widgets, which stay with their
// parents. It has to go before a new one is set, because Qt does not accept a second layout on a
// widget. Deleting null does nothing.
void DeleteLayout(QWidget* w) {
    delete w->layout();
}
}  // namespace

CSenderWidget::CSenderWidget(QWidget* parent, bool bPrcBackup)
    : QWidget(parent), m_bPrcBackup(bPrcBackup) {
    setMouseTracking(true);
    SetBackground(this, QColor(70, 70, 70));
    // The controls must exist first, since SetControlInvisible calls hide on them.
    InitControl();
    SetControlInvisible();
}

QString CSenderWidget::PicturePath(const QWidget* label) {
    return label->property(kPictureProperty).toString();
}

// Null in fibre mode or before the first layout, because only the plain branch of SetControlLayout
// puts a grid on m_pRowMiddle.
QGridLayout* CSenderWidget::PlainGrid() const {
    return qobject_cast<QGridLayout*>(m_pRowMiddle->layout());
}

// Builds the controls of both modes, so a change of mode needs a new layout but no new widgets.
void CSenderWidget::InitControl() {
    m_pStateLabel = new CCustomLabel(this);
    m_pStateLabel->setMaximumWidth(50);
    m_pNameLabel = new CCustomLabel(this);
    m_pNameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pNameLabel->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    m_pNameLabel->setMinimumWidth(100);
    m_pSplitLine = new CCustomLabel(this);
    SetPicture(m_pSplitLine, ":/Monitor/SpliteLine/Vertical.svg");
    m_pSplitLine->setScaledContents(true);
    m_pRowLeft = new CCustomLabel(this);
    m_pRowMiddle = new CCustomLabel(this);
    m_pRowMiddle->setScaledContents(true);
    m_pRowRight = new CCustomLabel(this);
    for (int p = 0; p < kPorts; ++p) {
        m_pPortWidgets[p] = new CPortWidget(this);
        connect(m_pPortWidgets[p], &CPortWidget::ShowLine, this, &CSenderWidget::ShowLine);
    }
    m_pFiberRow = Holder(this);
    m_pFiberRow->setMouseTracking(true);
    m_pPortArea = Holder(this);
    m_pPortArea->setMouseTracking(true);
    m_pFiberRowLeft = new CCustomLabel(m_pFiberRow);
    m_pFiberRowMiddle = new CCustomLabel(m_pFiberRow);
    m_pFiberRowMiddle->setScaledContents(true);
    m_pFiberRowRight = new CCustomLabel(m_pFiberRow);
    m_pFiberGap = Holder(this);
    for (int f = 0; f < kFibers; ++f) {
        m_pFiberWidgets[f] = new CFiberWidget(this);
        connect(m_pFiberWidgets[f], &CFiberWidget::ExchangeFiberSelected, this,
                &CSenderWidget::ExchangeFiberSelected);
    }
    const QString titleStyle = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 11);
    // The pointers come in by reference because the lambda creates the widgets and stores them in
    // the members. m_pPortArea must exist by now, as it becomes the parent. Each area gets its own
    // hover handler, so that a hover refills the other area and not the one under the mouse.
    const auto makeArea = [&](QWidget*& area, CCustomLabel*& l, CCustomLabel*& m, CCustomLabel*& r,
                              QLabel*& title, CPortWidget** markers,
                              void (CSenderWidget::*hovered)()) {
        area = Holder(m_pPortArea);
        area->setMinimumWidth(440);
        l = new CCustomLabel(area);
        m = new CCustomLabel(area);
        m->setScaledContents(true);
        r = new CCustomLabel(area);
        title = new QLabel(m);
        title->setFixedHeight(16);
        title->setStyleSheet(titleStyle);
        title->setAlignment(Qt::AlignCenter);
        for (int p = 0; p < kArea; ++p) {
            markers[p] = new CPortWidget(m);
            connect(markers[p], &CPortWidget::ShowLine, this, hovered);
        }
    };
    makeArea(m_pMainArea, m_pMainAreaLeft, m_pMainAreaMiddle, m_pMainAreaRight, m_pMainTitle,
             m_pMainPortWidgets, &CSenderWidget::MainAreaHovered);
    makeArea(m_pBackupArea, m_pBackupAreaLeft, m_pBackupAreaMiddle, m_pBackupAreaRight,
             m_pBackupTitle, m_pBackupPortWidgets, &CSenderWidget::BackupAreaHovered);
}

// An index of -1 loads nothing and repaints the data already held, without a new layout.
void CSenderWidget::RefreshWindow(int i) {
    if (i != -1) m_data.UpdateInfo(i);
    Apply(i);
}

// Takes finished data in place of a load. It lasts only until the next UpdateInfo, which a hover
// on one of the areas also triggers.
void CSenderWidget::ShowData(const CSenderWidgetData& data) {
    m_data = data;
    Apply(data.m_senderIndex);
}

void CSenderWidget::Apply(int i) {
    // While this is set, resizeEvent ignores size changes caused by the layout work, which would
    // otherwise call Apply from inside itself. The rollback restores the old value on both ways
    // out.
    QScopedValueRollback<bool> applying(m_bApplying, true);
    CModuleDataMonitoring* module = CModuleDataMonitoring::m_instance;
    // The fibre choice is shared through the module, so a default pair is set only while it is
    // invalid, and a choice made earlier is kept. Types not listed here get no default.
    if (module->IsFiberIndexInvalid()) {
        const uint32_t t = m_data.m_typeValue;
        if (t == 0x20004)
            module->SetShowFiberIndex(0, 8);
        else if (t == 35 || t == 44 || t == 59 || t == 68 || t == 0x2000B)
            module->SetShowFiberIndex(0, 2);
    }
    // A new layout is due when one of these values differs from the last build. New warnings or
    // tips alone only refill the controls.
    const bool keyChanged =
        i != m_lastSenderIndex || width() - 1 != m_lastWidth || height() - 1 != m_lastHeight ||
        int(m_data.m_typeValue) != m_lastTypeValue || m_data.m_portCount != m_lastPortCount ||
        m_data.m_bLineSelfBackup != m_bLastLineSelfBackup ||
        m_data.m_bInnerBackup != m_bLastInnerBackup;
    if (i != -1 && keyChanged) {
        // The strip's new fixed height can have the view size it at once: a
        // width given on the way is laid out in a second pass.
        for (int pass = 0; pass < 2 && (pass == 0 || width() - 1 != m_lastWidth); ++pass) {
            ClearControlLayout();
            m_lastSenderIndex = i;
            m_lastWidth = width() - 1;
            m_lastHeight = height() - 1;
            m_lastTypeValue = int(m_data.m_typeValue);
            m_lastPortCount = m_data.m_portCount;
            m_bLastLineSelfBackup = m_data.m_bLineSelfBackup;
            m_bLastInnerBackup = m_data.m_bInnerBackup;
            SetControlInvisible();
            // The layout needs this first fill: SetControlLayout measures the text of the name
            // label, which FillHeader sets.
            SetControlStatus();
            SetControlLayout();
            // Joining a layout moves a widget to the layout's holder, which
            // hides it; and the name is elided to its laid-out width.
            SetControlInvisible();
            SetControlStatus();
        }
        return;
    }
    SetControlInvisible();
    SetControlStatus();
}

// Covers the holders of both modes, because the last layout may belong to the other one. The
// pointers are reset since their layouts are gone; the nested port layouts went with the box
// layouts that held them.
void CSenderWidget::ClearControlLayout() {
    for (QWidget* w :
         {static_cast<QWidget*>(this), m_pFiberRow, static_cast<QWidget*>(m_pRowMiddle),
          m_pPortArea, static_cast<QWidget*>(m_pFiberRowMiddle), m_pMainArea, m_pBackupArea,
          static_cast<QWidget*>(m_pMainAreaMiddle), static_cast<QWidget*>(m_pBackupAreaMiddle)})
        DeleteLayout(w);
    m_pRowLayout = nullptr;
    m_pMainLayout = nullptr;
    m_pFiberRowLayout = nullptr;
    m_pPortAreaLayout = nullptr;
    m_pFiberGrid = nullptr;
    m_pMainAreaLayout = m_pBackupAreaLayout = nullptr;
    m_pMainAreaVLayout = m_pBackupAreaVLayout = nullptr;
    m_pMainPortLayout = m_pBackupPortLayout = nullptr;
}

// Everything starts hidden, so the fill methods can return early and need only show what applies.
// A control missing from this list would stay visible after a change of mode or fibre.
void CSenderWidget::SetControlInvisible() {
    for (QWidget* w : {static_cast<QWidget*>(m_pStateLabel),
                       static_cast<QWidget*>(m_pNameLabel),
                       static_cast<QWidget*>(m_pSplitLine),
                       static_cast<QWidget*>(m_pRowLeft),
                       static_cast<QWidget*>(m_pRowMiddle),
                       static_cast<QWidget*>(m_pRowRight),
                       m_pFiberRow,
                       static_cast<QWidget*>(m_pFiberRowLeft),
                       static_cast<QWidget*>(m_pFiberRowMiddle),
                       static_cast<QWidget*>(m_pFiberRowRight),
                       m_pFiberGap,
                       m_pPortArea,
                       m_pMainArea,
                       static_cast<QWidget*>(m_pMainAreaLeft),
                       static_cast<QWidget*>(m_pMainAreaMiddle),
                       static_cast<QWidget*>(m_pMainAreaRight),
                       m_pBackupArea,
                       static_cast<QWidget*>(m_pBackupAreaLeft),
                       static_cast<QWidget*>(m_pBackupAreaMiddle),
                       static_cast<QWidget*>(m_pBackupAreaRight),
                       static_cast<QWidget*>(m_pMainTitle),
                       static_cast<QWidget*>(m_pBackupTitle)})
        w->hide();
    for (CPortWidget* w : m_pPortWidgets) w->hide();
    for (CFiberWidget* w : m_pFiberWidgets) w->hide();
    for (CPortWidget* w : m_pMainPortWidgets) w->hide();
    for (CPortWidget* w : m_pBackupPortWidgets) w->hide();
}

void CSenderWidget::FillHeader(bool emptyTip) {
    // Offline wins over a warning: a sender that is both shows Offline.svg.
    const QString state = QString(":/Monitor/") +
                          (m_data.m_bBackupSender ? "SenderBackup/" : "SenderSrc/") +
                          (!m_data.m_bOnline   ? "Offline.svg"
                           : m_data.m_bWarning ? "Warning.svg"
                                               : "Normal.svg");
    SetPicture(m_pStateLabel, state);
    m_pStateLabel->setToolTip(m_data.m_senderTip);
    m_pStateLabel->show();
    m_pNameLabel->setText(
        ElideText(m_data.m_senderName, m_pNameLabel->width(), m_pNameLabel, Qt::ElideMiddle));
    m_pNameLabel->show();
    // The icon takes the tip as it comes, but the name keeps its previous tip when the new one is
    // empty, unless the caller passes emptyTip.
    if (!m_data.m_senderTip.isEmpty() || emptyTip) m_pNameLabel->setToolTip(m_data.m_senderTip);
    m_pSplitLine->show();
}

void CSenderWidget::FillPlainPorts() {
    SetFrame(m_pRowLeft, m_pRowMiddle, m_pRowRight, m_data.m_portRows);
    // The count comes from the data while the widget array is fixed, so ports from kPorts on get
    // no marker.
    for (int p = 0; p < qMin(m_data.m_portCount, kPorts); ++p) {
        const SMonitorItemInfo& rec = m_data.m_portInfo[p];
        CPortWidget* w = m_pPortWidgets[p];
        w->SetPrcIndex(m_data.m_senderIndex);
        w->SetIndex(rec.m_showIndex);
        w->SetActualIndex(p);
        w->SetBackup(rec.m_bBackup);
        w->SetWarning(rec.m_bWarning);
        w->SetPrcBackup(m_bPrcBackup);
        w->setToolTip(rec.m_strTip);
        w->Update();
        w->show();
    }
}

void CSenderWidget::FillFiberRow() {
    m_pFiberRow->show();
    m_pPortArea->show();
    SetFrame(m_pFiberRowLeft, m_pFiberRowMiddle, m_pFiberRowRight, 1);
    m_pFiberGap->setFixedWidth(50);
    m_pFiberGap->show();
    CModuleDataMonitoring* module = CModuleDataMonitoring::m_instance;
    const int m = module->GetShowMainFiberIndex();
    const int b = module->GetShowBackupFiberIndex();
    const bool self = m_data.IsSelfBackupDisplay();
    // The backup fibre is marked as selected only when a second area is on display. With m = 0 and
    // b = 2, the single-area view marks fibre 0 alone and the two-area views mark both.
    const bool both = self || m_data.IsInnerBackupDisplay();
    for (int f = 0; f < qMin(m_data.m_fiberCount, kFibers); ++f) {
        const SMonitorItemInfo& rec = m_data.m_fiberInfo[f];
        CFiberWidget* w = m_pFiberWidgets[f];
        w->SetPrcIndex(m_data.m_senderIndex);
        w->SetIndex(f);
        w->SetBackup(rec.m_bBackup);
        w->SetWarning(rec.m_bWarning);
        w->SetSelected(f == m || (both && f == b));
        w->SetPrcBackup(m_bPrcBackup);
        w->SetMainBackupInterval(m_data.m_fiberCount / 2);
        w->SetSelfBackupEnable(self);
        w->SetInnerBackupEnable(m_data.m_bInnerBackup);
        w->setToolTip(rec.m_strTip);
        w->Update();
        w->show();
    }
}

// The record picks the entry of m_portInfo, while the other numbers tell the marker which port and
// fibre it stands for. Record and marker differ for self-backup ports, see FillBackupArea. A
// record outside 0 to kPorts - 1 leaves the marker as it was, which after the usual hiding means
// unseen.
void CSenderWidget::FillAreaMarker(CPortWidget* w, int j, int record, int actual, int fiber,
                                   bool fiberBackup, bool selfBackup) {
    if (record < 0 || record >= kPorts) return;
    const SMonitorItemInfo& rec = m_data.m_portInfo[record];
    w->SetPrcIndex(m_data.m_senderIndex);
    w->SetIndex(j);
    w->SetFiberIndex(fiber);
    w->SetFiberBackup(fiberBackup);
    w->SetActualIndex(actual);
    w->SetBackup(rec.m_bBackup);
    w->SetWarning(rec.m_bWarning);
    w->SetPrcBackup(m_bPrcBackup);
    w->SetSelfBackupEnable(selfBackup);
    w->setToolTip(rec.m_strTip);
    w->Update();
    w->show();
}

void CSenderWidget::FillMainArea() {
    const int P = m_data.m_fiberPortCount;
    const int M = CModuleDataMonitoring::m_instance->GetShowMainFiberIndex();
    const bool self = m_data.IsSelfBackupDisplay();
    const bool inner = m_data.IsInnerBackupDisplay();
    if (P <= 0) return;
    // In the single-area view a negative index means no fibre is chosen, and the title and markers
    // stay hidden.
    if (!self && !inner && M < 0) return;
    m_pMainTitle->setText((self ? tr("主光口%1") : tr("光口%1")).arg(M + 1));
    m_pMainTitle->setMinimumWidth(self || inner ? 100 : 0);
    m_pMainTitle->show();
    for (int j = 0; j < P; ++j) {
        // Ports are numbered fibre by fibre. With 8 ports per fibre and fibre 1 chosen, j runs
        // from 0 to 7 and k from 8 to 15; here k is both the marker and the record.
        const int k = P * M + j;
        if (!self && !inner && k >= m_data.m_portCount) break;
        if (k < 0 || k >= kArea) continue;
        FillAreaMarker(m_pMainPortWidgets[k], j, k, k, M, false,
                       !inner && m_data.m_bLineSelfBackup);
    }
}

void CSenderWidget::FillBackupArea() {
    const int P = m_data.m_fiberPortCount;
    const bool self = m_data.IsSelfBackupDisplay();
    if (P <= 0 || (!self && !m_data.IsInnerBackupDisplay())) return;
    const int B = CModuleDataMonitoring::m_instance->GetShowBackupFiberIndex();
    const int half = m_data.m_fiberCount / 2;
    // In self backup the second half of the fibres counts from 1 again: with 4 fibres, index 3 is
    // titled 3 - 2 + 1 = 2. In inner backup the fibre keeps its own number, which would be 4.
    m_pBackupTitle->setText(self ? tr("备光口%1").arg(B - half + 1) : tr("光口%1").arg(B + 1));
    m_pBackupTitle->setMinimumWidth(100);
    m_pBackupTitle->show();
    for (int j = 0; j < P; ++j) {
        // In self backup the markers count from the start of the backup half, while the records
        // keep the full port number. With 4 fibres of 8 ports and B = 3, markers 8 to 15 show
        // records 24 to 31. In inner backup both are P * B + j.
        const int marker = self ? (B - half) * P + j : P * B + j;
        if (marker < 0 || marker >= kArea) continue;
        FillAreaMarker(m_pBackupPortWidgets[marker], j, P * B + j, marker, B, self,
                       self && m_data.m_bLineSelfBackup);
    }
}

// Expects SetControlInvisible to have run just before, since it only fills and shows and never
// hides.
void CSenderWidget::SetControlStatus() {
    FillHeader(false);
    if (!m_data.m_bFiberMode) {
        if (m_data.m_portRows > 0) FillPlainPorts();
        return;
    }
    FillFiberRow();
    if (m_data.m_fiberPortCount <= 0) return;
    const bool twoAreas = m_data.IsSelfBackupDisplay() || m_data.IsInnerBackupDisplay();
    m_pMainArea->show();
    SetFrame(m_pMainAreaLeft, m_pMainAreaMiddle, m_pMainAreaRight, 1);
    FillMainArea();
    if (!twoAreas) return;
    m_pBackupArea->show();
    SetFrame(m_pBackupAreaLeft, m_pBackupAreaMiddle, m_pBackupAreaRight, 1);
    FillBackupArea();
}

// A strip refreshed before the view sized it (on its first show) was laid
// out at its size then; the width it is given spreads its outputs anew.
void CSenderWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Three cases need nothing: Apply is at work and checks the width itself, no sender has been
    // laid out yet, or only the height changed. Otherwise Apply finds the new width in its key and
    // lays out the data at hand again.
    if (m_bApplying || m_lastSenderIndex == -1 || width() - 1 == m_lastWidth) return;
    Apply(m_lastSenderIndex);
    emit ShowLine();  // the ports moved under the cable lines
}

void CSenderWidget::SetControlLayout() {
    const int n = m_data.m_bFiberMode ? m_data.m_fiberCount : m_data.m_portCount;
    // Few outputs get wide side margins and many get narrow ones, but never below 10: 16 outputs
    // give 34, 48 give 10.
    const int m = qMax(50 - n, 10);
    // N is both the name's maximum width and the share of its column; a short name still counts as
    // 80 and a long one stops at 180.
    const int N =
        qBound(80, m_pNameLabel->fontMetrics().boundingRect(m_pNameLabel->text()).width(), 180);
    m_pNameLabel->setMaximumWidth(N);
    const int W = width() - 1;
    // The header takes columns 0 to 2, which is why the outputs start at column 3. It spans the
    // rows so that it stands centred beside them.
    const auto addHeader = [&](QGridLayout* grid, int span) {
        grid->addWidget(m_pStateLabel, 0, 0, span, 1, Qt::AlignCenter);
        grid->addWidget(m_pNameLabel, 0, 1, span, 1, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(m_pSplitLine, 0, 2, span, 1, Qt::AlignCenter);
        grid->setColumnStretch(0, 50);
        grid->setColumnStretch(1, N);
        grid->setColumnStretch(2, 30);
    };
    // The layout attaches itself to the widget passed as on, so ClearControlLayout must have
    // removed the former one. The stretch of 1, 200 and 1 leaves nearly all spare width to the
    // middle piece, whose picture scales.
    const auto frameRow = [&](QWidget* on, CCustomLabel* l, CCustomLabel* mid, CCustomLabel* r,
                              int left, int right) {
        auto* row = new QHBoxLayout(on);
        row->setContentsMargins(left, 3, right, 3);
        row->setSpacing(0);
        row->addWidget(l, 1);
        row->addWidget(mid, 200);
        row->addWidget(r, 1);
        return row;
    };

    if (!m_data.m_bFiberMode) {
        m_pRowLayout = frameRow(this, m_pRowLeft, m_pRowMiddle, m_pRowRight, m, m);
        auto* grid = new QGridLayout(m_pRowMiddle);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(0);
        const int rows = m_data.m_portRows;
        addHeader(grid, qMax(2, rows));
        // A sender without ports has no rows to spread its markers over.
        const int Q = rows > 0 ? m_data.m_portCount / rows : 0;
        // Q is the number of ports in a row. With 16 ports in 2 rows Q is 8, so port 9 goes to row
        // 1, column 9 % 8 + 3 = 4. A single row spans two grid rows, as the header does. The test
        // on Q keeps the divisions from running with zero.
        for (int p = 0; Q > 0 && p < qMin(m_data.m_portCount, kPorts); ++p)
            grid->addWidget(m_pPortWidgets[p], p / Q, p % Q + 3, rows == 1 ? 2 : 1, 1,
                            Qt::AlignCenter);
        // With a row count other than 1, 2 or 4 the strip keeps the height it had.
        if (rows == 1) setFixedHeight(44);
        if (rows == 2) setFixedHeight(60);
        if (rows == 4) setFixedHeight(90);
        // The port columns share equally what the header leaves: with W = 800, N = 120 and Q = 8,
        // each gets 601 / 8 = 75.
        for (int c = 3; Q > 0 && c < Q + 3; ++c) grid->setColumnStretch(c, (W - N - 79) / Q);
        if (Q <= 19)
            for (int c = Q + 3; c <= 22; ++c) grid->setColumnStretch(c, 0);
        return;
    }

    setFixedHeight(88);
    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    m_pMainLayout->setSpacing(0);
    m_pFiberRowLayout =
        frameRow(m_pFiberRow, m_pFiberRowLeft, m_pFiberRowMiddle, m_pFiberRowRight, m, m);
    m_pFiberGrid = new QGridLayout(m_pFiberRowMiddle);
    m_pFiberGrid->setContentsMargins(0, 0, 0, 0);
    m_pFiberGrid->setSpacing(0);
    addHeader(m_pFiberGrid, 2);
    const bool self = m_data.IsSelfBackupDisplay();
    const int fibers = qBound(0, m_data.m_fiberCount, kFibers);
    const int half = fibers / 2;
    for (int f = 0; f < fibers; ++f) {
        // In self backup column half + 3 is kept free for the gap, so 4 fibres take columns 3, 4,
        // 6 and 7, and m_pFiberGap takes 5.
        const int column = self && f >= half ? f + 4 : f + 3;
        m_pFiberGrid->addWidget(m_pFiberWidgets[f], 0, column, 2, 1, Qt::AlignCenter);
    }
    if (self) m_pFiberGrid->addWidget(m_pFiberGap, 0, half + 3, 2, 1, Qt::AlignCenter);
    // Without fibres there is no width to share out.
    if (fibers > 0) {
        // Self backup sets aside 50 more for the gap column, 129 in place of 79. With W = 800, N =
        // 120 and 4 fibres, each gets 2 * (551 / 4) = 274 against 50 for the gap.
        const int stretch = self ? 2 * ((W - N - 129) / fibers) : (W - N - 79) / fibers;
        for (int f = 0; f < fibers; ++f)
            m_pFiberGrid->setColumnStretch(self && f >= half ? f + 4 : f + 3, stretch);
        if (self) m_pFiberGrid->setColumnStretch(half + 3, 50);
    }

    m_pPortAreaLayout = new QHBoxLayout(m_pPortArea);
    m_pPortAreaLayout->setContentsMargins(0, 0, 0, 0);
    m_pPortAreaLayout->setSpacing(0);
    const bool inner = m_data.IsInnerBackupDisplay();
    const auto area = [&](QWidget* a, CCustomLabel* l, CCustomLabel* mid, CCustomLabel* r,
                          QLabel* title, CPortWidget** markers, int left, int right, int inner3,
                          int count, QHBoxLayout*& outer, QVBoxLayout*& vbox, QHBoxLayout*& ports) {
        outer = frameRow(a, l, mid, r, left, right);
        vbox = new QVBoxLayout(mid);
        vbox->setSpacing(0);
        vbox->setContentsMargins(0, inner3, 0, inner3);
        vbox->addWidget(title);
        ports = new QHBoxLayout;
        ports->setContentsMargins(0, 0, 0, 0);
        ports->setSpacing(0);
        // Markers of all fibres join the layout, but the fill methods show only those of the
        // chosen one, and a Qt box layout gives hidden widgets no room. Another fibre can
        // therefore be shown without a new layout.
        for (int p = 0; p < qBound(0, count, kArea); ++p) ports->addWidget(markers[p]);
        vbox->addLayout(ports);
        m_pPortAreaLayout->addWidget(a);
    };
    if (!self && !inner) {
        area(m_pMainArea, m_pMainAreaLeft, m_pMainAreaMiddle, m_pMainAreaRight, m_pMainTitle,
             m_pMainPortWidgets, m, m, 0, m_data.m_portCount, m_pMainAreaLayout, m_pMainAreaVLayout,
             m_pMainPortLayout);
    } else {
        // In self backup the areas split the ports, so 32 ports give 16 markers each and the
        // backup ones count from 0 again. In inner backup the marker number is the port number, so
        // both areas need the full count.
        const int count = self ? m_data.m_portCount / 2 : m_data.m_portCount;
        area(m_pMainArea, m_pMainAreaLeft, m_pMainAreaMiddle, m_pMainAreaRight, m_pMainTitle,
             m_pMainPortWidgets, m, 3, 3, count, m_pMainAreaLayout, m_pMainAreaVLayout,
             m_pMainPortLayout);
        area(m_pBackupArea, m_pBackupAreaLeft, m_pBackupAreaMiddle, m_pBackupAreaRight,
             m_pBackupTitle, m_pBackupPortWidgets, 3, m, 3, count, m_pBackupAreaLayout,
             m_pBackupAreaVLayout, m_pBackupPortLayout);
    }
    // A backup sender is drawn the other way up, with its ports above the fibres.
    if (m_data.m_bBackupSender) {
        m_pMainLayout->addWidget(m_pPortArea);
        m_pMainLayout->addWidget(m_pFiberRow);
    } else {
        m_pMainLayout->addWidget(m_pFiberRow);
        m_pMainLayout->addWidget(m_pPortArea);
    }
}

// Redoes the strip except for the two port areas, so that the caller decides which of them to
// refill. It builds no layout and relies on the one from Apply.
void CSenderWidget::RefreshSenderWidget() {
    for (QWidget* w :
         {static_cast<QWidget*>(m_pStateLabel), static_cast<QWidget*>(m_pNameLabel),
          static_cast<QWidget*>(m_pSplitLine), static_cast<QWidget*>(m_pRowLeft),
          static_cast<QWidget*>(m_pRowMiddle), static_cast<QWidget*>(m_pRowRight), m_pFiberRow,
          static_cast<QWidget*>(m_pFiberRowLeft), static_cast<QWidget*>(m_pFiberRowMiddle),
          static_cast<QWidget*>(m_pFiberRowRight), m_pFiberGap})
        w->hide();
    for (CPortWidget* w : m_pPortWidgets) w->hide();
    for (CFiberWidget* w : m_pFiberWidgets) w->hide();
    FillHeader(m_data.m_bFiberMode);
    if (!m_data.m_bFiberMode) {
        if (m_data.m_portRows > 0) FillPlainPorts();
        return;
    }
    FillFiberRow();
}

// The old markers are hidden first because the chosen fibre may have changed and the fill shows
// only the new fibre's ports. The frame around them is not touched.
void CSenderWidget::RefreshMainFiberArea() {
    for (CPortWidget* w : m_pMainPortWidgets) w->hide();
    FillMainArea();
}

void CSenderWidget::RefreshBackupFiberArea() {
    for (CPortWidget* w : m_pBackupPortWidgets) w->hide();
    FillBackupArea();
}

// The reload comes first, since the fill methods read m_data. The main area is left out so that
// the marker under the mouse is not hidden and shown again. ShowLine goes out last, when the other
// markers are up to date.
void CSenderWidget::MainAreaHovered() {
    m_data.UpdateInfo(m_lastSenderIndex);
    RefreshSenderWidget();
    RefreshBackupFiberArea();
    emit ShowLine();
}

// The mirror of MainAreaHovered: the main area is refilled and the hovered backup area is left
// alone.
void CSenderWidget::BackupAreaHovered() {
    m_data.UpdateInfo(m_lastSenderIndex);
    RefreshSenderWidget();
    RefreshMainFiberArea();
    emit ShowLine();
}

// The new choice is not drawn here; the redraw is up to whoever receives RefreshFiber.
void CSenderWidget::ExchangeFiberSelected() {
    emit RefreshFiber();
}

void CSenderWidget::enterEvent(QEvent* event) {
    QWidget::enterEvent(event);
}

void CSenderWidget::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    CModuleDataMonitoring* module = CModuleDataMonitoring::m_instance;
    // With no line on show there is nothing to reset, and the listeners are spared a signal.
    if (!module->GetShowLineInfo().bShowLine) return;
    module->SetShowLineInfo(SShowLineInfo());
    emit ShowLine();
}

// Gives the point in global coordinates, so that it can be compared with points from other
// widgets. On false, out is left as it was.
bool CSenderWidget::GetPortPosition(int p, QPoint& out) {
    if (p < 0 || p >= m_data.m_portCount) return false;
    const auto from = [&](CPortWidget* w) {
        if (!w) return false;
        const QPoint at = w->GetLinePoint();
        // A marker reports (-1, -1) when it has no point to offer.
        if (at == QPoint(-1, -1)) return false;
        out = w->mapToGlobal(at);
        return true;
    };
    const auto area = [&](CPortWidget** markers, int k) -> CPortWidget* {
        return k >= 0 && k < kArea ? markers[k] : nullptr;
    };
    if (!m_data.m_bFiberMode) return p < kPorts && from(m_pPortWidgets[p]);
    if (m_data.IsSelfBackupDisplay()) {
        // Follows the numbering of FillBackupArea: with 32 ports, port 24 lies past the half of 16
        // and so has backup marker 24 - 16 = 8.
        const int half = m_data.m_portCount / 2;
        return p < half ? from(area(m_pMainPortWidgets, p))
                        : from(area(m_pBackupPortWidgets, p - half));
    }
    if (m_data.IsInnerBackupDisplay()) {
        int otherSender = -1, otherPort = -1;
        bool isBackup = false;
        const bool matched =
            g_pProjectData && g_pProjectData->MatchSrcBackup(m_data.m_senderIndex, p, otherSender,
                                                             otherPort, isBackup);
        // The partner's marker is on the other strip; this one has no point for it.
        if (matched && otherSender != m_data.m_senderIndex) return false;
        const int P = m_data.m_fiberPortCount;
        // If the partner is on the same fibre, only the main area is asked: with P = 8, ports 3
        // and 7 both give 0. Otherwise the main area comes first, and the backup area is tried
        // only when that yields no point.
        if (matched && P > 0 && p / P == otherPort / P) return from(area(m_pMainPortWidgets, p));
        return from(area(m_pMainPortWidgets, p)) || from(area(m_pBackupPortWidgets, p));
    }
    return from(area(m_pMainPortWidgets, p));
}
