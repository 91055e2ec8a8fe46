/*
 * Lets the user set frequency multiplication for the target senders, in one of three layouts
 * chosen by what the first online sender supports. The constructor reads that sender's settings
 * into members, builds and fills the controls, and connects them last so that filling sends
 * nothing. After that each control calls DealAction with a number for its kind; it updates the
 * member and sends it to all targets. Settings are thus read from one sender but written to the
 * whole target list. A frame rate is the exception to sending at once: it waits for the save
 * button.
 */
#include "VSyncMultiFreqDlg.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVector>
#include <cstring>

#include "ControlGlobal.h"
#include "CustomComboBox.h"
#include "CustomSpinBox.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"

using namespace control;

namespace {
// Frame rates in thousandths of a hertz, so 29970 is 29.97 Hz. The order is that of the first five
// entries of the frame menu, whose index picks the preset.
const int kPresets[5] = {29970, 30000, 59940, 60000, 120000};

// Fills the list and returns the count, 0 without a data instance. A negative count is handed on
// with a null list by DealAction.
int Targets(QVector<int>& list) {
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    list.clear();
    return data ? data->GetSendTargets(list) : 0;
}
}  // namespace

CVSyncMultiFreqDlg::CVSyncMultiFreqDlg(QWidget* parent) : CCustomDialog(parent) {
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    m_nIndex = data ? data->GetSelFirstOnScIndex() : 0;
    // With no sender online the dialog still opens, using index 0.
    if (m_nIndex < 0) m_nIndex = 0;
    // The order matters: the layout kind is needed by all later steps, the ranges have to be set
    // before the values, and the connections come last because setValue would otherwise send.
    InitMultiInfo();
    InitControl();
    InitControlStyle();
    SetControlStatus();
    SetControlLayout();
    SetConnection();
    // m_bWide comes from InitControlStyle; the layout with a frame rate takes the larger size in
    // any case.
    const int width = m_bWide ? 360 : 220;
    if (m_layout == enAutoLayout)
        setFixedSize(width, 130);
    else if (m_layout == enManualLayout)
        setFixedSize(width, 60);
    else
        setFixedSize(360, 130);
}

// Runs the dialog and returns its result; the dialog is deleted here, so the caller keeps no
// pointer to it.
int CVSyncMultiFreqDlg::Open(QWidget* parent) {
    auto* dialog = new CVSyncMultiFreqDlg(parent);
    const int result = RunDialog(dialog);
    delete dialog;
    return result;
}

// Picks the layout and loads the current settings. The fixed frame rate is tested first and wins
// over the automatic layout; a sender with neither gets the manual one. Without sender logic the
// members keep their initial values.
void CVSyncMultiFreqDlg::InitMultiInfo() {
    if (!g_pSenderLogic) return;
    const uint32_t t = g_pSenderLogic->GetSenderTypeValue(m_nIndex);
    if (g_pSenderLogic->IsSupportFixFrame(m_nIndex))
        m_layout = enFixFrameLayout;
    else if (t == 0x20002 || g_pSenderLogic->IsSupportSelectMultiFreq(m_nIndex))
        m_layout = enAutoLayout;
    else
        m_layout = enManualLayout;
    // This flag alone, not the layout, decides in DealAction whether a setting goes out by its own
    // call or together with the others.
    m_bRecord = t == 0x44 || t == 0x20017 || t == 0x20002;
    if (m_bRecord || m_layout == enFixFrameLayout) {
        // Cleared first, so a read that fills nothing in leaves all settings at 0.
        std::memset(static_cast<void*>(&m_record), 0, sizeof m_record);
        g_pSenderLogic->GetFrequencyFrameInfo(m_nIndex, &m_record);
        m_nOn = m_record.frequencyFlag;
        m_nWay = m_record.frequencySetting;
        m_nCount = m_record.frequencyCount;
        m_nFrameOn = m_record.frameFlag;
        m_nFixFrame = int32_t(m_record.fixFrame);
    } else {
        // These calls give no frame flag and no frame rate, so both members keep their initial
        // values on this path.
        m_nOn = g_pSenderLogic->GetVSyncMultiFlag(m_nIndex);
        m_nWay = g_pSenderLogic->GetVSyncMultiWay(m_nIndex);
        m_nCount = g_pSenderLogic->GetVSyncMultiFreq(m_nIndex);
    }
}

