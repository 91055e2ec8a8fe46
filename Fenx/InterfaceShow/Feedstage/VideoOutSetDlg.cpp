/*
 * Builds the output settings dialog and carries its model to and from the processor. RefreshData
 * reads the processor's state into m_pData; edits change that model, and SetControlStatus then
 * redraws the parts of the window named by a bit mask. Edits to the ports are also recorded in
 * m_pOperation for undo and redo. SendOutPortData writes the model back step by step and, once the
 * processor has answered, copies it to m_pSaved, the snapshot that decides whether closing has to
 * ask about unsaved changes.
 */
#include "VideoOutSetDlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <cstring>

#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomGroupBox.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "CustomSpinBox.h"
#include "CustomTableWidget.h"
#include "OutputSplitDlg.h"
#include "PageDetect.h"
#include "VideoOutSetCanvasSetDlg.h"
#include "EdidConfig.h"
#include "EdidSetListDlg.h"
#include "FeedstageGlobal.h"
#include "FeedstageScaleDlg.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"
#include "ProcessorVDefine.h"
#include "ProjectData.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderLoadCalculation.h"
#include "StyleSheetDefine.h"
#include "VideoOutSetData.h"
#include "VideoOutSetOperation.h"
#include "VideoOutSetView.h"

using namespace feedstage;

namespace {
// The path is a prefix: GetStyleSheet appends Normal.svg or Disable.svg to it. The tip stays in
// its source language until GetToolTip translates it.
struct SToolButton {
    const char* path;
    const char* tip;
};
// The position in this table is the button's identity. BtnClicked switches on it and
// SetControlStatus enables buttons by it, so a moved row needs matching changes in both.
// QT_TRANSLATE_NOOP only marks the text for extraction, because the table is initialised before a
// translator can be installed.
const SToolButton kTools[10] = {
    {"/Feedstage/OutputSet/Undo_", QT_TRANSLATE_NOOP("CVideoOutSetDlg", "撤销（Ctrl+Z）")},
    {"/Feedstage/OutputSet/Redo_", QT_TRANSLATE_NOOP("CVideoOutSetDlg", "恢复（Ctrl+Y）")},
    {"/Feedstage/OutputSet/Delete_", QT_TRANSLATE_NOOP("CVideoOutSetDlg", "删除选中（Del）")},
    {"/Feedstage/OutputSet/Clear_", QT_TRANSLATE_NOOP("CVideoOutSetDlg", "删除所有")},
    {"/Feedstage/OutputSet/AlignTop_", QT_TRANSLATE_NOOP("CVideoOutSetDlg", "顶端对齐")},
    {"/Feedstage/OutputSet/AlignBottom_", QT_TRANSLATE_NOOP("CVideoOutSetDlg", "底部对齐")},
    {"/Feedstage/OutputSet/AlignLeft_", QT_TRANSLATE_NOOP("CVideoOutSetDlg", "左侧对齐")},
    {"/Feedstage/OutputSet/AlignRight_", QT_TRANSLATE_NOOP("CVideoOutSetDlg", "右侧对齐")},
    {"/Feedstage/OutputSet/AlignHCenter_", QT_TRANSLATE_NOOP("CVideoOutSetDlg", "水平排列")},
    {"/Feedstage/OutputSet/AlignVCenter_", QT_TRANSLATE_NOOP("CVideoOutSetDlg", "垂直排列")},
};
// Rows x columns of the split presets after "custom".
const int kPresets[8][2] = {{1, 1}, {1, 2}, {1, 4}, {2, 2}, {2, 4}, {3, 3}, {4, 2}, {4, 4}};
// Limit for each direction. A position takes two bytes in the record, so 32 lines fill 64 bytes.
constexpr int kMaxLinesSent = 32;

// Gives -1 when there is no project, and callers pass that on as the sender index.
int Sender() {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
}

// Falls back to group 0 when the logic interface is absent.
int Group(int s) {
    return g_pFeedstageLogic ? g_pFeedstageLogic->GetCurScreenGroupIndex(s) : 0;
}

// A NaN on either side counts as a difference, even against another NaN.
bool FloatDiffers(float a, float b) {
    return std::isnan(a) || std::isnan(b) || a != b;
}

// Names of the first three ports of a list, joined for a message.
QString PortNames(const CVideoOutSetData& m, const std::vector<SHwVideoOutPortMark>& marks) {
    QStringList names;
    // Stops at three names; CheckPorts picks a different wording when the list is longer.
    for (size_t i = 0; i < marks.size() && i < 3; ++i) names << m.GetShowPortStrIndex(marks[i]);
    return names.join(" , ");
}
}  // namespace

// Decides whether SendOutPortData sends the format at all. The name takes part, so two formats
// with identical timing but different names differ, while edidFrom is left out and can change
// without counting as an edit.
bool operator!=(const SEdidData& a, const SEdidData& b) {
    return a.name != b.name || a.width != b.width || a.height != b.height ||
           a.rateIndex != b.rateIndex || FloatDiffers(a.rate, b.rate) ||
           a.colorDepth != b.colorDepth || a.supportRGB != b.supportRGB ||
           a.supportYCBCR444 != b.supportYCBCR444 || a.supportYCBCR424 != b.supportYCBCR424 ||
           a.supportYCBCR420 != b.supportYCBCR420 || a.standard != b.standard ||
           a.HFrontPorch != b.HFrontPorch || a.VFrontPorch != b.VFrontPorch ||
           a.HSyncWidth != b.HSyncWidth || a.VSyncWidth != b.VSyncWidth ||
           a.HsyncPol != b.HsyncPol || a.VsyncPol != b.VsyncPol || a.HBackPorch != b.HBackPorch ||
           a.VBackPorch != b.VBackPorch || a.HBlank != b.HBlank || a.VBlank != b.VBlank ||
           a.HTotal != b.HTotal || a.VTotal != b.VTotal || FloatDiffers(a.pixelFreq, b.pixelFreq);
}

// Returns an empty style for an index outside the table.
QString CVideoOutSetDlg::GetStyleSheet(int index) {
    if (index < 0 || index >= 10) return QString();
    const QString path = kTools[index].path;
    // The rules have equal weight, so the later one wins: a pressed button is transparent even
    // while it is hovered over or checked.
    return "QToolButton:enabled{background:transparent; image:url(:/" + path +
           "Normal.svg);color:white; border:0px; "
           "border-radius:3px;}QToolButton:disabled{background:transparent; "
           "image:url(:/" +
           path +
           "Disable.svg);color:white; "
           "border:0px;border-radius:3px;}QToolButton:hover{background:rgb(82,82,82);}"
           "QToolButton:checked{background:rgb(49,114,196);}QToolButton:pressed{background:"
           "transparent;}";
}

