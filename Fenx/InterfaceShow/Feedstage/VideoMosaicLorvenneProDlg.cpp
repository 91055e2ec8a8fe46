/*
 * Edits an input mosaic of 1x2, 2x1 or 2x2 together with the EDID format of its inputs. Widgets
 * sit in maps under numeric ids, and the same ids select their texts and the presets.
 * ControlDataInit reads grouping and format into an original and a current set. Presets, style
 * buttons and number fields change the current set and end in SetControlStatus(false), which
 * redraws the controls from it and opens OK only if something differs and the pixel clock is
 * within its limit. Save then writes the grouping, the EDID or both, depending on what changed.
 */
#include "VideoMosaicLorvenneProDlg.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "CustomSpinBox.h"
#include "EdidConfig.h"
#include "EdidRecords.h"
#include "FeedstageGlobal.h"
#include "FeedstagePositions.h"
#include "IFeedstageLogic.h"
#include "MosaicView.h"
#include "ProcessorVDefine.h"
#include "ProcessorVEdidInfo.h"
#include "RuntimeData.h"
#include "StyleSheetDefine.h"
#include "VideoMosaicDlg.h"

using namespace feedstage;

// Decides whether OK opens and whether Save sends the grouping, so a field left out here could be
// edited without ever being written. Entries are compared in order: the same inputs in another
// sequence count as a change. The sizes are checked first, which keeps the loop's index valid for
// both lists.
bool operator!=(const SInputVideoGrouping& a, const SInputVideoGrouping& b) {
    if (a.number != b.number || a.count != b.count || a.value1 != b.value1 ||
        a.value2 != b.value2 || std::memcmp(a.block1, b.block1, sizeof a.block1) != 0 ||
        std::memcmp(a.block2, b.block2, sizeof a.block2) != 0 ||
        std::memcmp(a.block3, b.block3, sizeof a.block3) != 0 ||
        a.interfaces.size() != b.interfaces.size())
        return true;
    for (size_t i = 0; i < a.interfaces.size(); ++i) {
        const SGroupingInterface& x = a.interfaces[i];
        const SGroupingInterface& y = b.interfaces[i];
        if (!SamePosition(PosOfMark(x.mark), PosOfMark(y.mark)) ||
            x.mark.sourecTypeIndex != y.mark.sourecTypeIndex || x.mark.cutID != y.mark.cutID ||
            std::memcmp(x.block, y.block, sizeof x.block) != 0)
            return true;
    }
    return false;
}

namespace {

// The id is at once the key of the menu action and the number GetTextByID knows. The rate is in
// hundredths of a hertz, so 6000 is 60 Hz.
struct SPreset {
    int id, width, height, rate;
    const char* text;
};
// Row 16 is the custom entry. Its zeros are no format, and the code that matches or applies a
// preset treats that id apart.
const SPreset kPresets[] = {
    {12, 1920, 1080, 6000, "1920x1080@60Hz"},
    {13, 1920, 1200, 6000, "1920x1200@60Hz"},
    {14, 3840, 1080, 6000, "3840x1080@60Hz"},
    {15, 3840, 2160, 3000, "3840x2160@30Hz"},
    {16, 0, 0, 0, QT_TRANSLATE_NOOP("CVideoMosaicLorvenneProDlg", "自定义")}};

// One row per style button: the button's id, its rows and columns, the view's way, the sourceType
// values of the inputs it joins, and the ids of the presets it hides. 1x2, for example, hides
// preset 13 (1920x1200), while 2x2 hides 14 and 15, the two that are 3840 wide.
struct SArrangement {
    int button, rows, columns;
    CMosaicWay way;
    QList<int> types;
    QList<int> hidden;
};
const SArrangement kArrangements[] = {{3, 1, 2, enMosaic1x2, {22}, {13}},
                                      {2, 2, 1, enMosaic2x1, {22}, {13}},
                                      {6, 2, 2, enMosaic2x2, {22, 16}, {14, 15}}};

// Gives null for any other combination, such as the 0 x 0 of a record that was never filled;
// SetControlStatus then checks no button and leaves the view's signals alone.
const SArrangement* ArrangementOf(int rows, int columns) {
    for (const SArrangement& a : kArrangements)
        if (a.rows == rows && a.columns == columns) return &a;
    return nullptr;
}

// Writes the node's sender index even when the node is of another type, so the index counts only
// if the result is true. Without runtime data it stays untouched.
bool SignalNodeSelected(int& sender) {
    if (!g_pRuntimeData) return false;
    const SNodeSelect node = g_pRuntimeData->GetCurSelectNode();
    sender = node.nodeSenderIndex;
    return node.nodeType == EnSignalNode;
}

const QString kLabelStyle =
    "QLabel{ background:transparent;color:white;font-family: Microsoft YaHei;font-size:12px;}";

}  // namespace

