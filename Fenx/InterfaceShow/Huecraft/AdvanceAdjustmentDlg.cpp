/*
 * Shows the original, target and real gamuts in three tables and a chart, next to the coefficient
 * boxes, and keeps all of them in line with the state inherited from the calculation class. The
 * constructor creates the widgets, lays them out, loads a card and then fills the display, in that
 * order, because each step uses what the one before made. The base class calls back into the
 * display methods here after an edit. Widgets live in lists and are found by index, so creation
 * order, layout and the index tables must change together.
 */
#include "AdvanceAdjustmentDlg.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "ChromaticityDlgWnd.h"
#include "ConfigData.h"
#include "CustomFont.h"
#include "CustomGroupBox.h"
#include "CustomLabel.h"
#include "CustomSwitchButton.h"
#include "CustomTableView.h"
#include "GamutCoef.h"
#include "HuecraftGlobal.h"
#include "StyleSheetDefine.h"

using namespace huecraft;

namespace {
// Keys under which the three gamuts are added to the chart in InitControl and looked up again in
// RefreshCIEWnd.
constexpr int kOriKey = 0;
constexpr int kDestKey = 16;
constexpr int kRealKey = 256;
constexpr int kChartWidth = 450;
constexpr int kChartHeight = 500;
// The tables' columns share 400 (or 640) pixels: 80 each; a cell's text
// keeps this much room beside it.
constexpr int kColumnWidth = 80;
constexpr int kCellPadding = 12;

// Row by row, in the order of the coefficient boxes: name i belongs to box i and to label i + 2.
const char* const kCoefNames[9] = {"Rr", "Rg", "Rb", "Gr", "Gg", "Gb", "Br", "Bg", "Bb"};

// The order fixes the column numbers used throughout: 1 to 3 red, green, blue, 4 to 6 cyan,
// magenta, yellow, and 7 white. ColumnOf and the hidden columns of RGB mode rely on it.
QStringList ColourTitles(const QString& first) {
    return {first,
            QCoreApplication::translate("CAdvanceAdjustmentDlg", "红"),
            QCoreApplication::translate("CAdvanceAdjustmentDlg", "绿"),
            QCoreApplication::translate("CAdvanceAdjustmentDlg", "蓝"),
            QCoreApplication::translate("CAdvanceAdjustmentDlg", "青"),
            QCoreApplication::translate("CAdvanceAdjustmentDlg", "品红"),
            QCoreApplication::translate("CAdvanceAdjustmentDlg", "黄"),
            QCoreApplication::translate("CAdvanceAdjustmentDlg", "白")};
}

const QString kTableStyle =
    "QTableView{font-family:Arial;font-size:12px;color:rgb(255,255,255);"
    "background:rgb(78,78,78);outline:none;border:1px solid rgb(20,20,20);"
    "border-bottom:none;border-right:none;gridline-color:rgb(20,20,20);}"
    "QTableView:disabled{color:rgb(150,150,150);}"
    "QTableCornerButton::section{background:transparent;color:transparent;}"
    "QHeaderView::section{background:transparent;color:transparent;}";

// Six significant digits, so 1234.5 stays as it is but 1234567 appears as 1.23457e+06.
QString General(float v) {
    return QString::asprintf("%g", double(v));
}

QString Fixed4(float v) {
    // SetRealTableData compares the cell text with exactly this spelling to lock the cell, so both
    // must change together.
    if (std::isnan(v)) return "nan";
    return QString::number(double(v), 'f', 4);
}

// The whole part of a luminance; a value read from a file may lie beyond any
// integer type, where a conversion is undefined.
QString Whole(float v) {
    if (std::isnan(v)) return "nan";
    // Truncated first, as formatting with no decimals would round: 1234.9 gives 1234, not 1235.
    return QString::number(std::trunc(double(v)), 'f', 0);
}

// Columns 1, 2, 3 and 7 of the tables for colours 0 to 3.
int ColumnOf(int colour) {
    return colour < 3 ? colour + 1 : 7;
}

SChromaGroupInfo Group(const CLxy& set, uint8_t r, uint8_t g, uint8_t b, int pen, bool movable,
                       bool markers, bool white, const QString& name) {
    CPointEx<float> points[4];
    for (int c = 0; c < 4; ++c) points[c] = set.GetLxy(c).m_coord;
    return CChromaticityDlgWnd::GamutGroup(points, QColor(r, g, b), pen, movable, markers, white,
                                           name);
}
}  // namespace

