/*
 * Lets the user choose what the current sender takes its frame rate from: an input signal,
 * Genlock, an internal rate or automatic choice. What is shown comes mainly from m_record, which
 * DetectInfo fills from the sender. A user action sends one request through g_pFeedstageLogic;
 * once it is accepted, m_record and the window follow at once and ActiveTimerDetect reads the
 * state again later. done() writes the record back to the sender. Open is the entry point: it
 * tests the two logic pointers that the dialog then uses unchecked, and picks the dialog by sender
 * type.
 */
#include "VSyncSettingDlg.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>
#include <cmath>

#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "CustomSpinBox.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "OtherVSyncSettingDlg.h"
#include "PageDetect.h"
#include "ProcessorVDefine.h"
#include "ProjectData.h"
#include "Sender.h"
#include "StyleSheetDefine.h"

using namespace feedstage;

namespace {
uint32_t FirstCode() {
    return g_pSenderLogic->GetSenderTypeValue(g_pSenderLogic->GetFirstONScIndex());
}
// For these types the Genlock button is hidden and the dialog is 20 pixels shorter.
bool NoGenlock(uint32_t code) {
    return code == 0x20005 || code == 0x2000B || code == 0x2001F;
}
SSignalPosInfo Pos(const SInputPosition& p) {
    SSignalPosInfo s;
    s.slotNum = p.slotNumber;
    s.boardType = p.boardType;
    s.boardIndex = p.boardIndex;
    s.sourceType = p.sourceType;
    s.sourceIndex = p.sourceIndex;
    return s;
}
// Rates are kept in hundredths: 5994 gives "59.94" and 6000 gives "60.00".
QString Hundredths(int v) {
    return QString::number(double(float(v) / 100.0f), 'f', 2);
}
QString Style(const QString& style, const char* selector) {
    return GetFontStyleSheet(style, selector, 12);
}
}  // namespace

// Open gives COtherVSyncSettingDlg to any type not listed here, so a new type needs a case to
// reach this dialog.
bool CVSyncSettingDlg::Serves(uint32_t code) {
    switch (code) {
        case 0x20005:
        case 0x2000A:
        case 0x20009:
        case 0x20013:
        case 0x20017:
        case 0x2001C:
        case 0x2000B:
        case 0x2001D:
        case 0x2001E:
        case 0x2001F:
            return true;
        default:
            return false;
    }
}

int CVSyncSettingDlg::Open(QWidget* parent) {
    if (!g_pSenderLogic || !g_pFeedstageLogic) return 0;
    if (Serves(FirstCode())) {
        CVSyncSettingDlg dlg(parent);
        dlg.setFocusPolicy(Qt::ClickFocus);
        return RunDialog(&dlg);
    }
    COtherVSyncSettingDlg dlg(parent);
    return RunDialog(&dlg);
}

CVSyncSettingDlg::CVSyncSettingDlg(QWidget* parent) : CCustomDialog(parent, false) {
    setWindowTitle(tr("信号同步"));
    setFixedSize(450, NoGenlock(FirstCode()) ? 210 : 230);
    // The order matters: the layout and the menus need the widgets, the setters need m_pInputMenu
    // and a filled m_record, and the radio buttons and the rate box are connected last so that
    // building the window sends nothing.
    InitControl();
    InitLayout();
    InitSelectionMenu();
    DetectInfo();
    SetControlVisible();
    SetVsyncSourceSelect();
    SetClientSettingContent();
    SetCurEffectiveContent();
    InitControlConnect();
}

QString CVSyncSettingDlg::GetFreqSelectStr(int index) {
    static const char* const texts[] = {"23.98", "24.00", "25.00", "29.97",
                                        "30.00", "59.94", "60.00", "120.00"};
    if (index >= 0 && index < 8) return texts[index];
    if (index == 8) return tr("自定义");
    return QString();
}

