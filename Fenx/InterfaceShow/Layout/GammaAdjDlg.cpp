/*
 * Loads one file's packed gamma table and control points, lets the user reshape the curves and
 * writes both back. Loading unpacks the table into per-level values and fills the curve window's
 * point lists; saving samples the window's curves, packs them into the table and copies the points
 * into records. In between, the window's lists hold the live edits, while the member table and
 * records change only on load or save. Widget signals go through one numbered dispatcher, and two
 * flags keep programmatic widget updates from being taken for user input. A shared-gamma flag
 * decides whether one curve or three feed the table.
 */
#include "GammaAdjDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomSwitchButton.h"
#include "GammaValueDlg.h"
#include "IReceiverLogic.h"
#include "LayoutGlobal.h"
#include "StyleSheetDefine.h"
#include "SafeTemporaryFile.h"

using namespace layout;

namespace {

// Index 0 to 3 here is also the index into m_ctrl and m_lines, so a colour 0 to 2 is found at
// colour + 1. The ids double as bits of the curve window's line mask. Reordering them would pair
// one colour's curve with another's data.
constexpr int kCurves[4] = {enGammaLineRGB, enGammaLineR, enGammaLineG, enGammaLineB};

// The checked look matters because both tool buttons are checkable and show which mouse mode is
// active.
const QString kToolStyle =
    "QToolButton{background:transparent;border:none;}"
    "QToolButton:hover{background:rgb(82,82,82);}"
    "QToolButton:checked,QToolButton:pressed{background:rgb(49,114,196);}";

// Halves go away from zero, so 127.5 gives 128. Default point levels and saved table values both
// round this way.
long RoundHalfAway(double v) {
    return std::lround(v);
}

// The folder must hold both Normal.svg and Disable.svg. Qt switches to the second by itself when
// RefreshAddDelete disables the button.
QIcon ToolIcon(const QString& folder) {
    QIcon icon;
    icon.addFile(folder + "/Normal.svg", QSize(), QIcon::Normal);
    icon.addFile(folder + "/Disable.svg", QSize(), QIcon::Disabled);
    return icon;
}

void Notice(QWidget* parent, const QString& text) {
    CCustomMessageBox::information(parent, text, CMB_Ok, CMB_Ok, 2147483647);
}

// Points that make a curve: 2 to 16, strictly increasing from X 0 to X 1.
bool UsableRecord(const CGammaAdjDlg::SCtrlRecord& r) {
    // The count is tested before any array access because it bounds the indexes below; the "not
    // loaded" value 255 is turned away here.
    if (r.count < 2 || r.count > 16) return false;
    if (r.x[0] != 0.0f || r.x[r.count - 1] != 1.0f) return false;
    for (int i = 0; i < r.count; ++i) {
        if (!std::isfinite(r.x[i]) || !std::isfinite(r.y[i])) return false;
        // Written as a negated "greater than" so that two points with equal X fail as well as
        // points out of order.
        if (i > 0 && !(r.x[i] > r.x[i - 1])) return false;
    }
    return true;
}

}  // namespace

CGammaAdjDlg::CGammaAdjDlg(const QString& path, QWidget* parent)
    : CCustomDialog(parent, true), m_strPath(path) {
    resize(800, 600);
    // The order matters: loading writes into the curve window that InitControl creates, and
    // RefreshControl reads the mask and selection that loading sets. A failed load is not reported
    // here.
    InitControl();
    GetGammaData();
    m_nMaxValue = int(GetMaxGammaTableValue());
    RefreshControl();
}

// Maps a level to its slot among the 768 entries. Red fills 0 to 255; green and blue are split,
// with green at 256 to 319 and 384 to 575, and blue at 320 to 383 and 576 to 767. For example,
// green level 63 is entry 319 but level 64 is entry 384, because blue's first 64 levels lie
// between. Reading and writing must both use this mapping.
int CGammaAdjDlg::EntryOf(int colour, int level) {
    if (colour == 0) return level;
    if (colour == 1) return level < 64 ? 256 + level : 320 + level;
    return level < 64 ? 320 + level : 512 + level;
}

int CGammaAdjDlg::CurveTable(int curve) const {
    for (int i = 0; i < 4; ++i)
        if (kCurves[i] == curve) return i;
    return -1;
}