void CVSyncMultiFreqDlg::InitControl() {
    setWindowTitle(tr("倍频"));
    m_pOn = new QCheckBox(tr("开启"), this);
    m_pAuto = new QRadioButton(tr("自动倍频"), this);
    m_pMultiple = new QRadioButton(tr("指定倍频"), this);
    m_pFrame = new QRadioButton(tr("指定帧率"), this);
    // The ids are the values of m_nWay: 0 automatic, 1 given multiple, 2 given frame rate.
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    group->addButton(m_pAuto, 0);
    group->addButton(m_pMultiple, 1);
    group->addButton(m_pFrame, 2);
    m_pMultipleLabel = new QLabel(tr("指定倍频"), this);
    m_pX = new QLabel("x", this);
    m_pMultipleBox = new CCustomSpinBox(0, this);
    m_pFrameCombo = new CCustomComboBox(this);
    m_pFrameMenu = new QMenu(m_pFrameCombo);
    // The last entry, with index 5, stands for a rate typed by the user; the five before it match
    // kPresets.
    for (const QString& text : {QString("29.97Hz"), QString("30Hz"), QString("59.94Hz"),
                                QString("60Hz"), QString("120Hz"), tr("自定义")})
        m_pFrameMenu->addAction(text);
    m_pFrameCombo->SetMenu(m_pFrameMenu, true, true, true);
    m_pFrameBox = new CCustomSpinBox(2, this);
    m_pSave = new QPushButton(tr("保存"), this);
}

void CVSyncMultiFreqDlg::InitControlStyle() {
    uint32_t t = g_pSenderLogic ? g_pSenderLogic->GetSenderTypeValue(m_nIndex) : 0;
    // The highest multiple depends on the sender type; 3 is used for all types not named below and
    // when there is no sender logic.
    int high = 3;
    if (t == 0x20002)
        high = 10;
    else if (t == 0x44)
        high = 6;
    else if (t == 0x49)
        high = 2;
    m_pMultipleBox->SetMinMax(1, high);
    m_pFrameBox->SetMinMax(0, 1024);
    // The label is measured in the interface language; if its text is wider than 50 pixels the
    // dialog becomes wider too.
    m_bWide = m_pMultipleLabel->fontMetrics().horizontalAdvance(tr("指定倍频")) > 50;
}

void CVSyncMultiFreqDlg::SetControlStatus() {
    const bool fix = m_layout == enFixFrameLayout;
    const bool manual = m_layout == enManualLayout;
    m_pOn->setVisible(!manual);
    m_pOn->setChecked(m_nOn != 0);
    m_pAuto->setVisible(m_layout == enAutoLayout);
    m_pMultiple->setVisible(!manual);
    m_pFrame->setVisible(fix);
    m_pMultipleLabel->setVisible(manual);
    // A radio button is checked only if this layout shows it. A stored way of 0 in the frame rate
    // layout, for example, leaves all three unchecked until the user picks one.
    if (m_nWay == 0 && m_layout == enAutoLayout) m_pAuto->setChecked(true);
    if (m_nWay == 1 && !manual) m_pMultiple->setChecked(true);
    if (m_nWay == 2 && fix) m_pFrame->setChecked(true);
    // The stored count is one less than the multiple: 0 is shown as x1 and 3 as x4. DealAction
    // subtracts the one again.
    m_pMultipleBox->setValue(m_nCount + 1);
    if (fix) {
        // Starts at the custom entry and moves to a preset on an exact match: 59940 gives entry 2,
        // while 25000 matches none, stays at 5 and puts 25 into the box.
        int entry = 5;
        for (int i = 0; i < 5; ++i)
            if (kPresets[i] == m_nFixFrame) entry = i;
        m_pFrameCombo->SetCurrentIndex(entry, false);
        m_pFrameBox->setValue(entry == 5 ? m_nFixFrame / 1000.0 : 0);
        m_pFrameBox->setEnabled(entry == 5);
    }
    ShowWayControls();
}

// Shows only the fields of the chosen way. It runs after filling and after each change of way, so
// it reads the radio buttons and not m_nWay. The manual layout has no radio buttons and always
// shows the multiple.
void CVSyncMultiFreqDlg::ShowWayControls() {
    const bool manual = m_layout == enManualLayout;
    const bool multiple = manual || m_pMultiple->isChecked();
    m_pX->setVisible(multiple);
    m_pMultipleBox->setVisible(multiple);
    const bool frame = m_layout == enFixFrameLayout && m_pFrame->isChecked();
    m_pFrameCombo->setVisible(frame);
    m_pFrameBox->setVisible(frame);
    m_pSave->setVisible(frame);
}

void CVSyncMultiFreqDlg::SetControlLayout() {
    if (m_layout == enManualLayout)
        SetManualLayout();
    else if (m_layout == enAutoLayout)
        SetAutoLayout();
    else
        SetFixFrameLayout();
}

// The controls that this layout leaves out exist all the same; SetControlStatus has hidden them,
// and so it is with the other two layouts.
void CVSyncMultiFreqDlg::SetManualLayout() {
    auto* row = new QHBoxLayout(this);
    row->addWidget(m_pMultipleLabel);
    row->addWidget(m_pX);
    row->addWidget(m_pMultipleBox);
    row->addStretch();
}

void CVSyncMultiFreqDlg::SetAutoLayout() {
    auto* box = new QVBoxLayout(this);
    box->addWidget(m_pOn);
    box->addWidget(m_pAuto);
    auto* row = new QHBoxLayout;
    row->addWidget(m_pMultiple);
    row->addWidget(m_pX);
    row->addWidget(m_pMultipleBox);
    row->addStretch();
    box->addLayout(row);
}

