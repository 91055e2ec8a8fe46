/*
 * Groups the selected receiving cards into batches by their original gamut, lets the user set one
 * target gamut for all of them, and writes each batch's coefficients into its cards. The batches
 * and the target live in m_batchManagement; spin boxes and chart only display and propose values.
 * A typed value or a dragged point is tried on a copy, and ChangeTarget decides whether it becomes
 * the target. m_bUpdating must be set while code fills the spin boxes, because their signals would
 * otherwise be taken for user edits. Saving is refused while a box is marked wrong or the
 * coefficients could not be calculated.
 */
#include "BatchAdjustmentDlg.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ChromaGamutInterpolation.h"
#include "ChromaticityDlgWnd.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomProgressbar.h"
#include "HuecraftGlobal.h"
#include "IColorBrightLogic.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "PageDetect.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"
#include "Tile.h"
#include "TileSet.h"

using namespace huecraft;

namespace {
// SaveData returns this one code for every kind of failure, and its caller only tests for a value
// other than zero.
constexpr uint32_t kFailed = 0x80000008;

// Titles of the value columns and names of the colour rows.
const char* const kHeads[7] = {QT_TRANSLATE_NOOP("CBatchAdjustmentDlg", "亮度"),
                               "X",
                               "Y",
                               QT_TRANSLATE_NOOP("CBatchAdjustmentDlg", "红"),
                               QT_TRANSLATE_NOOP("CBatchAdjustmentDlg", "绿"),
                               QT_TRANSLATE_NOOP("CBatchAdjustmentDlg", "蓝"),
                               QT_TRANSLATE_NOOP("CBatchAdjustmentDlg", "白")};

// Maps a spin box to its colour row (0 to 3) and its component (0 luminance, 1 x, 2 y). Boxes 0 to
// 5 are x and y pairs of the three primaries, and 6 to 8 are white's luminance, x and y. So box 3
// is colour 1 with y, and box 7 is colour 3 with x.
void ColourOf(int index, int& colour, int& component) {
    if (index < 6) {
        colour = index / 2;
        component = index % 2 == 0 ? 1 : 2;
    } else {
        colour = 3;
        component = index - 6;
    }
}

// Builds the chart entry for one gamut. Only the target can be dragged and has its points marked;
// the batch gamuts are plain outlines for comparison.
SChromaGroupInfo Group(const CLxy& set, const QColor& colour, bool target, const QString& name) {
    SChromaGroupInfo g;
    for (int c = 0; c < 4; ++c)
        g.SetPoint(c, CPointEx<float>(set.GetLxy(c).m_coord.x(), set.GetLxy(c).m_coord.y()));
    g.bRedEditable = g.bGreenEditable = g.bBlueEditable = g.bWhiteEditable = target;
    g.cRed = uint8_t(colour.red());
    g.cGreen = uint8_t(colour.green());
    g.cBlue = uint8_t(colour.blue());
    g.nPenStyle = 1;
    g.fLineWidth = 1;
    g.bCustomColor = true;
    g.bVisible = true;
    g.bShowRed = g.bShowGreen = g.bShowBlue = g.bShowWhite = target;
    g.bRGBMode = true;
    g.bShowNote = true;
    g.strNote = name;
    return g;
}

// Even-odd test, with the polygon's own vertices counted as inside.
bool InRegion(const QList<CPointEx<float> >& region, const CPointEx<float>& p) {
    // A point moved onto a corner may miss it by a rounding error, and the crossing test below is
    // unreliable there. Hence the tolerance of 0.0001 on each axis.
    for (const CPointEx<float>& v : region)
        if (std::fabs(v.m_x - p.m_x) < 1e-4f && std::fabs(v.m_y - p.m_y) < 1e-4f) return true;
    bool inside = false;
    // The index j trails i and starts at the last vertex, so the closing edge is tested too. An
    // empty region skips the loop and counts as outside.
    for (int i = 0, j = region.size() - 1; i < region.size(); j = i++) {
        const CPointEx<float>& a = region[i];
        const CPointEx<float>& b = region[j];
        // An edge counts only if its ends lie on different sides of the point's height, which also
        // keeps the divisor from being zero. For the edge from (0, 0) to (0.4, 0.8) and the point
        // (0.1, 0.4), the crossing is at x = 0.2, to the right of the point, so inside flips.
        if ((a.m_y > p.m_y) != (b.m_y > p.m_y) &&
            p.m_x < (b.m_x - a.m_x) * (p.m_y - a.m_y) / (b.m_y - a.m_y) + a.m_x)
            inside = !inside;
    }
    return inside;
}
}  // namespace

