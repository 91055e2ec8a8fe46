/*
 * Shows and changes the advanced settings of the selected senders in three columns: radio buttons,
 * check boxes, and buttons that open dialogs. RefreshWindow takes the first online sender as the
 * model for the displayed state and lets the module data decide which controls appear. Each
 * control is known by its position number, which ties together the creation order in InitControl,
 * the visibility rules and the handlers DealCheckBox, DealRadioButton and DealButton. The handlers
 * for check boxes and radio buttons gather the target senders in an STargets and send the request
 * through the sender logic. The global logic and data pointers are shared with the rest of the
 * program and can be null, which is why many methods test them first.
 */
#include "AdvanceWidget.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVector>
#include <memory>

#include "ColorAndBrightDlg.h"
#include "ColorSpaceDlg.h"
#include "ConfigData.h"
#include "ControlGlobal.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "EdidSetDlg.h"
#include "FiberWorkModeDlg.h"
#include "FiberWorkModeLorvenneProDlg.h"
#include "IFeedstageLogic.h"
#include "InputAudioDlg.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"
#include "OperationModeDlg.h"
#include "PageDetect.h"
#include "PartRestoreFactoryDlg.h"
#include "PeakBrightnessDlg.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SetNetPacketLenDlg.h"
#include "SettingIPAddrDlg.h"
#include "StyleSheetDefine.h"
#include "TipWidget.h"
#include "VSyncDelayDlg.h"
#include "VSyncMultiFreqDlg.h"
#include "VirtualPixDlg.h"
#include "SendCardTypeDefine.h"

using namespace control;

namespace {
CModuleDataControl* Data() {
    return CModuleDataControl::m_pInstance;
}

constexpr uint32_t kUlvestra = 0x20009;
constexpr uint32_t kRostavelPro = 0x2000A;
constexpr uint32_t kYallorin = 0x20017;
constexpr uint32_t kLorvennePro = 0x2001C;
constexpr uint32_t kVerrandelPro = 35;
constexpr int kRedetectMs = 300;
constexpr int kFirstBoardValue = 120;
constexpr int kStrategySpecified = 2;
constexpr int kMaxDuplicates = 256;
constexpr uint32_t kMultiSenderCards = 0xE083122A;
constexpr uint32_t kNoController = 0xE0831222;
constexpr uint32_t kUnsupported = 0x80000008;
constexpr uint32_t kRefreshAll = 0xFFFFFFFF;
constexpr uint32_t kRefreshMainView = 0x4000;
// Contains the main view bit 0x4000 plus 0x10000, so this one mask refreshes both.
constexpr uint32_t kRefreshTreeAndMainView = 0x14000;

// The values are positions in m_buttons, so their order has to match the list of button texts in
// InitControl. A new button needs an entry at the same place in both, and a case in DealButton.
enum EButton {
    kAudio,
    kEdid,
    kPacketLength,
    kIPAddress,
    kVSyncDelay,
    kScreenColour,
    kColourSpace,
    kMultiFrequency,
    kVirtualPixel,
    kPeakBrightness,
    kFactoryReset,
    kWorkMode,
    kFibreWorkMode,
};

// Message keys stand for texts: the user sees the text, never the key.
QString KeyText(const char* key) {
    // This is a free function and has no tr() of its own, so the translation context is named
    // explicitly. An unknown key gives an empty string.
    if (qstrcmp(key, "ExistRepeatIPs") == 0)
        return QCoreApplication::translate("CAdvanceWidget", "存在重复的IP地址");
    if (qstrcmp(key, "MutiSenderCard") == 0)
        return QCoreApplication::translate("CAdvanceWidget", "探测到不同类型主控的接收卡。");
    return QString();
}

// Device-set addresses keep the first octet in the low byte.
QString Dotted(unsigned word) {
    // Takes the bytes from the lowest up: 0x04030201 is written with 1 first, then 2, 3 and 4.
    return QString("%1.%2.%3.%4")
        .arg(word & 0xFF)
        .arg((word >> 8) & 0xFF)
        .arg((word >> 16) & 0xFF)
        .arg((word >> 24) & 0xFF);
}

// The host refresh the dialogs ask for: relayed, nothing else.
void RefreshRelayed(uint32_t mask) {
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(mask, false, true, false);
}

void SetRange(CCustomProgressbar& bar, int begin, int end) {
    bar.GetProgressWatcher()->rangeBegin = begin;
    bar.GetProgressWatcher()->rangeEnd = end;
}

// Gives 0 without sender logic or for a negative index, so the result of CurrentSender can be
// passed in unchecked. 0 equals none of the type constants above, so the special cases for those
// types are skipped.
uint32_t TypeOf(int index) {
    return g_pSenderLogic && index >= 0 ? g_pSenderLogic->GetSenderTypeValue(index) : 0;
}

int CurrentSender() {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
}

// The senders a request goes to: a null array with -1 for all senders.
struct STargets {
    // A negative count from the module data means all senders and selects the null array.
    // Otherwise array points into the storage of indexes, so the object must stay alive, with
    // indexes unchanged, until the request has returned.
    STargets() {
        count = Data()->GetSendTargets(indexes);
        array = count < 0 ? nullptr : indexes.data();
    }
    QVector<int> indexes;
    int* array = nullptr;
    int count = 0;
};

// The input of the selected tree node as the video-source logic lists it.
SSignalPosInfo SelectedInput(int senderIndex) {
    // Without the logic or the runtime data the caller gets a value-initialised position, not an
    // error.
    if (!g_pFeedstageLogic || !g_pRuntimeData) return {};
    return g_pFeedstageLogic->GetAccessibleInputSignalType(
        senderIndex, g_pRuntimeData->GetCurSelectNode().nodeSignalIndex);
}

// Returns the widget with its own type, so a control can be made, styled and put into its list in
// one expression.
template <class T>
T* MakeStyled(T* widget, const QString& style, const char* selector) {
    widget->setStyleSheet(GetFontStyleSheet(style, selector, 12));
    widget->setFocusPolicy(Qt::NoFocus);
    return widget;
}

QFrame* MakeLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setStyleSheet("QFrame{color:rgb(65,65,65); background:rgb(65,65,65);}");
    line->setFixedWidth(1);
    return line;
}
}  // namespace

