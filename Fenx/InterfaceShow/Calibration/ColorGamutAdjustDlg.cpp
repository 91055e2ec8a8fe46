/*
 * Shows three chromaticity sets (original, target, real) as tables and as groups on a chart, and
 * turns edits of them into correction coefficients. The constructor builds widgets, reads one
 * receiver's original gamut and coefficients, then fills the views. After that, table edits, chart
 * drags, standard gamut buttons and lock switches change the sets and call CalculateCoef where
 * chromaticity is involved, while the coefficient boxes work the other way, through RealFromCoef.
 * The sets and m_curCoef are the shared state that the tables, chart and boxes are redrawn from.
 * m_bRefreshing and m_bSettingCoef keep those redraws from being taken for user input.
 */
#include "ColorGamutAdjustDlg.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "CalibrationGlobal.h"
#include "ChromaticityDlgWnd.h"
#include "CustomFont.h"
#include "CustomGroupBox.h"
#include "CustomLabel.h"
#include "CustomSwitchButton.h"
#include "CustomTableView.h"
#include "GamutMapping.h"
#include "IColorBrightLogic.h"
#include "IReceiverLogic.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"
#include "Tile.h"
#include "TileSet.h"

using namespace calibration;

namespace {
// These keys name the original, target and real groups on the chart. The chart hands the same key
// back as batchIndex in ChangeWndPosition, so adding, looking up and dragging must all use these
// constants.
constexpr int kOriKey = 0;
constexpr int kDestKey = 16;
constexpr int kRealKey = 256;
constexpr int kChartWidth = 450;
constexpr int kChartHeight = 500;
// The first nine values are a 3x3 unit matrix in the row order of the coefficient boxes (Rr, Rg,
// Rb, Gr and so on). It is the starting point when no receiver supplies coefficients.
const float kIdentity[10] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1};

// Columns 1, 2, 3 and 7 of the tables hold red, green, blue and white.
int ColumnOf(int colour) {
    return colour < 3 ? colour + 1 : 7;
}

// The corner text arrives as an untranslated source string that the caller has marked with
// QT_TRANSLATE_NOOP, and is looked up here at run time. The context name must match the one in the
// marks, or the lookup finds no translation.
QStringList ColumnTitles(const char* corner) {
    return {QCoreApplication::translate("CColorGamutAdjustDlg", corner),
            QCoreApplication::translate("CColorGamutAdjustDlg", "红"),
            QCoreApplication::translate("CColorGamutAdjustDlg", "绿"),
            QCoreApplication::translate("CColorGamutAdjustDlg", "蓝"),
            QCoreApplication::translate("CColorGamutAdjustDlg", "青"),
            QCoreApplication::translate("CColorGamutAdjustDlg", "品红"),
            QCoreApplication::translate("CColorGamutAdjustDlg", "黄"),
            QCoreApplication::translate("CColorGamutAdjustDlg", "白")};
}

// Title cells keep the table's font unless their text is wider than the
// column's even share; such a text gets a smaller font that fits.
void FitTitleCells(CCustomTableView* t) {
    // Hidden columns take no width, so only visible ones are counted. Column visibility and table
    // width therefore have to be set before this function runs, as RefreshControl does.
    QStandardItemModel* model = t->GetModel();
    int visible = 0;
    for (int c = 0; c < model->columnCount(); ++c) visible += t->isColumnHidden(c) ? 0 : 1;
    if (visible < 1) return;
    // The style sheet's font applies only once the widget is polished; measuring earlier could use
    // the wrong font.
    t->ensurePolished();
    const QFont font = t->font();
    const QFontMetrics fm(font);
    // A row title longer than an even share (a translation) widens its
    // column when the value columns keep room for a value; the others share
    // what is left.
    const int inside = t->width() - 2 * t->frameWidth();
    // The widest text of column 0, corner included, plus a margin of 10 pixels.
    int title = 0;
    for (int r = 0; r < model->rowCount(); ++r)
        if (QStandardItem* item = model->item(r, 0))
            title = std::max(title, fm.horizontalAdvance(item->text()) + 10);
    // The least width a value column needs: a four-decimal number or the widest visible title,
    // whichever is larger.
    int value = fm.horizontalAdvance(QStringLiteral("0.0000")) + 10;
    for (int c = 1; c < model->columnCount(); ++c)
        if (QStandardItem* item = model->item(0, c); item && !t->isColumnHidden(c))
            value = std::max(value, fm.horizontalAdvance(item->text()) + 10);
    QHeaderView* header = t->horizontalHeader();
    // For example, with 398 pixels inside, 8 visible columns, a title of 70 and a value width of
    // 45, the even share is 49. The title exceeds it, and 70 + 7 * 45 = 385 still fits, so column
    // 0 is fixed at 70 and the others get 328 / 7 = 46 each. With a value width of 50 the sum
    // would be 420, and all columns would stay even.
    const bool widen =
        visible > 1 && title > inside / visible && title + (visible - 1) * value <= inside;
    // The mode is set on each call, so a column widened earlier goes back to stretching once its
    // title fits the even share.
    header->setSectionResizeMode(0, widen ? QHeaderView::Fixed : QHeaderView::Stretch);
    if (widen) header->resizeSection(0, title);
    const int room = (widen ? (inside - title) / (visible - 1) : t->width() / visible) - 8;
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            QStandardItem* item = model->item(r, c);
            // Only the title row and the title column are fitted; value cells keep their font.
            if ((r != 0 && c != 0) || !item) continue;
            const int need = fm.horizontalAdvance(item->text());
            if (need <= (widen && c == 0 ? title - 8 : room)) {
                // Clearing the role drops a smaller font left by an earlier call, for instance
                // when hiding columns has since made the share wider.
                item->setData(QVariant(), Qt::FontRole);
                continue;
            }
            QFont smaller = font;
            // The size shrinks in proportion to the lack of room: 12 pixels with 90 needed and 72
            // available gives 12 * 72 / 90 = 9. Nine is also the floor, so a much longer text can
            // still be wider than its cell.
            smaller.setPixelSize(std::max(9, QFontInfo(font).pixelSize() * room / need));
            item->setFont(smaller);
        }
    }
}