QString CVideoOutSetDlg::GetToolTip(int index) {
    if (index < 0 || index >= 10) return QString();
    // The context has to be the same string as in the kTools entries, otherwise the lookup finds
    // nothing and the source text is shown.
    return QCoreApplication::translate("CVideoOutSetDlg", kTools[index].tip);
}

CVideoOutSetDlg::CVideoOutSetDlg(QWidget* parent) : CCustomDialog(parent, true) {
    if (g_pRuntimeData) g_pRuntimeData->SetFeedstageSubDlg(enSignalOutputSetView);
    setWindowTitle(tr("输出设置"));
    QSize min(1280, 900);
    // Shrinks the minimum to what the screen offers. With 1366 x 728 available, 1280 x 900 becomes
    // 1280 x 728, so the window still fits.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        min = min.boundedTo(screen->availableSize());
    setMinimumSize(min);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(18, 18, 18));
    setPalette(pal);
    setAutoFillBackground(true);
    // The order is fixed. InitData hands the model to the view and table that InitControl creates,
    // RefreshData fills that model, and only then can SetControlStatus show it.
    InitControl();
    InitData();
    RefreshData();
    SetControlStatus(0xFFFF);
    m_pView->AutoSetScaling();
    // Connected after the first load and scaling, so signals the view emits during those steps do
    // not reach the handlers and add undo entries.
    ConnectSignals();
    // Records the loaded state as the first history entry. Every other AddOp call follows a
    // change, so without this one the starting state would not be recorded.
    m_pOperation->AddOp();
}

CVideoOutSetDlg::~CVideoOutSetDlg() {
    // Undoes the marker set in the constructor, whichever way the dialog was ended.
    if (g_pRuntimeData) g_pRuntimeData->SetFeedstageSubDlg(enSingleSenderView);
}

// Runs before InitData, so m_pData and m_pOperation do not exist yet and nothing here may read
// them. The slots connected here do use them, which is why no value they listen to may change
// before InitData has run.
void CVideoOutSetDlg::InitControl() {
    const QString buttonStyle = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    const QString editStyle = GetFontStyleSheet(g_lineEditStyle, "QLineEdit", 12);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(15);
    for (int i = 0; i < 10; ++i) {
        auto* b = new QToolButton(this);
        b->setFixedSize(30, 30);
        b->setStyleSheet(GetFontStyleSheet(GetStyleSheet(i), "QToolButton", 12));
        b->setToolTip(GetToolTip(i));
        // The index is captured by value, since the loop variable is gone by the time of the
        // click.
        connect(b, &QToolButton::clicked, this, [this, i] { BtnClicked(i); });
        buttonRow->addWidget(b);
        // Appended in table order, because SetControlStatus addresses the buttons by number.
        m_tools << b;
    }
    buttonRow->addStretch();
    m_pCanvasSize = new QLineEdit(this);
    m_pCanvasSize->setReadOnly(true);
    m_pCanvasSize->setFixedSize(160, 24);
    m_pCanvasSize->setStyleSheet(editStyle);
    m_pModifyCanvas = new QPushButton(tr("修改..."), this);
    m_pModifyCanvas->setFixedSize(90, 24);
    m_pModifyCanvas->setStyleSheet(buttonStyle);
    buttonRow->addWidget(m_pCanvasSize);
    buttonRow->addWidget(m_pModifyCanvas);

    auto* frame = new QWidget(this);
    frame->setStyleSheet(GetFontStyleSheet(g_widgetFrameStyle, "QWidget", 12));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(0);
    m_pHRuler = new CFeedstageScaleDlg(frame);
    m_pHRuler->SetVertical(false);
    m_pHRuler->setFixedHeight(14);
    m_pVRuler = new CFeedstageScaleDlg(frame);
    m_pVRuler->SetVertical(true);
    m_pVRuler->setFixedWidth(14);
    m_pView = new CVideoOutSetView(frame);
    // The corner cell (0, 0) is left empty, so each ruler starts level with the edge of the view.
    grid->addWidget(m_pHRuler, 0, 1);
    grid->addWidget(m_pVRuler, 1, 0);
    grid->addWidget(m_pView, 1, 1);
    auto* left = new QVBoxLayout;
    left->setSpacing(15);
    left->addLayout(buttonRow);
    left->addWidget(frame);

    auto* panel = new QWidget(this);
    panel->setFixedWidth(260);
    auto* right = new QVBoxLayout(panel);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(15);
    auto* formatGroup = new CCustomGroupBox(tr("输出格式（所有输出口）"), panel);
    auto* formatRow = new QHBoxLayout(formatGroup->GetMainView());
    formatRow->setContentsMargins(10, 10, 10, 10);
    formatRow->setSpacing(5);
    m_pFormat = new QLineEdit(formatGroup);
    m_pFormat->setReadOnly(true);
    m_pFormat->setFixedSize(150, 24);
    m_pFormat->setStyleSheet(editStyle);
    m_pEditFormat = new QPushButton(tr("编辑..."), formatGroup);
    // At least 55 wide, and as wide as its text needs in either language.
    m_pEditFormat->setStyleSheet(buttonStyle);
    // The style is applied first because its font and padding affect the size hint measured here.
    m_pEditFormat->setFixedSize(qMax(55, m_pEditFormat->sizeHint().width()), 24);
    formatRow->addWidget(m_pFormat);
    formatRow->addWidget(m_pEditFormat);

    auto* splitGroup = new CCustomGroupBox(tr("输出分割"), panel);
    auto* splitCol = new QVBoxLayout(splitGroup->GetMainView());
    splitCol->setContentsMargins(10, 10, 10, 10);
    splitCol->setSpacing(5);
    m_pSplitCombo = new CCustomComboBox(splitGroup);
    m_pSplitCombo->setFixedHeight(24);
    m_pSplitMenu = new QMenu(m_pSplitCombo);
    // The custom entry must stay first: OutSplitComboSelect treats index 0 as custom and index n
    // as preset n - 1.
    m_pSplitMenu->addAction(tr(" 自定义..."));
    for (const auto& p : kPresets) m_pSplitMenu->addAction(tr(" %1行 x %2列 ").arg(p[0]).arg(p[1]));
    m_pSplitMenu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    m_pSplitCombo->SetMenu(m_pSplitMenu, false, false, false);
    for (int i = 0; i < m_pSplitMenu->actions().size(); ++i)
        connect(m_pSplitMenu->actions().at(i), &QAction::triggered, this,
                [this, i] { OutSplitComboSelect(i); });
    m_pBySplit = new QPushButton(tr("按分割修改画布"), splitGroup);
    m_pBySplit->setFixedHeight(24);
    m_pBySplit->setStyleSheet(buttonStyle);
    splitCol->addWidget(m_pSplitCombo);
    splitCol->addWidget(m_pBySplit);

    m_pTable = new CCustomTableWidget(panel);
    m_pTable->setColumnCount(1);
    m_pTable->setHorizontalHeaderLabels({tr("未使用输出口")});
    m_pHint = new CCustomLabel(tr("可拖拽未使用输出口到左侧"), panel);
    m_pHint->setWordWrap(true);
    m_pHint->setStyleSheet(GetFontStyleSheet("QLabel{color:rgb(62,201,101);}", "QLabel", 12));

    auto* startGroup = new CCustomGroupBox(tr("选中区域起点位置"), panel);
    auto* startRow = new QHBoxLayout(startGroup->GetMainView());
    startRow->setContentsMargins(10, 10, 10, 10);
    startRow->setSpacing(5);
    m_pX = new CCustomSpinBox(0, startGroup);
    m_pY = new CCustomSpinBox(0, startGroup);
    m_pX->setFixedHeight(24);
    m_pY->setFixedHeight(24);
    startRow->addWidget(new CCustomLabel("X", startGroup), 0, Qt::AlignRight);
    startRow->addWidget(m_pX, 0, Qt::AlignLeft);
    startRow->addWidget(new CCustomLabel("Y", startGroup), 0, Qt::AlignRight);
    startRow->addWidget(m_pY, 0, Qt::AlignLeft);
    m_pSave = new QPushButton(tr("保存"), panel);
    m_pSave->setFixedSize(170, 24);
    m_pSave->setStyleSheet(buttonStyle);

    right->addWidget(formatGroup);
    right->addWidget(splitGroup);
    right->addWidget(m_pTable);
    right->addWidget(m_pHint);
    right->addSpacing(24);
    right->addWidget(startGroup);
    right->addWidget(m_pSave, 0, Qt::AlignHCenter);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 20);
    outer->setSpacing(10);
    // The factors are the widths at the 1280 design size: 1280 less two margins of 20 and a gap of
    // 10 leaves 1230, which is 970 + 260. The right panel has a fixed width, so extra space goes
    // to the left side.
    outer->addLayout(left, 970);
    outer->addWidget(panel, 260);

    connect(m_pModifyCanvas, &QPushButton::clicked, this, &CVideoOutSetDlg::ChangeCanvas);
    connect(m_pEditFormat, &QPushButton::clicked, this, &CVideoOutSetDlg::FormatEdit);
    connect(m_pBySplit, &QPushButton::clicked, this, &CVideoOutSetDlg::ChangeCanvasBySplit);
    // This signal also fires when code sets the value, so SetControlStatus raises m_bUpdatingStart
    // while it fills the two boxes.
    connect(m_pX, &QDoubleSpinBox::textChanged, this, &CVideoOutSetDlg::XChanging);
    connect(m_pY, &QDoubleSpinBox::textChanged, this, &CVideoOutSetDlg::YChanging);
    connect(m_pSave, &QPushButton::clicked, this, &CVideoOutSetDlg::DoSave);
}