// Builds the widgets and wires them to ActionSlots by number. The numbers in the connections at
// the end must match the cases of that switch.
void CGammaAdjDlg::InitControl() {
    setWindowTitle(tr("Gamma调整(%1)").arg(QFileInfo(m_strPath).fileName()));
    m_pCurveWnd = new CGammaCurveWnd(this);
    connect(m_pCurveWnd, SIGNAL(CurveOperatingSignal(int)), this, SLOT(CurveOperatingSlots(int)));

    auto* panel = new CCustomLabel(this, Qt::FramelessWindowHint);
    panel->setFixedWidth(170);
    auto* side = new QVBoxLayout(panel);
    side->setSpacing(10);

    m_pAddBtn = new QToolButton(panel);
    m_pDeleteBtn = new QToolButton(panel);
    m_pAddBtn->setToolTip(tr("添加控制点"));
    m_pDeleteBtn->setToolTip(tr("删除控制点"));
    m_pAddBtn->setIcon(ToolIcon(":/Layout/GammaCurve/AddPoint"));
    m_pDeleteBtn->setIcon(ToolIcon(":/Layout/GammaCurve/DeletePoint"));
    for (QToolButton* b : {m_pAddBtn, m_pDeleteBtn}) {
        b->setFixedSize(30, 30);
        b->setCheckable(true);
        b->setStyleSheet(kToolStyle);
    }
    auto* modeRow = new QHBoxLayout;
    modeRow->setSpacing(20);
    modeRow->addWidget(m_pAddBtn);
    modeRow->addWidget(m_pDeleteBtn);
    modeRow->addStretch();
    side->addLayout(modeRow);

    const QString labelStyle = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    m_pQuarterSwitch = new CCustomSwitchButton(panel);
    auto* quarterLabel = new CCustomLabel(tr("前1/4图像"), panel);
    quarterLabel->setStyleSheet(labelStyle);
    auto* quarterRow = new QHBoxLayout;
    quarterRow->addWidget(m_pQuarterSwitch);
    quarterRow->addWidget(quarterLabel);
    quarterRow->addStretch();
    side->addSpacing(10);
    side->addLayout(quarterRow);

    const QString radioStyle = GetFontStyleSheet(g_radioBtnStyle, "QRadioButton", 12);
    m_pRgbRadio = new QRadioButton("RGB", panel);
    m_pRgbRadio->setFixedWidth(76);
    m_pSeparateRadio = new QRadioButton("R/G/B", panel);
    for (QRadioButton* r : {m_pRgbRadio, m_pSeparateRadio}) r->setStyleSheet(radioStyle);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    group->addButton(m_pRgbRadio);
    group->addButton(m_pSeparateRadio);
    auto* radioRow = new QHBoxLayout;
    radioRow->addWidget(m_pRgbRadio);
    radioRow->addWidget(m_pSeparateRadio);
    radioRow->addStretch();
    side->addSpacing(10);
    side->addLayout(radioRow);

    const QString checkStyle = GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12);
    auto* checkRow = new QHBoxLayout;
    const char* names[3] = {"R", "G", "B"};
    // The boxes start checked, so the first switch from RGB to R/G/B shows all three curves;
    // ActionSlots builds its mask from them.
    for (int i = 0; i < 3; ++i) {
        m_pColourCheck[i] = new QCheckBox(names[i], panel);
        m_pColourCheck[i]->setStyleSheet(checkStyle);
        m_pColourCheck[i]->setChecked(true);
        checkRow->addWidget(m_pColourCheck[i]);
    }
    checkRow->addStretch();
    side->addLayout(checkRow);

    auto* coords = new CCustomLabel(panel, Qt::Widget);
    coords->setStyleSheet(GetFontStyleSheet(g_labelFrameStyle, "QLabel", 12));
    coords->setFixedHeight(120);
    auto* coordsTitle = new CCustomLabel(tr("当前坐标"), coords);
    coordsTitle->setStyleSheet(labelStyle);
    coordsTitle->move(6, 4);
    auto* grid = new QGridLayout(coords);
    grid->setContentsMargins(10, 30, 10, 10);
    grid->setSpacing(10);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 7);
    m_pGrayCheck = new QCheckBox(tr("按灰度显示"), coords);
    m_pGrayCheck->setStyleSheet(checkStyle);
    grid->addWidget(m_pGrayCheck, 0, 0, 1, 2);
    const QString spinStyle = GetFontStyleSheet(g_doubleSpinBoxStyle, "QDoubleSpinBox", 12);
    auto* xLabel = new CCustomLabel("X", coords);
    auto* yLabel = new CCustomLabel("Y", coords);
    m_pXEdit = new QDoubleSpinBox(coords);
    m_pYEdit = new QDoubleSpinBox(coords);
    for (CCustomLabel* l : {xLabel, yLabel}) {
        l->setStyleSheet(labelStyle);
        l->setAlignment(Qt::AlignCenter);
    }
    for (QDoubleSpinBox* e : {m_pXEdit, m_pYEdit}) {
        e->setFixedHeight(22);
        e->setStyleSheet(spinStyle);
    }
    grid->addWidget(xLabel, 1, 0);
    grid->addWidget(m_pXEdit, 1, 1);
    grid->addWidget(yLabel, 2, 0);
    grid->addWidget(m_pYEdit, 2, 1);
    side->addSpacing(30);
    side->addWidget(coords);

    const QString buttonStyle = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    m_pResetBtn = new CCustomComboBox(panel);
    m_pResetBtn->setText(tr("重置曲线"));
    m_pResetBtn->setFixedHeight(24);
    m_pResetBtn->setStyleSheet(buttonStyle);
    auto* resetMenu = new QMenu(m_pResetBtn);
    resetMenu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    const QStringList resetItems = {tr("初始值"),  "Gamma = 2.2", "Gamma = 2.4",
                                    "Gamma = 2.6", "Gamma = 2.8", tr("自定义...")};
    // The position in the list travels as the item argument, and ResetCurve depends on this order:
    // 0 reloads the file, 1 to 4 are the presets, 5 asks for a value.
    for (int i = 0; i < resetItems.size(); ++i) {
        QAction* a = resetMenu->addAction(resetItems[i]);
        connect(a, &QAction::triggered, this, [this, i] { ActionSlots(11, i); });
    }
    m_pResetBtn->setMenu(resetMenu);
    m_pSaveBtn = new QPushButton(tr("保存"), panel);
    // Saving in place stays disabled until the curve window reports code 3 to CurveOperatingSlots.
    // Saving to another file is available from the start.
    m_pSaveBtn->setEnabled(false);
    auto* saveAs = new QPushButton(tr("另存为"), panel);
    for (QPushButton* b : {m_pSaveBtn, saveAs}) {
        b->setFixedHeight(24);
        b->setStyleSheet(buttonStyle);
    }
    side->addSpacing(20);
    side->addWidget(m_pResetBtn);
    side->addWidget(m_pSaveBtn);
    side->addWidget(saveAs);
    side->addStretch();

    auto* main = new QHBoxLayout(this);
    main->setContentsMargins(10, 10, 10, 10);
    main->addWidget(m_pCurveWnd, 1);
    main->addWidget(panel);

    // The buttons, radios and boxes use clicked, which setChecked does not emit, so refreshing
    // them cannot trigger an action. The spin boxes use valueChanged, which setValue does emit,
    // hence the guard flags.
    connect(m_pAddBtn, &QToolButton::clicked, this, [this] { ActionSlots(0, 0); });
    connect(m_pDeleteBtn, &QToolButton::clicked, this, [this] { ActionSlots(1, 0); });
    connect(m_pQuarterSwitch, &CCustomSwitchButton::checked, this, [this] { ActionSlots(2, 0); });
    connect(m_pRgbRadio, &QRadioButton::clicked, this, [this] { ActionSlots(3, 0); });
    connect(m_pSeparateRadio, &QRadioButton::clicked, this, [this] { ActionSlots(4, 0); });
    for (int i = 0; i < 3; ++i)
        connect(m_pColourCheck[i], &QCheckBox::clicked, this, [this, i] { ActionSlots(5 + i, 0); });
    connect(m_pGrayCheck, &QCheckBox::clicked, this, [this] { ActionSlots(8, 0); });
    connect(m_pXEdit, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this] { ActionSlots(9, 0); });
    connect(m_pYEdit, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this] { ActionSlots(10, 0); });
    connect(m_pSaveBtn, &QPushButton::clicked, this, [this] { ActionSlots(12, 0); });
    connect(saveAs, &QPushButton::clicked, this, [this] { ActionSlots(13, 0); });
}