QString Fixed4(float v) {
    return QString::number(double(v), 'f', 4);
}

// Writes the display text alone, so other roles of the item, such as a title font, survive. A
// missing model or item is skipped silently.
void SetCell(QStandardItemModel* model, int row, int column, const QString& text) {
    if (model == nullptr) return;
    if (QStandardItem* item = model->item(row, column)) item->setData(text, Qt::DisplayRole);
}

// The points go in as red, green, blue, white, the order in which RefreshCIEWnd later overwrites
// them by index.
SChromaGroupInfo Group(const CLxy& set, const QColor& colour, int pen, bool real, bool white,
                       const QString& name) {
    CPointEx<float> points[4];
    for (int c = 0; c < 4; ++c) points[c] = set.GetLxy(c).m_coord;
    return CChromaticityDlgWnd::GamutGroup(points, colour, pen, real, real, white, name);
}

void Zero(CLxy& set) {
    set.m_r = set.m_g = set.m_b = set.m_w = SLxy();
}
}  // namespace

// The order of the calls matters: the layout and the connections index the widget lists that
// InitControl fills, and the views can show real values only after GetOriAndCoff. RefreshCIEWnd is
// needed as well because the chart groups were created from sets that were still zero.
CColorGamutAdjustDlg::CColorGamutAdjustDlg(QWidget* parent) : CCustomDialog(parent, false) {
    for (CLxy* set : {&m_oriRGBW, &m_destRGBW, &m_realRGBW, &m_oriCMY, &m_destCMY, &m_realCMY})
        Zero(*set);
    std::copy(kIdentity, kIdentity + 10, m_readCoef);
    std::copy(kIdentity, kIdentity + 10, m_curCoef);
    setWindowTitle(tr("色域调整"));
    setFixedSize(1020, 580);
    InitControl();
    // The button column grows for a language with longer texts: the dialog
    // grows with it rather than squeeze the tables.
    int wider = 0;
    // A button that needs 168 pixels instead of 130 gives 38, and the dialog becomes 1058 wide.
    for (QPushButton* b : m_listPushBtn) wider = std::max(wider, b->width() - 130);
    if (wider > 0) setFixedSize(1020 + wider, 580);
    SetControlRect();
    SetControlConnect();
    GetOriAndCoff();
    RefreshControl();
    RefreshCIEWnd(false);
    // The readouts follow the opening values rather than keep the texts
    // they were built with.
    CalculateWhiteColorTmp();
    CalculatePercent();
}

CColorGamutAdjustDlg::~CColorGamutAdjustDlg() {
    // The chart is a child widget that Qt deletes after this body has run, so the pointer is still
    // valid here.
    if (m_pChromaWnd) m_pChromaWnd->ReleaseChromaData();
}

// Index 0 is the original table, 1 the target and 2 the real one, the same numbers that
// TableModifyKillFocus gets as type. Other indexes give null.
CCustomTableView* CColorGamutAdjustDlg::GetTable(int i) const {
    return i >= 0 && i < 3 ? m_pTables[i] : nullptr;
}