// The operation history, view and table all receive the raw pointer to the same model. From here
// on the model's contents may be replaced by assignment, but the object itself must stay, or those
// three would be left with a dangling pointer.
void CVideoOutSetDlg::InitData() {
    m_pData.reset(new CVideoOutSetData);
    m_pSaved.reset(new CVideoOutSetData);
    m_pOperation.reset(new CVideoOutSetOperation(m_pData.get()));
    m_pView->SetAreaCtrlData(m_pData.get());
    m_pTable->SetAreaCtrlData(m_pData.get());
}

void CVideoOutSetDlg::ConnectSignals() {
    // The view has already changed the model when it reports this, so the change only needs
    // recording and showing.
    connect(m_pView, &CVideoOutSetView::PortAddOp, this, [this] {
        m_pOperation->AddOp();
        SetControlStatus(0xFFFF);
    });
    // 0xFFFD leaves out bit 0x2, so a selection made in the view does not make the dialog refresh
    // that view again.
    connect(m_pView, &CVideoOutSetView::SelectChanged, this, [this] { SetControlStatus(0xFFFD); });
    // Scrolling or zooming changes no data, so only the rulers are brought up to date.
    connect(m_pView, &CVideoOutSetView::ScalingPositionChanged, this,
            [this] { SetControlStatus(0x80); });
    connect(m_pTable, &CCustomTableWidget::DragForAddPort, m_pView,
            &CVideoOutSetView::DragForAddPort);
    connect(m_pView, &CVideoOutSetView::Undo, this, [this] {
        m_pOperation->UndoOp();
        SetControlStatus(0xFFFF);
    });
    connect(m_pView, &CVideoOutSetView::Redo, this, [this] {
        m_pOperation->RedoOp();
        SetControlStatus(0xFFFF);
    });
    // Does the same as the delete button. The ports are reset before the selection order is
    // cleared, and the result becomes one undo step.
    connect(m_pView, &CVideoOutSetView::Delete, this, [this] {
        m_pData->RestSelectPort();
        m_pData->ResetSelectPortSort();
        m_pOperation->AddOp();
        SetControlStatus(0xFFFF);
    });
    // Selecting is not recorded as an undo step.
    connect(m_pView, &CVideoOutSetView::SelectAll, this, [this] {
        m_pData->SelectAllUsePort();
        m_pData->SelectPorttSort();
        SetControlStatus(0xFFFF);
    });
}