// The order matters: the layout and the connections both walk the lists that InitControl fills.
CAdvanceWidget::CAdvanceWidget(QWidget* parent)
    : CBaseWidget(QString(), tr("高级"), parent, false) {
    InitControl();
    SetControlRect();
    SetConnection();
}

void CAdvanceWidget::InitControl() {
    QWidget* content = GetContent();
    const QString label = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    m_pSplitLabel = new CCustomLabel(tr("5G输出口配置"), content);
    m_pSplitLabel->setStyleSheet(label);
    m_pSplitGroup = new QButtonGroup(this);
    // QT_TRANSLATE_NOOP only marks the text for the translation tools; tr(text) in the loop does
    // the lookup. The marked context must be the class name, or tr would not find the entry.
    for (const char* text : {QT_TRANSLATE_NOOP("CAdvanceWidget", "不拆分"),
                             QT_TRANSLATE_NOOP("CAdvanceWidget", "拆分5个"),
                             QT_TRANSLATE_NOOP("CAdvanceWidget", "拆分7个")}) {
        m_splitRadios << MakeStyled(new QRadioButton(tr(text), content), g_radioBtnStyle,
                                    "QRadioButton");
        // The id is also the value exchanged with the sender: DealRadioButton sends the position
        // as it is, and SetRadioStatus checks the radio whose position equals the stored
        // configuration.
        m_pSplitGroup->addButton(m_splitRadios.last(), m_splitRadios.size() - 1);
    }
    m_pBoardLabel = new CCustomLabel(tr("低延迟使能"), content);
    m_pBoardLabel->setStyleSheet(label);
    m_pBoardGroup = new QButtonGroup(this);
    // Position 0 is the off state, so sub-boards start at position 1. SetRadioStatus and
    // DealRadioButton both allow for this shift of one.
    m_boardRadios << MakeStyled(new QRadioButton(tr("关闭"), content), g_radioBtnStyle,
                                "QRadioButton");
    for (const char* text : {"3IN1-1", "3IN1-2", "3IN1-3", "3IN1-4"})
        m_boardRadios << MakeStyled(new QRadioButton(text, content), g_radioBtnStyle,
                                    "QRadioButton");
    for (int i = 0; i < m_boardRadios.size(); ++i) m_pBoardGroup->addButton(m_boardRadios[i], i);
    m_pFirstLine = MakeLine(content);

    // The order fixes positions 0 to 7, by which SwitchState, SetControlVisible and DealCheckBox
    // refer to the switches.
    for (const char* text : {QT_TRANSLATE_NOOP("CAdvanceWidget", "低亮高灰"),
                             QT_TRANSLATE_NOOP("CAdvanceWidget", "低延迟"),
                             QT_TRANSLATE_NOOP("CAdvanceWidget", "零帧延迟"),
                             QT_TRANSLATE_NOOP("CAdvanceWidget", "Gostravin继电器开关"),
                             QT_TRANSLATE_NOOP("CAdvanceWidget", "光纤输出"),
                             QT_TRANSLATE_NOOP("CAdvanceWidget", "同步信号"),
                             QT_TRANSLATE_NOOP("CAdvanceWidget", "信号异常时关闭输出"),
                             QT_TRANSLATE_NOOP("CAdvanceWidget", "有限转完全")})
        m_switches << MakeStyled(new QCheckBox(tr(text), content), g_checkBoxStyle, "QCheckBox");
    m_pSecondLine = MakeLine(content);

    for (const char* text : {QT_TRANSLATE_NOOP("CAdvanceWidget", "音频设置..."),
                             QT_TRANSLATE_NOOP("CAdvanceWidget", "EDID设置..."),
                             QT_TRANSLATE_NOOP("CAdvanceWidget", "网络包长..."),
                             QT_TRANSLATE_NOOP("CAdvanceWidget", "设置IP地址..."),
                             QT_TRANSLATE_NOOP("CAdvanceWidget", "VSync延迟设置..."),
                             QT_TRANSLATE_NOOP("CAdvanceWidget", "显示屏颜色和亮度..."),
                             QT_TRANSLATE_NOOP("CAdvanceWidget", "色彩空间设置..."),
                             QT_TRANSLATE_NOOP("CAdvanceWidget", "倍频..."),
                             QT_TRANSLATE_NOOP("CAdvanceWidget", "虚拟像素..."),
                             QT_TRANSLATE_NOOP("CAdvanceWidget", "图像动态调整..."),
                             QT_TRANSLATE_NOOP("CAdvanceWidget", "恢复出厂设置..."),
                             QT_TRANSLATE_NOOP("CAdvanceWidget", "主控工作模式..."),
                             QT_TRANSLATE_NOOP("CAdvanceWidget", "光口2工作模式...")}) {
        auto* b = MakeStyled(new QPushButton(tr(text), content), g_pushButtonStyle, "QPushButton");
        b->setFixedSize(170, 26);
        m_buttons << b;
    }
    m_pTip = new CTipWidget(content);
    m_pTip->setFixedWidth(220);
    m_pTip->hide();
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(kRedetectMs);
    m_pTimer->setSingleShot(false);
}