// The mode is read before the widgets are made, and the card is loaded before RefreshControl
// writes its values into the table models. The chart follows last, once all sets are known.
CAdvanceAdjustmentDlg::CAdvanceAdjustmentDlg(QWidget* parent) : CCustomDialog(parent, false) {
    m_nCurIndex = -1;
    // Without configuration data the dialog starts in RGB mode.
    m_bRGBMode = g_pConfigData ? g_pConfigData->GetEnableGamutRGB() : true;
    ClearLocks();
    InitControl();
    SetControlRect();
    SetControlConnect();
    SetontrolMenu();
    GetOriAndCoff();
    RefreshControl();
    RefreshCIEWnd(false, false);
    CaculateWhiteColorTmp();
    m_listLabel[0]->setText(m_strWhiteTemp);
}

// Child widgets are deleted later, by the QWidget destructor, so the chart can still be used here.
CAdvanceAdjustmentDlg::~CAdvanceAdjustmentDlg() {
    if (m_pChromaWnd) m_pChromaWnd->ReleaseChromaData();
}

// 0 is the original, 1 the target and 2 the real table; any other index gives null.
CCustomTableView* CAdvanceAdjustmentDlg::GetTable(int i) const {
    return i == 0 ? m_pTableOri : i == 1 ? m_pTableDest : i == 2 ? m_pTableReal : nullptr;
}

