/*
 * Edits a private copy of the monitoring settings, m_data, through controls addressed by number:
 * switches 1 to 20, boxes 0 to 11 and buttons 0 to 4. An edit in a box goes straight into the
 * copy; a switch flips its flag there, after which SetControlValue redraws every control from the
 * copy. While that runs, m_bReady is false, so the values set by the program are not taken for
 * edits. Test mails are sent from a worker thread on a snapshot of the mail settings, while the
 * dialog polls for the end.
 */
#include "MonitorSettingDlg.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QVBoxLayout>
#include <atomic>
#include <cmath>
#include <memory>
#include <thread>

#include "ConfigData.h"
#include "CustomFont.h"
#include "CustomGroupBox.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "CustomSpinBox.h"
#include "CustomSpinBoxEx.h"
#include "CustomSwitchButton.h"
#include "EmailAddress.h"
#include "IMonitorLogic.h"
#include "ISenderLogic.h"
#include "MailReceiverListView.h"
#include "MailReceiverSetDlg.h"
#include "MailSenderSetDlg.h"
#include "MimeMessage.h"
#include "MimeText.h"
#include "ModuleDataMonitoring.h"
#include "Monitor/MonitorData.h"
#include "MonitoringGlobal.h"
#include "ProjectUndoRedo.h"
#include "RuntimeData.h"
#include "DataRefreshMailLog.h"
#include "SmtpClient.h"
#include "StyleSheetDefine.h"

using namespace monitoring;

namespace {
constexpr int kNoAutoClose = 0x7FFFFFFF;
// At this count SetControlValue disables the add button.
constexpr int kMaxReceivers = 10;
constexpr int kRowHeight = 33;

// Indexed by page number. The translated text is also how slotItemClicked finds the page of an
// entry, so the names must differ from one another in every language.
const char* const kPageNames[CMonitorSettingDlg::pageCount] = {
    QT_TRANSLATE_NOOP("CMonitorSettingDlg", "通用设置"),
    QT_TRANSLATE_NOOP("CMonitorSettingDlg", "主控设置"),
    QT_TRANSLATE_NOOP("CMonitorSettingDlg", "接收设置"),
    QT_TRANSLATE_NOOP("CMonitorSettingDlg", "邮件设置"),
};

// Label texts of a switch, off and on; one text for rows that keep theirs.
struct SSwitchText {
    const char* off;
    const char* on;
};
// Indexed by switch code and in step with FlagOf: a row added here needs its flag at the same
// index there. Codes 0 and 5 have no switch, hence their empty entries.
const SSwitchText kSwitchTexts[CMonitorSettingDlg::kSwitchCount] = {
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("CMonitorSettingDlg", "视频信号监控"),
     QT_TRANSLATE_NOOP("CMonitorSettingDlg", "视频信号不匹配时报警")},
    {QT_TRANSLATE_NOOP("CMonitorSettingDlg", "屏幕冻结监控"),
     QT_TRANSLATE_NOOP("CMonitorSettingDlg", "屏幕冻结时报警")},
    {QT_TRANSLATE_NOOP("CMonitorSettingDlg", "屏幕黑屏监控"),
     QT_TRANSLATE_NOOP("CMonitorSettingDlg", "屏幕黑屏时报警")},
    {QT_TRANSLATE_NOOP("CMonitorSettingDlg", "屏幕亮度为0监控"),
     QT_TRANSLATE_NOOP("CMonitorSettingDlg", "屏幕亮度为0时报警")},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("CMonitorSettingDlg", "温度监控"),
     QT_TRANSLATE_NOOP("CMonitorSettingDlg", "温度超过")},
    {QT_TRANSLATE_NOOP("CMonitorSettingDlg", "湿度监控"),
     QT_TRANSLATE_NOOP("CMonitorSettingDlg", "湿度超过")},
    {QT_TRANSLATE_NOOP("CMonitorSettingDlg", "网线误码监控"),
     QT_TRANSLATE_NOOP("CMonitorSettingDlg", "网线误码报警")},
    {QT_TRANSLATE_NOOP("CMonitorSettingDlg", "风扇监控"),
     QT_TRANSLATE_NOOP("CMonitorSettingDlg", "风扇状态可查看")},
    {QT_TRANSLATE_NOOP("CMonitorSettingDlg", "电源1监控"),
     QT_TRANSLATE_NOOP("CMonitorSettingDlg", "电源1异常时报警")},
    {QT_TRANSLATE_NOOP("CMonitorSettingDlg", "电源2监控"),
     QT_TRANSLATE_NOOP("CMonitorSettingDlg", "电源2异常时报警")},
    {QT_TRANSLATE_NOOP("CMonitorSettingDlg", "电源3监控"),
     QT_TRANSLATE_NOOP("CMonitorSettingDlg", "电源3异常时报警")},
    {QT_TRANSLATE_NOOP("CMonitorSettingDlg", "电源4监控"),
     QT_TRANSLATE_NOOP("CMonitorSettingDlg", "电源4异常时报警")},
    {QT_TRANSLATE_NOOP("CMonitorSettingDlg", "电源5监控"),
     QT_TRANSLATE_NOOP("CMonitorSettingDlg", "电源5异常时报警")},
    {QT_TRANSLATE_NOOP("CMonitorSettingDlg", "外部电压1监控"),
     QT_TRANSLATE_NOOP("CMonitorSettingDlg", "外部电压1正常范围：")},
    {QT_TRANSLATE_NOOP("CMonitorSettingDlg", "外部电压2监控"),
     QT_TRANSLATE_NOOP("CMonitorSettingDlg", "外部电压2正常范围：")},
    {QT_TRANSLATE_NOOP("CMonitorSettingDlg", "外部电压3监控"),
     QT_TRANSLATE_NOOP("CMonitorSettingDlg", "外部电压3正常范围：")},
    {QT_TRANSLATE_NOOP("CMonitorSettingDlg", "接收卡电压监控"),
     QT_TRANSLATE_NOOP("CMonitorSettingDlg", "接收卡电压正常范围：")},
    {QT_TRANSLATE_NOOP("CMonitorSettingDlg", "启用邮件报警"), nullptr},
    {QT_TRANSLATE_NOOP("CMonitorSettingDlg", "异常恢复通知"), nullptr},
};