void CVSyncMultiFreqDlg::SetFixFrameLayout() {
    auto* box = new QVBoxLayout(this);
    box->addWidget(m_pOn);
    auto* row = new QHBoxLayout;
    row->addWidget(m_pMultiple);
    row->addWidget(m_pX);
    row->addWidget(m_pMultipleBox);
    row->addStretch();
    box->addLayout(row);
    auto* frame = new QHBoxLayout;
    frame->addWidget(m_pFrame);
    frame->addWidget(m_pFrameCombo);
    frame->addWidget(m_pFrameBox);
    frame->addWidget(m_pSave);
    frame->addStretch();
    box->addLayout(frame);
}

// The radio buttons and the check box use clicked, which setChecked does not emit; the spin box
// reports any change of its text, by code too.
void CVSyncMultiFreqDlg::SetConnection() {
    connect(m_pAuto, &QRadioButton::clicked, this, [this] { DealAction(0, 0); });
    connect(m_pMultiple, &QRadioButton::clicked, this, [this] { DealAction(1, 0); });
    connect(m_pFrame, &QRadioButton::clicked, this, [this] { DealAction(2, 0); });
    connect(m_pOn, &QCheckBox::clicked, this, [this] { DealAction(3, 0); });
    connect(m_pMultipleBox, &QDoubleSpinBox::textChanged, this, [this] { DealAction(4, 0); });
    connect(m_pSave, &QPushButton::clicked, this, [this] { DealAction(5, 0); });
    const QList<QAction*> entries = m_pFrameMenu->actions();
    for (int i = 0; i < entries.size(); ++i)
        connect(entries[i], &QAction::triggered, this, [this, i] { DealAction(6, i); });
}

// Sends count, switch and way in one call, so all three members have to be up to date. DealAction
// has checked g_pSenderLogic before.
void CVSyncMultiFreqDlg::SendMultiFreq(int* targets, int count) {
    g_pSenderLogic->SetVSyncMultiFreq(targets, count, m_nCount, m_nOn, m_nWay, true);
}

// Kinds 0 to 2 choose the way, 3 is the switch, 4 the multiple, 5 saves the frame rate and 6 picks
// a menu entry; only kind 6 uses the entry argument.
void CVSyncMultiFreqDlg::DealAction(int kind, int entry) {
    if (!g_pSenderLogic) return;
    QVector<int> list;
    const int count = Targets(list);
    int* targets = count < 0 ? nullptr : list.data();
    switch (kind) {
        case 0:
        case 1:
        case 2: {
            m_nWay = uint8_t(kind);
            if (m_bRecord) {
                SHwFrequencySetting way;
                way.value = m_nWay;
                g_pSenderLogic->SetFrequencySetting(targets, count, &way, true);
            } else {
                SendMultiFreq(targets, count);
            }
            ShowWayControls();
            break;
        }
        case 3: {
            m_nOn = m_pOn->isChecked() ? 1 : 0;
            // Turning multiplication on first switches the frame flag off at the targets and tells
            // the user. Clearing the member keeps the message from coming back the next time.
            if (m_nFrameOn && m_nOn) {
                m_nFrameOn = 0;
                SHwFrameFlag off;
                off.value = 0;
                g_pSenderLogic->SetFrameFlag(targets, count, &off);
                Inform(this, tr("启动倍频(场景融合自动关闭)。"));
            }
            if (m_bRecord) {
                SHwFrequencyFlag on;
                on.value = m_nOn;
                g_pSenderLogic->SetFrequencyFlag(targets, count, &on, true);
            } else {
                SendMultiFreq(targets, count);
            }
            break;
        }
        case 4: {
            // Back to the stored form: x4 is sent as 3.
            m_nCount = uint8_t(int(m_pMultipleBox->value() - 1));
            if (m_bRecord) {
                SHwFrequencyCount c;
                c.value = m_nCount;
                g_pSenderLogic->SetFrequencyCount(targets, count, &c, true);
            } else {
                SendMultiFreq(targets, count);
            }
            break;
        }
        case 5: {
            // The box holds hundredths, so the rate is a whole number of
            // millihertz; truncating the binary product would lose one
            // for rates such as 8.03 Hz.
            if (m_pFrameBox->isEnabled()) m_nFixFrame = qRound(m_pFrameBox->value() * 1000);
            SHwFixFrame rate;
            rate.value = m_nFixFrame;
            g_pSenderLogic->SetFixFrame(targets, count, &rate, true);
            break;
        }
        case 6: {
            // A menu entry is only remembered here; it is sent when the user saves.
            if (entry >= 0 && entry < 5) {
                m_nFixFrame = kPresets[entry];
                m_pFrameBox->setValue(0);
                // The disabled box tells the save step to keep the preset in m_nFixFrame instead
                // of reading the box.
                m_pFrameBox->setEnabled(false);
            } else if (entry == 5) {
                m_pFrameBox->setEnabled(true);
            }
            break;
        }
        default:
            break;
    }
}