// The signals are connected last, so the first filling of the controls does not run the edit
// handlers. ControlDataInit has to come before SetControlStatus, which shows what it read.
CVideoMosaicLorvenneProDlg::CVideoMosaicLorvenneProDlg(QWidget* parent)
    : CCustomDialog(parent, false), m_edidConfig(new CEdidConfig(0, 0, false)) {
    setWindowTitle(tr("拼接方式"));
    setFocusPolicy(Qt::ClickFocus);
    InitControl();
    SetControlRect();
    ControlDataInit();
    SetControlStatus(true);
    SetConnection();
}

// Matches the new in the constructor's initialiser list; the widgets are freed by their Qt
// parents.
CVideoMosaicLorvenneProDlg::~CVideoMosaicLorvenneProDlg() {
    delete m_edidConfig;
}

// Ids without a text, such as the separators 4 and 7, give an empty string. The fixed presets are
// found in the table, whose size texts go through tr like the rest.
QString CVideoMosaicLorvenneProDlg::GetTextByID(int id) const {
    switch (id) {
        case 0:
            return tr("模式");
        case 1:
            return tr("Dual link");
        case 5:
            return tr("Single link");
        case 9:
            return tr("EDID");
        case 10:
            return tr("标准");
        case 16:
            return tr("自定义");
        case 17:
            return tr("宽");
        case 19:
            return tr("高");
        case 21:
            return tr("帧率");
        case 23:
            return tr("位深");
        case 25:
            return tr("像素时钟");
        case 27:
            return tr("确认");
        default:
            break;
    }
    for (const SPreset& p : kPresets)
        if (p.id == id) return tr(p.text);
    return QString();
}