// Gives 0 both when there is no receiver logic and when the query fails, so callers that divide by
// the result must handle 0.
unsigned CGammaAdjDlg::GetMaxGammaTableValue() {
    unsigned value = 0;
    if (!g_pReceiverLogic || g_pReceiverLogic->GetMaxGammaTableValue(m_strPath, &value) != 0)
        return 0;
    return value;
}

// Asks for the number of significant bits in a table entry. The gray level is raised by one only
// when the normal scan method is both supported and in use. Any failure gives 0, which makes
// UpdateGammaLineData shift by 24 and turn every entry into 0.
int CGammaAdjDlg::GetEditGammaBits() {
    if (!g_pReceiverLogic) return 0;
    int gray = 0;
    if (g_pReceiverLogic->GetGrayLevel(m_strPath, &gray) != 0) return 0;
    bool support = false, normal = false;
    if (g_pReceiverLogic->IsSupportNormalScanMethod(m_strPath, &support) != 0) return 0;
    if (g_pReceiverLogic->IsNormalScanMethod(m_strPath, &normal) != 0) return 0;
    if (support && normal) ++gray;
    int bits = 0;
    if (g_pReceiverLogic->GetShowGrayLevel(m_strPath, &bits, gray) != 0) return 0;
    return bits;
}

// Stops with false at the first failing query. What was stored before that point stays, so a
// failure while loading control points leaves the new table and mode in place but the curves not
// rebuilt.
bool CGammaAdjDlg::GetGammaData() {
    if (!g_pReceiverLogic) return false;
    // Read into a local buffer first, so a failed read leaves m_table as it was.
    std::array<uint8_t, kTableBytes> image{};
    if (g_pReceiverLogic->Get8bitGammaTable(m_strPath, image.data()) != 0) return false;
    m_table = image;
    bool separate = false;
    if (g_pReceiverLogic->IsUseSeparateGamma(m_strPath, &separate) != 0) return false;
    m_bOneGamma = !separate;
    m_pCurveWnd->SetLineShowState(separate ? 14 : 1);
    auto load = [this](int colour, SCtrlRecord& r) {
        return g_pReceiverLogic->GetGammaControl(m_strPath, colour, &r.count, r.x, r.y) == 0;
    };
    if (m_bOneGamma) {
        if (!load(0, m_ctrl[0])) return false;
        // The colour records get copies of the shared one, so a later switch to R/G/B starts from
        // the same points.
        m_ctrl[1] = m_ctrl[2] = m_ctrl[3] = m_ctrl[0];
    } else {
        for (int c = 1; c <= 3; ++c)
            if (!load(c, m_ctrl[c])) return false;
        // With separate gammas there is no shared record; the RGB curve takes red's points.
        m_ctrl[0] = m_ctrl[1];
    }
    // The table values must be unpacked first, because default control points are taken from
    // m_lines.
    UpdateGammaLineData();
    UpdateGammaCtrlPtData();
    m_pCurveWnd->SetCurCtrlLineAndPt(m_bOneGamma ? enGammaLineRGB : enGammaLineR, 0);
    return true;
}