CBatchAdjustmentDlg::CBatchAdjustmentDlg(QWidget* parent) : CCustomDialog(parent, false) {
    setFixedSize(800, 470);
    m_pCIEPolygon = new CChromaGamutInterpolation;
    // The batches must exist before InitControl, which fills the list from them. The signals are
    // connected after the list has its current row, so that first selection does not run
    // ItemChange.
    GetBatchInfo();
    InitControl();
    SetControlRect();
    SetControlConnect();
    RefreshControl();
    RefreshCIEWnd();
}

CBatchAdjustmentDlg::~CBatchAdjustmentDlg() {
    // The chart is a child widget and is destroyed only after this body has run, so its data is
    // released first. The polygon was created without a parent and must be deleted here.
    if (m_pChromaWnd) m_pChromaWnd->ReleaseChromaData();
    delete m_pCIEPolygon;
}

// Collects the selected cards of the selected senders, then sorts them into batches so that cards
// with a matching original gamut share one set of coefficients.
void CBatchAdjustmentDlg::GetBatchInfo() {
    if (!g_pProjectData || !g_pRuntimeData || !g_pColorBrightLogic) return;
    QList<SBatchRcvCardInfo> cards;
    for (int s = 0; s < g_pProjectData->GetSenderCount(); ++s) {
        CSender* sender = g_pProjectData->GetSender(s);
        if (!sender || !g_pRuntimeData->IsSenderSelected(enColorBrightDlg, s)) continue;
        CTileSet all, tiles;
        sender->GetTileSet(all);
        all.GetSelTileSet(tiles, enColorBrightDlg);
        if (tiles.GetRcvCount() <= 0 || tiles.GetCount() <= 0) continue;
        for (int t = 0; t < tiles.GetCount(); ++t) {
            const CTile* tile = tiles.GetTile(t);
            if (!tile) continue;
            for (int k = 0; k < tile->GetMultiRcvsCount(); ++k) {
                // The tile selection was already applied above, so a tile with a single card is
                // taken as it is. Only tiles with several cards need the mark on each card.
                if (tile->IsMultiRcvTile() && !tile->IsRcvSelected(k)) continue;
                cards << SBatchRcvCardInfo{tile->GetBeginRcvCnnt() + k, s, tile->GetPortIndex()};
            }
        }
    }
    for (const SBatchRcvCardInfo& card : cards) {
        CLxy ori;
        // A card whose original gamut cannot be read joins no batch, so it is neither counted nor
        // written when saving.
        if (!g_pColorBrightLogic->GetBrightRGB(card.senderIndex, card.portIndex,
                                               card.connectionIndex, &ori))
            continue;
        auto* record = new SBatchInfo;
        // The ID is the number of batches so far, so IDs run 0, 1, 2 in the order of creation. The
        // chart uses them as group keys.
        record->batchID = m_batchManagement.GetBatchCount();
        record->oriLxy = ori;
        const int found = m_batchManagement.FindBatch(record);
        // The new record serves as the search key. If a batch matches, the card joins that batch
        // and the record is dropped.
        if (found >= 0) {
            delete record;
            m_batchManagement.GetBatchInfoByIndex(found)->rcvList.push_back(card);
            continue;
        }
        record->rcvList.push_back(card);
        // Once added, the record stays with m_batchManagement and must not be deleted here. If it
        // is refused, it is still owned by this function.
        if (!m_batchManagement.AddBatchInfo(record)) delete record;
    }
    // Runs once, after every card has found its batch, because the calculation covers all batches
    // together.
    m_batchManagement.RefreshAllBatchInfo();
}