// Creates the widgets and appends them to their lists; the positions given here are the indexes
// used by the layout, the refresh methods and the menu.
void CAdvanceAdjustmentDlg::InitControl() {
    setWindowTitle(tr("高级调整"));
    const QString spinStyle = GetFontStyleSheet(g_doubleSpinBoxStyle, "QDoubleSpinBox", 12);
    for (int i = 0; i < 9; ++i) {
        auto* box = new QDoubleSpinBox(this);
        box->setFixedSize(65, 24);
        box->setStyleSheet(spinStyle);
        // The box holds values to 0 to 1, so a coefficient outside that range is shown at the
        // limit.
        box->setRange(0, 1);
        box->setSingleStep(0.0001);
        box->setDecimals(4);
        m_listCoefEdit << box;
    }
    static const char* const kRadios[10] = {
        QT_TRANSLATE_NOOP("CAdvanceAdjustmentDlg", "红/绿/蓝"),
        QT_TRANSLATE_NOOP("CAdvanceAdjustmentDlg", "青/品红/黄"),
        "Rec.601",
        "sRGB/Rec.709",
        "Rec.2020",
        "DCI-P3",
        "adobeRGB",
        "PAL",
        "NTSC",
        QT_TRANSLATE_NOOP("CAdvanceAdjustmentDlg", "自定义")};
    const QString radioStyle = GetFontStyleSheet(g_radioBtnStyle, "QRadioButton", 12);
    // Two groups, so that choosing a gamut does not clear the choice of mode. The ids equal the
    // list positions: 0 and 1 are the modes, 2 to 9 the gamuts, the same numbers that the base
    // class's MatchStyle returns.
    auto* modes = new QButtonGroup(this);
    auto* gamuts = new QButtonGroup(this);
    for (int i = 0; i < 10; ++i) {
        // The names of the standards are shown as they are; only the two modes and the custom
        // entry are translated.
        auto* r = new QRadioButton(i < 2 || i == 9 ? tr(kRadios[i]) : QString(kRadios[i]), this);
        r->setFixedHeight(20);
        r->setStyleSheet(radioStyle);
        (i < 2 ? modes : gamuts)->addButton(r, i);
        m_listRadioBtn << r;
    }
    // Buttons 0 and 1 go beside the real table, 2 to 4 beside the coefficient group.
    static const char* const kPush[5] = {QT_TRANSLATE_NOOP("CAdvanceAdjustmentDlg", "导入..."),
                                         QT_TRANSLATE_NOOP("CAdvanceAdjustmentDlg", "导出..."),
                                         QT_TRANSLATE_NOOP("CAdvanceAdjustmentDlg", "导入..."),
                                         QT_TRANSLATE_NOOP("CAdvanceAdjustmentDlg", "导出..."),
                                         QT_TRANSLATE_NOOP("CAdvanceAdjustmentDlg", "回读")};
    const QString pushStyle = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(tr(kPush[i]), this);
        b->setStyleSheet(pushStyle);
        b->setFixedSize(FitWidth(b, 80), 24);
        m_listPushBtn << b;
    }
    auto* save = new QToolButton(this);
    save->setFixedSize(80, 24);
    save->setStyleSheet(GetFontStyleSheet(g_comboxToolStyle, "QToolButton", 12));
    m_listToolBtn << save;

    const QString labelStyle = GetFontStyleSheet(g_labelNoFrameStyle, "CCustomLabel", 12);
    // Label 0 is the white-point temperature, 1 the target share, 2 to 10 the coefficient names
    // and 11 the warning, the only one that wraps.
    for (int i = 0; i < 12; ++i) {
        QString text;
        if (i == 0) text = tr("白点色温：6500");
        if (i == 1) text = tr("目标色域占比：100%");
        if (i >= 2 && i <= 10) text = kCoefNames[i - 2];
        auto* l = new CCustomLabel(text, this);
        if (i == 11) {
            l->setFixedSize(450, 70);
            l->setStyleSheet(GetFontStyleSheet(g_labelWarnStyle, "CCustomLabel", 12));
            l->setAlignment(Qt::AlignLeft);
            l->setWordWrap(true);
        } else {
            l->setFixedHeight(20);
            l->setStyleSheet(labelStyle);
            l->setAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        }
        m_listLabel << l;
    }
    for (int i = 0; i < 7; ++i) {
        auto* s = new CCustomSwitchButton(this);
        s->setFixedSize(70, 20);
        m_listSwitchBtn << s;
    }

    // Eight columns by four rows; row 0 and column 0 hold the titles, so values start at row 1,
    // column 1.
    m_pTableOri = new CCustomTableView(ColourTitles(tr("原始色域")),
                                       {tr("亮度"), QStringLiteral("X"), QStringLiteral("Y")},
                                       QSize(8, 4), this);
    m_pTableOri->SetDataFormat(4, 0, 1, 0.0001);
    // Luminance row only: in these points x is the column and y the row, giving columns 1 to 7 of
    // row 1. It replaces the four-decimal format just set for the whole table.
    m_pTableOri->SetDataFormat(QRect(QPoint(1, 1), QPoint(7, 1)), 0, 1, 9999, 1);
    m_pTableOri->SetCanEditRange(-1, -1, -1, -1);
    m_pTableOri->setFixedHeight(112);
    m_pTableDest =
        new CCustomTableView(ColourTitles(tr("目标色域")),
                             {QStringLiteral("X"), QStringLiteral("Y")}, QSize(8, 3), this);
    m_pTableDest->SetDataFormat(4, 0, 1, 0.0001);
    m_pTableDest->SetCanEditRange(1, 2, 1, 7);
    m_pTableDest->setFixedHeight(84);
    m_pTableReal = new CCustomTableView(
        ColourTitles(tr("实际色域")),
        {tr("亮度"), QStringLiteral("X"), QStringLiteral("Y"), tr("同原始色")}, QSize(8, 5), this);
    m_pTableReal->SetDataFormat(4, 0, 0.9, 0.0001);
    m_pTableReal->SetDataFormat(QRect(QPoint(1, 1), QPoint(7, 1)), 0, 1, 9999, 1);
    // Rows 1 to 3 and columns 1 to 7. Row 4, same as original, is left out because the switches
    // serve it.
    m_pTableReal->SetCanEditRange(1, 3, 1, 7);
    QList<QPoint> fixed;
    // Here x is the row and y the column, the reverse of the format rectangle above. Luminance is
    // thus closed for columns 1 to 6 and stays open for white in column 7.
    for (int c = 1; c <= 6; ++c) fixed << QPoint(1, c);
    m_pTableReal->SetNotEditItem(fixed);
    m_pTableReal->setFixedHeight(140);
    for (CCustomTableView* t : {m_pTableOri, m_pTableDest, m_pTableReal})
        t->setStyleSheet(kTableStyle);
    // A row title wider than the columns (a longer translation) gets a
    // first column of its own width; the tables and the dialog grow by as
    // much, the Chinese tables stay as they are.
    int titles = 0;
    for (CCustomTableView* t : {m_pTableOri, m_pTableDest, m_pTableReal}) {
        // Applies the style sheet's font now; otherwise the titles would be measured in the font
        // from before styling.
        t->ensurePolished();
        for (int r = 0; r < t->GetModel()->rowCount(); ++r)
            titles = qMax(titles, t->fontMetrics().horizontalAdvance(
                                      t->GetModel()->index(r, 0).data().toString()));
    }
    // A title of 95 pixels needs 95 + 12 - 80 = 27 more; one of 60 gives a negative result and
    // therefore 0.
    m_nTitleExtra = qMax(0, titles + kCellPadding - kColumnWidth);
    if (m_nTitleExtra > 0) {
        for (CCustomTableView* t : {m_pTableOri, m_pTableDest, m_pTableReal}) {
            // Fixed mode comes first so that the header does not change the width set in the next
            // line.
            t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
            t->horizontalHeader()->resizeSection(0, kColumnWidth + m_nTitleExtra);
        }
    }
    m_pModelOri = m_pTableOri->GetModel();
    m_pModelDest = m_pTableDest->GetModel();
    m_pModelReal = m_pTableReal->GetModel();

    m_pChromaWnd = new CChromaticityDlgWnd(this);
    m_pChromaWnd->setFixedSize(kChartWidth, kChartHeight);
    m_pChromaWnd->SetWndType(2);
    m_pChromaWnd->SetSize(kChartWidth, kChartHeight);
    m_pChromaWnd->SetWndData(2, kChartWidth, kChartHeight);
    // No card has been read yet, so these points only create the groups; RefreshCIEWnd puts in the
    // real coordinates later. Of the three, only the real gamut is movable.
    m_pChromaWnd->AddChromaGroupByIndex(
        kOriKey, Group(m_lxyOri, 0, 0, 0, 1, false, false, true, tr("原始色域")));
    m_pChromaWnd->AddChromaGroupByIndex(
        kDestKey, Group(m_lxyDest, 119, 136, 153, 2, false, false, false, tr("目标色域")));
    m_pChromaWnd->AddChromaGroupByIndex(
        kRealKey, Group(m_lxyReal, 255, 255, 255, 1, true, true, true, tr("实际色域")));

    m_pCoefGroupBox = new CCustomGroupBox(this);
    m_pCoefGroupBox->setFixedSize(400, 115);
}