// All controls are put into the columns once. A hidden widget takes no room in a box layout, so
// SetControlVisible can later rearrange the page by visibility alone.
void CAdvanceWidget::SetControlRect() {
    auto* first = new QVBoxLayout;
    first->setSpacing(8);
    first->addWidget(m_pSplitLabel);
    for (QRadioButton* r : m_splitRadios) first->addWidget(r);
    first->addWidget(m_pBoardLabel);
    for (QRadioButton* r : m_boardRadios) first->addWidget(r);
    first->addStretch();
    auto* second = new QVBoxLayout;
    second->setSpacing(8);
    for (QCheckBox* c : m_switches) second->addWidget(c);
    second->addWidget(m_pTip);
    second->addStretch();
    auto* third = new QVBoxLayout;
    third->setSpacing(8);
    for (QPushButton* b : m_buttons) third->addWidget(b);
    third->addStretch();
    auto* row = new QHBoxLayout(GetContent());
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(20);
    row->addStretch();
    row->addLayout(first);
    row->addWidget(m_pFirstLine);
    row->addLayout(second);
    row->addWidget(m_pSecondLine);
    row->addLayout(third);
    row->addStretch();
    setFixedSize(600, 540);
}

void CAdvanceWidget::SetConnection() {
    // i is captured by value, so each button keeps its own position after the loop has ended.
    for (int i = 0; i < m_buttons.size(); ++i)
        connect(m_buttons[i], &QPushButton::clicked, this, [this, i] { DealButton(i); });
    // clicked is emitted for the user's clicks but not by setChecked or setCheckState. A refresh
    // can therefore set the boxes without sending anything to the senders; toggled would turn each
    // refresh into requests.
    for (int i = 0; i < m_switches.size(); ++i)
        connect(m_switches[i], &QCheckBox::clicked, this, [this, i](bool checked) {
            // A click leaves the mixed state for good: the box is two-state again.
            m_switches[i]->setTristate(false);
            DealCheckBox(i, checked);
        });
    for (int i = 0; i < m_splitRadios.size(); ++i)
        connect(m_splitRadios[i], &QRadioButton::clicked, this, [this, i] { DealRadioButton(i); });
    for (int i = 0; i < m_boardRadios.size(); ++i)
        connect(m_boardRadios[i], &QRadioButton::clicked, this, [this, i] { DealRadioButton(i); });
    connect(m_pTimer, &QTimer::timeout, this, &CAdvanceWidget::RedetectScreenGroup);
}