void CVideoMosaicLorvenneProDlg::InitControl() {
    for (int id : {0, 1, 4, 5, 7, 9, 10, 17, 19, 21, 23, 25}) {
        auto* l = new QLabel(GetTextByID(id), this);
        l->setStyleSheet(kLabelStyle);
        m_mapLabel[id] = l;
    }
    // Labels 4 and 7 serve as separator lines: one pixel wide between the link groups, one pixel
    // high under the style row.
    m_mapLabel[4]->setStyleSheet(kLabelStyle + "QLabel{ background:black;}");
    m_mapLabel[4]->setFixedWidth(1);
    m_mapLabel[7]->setStyleSheet(kLabelStyle + "QLabel{ background:black;}");
    m_mapLabel[7]->setFixedHeight(1);

    auto* group = new QButtonGroup(this);
    const struct {
        int id;
        const char* tip;
        const char* icon;
    } buttons[] = {{2, "2x1", ":/Mosaic/2x1ex.svg"},
                   {3, "1x2", ":/Mosaic/1x2ex.svg"},
                   {6, "2x2", ":/Mosaic/2x2ex.svg"}};
    for (const auto& b : buttons) {
        auto* t = new QToolButton(this);
        t->setFixedSize(21, 21);
        t->setIcon(QIcon(b.icon));
        t->setIconSize(QSize(17, 17));
        t->setToolTip(b.tip);
        t->setObjectName("Transparent");
        t->setCheckable(true);
        group->addButton(t);
        m_mapToolButton[b.id] = t;
    }
    group->setExclusive(true);

    auto* view = new CMosaicView(this);
    view->setFixedSize(299, 198);
    view->SetShowNumber(false);
    m_mapMosaicView[8] = view;

    m_mapComboBox[11] = new CCustomComboBox(this);
    m_mapComboBox[24] = new CCustomComboBox(this);
    for (auto* c : m_mapComboBox) c->setFixedSize(180, 24);
    m_mapComboBox[24]->setText("8bit");
    m_mapComboBox[24]->setEnabled(false);

    // The library's default ceiling (99.99) would clip every size: the
    // fields take what the processor's records can hold.
    const struct {
        // The rate's ceiling follows from its unit: 655.35 Hz is 65535 hundredths, the same top
        // value as the width and height.
        int id, decimals;
        double max;
        const char* suffix;
    } fields[] = {
        {18, 0, 65535, ""}, {20, 0, 65535, ""}, {22, 2, 655.35, "Hz"}, {26, 2, 10000, "MHz"}};
    for (const auto& f : fields) {
        auto* s = new CCustomSpinBox(f.decimals, this);
        s->SetMinMax(0, f.max);
        s->setFixedHeight(24);
        if (f.decimals) {
            s->setSingleStep(0.1);
            s->setSuffix(f.suffix);
        }
        m_mapSpinBox[f.id] = s;
    }
    // The pixel clock is a result of size, rate and blanking, so it is shown but cannot be typed.
    m_mapSpinBox[26]->setReadOnly(true);

    auto* ok = new QPushButton(GetTextByID(27), this);
    ok->setFixedSize(88, 28);
    ok->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    m_mapPushButton[27] = ok;
}

void CVideoMosaicLorvenneProDlg::SetControlRect() {
    // The width is the sum of its parts: view 299, gap 16, panel 237, and margins of 16 and 8 on
    // both sides make 600. Changing one of them means changing the others.
    setFixedSize(600, 311);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 16);
    outer->setSpacing(0);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(8, 0, 8, 0);
    inner->setSpacing(8);

    auto* rowWidget = new QWidget(this);
    rowWidget->setFixedHeight(21);
    auto* row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_mapLabel[0]);
    row->addSpacing(12);
    row->addWidget(m_mapLabel[1]);
    row->addSpacing(8);
    row->addWidget(m_mapToolButton[2]);
    row->addSpacing(8);
    row->addWidget(m_mapToolButton[3]);
    row->addSpacing(12);
    row->addWidget(m_mapLabel[4]);
    row->addSpacing(12);
    row->addWidget(m_mapLabel[5]);
    row->addSpacing(8);
    row->addWidget(m_mapToolButton[6]);
    row->addStretch();
    inner->addWidget(rowWidget);
    inner->addWidget(m_mapLabel[7]);

    auto* panel = new QWidget(this);
    panel->setFixedSize(237, 198);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(9);
    grid->setVerticalSpacing(6);
    grid->setColumnMinimumWidth(0, 48);
    grid->setColumnMinimumWidth(1, 180);
    grid->addWidget(m_mapLabel[9], 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // Captions and controls are paired by position, so both arrays need the same order and length
    // as the loop's six rows.
    const int captions[] = {10, 17, 19, 21, 23, 25};
    QWidget* const controls[] = {m_mapComboBox[11], m_mapSpinBox[18],  m_mapSpinBox[20],
                                 m_mapSpinBox[22],  m_mapComboBox[24], m_mapSpinBox[26]};
    for (int i = 0; i < 6; ++i) {
        grid->addWidget(m_mapLabel[captions[i]], i + 1, 0, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(controls[i], i + 1, 1);
    }
    // Captions wider than the 48 pixels kept for them (the English ones)
    // take their room from the controls, so that the panel keeps its size.
    int caption = 48;
    for (int id : {9, 10, 17, 19, 21, 23, 25}) {
        // Applies the style sheet's font first; without it the size hint could be measured with
        // another font.
        m_mapLabel[id]->ensurePolished();
        caption = std::max(caption, m_mapLabel[id]->sizeHint().width());
    }
    // With captions of 48 pixels the controls get 237 - 9 - 48 = 180, their normal width. A
    // caption of 60 leaves them 168.
    const int room = 237 - 9 - caption;
    if (room < 180) {
        grid->setColumnMinimumWidth(1, room);
        // The combo boxes were given a fixed width of 180 in InitControl and would not shrink with
        // the column. The spin boxes have only their height fixed.
        for (auto* c : m_mapComboBox) c->setFixedWidth(room);
    }
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(m_mapMosaicView[8]);
    body->addSpacing(16);
    body->addWidget(panel);
    inner->addLayout(body);

    outer->addLayout(inner);
    outer->addSpacing(16);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_mapPushButton[27]);
    outer->addLayout(bottom);
}