void CVSyncSettingDlg::InitControl() {
    const QString radio = Style(g_radioBtnStyle, "QRadioButton");
    const QString label = Style(g_labelNoFrameStyle, "QLabel");
    const QString edit = Style(g_lineEditStyle, "QLineEdit");
    const QString texts[] = {tr("输入信号"), "Genlock", tr("内部VSync"), tr("自动")};
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    for (int c = 0; c < 4; ++c) {
        m_pSource[c] = new QRadioButton(texts[c], this);
        m_pSource[c]->setStyleSheet(radio);
        m_pSource[c]->setFixedHeight(25);
        // The id is the source code that is sent and kept in m_record.source: 0 input, 1 Genlock,
        // 2 internal, 3 automatic. Reordering the texts would change what each button sends.
        m_pGroup->addButton(m_pSource[c], c);
    }
    m_pSource[1]->setVisible(!NoGenlock(FirstCode()));
    auto makeLabel = [&](const QString& text, int height) {
        auto* l = new QLabel(text, this);
        l->setStyleSheet(label);
        l->setFixedHeight(height);
        return l;
    };
    auto makeEdit = [&] {
        auto* e = new QLineEdit(this);
        e->setStyleSheet(edit);
        e->setEnabled(false);
        return e;
    };
    m_pInputLabel = makeLabel(tr("信号选择"), 25);
    m_pInputList = new CCustomComboBox(this);
    m_pInputList->setFixedSize(100, 25);
    m_pWarning = new QLabel(tr("存在低延迟信号，系统自动设置。"), this);
    m_pWarning->setStyleSheet(Style(g_labelWarnStyle, "QLabel"));
    m_pWarning->setFixedHeight(25);
    m_pStateLabel = makeLabel(tr("状态"), 25);
    m_pGenlockState = makeEdit();
    m_pGenlockState->setFixedSize(90, 25);
    m_pGenlockRateLabel = makeLabel(tr("帧率"), 25);
    m_pGenlockRate = makeEdit();
    m_pGenlockRate->setFixedHeight(25);
    m_pGenlockRate->setMinimumWidth(83);
    m_pRateLabel = makeLabel(tr("帧率"), 25);
    m_pRateLabel->setMinimumWidth(30);
    m_pRateLabel->setMaximumWidth(100);
    m_pRateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pRateBox = new CCustomSpinBox(2, this);
    m_pRateBox->setStyleSheet(Style(g_doubleSpinBoxStyle, "QDoubleSpinBox"));
    m_pRateBox->setFixedSize(83, 25);
    m_pRateBox->SetMinMax(23.98, 240);
    m_pRateBox->setSingleStep(0.01);
    m_pRateButton = new QPushButton(this);
    m_pRateButton->setStyleSheet(Style(g_pushButtonStyle, "QPushButton") +
                                 "QPushButton::menu-indicator{subcontrol-position:center;}");
    m_pRateButton->setFixedSize(25, 25);
    m_pEffectiveLabel = makeLabel(tr("生效帧率"), 25);
    m_pEffective = makeEdit();
    m_pEffectiveLabel->hide();
    m_pEffective->hide();
    m_pLockSourceKey = makeLabel(tr("当前锁相源 :"), 25);
    m_pLockSource = makeLabel(QString(), 25);
    m_pCurRateKey = makeLabel(tr("当前VSync帧率 :"), 24);
    m_pCurRate = makeLabel(QString(), 25);
    m_pHz = makeLabel("Hz", 24);
}