// Overwrites the model with what the processor reports: load limits, port list, canvas and
// cabinets, port positions, signal format and split lines. The port list has to come before the
// positions, which are matched against it. Without the logic interfaces it returns early and the
// model keeps its defaults.
void CVideoOutSetDlg::RefreshData() {
    const int s = Sender();
    if (!g_pSenderLogic || !g_pFeedstageLogic) return;
    DetectBesideBar(g_pSenderLogic,
                    {SPageDetect::Special(s, static_cast<EnPrcVDetectFlag>(8)),
                     SPageDetect::Special(s, static_cast<EnPrcVDetectFlag>(9))},
                    this);

    SSenderLoadParameter load;
    load.loadWidth = 32768;
    load.loadHeight = 16384;
    // Equals 32768 x 16384, so the preset area adds no limit beyond the two sides. These presets
    // are in place before GetSenderLoadParameter is asked for the sender's own figures.
    load.loadArea = 536870912;
    SHwSender3D threeD;
    g_pSenderLogic->GetSender3DInfo(s, threeD);
    g_pSenderLogic->GetSenderLoadParameter(static_cast<int>(g_pSenderLogic->GetSenderTypeValue(s)),
                                           threeD.bEnable3D, g_pSenderLogic->IsTModeEnable(s),
                                           g_pSenderLogic->GetOutputColorDepth(s), load);
    m_pData->SetScreenMaxWidth(load.loadWidth);
    m_pData->SetScreenMaxHeight(load.loadHeight);
    m_pData->SetScreenMaxArea(load.loadArea);

    std::vector<SHwVideoOutPortMark> marks;
    g_pFeedstageLogic->GetProcessorOutVideoList(s, marks);
    m_pData->SetPortCount(static_cast<int>(marks.size()));
    // A port's index in the model is its place in this list, so the first mark goes to cell 0.
    for (size_t i = 0; i < marks.size(); ++i)
        if (CVideoOutSetCellData* cell = m_pData->GetOnePortData(static_cast<int>(i)))
            cell->SetVideoOutPortMark(marks[i]);

    SGroupOutputSpliceInfo splice;
    g_pFeedstageLogic->GetOutputSpliceInfo(s, splice);
    // A zero on either side means no usable canvas is stored, and 3840 x 2160 is used in its
    // place.
    if (splice.canvasWidth == 0 || splice.canvasHeight == 0)
        m_pData->SetCanvas(3840, 2160);
    else
        m_pData->SetCanvas(splice.canvasWidth, splice.canvasHeight);
    m_pData->SetSpliceRowCol(splice.spliceRows, splice.spliceColumns);
    // The processor's flag has the opposite sense: 0 there means the size was entered by hand.
    // SendOutPortData inverts it again when writing.
    m_pData->SetIsHandInputCanvas(splice.canvasAuto == 0);
    SCabinetLayoutInfo cab;
    // Raises stored values to usable minimums, so a width of 0 becomes 64 and 0 rows become 1. A
    // zero left in would make a canvas computed from cabinets empty.
    cab.cabinetWidth = std::max(64, splice.cabinetWidth);
    cab.cabinetHeight = std::max(64, splice.cabinetHeight);
    cab.cabinetRows = std::max(1, splice.cabinetRows);
    cab.cabinetColumns = std::max(1, splice.cabinetColumns);
    m_pData->SetCabinetsInfo(cab);

    std::vector<SGroupOutputCoordinateInfo> coords;
    g_pFeedstageLogic->GetOutputCoordinateInfo(s, coords);
    // Takes the smaller of the reported count and the records received, so a count of 6 with 4
    // records reads 4. The count is raised to zero first, because a negative value cast to size_t
    // would become huge.
    const size_t used =
        std::min(static_cast<size_t>(std::max(0, splice.outputCount)), coords.size());
    for (size_t i = 0; i < used; ++i) {
        const SGroupOutputCoordinateInfo& c = coords[i];
        SHwVideoOutPortMark mark;
        mark.slotNum = c.slotNum;
        mark.sourceIndex = c.sourceIndex;
        mark.sourceType = c.sourceType;
        mark.boardSeq =
            g_pFeedstageLogic->TranBoardPhyToSeq(s, c.slotNum, c.sourceIndex, c.sourceType);
        mark.flag = false;
        // Looks the port up by slot and source index. A record for a port that is not in the
        // processor's list matches no cell and is skipped.
        CVideoOutSetCellData* cell =
            m_pData->GetVideoOutCellDataByVideoMark(c.slotNum, c.sourceIndex);
        if (!cell) continue;
        cell->SetVideoOutPortMark(mark);
        // Marks the port as in use; SendOutPortData passes over cells without this flag.
        cell->m_placed = true;
        cell->m_rect = QRect(c.x, c.y, c.width, c.height);
    }

    SGroupEDIDInfo edid = {};
    g_pFeedstageLogic->GetGroupEDIDInfo(s, edid);
    SEdidData format;
    format.edidFrom = 0;
    format.name = tr("当前信号类型");
    format.width = edid.width;
    format.height = edid.height;
    // The rate arrives in hundredths of a hertz, so 5994 becomes 59.94.
    format.rate = static_cast<float>(edid.frameRate) / 100.0f;
    // Turns a bit depth into the format's index: 10 gives 1, 12 gives 2 and anything else 0.
    // BuildEdidRecord maps it back to 8, 10 or 12.
    format.colorDepth = edid.bitDepth == 10 ? 1 : edid.bitDepth == 12 ? 2 : 0;
    // Mode 1 takes the timing from the processor's record, and mode 0 has it calculated from size
    // and rate. With other modes the timing fields keep their initial values.
    if (edid.timingMode == 1) {
        ApplyCustomTiming(format, edid);
    } else if (edid.timingMode == 0) {
        format.standard = edid.optionBit8 == 1 ? 1 : 0;
        // CalculateTiming works on the format in place, so the clock is set aside here and put
        // back afterwards.
        const float clock = format.pixelFreq;
        CEdidConfig timing(-1, -1, true);
        timing.CalculateTiming(format);
        format.pixelFreq = clock;  // the clock is not recomputed here
    }
    m_pData->m_outFormat = format;

    if (CVideoOutSetSplitData* split = m_pData->GetSpiltData()) {
        SVGroupVideoOutSpiltLineInfo lines;
        g_pFeedstageLogic->GetVideoOutSpiltLineInfo(s, lines);
        // Old lines are dropped first, since this also runs after a save and would otherwise add
        // the same lines again.
        split->ClearSpiltLine();
        // The count comes from the processor and is bounded before it is used as an index: -1
        // reads nothing and 40 reads 32.
        for (int k = 0; k < std::clamp(lines.lineCount0, 0, 32); ++k)
            split->AddSpiltLine(enSpiltLineLevel, lines.linePos0[k]);
        for (int k = 0; k < std::clamp(lines.lineCount1, 0, 32); ++k)
            split->AddSpiltLine(enSpiltLineVertical, lines.linePos1[k]);
        if (lines.lineCount0 == 0 && lines.lineCount1 == 0) m_pOperation->ProducedSpiltLine();
    }
    // Only the first load sets the snapshot here. After a save, SendOutPortData updates it itself.
    if (!m_bCopied) {
        *m_pSaved = *m_pData;
        m_bCopied = true;
    }
}