// Leaves everything at its defaults unless a signal node is selected. The original grouping and
// the original size and rate stay as read here for the dialog's whole life; later edits go to the
// current ones and to m_edidData.
void CVideoMosaicLorvenneProDlg::ControlDataInit() {
    int sender = 0;
    if (!SignalNodeSelected(sender) || !g_pFeedstageLogic) return;
    g_pFeedstageLogic->GetMosaicInfo(sender, m_oriGrouping);
    m_curGrouping = m_oriGrouping;
    SInputVideoEDIDInfo e = {};
    // Without an entry there is no input to ask: the format stays zero.
    if (!m_oriGrouping.interfaces.empty()) {
        // The first entry stands for the whole mosaic: its format is shown for every joined input.
        const sVideoMark& first = m_oriGrouping.interfaces.front().mark;
        g_pFeedstageLogic->GetInputVideoEDIDInfo(sender, first.slotNum, first.sourceIndex, &e);
    }
    m_edidData.edidFrom = 0;
    EdidFromInputInfo(e, *m_edidConfig, m_edidData);
    if (e.timingMode == 1) {
        // Kept so that an edit of the size or rate keeps the device's blanking.
        m_edidData.HBlank = m_edidData.HTotal - m_edidData.width;
        m_edidData.VBlank = m_edidData.VTotal - m_edidData.height;
    }
    m_nOriWidth = m_nCurWidth = e.width;
    m_nOriHeight = m_nCurHeight = e.height;
    m_nOriRate = m_nCurRate = e.rate;
}