void CVSyncSettingDlg::InitLayout() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(30, 20, 20, 20);
    auto* panel = new QWidget(this);
    panel->setFixedHeight(125);
    auto* rows = new QVBoxLayout(panel);
    rows->setSpacing(5);
    rows->setContentsMargins(0, 0, 20, 10);
    auto row = [&](std::initializer_list<std::pair<QWidget*, int>> items) {
        auto* h = new QHBoxLayout;
        for (const auto& it : items) {
            if (it.second) h->addSpacing(it.second);
            h->addWidget(it.first);
        }
        h->addStretch();
        return h;
    };
    rows->addLayout(row({{m_pSource[3], 0}}));
    rows->addLayout(
        row({{m_pSource[0], 0}, {m_pInputLabel, 35}, {m_pInputList, 11}, {m_pWarning, 0}}));
    const bool wendrovel = g_pSenderLogic->GetSenderTypeName(g_pSenderLogic->GetFirstONScIndex(),
                                                             false) == "Wendrovel";
    if (!wendrovel)
        rows->addLayout(row({{m_pSource[1], 0},
                             {m_pStateLabel, 35},
                             {m_pGenlockState, 5},
                             {m_pGenlockRateLabel, 24},
                             {m_pGenlockRate, 5}}));
    rows->addLayout(row({{m_pSource[2], 0},
                         {m_pRateLabel, 15},
                         {m_pRateBox, 5},
                         {m_pRateButton, 0},
                         {m_pEffectiveLabel, 0}}));
    outer->addWidget(panel);
    outer->addStretch();
    outer->addLayout(row({{m_pLockSourceKey, 0}, {m_pLockSource, 5}}));
    outer->addLayout(row({{m_pCurRateKey, 0}, {m_pCurRate, 5}, {m_pHz, 5}}));
}

void CVSyncSettingDlg::InitSelectionMenu() {
    const int s = CurrentSenderIndex();
    m_pInputMenu = new QMenu(this);
    const int count = g_pFeedstageLogic->GetAccessibleInputSignalCount(s);
    for (int n = 0; n < count; ++n) {
        const SSignalPosInfo p = g_pFeedstageLogic->GetAccessibleInputSignalType(s, n);
        // Skipped inputs make menu position and n differ: if input 1 is skipped, input 2 stands at
        // position 1. SetClientSettingContent therefore looks an entry up by its text.
        if (p.sourceType == 37) continue;
        QAction* a =
            m_pInputMenu->addAction(g_pFeedstageLogic->GetInputSignalTypeString(s, p, true));
        a->setData(n);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, p, n] { SignalSelect(p, n, true); });
    }
    m_pInputList->SetMenu(m_pInputMenu, true, true, true);
    m_pRateMenu = new QMenu(this);
    m_pRateMenu->setStyleSheet(Style(g_menuStyle, "QMenu"));
    for (int i = 0; i < 8; ++i) {
        QAction* a = m_pRateMenu->addAction(GetFreqSelectStr(i));
        connect(a, &QAction::triggered, this, [this, a] {
            // With signals blocked the new value does not reach FreqChanged through valueChanged;
            // the direct call below sends it once, even when the box already held that rate and no
            // signal would come.
            m_pRateBox->blockSignals(true);
            m_pRateBox->setValue(a->text().toDouble());
            m_pRateBox->blockSignals(false);
            FreqChanged();
        });
    }
    m_pRateButton->setMenu(m_pRateMenu);
}

void CVSyncSettingDlg::InitControlConnect() {
    const int codes[4] = {0, 1, 2, 3};
    // clicked is not emitted by setChecked, so SetVsyncSourceSelect can set the buttons without
    // sending a request.
    for (int c : codes)
        connect(m_pSource[c], &QRadioButton::clicked, this, [this, c] { SendVSyncSource(c); });
    connect(m_pRateBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this](double v) {
                // A lower value is raised to 23.98 with signals blocked, or setValue would run
                // this handler again and the rate would be sent twice.
                if (v < 23.98) {
                    m_pRateBox->blockSignals(true);
                    m_pRateBox->setValue(23.98);
                    m_pRateBox->blockSignals(false);
                }
                FreqChanged();
            });
}

void CVSyncSettingDlg::DetectInfo() {
    // The detection has to come before the copy, or m_record would be filled with the sender's
    // earlier values.
    DetectSpecialBesideBar(g_pSenderLogic, CurrentSenderIndex(), enPrcVVSyncInfo, -1, this);
    UpdateLocalVSyncInfo();
}