void CBatchAdjustmentDlg::InitControl() {
    setWindowTitle(tr("多批次调整"));
    const QString spinStyle = GetFontStyleSheet(g_doubleSpinBoxStyle, "QDoubleSpinBox", 12);
    for (int i = 0; i < 9; ++i) {
        auto* box = new QDoubleSpinBox(this);
        box->setFixedSize(66, 24);
        box->setStyleSheet(spinStyle);
        // Box 6 is white's luminance, a whole number from 1 to 9999. The others are coordinates
        // with four decimals: x up to 0.8 and y up to 0.9. Box 4, for example, is an x and box 5 a
        // y.
        if (i == 6) {
            box->setRange(1, 9999);
            box->setDecimals(0);
        } else {
            const bool x = i == 7 || (i < 6 && i % 2 == 0);
            box->setRange(0, x ? 0.8 : 0.9);
            box->setDecimals(4);
            box->setSingleStep(0.0001);
        }
        m_spinBoxes << box;
    }
    // Fields 0 to 11 show luminance, x and y of the batch's four colours, and 12 to 14 the target
    // luminances of the three primaries. They are disabled because these values are not typed in
    // here.
    for (int i = 0; i < 15; ++i) {
        auto* e = new QLineEdit(this);
        e->setFixedSize(66, 24);
        e->setStyleSheet(GetFontStyleSheet(g_lineEditStyle, "QLineEdit", 12));
        e->setEnabled(false);
        m_lineEdits << e;
    }
    for (int i = 0; i < 14; ++i) {
        // Two sets of seven labels: 0 to 6 for the batch frame and 7 to 13 for the target frame. X
        // and Y, at remainders 1 and 2, are shown untranslated.
        auto* l =
            new QLabel(i % 7 == 1 || i % 7 == 2 ? QString(kHeads[i % 7]) : tr(kHeads[i % 7]), this);
        l->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
        l->setAlignment(Qt::AlignCenter);
        if (i % 7 < 3) l->setFixedSize(60, 24);
        m_labels << l;
    }
    m_pBatchList = new QListWidget(this);
    m_pBatchList->setFixedWidth(115);
    m_pBatchList->setStyleSheet(
        "QListWidget{color:rgb(255,255,255);border:1px solid rgb(120,120,120);"
        "background:rgb(50,50,50);outline:none;}QListWidget::item{height:30px;}"
        "QListWidget::item:hover{background:rgba(32,64,128,128);}"
        "QListWidget::item:selected{background:rgb(32,64,128);}");
    m_pBatchList->verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    m_pBatchList->horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    // The list shows the ID plus one, so batch 0 appears as number 1.
    for (int i = 0; i < m_batchManagement.GetBatchCount(); ++i)
        m_pBatchList->addItem(
            tr("批次%1").arg(m_batchManagement.GetBatchInfoByIndex(i)->batchID + 1));
    if (m_pBatchList->count() > 0) m_pBatchList->setCurrentRow(0);
    const QString push = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    m_pAutoCalcBtn = new QPushButton(tr("自动计算"), this);
    m_pSaveBtn = new QPushButton(tr("保存到接收卡"), this);
    for (QPushButton* b : {m_pAutoCalcBtn, m_pSaveBtn}) {
        b->setStyleSheet(push);
        b->setFixedSize(FitWidth(b, 100), 24);
    }
    m_pChromaWnd = new CChromaticityDlgWnd(this);
    m_pChromaWnd->SetWndType(3);
}