// Concerns display and input only; the settings hold the temperature in Celsius. Without
// configuration data it is Celsius throughout.
bool Fahrenheit() {
    return g_pConfigData && g_pConfigData->IsEnableFahrenheit();
}

// A voltage bound takes what its box shows; a difference below the box's
// decimals is no change.
void KeepVoltage(double* kept, double shown) {
    // A step of 0.1 is stored, while the rounding noise of two doubles that mean the same voltage
    // is not. A kept 3.34 shown as 3.3 differs by 0.04 and becomes 3.3.
    if (std::fabs(shown - *kept) > 0.001) *kept = shown;
}
}  // namespace

// The order matters: the controls must exist before they are styled, the styles must be set before
// the button widths are measured, and SetControlValue needs everything built. m_bReady turns true
// last, so filling the boxes, which are connected by then, changes no setting.
CMonitorSettingDlg::CMonitorSettingDlg(QWidget* parent) : CCustomDialog(parent, false) {
    if (g_pMonitorData) g_pMonitorData->GetInterfaceData(m_data);
    setWindowTitle(tr("监控设置"));
    setFixedSize(800, 600);
    InitControl();
    InitStyle();
    SetControlRect();
    // A longer translation widens its button, measured in its final style.
    for (QPushButton* b : m_buttons) b->setFixedWidth(FitWidth(b, b->width()));
    InitControlConnect();
    SetControlValue();
    m_bReady = true;
}

CMonitorSettingDlg::~CMonitorSettingDlg() {
    // Qt takes a deleted child out of its parent, so the base destructor does not meet these rows
    // again. The switches, labels and boxes in them go with them.
    qDeleteAll(m_rows);
}

// Boxes share one run of codes but have two types: 0 to 2 are whole numbers, from 3 on they are
// decimal. A code of the other type gives null here, as it does in GetSpin.
CCustomSpinBoxEx* CMonitorSettingDlg::GetIntSpin(int code) const {
    return code >= 0 && code < 3 ? m_intSpins[code] : nullptr;
}

CCustomSpinBox* CMonitorSettingDlg::GetSpin(int code) const {
    return code >= 3 && code < kSpinCount ? m_spins[code] : nullptr;
}

// Ties a switch code to its setting. The pointers lead into m_data, so a write through them
// changes the dialog's copy only. Null comes back for a code out of range and for 0 and 5; every
// code for which InitControl makes a switch has a flag, and SetControlValue relies on that.
bool* CMonitorSettingDlg::FlagOf(int code) {
    SSenderSetting& s = *m_data.GetSenderSetting();
    SRecevierSetting& r = *m_data.GetReceiverSetting();
    SEmailSetting& m = *m_data.GetMailSetting();
    bool* const flags[kSwitchCount] = {
        nullptr,
        &s.bMonitorInputSignal,
        &s.bMonitorSenderFreeze,
        &s.bMonitorSenderBlackout,
        &s.bMonitorBrightnessZero,
        nullptr,
        &r.bMonitorTemperature,
        &r.bMonitorHumidity,
        &m_data.GetLineSetting()->bMonitorCableError,
        &r.bMonitorFan,
        &r.bMonitorPower1,
        &r.bMonitorPower2,
        &r.bMonitorPower3,
        &r.bMonitorPower4,
        &r.bMonitorPower5,
        &r.bMonitorVoltage1,
        &r.bMonitorVoltage2,
        &r.bMonitorVoltage3,
        &r.bMonitorVoltage4,
        &m.bEnable,
        &m.bRecoverNotice,
    };
    return code >= 0 && code < kSwitchCount ? flags[code] : nullptr;
}