// Each entry is three bytes, high byte first, with the value aligned to the top of the 24 bits.
// With 16 bits the shift is 8, so bytes 12 34 00 (hex) become 0x1234. GetGammaLineData does the
// reverse.
void CGammaAdjDlg::UpdateGammaLineData() {
    const int shift = 24 - GetEditGammaBits();
    for (int e = 0; e < kEntries; ++e) {
        const uint32_t v = (uint32_t(m_table[3 * e]) << 16) | (uint32_t(m_table[3 * e + 1]) << 8) |
                           m_table[3 * e + 2];
        // A shift of 32 or more is undefined for a 32-bit value, so it is handled apart; a shift
        // of zero or less leaves the value unchanged.
        m_entries[e] = shift >= 32 ? 0 : shift > 0 ? int(v >> shift) : int(v);
    }
    // The RGB line takes red's entries. In shared mode green and blue take them too, whatever
    // their own entries hold.
    for (int j = 0; j < 256; ++j) {
        m_lines[0][j] = m_lines[1][j] = m_entries[j];
        m_lines[2][j] = m_bOneGamma ? m_entries[j] : m_entries[EntryOf(1, j)];
        m_lines[3][j] = m_bOneGamma ? m_entries[j] : m_entries[EntryOf(2, j)];
    }
}

// Refills all four of the window's point lists from the records, or from the table where a record
// is not usable, then has the window rebuild its curves.
void CGammaAdjDlg::UpdateGammaCtrlPtData() {
    const unsigned m = GetMaxGammaTableValue();
    // Replaces an unavailable maximum with 1 to avoid dividing by zero.
    const double max = m == 0 ? 1.0 : double(m);
    for (int i = 0; i < 4; ++i) {
        QList<QPointF>* list = m_pCurveWnd->GetCtrlPtArray(EGammalineShow(kCurves[i]));
        list->clear();
        // One stored point, or points that make no curve from 0 to 1, open
        // as the defaults taken from the table.
        if (UsableRecord(m_ctrl[i])) {
            for (int k = 0; k < m_ctrl[i].count; ++k)
                list->append(QPointF(m_ctrl[i].x[k], m_ctrl[i].y[k]));
            continue;
        }
        // Nine evenly spaced defaults. The middle one has X 0.5, so it reads level 128 (127.5
        // rounded up), and its Y is that level's value divided by the maximum.
        for (int k = 0; k <= 8; ++k) {
            const double x = k * 0.125;
            const int level = int(RoundHalfAway(x * 255));
            list->append(QPointF(x, m_lines[i][level] / max));
        }
    }
    m_pCurveWnd->InitialWndData(15, false, 2.2f);
}