QStandardItemModel* CColorGamutAdjustDlg::GetModel(int i) const {
    return i >= 0 && i < 3 ? m_pModels[i] : nullptr;
}

// Other methods address these widgets by list position, so the creation order is part of the
// contract: inserting one in the middle shifts the meaning of all later indexes in the layout and
// the slots.
void CColorGamutAdjustDlg::InitControl() {
    const QString spinStyle = GetFontStyleSheet(g_doubleSpinBoxStyle, "QDoubleSpinBox", 12);
    for (int i = 0; i < 9; ++i) {
        auto* box = new QDoubleSpinBox(this);
        box->setFixedSize(70, 24);
        box->setStyleSheet(spinStyle);
        box->setRange(0, 1);
        box->setSingleStep(0.0001);
        box->setDecimals(4);
        m_listCoefEdit << box;
    }
    const QString radioStyle = GetFontStyleSheet(g_radioBtnStyle, "QRadioButton", 12);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int i = 0; i < 8; ++i) {
        const gamutmap::SStandardGamut* s = gamutmap::StandardGamut(i);
        // An index without a standard gamut becomes the custom choice. MatchStyle and RadioSlots
        // both count on that being button 7.
        auto* r = new QRadioButton(s ? QString(s->label) : tr("自定义"), this);
        r->setFixedHeight(20);
        r->setStyleSheet(radioStyle);
        group->addButton(r, i);
        m_listRadioBtn << r;
    }
    static const char* const kPush[8] = {
        QT_TRANSLATE_NOOP("CColorGamutAdjustDlg", "色度计测量..."),
        QT_TRANSLATE_NOOP("CColorGamutAdjustDlg", "导入"),
        QT_TRANSLATE_NOOP("CColorGamutAdjustDlg", "导出..."),
        QT_TRANSLATE_NOOP("CColorGamutAdjustDlg", "导入"),
        QT_TRANSLATE_NOOP("CColorGamutAdjustDlg", "导出..."),
        QT_TRANSLATE_NOOP("CColorGamutAdjustDlg", "导入"),
        QT_TRANSLATE_NOOP("CColorGamutAdjustDlg", "导出..."),
        QT_TRANSLATE_NOOP("CColorGamutAdjustDlg", "应用到校正系数")};
    const QString pushStyle = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12) +
                              "QPushButton::menu-indicator{width:0px; image:none;}";
    for (int i = 0; i < 8; ++i) {
        auto* b = new QPushButton(tr(kPush[i]), this);
        b->setStyleSheet(pushStyle);
        // 130 wide, wider where the language's text needs it.
        b->setFixedSize(FitWidth(b, 130), 25);
        m_listPushBtn << b;
    }
    static const char* const kCoefNames[9] = {"Rr", "Rg", "Rb", "Gr", "Gg", "Gb", "Br", "Bg", "Bb"};
    const QString labelStyle = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    // Label 0 shows the white point's colour temperature, 1 the target gamut's share, 2 to 10 name
    // the coefficients and 11 is the wrapping warning line that SetWarning writes.
    for (int i = 0; i < 12; ++i) {
        QString text;
        if (i == 0) text = tr("白点色温：6500");
        if (i == 1) text = tr("目标色域占比：100%");
        if (i >= 2 && i <= 10) text = kCoefNames[i - 2];
        auto* l = new CCustomLabel(text, this);
        l->setAlignment(Qt::AlignCenter);
        if (i == 11) {
            l->setFixedHeight(40);
            l->setMaximumWidth(kChartWidth);
            l->setWordWrap(true);
            l->setStyleSheet(GetFontStyleSheet(g_labelWarnStyle, "QLabel", 12));
        } else {
            l->setFixedHeight(20);
            l->setStyleSheet(labelStyle);
        }
        m_listLabel << l;
    }
    for (int i = 0; i < 7; ++i) {
        auto* s = new CCustomSwitchButton(this);
        s->setFixedSize(75, 20);
        m_listSwitchBtn << s;
    }
    m_pCoefGroupBox = new CCustomGroupBox(this);
    m_pCoefGroupBox->setFixedSize(400, 100);
    InitTables();
    InitCIEWnd();
}

