/*
 * Runs a dialog of thirteen slider and spin box pairs over one coefficient set, m_rules. An edit
 * goes through the rules first; AfterEdit then writes the settled values and ranges back to the
 * controls, publishes a copy and redraws the chart if there is one. m_bRefreshing marks the
 * dialog's own writes to the controls, so that their change signals are not taken for edits.
 * m_fCurCoef is the published copy, guarded by m_mutexSave together with the flags of the
 * background task. The constructor starts that task last, and the destructor waits for it.
 */
#include "SimpleAdjustmentDlg.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <algorithm>
#include <cmath>

#include "AmtFile.h"
#include "ChromaticityDlgWnd.h"
#include "ConstantData.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "GamutCoef.h"
#include "HuecraftGlobal.h"
#include "IColorBrightLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataHuecraft.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "StyleSheetDefine.h"

using namespace huecraft;

namespace {
// The index is the colour number used throughout: it is the button's place and id, the value of
// m_nColorSelect and the argument of TestMode. kTestIcons must keep the same order.
const char* const kTestTexts[8] = {QT_TRANSLATE_NOOP("CSimpleAdjustmentDlg", "正常"),
                                   QT_TRANSLATE_NOOP("CSimpleAdjustmentDlg", "红"),
                                   QT_TRANSLATE_NOOP("CSimpleAdjustmentDlg", "绿"),
                                   QT_TRANSLATE_NOOP("CSimpleAdjustmentDlg", "蓝"),
                                   QT_TRANSLATE_NOOP("CSimpleAdjustmentDlg", "白"),
                                   QT_TRANSLATE_NOOP("CSimpleAdjustmentDlg", "青"),
                                   QT_TRANSLATE_NOOP("CSimpleAdjustmentDlg", "品红"),
                                   QT_TRANSLATE_NOOP("CSimpleAdjustmentDlg", "黄")};
const char* const kTestIcons[8] = {"normal.svg", "red.svg",  "green.svg",   "blue.svg",
                                   "white.svg",  "cyan.svg", "magenta.svg", "yellow.svg"};
// Indexed by entry. Only the brightness names are marked for translation; the coefficient names
// are shown as they stand.
const char* const kRowNames[13] = {"Rr",
                                   "Rg",
                                   "Rb",
                                   QT_TRANSLATE_NOOP("CSimpleAdjustmentDlg", "亮度"),
                                   "Gr",
                                   "Gg",
                                   "Gb",
                                   QT_TRANSLATE_NOOP("CSimpleAdjustmentDlg", "亮度"),
                                   "Br",
                                   "Bg",
                                   "Bb",
                                   QT_TRANSLATE_NOOP("CSimpleAdjustmentDlg", "亮度"),
                                   QT_TRANSLATE_NOOP("CSimpleAdjustmentDlg", "亮度")};

// Entries 0-2, 4-6 and 8-10 are coefficients; 3, 7, 11 and 12 brightness.
int CoefOf(int entry) {
    // The inverse of the numbering of entries by coefficient: entry 6 gives 6 - 1 = 5. The
    // brightness entries give -1, 3 and 7 by the remainder, 11 and 12 by the upper bound, and
    // callers use this to tell the two kinds apart.
    if (entry < 0 || entry > 10 || entry % 4 == 3) return -1;
    return entry - entry / 4;
}

// Colours up to white are test modes in their own right. The mixed ones above it share the custom
// mode, so the colour number has to travel beside the mode.
int TestMode(int colour) {
    return colour <= E_TEST_MODE_White ? colour : int(E_TEST_MODE_Custom);
}
}  // namespace

// The order of the calls matters. InitControl fills the widget lists that the next steps index,
// the set is fetched before the chart and the ranges are derived from it, and the task starts when
// the members it may read are set up.
CSimpleAdjustmentDlg::CSimpleAdjustmentDlg(int colorSelect, QWidget* parent)
    : CCustomDialog(parent, false), m_nColorSelect(colorSelect) {
    // Decided before InitControl, which takes the window width and the existence of the chart from
    // it.
    m_bShowCIE = g_pModuleDataHuecraft && g_pModuleDataHuecraft->m_bOriginalKnown;
    std::fill(m_rules.m_fCoef, m_rules.m_fCoef + 10, 0.0f);
    InitControl();
    SetControlRect();
    SetControlConnect();
    SetControlMenu();
    GetCoefValue();
    AddChromaGroupInfo();
    UpdateControlRange();
    RefreshControl();
    RefreshCIEWnd();
    {
        // Both flags are set before the task exists, so it cannot start on a run flag that is
        // still off.
        QMutexLocker lock(&m_mutexSave);
        m_bRunSave = true;
        m_bDataChanged = true;
    }
    m_futureSave =
        QtConcurrent::run(&CSimpleAdjustmentDlg::RealSaveTargetThread, static_cast<void*>(this));
}