// With init set it also builds the preset menu and picks the matching entry; later calls only
// redraw from the current state. After SetConnection the setValue calls below can re-enter through
// OnField, but the current state already holds the new numbers, so each nested pass finds less to
// change and the recursion ends.
void CVideoMosaicLorvenneProDlg::SetControlStatus(bool init) {
    int sender = 0;
    if (!SignalNodeSelected(sender)) return;
    if (init) {
        auto* menu = new QMenu(this);
        menu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
        for (const SPreset& p : kPresets) {
            QAction* a = menu->addAction(GetTextByID(p.id));
            m_mapAction[p.id] = a;
            const int id = p.id;
            connect(a, &QAction::triggered, this, [this, id] { OnPreset(id); });
        }
        menu->blockSignals(true);
        m_mapComboBox[11]->SetMenu(menu, true, false, false);
        for (int id : {18, 20, 22}) m_mapSpinBox[id]->setReadOnly(true);
        // Custom is the fallback, and only an exact match replaces it: 1920 x 1080 at 5994 is not
        // the 6000 of preset 12. The same holds for a format of zeros. Only custom leaves the
        // three fields editable.
        int matched = 16;
        for (const SPreset& p : kPresets)
            if (p.id != 16 && p.width == m_nCurWidth && p.height == m_nCurHeight &&
                p.rate == m_nCurRate)
                matched = p.id;
        if (matched == 16)
            for (int id : {18, 20, 22}) m_mapSpinBox[id]->setReadOnly(false);
        m_mapComboBox[11]->setText(m_mapAction[matched]->text());
        menu->blockSignals(false);
    }
    // Shows all presets again before the current style hides its own; otherwise those hidden by
    // the previous style would stay away.
    for (QAction* a : m_mapAction) a->setVisible(true);
    CMosaicView* view = m_mapMosaicView[8];
    const CVideoMosaicDlg::SFigures f = CVideoMosaicDlg::FiguresOf(m_curGrouping);
    // The first drawing uses the size stored in the grouping, later ones the size being edited,
    // which starts from the EDID and need not be the same.
    if (init)
        view->SetSignalSize(int(f.signalWidth), int(f.signalHeight));
    else
        view->SetSignalSize(m_nCurWidth, m_nCurHeight);
    m_mapComboBox[24]->setText("8bit");
    m_mapComboBox[24]->setEnabled(false);
    m_mapSpinBox[26]->setReadOnly(true);
    m_mapSpinBox[18]->setValue(m_nCurWidth);
    m_mapSpinBox[20]->setValue(m_nCurHeight);
    m_mapSpinBox[22]->setValue(m_nCurRate / 100.0);
    m_mapSpinBox[26]->setValue(m_edidData.pixelFreq);
    // Exactly 300 MHz is still allowed, both here and in the condition of the OK button below.
    const bool tooFast = m_edidData.pixelFreq > 300;
    m_mapSpinBox[26]->setStyleSheet(GetFontStyleSheet(
        tooFast ? g_doubleSpinBoxErrorStyle : g_doubleSpinBoxStyle, "QDoubleSpinBox", 12));
    m_mapSpinBox[26]->setToolTip(tooFast ? tr("像素时钟需要<=300MHz") : QString());

    std::vector<SSignalPosInfo> inputs;
    if (g_pFeedstageLogic) g_pFeedstageLogic->GetProcessorInputNumberList(sender, inputs);
    if (const SArrangement* a = ArrangementOf(f.rowCount, f.columnCount)) {
        m_mapToolButton[a->button]->setChecked(true);
        view->SetMosaicWay(a->way);
        // The user does not pick inputs here: those whose type suits the style are joined, in the
        // order the logic lists them.
        QList<SSignalPosInfo> joined;
        for (const SSignalPosInfo& in : inputs)
            if (a->types.contains(in.sourceType)) joined << in;
        view->SetMosaicSignal(joined);
        for (int id : a->hidden) m_mapAction[id]->setVisible(false);
    }
    // Compared with what was read, not with the last edit, so switching the style and back closes
    // OK again.
    const bool changed = m_curGrouping != m_oriGrouping || m_nCurWidth != m_nOriWidth ||
                         m_nCurHeight != m_nOriHeight || m_nCurRate != m_nOriRate;
    m_mapPushButton[27]->setEnabled(changed && double(m_edidData.pixelFreq) < 300.000001);
}

void CVideoMosaicLorvenneProDlg::SetConnection() {
    for (const SArrangement& a : kArrangements) {
        const int rows = a.rows, columns = a.columns;
        connect(m_mapToolButton[a.button], &QToolButton::toggled, this,
                [this, rows, columns](bool on) {
                    if (on) OnArrangement(rows, columns);
                });
    }
    for (int id : {18, 20, 22})
        connect(m_mapSpinBox[id], QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                [this, id](double v) { OnField(id, v); });
    connect(m_mapPushButton[27], &QPushButton::clicked, this, [this] { Save(); });
}

// Callers must have stored the new width, height and rate in m_edidData before this, as the totals
// and the clock are worked out from it.
void CVideoMosaicLorvenneProDlg::Recalculate() {
    if (m_edidData.standard == 2) {
        // A custom timing keeps the blanking it came with; only the totals
        // and the clock follow the new size and rate.
        m_edidData.HTotal = m_edidData.width + m_edidData.HBlank;
        m_edidData.VTotal = m_edidData.height + m_edidData.VBlank;
        m_edidData.pixelFreq =
            m_edidConfig->CalculatePixelFreq(m_edidData.width, m_edidData.HBlank, m_edidData.height,
                                             m_edidData.VBlank, m_edidData.rate);
        return;
    }
    m_edidConfig->CalculateTiming(m_edidData);
    m_edidConfig->CalculatePixelFreq(m_edidData);
}