// The sizes are columns by rows and include the title row and column. Each row takes 28 pixels, so
// 4, 3 and 5 rows give the fixed heights 112, 84 and 140. The target table has no luminance row:
// its row 1 is x, while row 1 of the other two is luminance.
void CColorGamutAdjustDlg::InitTables() {
    auto* ori = new CCustomTableView(
        ColumnTitles(QT_TRANSLATE_NOOP("CColorGamutAdjustDlg", "原始色域")),
        {tr("亮度"), QStringLiteral("X"), QStringLiteral("Y")}, QSize(8, 4), this);
    ori->SetCanEditRange(1, 3, 1, 3);
    ori->SetDataFormat(4, 0, 1, 0.0001);
    // The rectangle spans columns 1 to 7 of row 1, giving the luminance row a format of its own
    // apart from the chromaticity cells.
    ori->SetDataFormat(QRect(QPoint(1, 1), QPoint(7, 1)), 0, 1, 9999, 1);
    ori->setFixedHeight(112);
    auto* dest =
        new CCustomTableView(ColumnTitles(QT_TRANSLATE_NOOP("CColorGamutAdjustDlg", "目标色域")),
                             {QStringLiteral("X"), QStringLiteral("Y")}, QSize(8, 3), this);
    dest->SetCanEditRange(1, 2, 1, 7);
    dest->SetDataFormat(4, 0, 1, 0.0001);
    dest->setFixedHeight(84);
    auto* real = new CCustomTableView(
        ColumnTitles(QT_TRANSLATE_NOOP("CColorGamutAdjustDlg", "实际色域")),
        {tr("亮度"), QStringLiteral("X"), QStringLiteral("Y"), tr("同原始色")}, QSize(8, 5), this);
    real->SetCanEditRange(1, 3, 1, 7);
    real->SetDataFormat(4, 0, 1, 0.0001);
    real->SetDataFormat(QRect(QPoint(1, 1), QPoint(7, 1)), 0, 1, 9999, 1);
    real->SetNotEditItem({QPoint(1, 1), QPoint(1, 2), QPoint(1, 3)});
    real->setFixedHeight(140);
    m_pTables[0] = ori;
    m_pTables[1] = dest;
    m_pTables[2] = real;
    for (int i = 0; i < 3; ++i) m_pModels[i] = m_pTables[i]->GetModel();
}

// The groups start with the zeroed sets; what matters here is their key, colour and name.
// RefreshCIEWnd looks them up by key and fills in the points.
void CColorGamutAdjustDlg::InitCIEWnd() {
    m_pChromaWnd = new CChromaticityDlgWnd(this);
    m_pChromaWnd->SetWndType(2);
    m_pChromaWnd->setFixedSize(kChartWidth, kChartHeight);
    m_pChromaWnd->SetSize(kChartWidth, kChartHeight);
    m_pChromaWnd->SetWndData(2, kChartWidth, kChartHeight);
    m_pChromaWnd->AddChromaGroupByIndex(
        kOriKey, Group(m_oriRGBW, QColor(0, 0, 0), 1, false, true, tr("原始色域")));
    m_pChromaWnd->AddChromaGroupByIndex(
        kDestKey, Group(m_destRGBW, QColor(119, 136, 153), 2, false, false, tr("目标色域")));
    m_pChromaWnd->AddChromaGroupByIndex(
        kRealKey, Group(m_realRGBW, QColor(255, 255, 255), 1, true, true, tr("实际色域")));
}