// Samples the window's curves at the 256 levels, scales them by the table maximum and packs them
// into m_table. Samples must already lie within 0 to 1, which SetGammaData checks first; a
// negative one would not survive the unsigned conversion.
void CGammaAdjDlg::GetGammaLineData() {
    const double max = GetMaxGammaTableValue();
    const int bits = GetEditGammaBits();
    // Brings the shift into 0 to 31, where shifting a 32-bit value is defined. With 16 bits it is
    // simply 8, matching the shift used when unpacking.
    const int shift = ((24 - bits) % 32 + 32) % 32;
    auto put = [this, shift](int entry, uint32_t v) {
        const uint32_t w = v << shift;
        m_table[3 * entry] = uint8_t(w >> 16);
        m_table[3 * entry + 1] = uint8_t(w >> 8);
        m_table[3 * entry + 2] = uint8_t(w);
    };
    for (int j = 0; j < 256; ++j) {
        // Levels are eight samples apart, so level 1 reads sample 8 and level 254 reads sample
        // 2032. Level 255 reads the last sample, so the table ends exactly where the curve does.
        const int s = j == 255 ? CGammaCurveWnd::kSamples - 1 : 8 * j;
        if (m_bOneGamma) {
            const double* rgb = m_pCurveWnd->GetGammaPoint(enGammaLineRGB);
            const uint32_t v = uint32_t(RoundHalfAway(rgb[s] * max));
            m_lines[0][j] = int(v);
            // The shared value is written to all three colours' entries, so the table is complete
            // in either mode.
            for (int colour = 0; colour < 3; ++colour) put(EntryOf(colour, j), v);
            continue;
        }
        for (int colour = 0; colour < 3; ++colour) {
            const double* c = m_pCurveWnd->GetGammaPoint(EGammalineShow(kCurves[colour + 1]));
            const uint32_t v = uint32_t(RoundHalfAway(c[s] * max));
            m_lines[colour + 1][j] = int(v);
            put(EntryOf(colour, j), v);
        }
    }
}

// Copies the window's points into fixed-size records, for all four curves whichever mode is
// active.
void CGammaAdjDlg::GetGammaCtrlPtData() {
    for (int i = 0; i < 4; ++i) {
        const QList<QPointF>* list = m_pCurveWnd->GetCtrlPtArray(EGammalineShow(kCurves[i]));
        SCtrlRecord& r = m_ctrl[i];
        r = SCtrlRecord();
        // A record has room for 16 points; points past the sixteenth are not copied. The reset
        // above leaves unused slots at zero.
        const int n = std::min(list->size(), 16);
        r.count = uint8_t(n);
        for (int k = 0; k < n; ++k) {
            r.x[k] = float(list->at(k).x());
            r.y[k] = float(list->at(k).y());
        }
    }
}

// Rebuilds only the selected curve from its points; curve 0 means that none is selected.
void CGammaAdjDlg::UpdateCurCtrlPtData() {
    int curve = 0;
    m_pCurveWnd->GetCurCtrlLineAndPt(&curve, nullptr, nullptr);
    if (curve) m_pCurveWnd->InitialWndData(curve, false, 2.2f);
}

// Mouse mode 1 is adding, 2 is deleting and 0 is neither. A checkable button flips itself when
// clicked, so its state is set again here from the window's real mode.
void CGammaAdjDlg::RefreshAddDelete() {
    const int mode = m_pCurveWnd->GetMouseState();
    m_pAddBtn->setChecked(mode == 1);
    m_pDeleteBtn->setChecked(mode == 2);
    m_pAddBtn->setEnabled(m_pCurveWnd->IsCanAddCtrlPoint());
    m_pDeleteBtn->setEnabled(m_pCurveWnd->IsCanDelCtrlPoint());
}

void CGammaAdjDlg::RefreshControl() {
    // RefreshEdit below changes the spin boxes, whose signals reach ActionSlots; this flag makes
    // it return at once.
    m_bRefreshing = true;
    RefreshAddDelete();
    m_pQuarterSwitch->setOpen(m_pCurveWnd->IsShowDetail(), false);
    const int mask = m_pCurveWnd->GetLineShowState();
    // A mask of 0, with every colour curve hidden, counts as R/G/B mode.
    const bool rgb = mask & enGammaLineRGB;
    m_pRgbRadio->setChecked(rgb);
    m_pSeparateRadio->setChecked(!rgb);
    for (int i = 0; i < 3; ++i) {
        m_pColourCheck[i]->setVisible(!rgb);
        // Hidden boxes keep their state for the next switch to R/G/B.
        if (!rgb) m_pColourCheck[i]->setChecked(mask & kCurves[i + 1]);
    }
    RefreshEdit();
    m_bRefreshing = false;
}