// Works in a fixed order: column flags, button texts and widths, states, visibility, then the lock
// and the page width. With no online sender in the selection it returns early and leaves the
// controls as they were.
void CAdvanceWidget::RefreshWindow() {
    CModuleDataControl* data = Data();
    if (!data || !g_pSenderLogic) return;
    m_bFirstColumn = data->IsShowSplitNetPort() || data->IsShowLowLatencyBoard();
    m_bSecondColumn = data->IsShowBetterGray() || data->IsShowZeroLatency() ||
                      data->IsShowLowLatency() || data->IsShowInputRange() ||
                      data->IsShowFiberOutput() || data->IsShowSyncSource() ||
                      data->IsShowGostravinChangeStatus();
    // GetSelFirstOnScIndex fills this list, and SetCheckStatus compares its senders to detect
    // mixed states.
    QList<int> list;
    int online = 0;
    const int first = data->GetSelFirstOnScIndex(list, online);
    if (first < 0) return;

    const uint32_t type = TypeOf(first);
    // The text has to be set before the widths are measured below, because it can be the longest
    // one. Any other type keeps the text last set.
    if (type == kYallorin)
        m_buttons[kFibreWorkMode]->setText(tr("光口2工作模式..."));
    else if (type == kLorvennePro)
        m_buttons[kFibreWorkMode]->setText(tr("光口3、4工作模式..."));

    // One width for the column of buttons, enough for the longest text; the
    // page grows by what the column grows.
    int buttonWidth = 170;
    for (QPushButton* b : m_buttons) buttonWidth = FitWidth(b, buttonWidth);
    for (QPushButton* b : m_buttons) b->setFixedSize(buttonWidth, 26);
    // The fixed page widths below assume buttons of 170. With a widest button of 200, wider is 30
    // and a page with both optional columns becomes 780 + 30 = 810.
    const int wider = buttonWidth - 170;

    SetRadioStatus(first);
    for (int p = 0; p < kSwitchCount; ++p) SetCheckStatus(p, first, list);
    SetControlVisible();

    const bool locked = IsPageLocked();
    // findChildren goes through all descendants, so the lock reaches every control, and unlocking
    // enables them all again. A control disabled on its own account would not stay disabled past
    // this line.
    for (QWidget* w : findChildren<QWidget*>()) w->setEnabled(!locked);

    if (m_bFirstColumn && m_bSecondColumn)
        setFixedWidth(780 + wider);
    else if (m_bSecondColumn)
        setFixedWidth(600 + wider);
    else if (!m_bFirstColumn)
        setFixedWidth(480 + wider);

    // isVisibleTo tells whether the tip would show once the page does, so the text is updated even
    // while the page itself is still hidden.
    if (m_pTip->isVisibleTo(this)) m_pTip->UpdateText();
}

// The split setting goes before the latency board, the same order of preference as in
// DealRadioButton. Only the group that is in use gets its state set.
void CAdvanceWidget::SetRadioStatus(int senderIndex) {
    CSender* sender = g_pProjectData ? g_pProjectData->GetSender(senderIndex) : nullptr;
    if (!sender) return;
    auto check = [](QButtonGroup* group, QList<QRadioButton*>& radios, int position) {
        // An exclusive group keeps one radio checked: none needs it open.
        group->setExclusive(false);
        // A position that matches no radio leaves the whole group unchecked; a port configuration
        // of 3 would do that with the three split radios.
        for (int i = 0; i < radios.size(); ++i) radios[i]->setChecked(i == position);
        group->setExclusive(true);
    };
    if (Data()->IsShowSplitNetPort()) {
        check(m_pSplitGroup, m_splitRadios, sender->GetNetPortConfig());
    } else if (Data()->IsShowLowLatencyBoard()) {
        const int board = sender->GetLowLatencyBoard();
        // Stored board values 120 to 123 belong to radios 1 to 4: 122 gives 122 - 120 + 1 = 3, the
        // radio 3IN1-3. Anything outside that range, such as 0 or 124, selects the off radio.
        const int position = board >= kFirstBoardValue && board < kFirstBoardValue + 4
                                 ? board - kFirstBoardValue + 1
                                 : 0;
        check(m_pBoardGroup, m_boardRadios, position);
    }
}