void CBatchAdjustmentDlg::SetControlRect() {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    m_pChromaWnd->setFixedSize(400, 440);
    m_pChromaWnd->SetSize(400, 440);
    m_pChromaWnd->SetWndData(3, 400, 440);
    row->addWidget(m_pChromaWnd);
    auto* panel = new QWidget(this);
    panel->setFixedWidth(380);
    auto* right = new QVBoxLayout(panel);
    right->setContentsMargins(0, 5, 0, 5);
    right->setSpacing(10);
    const QString frameStyle = GetFontStyleSheet(g_labelFrameStyle, "CCustomLabel", 12);
    auto* batchFrame = new CCustomLabel(tr("批次色域"), panel);
    auto* targetFrame = new CCustomLabel(tr("目标色域"), panel);
    for (CCustomLabel* f : {batchFrame, targetFrame}) {
        f->setStyleSheet(frameStyle);
        f->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        f->setFixedHeight(210);
    }
    auto* batchRow = new QHBoxLayout(batchFrame);
    batchRow->setContentsMargins(10, 20, 10, 10);
    auto* batchGrid = new QGridLayout;
    auto* targetRow = new QHBoxLayout(targetFrame);
    targetRow->setContentsMargins(10, 20, 10, 10);
    auto* targetGrid = new QGridLayout;
    for (int k = 0; k < 3; ++k) {
        batchGrid->addWidget(m_labels[k], 0, k + 1);
        targetGrid->addWidget(m_labels[7 + k], 0, k + 1);
    }
    for (int c = 0; c < 4; ++c) {
        batchGrid->addWidget(m_labels[3 + c], c + 1, 0);
        targetGrid->addWidget(m_labels[10 + c], c + 1, 0);
        // Each colour takes three fields in a row, so y of colour 1 is field 3 * 1 + 2 = 5.
        for (int k = 0; k < 3; ++k) batchGrid->addWidget(m_lineEdits[3 * c + k], c + 1, k + 1);
    }
    // The spin boxes leave the luminance column free for the three primaries. The read-only fields
    // 12 to 14 fill those cells below.
    for (int i = 0; i < 9; ++i) {
        int c = 0, k = 0;
        ColourOf(i, c, k);
        targetGrid->addWidget(m_spinBoxes[i], c + 1, k + 1);
    }
    for (int c = 0; c < 3; ++c) targetGrid->addWidget(m_lineEdits[12 + c], c + 1, 1);
    batchRow->addLayout(batchGrid);
    batchRow->addWidget(m_pBatchList);
    targetRow->addLayout(targetGrid);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pAutoCalcBtn);
    buttons->addWidget(m_pSaveBtn);
    targetRow->addLayout(buttons);
    right->addWidget(batchFrame);
    right->addStretch();
    right->addWidget(targetFrame);
    row->addWidget(panel);

    // A longer translation widens the titles (measured now that the frames'
    // border and padding apply to them) and the colour names; the panel and
    // the dialog grow by as much as the texts, the Chinese layout stays.
    int extra = 0;
    for (int k = 0; k < 3; ++k) {
        // The same column gets the same width in both frames, so the two grids stay aligned.
        const int title = qMax(FitWidth(m_labels[k], 60), FitWidth(m_labels[7 + k], 60));
        m_labels[k]->setFixedWidth(title);
        m_labels[7 + k]->setFixedWidth(title);
        extra += qMax(0, title - 66);  // the column's boxes are 66 wide
    }
    int names = 0;
    for (int i = 0; i < m_labels.size(); ++i)
        if (i % 7 >= 3) names = qMax(names, TextGrowth(m_labels[i], kHeads[i % 7]));
    extra += names;
    // The buttons beside the target values were 100 wide.
    extra += qMax(m_pAutoCalcBtn->maximumWidth(), m_pSaveBtn->maximumWidth()) - 100;
    // For example, one title of 80 adds 14, colour names that grow by 10 add 10, and a button of
    // 120 adds 20. The extra of 44 makes the panel 424 and the dialog 844 wide, with the height
    // unchanged.
    panel->setFixedWidth(380 + extra);
    setFixedSize(800 + extra, 470);
}