// A fixed preset overwrites size and rate and locks the three fields. Custom only unlocks them, so
// typing starts from the format shown before.
void CVideoMosaicLorvenneProDlg::OnPreset(int id) {
    m_mapComboBox[11]->setText(m_mapAction[id]->text());
    for (const SPreset& p : kPresets) {
        if (p.id != id) continue;
        if (id == 16) {
            for (int f : {18, 20, 22}) m_mapSpinBox[f]->setReadOnly(false);
        } else {
            m_nCurWidth = p.width;
            m_nCurHeight = p.height;
            m_nCurRate = p.rate;
            for (int f : {18, 20, 22}) m_mapSpinBox[f]->setReadOnly(true);
        }
    }
    // The size lives in three places, the m_nCur fields, the grouping record and m_edidData, and
    // they have to change together. The rate has no place in the grouping.
    CVideoMosaicDlg::SFigures f = CVideoMosaicDlg::FiguresOf(m_curGrouping);
    f.signalWidth = uint32_t(m_nCurWidth);
    f.signalHeight = uint32_t(m_nCurHeight);
    CVideoMosaicDlg::SetFigures(m_curGrouping, f);
    m_edidData.width = m_nCurWidth;
    m_edidData.height = m_nCurHeight;
    m_edidData.rate = float(m_nCurRate / 100.0);
    Recalculate();
    SetControlStatus(false);
}

// Changes rows and columns alone; whole size and entries stay old until Save takes them from the
// view. The record must be updated before SetControlStatus, which looks the style up in it.
void CVideoMosaicLorvenneProDlg::OnArrangement(int rows, int columns) {
    CVideoMosaicDlg::SFigures f = CVideoMosaicDlg::FiguresOf(m_curGrouping);
    f.rowCount = rows;
    f.columnCount = columns;
    CVideoMosaicDlg::SetFigures(m_curGrouping, f);
    SetControlStatus(false);
}

// Serves the three editable fields by id: 18 is the width, 20 the height, and the remaining one,
// 22, the rate.
void CVideoMosaicLorvenneProDlg::OnField(int id, double value) {
    CVideoMosaicDlg::SFigures f = CVideoMosaicDlg::FiguresOf(m_curGrouping);
    if (id == 18) {
        m_nCurWidth = int(value);
        m_edidData.width = m_nCurWidth;
        f.signalWidth = uint32_t(m_nCurWidth);
    } else if (id == 20) {
        m_nCurHeight = int(value);
        m_edidData.height = m_nCurHeight;
        f.signalHeight = uint32_t(m_nCurHeight);
    } else {
        // Rounded: 59.94 is 59.9399... in binary and would be cut to 5993.
        m_nCurRate = qRound(value * 100);
        m_edidData.rate = float(value);
    }
    // The rate is not part of the grouping, so editing only the rate leaves that record equal to
    // the original and Save sends just the EDID.
    if (id != 22) CVideoMosaicDlg::SetFigures(m_curGrouping, f);
    Recalculate();
    SetControlStatus(false);
}