CSimpleAdjustmentDlg::~CSimpleAdjustmentDlg() {
    // The task reads this dialog: it ends before the members go.
    {
        // The lock ends with this block. Held during the wait below, it would block a task that
        // needs the mutex to see the flag, and neither side could go on.
        QMutexLocker lock(&m_mutexSave);
        m_bRunSave = false;
    }
    m_futureSave.waitForFinished();
    if (m_pChromaWnd) m_pChromaWnd->ReleaseChromaData();
}

// Creates the widgets in index order, since the other methods find them by their place in the
// lists. They are children of the dialog, so Qt deletes them with it.
void CSimpleAdjustmentDlg::InitControl() {
    setWindowTitle(tr("简单调整"));
    setFixedSize(m_bShowCIE ? 960 : 520, 560);
    const QString frameStyle = GetFontStyleSheet(g_labelFrameStyle, "CCustomLabel", 12);
    for (int i = 0; i < 5; ++i) {
        auto* f = new CCustomLabel(this);
        f->setStyleSheet(frameStyle);
        m_listFrame << f;
    }
    const QString spinStyle = GetFontStyleSheet(g_doubleSpinBoxStyle, "QDoubleSpinBox", 12);
    const QString* sliderStyles[4] = {&g_redSliderStyle, &g_greenSliderStyle, &g_blueSliderStyle,
                                      &g_sliderHor};
    for (int i = 0; i < 13; ++i) {
        auto* box = new QDoubleSpinBox(this);
        box->setStyleSheet(spinStyle);
        box->setFixedSize(64, 22);
        // Four decimals and a step of 0.0001 match the slider, where one of the 10000 positions is
        // also 0.0001.
        box->setDecimals(4);
        box->setRange(0, 1);
        box->setSingleStep(0.0001);
        m_listSpinBox << box;
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setRange(0, 10000);
        slider->setFixedHeight(22);
        // Within a group the remainder picks red, green, blue or plain. The screen entry is chosen
        // apart, because 12 % 4 is 0 and would give it the red style.
        slider->setStyleSheet(i == 12 ? g_sliderHor : *sliderStyles[i % 4]);
        m_listSlider << slider;
    }
    static const char* const kPush[4] = {QT_TRANSLATE_NOOP("CSimpleAdjustmentDlg", "回读"),
                                         QT_TRANSLATE_NOOP("CSimpleAdjustmentDlg", "导入..."),
                                         QT_TRANSLATE_NOOP("CSimpleAdjustmentDlg", "导出..."),
                                         QT_TRANSLATE_NOOP("CSimpleAdjustmentDlg", "取消")};
    const QString pushStyle = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(tr(kPush[i]), this);
        b->setStyleSheet(pushStyle);
        b->setFixedSize(FitWidth(b, i == 3 ? 130 : 60), 24);
        m_listPushButton << b;
    }
    m_listPushButton[3]->setDefault(true);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int i = 0; i < 8; ++i) {
        auto* t = new QToolButton(this);
        t->setFixedSize(26, 26);
        t->setCheckable(true);
        t->setToolTip(tr(kTestTexts[i]));
        t->setStyleSheet(
            QString(
                "QToolButton{background:rgb(90,90,90); image:url(:/Control/GeneralSet/TestMode/") +
            kTestIcons[i] +
            ");border:2px solid rgb(32,32,32); border-radius:2px;}"
            "QToolButton:hover{border:2px solid rgb(116,116,116);}"
            "QToolButton:pressed{border:2px solid rgb(153,153,153);}"
            "QToolButton:checked:enabled{border:3px solid rgb(153,153,153);}"
            "QToolButton:disabled{border:2px solid rgb(40,40,40);}"
            "QToolTip{color:rgb(255,255,255);}");
        group->addButton(t, i);
        m_listToolButton << t;
    }
    // Appended after the eight colour buttons, so its index is 8. It stays out of the exclusive
    // group and takes no part in the colour choice.
    auto* save = new QToolButton(this);
    save->setStyleSheet(GetFontStyleSheet(g_comboxToolStyle, "QToolButton", 12));
    save->setFixedSize(130, 24);
    m_listToolButton << save;
    const QString labelStyle = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    auto* screen = new QLabel(tr("屏幕显示"), this);
    screen->setStyleSheet(labelStyle);
    // The bar's label takes place 0, so the label of entry i is at 1 + i.
    m_listLabel << screen;
    for (int i = 0; i < 13; ++i) {
        auto* l =
            new QLabel(i % 4 == 3 || i == 12 ? tr(kRowNames[i]) : QString(kRowNames[i]), this);
        l->setStyleSheet(labelStyle);
        m_listLabel << l;
    }
    // Without the chart m_pChromaWnd stays unset, which is why the other methods test it before
    // use.
    if (m_bShowCIE) {
        m_pChromaWnd = new CChromaticityDlgWnd(this);
        m_pChromaWnd->SetWndType(1);
    }
}