void CColorGamutAdjustDlg::SetControlRect() {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(m_pChromaWnd);
    left->addWidget(m_listLabel[11]);
    left->addStretch();
    row->addLayout(left);

    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    // Puts a table and a column of its buttons side by side, with stretches that keep both at the
    // top left.
    const auto tableWithButtons = [this](int table, std::initializer_list<int> buttons) {
        auto* line = new QHBoxLayout;
        line->setSpacing(10);
        line->addWidget(m_pTables[table], 0, Qt::AlignTop);
        auto* column = new QVBoxLayout;
        column->setSpacing(5);
        for (int b : buttons) column->addWidget(m_listPushBtn[b]);
        column->addStretch();
        line->addLayout(column);
        line->addStretch();
        return line;
    };
    right->addLayout(tableWithButtons(0, {0, 1, 2}));
    right->addSpacing(5);
    right->addWidget(m_pTables[1], 0, Qt::AlignLeft);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(0);
    for (int i = 0; i < 8; ++i) grid->addWidget(m_listRadioBtn[i], i / 4, i % 4, Qt::AlignLeft);
    auto* gridRow = new QHBoxLayout;
    gridRow->addLayout(grid);
    gridRow->addStretch();
    right->addLayout(gridRow);
    right->addSpacing(5);
    right->addLayout(tableWithButtons(2, {3, 4}));
    // The switches lie over the real table's last row.
    right->addSpacing(-33);
    // The offsets cancel out: 33 back, 20 for the switches and 13 forward make 0, so the labels
    // below start where the table's row ends. A switch of 75 plus the spacing of 5 is 80 wide, one
    // column when five visible columns share the table's 400 evenly.
    auto* switches = new QHBoxLayout;
    switches->setSpacing(5);
    switches->addSpacing(101);
    for (CCustomSwitchButton* s : m_listSwitchBtn) switches->addWidget(s);
    switches->addStretch();
    right->addLayout(switches);
    right->addSpacing(13);
    auto* labels = new QHBoxLayout;
    labels->addWidget(m_listLabel[0]);
    labels->addStretch();
    labels->addWidget(m_listLabel[1]);
    labels->addStretch();
    right->addLayout(labels);
    right->addSpacing(5);
    auto* coefRow = new QHBoxLayout;
    coefRow->setSpacing(10);
    coefRow->addWidget(m_pCoefGroupBox);
    auto* coefButtons = new QVBoxLayout;
    coefButtons->setSpacing(5);
    for (int i = 5; i < 8; ++i) coefButtons->addWidget(m_listPushBtn[i]);
    coefButtons->addStretch();
    coefRow->addLayout(coefButtons);
    coefRow->addStretch();
    right->addLayout(coefRow);
    right->addStretch();
    row->addLayout(right);

    auto* coefGrid = new QGridLayout(m_pCoefGroupBox->GetMainView());
    coefGrid->setVerticalSpacing(5);
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) {
            // Labels and boxes run row by row in parallel lists, with the names starting at label
            // 2. For r = 1 and k = 2 this places label 7 (Gb) and box 5 in grid columns 4 and 5.
            coefGrid->addWidget(m_listLabel[2 + 3 * r + k], r, 2 * k);
            coefGrid->addWidget(m_listCoefEdit[3 * r + k], r, 2 * k + 1);
        }
    // The tables were created after the switches and would be stacked above them, covering the
    // switches where they overlap.
    for (CCustomSwitchButton* s : m_listSwitchBtn) s->raise();
}

// Each lambda carries its widget's list index, which the slots use to pick the table, coefficient,
// gamut or lock.
void CColorGamutAdjustDlg::SetControlConnect() {
    for (int t = 0; t < 3; ++t) {
        connect(
            m_pTables[t], &CCustomTableView::EditEnding, this,
            [this, t](QModelIndex index, float value) { TableModifyKillFocus(t, index, value); });
        connect(m_pTables[t], &CCustomTableView::EditBefore, this,
                [this](QModelIndex, float) { TableEditBefore(); });
    }
    connect(m_pChromaWnd, &CChromaticityDlgWnd::OnPositionChangeSignal, this,
            &CColorGamutAdjustDlg::ChangeWndPosition);
    // valueChanged also fires when the program calls setValue, which is why EditSlots tests the
    // two flags. The radio buttons use clicked, which setChecked does not emit.
    for (int i = 0; i < m_listCoefEdit.size(); ++i)
        connect(m_listCoefEdit[i], QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                [this, i](double) { EditSlots(i); });
    for (int i = 0; i < m_listRadioBtn.size(); ++i)
        connect(m_listRadioBtn[i], &QRadioButton::clicked, this, [this, i] { RadioSlots(i); });
    for (int i = 0; i < m_listPushBtn.size(); ++i)
        connect(m_listPushBtn[i], &QPushButton::clicked, this, [this, i] { PushButtonSlots(i); });
    for (int i = 0; i < m_listSwitchBtn.size(); ++i)
        connect(m_listSwitchBtn[i], &CCustomSwitchButton::checked, this,
                [this, i](bool) { SwitchButtonSlots(i); });
}

// Searches the selected senders, then their selected tiles, for the first receiver that supports
// gamut adjustment, and takes the original gamut and coefficients from that one alone, however
// many are selected. If none is found, the coefficients stay at the unit matrix and the original
// set is not read.
void CColorGamutAdjustDlg::GetOriAndCoff() {
    std::copy(kIdentity, kIdentity + 10, m_readCoef);
    bool found = false;
    if (g_pProjectData && g_pRuntimeData && g_pReceiverLogic && g_pColorBrightLogic) {
        for (int i = 0; !found && i < g_pProjectData->GetSenderCount(); ++i) {
            CSender* sender = g_pProjectData->GetSender(i);
            if (!sender || !g_pRuntimeData->IsSenderSelected(enColorBrightDlg, i)) continue;
            CTileSet all, selected;
            sender->GetTileSet(all);
            all.GetSelTileSet(selected, enColorBrightDlg);
            for (int t = 0; !found && t < selected.GetCount(); ++t) {
                const CTile* tile = selected.GetTile(t);
                if (!tile) continue;
                const int port = tile->GetPortIndex();
                const int first = tile->GetBeginRcvCnnt();
                // A tile can cover several receivers in a row: a first index of 4 and a count of 3
                // checks 4, 5 and 6. The break leaves only this loop; found ends the two outer
                // ones.
                for (int rcv = first; rcv < first + tile->GetMultiRcvsCount(); ++rcv) {
                    if (!g_pReceiverLogic->IsRcvSupportGamut(i, port, rcv)) continue;
                    g_pColorBrightLogic->GetBrightRGB(i, port, rcv, &m_oriRGBW);
                    CalRGBWorCMYBrightVal(&m_oriRGBW, &m_oriCMY, true);
                    g_pColorBrightLogic->GetCoeff(i, port, rcv, m_readCoef);
                    found = true;
                    break;
                }
            }
        }
    }
    std::copy(m_readCoef, m_readCoef + 9, m_curCoef);
    TransBXYFromOriAndCoef(true);
}