// Makes the controls without placing them. The switches, labels, boxes and buttons have no parent
// yet; they get one when SetControlRect puts them into layouts.
void CMonitorSettingDlg::InitControl() {
    for (int code = 1; code < kSwitchCount; ++code) {
        if (code == 5) continue;
        m_switches[code] = new CCustomSwitchButton;
        m_switchLabels[code] = new CCustomLabel;
    }
    for (int code = 0; code < 3; ++code) {
        m_intSpins[code] = new CCustomSpinBoxEx;
        m_intSpins[code]->setFixedSize(60, 20);
    }
    m_intSpins[0]->SetMinMax(10, 120);
    m_intSpins[0]->setSuffix("s");
    m_intSpins[0]->setFixedSize(80, 20);
    if (Fahrenheit()) {
        // The same span as in Celsius: 20 * 1.8 + 32 = 68 and 100 * 1.8 + 32 = 212.
        m_intSpins[1]->SetMinMax(68, 212);
        m_intSpins[1]->setSuffix("°F");
    } else {
        m_intSpins[1]->SetMinMax(20, 100);
        m_intSpins[1]->setSuffix("°C");
    }
    m_intSpins[2]->SetMinMax(20, 100);
    m_intSpins[2]->setSuffix("%");
    // Four pairs, the minimum at the odd code and the maximum at the even one after it: 3 and 4
    // for the first voltage, 9 and 10 for the fourth.
    for (int code = 3; code <= 10; ++code) {
        m_spins[code] = new CCustomSpinBox(1);
        m_spins[code]->SetMinMax(1, 20);
        m_spins[code]->setSuffix("V");
        m_spins[code]->setSingleStep(0.1);
        m_spins[code]->setFixedSize(80, 20);
    }
    m_spins[11] = new CCustomSpinBox(0);
    m_spins[11]->SetMinMax(1, 10);
    m_pTemperatureAlarm = new CCustomLabel(tr("报警"));
    m_pHumidityAlarm = new CCustomLabel(tr("报警"));
    for (auto& tilde : m_voltageTilde) tilde = new CCustomLabel("~");
    m_pReceivers = new CMailReceiverListView(nullptr);
    m_pReceivers->setFixedWidth(295);
    const char* const buttons[kButtonCount] = {
        QT_TRANSLATE_NOOP("CMonitorSettingDlg", "增加..."),
        QT_TRANSLATE_NOOP("CMonitorSettingDlg", "删除"),
        QT_TRANSLATE_NOOP("CMonitorSettingDlg", "修改"),
        QT_TRANSLATE_NOOP("CMonitorSettingDlg", "发送方邮件设置..."),
        QT_TRANSLATE_NOOP("CMonitorSettingDlg", "发送测试邮件"),
    };
    for (int b = 0; b < kButtonCount; ++b) {
        m_buttons[b] = new QPushButton(tr(buttons[b]));
        if (b < 3) {
            m_buttons[b]->setFixedSize(100, 25);
        } else {
            m_buttons[b]->setFixedSize(140, 30);
        }
    }
    m_pPageList = new QListWidget(this);
    m_pScroll = new QScrollArea(this);
}

void CMonitorSettingDlg::InitStyle() {
    m_pPageList->setFixedWidth(165);
    m_pPageList->setFocusPolicy(Qt::NoFocus);
    m_pPageList->setStyleSheet(
        GetFontStyleSheet("QListWidget{background-color:rgb(50,50,50);color:white;border:none;}"
                          "QListWidget::item{width:165px;height:58px;}"
                          "QListWidget::item:selected{background-color:rgb(32,32,32);}"
                          "QListWidget::item:hover{background-color:rgb(74,74,74);}",
                          "QListWidget", 13));
    m_pScroll->setStyleSheet("QScrollArea{background-color:rgb(50,50,50);border:none;}");
    m_pScroll->verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    const QString labelStyle = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    // Codes 0 and 5 have no label, so their slots are null.
    for (CCustomLabel* l : m_switchLabels)
        if (l) l->setStyleSheet(labelStyle);
    for (CCustomLabel* l : {m_pTemperatureAlarm, m_pHumidityAlarm}) l->setStyleSheet(labelStyle);
    for (CCustomLabel* l : m_voltageTilde) l->setStyleSheet(labelStyle);
    const QString buttonStyle = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    for (QPushButton* b : m_buttons) b->setStyleSheet(buttonStyle);
}

// Builds the line for one switch, with further controls behind its label. It may be called once
// per code only, since a widget placed in a second layout leaves the first. The row has no parent
// until the caller adds it, and m_rows remembers it for the destructor.
QWidget* CMonitorSettingDlg::SwitchRow(int code, QList<QWidget*> extra) {
    auto* row = new QWidget;
    row->setFixedHeight(kRowHeight);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addSpacing(20);
    line->addWidget(m_switches[code]);
    line->addWidget(m_switchLabels[code]);
    for (QWidget* w : extra) line->addWidget(w);
    line->addStretch();
    m_rows << row;
    return row;
}