// Shows the selected point in the X and Y boxes and limits what can be typed. Without a selected
// point the boxes are disabled and keep their old numbers.
void CGammaAdjDlg::RefreshEdit() {
    int curve = 0, point = -1;
    QPointF at;
    m_pCurveWnd->GetCurCtrlLineAndPt(&curve, &point, &at);
    const bool editable = curve != 0 && point != -1;
    m_pGrayCheck->setEnabled(editable);
    m_pXEdit->setEnabled(editable);
    m_pYEdit->setEnabled(editable);
    m_pGrayCheck->setChecked(m_bGrayShow);
    m_pResetBtn->setEnabled(curve != 0);
    if (!editable) return;
    const QList<QPointF>& list = *m_pCurveWnd->GetCtrlPtArray(EGammalineShow(curve));
    if (point >= list.size()) return;
    const int last = list.size() - 1;
    // The first and last points keep their X, so a curve edited here still spans 0 to 1, as
    // UsableRecord demands on the next load.
    m_pXEdit->setEnabled(point != 0 && point != last);
    // Setting a range or value emits valueChanged. Without the guard, FieldChanged would write a
    // mix of the old and new points' coordinates into the curve.
    m_bFieldGuard = true;
    // Keeps X at least 0.0125 from each neighbour, worked out in ten-thousandths. For a point
    // between 0.125 and 0.375 the limits are 0.1375 and 0.3625.
    const double lo = point == 0 ? 0.0 : std::trunc(list[point - 1].x() * 10000 + 125) / 10000;
    const double hi = point == last ? 1.0 : std::trunc(list[point + 1].x() * 10000 - 125) / 10000;
    // The precision is set before the range because the spin box rounds its limits to the current
    // number of decimals.
    m_pXEdit->setDecimals(4);
    m_pXEdit->setRange(lo, hi);
    m_pXEdit->setSingleStep(0.0001);
    m_pXEdit->setValue(at.x());
    // Gray display shows Y as a whole table value: with a maximum of 1000, a Y of 0.25 appears as
    // 250. The point itself stays in 0 to 1.
    if (m_bGrayShow) {
        m_pYEdit->setDecimals(0);
        m_pYEdit->setRange(0, m_nMaxValue);
        m_pYEdit->setSingleStep(1);
        m_pYEdit->setValue(m_nMaxValue * at.y());
    } else {
        m_pYEdit->setDecimals(4);
        m_pYEdit->setRange(0, 1);
        m_pYEdit->setSingleStep(0.0001);
        m_pYEdit->setValue(at.y());
    }
    m_bFieldGuard = false;
}

// Handles the curve window's notifications: 0 refreshes the coordinates, 1 the coordinates and
// mode buttons, 2 the mode buttons alone, and 3 enables saving in place.
void CGammaAdjDlg::CurveOperatingSlots(int what) {
    switch (what) {
        case 0:
            RefreshEdit();
            break;
        case 1:
            RefreshAddDelete();
            RefreshEdit();
            break;
        case 2:
            RefreshAddDelete();
            break;
        case 3:
            m_pSaveBtn->setEnabled(true);
            break;
        default:
            break;
    }
}

// Runs every user action by number; item is used only by action 11. The current selection is read
// up front, so curve and point describe the state before the action.
void CGammaAdjDlg::ActionSlots(int action, int item) {
    if (m_bRefreshing) return;
    CGammaCurveWnd& wnd = *m_pCurveWnd;
    int curve = 0, point = -1;
    wnd.GetCurCtrlLineAndPt(&curve, &point, nullptr);
    switch (action) {
        case 0:
        case 1: {
            // Action 0 gives mode 1 and action 1 gives mode 2. Clicking the button of the active
            // mode returns to mode 0.
            const int mode = action + 1;
            wnd.SetMouseState(wnd.GetMouseState() == mode ? 0 : mode);
            RefreshAddDelete();
            break;
        }
        case 2: {
            wnd.SetShowDetail(!wnd.IsShowDetail());
            m_pQuarterSwitch->setOpen(wnd.IsShowDetail(), true);
            QPointF at;
            wnd.GetCurCtrlLineAndPt(nullptr, nullptr, &at);
            // The detail view covers the first quarter of X, so a selected point beyond 0.25 gives
            // way to point 0 of the same curve. This is checked when leaving the detail view too.
            if (point >= 0 && at.x() > 0.25) wnd.SetCurCtrlLineAndPt(curve, 0);
            wnd.Draw();
            break;
        }
        case 3:
            // A radio button emits clicked even when it is already selected; leaving here keeps
            // the current selection of curve and point.
            if (wnd.GetLineShowState() & enGammaLineRGB) break;
            m_bOneGamma = true;
            wnd.SetLineShowState(enGammaLineRGB);
            wnd.SetCurCtrlLineAndPt(enGammaLineRGB, -1);
            wnd.Draw();
            RefreshControl();
            break;
        case 4: {
            if (!(wnd.GetLineShowState() & enGammaLineRGB)) break;
            m_bOneGamma = false;
            int mask = 0;
            for (int i = 0; i < 3; ++i)
                if (m_pColourCheck[i]->isChecked()) mask |= kCurves[i + 1];
            // Only the curves whose boxes were left checked reappear, and none is selected, so
            // RefreshControl disables the coordinate boxes and the reset button.
            wnd.SetLineShowState(mask);
            wnd.SetCurCtrlLineAndPt(0, -1);
            wnd.Draw();
            RefreshControl();
            break;
        }
        case 5:
        case 6:
        case 7: {
            // Actions 5, 6 and 7 give indexes 1, 2 and 3, which are red, green and blue. The
            // exclusive or below flips just that curve's bit.
            const int bit = kCurves[action - 4];
            const int mask = wnd.GetLineShowState() ^ bit;
            wnd.SetLineShowState(mask);
            // Hiding the selected curve clears the selection, so that no hidden curve is edited.
            // Showing a curve selects it without a point; hiding another one leaves the selection
            // alone.
            if (!(mask & bit) && curve == bit)
                wnd.SetCurCtrlLineAndPt(0, -1);
            else if ((mask & bit) && curve != bit)
                wnd.SetCurCtrlLineAndPt(bit, -1);
            wnd.Draw();
            break;
        }
        case 8:
            m_bGrayShow = !m_bGrayShow;
            RefreshEdit();
            break;
        case 9:
        case 10:
            FieldChanged();
            break;
        case 11:
            ResetCurve(item);
            break;
        case 12:
            SetGammaData(false);
            break;
        case 13:
            SetGammaData(true);
            break;
        default:
            break;
    }
}