// Each bit selects one part: 0x1 tool buttons, 0x2 view, 0x4 canvas size, 0x8 format, 0x10 split,
// 0x20 table of unused ports, 0x40 start position, 0x80 rulers. For example, 0x82 redraws the view
// and the rulers, and 0xFFFF redraws everything.
void CVideoOutSetDlg::SetControlStatus(int mask) {
    // Runs whatever the mask is and before any drawing, so the checks match the geometry about to
    // be shown.
    m_pData->CalculatePortAreaIsOut();
    if (mask & 0x1) {
        m_tools[0]->setEnabled(m_pOperation->IsCanUndoOp());
        m_tools[1]->setEnabled(m_pOperation->IsCanRedoOp());
        m_tools[2]->setEnabled(m_pData->GetSelectPortCount() > 0);
        m_tools[3]->setEnabled(m_pData->GetUsePortCount() > 0);
        // Aligning and arranging place ports relative to each other, so they need at least two
        // selected.
        for (int i = 4; i < 10; ++i) m_tools[i]->setEnabled(m_pData->GetSelectPortCount() > 1);
    }
    // When the rulers are due as well, the view waits for the 0x80 branch below, so it is
    // refreshed once and not twice.
    if ((mask & 0x2) && !(mask & 0x80)) m_pView->RefreshWindow();
    int w = 0, h = 0;
    m_pData->GetCanvas(w, h);
    if (mask & 0x4) m_pCanvasSize->setText(tr("画布：%1 x %2").arg(w).arg(h));
    if (mask & 0x8)
        m_pFormat->setText(
            QString("%1x%2@%3Hz")
                .arg(m_pData->GetResolutionWidth())
                .arg(m_pData->GetResolutionHeight())
                .arg(CModuleDataFeedstage::FloatToStringFrequency(m_pData->GetFreq())));
    if (mask & 0x10) {
        m_pSplitCombo->setText(
            tr(" %1行 x %2列 ").arg(m_pData->m_spliceRows).arg(m_pData->m_spliceCols));
        // Sizing the canvas from the split applies only to a canvas entered by hand;
        // ChangeCanvasBySplit checks the same condition.
        m_pBySplit->setEnabled(m_pData->GetIsHandInputCanvas());
    }
    if (mask & 0x20) {
        m_pTable->setRowCount(0);
        m_pTable->RefreshRows();
    }
    if (mask & 0x40) {
        const QRect box = m_pData->GetSelectPortMinRectangle();
        // Setting the boxes emits textChanged, which leads to StartChanging. Without this flag a
        // plain refresh would be taken for typed input, move the ports and add an undo step.
        m_bUpdatingStart = true;
        // Without a selection there is no box to move, so both fields are disabled and show 0.
        const bool valid = box.width() >= 1 && box.height() >= 1;
        m_pX->setEnabled(valid);
        m_pY->setEnabled(valid);
        if (valid) {
            // The range goes first, because a spin box clamps a new value to the range in force.
            m_pX->SetMinMax(0, 32768);
            m_pY->SetMinMax(0, 16384);
            // Adds the offset that has not yet been applied to the rectangles, so the field shows
            // where the selection appears to be.
            m_pX->setValue(box.left() + m_pData->GetPortOffset().x());
            m_pY->setValue(box.top() + m_pData->GetPortOffset().y());
        } else {
            m_pX->setValue(0);
            m_pY->setValue(0);
        }
        m_bUpdatingStart = false;
    }
    if (mask & 0x80) {
        const CVideoOutSetSplitData* split = m_pData->GetSpiltData();
        QList<int> rows, cols;
        for (int k = 0; k < split->GetSpiltLineCount(enSpiltLineLevel); ++k)
            rows << split->GetSpiltLinePos(enSpiltLineLevel, k);
        for (int k = 0; k < split->GetSpiltLineCount(enSpiltLineVertical); ++k)
            cols << split->GetSpiltLinePos(enSpiltLineVertical, k);
        // The rulers are crossed on purpose: a level line is a height on the canvas and belongs on
        // the vertical ruler, while a vertical line belongs on the horizontal one.
        m_pVRuler->SetSplitLinePos(rows);
        m_pHRuler->SetSplitLinePos(cols);
        m_pVRuler->RefreshWindow();
        m_pHRuler->RefreshWindow();
        if (mask & 0x2) m_pView->RefreshWindow();
    }
}

// Tests one rule, the canvas bounds or the load of a single port, and returns true when no port
// breaks it. Otherwise it names up to three ports in a message, worded differently when there are
// more than three.
bool CVideoOutSetDlg::CheckPorts(bool outCanvas) {
    std::vector<SHwVideoOutPortMark> marks;
    if (outCanvas)
        m_pData->GetOutCanvasPortIndex(marks);
    else
        m_pData->GetOutOnePortWithLoadIndex(marks);
    if (marks.empty()) return true;
    const QString names = PortNames(*m_pData, marks);
    QString text;
    if (outCanvas)
        text = marks.size() > 3 ? tr("输出口%1等超出画布，请修改。")
                                : tr("输出口%1超出画布，请修改。");
    else
        text = marks.size() > 3 ? tr("输出口%1等超出带载，请修改。")
                                : tr("输出口%1超出带载，请修改。");
    CCustomMessageBox::information(this, text.arg(names));
    return false;
}

bool CVideoOutSetDlg::IsDataCorrect() {
    // The second check is skipped when the first fails, so the user sees one message at a time.
    return CheckPorts(true) && CheckPorts(false);
}

// Converts the model's format into the processor's record, with rates and clock in hundredths and
// the colour depth in bits.
SVSetGrounpEDID CVideoOutSetDlg::BuildEdidRecord(int group, const SEdidData& f) {
    SVSetGrounpEDID r;
    std::memset(static_cast<void*>(&r), 0, sizeof r);  // reserved bytes go out as zero
    r.groupIndex = group;
    // Known rate indices map to fixed values, independent of how the float rate was stored. Any
    // other index uses the rate itself, so 23.98 goes out as 2398.
    switch (f.rateIndex) {
        case 3:
            r.rate = 2997;
            break;
        case 4:
            r.rate = 3000;
            break;
        case 6:
            r.rate = 5000;
            break;
        case 7:
            r.rate = 5994;
            break;
        case 8:
            r.rate = 6000;
            break;
        case 11:
            r.rate = 10000;
            break;
        case 12:
            r.rate = 12000;
            break;
        // Rounded: a float rate or clock sits just below its hundredths.
        default:
            r.rate = static_cast<uint16_t>(std::lround(f.rate * 100));
            break;
    }
    r.width = static_cast<uint16_t>(f.width);
    r.height = static_cast<uint16_t>(f.height);
    // Reverses the mapping made in RefreshData: 0, 1 and 2 become 8, 10 and 12 bits, and an
    // unknown index goes out as 0.
    r.colorDepth = f.colorDepth == 0 ? 8 : f.colorDepth == 1 ? 10 : f.colorDepth == 2 ? 12 : 0;
    r.standard = f.standard == 2 ? 2 : f.standard == 1 ? 1 : 0;
    r.extendedMode = true;
    // Only standard 2 sends its own timing. For the others those fields keep the zeros written at
    // the top.
    const bool custom = f.standard == 2;
    r.edidType = custom ? 1 : 0;
    if (custom) {
        r.hFrontPorch = static_cast<uint16_t>(f.HFrontPorch);
        r.vFrontPorch = static_cast<uint16_t>(f.VFrontPorch);
        r.hSyncWidth = static_cast<uint16_t>(f.HSyncWidth);
        r.vSyncWidth = static_cast<uint16_t>(f.VSyncWidth);
        r.hSyncPolarity = f.HsyncPol;
        r.vSyncPolarity = f.VsyncPol;
        r.hBackPorch = static_cast<uint16_t>(f.HBackPorch);
        r.vBackPorch = static_cast<uint16_t>(f.VBackPorch);
        r.hTotal = static_cast<uint16_t>(f.HTotal);
        r.vTotal = static_cast<uint16_t>(f.VTotal);
        // A clock of 148.5 goes out as 14850. The field is 32 bits wide, as values above 655.35
        // would no longer fit into 16.
        r.pixelFrequency = static_cast<uint32_t>(std::lround(f.pixelFreq * 100));
    }
    return r;
}