// Builds the pages one below the other in a single scrolled container; the list at the left only
// scrolls to them. The receiver page is left out of the list when the first online sender is a
// video output processor.
void CMonitorSettingDlg::SetControlRect() {
    const int first = g_pSenderLogic ? g_pSenderLogic->GetFirstONScIndex() : 0;
    const bool videoOut = g_pSenderLogic && g_pSenderLogic->IsVideoOutProcessor(first);
    m_bFourPages = !videoOut;

    m_pContainer = new QWidget;
    m_pContainer->setStyleSheet(
        GetFontStyleSheet("QWidget{background-color:rgb(32,32,32);color:white;}", "QWidget", 12));
    auto* stack = new QVBoxLayout(m_pContainer);
    stack->setContentsMargins(0, 0, 0, 0);
    // Appends a page under the earlier ones and returns the column for its rows. The calls below
    // must keep the order of the page numbers, because slotValueChanged walks the pages by number
    // and takes the first one in view.
    auto page = [&](int which, int height) {
        auto* p = new QWidget(m_pContainer);
        p->setFixedHeight(height);
        auto* row = new QHBoxLayout(p);
        row->setContentsMargins(0, 0, 0, 0);
        auto* title = new CCustomLabel(tr(kPageNames[which]), p);
        title->setFixedWidth(156);
        title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        title->setContentsMargins(30, 20, 0, 0);
        row->addWidget(title);
        auto* column = new QVBoxLayout;
        column->setContentsMargins(15, 15, 15, 15);
        column->setSpacing(5);
        row->addLayout(column);
        m_pages[which] = p;
        stack->addWidget(p);
        return column;
    };

    QVBoxLayout* general = page(pageGeneral, 100);
    auto* interval = new QWidget;
    interval->setFixedHeight(kRowHeight);
    auto* il = new QHBoxLayout(interval);
    il->setContentsMargins(0, 0, 0, 0);
    il->addSpacing(20);
    il->addWidget(new CCustomLabel(tr("刷新间隔")));
    il->addWidget(m_intSpins[0]);
    il->addWidget(new CCustomLabel(tr("(10秒-120秒)")));
    il->addStretch();
    m_rows << interval;
    general->addWidget(interval);
    general->addStretch();

    QVBoxLayout* senderPage = page(pageSender, 200);
    for (int code = 1; code <= 4; ++code) senderPage->addWidget(SwitchRow(code, {}));
    senderPage->addStretch();

    QVBoxLayout* rcv = page(pageReceiver, 552);
    rcv->addWidget(SwitchRow(6, {m_intSpins[1], m_pTemperatureAlarm}));
    rcv->addWidget(SwitchRow(7, {m_intSpins[2], m_pHumidityAlarm}));
    rcv->addWidget(SwitchRow(8, {}));
    rcv->addWidget(SwitchRow(9, {}));
    m_pPowerGroup = new CCustomGroupBox;
    auto* power = new QVBoxLayout(m_pPowerGroup->GetMainView());
    power->setContentsMargins(0, power->contentsMargins().top(), 0,
                              power->contentsMargins().bottom());
    power->addStretch();
    power->addWidget(new CCustomLabel(tr("电源监控")));
    for (int code = 10; code <= 14; ++code) {
        QWidget* row = SwitchRow(code, {});
        // The hidden row still needs its switch and label, as the loops over all switch codes
        // expect both.
        power->addWidget(row);
        if (code == 14) row->hide();  // built, never shown
    }
    power->addStretch();
    rcv->addWidget(m_pPowerGroup);
    m_pVoltageGroup = new CCustomGroupBox;
    auto* volts = new QVBoxLayout(m_pVoltageGroup->GetMainView());
    // The rows start with their own 20 pixels: the group adds no side margin.
    volts->setContentsMargins(0, volts->contentsMargins().top(), 0,
                              volts->contentsMargins().bottom());
    volts->addStretch();
    volts->addWidget(new CCustomLabel(tr("电压监控")));
    for (int v = 0; v < 4; ++v) {
        QWidget* row =
            SwitchRow(15 + v, {m_spins[3 + 2 * v], m_voltageTilde[v], m_spins[4 + 2 * v]});
        // The longest row of the page: closer set, so that the maximum's box
        // stays in view in every language.
        row->layout()->setSpacing(3);
        volts->addWidget(row);
    }
    volts->addStretch();
    rcv->addWidget(m_pVoltageGroup);
    rcv->addStretch();

    // As high as the whole dialog, 600, so the scroll bar can bring the top of this last page up
    // to the top of the view.
    QVBoxLayout* mail = page(pageMail, qMax(height(), 332));
    mail->addWidget(SwitchRow(19, {}));
    auto* repeat = new QWidget;
    repeat->setFixedHeight(kRowHeight);
    auto* rl = new QHBoxLayout(repeat);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->addSpacing(20);
    rl->addWidget(new CCustomLabel(tr("连续出现")));
    rl->addWidget(m_spins[11]);
    rl->addWidget(new CCustomLabel(tr("次异常后发送邮件")));
    rl->addStretch();
    m_rows << repeat;
    mail->addWidget(repeat);
    mail->addWidget(SwitchRow(20, {}));
    m_pReceiverGroup = new QWidget;
    auto* group = new QHBoxLayout(m_pReceiverGroup);
    group->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    auto* target = new CCustomLabel(tr("目标邮箱"));
    target->setFixedHeight(30);
    target->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(target);
    left->addWidget(m_pReceivers);
    group->addLayout(left);
    auto* right = new QVBoxLayout;
    right->addSpacing(30);
    for (int b = 0; b < 3; ++b) {
        right->addWidget(m_buttons[b]);
        if (b < 2) right->addSpacing(10);
    }
    right->addStretch();
    group->addLayout(right);
    group->addStretch();
    mail->addWidget(m_pReceiverGroup);
    auto* account = new QWidget;
    account->setFixedHeight(kRowHeight + 10);
    auto* al = new QHBoxLayout(account);
    al->setContentsMargins(0, 0, 0, 0);
    al->addSpacing(20);
    al->addWidget(m_buttons[3]);
    al->addWidget(m_buttons[4]);
    al->addStretch();
    m_rows << account;
    mail->addWidget(account);
    mail->addStretch();
    stack->addStretch();

    for (int p = 0; p < pageCount; ++p) {
        // The page is hidden but built all the same, since SetControlValue drives its controls
        // too. Left without a parent, they would open as windows of their own when made visible.
        // From here on an entry's number can differ from its page's: with three entries, page 3 is
        // entry 2.
        if (p == pageReceiver && !m_bFourPages) {
            m_pages[p]->hide();
            continue;
        }
        auto* item = new QListWidgetItem(tr(kPageNames[p]), m_pPageList);
        item->setTextAlignment(Qt::AlignCenter);
    }
    m_pPageList->setCurrentRow(0);

    // The scroll area takes ownership of the container and, being resizable, fits its width to the
    // view.
    m_pScroll->setWidget(m_pContainer);
    m_pScroll->setWidgetResizable(true);
    auto* own = new QHBoxLayout(this);
    own->setContentsMargins(0, 0, 0, 0);
    own->setSpacing(0);
    own->addWidget(m_pPageList);
    own->addWidget(m_pScroll);

    // The number is captured by value, because the slot runs long after the loop variable is gone.
    for (int b = 0; b < kButtonCount; ++b)
        connect(m_buttons[b], &QPushButton::clicked, this, [this, b] { ButtonClick(b); });
}