// Writes the typed coordinates into the selected point and recalculates its curve. Both boxes end
// up here, so X and Y are always taken together.
void CGammaAdjDlg::FieldChanged() {
    if (m_bFieldGuard) return;
    int curve = 0, point = -1;
    m_pCurveWnd->GetCurCtrlLineAndPt(&curve, &point, nullptr);
    if (curve == 0 || point < 0) return;
    // Table values cannot be typed against a maximum of 0.
    if (m_bGrayShow && m_nMaxValue <= 0) return;
    QList<QPointF>& list = *m_pCurveWnd->GetCtrlPtArray(EGammalineShow(curve));
    if (point >= list.size()) return;
    const int last = list.size() - 1;
    // Inner points stay kMinGap away from their neighbours; the first and last are bounded by 0
    // and 1 on their outer side.
    const float lower = point == 0 ? 0.0f : float(list[point - 1].x()) + CGammaCurveWnd::kMinGap;
    const float upper = point == last ? 1.0f : float(list[point + 1].x()) - CGammaCurveWnd::kMinGap;
    // The lower bound is applied last, so it wins if the neighbours are too close together for
    // both.
    float x = std::max(std::min(float(m_pXEdit->value()), upper), lower);
    float y = float(m_pYEdit->value());
    // Turns a typed table value back into 0 to 1: 250 against a maximum of 1000 gives 0.25. The
    // check above rules out dividing by zero.
    if (m_bGrayShow) y = float(m_pYEdit->value() / m_nMaxValue);
    const QPointF before = list[point];
    list[point] = QPointF(x, y);
    m_pCurveWnd->CaculateCtrlPoint(EGammalineShow(curve));
    // When the window cannot build a curve through the moved point, the old point is put back and
    // the control data recalculated from it.
    if (!m_pCurveWnd->CaculateGammaPoint(EGammalineShow(curve), CGammaCurveWnd::kSamples, false,
                                         2.2f)) {
        list[point] = before;
        m_pCurveWnd->CaculateCtrlPoint(EGammalineShow(curve));
        x = float(before.x());
    }
    m_pCurveWnd->Draw();
    // Shows the X really used, which may have been clamped or put back; the guard stops this from
    // starting another edit.
    m_bFieldGuard = true;
    m_pXEdit->setValue(x);
    m_bFieldGuard = false;
}