// Needs the lists and widgets from InitControl; it arranges them and creates none itself, apart
// from the layouts.
void CAdvanceAdjustmentDlg::SetControlRect() {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(m_pChromaWnd);
    left->addStretch();
    row->addLayout(left);

    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(m_listRadioBtn[0]);
    modeRow->addWidget(m_listRadioBtn[1]);
    modeRow->addStretch();
    right->addLayout(modeRow);
    right->addWidget(m_pTableOri, 0, Qt::AlignLeft);
    right->addSpacing(5);
    right->addWidget(m_pTableDest, 0, Qt::AlignLeft);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(5);
    // Four radios to a row: 2 to 5 come first, then 6 to 9. For i = 5, radio 7 goes to row 1,
    // column 1.
    for (int i = 0; i < 8; ++i) grid->addWidget(m_listRadioBtn[2 + i], i / 4, i % 4, Qt::AlignLeft);
    auto* gridRow = new QHBoxLayout;
    gridRow->addLayout(grid);
    gridRow->addStretch();
    right->addLayout(gridRow);
    right->addSpacing(5);
    auto* realRow = new QHBoxLayout;
    realRow->setSpacing(10);
    realRow->addWidget(m_pTableReal);
    auto* realButtons = new QVBoxLayout;
    realButtons->setSpacing(5);
    realButtons->addStretch();
    realButtons->addWidget(m_listPushBtn[0]);
    realButtons->addWidget(m_listPushBtn[1]);
    realRow->addLayout(realButtons);
    realRow->addStretch();
    right->addLayout(realRow);
    right->addSpacing(-4);
    auto* switches = new QHBoxLayout;
    // A switch of 70 pixels plus this gap makes 80, the width of a table column, so the switches
    // keep step with the columns above.
    switches->setSpacing(10);
    switches->addSpacing(103);
    for (CCustomSwitchButton* s : m_listSwitchBtn) switches->addWidget(s);
    switches->addStretch();
    right->addLayout(switches);
    auto* labels = new QHBoxLayout;
    labels->addWidget(m_listLabel[0]);
    labels->addStretch();
    labels->addWidget(m_listLabel[1]);
    labels->addSpacing(50);
    right->addLayout(labels);
    right->addSpacing(5);
    auto* coefRow = new QHBoxLayout;
    coefRow->setSpacing(10);
    coefRow->addWidget(m_pCoefGroupBox);
    auto* coefButtons = new QVBoxLayout;
    coefButtons->setSpacing(5);
    coefButtons->addStretch();
    for (int i = 2; i < 5; ++i) coefButtons->addWidget(m_listPushBtn[i]);
    coefButtons->addWidget(m_listToolBtn[0]);
    coefRow->addLayout(coefButtons);
    coefRow->addStretch();
    right->addLayout(coefRow);
    right->addStretch();
    row->addLayout(right);
    row->addStretch();

    auto* coefGrid = new QGridLayout(m_pCoefGroupBox->GetMainView());
    coefGrid->setContentsMargins(0, 0, 0, 0);
    coefGrid->setVerticalSpacing(5);
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 3; ++k) {
            // Names take the even grid columns and boxes the odd ones. For r = 1 and k = 2, label
            // 7 (Gb) goes to column 4 and box 5 to column 5.
            coefGrid->addWidget(m_listLabel[2 + 3 * r + k], r, 2 * k);
            coefGrid->addWidget(m_listCoefEdit[3 * r + k], r, 2 * k + 1);
        }
    }
    // The warning line sits under the chart, outside the layouts.
    m_listLabel[11]->move(12, 518);
    // No layout reserves room for this label, so its place depends on fixed sizes: the chart ends
    // at 10 + 500 = 510, the label runs from 518 to 588, and the dialog is 622 high. Change these
    // together.
    m_listLabel[11]->raise();
}