void CMonitorSettingDlg::InitControlConnect() {
    connect(m_pPageList, &QListWidget::itemClicked, this, &CMonitorSettingDlg::slotItemClicked);
    connect(m_pScroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &CMonitorSettingDlg::slotValueChanged);
    // Two loops because the box types have separate signals; both end in SpinBoxValueChange with
    // the shared code.
    for (int code = 0; code < 3; ++code)
        connect(m_intSpins[code], &QSpinBox::textChanged, this,
                [this, code] { SpinBoxValueChange(code); });
    for (int code = 3; code < kSpinCount; ++code)
        connect(m_spins[code], &QDoubleSpinBox::textChanged, this,
                [this, code] { SpinBoxValueChange(code); });
    for (int code = 1; code < kSwitchCount; ++code)
        if (m_switches[code])
            connect(m_switches[code], &CCustomSwitchButton::checked, this,
                    [this, code] { CheckChanged(code); });
}

// Shows the whole copy, and can be called after any change to it. It also writes in one place:
// voltage limits that the boxes cannot show as they are get corrected in the copy.
void CMonitorSettingDlg::SetControlValue() {
    // The values shown here are no edits of the user's.
    const bool ready = m_bReady;
    m_bReady = false;
    m_intSpins[0]->setValue(m_data.GetIntervalTime());
    for (int code = 1; code < kSwitchCount; ++code) {
        if (!m_switches[code]) continue;
        const bool on = *FlagOf(code);
        m_switches[code]->setOpen(on, ready);
        const SSwitchText& t = kSwitchTexts[code];
        m_switchLabels[code]->setText(tr(on && t.on ? t.on : t.off));
    }
    const SRecevierSetting& r = *m_data.GetReceiverSetting();
    // The conversion cuts off the fraction: 37 °C gives 98.6 and shows 98, which would be read
    // back as 36. With m_bReady false, showing the value does not lower the setting.
    const int shown =
        Fahrenheit() ? int(std::trunc(r.temperatureValue * 1.8 + 32)) : r.temperatureValue;
    m_intSpins[1]->setValue(shown);
    // The box and the word after it complete the label's sentence for the switched-on state, so
    // they are hidden with the switch off.
    m_intSpins[1]->setVisible(r.bMonitorTemperature);
    m_pTemperatureAlarm->setVisible(r.bMonitorTemperature);
    m_intSpins[2]->setValue(r.humidityValue);
    m_intSpins[2]->setVisible(r.bMonitorHumidity);
    m_pHumidityAlarm->setVisible(r.bMonitorHumidity);
    const bool voltsOn[4] = {r.bMonitorVoltage1, r.bMonitorVoltage2, r.bMonitorVoltage3,
                             r.bMonitorVoltage4};
    double* const mins[4] = {
        &m_data.GetReceiverSetting()->voltage1Min, &m_data.GetReceiverSetting()->voltage2Min,
        &m_data.GetReceiverSetting()->voltage3Min, &m_data.GetReceiverSetting()->voltage4Min};
    double* const maxs[4] = {
        &m_data.GetReceiverSetting()->voltage1Max, &m_data.GetReceiverSetting()->voltage2Max,
        &m_data.GetReceiverSetting()->voltage3Max, &m_data.GetReceiverSetting()->voltage4Max};
    for (int v = 0; v < 4; ++v) {
        // An inverted range (from an older project) would raise an alarm on
        // every card each cycle: its maximum is raised to its minimum, and
        // what the boxes show (in their range, to their decimals) is kept.
        m_spins[3 + 2 * v]->setValue(*mins[v]);
        m_spins[4 + 2 * v]->setValue(qMax(*mins[v], *maxs[v]));
        const double low = m_spins[3 + 2 * v]->value();
        const double high = qMax(low, m_spins[4 + 2 * v]->value());
        m_spins[4 + 2 * v]->setValue(high);
        KeepVoltage(mins[v], low);
        KeepVoltage(maxs[v], high);
        m_spins[3 + 2 * v]->setVisible(voltsOn[v]);
        m_spins[4 + 2 * v]->setVisible(voltsOn[v]);
        m_voltageTilde[v]->setVisible(voltsOn[v]);
    }
    m_spins[11]->setValue(m_data.GetMailSetting()->repeatErrorTimes);
    m_pReceivers->UpdateReceiverData(m_data);
    // Follows the list update, because the group's height is taken from the list's, with room for
    // the caption above it.
    m_pReceiverGroup->setFixedHeight(m_pReceivers->height() + 42);
    const int count = m_data.GetMailSetting()->receivers.size();
    m_buttons[0]->setEnabled(count < kMaxReceivers);
    // Deleting, changing and the test mail need a receiver; the sender's account can be edited
    // without one.
    for (int b : {1, 2, 4}) m_buttons[b]->setEnabled(count > 0);
    m_bReady = ready;
}