// Reads one switch for one sender. Missing data or an unknown position reads as off.
bool CAdvanceWidget::SwitchState(int position, int senderIndex) {
    // This setting belongs to a video input, not to the sender as a whole, so it is looked up for
    // the input of the selected tree node through the video-source logic.
    if (position == 7) {
        if (!g_pFeedstageLogic) return false;
        const SSignalPosInfo in = SelectedInput(senderIndex);
        return g_pFeedstageLogic->GetInputRange(senderIndex, in.slotNum, in.sourceIndex,
                                                in.sourceType);
    }
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(senderIndex) : nullptr;
    if (!s) return false;
    switch (position) {
        case 0:
            return s->IsBetterGray();
        case 1:
            return s->IsLowLatency();
        case 2:
            return s->IsZeroLatency();
        case 3:
            return s->IsGostravinchange();
        case 4:
            return s->IsFiberout();
        case 5:
            return s->IsSyncSource();
        case 6:
            return s->IsSignalAbnormal();
        default:
            return false;
    }
}

// The state of senderIndex is the reference, and one online sender that differs is enough for the
// mixed mark. With the first sender on and a second one off, the box shows partially checked.
// Offline senders do not count.
void CAdvanceWidget::SetCheckStatus(int position, int senderIndex, const QList<int>& senders) {
    QCheckBox* box = m_switches.value(position);
    if (!box || !g_pSenderLogic) return;
    const bool state = SwitchState(position, senderIndex);
    bool mixed = false;
    for (int index : senders) {
        if (!g_pSenderLogic->IsSenderOnline(index)) continue;
        if (SwitchState(position, index) != state) {
            mixed = true;
            break;
        }
    }
    if (mixed) {
        box->setCheckState(Qt::PartiallyChecked);
        return;
    }
    // Setting the partial state turns a QCheckBox into a three-state one by itself. This undoes
    // it, so the box goes back to plain on and off once the senders agree.
    box->setTristate(false);
    box->setChecked(state);
}

// Starts by hiding every radio, switch and button, then shows what the module data allows, so
// nothing is left over from a sender selected earlier.
void CAdvanceWidget::SetControlVisible() {
    CModuleDataControl* data = Data();
    for (QRadioButton* r : m_splitRadios) r->hide();
    for (QRadioButton* r : m_boardRadios) r->hide();
    for (QCheckBox* c : m_switches) c->hide();
    for (QPushButton* b : m_buttons) b->hide();

    const bool split = data->IsShowSplitNetPort();
    m_pSplitLabel->setVisible(split);
    for (QRadioButton* r : m_splitRadios) r->setVisible(split);
    m_pFirstLine->setVisible(m_bFirstColumn);
    const bool board = data->IsShowLowLatencyBoard();
    m_pBoardLabel->setVisible(board);
    if (board) {
        const int first = data->GetSelFirstOnScIndex();
        const int last = first >= 0 ? int(g_pSenderLogic->GetSubBoardCount(first)) : -1;
        // The loop includes last because radio 0 is the off choice: two sub-boards show radios 0,
        // 1 and 2. With no online sender last is -1 and no radio is shown.
        for (int i = 0; i <= last && i < m_boardRadios.size(); ++i) m_boardRadios[i]->show();
    }

    m_switches[0]->setVisible(data->IsShowBetterGray());
    m_switches[1]->setVisible(data->IsShowLowLatency());
    m_switches[2]->setVisible(data->IsShowZeroLatency());
    m_switches[3]->setVisible(data->IsShowGostravinChangeStatus());
    m_switches[4]->setVisible(data->IsShowFiberOutput());
    m_switches[5]->setVisible(data->IsShowSyncSource());
    m_switches[7]->setVisible(data->IsShowInputRange());
    // Depends on the check state of the low latency box, so SetCheckStatus has to run before this
    // method, as it does in RefreshWindow.
    m_pTip->setVisible(m_switches[1]->isChecked() && TypeOf(CurrentSender()) == kVerrandelPro);
    m_pSecondLine->setVisible(m_bSecondColumn);

    m_buttons[kAudio]->setVisible(data->IsShowInputAudioButton());
    // The button gives way when the module data shows the feedstage widget.
    m_buttons[kEdid]->setVisible(data->IsShowEdidSetButton() && !data->IsShowFeedstageWidget());
    m_buttons[kPacketLength]->setVisible(data->IsShowNetPkgLenButton());
    m_buttons[kIPAddress]->setVisible(data->IsShowNetworkSetButton());
    m_buttons[kVSyncDelay]->setVisible(data->IsShowVsyncDelayButton());
    m_buttons[kScreenColour]->setVisible(data->IsShowScreenColorAndBrtButton());
    m_buttons[kColourSpace]->setVisible(data->IsShowColorSpaceButton());
    m_buttons[kMultiFrequency]->setVisible(data->IsShowVSyncMultiFreqButton());
    m_buttons[kVirtualPixel]->setVisible(data->IsShowVirtualPix());
    m_buttons[kPeakBrightness]->setVisible(data->IsShowPeakBrightness());
    m_buttons[kFactoryReset]->setVisible(data->IsShowRecoverFactoryButton());
    m_buttons[kWorkMode]->setVisible(data->IsShowPrcWorkMode());
    m_buttons[kFibreWorkMode]->setVisible(data->IsShowFiberWorkMode());
}