void CVideoMosaicLorvenneProDlg::Save() {
    if (!g_pFeedstageLogic) return;
    CMosaicView* view = m_mapMosaicView[8];
    const CVideoMosaicDlg::SFigures ori = CVideoMosaicDlg::FiguresOf(m_oriGrouping);
    CVideoMosaicDlg::SFigures cur = CVideoMosaicDlg::FiguresOf(m_curGrouping);
    // Taken before cur is refilled from the view. Going from 1x2 to 2x2 raises the count from 2 to
    // 4, and the added inputs need the EDID even if the format is unchanged; 1x2 to 2x1 stays at
    // 2.
    const bool grew = cur.rowCount * cur.columnCount > ori.rowCount * ori.columnCount;
    bool mosaicSaved = true;
    if (m_curGrouping != m_oriGrouping) {
        // Count, rows, columns, whole size and entries all come from the view, so they describe
        // the same arrangement. Number and the blocks not set here remain as read.
        m_curGrouping.count = uint8_t(view->GetSignalCount());
        view->GetRowColoumn(cur.rowCount, cur.columnCount);
        cur.signalWidth = uint32_t(m_nCurWidth);
        cur.signalHeight = uint32_t(m_nCurHeight);
        const QSize whole = view->GetWholeSize();
        cur.totalWidth = uint32_t(whole.width());
        cur.totalHeight = uint32_t(whole.height());
        CVideoMosaicDlg::SetFigures(m_curGrouping, cur);
        m_curGrouping.interfaces.clear();
        for (const SSignalViewInfo& sig : view->GetMosaicInfo()) {
            SGroupingInterface in;
            in.mark = MarkOfPos(sig.signalPos);
            const QRect r(int(sig.signalRect.x()), int(sig.signalRect.y()),
                          int(sig.signalRect.width()), int(sig.signalRect.height()));
            CVideoMosaicDlg::SetRect(in, r);
            m_curGrouping.interfaces.push_back(in);
        }
        g_pFeedstageLogic->SetMosaicInfo(CurrentSenderIndex(), m_curGrouping);
        mosaicSaved = g_pFeedstageLogic->SetMosaicInfo(CurrentSenderIndex(), m_curGrouping) == 0;
    }
    bool edidSaved = true;
    const bool sameFormat =
        m_nCurWidth == m_nOriWidth && m_nCurHeight == m_nOriHeight && m_nCurRate == m_nOriRate;
    if (!sameFormat || grew) {
        // Back to hundredths, rounded because 59.94 as a float lies just below its value and a
        // cast would give 5993.
        const int rate = qRound(double(m_edidData.rate) * 100.0);
        for (const SSignalViewInfo& sig : view->GetMosaicInfo()) {
            // A signal without a valid position ends the loop: inputs before it have been written,
            // those after it are not. A failed write, in contrast, only marks the failure and the
            // loop goes on.
            if (sig.signalPos.slotNum < 0 || sig.signalPos.sourceIndex < 0) {
                edidSaved = false;
                break;
            }
            SVSetInputVideoEDID rec =
                InputEdidRecord(m_edidData, sig.signalPos.slotNum, sig.signalPos.sourceIndex, rate);
            if (g_pFeedstageLogic->SetInputVideoEDID(CurrentSenderIndex(), &rec) != 0)
                edidSaved = false;
        }
        // Runs whenever EDID writing was attempted, also after a failure, and before any message
        // appears.
        RunEdidSettingWait(this, this);
    }
    // The literals are only marked for translation here; tr looks up the chosen one when the
    // message is shown.
    const char* failure = nullptr;
    if (!mosaicSaved && !edidSaved)
        failure = QT_TRANSLATE_NOOP("CVideoMosaicLorvenneProDlg", "Mosaic信息和EDID保存失败");
    else if (!mosaicSaved)
        failure = QT_TRANSLATE_NOOP("CVideoMosaicLorvenneProDlg", "Mosaic信息保存失败");
    else if (!edidSaved)
        failure = QT_TRANSLATE_NOOP("CVideoMosaicLorvenneProDlg", "EDID保存失败");
    // The dialog stays open and the original values are not replaced, so whatever differs from
    // them is sent again at the next press.
    if (failure) {
        CCustomMessageBox::information(this, tr(failure), CMB_Ok, CMB_Ok, 2147483647);
        return;
    }
    // Closes with 0, which is QDialog's Rejected, whereas CVideoMosaicDlg ends a save with
    // accept(); the result code does not tell a saved dialog from a dismissed one.
    done(0);
}