// Without project data or a sender, m_record keeps the values it has. currentFreq is in hundredths
// and the fine value a hundred times finer: 599401 gives 5994, shown as 59.94.
void CVSyncSettingDlg::UpdateLocalVSyncInfo() {
    if (!g_pProjectData) return;
    if (CSender* sender = g_pProjectData->GetSender(CurrentSenderIndex()))
        sender->GetVSyncInfo(m_record);
    // A fine rate, where the processor gives one, is the rate shown.
    if (m_record.currentFreqFineValid)
        m_record.currentFreq = int(float(m_record.currentFreqFine) / 100.0f);
    if (m_record.genlockFreqFineValid)
        m_record.genlockFreq = uint16_t(uint32_t(float(m_record.genlockFreqFine) / 100.0f));
}

void CVSyncSettingDlg::SetControlVisible() {
    const int s = CurrentSenderIndex();
    std::vector<SSignalPosInfo> inputs;
    g_pFeedstageLogic->GetProcessorInputNumberList(s, inputs);
    bool lowDelay = false;
    for (const SSignalPosInfo& p : inputs)
        if (g_pFeedstageLogic->GetInputLowDelay(s, p.slotNum, p.sourceIndex, p.sourceType)) {
            lowDelay = true;
            break;
        }
    // Source 3, automatic, matches none of the tests below, so no extra fields appear beside the
    // buttons.
    const int src = m_record.source;
    m_pInputLabel->setVisible(src == 0 && !lowDelay);
    m_pInputList->setVisible(src == 0 && !lowDelay);
    m_pWarning->setVisible(src == 0 && lowDelay);
    for (QWidget* w :
         {static_cast<QWidget*>(m_pStateLabel), static_cast<QWidget*>(m_pGenlockState),
          static_cast<QWidget*>(m_pGenlockRateLabel), static_cast<QWidget*>(m_pGenlockRate)})
        w->setVisible(src == 1);
    for (QWidget* w : {static_cast<QWidget*>(m_pRateLabel), static_cast<QWidget*>(m_pRateBox),
                       static_cast<QWidget*>(m_pRateButton)})
        w->setVisible(src == 2);
}

void CVSyncSettingDlg::SetVsyncSourceSelect() {
    const int src = m_record.source;
    // An exclusive group refuses to uncheck its checked button. With exclusivity off for the loop,
    // the buttons can be set in any order, and a source outside 0 to 3 leaves all four unchecked.
    m_pGroup->setExclusive(false);
    for (int c = 0; c < 4; ++c) m_pSource[c]->setChecked(c == src);
    m_pGroup->setExclusive(true);
}

void CVSyncSettingDlg::SetClientSettingContent() {
    const QString name =
        g_pFeedstageLogic
            ->GetInputSignalTypeString(CurrentSenderIndex(), Pos(m_record.chosen), true)
            .trimmed();
    const auto actions = m_pInputMenu->actions();
    // Menu texts and the name sought come from the same call and are both trimmed, so they can be
    // compared directly. Without a match the first entry is selected.
    int index = 0;
    for (int i = 0; i < actions.size(); ++i)
        if (actions[i]->text().trimmed() == name) {
            index = i;
            break;
        }
    m_pInputList->SetCurrentIndex(index, false);
    // Blocked because this only shows the record; otherwise valueChanged would send the rate out
    // again. An interval of 5994 is shown as 59.94.
    m_pRateBox->blockSignals(true);
    m_pRateBox->setValue(double(float(m_record.interval) / 100.0f));
    m_pRateBox->blockSignals(false);
}