// Runs after a user's click and sends the new state to all target senders, except for the input
// range, which concerns a single input. Some switches need follow-up work, done within their case.
void CAdvanceWidget::DealCheckBox(int position, bool checked) {
    if (!g_pSenderLogic) return;
    STargets t;
    switch (position) {
        case 0:
            g_pSenderLogic->SetBetterGrayEnable(t.array, t.count, checked, true);
            break;
        case 1:
        // Both positions send the same request; the position itself is not passed on. What follows
        // depends on the type of the current sender, not on the list of targets.
        case 2: {
            g_pSenderLogic->SetLowLatency(t.array, t.count, checked, true);
            const int current = CurrentSender();
            const uint32_t type = TypeOf(current);
            if ((type == kUlvestra || type == kRostavelPro) &&
                g_pSenderLogic->IsSupportSignalLowDelay(current)) {
                // The screen group is detected again after a delay of 300 ms. Further clicks while
                // the timer is running neither restart the wait nor add another detection.
                if (!m_pTimer->isActive()) StartTimer(m_pTimer, kRedetectMs);
            } else if (type == kVerrandelPro) {
                m_pTip->setVisible(checked);
                if (checked) m_pTip->UpdateText();
            }
            break;
        }
        case 3:
            g_pSenderLogic->SetGostravinChange(t.array, t.count, checked, false);
            break;
        case 4:
            g_pSenderLogic->SetFiberOutput(t.array, t.count, checked, true);
            // Switching the fibre output is followed by a new discovery of devices, senders and
            // receivers, so the program does not go on with the lists from before the switch.
            RediscoverAfterFiberOutput();
            break;
        case 5:
            g_pSenderLogic->SetSyncSource(t.array, t.count, checked, true);
            break;
        case 6:
            g_pSenderLogic->SetSignalAbnormal(t.array, t.count, checked, true);
            break;
        case 7: {
            const int first = Data()->GetSelFirstOnScIndex();
            if (first < 0 || !g_pFeedstageLogic) break;
            // Uses the first online sender and its selected input, the same pair SwitchState reads
            // for this position.
            const SSignalPosInfo in = SelectedInput(first);
            g_pFeedstageLogic->SetInputRange(first, in.slotNum, in.sourceIndex, in.sourceType,
                                             checked);
            break;
        }
        default:
            break;
    }
}

// Both radio groups report here with nothing but a position, so the module data decides which
// setting is meant. The split setting is asked first, as in SetRadioStatus.
void CAdvanceWidget::DealRadioButton(int position) {
    if (!g_pSenderLogic) return;
    STargets t;
    if (Data()->IsShowSplitNetPort()) {
        g_pSenderLogic->SetSplitNetPort(t.array, t.count, uint8_t(position), false);
    } else if (Data()->IsShowLowLatencyBoard()) {
        uint8_t value = 0;
        if (position > 0) {
            const int first = Data()->GetSelFirstOnScIndex();
            // Radio 1 stands for sub-board 0, so radio 3 asks for the type of sub-board 2. The
            // value sent is that type, not the position; the off radio sends 0.
            value = uint8_t(g_pSenderLogic->GetSubBoardType(first, position - 1));
        }
        g_pSenderLogic->SetLowLatencyBoard(t.array, t.count, value, true);
    }
}

void CAdvanceWidget::RedetectScreenGroup() {
    // The timer is a repeating one. Stopping it before the detection gives one run per start and
    // keeps it from firing again while the detection is busy.
    m_pTimer->stop();
    if (g_pSenderLogic)
        DetectSpecialBesideBar(g_pSenderLogic, CurrentSender(), enPrcVScreenGroupOther, -1, this);
}