void CSimpleAdjustmentDlg::SetControlRect() {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    if (m_pChromaWnd) {
        m_pChromaWnd->setFixedSize(480, 530);
        m_pChromaWnd->SetSize(480, 530);
        m_pChromaWnd->SetWndData(1, 480, 530);
        row->addWidget(m_pChromaWnd);
    }
    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    m_listFrame[0]->setFixedHeight(40);
    auto* bar = new QHBoxLayout(m_listFrame[0]);
    bar->addWidget(m_listLabel[0]);
    for (int i = 0; i < 8; ++i) bar->addWidget(m_listToolButton[i]);
    bar->addStretch();
    right->addWidget(m_listFrame[0]);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 3; ++i) buttons->addWidget(m_listPushButton[i]);
    right->addLayout(buttons);
    static const char* const kGroups[3] = {QT_TRANSLATE_NOOP("CSimpleAdjustmentDlg", "红"),
                                           QT_TRANSLATE_NOOP("CSimpleAdjustmentDlg", "绿"),
                                           QT_TRANSLATE_NOOP("CSimpleAdjustmentDlg", "蓝")};
    for (int g = 0; g < 4; ++g) {
        CCustomLabel* frame = m_listFrame[1 + g];
        // Below the title strip four rows of 22 with 2 between them: 104
        // would cut the last row and squeeze the labels under their line.
        frame->setFixedHeight(g < 3 ? 24 + 4 * 22 + 3 * 2 + 4 : 50);
        auto* grid = new QGridLayout(frame);
        // The top margin keeps the grid clear of the title strip, as the title is placed by hand
        // and the layout does not know of it.
        grid->setContentsMargins(10, g < 3 ? 24 : 20, 10, 4);
        grid->setVerticalSpacing(2);
        if (g < 3) {
            auto* title = new QLabel(tr(kGroups[g]), frame);
            title->setFixedSize(70, 20);
            title->setStyleSheet(GetFontStyleSheet(
                "QLabel{color:rgb(255,255,255);background:rgb(68,68,68);}", "QLabel", 12));
            title->move(0, 0);
        } else {
            frame->setText(tr("屏幕"));
            frame->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        }
        // Group g covers the entries 4g to 4g + 3, so blue, g = 2, has 8 to 11. The last frame
        // holds the screen entry alone.
        const int first = g < 3 ? 4 * g : 12;
        const int rows = g < 3 ? 4 : 1;
        for (int r = 0; r < rows; ++r) {
            grid->addWidget(m_listLabel[1 + first + r], r, 0);
            grid->addWidget(m_listSlider[first + r], r, 1);
            grid->addWidget(m_listSpinBox[first + r], r, 2);
        }
        right->addWidget(frame);
    }
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_listToolButton[8]);
    bottom->addWidget(m_listPushButton[3]);
    right->addLayout(bottom);
    row->addLayout(right);
}