void CBatchAdjustmentDlg::SetControlConnect() {
    connect(m_pChromaWnd, &CChromaticityDlgWnd::OnPositionChangeSignal, this,
            &CBatchAdjustmentDlg::ChangeWndPosition);
    connect(m_pBatchList, &QListWidget::itemSelectionChanged, this,
            &CBatchAdjustmentDlg::ItemChange);
    connect(m_pAutoCalcBtn, &QPushButton::clicked, this, [this] { PushButtonSlots(0); });
    connect(m_pSaveBtn, &QPushButton::clicked, this, [this] { PushButtonSlots(1); });
    for (int i = 0; i < 9; ++i)
        connect(m_spinBoxes[i], QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                [this, i] { EditSlots(i); });
}

// Without the flag, each setValue would run EditSlots, which would pair a new x with a y box that
// still holds the old value and try that as the target.
void CBatchAdjustmentDlg::RefreshControl() {
    m_bUpdating = true;
    SetOriginalValue();
    SetDestValue();
    m_bUpdating = false;
}

void CBatchAdjustmentDlg::SetOriginalValue() {
    SBatchInfo* batch = m_batchManagement.GetBatchInfo(m_nCurBatch);
    // With no current batch the fields keep what they show.
    if (!batch) return;
    for (int c = 0; c < 4; ++c) {
        const SLxy& v = batch->oriLxy.GetLxy(c);
        m_lineEdits[3 * c]->setText(QString::number(double(v.m_lumi), 'g', 6));
        m_lineEdits[3 * c + 1]->setText(QString::number(double(v.m_coord.x()), 'f', 4));
        m_lineEdits[3 * c + 2]->setText(QString::number(double(v.m_coord.y()), 'f', 4));
    }
}

void CBatchAdjustmentDlg::SetDestValue() {
    const CLxy* t = m_batchManagement.GetTargetInfo();
    for (int c = 0; c < 3; ++c) {
        // Cut in double: a luminance may lie beyond any integer type.
        const double lumi = double(t->GetLxy(c).m_lumi);
        m_lineEdits[12 + c]->setText(std::isnan(lumi) ? QString("nan")
                                                      : QString::number(std::trunc(lumi), 'f', 0));
        m_spinBoxes[2 * c]->setValue(double(t->GetLxy(c).m_coord.x()));
        m_spinBoxes[2 * c + 1]->setValue(double(t->GetLxy(c).m_coord.y()));
    }
    // A spin box limits and rounds what it is given, so the box can differ from the target held: a
    // luminance of 12000 is shown as 9999. Calculations therefore start from GetTargetInfo, not
    // from this box.
    m_spinBoxes[6]->setValue(double(t->GetLxy(3).m_lumi));
    m_spinBoxes[7]->setValue(double(t->GetLxy(3).m_coord.x()));
    m_spinBoxes[8]->setValue(double(t->GetLxy(3).m_coord.y()));
}

void CBatchAdjustmentDlg::RefreshCIEWnd() {
    for (int i = 0; i < m_batchManagement.GetBatchCount(); ++i) {
        SBatchInfo* b = m_batchManagement.GetBatchInfoByIndex(i);
        const SChromaGroupInfo g = Group(b->oriLxy, BatchColors[i], false, QString());
        // Setting fails while the chart has no group under this key, and then the group is added.
        // This lets the function serve both the first drawing and later refreshes.
        if (!m_pChromaWnd->SetChromaGroupByIndex(b->batchID, g))
            m_pChromaWnd->AddChromaGroupByIndex(b->batchID, g);
    }
    const SChromaGroupInfo target =
        Group(*m_batchManagement.GetTargetInfo(), BatchColors[9], true, tr("目标色域"));
    if (!m_pChromaWnd->SetChromaGroupByIndex(kTargetKey, target))
        m_pChromaWnd->AddChromaGroupByIndex(kTargetKey, target);
    // Must come after the loop, which has just given every batch the normal pen style 1. The
    // current batch stands out by style 2.
    if (SChromaGroupInfo* cur = m_pChromaWnd->GetChromaGroupByIndex(m_nCurBatch)) {
        cur->nPenStyle = 2;
        cur->fLineWidth = 1;
    }
    m_pChromaWnd->update();
}