// Goes from the outside in: devices first, then the senders, then the receivers on their ports.
// Each stage gets its own slice of the progress bar, ending at 30, 50 and 98. Messages wait until
// all stages are done.
void CAdvanceWidget::RediscoverAfterFiberOutput() {
    if (!g_pSenderLogic || !g_pReceiverLogic) return;
    unsigned duplicates[kMaxDuplicates] = {};
    int count = 0;
    uint32_t result = 0;
    {
        // The inner block destroys the modal bar before any message below opens, so the two are
        // never on screen together.
        CCustomProgressbar bar(this);
        bar.setLabelText(tr("探测中..."));
        bar.setModal(true);
        bar.GetProgressWatcher()->pOwner = this;
        bar.SetValue(2);
        Pause(15);
        bar.SetValue(5);
        Pause(15);
        SetRange(bar, 5, 30);
        if (g_pConfigData && int(g_pConfigData->GetDetectStrategy()) == kStrategySpecified) {
            DiscoverBesideBar(g_pSenderLogic, duplicates, count, this, &bar);
        } else {
            DiscoverBesideBar(g_pSenderLogic, duplicates, count, this, &bar, false);
            bar.SetValue(30);
            Pause(1);
        }
        SetRange(bar, 31, 50);
        if (g_pRuntimeData) g_pRuntimeData->SetChangeDeviceSet(true);
        result = DetectAllBesideBar(g_pSenderLogic, true, this, &bar);
        SetRange(bar, 51, 98);
        g_pReceiverLogic->DetectPortReceiver(-1, -1, &bar);
        bar.End();
    }
    if (count > 0) {
        QStringList dotted;
        // The second limit matches the size of the array, so a larger count lists only the first
        // 256 addresses and does not read past the end.
        for (int i = 0; i < count && i < kMaxDuplicates; ++i) dotted << Dotted(duplicates[i]);
        Inform(this, QString("%1:%2").arg(KeyText("ExistRepeatIPs"), dotted.join(",")));
    }
    // When the sender detection fails, the receivers are cleared, including what the last stage
    // has just found. Only the case of mixed sender types has a message of its own.
    if (result != 0) {
        g_pReceiverLogic->RemoveAllRcv();
        g_pReceiverLogic->DeleteAllRcvInfo();
        if (result == kMultiSenderCards) Inform(this, KeyText("MutiSenderCard"));
    }
    // Runs after success and failure alike, so the host shows the lists as they now are.
    HostRefresh(0x1);
}

// Each dialog object lives in the braces of its case. They are required: a jump to a later case
// label may not pass the initialisation of a local variable that is still in scope.
void CAdvanceWidget::DealButton(int position) {
    switch (position) {
        case kAudio: {
            CInputAudioDlg dlg(this);
            RunDialog(&dlg);
            break;
        }
        case kEdid:
            OpenEdid();
            break;
        case kPacketLength: {
            CSetNetPacketLenDlg dlg(this);
            RunDialog(&dlg);
            break;
        }
        case kIPAddress:
            SetAddress();
            break;
        case kVSyncDelay: {
            {
                // The extra block destroys the dialog before the save that follows.
                CVSyncDelayDlg dlg(this);
                RunDialog(&dlg);
            }
            // The device keeps what the dialog sent, whatever its answer.
            const int first = Data()->GetSelFirstOnScIndex();
            if (g_pSenderLogic && first >= 0) g_pSenderLogic->SaveParamToSender(first);
            break;
        }
        case kScreenColour: {
            CColorAndBrightDlg dlg(this);
            RunDialog(&dlg);
            break;
        }
        case kColourSpace: {
            CColorSpaceDlg dlg(this);
            RunDialog(&dlg);
            break;
        }
        case kMultiFrequency:
            CVSyncMultiFreqDlg::Open(this);
            break;
        case kVirtualPixel:
            CVirtualPixDlg::Open(this);
            break;
        case kPeakBrightness:
            CPeakBrightnessDlg::Open(this);
            break;
        case kFactoryReset:
            RestoreFactory();
            break;
        case kWorkMode: {
            {
                // The dialog is gone before the host is told to refresh everything. The refresh
                // comes after a cancel too, since the dialog's answer is not looked at.
                COperationModeDlg dlg(this);
                RunDialog(&dlg);
            }
            RefreshRelayed(kRefreshAll);
            break;
        }
        case kFibreWorkMode:
            OpenFiberWorkMode();
            break;
        default:
            break;
    }
}

void CAdvanceWidget::SetAddress() {
    const int first = Data()->GetSelFirstOnScIndex();
    CSettingIPAddrDlg dlg(first, this);
    // A cancelled dialog changes neither the current sender nor the view.
    if (RunDialog(&dlg) != QDialog::Accepted) return;
    // The sender whose address was set becomes the current one before the refresh, so the host
    // redraws with the new selection.
    if (g_pProjectData) g_pProjectData->SetCurrentSender(first);
    const bool star = g_pSenderLogic && g_pSenderLogic->CurDeviceSetIsStarNetLnk();
    // In a star network the tree is refreshed along with the main view: mask 0x14000 instead of
    // 0x4000.
    RefreshRelayed(star ? kRefreshTreeAndMainView : kRefreshMainView);
}