// Each connection captures its index, so one slot serves all widgets of a kind. Both value signals
// also fire on changes made by code, and the slots rely on m_bRefreshing to ignore those.
void CSimpleAdjustmentDlg::SetControlConnect() {
    for (int i = 0; i < 13; ++i) {
        connect(m_listSpinBox[i], QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                [this, i] { EditSlots(i); });
        connect(m_listSlider[i], &QSlider::valueChanged, this, [this, i] { SliderSlots(i); });
    }
    for (int i = 0; i < 4; ++i)
        connect(m_listPushButton[i], &QPushButton::clicked, this,
                [this, i] { PushButtonSlots(i); });
    // clicked is emitted for a press but not for setChecked, so RefreshControl can move the check
    // mark without sending a test mode again.
    for (int i = 0; i < 8; ++i)
        connect(m_listToolButton[i], &QToolButton::clicked, this,
                [this, i] { ToolButtonSlots(i, -1); });
    // The signal carries a bool by reference that the slot fills in. The direct connection makes
    // the slot run before the emit returns, so the answer is there when the emitter reads it.
    if (m_pChromaWnd)
        connect(m_pChromaWnd, &CChromaticityDlgWnd::OnPositionChangeSignal, this,
                &CSimpleAdjustmentDlg::ChangeWndPosition, Qt::DirectConnection);
}

// The second argument tells the three save actions apart. ToolButtonSlots acts only on 2, the save
// to all; 0 and 1 take the same path.
void CSimpleAdjustmentDlg::SetControlMenu() {
    QToolButton* save = m_listToolButton[8];
    auto* menu = new QMenu(save);
    menu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    connect(menu->addAction(tr("保存到当前选择")), &QAction::triggered, this,
            [this] { ToolButtonSlots(8, 1); });
    connect(menu->addAction(tr("保存到所有")), &QAction::triggered, this,
            [this] { ToolButtonSlots(8, 2); });
    auto* plain = new QAction(tr("保存到接收卡"), this);
    connect(plain, &QAction::triggered, this, [this] { ToolButtonSlots(8, 0); });
    save->setMenu(menu);
    // The default action gives the button its text and its click, so the width is fitted only
    // after this call.
    save->setDefaultAction(plain);
    save->setPopupMode(QToolButton::MenuButtonPopup);
    save->setFixedSize(FitWidth(save, 130), 24);
    menu->setMinimumWidth(save->width());
}

// Brightness is not stored but derived from the set at each call. Entry 7 gives row 7 / 4 = 1,
// whose largest share is its brightness.
float CSimpleAdjustmentDlg::EntryValue(int entry) const {
    const int k = CoefOf(entry);
    if (k >= 0) return m_rules.m_fCoef[k];
    if (entry < 12) return m_rules.RowBrightness(entry / 4);
    return m_rules.ScreenBrightness();
}

// The spin box named by skip is left alone, so that the text under the user's cursor is not
// rewritten while typing; -1 writes them all. Sliders are written in any case. Callers set
// m_bRefreshing first, or each setValue would come back as an edit.
void CSimpleAdjustmentDlg::UpdateCoefValue(int skip) {
    for (int i = 0; i < 13; ++i) {
        const float v = EntryValue(i);
        m_listSlider[i]->setValue(CSimpleAdjustmentCoef::SliderPosition(v));
        if (i != skip) m_listSpinBox[i]->setValue(double(v));
    }
}

void CSimpleAdjustmentDlg::UpdateControlRange() {
    m_rules.UpdateControlRange();
    // The entries hold what the column admits, so a value above it is never
    // shown while the cards get the limit.
    const bool refreshing = m_bRefreshing;
    // setRange pulls in a value outside the new range and emits valueChanged, which would pass for
    // an edit. The earlier state is put back instead of false, because AfterEdit calls this while
    // its own refresh is still going on.
    m_bRefreshing = true;
    for (int i = 0; i < CSimpleAdjustmentCoef::kEntries; ++i)
        m_listSpinBox[i]->setRange(double(m_rules.m_range[i].low), double(m_rules.m_range[i].high));
    m_bRefreshing = refreshing;
}