// The button itself performs the plain save, and its arrow opens the menu. The plain entry and the
// current-selection entry both call SaveCoef(false); only the other passes true.
void CAdvanceAdjustmentDlg::SetontrolMenu() {
    QToolButton* save = m_listToolBtn[0];
    auto* menu = new QMenu(save);
    menu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    QAction* current = menu->addAction(tr("保存到当前选择"));
    current->setShortcut(QKeySequence());
    QAction* all = menu->addAction(tr("保存到所有"));
    all->setShortcut(QKeySequence());
    auto* plain = new QAction(tr("保存"), this);
    save->setMenu(menu);
    save->setDefaultAction(plain);
    save->setPopupMode(QToolButton::MenuButtonPopup);
    // Measured after setDefaultAction, because the button takes its text from that action; the
    // menu then gets at least the same width.
    save->setFixedSize(FitWidth(save, 80), 24);
    menu->setMinimumWidth(save->width());
    connect(current, &QAction::triggered, this, [this] {
        // Ignored while RefreshControl is rewriting the widgets, when their contents may be half
        // updated.
        if (!m_bRefreshing) SaveCoef(false);
    });
    connect(all, &QAction::triggered, this, [this] {
        if (!m_bRefreshing) SaveCoef(true);
    });
    connect(plain, &QAction::triggered, this, [this] {
        if (!m_bRefreshing) SaveCoef(false);
    });
}