void CAdvanceWidget::OpenEdid() {
    const int first = Data()->GetSelFirstOnScIndex();
    if (first < 0) {
        Inform(this, tr("当前选择的主控不在线。"));
        return;
    }
    // -1 stands for not known. The video-source logic may replace it, but only 16 and 1 are
    // accepted; with any other value the sender type decides, giving 16 for the five listed types
    // and 1 for the rest.
    int kind = -1;
    if (g_pFeedstageLogic) g_pFeedstageLogic->GetSenderVideoSignalSize(first, kind);
    if (kind != 16 && kind != 1) {
        const uint32_t type = TypeOf(first);
        kind = type == SEND_CARD_TYPE_Gestrin || type == SEND_CARD_TYPE_Hallimor ||
                       type == SEND_CARD_TYPE_Frambel || type == SEND_CARD_TYPE_GestrinEx ||
                       type == SEND_CARD_TYPE_FrambelEx
                   ? 16
                   : 1;
    }
    CEdidSetDlg dlg(this, kind, false);
    if (RunDialog(&dlg) != QDialog::Accepted) return;
    // Accepting the dialog and succeeding are separate results. The view is refreshed in both
    // cases, but only a failed setting leads to a full detection of the senders.
    const bool success = dlg.IsSetSuccessed();
    RefreshRelayed(kRefreshMainView);
    if (!success && g_pSenderLogic) DetectAllBesideBar(g_pSenderLogic, true, this);
}

void CAdvanceWidget::RestoreFactory() {
    if (!g_pSenderLogic || !g_pRuntimeData) return;
    STargets t;
    // Automatic detection is held back before the first dialog opens, so it does not run while the
    // user decides or while the reset is under way.
    g_pRuntimeData->SetStopAutoDetect(true);
    auto resume = [] { g_pRuntimeData->SetStopAutoDetect(false); };

    // With a count of -1 for all senders, or with 0, no first entry can be relied on, so sender 0
    // is asked instead. Its answer decides between the partial dialog and the full reset for all
    // targets.
    const int first = t.count > 0 ? t.indexes.first() : 0;
    if (g_pSenderLogic->IsSupportPartRefactory(first)) {
        CPartRestoreFactoryDlg dlg(this);
        if (RunDialog(&dlg) == 0) resume();
        return;
    }
    const QString ask = tr("设备将恢复出厂设置，是否继续？");
    // Any answer other than Yes counts as a refusal, including closing the box. Detection has to
    // be resumed on this path before returning.
    if (CCustomMessageBox::question(this, ask, CMB_YesNo, CMB_Cancel) != CMB_Yes) {
        resume();
        return;
    }
    uint32_t result = 0;
    {
        // The block ends the bar before the result is told, and detection resumes before that
        // message too, so it does not wait for the user to close it.
        CCustomProgressbar bar(nullptr);
        bar.setLabelText(tr("恢复出厂设置..."));
        bar.GetProgressWatcher()->pOwner = this;
        SRestoreFactoryInfo info;
        result = g_pSenderLogic->RestoreFactory(t.array, t.count, info, &bar);
        bar.End();
    }
    resume();
    if (result == 0)
        Inform(this, tr("恢复出厂设置成功。"));
    else if (result == kNoController)
        Inform(this, tr("不存在主控。"));
    else if (result == kUnsupported)
        Inform(this, tr("该功能不支持当前类型的主控。"));
    else  // results are told in words, never as codes
        Inform(this, tr("恢复出厂设置失败。"));
    // The refresh follows every result, because a failed reset may still have changed some of the
    // senders.
    RefreshRelayed(kRefreshAll);
}

// One sender type has a setting for each port and needs a port that supports the video loop; all
// the others use the common dialog.
void CAdvanceWidget::OpenFiberWorkMode() {
    if (!g_pSenderLogic) return;
    const int current = CurrentSender();
    if (TypeOf(current) != kYallorin) {
        CFiberWorkModeLorvenneProDlg dlg(this);
        RunDialog(&dlg);
        return;
    }
    // Each fibre counts as two ports, so a count of 2 checks ports 0 to 3.
    const int ports = 2 * g_pSenderLogic->GetFiberCount(current);
    for (int port = 0; port < ports; ++port) {
        if (!g_pSenderLogic->IsOpticalFiberSupportVideoLoop(current, port)) continue;
        CFiberWorkModeDlg dlg(port, this);
        RunDialog(&dlg);
        // Only the first supporting port is offered. Returning here also means that the message
        // below appears only when no port qualified, including a fibre count of 0.
        return;
    }
    Inform(this, tr("未发现支持视频环出的光口。"));
}