void CColorGamutAdjustDlg::mousePressEvent(QMouseEvent* event) {
    // A click on the dialog's background takes the focus from the field being edited, which ends
    // the input there.
    setFocus(Qt::OtherFocusReason);
    CCustomDialog::mousePressEvent(event);
}

void CColorGamutAdjustDlg::SetWarning(const QString& text) {
    if (m_listLabel.size() > 11) m_listLabel[11]->setText(text);
}

void CColorGamutAdjustDlg::ClearLocks() {
    std::fill(m_bLock, m_bLock + 7, false);
}

void CColorGamutAdjustDlg::RefreshControl() {
    // While this is set, EditSlots, RadioSlots and SwitchButtonSlots return at once, so filling
    // the widgets cannot change the sets or the locks.
    m_bRefreshing = true;
    for (CCustomTableView* t : m_pTables) {
        // Columns 4 to 6 are cyan, magenta and yellow. Hiding them and setting the width must come
        // before FitTitleCells, which works out its room from both.
        for (int c = 4; c <= 6; ++c) t->setColumnHidden(c, m_bRGBWOnly);
        t->setFixedWidth(400);
        FitTitleCells(t);
    }
    for (int i = 3; i <= 5; ++i) m_listSwitchBtn[i]->setVisible(!m_bRGBWOnly);
    SetOriTableData();
    SetDestTableData();
    SetRealTableData();
    MatchStyle();
    SetCoefEditVal(m_curCoef);
    m_bRefreshing = false;
}

void CColorGamutAdjustDlg::SetOriTableData() {
    for (int c = 0; c < 4; ++c) {
        const SLxy& v = m_oriRGBW.GetLxy(c);
        SChromCoordinate xy = v.m_coord;
        // PendingPoint gets a local copy, so whatever it changes affects the displayed text and
        // not the stored set.
        PendingPoint(0, c, &xy);
        SetCell(m_pModels[0], 1, ColumnOf(c), QString::number(double(v.m_lumi), 'g', 6));
        SetCell(m_pModels[0], 2, ColumnOf(c), Fixed4(xy.x()));
        SetCell(m_pModels[0], 3, ColumnOf(c), Fixed4(xy.y()));
    }
}

void CColorGamutAdjustDlg::SetDestTableData() {
    for (int c = 0; c < 4; ++c) {
        SChromCoordinate xy = m_destRGBW.GetLxy(c).m_coord;
        PendingPoint(1, c, &xy);
        SetCell(m_pModels[1], 1, ColumnOf(c), Fixed4(xy.x()));
        SetCell(m_pModels[1], 2, ColumnOf(c), Fixed4(xy.y()));
    }
}

void CColorGamutAdjustDlg::SetRealTableData() {
    for (int c = 0; c < 4; ++c) {
        const SLxy& v = m_realRGBW.GetLxy(c);
        const float l = v.m_lumi;
        // The fraction is cut off, so 812.9 shows as 812. The finite test comes first because
        // converting NaN or infinity to an integer is undefined; both show as "nan".
        SetCell(m_pModels[2], 1, ColumnOf(c),
                std::isfinite(l) ? QString::number(qint64(l), 10) : QString("nan"));
        SChromCoordinate xy = v.m_coord;
        PendingPoint(2, c, &xy);
        SetCell(m_pModels[2], 2, ColumnOf(c), Fixed4(xy.x()));
        SetCell(m_pModels[2], 3, ColumnOf(c), Fixed4(xy.y()));
    }
    // Switch order red, green, blue, cyan, magenta, yellow, white.
    static const int kLockOfSwitch[7] = {0, 1, 2, 4, 5, 6, 3};
    // The locks are stored as red, green, blue, white, cyan, magenta, yellow, so white's switch 6
    // reads lock 3 and cyan's switch 3 reads lock 4.
    for (int i = 0; i < m_listSwitchBtn.size(); ++i)
        m_listSwitchBtn[i]->setOpen(m_bLock[kLockOfSwitch[i]], true);
}