void CBatchAdjustmentDlg::ItemChange() {
    if (m_bUpdating) return;
    // The old index is kept so that its outline can go back to the normal pen. Both lookups are
    // checked for null, since the list may have no current row.
    const int old = m_nCurBatch;
    m_nCurBatch = m_pBatchList->currentRow();
    RefreshControl();
    if (SChromaGroupInfo* g = m_pChromaWnd->GetChromaGroupByIndex(old)) {
        g->nPenStyle = 1;
        g->fLineWidth = 1;
    }
    if (SChromaGroupInfo* g = m_pChromaWnd->GetChromaGroupByIndex(m_nCurBatch)) {
        g->nPenStyle = 2;
        g->fLineWidth = 1;
    }
    m_pChromaWnd->update();
}

// Copies only the four positions into the target's chart group, so its colours, pen and note stay
// as RefreshCIEWnd set them.
void CBatchAdjustmentDlg::TargetPointsToChart() {
    SChromaGroupInfo* g = m_pChromaWnd->GetChromaGroupByIndex(kTargetKey);
    if (!g) return;
    const CLxy* t = m_batchManagement.GetTargetInfo();
    for (int c = 0; c < 4; ++c)
        g->SetPoint(c, CPointEx<float>(t->GetLxy(c).m_coord.x(), t->GetLxy(c).m_coord.y()));
}

// Drops the marks on all nine boxes. It is called once the boxes have been refilled from the
// target and no rejected entry is left in them.
void CBatchAdjustmentDlg::ClearErrors() {
    const QString style = GetFontStyleSheet(g_doubleSpinBoxStyle, "QDoubleSpinBox", 12);
    for (int i = 0; i < 9; ++i) {
        m_bEditError[i] = false;
        m_spinBoxes[i]->setStyleSheet(style);
    }
}

void CBatchAdjustmentDlg::EditSlots(int index) {
    if (m_bUpdating || index < 0 || index > 8) return;
    int c = 0, k = 0;
    ColourOf(index, c, k);
    const float v = float(m_spinBoxes[index]->value());
    // The entry is tried on a copy, so the target in use stays as it was until every check has
    // passed.
    CLxy copy = *m_batchManagement.GetTargetInfo();
    const SLxy old = copy.GetLxy(c);
    // For x or y the other coordinate is read from its box, not from the target. If a new x was
    // rejected because it only fits a new y, typing that y then tests the two together.
    uint32_t rc;
    if (k == 0)
        rc = copy.SetLxy(c, v, old.m_coord.x(), old.m_coord.y());
    else if (k == 1)
        rc = copy.SetLxy(c, old.m_lumi, v, float(m_spinBoxes[index + 1]->value()));
    else
        rc = copy.SetLxy(c, old.m_lumi, float(m_spinBoxes[index - 1]->value()), v);
    bool accepted = rc == 0;
    // Each primary must be a real colour inside the CIE polygon. White is not tested in this loop.
    for (int p = 0; accepted && p < 3; ++p) {
        const SChromCoordinate& xy = copy.GetLxy(p).m_coord;
        accepted = m_pCIEPolygon->IsPointInCIEPolygon(QPointF(xy.x(), xy.y()));
    }
    // ChangeTarget has the last word. Its third argument tells it whether the chromaticity was
    // edited (true) or only the luminance (false).
    if (accepted) accepted = m_batchManagement.ChangeTarget(c, copy.GetLxy(c), k != 0);
    if (!accepted) {
        // The box keeps the rejected entry and is marked. The flag blocks saving until an accepted
        // entry, a drag or the automatic calculation clears it.
        m_bEditError[index] = true;
        m_spinBoxes[index]->setStyleSheet(
            GetFontStyleSheet(g_doubleSpinBoxErrorStyle, "QDoubleSpinBox", 12));
        return;
    }
    const QString style = GetFontStyleSheet(g_doubleSpinBoxStyle, "QDoubleSpinBox", 12);
    m_bEditError[index] = false;
    m_spinBoxes[index]->setStyleSheet(style);
    // x and y were accepted as a pair, so the mark on the other box goes too. Box 3 clears box 2,
    // box 7 clears box 8, and the luminance box 6 has no partner.
    const int partner = k == 1 ? index + 1 : k == 2 ? index - 1 : -1;
    if (partner >= 0) {
        m_bEditError[partner] = false;
        m_spinBoxes[partner]->setStyleSheet(style);
    }
    TargetPointsToChart();
    m_pChromaWnd->update();
}