// Item 0 reloads from the file; the others replace the selected curve's points with a power curve.
void CGammaAdjDlg::ResetCurve(int item) {
    int curve = 0;
    m_pCurveWnd->GetCurCtrlLineAndPt(&curve, nullptr, nullptr);
    if (item == 0) {
        if (curve) m_pCurveWnd->GetCtrlPtArray(EGammalineShow(curve))->clear();
        // This reloads the whole file, not just the selected curve: when it succeeds, edits to the
        // other curves are dropped and the shared or separate mode is the file's again.
        // RefreshControl then brings the radios and boxes into line.
        GetGammaData();
        if (curve) m_pCurveWnd->InitialWndData(curve, false, 2.2f);
        RefreshControl();
        m_pCurveWnd->Draw();
        return;
    }
    if (curve == 0 || item < 1 || item > 5) return;
    float gamma = 0.0f;
    if (item <= 4) {
        const float presets[4] = {2.2f, 2.4f, 2.6f, 2.8f};
        gamma = presets[item - 1];
    } else {
        CGammaValueDlg dlg(this);
        // Any result other than 1 leaves the curve untouched.
        if (dlg.exec() != 1) return;
        gamma = dlg.GetValue();
    }
    // Also turns away a value that is not a number. With a positive exponent the curve starts at
    // exactly 0 and ends at 1.
    if (!(gamma > 0)) return;
    QList<QPointF>& list = *m_pCurveWnd->GetCtrlPtArray(EGammalineShow(curve));
    list.clear();
    // Nine points at steps of 1/8, with Y as X raised to gamma. For gamma 2.2 the middle point is
    // 0.5 and about 0.218.
    for (int k = 0; k <= 8; ++k) {
        const float x = float(k) / 8.0f;
        list.append(QPointF(x, std::pow(x, gamma)));
    }
    m_pCurveWnd->InitialWndData(curve, true, gamma);
    m_pCurveWnd->Draw();
    RefreshAddDelete();
}

// Checks the curves, converts them into the table and records, and hands these to the receiver
// logic. A refused curve returns before anything is converted, so m_table and m_ctrl stay
// unchanged.
void CGammaAdjDlg::SetGammaData(bool saveAs) {
    // A sample that is not a number fails both comparisons and so counts as out of range.
    auto inRange = [](double v) { return v >= 0.0 && v <= 1.0; };
    const int n = CGammaCurveWnd::kSamples;
    if (m_bOneGamma) {
        // Every sample is tested, not just the control points, because the table is built from
        // samples between them.
        const double* rgb = m_pCurveWnd->GetGammaPoint(enGammaLineRGB);
        for (int i = 0; i < n; ++i) {
            if (!inRange(rgb[i])) {
                Notice(this, tr("RGB曲线Y值超出范围（0~1）。"));
                return;
            }
        }
    } else {
        const QString messages[3] = {tr("R曲线Y值超出范围（0~1）。"),
                                     tr("G曲线Y值超出范围（0~1）。"),
                                     tr("B曲线Y值超出范围（0~1）。")};
        // Only the first offence is reported: the earliest sample along X, and at the same sample
        // red before green before blue.
        for (int i = 0; i < n; ++i) {
            for (int c = 0; c < 3; ++c) {
                if (!inRange(m_pCurveWnd->GetGammaPoint(EGammalineShow(kCurves[c + 1]))[i])) {
                    Notice(this, messages[c]);
                    return;
                }
            }
        }
    }
    // From here on the members hold the edited curves, even if the user cancels the file dialog or
    // the save fails.
    GetGammaLineData();
    GetGammaCtrlPtData();
    SHwRcvParamGammaInfo info;
    info.bUseModifiedGamma = true;
    info.bOneGammaForAll = m_bOneGamma;
    // The structure points into m_ctrl and m_table instead of holding copies, so neither may
    // change before the save call returns.
    for (int i = 0; i < 4; ++i) {
        info.control[i] = m_ctrl[i].count;
        info.first[i] = m_ctrl[i].x;
        info.second[i] = m_ctrl[i].y;
    }
    info.table8bit = m_table.data();
    if (!g_pReceiverLogic) return;
    uint32_t rc = 0;
    QString target = m_strPath;
    if (!saveAs) {
        rc = g_pReceiverLogic->SaveGammaInfoToFile(m_strPath, QString(), info);
        // The maximum is read again because the file it comes from has just been written.
        m_nMaxValue = int(GetMaxGammaTableValue());
    } else {
        // The new file is offered with the source's own type; the six characters compared are the
        // length of ".rcvbp".
        const QString filter = m_strPath.right(6) == ".rcvbp" ? "File(*.rcvbp)" : "File(*.rcvp)";
        target = RunSaveFile(this, tr("保存"), "./", filter);
        if (target.isEmpty()) return;
        // The source path is passed along with the target. m_strPath does not change, so a later
        // save in place still goes to the file first opened.
        rc = g_pReceiverLogic->SaveGammaInfoToFile(m_strPath, target, info);
    }
    // A file made read-only was refused: the user is told which.
    const QString readOnly = rc == 0 ? QString() : ReadOnlySaveTarget(target);
    if (!readOnly.isEmpty())
        Notice(this,
               tr("接收卡参数文件“%1”是只读的，未保存。请另存为其他文件，或先取消它的只读属性。")
                   .arg(readOnly));
    else
        Notice(this, rc == 0 ? tr("保存成功。") : tr("保存失败。"));
}