// Stores one edited box in the copy. Setting a partner's range can change its value and bring the
// call back here; the flag stops that second pass, which would otherwise narrow the box being
// edited. The flag is static, so each case has to leave by break: a return inside the switch would
// keep it set and block all later edits.
void CMonitorSettingDlg::SpinBoxValueChange(int code) {
    static bool changing = false;
    if (!m_bReady || changing) return;
    changing = true;
    SRecevierSetting& r = *m_data.GetReceiverSetting();
    double* const mins[4] = {&r.voltage1Min, &r.voltage2Min, &r.voltage3Min, &r.voltage4Min};
    double* const maxs[4] = {&r.voltage1Max, &r.voltage2Max, &r.voltage3Max, &r.voltage4Max};
    switch (code) {
        case 0:
            if (m_intSpins[0]->value() != m_data.GetIntervalTime())
                m_data.SetIntervalTime(m_intSpins[0]->value());
            break;
        case 1: {
            int v = m_intSpins[1]->value();
            // Back to whole Celsius without the fraction: 100 °F gives 37.8 and is stored as 37.
            if (Fahrenheit()) v = int(std::trunc((v - 32) / 1.8));
            if (v != r.temperatureValue) r.temperatureValue = v;
            break;
        }
        case 2:
            if (m_intSpins[2]->value() != r.humidityValue) r.humidityValue = m_intSpins[2]->value();
            break;
        case 3:
        case 5:
        case 7:
        case 9: {
            // Turns the minimum's code into the voltage's index: 3, 5, 7 and 9 give 0, 1, 2 and 3.
            const int row = (code - 3) / 2;
            const double v = m_spins[code]->value();
            // The maximum may no longer go below the new minimum. With a row of 3.0 to 5.0, a
            // minimum of 6.0 sets the other box to the range 6 to 20 and so to 6.0, and the row is
            // kept as 6.0 to 6.0.
            m_spins[code + 1]->SetMinMax(v, 20);
            KeepVoltage(mins[row], v);
            // A minimum above the maximum raised the maximum's box to it:
            // what the row shows is what is kept, never an inverted range.
            KeepVoltage(maxs[row], m_spins[code + 1]->value());
            break;
        }
        case 4:
        case 6:
        case 8:
        case 10: {
            const int row = (code - 4) / 2;
            const double v = m_spins[code]->value();
            // The mirror case: with 3.0 to 5.0, a maximum of 2.0 limits the minimum's box to 1 to
            // 2, and the row is kept as 2.0 to 2.0.
            m_spins[code - 1]->SetMinMax(1, v);
            KeepVoltage(maxs[row], v);
            KeepVoltage(mins[row], m_spins[code - 1]->value());
            break;
        }
        case 11: {
            // This box is of the decimal type, so its value is rounded to a whole count and held
            // between 1 and 10. Setting the box again from here is not handled a second time, as
            // the flag is still set.
            int v = int(std::lround(m_spins[11]->value()));
            if (v < 1) {
                v = 1;
                m_spins[11]->setValue(1);
            } else if (v > 10) {
                v = 10;
                m_spins[11]->setValue(10);
            }
            if (v != m_data.GetMailSetting()->repeatErrorTimes)
                m_data.GetMailSetting()->repeatErrorTimes = v;
            break;
        }
        default:
            break;
    }
    changing = false;
}