// Brings the test colour, the enabled rows and the values in line with the senders. Only senders
// both selected and online count: the first supplies the colour, and a single one without test
// mode hides the bar. With none, the bar shows and the colour stays as it was.
void CSimpleAdjustmentDlg::RefreshControl() {
    m_bRefreshing = true;
    bool showBar = true;
    int first = -1;
    const int count = g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
    for (int s = 0; g_pSenderLogic && g_pRuntimeData && s < count; ++s) {
        if (!g_pRuntimeData->IsSenderSelected(enColorBrightDlg, s) ||
            !g_pSenderLogic->IsSenderOnline(s))
            continue;
        if (first < 0) first = s;
        if (!g_pSenderLogic->IsSupportTestMode(s)) showBar = false;
    }
    m_listFrame[0]->setVisible(showBar);
    // The three mixed colours depend on the current sender, not on the selected ones walked above.
    const bool cmy = g_pSenderLogic && g_pProjectData &&
                     g_pSenderLogic->IsSupportTestPatternCMY(g_pProjectData->GetCurSenderIndex());
    for (int i = 5; i < 8; ++i) m_listToolButton[i]->setVisible(cmy);
    if (first >= 0) {
        const int mode = g_pSenderLogic->GetTestmode(first);
        // A custom pattern that is none of the three mixtures below, or that cannot be read,
        // counts as colour 0.
        int colour = 0;
        if (mode == E_TEST_MODE_Custom) {
            SHwCustomerRGB rgb{};
            if (g_pSenderLogic->GetCustomTestRGB(first, rgb)) {
                if (rgb.red == 0 && rgb.green == 255 && rgb.blue == 255) colour = 5;
                if (rgb.red == 255 && rgb.green == 0 && rgb.blue == 255) colour = 6;
                if (rgb.red == 255 && rgb.green == 255 && rgb.blue == 0) colour = 7;
            }
        } else if (mode >= E_TEST_MODE_Cancel && mode <= E_TEST_MODE_White) {
            colour = mode;
        }
        // What the sender reports replaces the button just pressed, so the check mark follows the
        // device.
        m_nColorSelect = colour;
    }
    // In an exclusive group setChecked(false) cannot clear the checked button; checking the new
    // one does that.
    for (int i = 0; i < 8; ++i) m_listToolButton[i]->setChecked(i == m_nColorSelect);
    const int c = m_nColorSelect;
    bool on[13];
    // Normal and white involve all three primaries, so every row can be edited.
    std::fill(on, on + 13, c == 0 || c == 4);
    // The upper index is included, hence the + 1 for std::fill, whose end is exclusive.
    auto enable = [&](int from, int to) { std::fill(on + from, on + to + 1, true); };
    // A row is enabled when its primary is part of the shown colour. Cyan, 5, opens entries 4 to
    // 11 and the screen entry but keeps 0 to 3 shut; a single primary leaves the screen entry
    // shut.
    if (c == 1 || c == 6 || c == 7) enable(0, 3);
    if (c == 2 || c == 5 || c == 7) enable(4, 7);
    if (c == 3 || c == 5 || c == 6) enable(8, 11);
    if (c >= 5) enable(12, 12);
    for (int i = 0; i < 13; ++i) {
        m_listSlider[i]->setEnabled(on[i]);
        m_listSpinBox[i]->setEnabled(on[i]);
    }
    UpdateCoefValue(-1);
    m_bRefreshing = false;
}

// Puts two sets of four points on the chart: m_lxyOri as group 0, drawn with grey 0 and without
// colour markers, and m_lxyDest as group 256, drawn with grey 255 and with them. RefreshCIEWnd
// looks the second up by that number, so the two must agree.
void CSimpleAdjustmentDlg::AddChromaGroupInfo() {
    if (!m_pChromaWnd) return;
    auto group = [](const CLxy& set, uint8_t grey, bool markers) {
        SChromaGroupInfo g;
        for (int c = 0; c < 4; ++c)
            g.SetPoint(c, CPointEx<float>(set.GetLxy(c).m_coord.x(), set.GetLxy(c).m_coord.y()));
        g.cRed = g.cGreen = g.cBlue = grey;
        g.bCustomColor = true;
        g.nPenStyle = 1;
        g.fLineWidth = 1;
        g.bVisible = true;
        g.bRGBMode = true;
        g.bShowNote = true;
        g.bShowRed = g.bShowGreen = g.bShowBlue = markers;
        g.bShowWhite = true;
        return g;
    };
    m_pChromaWnd->AddChromaGroupByIndex(0, group(m_lxyOri, 0, false));
    m_pChromaWnd->AddChromaGroupByIndex(256, group(m_lxyDest, 255, true));
}