// True only when the call reports 0. SendOutPortData uses that to decide whether to show the
// waiting bar.
bool CVideoOutSetDlg::SendEdidData() {
    if (!g_pFeedstageLogic) return false;
    const int s = Sender();
    return g_pFeedstageLogic->SetScreenGroupEDID(
               s, BuildEdidRecord(Group(s), m_pData->m_outFormat)) == 0;
}

// Writes in this order: canvas, split counts, ports, unused outputs, finish, canvas mode,
// cabinets, split lines and format. Returns true only after the processor has answered and
// m_pSaved has been updated. Records already sent are not rolled back on failure, so a failed save
// can leave the processor partly changed while m_pSaved keeps the old state.
bool CVideoOutSetDlg::SendOutPortData() {
    if (!g_pSenderLogic || !g_pFeedstageLogic) return false;
    const int s = Sender();
    const int group = Group(s);
    // Checked before the first write, so an offline sender is left untouched.
    if (!g_pSenderLogic->IsSenderOnline(s)) {
        CCustomMessageBox::information(this, tr("选中的主控不在线，不能保存！"));
        return false;
    }
    int w = 0, h = 0, oldW = 0, oldH = 0;
    m_pData->GetCanvas(w, h);
    m_pSaved->GetCanvas(oldW, oldH);
    // The size is sent only when it differs from the snapshot. The project's canvas and the layers
    // follow once the processor has accepted it, so a refused size leaves both as they were.
    if (w != oldW || h != oldH) {
        if (g_pFeedstageLogic->SetOutPutSize(s, w, h, true) != 0) {
            CCustomMessageBox::information(this, tr("保存失败！"));
            return false;
        }
        if (g_pProjectData && g_pProjectData->GetSender(s))
            g_pProjectData->GetSender(s)->SetCanvasSize(QSize(w, h));
        g_pFeedstageLogic->SetLayerByCanvas(s, QSize(w, h), true, true);
    }
    SVSetGroupOutputSplice splice;
    splice.groupIndex = group;
    // RefreshData later uses this count to decide how many coordinate records to read back.
    splice.outputCount = m_pData->GetUsePortCount();
    splice.splice = false;
    splice.spliceCount1 = m_pData->m_spliceRows;
    splice.spliceCount2 = m_pData->m_spliceCols;
    if (g_pFeedstageLogic->SetScreenGroupOutputSplice(s, splice) != 0) return false;

    // A step that fails fails the save, though the later steps still go.
    bool failed = false;
    // Counts the outputs written, leaving no gaps: with ports 0, 2 and 3 placed, they become
    // outputs 0, 1 and 2. This is separate from the port index i.
    int g = 0;
    bool walkFailed = false;
    const int total = m_pData->GetTotalPortCount();
    for (int i = 0; i < total; ++i) {
        const CVideoOutSetCellData* cell = m_pData->GetOnePortData(i);
        if (!cell || !cell->m_placed || !cell->GetIsVaild()) continue;
        SVSetSignalForGroupOutput signal;
        signal.groupIndex = group;
        signal.outputIndex = g;
        signal.slotNum = cell->m_mark.slotNum;
        signal.unread[0] = 0;
        signal.unread[1] = 0;
        signal.unread[2] = cell->m_mark.sourceType;
        signal.videoIndex = cell->m_mark.sourceIndex;
        g_pFeedstageLogic->SetScreenGroupOutputSignal(s, signal);
        // Together with the pause after the coordinates this adds 25 ms per port, or about 400 ms
        // for 16 ports.
        SleepMs(5);
        SVSetGroupOutputCoordinate coord;
        coord.groupIndex = group;
        coord.outputIndex = g;
        coord.rect = {cell->m_rect.left(), cell->m_rect.top(), cell->m_rect.width(),
                      cell->m_rect.height()};
        if (g_pFeedstageLogic->SetScreenGroupOutputCoordinate(s, coord) != 0) {
            // Leaves g at the output that failed, which is where the next loop starts.
            walkFailed = true;
            break;
        }
        SleepMs(20);
        ++g;
    }
    // Clears the outputs beyond the last one written by sending slot -1 and a default coordinate
    // record. With 3 of 4 ports placed, only output 3 is cleared. After a failed walk, just the
    // signal of the failed output is cleared before the loop ends.
    for (int k = g; k < total; ++k) {
        SVSetSignalForGroupOutput none;
        none.groupIndex = group;
        none.outputIndex = k;
        none.slotNum = -1;
        g_pFeedstageLogic->SetScreenGroupOutputSignal(s, none);
        if (walkFailed) break;
        SVSetGroupOutputCoordinate zero;
        zero.groupIndex = group;
        zero.outputIndex = k;
        if (g_pFeedstageLogic->SetScreenGroupOutputCoordinate(s, zero) != 0) {
            failed = true;
            break;
        }
    }
    failed = failed || walkFailed;
    int ids[1] = {s};
    // The call stands left of || so that it runs even when an earlier step has failed. With the
    // operands swapped, short-circuiting would skip it.
    failed = g_pFeedstageLogic->SetOutputFinish(ids, 1, true) != 0 || failed;
    SVSetGroupCanvasMode mode;
    mode.groupIndex = group;
    // The processor's flag means a computed canvas, as the reading takes it.
    mode.mode = m_pData->GetIsHandInputCanvas() ? 0 : 1;
    failed = g_pFeedstageLogic->SetScreenGroupCanvasCalMode(s, mode) != 0 || failed;
    const SCabinetLayoutInfo cab = m_pData->GetCabinetInfo();
    SVSetGroupCanvasCabinetArrange arrange;
    arrange.groupIndex = group;
    arrange.arrangeValue1 = cab.cabinetWidth;
    arrange.arrangeValue2 = cab.cabinetHeight;
    arrange.arrangeValue3 = static_cast<uint16_t>(cab.cabinetRows);
    arrange.arrangeValue4 = static_cast<uint16_t>(cab.cabinetColumns);
    uint32_t last = g_pFeedstageLogic->SetScreenGroupCanvasCabinetsArrange(s, arrange);
    if (const CVideoOutSetSplitData* split = m_pData->GetSpiltData()) {
        for (int direction = 0; direction < 2; ++direction) {
            const EnSpiltLieneType type = direction == 0 ? enSpiltLineLevel : enSpiltLineVertical;
            SVSetVideoOutSpiltLinePos lines;
            lines.groupIndex = group;
            lines.direction = direction;
            // Keeps the loop below within the positions one record is meant to carry; lines beyond
            // the limit are not sent.
            lines.count = std::min(split->GetSpiltLineCount(type), kMaxLinesSent);
            for (int k = 0; k < lines.count; ++k) {
                const int pos = split->GetSpiltLinePos(type, k);
                // Low byte first: a position of 1920, which is 0x0780, is stored as 0x80 and then
                // 0x07.
                lines.positions[2 * k] = static_cast<uint8_t>(pos & 0xFF);
                lines.positions[2 * k + 1] = static_cast<uint8_t>((pos >> 8) & 0xFF);
            }
            if (direction == 0) failed = last != 0 || failed;
            last = g_pFeedstageLogic->SetScreenGroupVideoOutSpiltLinePos(s, lines);
        }
    }
    // Returns before m_pSaved is updated, so the edits still count as unsaved and can be sent
    // again.
    if (last != 0 || failed) {
        CCustomMessageBox::information(this, tr("保存失败！"));
        return false;
    }
    // The right side does the sending, and it runs only when the format has changed.
    if (m_pData->m_outFormat != m_pSaved->m_outFormat && SendEdidData()) {
        CCustomProgressbar bar(this, false);
        bar.setLabelText(tr("发送中..."));
        bar.SetValue(2);
        // A fixed wait of 100 steps of 120 ms, 12 seconds in all. The bar shows elapsed time, not
        // progress reported by the processor.
        for (int i = 0; i < 100; ++i) {
            SleepMs(120);
            bar.SetValue(i);
        }
        bar.End();
    }
    g_pSenderLogic->SaveParamToSender(s);
    // None of the steps gets a reply: the processor is asked once at the
    // end, and a silent one leaves the change unsaved here, to be sent again.
    if (g_pFeedstageLogic->ConfirmProcessorAnswers(s) == RC_SAVE_UNCONFIRMED) {
        // Senders count from 0 in the code and from 1 on screen, hence the + 1.
        CCustomMessageBox::information(this,
                                       tr("写入后主控%1没有应答，无法确认已保存。").arg(s + 1));
        return false;
    }
    *m_pSaved = *m_pData;
    CCustomMessageBox::information(this, tr("保存成功！"));
    return true;
}