// Selects the button of the first standard gamut that the target set matches, or the custom button
// 7 if there is none. It reads m_destRGBW, so it must run after the target has changed.
void CColorGamutAdjustDlg::MatchStyle() {
    int match = 7;
    for (int i = 0; i < gamutmap::kStandardGamuts; ++i)
        if (gamutmap::MatchesStandard(m_destRGBW, i)) {
            match = i;
            break;
        }
    for (int i = 0; i < m_listRadioBtn.size(); ++i) {
        QRadioButton* r = m_listRadioBtn[i];
        const bool blocked = r->blockSignals(true);
        r->setChecked(i == match);
        r->blockSignals(blocked);
    }
}

// Without the flag, each setValue would run EditSlots and write the box's rounded, range-limited
// number back. A coefficient of 0.12344 shows as 0.1234 and one of -0.02 as 0, while m_curCoef
// keeps the full values.
void CColorGamutAdjustDlg::SetCoefEditVal(const float* values) {
    m_bSettingCoef = true;
    for (int i = 0; i < m_listCoefEdit.size(); ++i) m_listCoefEdit[i]->setValue(double(values[i]));
    m_bSettingCoef = false;
}

// Copies the sets into the chart groups in the order original, target, real. If a point is being
// edited and lies outside its group's permitted region, the whole set goes back to the coordinates
// saved by TableEditBefore.
void CColorGamutAdjustDlg::RefreshCIEWnd(bool targetEdited) {
    if (!m_pChromaWnd) return;
    CLxy* sets[3] = {&m_oriRGBW, &m_destRGBW, &m_realRGBW};
    const int keys[3] = {kOriKey, kDestKey, kRealKey};
    for (int g = 0; g < 3; ++g) {
        // Runs after the target has been checked and perhaps restored, and before the real set is
        // copied, so the chart shows the real gamut that belongs to the final target.
        if (g == 2 && targetEdited) DoTarGamutChanged(m_nEditIndex == 3);
        SChromaGroupInfo* group = m_pChromaWnd->GetChromaGroupByIndex(keys[g]);
        if (!group) {
            if (g == 0) return;
            continue;
        }
        CLxy& set = *sets[g];
        for (int c = 0; c < 4; ++c) group->SetPoint(c, set.GetLxy(c).m_coord);
        if (m_nEditIndex != -1 && !m_pChromaWnd->IsPointInRegion(group, m_nEditIndex)) {
            for (int c = 0; c < 4; ++c) {
                set.Setxy(c, m_xyBackup[g][c].x(), m_xyBackup[g][c].y(), false);
                group->SetPoint(c, set.GetLxy(c).m_coord);
            }
            // Restoring the target also puts its saved white into the real set. The real group is
            // handled next, so it picks this point up in the same pass.
            if (g == 1) m_realRGBW.Setxy(3, m_xyBackup[1][3].x(), m_xyBackup[1][3].y(), false);
        }
    }
    // A real white with x = 0 means the set has not been filled yet, so no repaint is requested.
    if (m_realRGBW.m_w.m_coord.x() != 0.0f) m_pChromaWnd->update();
}

// Saves coordinates only, not luminance. It has to run before the edit is applied, since
// RefreshCIEWnd falls back on these values.
void CColorGamutAdjustDlg::TableEditBefore() {
    const CLxy* sets[3] = {&m_oriRGBW, &m_destRGBW, &m_realRGBW};
    for (int g = 0; g < 3; ++g)
        for (int c = 0; c < 4; ++c) m_xyBackup[g][c] = sets[g]->GetLxy(c).m_coord;
}

void CColorGamutAdjustDlg::TableModifyKillFocus(int type, QModelIndex index, float fValue) {
    const int row = index.row(), column = index.column();
    if (!ChangeRGBWCMYValue(type, row, column, fValue)) return;
    CalculateWhiteColorTmp();
    CalculatePercent();
    // A luminance edit (row 1 of the original or real table) does not recalculate the
    // coefficients. Row 1 of the target table is x, so type 1 always does.
    if (!((type == 0 || type == 2) && row == 1)) CalculateCoef();
    RefreshCIEWnd(false);
    RefreshControl();
}