// Flips the stored flag rather than reading the switch. The redraw then brings the switch, its
// text and the controls that depend on it in line with the copy.
void CMonitorSettingDlg::CheckChanged(int code) {
    bool* flag = FlagOf(code);
    if (!flag) return;
    *flag = !*flag;
    SetControlValue();
}

void CMonitorSettingDlg::ButtonClick(int code) {
    switch (code) {
        case 0:
        case 2: {
            // Adding and changing share one dialog, and the first argument tells it which. Unless
            // it is accepted, the copy stays as it was.
            CMailReceiverSetDlg dialog(code == 0, m_data, this);
            if (dialog.exec() != QDialog::Accepted) return;
            dialog.GetInterfaceData(m_data);
            SetControlValue();
            break;
        }
        case 1: {
            SMailInfos& receivers = m_data.GetMailSetting()->receivers;
            const int index = CModuleDataMonitoring::m_instance->GetCurMailRcvIndex();
            const int count = receivers.size();
            // The current row is shared state set elsewhere, so it is checked against the list
            // before use.
            const bool removed = index >= 0 && index < count;
            if (removed) {
                receivers.removeAt(index);
                // After the last entry goes, the row moves up by one: index 2 of three becomes 1,
                // and the only entry's 0 becomes -1. In other cases the index stays and now means
                // the following receiver.
                if (index >= count - 1)
                    CModuleDataMonitoring::m_instance->SetCurMailRcvIndex(index - 1);
            }
            if (g_pMonitorLogic) g_pMonitorLogic->UpdateInterfaceData(m_data);
            // The deletion is in the monitoring data already, so closing the
            // dialog finds no difference: the project is marked here.
            if (removed && g_pRuntimeData && g_pRuntimeData->GetUndoRedoInfo())
                g_pRuntimeData->GetUndoRedoInfo()->PrjModify();
            SetControlValue();
            break;
        }
        case 3: {
            CMailSenderSetDlg dialog(m_data, this);
            // No redraw is needed, since this dialog shows nothing of the sender's account.
            if (dialog.exec() == QDialog::Accepted) dialog.GetInterfaceData(m_data);
            break;
        }
        case 4:
            SendTestMail(tr("这是一封测试邮件。"));
            break;
        default:
            break;
    }
}

namespace {

// One test mail run, shared by the dialog and the thread that sends.
struct STestMailRun {
    SEmailSetting mail;
    QString text;
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    bool usable = false;
    // The first reason a mail did not go.
    SmtpClient::Failure failure = SmtpClient::NoFailure;
    int replyCode = 0;
    // Positions in mail.receivers, not addresses.
    QList<int> failed;
};

// Runs on the worker thread and must touch no widget. It logs in once and then sends each receiver
// a message of its own, so a refused address does not hold back the rest.
void SendTestMails(STestMailRun& run) {
    const SEmailSetting& mail = run.mail;
    SmtpClient client(mail.senderServer, 25, SmtpClient::TcpConnection);
    // Port 25 holds for a plain connection; the configured port counts only with SSL. SendTestMail
    // repeats this choice for its report.
    client.setPort(25);
    if (mail.sslEncryption) {
        client.setPort(mail.senderPort);
        client.setConnectionType(SmtpClient::SslConnection);
    }
    client.setUser(mail.senderAddress);
    client.setPassword(mail.senderPassword);
    PrepareSmtp(client);
    // Gives the client the same flag that the loop below tests, so a stop can be seen during an
    // exchange and not only between two mails.
    client.setCancelFlag(&run.cancel);
    const auto noteFailure = [&run, &client] {
        if (run.failure != SmtpClient::NoFailure) return;
        run.failure = client.lastFailure();
        // A failed step must not end up looking like none, so if the client names no reason, a
        // failed connection is recorded.
        if (run.failure == SmtpClient::NoFailure) run.failure = SmtpClient::ConnectFailed;
        run.replyCode = client.replyCode();
    };
    run.usable = client.connectToHost() && client.login();
    if (!run.usable) noteFailure();
    for (int i = 0; i < mail.receivers.size(); ++i) {
        // Without a login, or after a stop, the remaining receivers are listed as failed without
        // an attempt.
        if (!run.usable || run.cancel) {
            run.failed << i;
            continue;
        }
        MimeMessage message(true);
        EmailAddress sender(mail.senderAddress, "Screen Monitoring");
        EmailAddress to(mail.receivers[i].address, mail.receivers[i].name);
        message.setSender(&sender);
        message.addRecipient(&to, MimeMessage::To);
        message.setSubject("Monitor Test");
        MimeText body{QString()};
        body.setText(run.text);
        message.addPart(&body);
        if (!client.sendMail(message)) {
            run.failed << i;
            noteFailure();
        }
    }
    client.quit();
}

}  // namespace