// Reads everything back after a successful save, so the window shows what the processor now
// reports. If a check or the sending fails, the edits stay as they are.
void CVideoOutSetDlg::DoSave() {
    if (!IsDataCorrect() || !SendOutPortData()) return;
    RefreshData();
    SetControlStatus(0xFFFF);
}

// For changes to the canvas or the split counts. The split lines are generated from the new values
// first, so that the redraw shows them.
void CVideoOutSetDlg::Regenerate(int mask) {
    m_pOperation->ProducedSpiltLine();
    SetControlStatus(mask);
}

// The cases follow the order of kTools. Those that leave the switch with break share the AddOp
// below and so become one undo step each.
void CVideoOutSetDlg::BtnClicked(int index) {
    switch (index) {
        // Undo and redo return early: recording their result as a new entry would make stepping
        // through the history an edit of its own.
        case 0:
            m_pOperation->UndoOp();
            SetControlStatus(0xFFFF);
            return;
        case 1:
            m_pOperation->RedoOp();
            SetControlStatus(0xFFFF);
            return;
        case 2:
            m_pData->RestSelectPort();
            m_pData->ResetSelectPortSort();
            break;
        case 3:
            // Anything but an explicit yes leaves the ports alone.
            if (CCustomMessageBox::question(this, tr("是否删除所有输出口？"), CMB_YesNo,
                                            CMB_Cancel) != CMB_Yes)
                return;
            m_pData->RestAllUsePort();
            m_pData->ResetSelectPortSort();
            break;
        case 4:
        case 5:
        case 6:
        case 7:
            // Buttons 4 to 7 become modes 0 to 3, so button 6 gives mode 2, align left.
            m_pData->AlignOP(index - 4);
            break;
        case 8:
            m_pData->ArrangeH();
            break;
        case 9:
            m_pData->ArrangeV();
            break;
        default:
            return;
    }
    m_pOperation->AddOp();
    SetControlStatus(0xFFFF);
}

// Passes the current values to a dialog and takes the result over only when that dialog returns 1,
// so cancelling leaves the model unchanged.
void CVideoOutSetDlg::ChangeCanvas() {
    CVideoOutSetCanvasSetDlg dlg(this);
    SVideoOutSetCanvasData in;
    in.handInput = m_pData->GetIsHandInputCanvas();
    m_pData->GetCanvas(in.width, in.height);
    const SCabinetLayoutInfo cab = m_pData->GetCabinetInfo();
    in.cabinetWidth = cab.cabinetWidth;
    in.cabinetHeight = cab.cabinetHeight;
    in.cabinetRows = cab.cabinetRows;
    in.cabinetColumns = cab.cabinetColumns;
    dlg.SetCanvasData(in);
    if (RunDialog(&dlg) != 1) return;
    SVideoOutSetCanvasData out;
    dlg.GetCanvasData(out);
    // For a computed canvas the size follows from the cabinets: 10 columns of 128 and 5 rows of
    // 128 give 1280 x 640.
    if (out.handInput)
        m_pData->SetCanvas(out.width, out.height);
    else
        m_pData->SetCanvas(out.cabinetColumns * out.cabinetWidth,
                           out.cabinetRows * out.cabinetHeight);
    m_pData->SetIsHandInputCanvas(out.handInput);
    // Stored in both modes, so the arrangement is still there when the dialog is opened again.
    m_pData->SetCabinetsInfo(
        {out.cabinetWidth, out.cabinetHeight, out.cabinetRows, out.cabinetColumns});
    Regenerate(0xFFFF);
}