// Passes the nine coefficients and m_lxyOri to G_CalcDstInfo, then writes the four points of
// m_lxyDest into the existing group 256. It has to run after AddChromaGroupInfo; while that group
// is absent it returns without a repaint.
void CSimpleAdjustmentDlg::RefreshCIEWnd() {
    if (!m_pChromaWnd) return;
    S9FloatCoef k;
    for (int i = 0; i < 9; ++i) k[i] = m_rules.m_fCoef[i];
    G_CalcDstInfo(&m_lxyOri, &k, &m_lxyDest);
    SChromaGroupInfo* real = m_pChromaWnd->GetChromaGroupByIndex(256);
    if (!real) return;
    for (int c = 0; c < 4; ++c)
        real->SetPoint(
            c, CPointEx<float>(m_lxyDest.GetLxy(c).m_coord.x(), m_lxyDest.GetLxy(c).m_coord.y()));
    m_pChromaWnd->update();
}

// Answers no to each position the chart proposes, so the points move only through the
// coefficients.
void CSimpleAdjustmentDlg::ChangeWndPosition(int, int, bool& bSuccessed) {
    bSuccessed = false;
}

// m_rules itself is used without the lock. Copying all ten floats and raising the flag in one
// locked section keeps CurrentSet from returning a half-written set.
void CSimpleAdjustmentDlg::Publish() {
    QMutexLocker lock(&m_mutexSave);
    std::copy(m_rules.m_fCoef, m_rules.m_fCoef + 10, m_fCurCoef);
    m_bDataChanged = true;
}

// The parameter is a plain pointer despite its [10], so the caller must provide room for ten
// floats.
void CSimpleAdjustmentDlg::CurrentSet(float out[10]) {
    QMutexLocker lock(&m_mutexSave);
    std::copy(m_fCurCoef, m_fCurCoef + 10, out);
}

// Ends each edit. The set must already be settled by the rules, since the controls, the published
// copy and the chart are all taken from it. The flag covers both control updates and drops before
// publishing.
void CSimpleAdjustmentDlg::AfterEdit(int skip) {
    m_bRefreshing = true;
    UpdateCoefValue(skip);
    UpdateControlRange();
    m_bRefreshing = false;
    Publish();
    RefreshCIEWnd();
}

void CSimpleAdjustmentDlg::SliderSlots(int nID) {
    if (m_bRefreshing || nID < 0 || nID > 12) return;
    const int position = m_listSlider[nID]->value();
    const int k = CoefOf(nID);
    if (k >= 0) {
        m_rules.SetCoefFromSlider(k, position);
    } else if (nID < 12) {
        // A brightness entry less 3 is the diagonal index of its row: 3, 7 and 11 give 0, 4 and 8.
        m_rules.AddSubBrightValue(nID - 3, std::min(float(position) / 10000.0f, 1.0f));
    } else {
        // The result is not needed here: AfterEdit(-1) sets the slider from the set, so a refused
        // move springs back by itself.
        m_rules.ScreenBrightFromSlider(position);
    }
    AfterEdit(-1);
}

void CSimpleAdjustmentDlg::EditSlots(int nID) {
    if (m_bRefreshing || nID < 0 || nID > 12) return;
    QDoubleSpinBox* box = m_listSpinBox[nID];
    const float v = float(box->value());
    const int k = CoefOf(nID);
    bool putBack = false;
    if (k >= 0) {
        m_rules.SetCoefFromEntry(k, v);
    } else if (nID < 12) {
        m_rules.AddSubBrightValue(nID - 3, v);
    } else {
        putBack = m_rules.ScreenBrightFromEntry(v).putBack;
    }
    // The entry keeps what is typed only while it is what the set uses: a
    // value the rules held to a limit or refused shows as held. The screen
    // entry scales by the diagonals, so only a refusal rewrites it.
    if (nID < 12) {
        // The value in use is rounded to the decimals of the box first, as a float such as 0.3 is
        // not exactly the typed number. With four decimals the tolerance is 0.00005: 0.5 typed and
        // held to 0.3 differs by 0.2 and is rewritten.
        const double used =
            QString::number(double(EntryValue(nID)), 'f', box->decimals()).toDouble();
        putBack = std::fabs(used - box->value()) > 0.5 * std::pow(10.0, -box->decimals());
    }
    AfterEdit(putBack ? -1 : nID);
}