// Takes the focus on a click that reaches the dialog itself, so a spin box being typed in loses it
// and Qt ends that edit.
void CAdvanceAdjustmentDlg::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::OtherFocusReason);
    CCustomDialog::mousePressEvent(event);
}

// Brings the widgets in line with the configured mode and the current state. The flag is raised
// for the whole run so that handlers which test it can tell these changes from the user's.
void CAdvanceAdjustmentDlg::RefreshControl() {
    m_bRefreshing = true;
    if (g_pConfigData) m_bRGBMode = g_pConfigData->GetEnableGamutRGB();
    setFixedSize((m_bRGBMode ? 965 : 1210) + m_nTitleExtra, 622);
    m_listRadioBtn[m_bRGBMode ? 0 : 1]->setChecked(true);
    for (CCustomTableView* t : {m_pTableOri, m_pTableDest, m_pTableReal}) {
        // Columns 4 to 6 hold the CMY colours. Hiding them removes three times 80 pixels, which is
        // the step from 640 to 400 in the table width.
        for (int c = 4; c <= 6; ++c) t->setColumnHidden(c, m_bRGBMode);
        t->setFixedWidth((m_bRGBMode ? 400 : 640) + m_nTitleExtra);
    }
    // Switches 3 to 5 belong to the hidden columns. A hidden widget takes no room in the layout,
    // so the white switch moves left just as the white column does.
    for (int i = 3; i <= 5; ++i) m_listSwitchBtn[i]->setVisible(!m_bRGBMode);
    SetOriTableData();
    SetDestTableData();
    SetRealTableData();
    MatchStyle();
    SetCoefEditVal(m_fNewCoef);
    m_bRefreshing = false;
}

// Replaces only the text and keeps the item's other data and flags; a position without an item is
// skipped.
void CAdvanceAdjustmentDlg::SetCell(QStandardItemModel* model, int row, int column,
                                    const QString& text) {
    QStandardItem* item = model->item(row, column);
    if (!item) return;
    item->setData(text, Qt::DisplayRole);
}

void CAdvanceAdjustmentDlg::SetOriTableData() {
    for (int c = 0; c < 4; ++c) {
        const SLxy& v = m_lxyOri.GetLxy(c);
        SetCell(m_pModelOri, 1, ColumnOf(c), General(v.m_lumi));
        SetCell(m_pModelOri, 2, ColumnOf(c), Fixed4(v.m_coord.x()));
        SetCell(m_pModelOri, 3, ColumnOf(c), Fixed4(v.m_coord.y()));
    }
    // The CMY columns are hidden in RGB mode and are not refreshed; changing the mode needs a full
    // RefreshControl to fill them.
    if (m_bRGBMode) return;
    for (int c = 0; c < 3; ++c) {
        const SLxy& v = m_lxyOriCMY.GetLxy(c);
        SetCell(m_pModelOri, 1, 4 + c, General(v.m_lumi));
        SetCell(m_pModelOri, 2, 4 + c, Fixed4(v.m_coord.x()));
        SetCell(m_pModelOri, 3, 4 + c, Fixed4(v.m_coord.y()));
    }
}

void CAdvanceAdjustmentDlg::SetDestTableData() {
    for (int c = 0; c < 4; ++c) {
        const SLxy& v = m_lxyDest.GetLxy(c);
        SetCell(m_pModelDest, 1, ColumnOf(c), Fixed4(v.m_coord.x()));
        SetCell(m_pModelDest, 2, ColumnOf(c), Fixed4(v.m_coord.y()));
    }
    if (m_bRGBMode) return;
    for (int c = 0; c < 3; ++c) {
        const SLxy& v = m_lxyDestCMY.GetLxy(c);
        SetCell(m_pModelDest, 1, 4 + c, Fixed4(v.m_coord.x()));
        SetCell(m_pModelDest, 2, 4 + c, Fixed4(v.m_coord.y()));
    }
}