void CBatchAdjustmentDlg::ChangeWndPosition(int group, int point, bool& accepted) {
    // The answer is no until the very end, so every early return tells the chart that the drag was
    // refused.
    accepted = false;
    if (m_bUpdating || group != kTargetKey || point < 0 || point > 3) return;
    SChromaGroupInfo* g = m_pChromaWnd->GetChromaGroupByIndex(kTargetKey);
    if (!g) return;
    CLxy copy = *m_batchManagement.GetTargetInfo();
    if (point == 3) {
        // The chart group already holds the dragged position, so it is the input here while the
        // target still has the old point.
        copy.Setxy(3, SChromCoordinate(g->fWhiteX, g->fWhiteY));
        if (!m_batchManagement.ChangeTarget(3, copy.GetLxy(3), true)) {
            m_pChromaWnd->SetNearstPoint(QPointF(0, 0));
            return;
        }
        TargetPointsToChart();
    } else {
        QList<CPointEx<float> > region;
        // The region bounds where the primaries may go. A point outside it is first replaced by a
        // near one, so a drag past the border still has an effect.
        m_batchManagement.GetTargetArray(region);
        CPointEx<float> p = g->Point(point);
        if (!InRegion(region, p)) m_pChromaWnd->GetFeasibleRegionNearstPoint2(region, p);
        g->SetPoint(point, p);
        const CPointEx<float> w = g->Point(3);
        bool onCorner = false;
        for (int c = 0; c < 3; ++c)
            onCorner = onCorner || (std::fabs(g->Point(c).m_x - w.m_x) < 1e-4f &&
                                    std::fabs(g->Point(c).m_y - w.m_y) < 1e-4f);
        QList<CPointEx<float> > triangle = {g->Point(0), g->Point(1), g->Point(2)};
        // White must stay inside the triangle of the three primaries, or it could not be mixed
        // from them. If the drag leaves it outside, the moved corner is corrected, not white.
        if (!onCorner && !InRegion(triangle, w)) {
            // Picks the two corners that are not being dragged: 1 and 2 for point 0, 0 and 2 for
            // point 1, 0 and 1 for point 2.
            const int o1 = point == 0 ? 1 : 0;
            const int o2 = point == 2 ? 1 : 2;
            if (m_pChromaWnd->GetNearestPoint2(w, g->Point(point), g->Point(o1), g->Point(o2), p))
                g->SetPoint(point, p);
        }
        // The correction for white may have pushed the point out of the region again, so the
        // region is checked a second time before the point is offered to the target.
        if (!InRegion(region, p)) m_pChromaWnd->GetFeasibleRegionNearstPoint(region, p);
        copy.Setxy(point, SChromCoordinate(p.m_x, p.m_y));
        if (!m_batchManagement.ChangeTarget(point, copy.GetLxy(point), true)) {
            m_pChromaWnd->SetNearstPoint(QPointF(p.m_x, p.m_y));
            return;
        }
        // The chart takes the point back from the target, so it shows what was stored even if that
        // differs from what was offered.
        const SChromCoordinate& xy = m_batchManagement.GetTargetInfo()->GetLxy(point).m_coord;
        g->SetPoint(point, CPointEx<float>(xy.x(), xy.y()));
    }
    m_bUpdating = true;
    SetDestValue();
    m_bUpdating = false;
    // All nine boxes now show the accepted target, so marks left from earlier typing no longer
    // apply.
    ClearErrors();
    accepted = true;
}