void CSimpleAdjustmentDlg::PushButtonSlots(int nID) {
    if (m_bRefreshing) return;
    switch (nID) {
        case 0:
            CancelData(true);
            GetCoefValue();
            // The old set's ranges would cut the new values: a box still limited to 0.2 would show
            // 0.5 as 0.2. They are opened first and narrowed again once the values are in.
            for (QDoubleSpinBox* box : m_listSpinBox) box->setRange(0, 1);
            // This path does not go through AfterEdit, so it guards its control updates itself.
            m_bRefreshing = true;
            UpdateCoefValue(-1);
            UpdateControlRange();
            m_bRefreshing = false;
            RefreshCIEWnd();
            break;
        // The column rule can be needed twice. A column of 0.9, -0.3, 0.3 sums to 0.9 and passes
        // the reader, but with the negative held at 0 it sums to 1.2 and becomes a unit column.
        case 1: {
            const QStringList files = RunOpenFiles(this, tr("导入"), QString(), "Parameter(*.amt)");
            if (files.isEmpty()) break;
            float read[10];
            // The reader fills nine values, and only on success. Working on a copy leaves the set
            // in use untouched when the file is refused.
            std::copy(m_rules.m_fCoef, m_rules.m_fCoef + 10, read);
            QString reason;
            if (!AmtReadSimple(files.first(), read, &reason)) {
                Inform(this, reason.isEmpty() ? tr("导入失败。") : tr("导入失败。%1").arg(reason));
                break;
            }
            // The entries show a value within 0 to 1, and what they show is
            // what goes to the cards.
            for (int i = 0; i < 9; ++i)
                m_rules.m_fCoef[i] = std::min(std::max(read[i], 0.0f), 1.0f);
            // A value held at 0 can overfill its column: the column rule
            // again on what is shown and sent.
            CSimpleAdjustmentCoef::CheckCoefValue(m_rules.m_fCoef);
            for (QDoubleSpinBox* box : m_listSpinBox) box->setRange(0, 1);
            AfterEdit(-1);
            break;
        }
        case 2: {
            const QString folder = CConstantData::GetGamutDir() + "/AMT/";
            // The folder is made first, so the path offered in the save dialog exists.
            QDir().mkpath(folder);
            const QString name =
                RunSaveFile(this, tr("导出"), folder + "new.amt", "Parameter(*.amt)");
            if (name.isEmpty()) break;
            if (AmtWriteSimple(name, m_rules.m_fCoef)) Inform(this, tr("导出成功。"));
            break;
        }
        case 3:
            // Leads to closeEvent, which stops the sending.
            close();
            break;
        default:
            break;
    }
}

// Indices 0 to 7 choose a test colour and 8 saves; subType matters only for 8.
void CSimpleAdjustmentDlg::ToolButtonSlots(int nID, int subType) {
    if (m_bRefreshing) return;
    if (nID >= 0 && nID < 8) {
        m_nColorSelect = nID;
        const int count = g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
        for (int s = 0; g_pColorBrightLogic && g_pRuntimeData && s < count; ++s) {
            // The colour number goes along with the mode because cyan, magenta and yellow all map
            // to the custom mode.
            if (g_pRuntimeData->IsSenderSelected(enColorBrightDlg, s))
                g_pColorBrightLogic->SetGamutTestMode(s, TestMode(nID), nID);
        }
        // Reads the mode back from the first selected online sender, and opens the rows that
        // belong to the colour.
        RefreshControl();
        return;
    }
    if (nID != 8) return;
    if (!g_pSenderLogic || g_pSenderLogic->GetSenderCount() <= 0) {
        Inform(this, tr("没有探测到主控。"));
        return;
    }
    // The stores' outcome is what the user is told.
    Inform(this, SaveData(true, subType == 2) ? tr("保存成功。") : tr("保存失败。"));
}

void CSimpleAdjustmentDlg::keyPressEvent(QKeyEvent* event) {
    // Done before the base class handles the key, so stopping does not depend on Escape ending in
    // closeEvent.
    if (event->key() == Qt::Key_Escape) StopSending();
    CCustomDialog::keyPressEvent(event);
}

void CSimpleAdjustmentDlg::closeEvent(QCloseEvent* event) {
    StopSending();
    event->accept();
}