// Fills the real table and sets the switches from the locks. The base class also reaches it
// through CheckBLockRGBWCMY, hence the test for a model that is not there yet.
void CAdvanceAdjustmentDlg::SetRealTableData() {
    if (!m_pModelReal) return;
    auto put = [this](int row, int column, const QString& text) {
        SetCell(m_pModelReal, row, column, text);
        // A cell showing nan cannot be edited; it opens again as soon as a number is written to
        // it.
        if (QStandardItem* item = m_pModelReal->item(row, column)) item->setEditable(text != "nan");
    };
    for (int c = 0; c < 4; ++c) {
        const SLxy& v = m_lxyReal.GetLxy(c);
        put(1, ColumnOf(c), Whole(v.m_lumi));
        put(2, ColumnOf(c), Fixed4(v.m_coord.x()));
        put(3, ColumnOf(c), Fixed4(v.m_coord.y()));
    }
    if (!m_bRGBMode) {
        for (int c = 0; c < 3; ++c) {
            const SLxy& v = m_lxyRealCMY.GetLxy(c);
            put(1, 4 + c, General(v.m_lumi));
            put(2, 4 + c, Fixed4(v.m_coord.x()));
            put(3, 4 + c, Fixed4(v.m_coord.y()));
        }
    }
    // Switches follow the table columns, with white last, while the locks keep white at 3, before
    // cyan, magenta and yellow. Switch 3 (cyan) therefore shows lock 4 and switch 6 (white) lock
    // 3.
    static const int kLockOfSwitch[7] = {0, 1, 2, 4, 5, 6, 3};
    for (int i = 0; i < m_listSwitchBtn.size(); ++i)
        m_listSwitchBtn[i]->setOpen(m_bLock[kLockOfSwitch[i]], true);
}

// Checking a radio clears the others of its group. Mode radios 0 and 1 are refused here, as is a
// call before all ten radios exist.
void CAdvanceAdjustmentDlg::OnMatchStyle(int radio) {
    if (radio < 2 || radio > 9 || m_listRadioBtn.size() < 10) return;
    m_listRadioBtn[radio]->setChecked(true);
}

void CAdvanceAdjustmentDlg::MatchStyle() {
    // The qualified name is needed: this method hides the base class's one, and a plain call would
    // only call itself again.
    OnMatchStyle(CAdvanceAdjustmentCalc::MatchStyle());
}

// Needs at least one value per box, nine in all; null changes nothing. Only the display is set:
// the boxes may round or limit a value, while m_fNewCoef keeps it in full.
void CAdvanceAdjustmentDlg::SetCoefEditVal(const float* values) {
    if (!values) return;
    m_bSettingCoefEdits = true;
    for (int i = 0; i < m_listCoefEdit.size(); ++i) {
        QDoubleSpinBox* box = m_listCoefEdit[i];
        // Stops setValue from reporting a user edit. The former state is restored afterwards, so a
        // box that was already blocked stays blocked.
        const bool blocked = box->blockSignals(true);
        box->setValue(double(values[i]));
        box->blockSignals(blocked);
    }
    m_bSettingCoefEdits = false;
}

// An empty temperature or share text means not computed yet and leaves the label alone. The
// warning is always written, since an empty text there means the coefficients are acceptable and
// must clear the old message.
void CAdvanceAdjustmentDlg::ShowLabels() {
    if (!m_strWhiteTemp.isEmpty()) m_listLabel[0]->setText(m_strWhiteTemp);
    if (!m_strPercent.isEmpty()) m_listLabel[1]->setText(m_strPercent);
    m_listLabel[11]->setText(m_strCoefWarn);
}