// The chart has already moved the point in its group; this reads it back into the matching set and
// updates whatever depends on it. bSuccessed is set only at the end, so an unknown group or a
// point index outside 0 to 3 leaves the caller's value unchanged.
void CColorGamutAdjustDlg::ChangeWndPosition(int batchIndex, int pointIndex, bool& bSuccessed) {
    SChromaGroupInfo* group =
        m_pChromaWnd ? m_pChromaWnd->GetChromaGroupByIndex(batchIndex) : nullptr;
    if (group == nullptr || pointIndex < 0 || pointIndex > 3) return;
    const CPointEx<float> p = group->Point(pointIndex);
    if (batchIndex == kDestKey) {
        m_destRGBW.Setxy(pointIndex, p.x(), p.y(), true);
        CalRGBWorCMYBrightVal(&m_destRGBW, &m_destCMY, true);
        MatchStyle();
        DoTarGamutChanged(false);
    } else {
        m_realRGBW.Setxy(pointIndex, p.x(), p.y(), true);
        CalRGBWorCMYBrightVal(&m_realRGBW, &m_realCMY, true);
    }
    CheckBLockRGBWCMY();
    // With no edit index, RefreshCIEWnd skips its region test. Otherwise it could replace the
    // dragged point with coordinates saved before an earlier table edit.
    m_nEditIndex = -1;
    RefreshCIEWnd(false);
    SetRealTableData();
    SetDestTableData();
    CalculateWhiteColorTmp();
    CalculatePercent();
    CalculateCoef();
    bSuccessed = true;
}

// Goes from coefficients to chromaticity: the real gamut is derived from the typed matrix.
// CalculateCoef is not called here, so the typed numbers are not replaced by recalculated ones.
void CColorGamutAdjustDlg::EditSlots(int nID) {
    if (m_bRefreshing || m_bSettingCoef || nID < 0 || nID > 8) return;
    m_curCoef[nID] = float(m_listCoefEdit[nID]->value());
    if (!CheckCoefValue(m_curCoef)) return;
    RealFromCoef(m_curCoef);
    CalRGBWorCMYBrightVal(&m_realRGBW, &m_realCMY, true);
    CheckBLockRGBWCMY();
    SetRealTableData();
    RefreshCIEWnd(false);
}

void CColorGamutAdjustDlg::RadioSlots(int nID) {
    if (m_bRefreshing) return;
    setFocus(Qt::OtherFocusReason);
    if (nID < 0 || nID > 7) return;
    // Button 7, custom, leaves the target coordinates as they are, but the steps below still run.
    if (nID < 7) SetStandardGamut(nID);
    DoTarGamutChanged(true);
    CheckBLockRGBWCMY();
    CalculateWhiteColorTmp();
    CalculatePercent();
    CalculateCoef();
    // Comes after CheckBLockRGBWCMY so that no lock it may have set remains, and before
    // SetRealTableData, which draws the switches from the locks.
    ClearLocks();
    RefreshCIEWnd(false);
    SetDestTableData();
    SetRealTableData();
}

void CColorGamutAdjustDlg::ToolButtonSlots(int, int) {}

// Switching a lock on copies the original coordinates of that colour into the real set. Switching
// it off only clears the flag; the point stays where it is.
void CColorGamutAdjustDlg::SwitchButtonSlots(int nID) {
    if (m_bRefreshing || nID < 0 || nID > 6) return;
    // Switch order red, green, blue, cyan, magenta, yellow, white.
    static const int kLockOfSwitch[7] = {0, 1, 2, 4, 5, 6, 3};
    const int lock = kLockOfSwitch[nID];
    m_bLock[lock] = !m_bLock[lock];
    if (!m_bLock[lock]) {
        SetRealTableData();
        return;
    }
    if (lock < 3) {
        const SChromCoordinate& o = m_oriRGBW.GetLxy(lock).m_coord;
        m_realRGBW.Setxy(lock, o.x(), o.y(), false);
        CalRGBWorCMYBrightVal(&m_realRGBW, &m_realCMY, true);
    } else if (lock == 3) {
        const SChromCoordinate& o = m_oriRGBW.m_w.m_coord;
        m_realRGBW.Setxy(3, o.x(), o.y(), false);
        // White is held in both real sets, so the copy in the cyan, magenta and yellow set has to
        // follow.
        m_realCMY.Setxy(3, o.x(), o.y(), false);
        m_listSwitchBtn[6]->setOpen(true, true);
        CalRGBWorCMYBrightVal(&m_realRGBW, &m_realCMY, false);
    } else {
        // The hidden cyan, magenta and yellow locks change nothing here.
        SetRealTableData();
        return;
    }
    RefreshCIEWnd(false);
    CalculateWhiteColorTmp();
    // Moving white leaves red, green and blue unchanged, so the gamut share is recalculated only
    // for those three.
    if (lock != 3) CalculatePercent();
    CalculateCoef();
    SetRealTableData();
}