uint32_t CBatchAdjustmentDlg::SaveData(SBatchInfo* batch, int sender, int port, int receiver,
                                       CCustomProgressbar* bar) {
    // A missing batch means there is nothing to write, which counts as success.
    if (!batch) return 0;
    // The batch's own coefficients are limited to 0 to 1. Repeating this for each card of the
    // batch changes nothing further.
    for (int i = 0; i < 9; ++i) batch->coef[i] = std::clamp(batch->coef[i], 0.0f, 1.0f);
    // The sender is detected anew for every card, so a connection lost during a long save is
    // noticed at the next card and not only at the end.
    if (!g_pSenderLogic ||
        DetectBesideBar(g_pSenderLogic, {SPageDetect::One(sender)}, this, bar)[0] != 0)
        return kFailed;
    // The receiver index counts from zero, so index 3 needs at least four cards on the port.
    if (!g_pReceiverLogic || g_pReceiverLogic->GetRcvCount(sender, port) <= receiver)
        return kFailed;
    if (!g_pColorBrightLogic ||
        !g_pColorBrightLogic->SaveGamutCoefData(sender, port, receiver, batch->coef.coef))
        return kFailed;
    return 0;
}

void CBatchAdjustmentDlg::PushButtonSlots(int button) {
    if (m_bUpdating) return;
    if (button == 0) {
        // Recalculates the batches and then brings chart and boxes in line with the resulting
        // target. Rejected entries are overwritten, so their marks are cleared as well.
        m_batchManagement.RefreshAllBatchInfo();
        TargetPointsToChart();
        m_bUpdating = true;
        SetDestValue();
        m_bUpdating = false;
        ClearErrors();
        m_pChromaWnd->update();
        return;
    }
    if (button != 1) return;
    // Also when the automatic calculation failed: the batches then hold no
    // coefficients for the target shown.
    bool refused = m_batchManagement.IsCoefFailed();
    // One box with a rejected entry is enough to refuse, because the screen would then show a
    // target other than the one the coefficients were made for.
    for (bool e : m_bEditError) refused = refused || e;
    if (refused) {
        Inform(this, tr("应用失败，重新设定目标色域。"));
        return;
    }
    CCustomProgressbar bar(this, false);
    bar.setLabelText(tr("保存..."));
    // The progress is counted in cards, not batches, so a large batch moves the bar further than a
    // small one.
    int total = 0;
    for (int i = 0; i < m_batchManagement.GetBatchCount(); ++i)
        total += int(m_batchManagement.GetBatchInfoByIndex(i)->rcvList.size());
    bar.SetValue(2);
    bar.SetValue(5);
    bool failed = false;
    int written = 0;
    for (int n = 0; n < m_batchManagement.GetBatchCount(); ++n) {
        SBatchInfo* batch = m_batchManagement.GetBatchInfo(n);
        if (!batch) continue;
        for (const SBatchRcvCardInfo& card : batch->rcvList) {
            if (SaveData(batch, card.senderIndex, card.portIndex, card.connectionIndex, &bar) !=
                0) {
                failed = true;
                // Leaves only the current batch. The next batches are still tried, and failed
                // stays set, so the final message reports the failure.
                break;
            }
            ++written;
            // Runs from 5 to 95: after the second of four cards it shows 50. The factor 90.0 keeps
            // the division from being an integer one, and total cannot be zero inside this loop.
            bar.SetValue(int(std::lround(5.0 + 90.0 * written / total)));
        }
    }
    // Called after failed writes too, since some cards may already hold new coefficients.
    if (g_pColorBrightLogic) g_pColorBrightLogic->LoadRcvFlashBase(-1, -1, -1);
    bar.End();
    // With no batch there was nothing to write, which is no success.
    if (total == 0)
        Inform(this, tr("没有可保存的接收卡。"));
    else
        Inform(this, failed ? tr("保存失败。") : tr("保存成功。"));
}