// Sends the sets to the chart, lets it correct the points and takes the results back, in the order
// original, target, real. targetChanged makes the real gamut follow the target; keepPoints skips
// the chart's correction. Without an original group nothing is done, not even a repaint.
void CAdvanceAdjustmentDlg::RefreshCIEWnd(bool targetChanged, bool keepPoints) {
    if (!m_pChromaWnd) return;
    SChromaGroupInfo* ori = m_pChromaWnd->GetChromaGroupByIndex(kOriKey);
    if (!ori) return;
    auto xy = [](const CLxy& set, int c) {
        return CPointEx<float>(set.GetLxy(c).m_coord.x(), set.GetLxy(c).m_coord.y());
    };
    auto back = [](CLxy& set, int c, const CPointEx<float>& p) {
        set.Setxy(c, SChromCoordinate(p.m_x, p.m_y));
    };
    // The original is handled as red, green, blue and white in both modes, which its four points
    // set below require.
    ori->bRGBMode = true;
    for (int c = 0; c < 4; ++c) ori->SetPoint(c, xy(m_lxyOri, c));
    // An index of -1 means that no point has been edited. If the edited one falls outside the
    // region, the whole original set returns to the coordinates saved before the edit, in the
    // state and in the chart alike.
    if (m_nCurIndex != -1 && !m_pChromaWnd->IsPointInRegion(ori, m_nCurIndex)) {
        for (int c = 0; c < 4; ++c) {
            m_lxyOri.Setxy(c, m_ptOriBeforeEdit[c]);
            ori->SetPoint(c, xy(m_lxyOri, c));
        }
    }

    const int order[4] = {3, 0, 1, 2};
    if (SChromaGroupInfo* dest = m_pChromaWnd->GetChromaGroupByIndex(kDestKey)) {
        dest->bRGBMode = m_bRGBMode;
        const SChromCoordinate& w = m_ptDestWhiteBeforeEdit;
        if (m_bRGBMode) {
            for (int c = 0; c < 4; ++c) dest->SetPoint(c, xy(m_lxyDest, c));
            if (!keepPoints) {
                // When the chart cannot recalculate the group, white goes back to its place before
                // the edit. Only then are the points copied to the state, so table and chart
                // agree.
                if (!m_pChromaWnd->ReCalRGB(dest, m_nCurIndex))
                    dest->SetPoint(3, CPointEx<float>(w.x(), w.y()));
                for (int c : order) back(m_lxyDest, c, dest->Point(c));
            }
        } else {
            // The three corners come from the CMY set but white from the RGB set. After the
            // correction the CMY set is written first and the RGB set is derived from it, the
            // reverse of the usual direction.
            for (int c = 0; c < 3; ++c) dest->SetPoint(c, xy(m_lxyDestCMY, c));
            dest->SetPoint(3, xy(m_lxyDest, 3));
            if (!keepPoints) {
                if (!m_pChromaWnd->ReCalCMY(dest)) dest->SetPoint(3, CPointEx<float>(w.x(), w.y()));
                for (int c : order) back(m_lxyDestCMY, c, dest->Point(c));
                CalRGBWorCMYBrightVal(&m_lxyDest, &m_lxyDestCMY, false);
            }
        }
        // Has to run before the real group is loaded below, as it may change the real set that is
        // about to be drawn. The argument tells whether white was the edited point.
        if (targetChanged) DoTarGamutChanged(m_nCurIndex == 3);
    }

    if (SChromaGroupInfo* real = m_pChromaWnd->GetChromaGroupByIndex(kRealKey)) {
        real->bRGBMode = m_bRGBMode;
        const SChromCoordinate& w = m_ptRealWhiteBeforeEdit;
        if (m_bRGBMode) {
            for (int c = 0; c < 4; ++c) real->SetPoint(c, xy(m_lxyReal, c));
            // With keepPoints the correction is skipped, yet the points are still copied back,
            // unlike in the target branch.
            if (!keepPoints && !m_pChromaWnd->ReCalRGB(real, m_nCurIndex))
                real->SetPoint(3, CPointEx<float>(w.x(), w.y()));
            for (int c : order) back(m_lxyReal, c, real->Point(c));
        } else {
            for (int c = 0; c < 4; ++c) real->SetPoint(c, xy(m_lxyRealCMY, c));
            if (!keepPoints && !m_pChromaWnd->ReCalCMY(real))
                real->SetPoint(3, CPointEx<float>(w.x(), w.y()));
            for (int c : order) back(m_lxyRealCMY, c, real->Point(c));
            // The RGB form of the real set is rebuilt here, so code that reads m_lxyReal also sees
            // changes made in CMY mode.
            CalRGBWorCMYBrightVal(&m_lxyReal, &m_lxyRealCMY, false);
        }
    }
    // Only schedules a repaint, so several refreshes in a row are drawn once.
    m_pChromaWnd->update();
}