// Returns only once the worker has ended, yet keeps the window alive by handling events while it
// waits.
void CMonitorSettingDlg::SendTestMail(const QString& text) {
    const SEmailSetting& mail = *m_data.GetMailSetting();
    if (mail.receivers.isEmpty()) return;
    // A server may take its time over every reply: the mails go from a
    // thread of their own while the bar moves and can stop them.
    auto run = std::make_shared<STestMailRun>();
    run->mail = mail;
    run->text = text;
    m_failedReceivers.clear();
    {
        CCustomProgressbar bar(this, true);
        bar.setLabelText(tr("正在发送测试邮件……"));
        // The thread holds its own share of the run. done is set after all results are written, so
        // the loop below cannot end too early.
        std::thread worker([run] {
            SendTestMails(*run);
            run->done = true;
        });
        QElapsedTimer clock;
        clock.start();
        while (!run->done) {
            // A stop only raises the flag; the loop goes on until the worker has noticed it and
            // finished.
            if (bar.IsCanceled()) run->cancel = true;
            // Moves towards its end without reaching it: the replies give no
            // measure of what is left.
            bar.SetValue(int(99 - 98 * std::exp(-double(clock.elapsed()) / 10000.0)));
            // Repaints the bar and lets a click on cancel through; the short sleep keeps the wait
            // from using a whole core.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(10);
        }
        // Required even though done is set: destroying a std::thread that has not been joined ends
        // the process.
        worker.join();
        bar.End();
    }
    m_failedReceivers = run->failed;
    // Stopped by the user, who knows the outcome.
    if (run->cancel) return;
    // Every failure says why.
    const QString why = CDataRefreshMailLog::FailureText(
        run->failure, run->replyCode, mail.senderServer, mail.sslEncryption ? mail.senderPort : 25);
    QString report;
    // With three receivers, all failed or no login gives the plain failure text, none failed gives
    // success, and one or two failed gives their addresses with the first reason.
    if (!run->usable || m_failedReceivers.size() == mail.receivers.size()) {
        report = tr("邮件发送失败：%1").arg(why);
    } else if (m_failedReceivers.isEmpty()) {
        report = tr("邮件发送成功");
    } else {
        // Each address is followed by one blank, the last one too.
        QString failed;
        // The indexes belong to the run's own list, so the addresses are taken from there.
        for (int i : m_failedReceivers) failed += run->mail.receivers[i].address + ' ';
        report = tr("接收地址：%1，邮件发送失败：%2").arg(failed, why);
    }
    CCustomMessageBox::information(this, report, CMB_Ok, CMB_Ok, kNoAutoClose);
}

void CMonitorSettingDlg::slotItemClicked(QListWidgetItem* item) {
    // Scrolling from here sends valueChanged before setValue returns. The guard makes
    // slotValueChanged skip it; otherwise it would select the first page in view, which need not
    // be the one clicked.
    m_bClickGuard = true;
    if (!item) return;
    for (int p = 0; p < pageCount; ++p) {
        if (item->text() != tr(kPageNames[p])) continue;
        m_pScroll->verticalScrollBar()->setValue(m_pages[p]->y());
        return;
    }
}

// Follows the user's scrolling: the first page with any part in view gets its entry selected, and
// the entries before it are deselected.
void CMonitorSettingDlg::slotValueChanged(int value) {
    if (m_bClickGuard) {
        m_bClickGuard = false;
        return;
    }
    const int viewHeight = m_pScroll->viewport()->height();
    int entry = 0;
    for (int p = 0; p < pageCount; ++p) {
        if (p == pageReceiver && !m_bFourPages) continue;
        // Counts listed pages only. With the receiver page left out, the mail page, number 3, is
        // reached as entry 2.
        QListWidgetItem* item = m_pPageList->item(entry++);
        if (!item) return;
        const QWidget* page = m_pages[p];
        // Both edges are tested. At value 150 the general page, 0 to 100, has left the view
        // because 100 > 150 fails, so the sender page is selected.
        const bool inView = page->y() + page->height() > value && page->y() < value + viewHeight;
        if (inView) {
            m_pPageList->setCurrentItem(item);
            item->setSelected(true);
            return;
        }
        item->setSelected(false);
    }
}