void CVideoOutSetDlg::FormatEdit() {
    CEdidSetListDlg dlg(-1, -1, true, this);
    if (RunDialog(&dlg) != 1) return;
    SEdidData chosen;
    if (!dlg.GetSelectEdidConfig(chosen)) return;
    // Compared before the format is replaced, since the old size is gone afterwards. A change of
    // rate or depth alone leaves the port rectangles as they are.
    const bool resized =
        chosen.width != m_pData->m_outFormat.width || chosen.height != m_pData->m_outFormat.height;
    m_pData->m_outFormat = chosen;
    if (resized && m_pData->GetUsePortCount() > 0) {
        CCustomMessageBox::information(this, tr("输出格式已修改，软件将自动修改输出口大小。"));
        // Takes no size argument, so the new format must already be in the model at this point.
        m_pData->SetPortSizeByForm();
    }
    SetControlStatus(0xFFFF);
}

// Sizes the canvas so that every split cell holds one full output: 2 rows by 4 columns at 1920 x
// 1080 give 7680 x 2160.
void CVideoOutSetDlg::ChangeCanvasBySplit() {
    const int rows = m_pData->m_spliceRows;
    const int cols = m_pData->m_spliceCols;
    if (!m_pData->GetIsHandInputCanvas() || rows <= 0 || cols <= 0) return;
    // Computed in 64 bits, so that large counts cannot overflow int before the limits are tested.
    const long long w = static_cast<long long>(cols) * m_pData->GetResolutionWidth();
    const long long h = static_cast<long long>(rows) * m_pData->GetResolutionHeight();
    // The order of the tests picks the message: width first, then success if everything fits, then
    // area when the height is within its limit, and height last. The limits are inclusive, so a
    // canvas exactly at the maximum is accepted.
    if (w > m_pData->m_screenMaxWidth) {
        CCustomMessageBox::information(
            this, tr("修改失败，画布的宽应小于%1。").arg(m_pData->m_screenMaxWidth));
    } else if (h <= m_pData->m_screenMaxHeight && w * h <= m_pData->m_screenMaxArea) {
        // The casts lose nothing, as both values were just found to be within int limits.
        m_pData->SetCanvas(static_cast<int>(w), static_cast<int>(h));
        Regenerate(0x82);
    } else if (h <= m_pData->m_screenMaxHeight) {
        CCustomMessageBox::information(
            this, tr("修改失败，画布宽高乘积应小于%1。").arg(m_pData->m_screenMaxArea));
    } else {
        CCustomMessageBox::information(
            this, tr("修改失败，画布的高应小于%1。").arg(m_pData->m_screenMaxHeight));
    }
}

// Index 0 asks for the counts in a dialog, while 1 to 8 take a preset, so index 5 reads
// kPresets[4], 2 rows by 4 columns.
void CVideoOutSetDlg::OutSplitComboSelect(int index) {
    int rows = m_pData->m_spliceRows;
    int cols = m_pData->m_spliceCols;
    if (index == 0) {
        // The stored counts may be 0 when no split has been set, so the dialog starts from at
        // least 1 x 1.
        COutputSplitDlg dlg(std::max(1, rows), std::max(1, cols), this);
        if (RunDialog(&dlg) != 1) return;
        dlg.GetRowCol(rows, cols);
    } else if (index >= 1 && index <= 8) {
        rows = kPresets[index - 1][0];
        cols = kPresets[index - 1][1];
    } else {
        return;
    }
    // Choosing the current split again does nothing, so the existing split lines are not
    // regenerated.
    if (rows == m_pData->m_spliceRows && cols == m_pData->m_spliceCols) return;
    // Set directly, because the mask 0x82 used below does not include the split text.
    m_pSplitCombo->setText(tr("%1行 x %2列").arg(rows).arg(cols));
    m_pData->SetSpliceRowCol(rows, cols);
    Regenerate(0x82);
}

// Moves the whole selection so that its bounding box starts at the typed coordinate, keeping the
// ports' positions relative to each other. One body serves both axes.
void CVideoOutSetDlg::StartChanging(bool x) {
    // A reference, so setting it marks the axis itself as busy. Input is ignored while
    // SetControlStatus fills the boxes or while the same axis is already being handled.
    bool& guard = x ? m_bInX : m_bInY;
    if (m_bUpdatingStart || guard) return;
    guard = true;
    const QRect box = m_pData->GetSelectPortMinRectangle();
    if (box.isValid()) {
        const int value = static_cast<int>((x ? m_pX : m_pY)->value());
        const QPointF offset = m_pData->GetPortOffset();
        const double shown = x ? box.left() + offset.x() : box.top() + offset.y();
        // Typing the value already shown moves nothing and adds no undo step.
        if (value != static_cast<int>(shown)) {
            // The offset is the distance still to go: a box at 100 with 250 typed gives 150. The
            // other axis gets 0 and stays in place.
            m_pData->SetPortOffset(x ? QPointF(value - box.left(), 0)
                                     : QPointF(0, value - box.top()));
            m_pData->DoOffestToPortRect();
            // The move is now part of the rectangles. An offset left standing would be added again
            // when the position is next shown.
            m_pData->SetPortOffset(QPointF(0, 0));
            m_pOperation->AddOp();
            // 0xFFBF leaves out bit 0x40, so the field is not rewritten while the user is typing
            // in it.
            SetControlStatus(0xFFBF);
        }
    }
    guard = false;
}

void CVideoOutSetDlg::XChanging() {
    StartChanging(true);
}

void CVideoOutSetDlg::YChanging() {
    StartChanging(false);
}

// Closes at once when the model equals the snapshot; otherwise the user decides. Answering no
// closes the dialog and drops the edits.
void CVideoOutSetDlg::closeEvent(QCloseEvent* event) {
    // The model declares operator!= but no operator==, hence the negated form.
    if (!(*m_pData != *m_pSaved)) return CCustomDialog::closeEvent(event);
    const auto answer =
        CCustomMessageBox::question(this, tr("数据已修改，是否保存？"), CMB_YesNo, CMB_Cancel);
    if (answer == CMB_No) return CCustomDialog::closeEvent(event);
    if (answer == CMB_Yes) {
        if (IsDataCorrect() && SendOutPortData()) done(1);
        return CCustomDialog::closeEvent(event);
    }
    // Reached for any answer other than yes or no, such as cancel; ignoring the event keeps the
    // dialog open with its edits.
    event->ignore();
}