void CVSyncSettingDlg::SetCurEffectiveContent() {
    // Goes by currentSource, the source in effect, which can differ from the chosen one in
    // m_record.source. Code 3 shares the case of code 0, so under automatic choice the label names
    // the input held in m_record.current.
    switch (m_record.currentSource) {
        case 0:
        case 3:
            m_pLockSource->setText(g_pFeedstageLogic->GetInputSignalTypeString(
                CurrentSenderIndex(), Pos(m_record.current), false));
            m_pCurRate->setText(Hundredths(m_record.currentFreq));
            m_pHz->show();
            break;
        case 1:
            m_pLockSource->setText("Genlock");
            if (m_record.bGenlock) {
                m_pGenlockState->setText(tr("已连接"));
                m_pGenlockRate->setText(Hundredths(uint16_t(m_record.genlockFreq)));
                m_pCurRate->setText(Hundredths(m_record.currentFreq));
                m_pHz->show();
            } else {
                m_pGenlockState->setText(tr("未连接"));
                m_pGenlockRate->clear();
                m_pCurRate->clear();
                // Hidden so that the unit does not stand beside an empty rate; the other branches
                // show it again, since an earlier pass may have hidden it.
                m_pHz->hide();
            }
            break;
        case 2:
            m_pLockSource->setText(tr("内部VSync"));
            m_pCurRate->setText(Hundredths(m_record.currentFreq));
            m_pHz->show();
            break;
        default:
            break;
    }
}

void CVSyncSettingDlg::RefreshWindow() {
    SetControlVisible();
    SetVsyncSourceSelect();
    SetClientSettingContent();
    SetCurEffectiveContent();
}

// The later detection refills m_record, so the state read from the sender takes the place of the
// values entered here. The window is refreshed after that, since its setters read m_record.
void CVSyncSettingDlg::ActiveTimerDetect() {
    RunLater(this, 1000, [this] {
        DetectInfo();
        RefreshWindow();
    });
}

void CVSyncSettingDlg::Failed() {
    CCustomMessageBox::information(this, tr("设置失败。"), CMB_Ok, CMB_Ok, 2147483647);
}

// A nonzero result means failure, here and in the two requests below. m_record is then left as it
// was, so done() does not store a refused value.
void CVSyncSettingDlg::SendVSyncSource(int code) {
    SVSetVSyncSource r;
    r.syncSource = code;
    if (g_pFeedstageLogic->SetVSyncSource(CurrentSenderIndex(), &r)) {
        Failed();
        return;
    }
    m_record.source = code;
    RefreshWindow();
    ActiveTimerDetect();
}

void CVSyncSettingDlg::SignalSelect(SSignalPosInfo position, int index, bool refresh) {
    Q_UNUSED(index);
    SVSetVSyncInputSiganl r;
    // Only slot and source index go into the request. The record takes board type, board index and
    // source type as well, because SetClientSettingContent builds the name it looks for from the
    // whole position.
    r.slotNum = position.slotNum;
    r.videoIndex = position.sourceIndex;
    if (g_pFeedstageLogic->SetVSyncInputSignal(CurrentSenderIndex(), &r)) {
        Failed();
        return;
    }
    m_record.chosen.slotNumber = position.slotNum;
    m_record.chosen.boardType = position.boardType;
    m_record.chosen.boardIndex = position.boardIndex;
    m_record.chosen.sourceType = position.sourceType;
    m_record.chosen.sourceIndex = position.sourceIndex;
    if (refresh) SetClientSettingContent();
    ActiveTimerDetect();
}

void CVSyncSettingDlg::FreqChanged() {
    // Rounded rather than cut off, since a product of a decimal fraction can come out just under
    // the whole number and would lose a hundredth: 59.94 has to be sent as 5994.
    const int rate = int(std::lround(float(m_pRateBox->value() * 100.0)));
    // These are 23.98 and 240.00 in hundredths, the limits given to the rate box; a rate outside
    // them is not sent.
    if (rate >= 2398 && rate <= 24000) {
        SVSetVSyncTimeInterval r;
        r.interval = rate;
        if (g_pFeedstageLogic->SetVSyncTimeInterval(CurrentSenderIndex(), &r)) {
            Failed();
            return;
        }
    }
    m_record.interval = rate;
    SetClientSettingContent();
    ActiveTimerDetect();
}

// Escape, the close button and every other end keep the record.
void CVSyncSettingDlg::done(int result) {
    // Runs before the base class ends the dialog, so changes accepted since the last detection
    // reach the sender even if the delayed one has not run yet.
    if (g_pProjectData)
        if (CSender* sender = g_pProjectData->GetSender(CurrentSenderIndex()))
            sender->SetVSyncInfo(m_record);
    CCustomDialog::done(result);
}
