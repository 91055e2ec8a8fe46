/*
 * Edits the output brightness of a sender's or processor's port groups, one row per group. The
 * constructor settles the number of rows from the device, builds and connects the controls, then
 * fills them from the logic object. An edit goes through TakeValue into m_coef, with one factor
 * per port, or for a processor into m_groupBright, with one value per group, and SendPortBright
 * passes that array on. Values go to the sender in m_nSenderIndex, so SwitchSender sends the
 * pending ones before it changes the index.
 */
#include "PortBrightenessAdjDlg.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QTextCodec>
#include <QVBoxLayout>
#include <cmath>
#include <cstring>

#include "ControlGlobal.h"
#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomSpinBox.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"
#include "PageDetect.h"
#include "ProjectData.h"
#include "RenameDlg.h"
#include "RuntimeData.h"
#include "SelectPortDlg.h"
#include "Sender.h"
#include "StyleSheetDefine.h"
#include "SendCardTypeDefine.h"

using namespace control;

namespace {
// m_coef has this many entries; port counts from the logic object are clamped to it before they
// index the array.
constexpr int kPorts = 160;
constexpr int kMaskPorts = 256;  // 32 bytes of mask
// Shared by ResizeWindow and UpdateNames, which works out from it how far the sender selector may
// grow.
constexpr int kWidth = 700;

// Ports count from 0, lowest bit first: port 10 is bit 2 of byte 1. A port outside 0 to 255 reads
// as not set.
bool Bit(const unsigned char* mask, int p) {
    return p >= 0 && p < kMaskPorts && (mask[p / 8] >> (p % 8)) & 1;
}

// std::round takes halves away from zero, so 54.5 becomes 55; a plain cast would turn 54.99 into
// 54.
int RoundHalfAway(float v) {
    return int(std::round(v));
}
}  // namespace

// The order matters. InitData settles m_nGroupCount before InitControl creates that many rows,
// SetConnection needs the rows to exist, and SetControlRect puts in the default group names before
// UpdateNames overwrites them with stored ones.
CPortBrightenessAdjDlg::CPortBrightenessAdjDlg(QWidget* parent) : CCustomDialog(parent, false) {
    setWindowTitle(tr("输出口亮度调节"));
    setFocusPolicy(Qt::ClickFocus);
    std::memset(m_groupBright, 0, sizeof(m_groupBright));
    // A factor of 1.0 is full brightness.
    for (float& c : m_coef) c = 1.0f;
    InitData(g_pProjectData ? g_pProjectData->GetCurSenderIndex() : 0);
    InitControl();
    InitControlStyle();
    SetConnection();
    SetControlRect();
    UpdateNotice();
    UpdateNames();
    UpdateControlEnable();
    ResizeWindow();
}

// InitData runs inside the constructor, which has no result to return, so it leaves its failure in
// m_bDetectFailed for this check.
int CPortBrightenessAdjDlg::exec() {
    if (m_bDetectFailed) return QDialog::Rejected;
    return CCustomDialog::exec();
}

// Chooses between the two data paths: group values for a processor, port factors otherwise.
// Without the logic object the answer is false.
bool CPortBrightenessAdjDlg::ProcessorV() const {
    return g_pSenderLogic && g_pSenderLogic->IsProcessorV();
}

// Picks the sender to edit and the number of rows. The count starts at 8, is narrowed by type and
// can be narrowed again below: type 0x20017 starts with 5 rows but ends with 4 when it has 7 ports
// or fewer.
void CPortBrightenessAdjDlg::InitData(int senderIndex) {
    m_nGroupCount = 8;
    m_bSendAllowed = true;
    m_nSenderIndex = senderIndex;
    if (!g_pSenderLogic) return;
    // An offline sender is replaced by the first online one, and everything below works with the
    // replaced index.
    if (!g_pSenderLogic->IsSenderOnline(m_nSenderIndex))
        m_nSenderIndex = g_pSenderLogic->GetFirstONScIndex();
    const uint32_t type = g_pSenderLogic->GetSenderTypeValue(m_nSenderIndex);
    if (type == SEND_CARD_TYPE_Rostavel || type == SEND_CARD_TYPE_Sablemar ||
        type == SEND_CARD_TYPE_Tambrelis || type == SEND_CARD_TYPE_RostavelNEW)
        m_nGroupCount = 4;
    else if (type == 0x20017 || type == 0x2001C)
        m_nGroupCount = 5;
    // A processor is not detected again here. When detection of a sender fails, the count found by
    // type stays, so the constructor can still build its rows.
    if (!ProcessorV() && DetectOneBesideBar(g_pSenderLogic, m_nSenderIndex, this) != 0) {
        m_bDetectFailed = true;
        return;
    }
    // Type 0x20013 gets 6 rows whatever its port count, which is why it is tested first.
    if (type == 0x20013)
        m_nGroupCount = 6;
    else if (g_pSenderLogic->GetPortCount(m_nSenderIndex) <= 7)
        m_nGroupCount = 4;
}

// The row lists are filled together, so index i means the same group in each of them. The ranges
// are set before SetConnection attaches the handlers, so nothing is sent from here.
void CPortBrightenessAdjDlg::InitControl() {
    m_pSenderLabel = new CCustomLabel(tr("主控:"), this);
    m_pSender = new CCustomComboBox(this);
    m_pLine = new QFrame(this);
    m_pLine->setFrameShape(QFrame::HLine);
    m_pEnable = new QCheckBox(tr("启用输出口亮度调节"), this);
    m_pEnable->setCheckable(true);
    m_pEnable->setVisible(ProcessorV());
    for (int i = 0; i < m_nGroupCount; ++i) {
        auto* button = new CCustomComboBox(this);
        m_groupButtons << button;
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setRange(0, 100);
        m_sliders << slider;
        auto* box = new CCustomSpinBox(0, this);
        box->SetMinMax(0, 100);
        box->setSuffix("%");
        m_valueBoxes << box;
        m_portLabels << new QLabel(this);
    }
}

void CPortBrightenessAdjDlg::InitControlStyle() {
    m_pSenderLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pSenderLabel->setFixedHeight(25);
    m_pSenderLabel->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    m_pSender->setFixedSize(180, 25);
    m_pSender->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    m_pLine->setFixedHeight(2);
    m_pLine->setStyleSheet(
        "QFrame{background:transparent; border:none; border-top:1px solid black; "
        "border-bottom:1px solid #3B3B3B;}");
    m_pEnable->setStyleSheet(GetFontStyleSheet(g_checkBoxStyle, "QCheckBox", 12));
    const QString button = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    const QString label = GetFontStyleSheet(g_labelFrameStyle, "QLabel", 12);
    for (int i = 0; i < m_nGroupCount; ++i) {
        m_groupButtons[i]->setFixedSize(150, 25);
        m_groupButtons[i]->setStyleSheet(button);
        m_sliders[i]->setStyleSheet(g_sliderHor);
        m_sliders[i]->setMinimumWidth(150);
        m_sliders[i]->setFixedHeight(24);
        m_valueBoxes[i]->setFixedSize(60, 24);
        m_portLabels[i]->setFixedSize(250, 24);
        m_portLabels[i]->setStyleSheet(label);
    }
}

// A row needs 10 pixels of spacing and 25 of control height, 35 in all, which fits the 40 per
// group that ResizeWindow allows.
void CPortBrightenessAdjDlg::SetControlRect() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(5, 5, 5, 5);
    top->addWidget(m_pSenderLabel);
    top->addSpacing(10);
    top->addWidget(m_pSender);
    top->addSpacing(10);
    top->addWidget(m_pEnable);
    top->addStretch();
    column->addLayout(top);
    column->addSpacing(5);
    column->addWidget(m_pLine);
    for (int i = 0; i < m_nGroupCount; ++i) {
        column->addSpacing(10);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(20);
        row->addWidget(m_groupButtons[i]);
        row->addWidget(m_sliders[i]);
        row->addWidget(m_valueBoxes[i]);
        row->addWidget(m_portLabels[i]);
        row->addStretch();
        column->addLayout(row);
        // Default name, counted from 1. It is cut to the button's width less 30, so to 120 pixels.
        const QString name = QString("Group %1").arg(i + 1);
        m_groupButtons[i]->setText(
            ElideText(name, m_groupButtons[i]->width() - 30, m_groupButtons[i], Qt::ElideRight));
    }
    column->addSpacing(10);
    column->addStretch();
    if (ProcessorV() && g_pSenderLogic)
        m_pEnable->setChecked(g_pSenderLogic->GetEnablePortBright(m_nSenderIndex));
}

// Offers the selected senders that are online. With an online count of zero no menu is made and
// m_pSenderMenu stays null.
void CPortBrightenessAdjDlg::SetSenderMenu() {
    QList<int> list;
    int online = 0;
    if (CModuleDataControl::m_pInstance)
        CModuleDataControl::m_pInstance->GetSelSenderArray(list, online);
    if (online <= 0 || !g_pSenderLogic) return;
    m_pSenderMenu = new QMenu(m_pSender);
    for (int index : list) {
        if (!g_pSenderLogic->IsSenderOnline(index)) continue;
        const QString name = g_pProjectData ? g_pProjectData->GetShowSenderName(index, true) : "";
        QAction* a = m_pSenderMenu->addAction(
            QString("%1(%2)").arg(g_pSenderLogic->GetSenderTypeName(index, false), name));
        // The index is captured by value, as the loop variable is gone when the entry is clicked.
        connect(a, &QAction::triggered, this, [this, index] { SwitchSender(index); });
    }
    m_pSender->SetMenu(m_pSenderMenu, true, false, false);
}

void CPortBrightenessAdjDlg::SetPortMenu(CCustomComboBox* button, int group) {
    auto* menu = new QMenu(button);
    QAction* rename = menu->addAction(tr("重命名..."));
    QAction* settings = menu->addAction(tr("设置..."));
    connect(rename, &QAction::triggered, this, [this, group] { DealSetGroupName(group); });
    connect(settings, &QAction::triggered, this, [this, group] { DealSetGroupFlag(group); });
    button->SetMenu(menu, false, false, false);
    m_groupMenus << menu;
}

// Wires each row so that moving the slider sends without saving, while releasing it or finishing
// an edit in the box sends once more with saving. It relies on the rows from InitControl.
void CPortBrightenessAdjDlg::SetConnection() {
    SetSenderMenu();
    connect(m_pEnable, &QCheckBox::clicked, this, [this] {
        if (!g_pSenderLogic) return;
        // The new state is the opposite of what the logic object reports, not of the box, because
        // Qt has already flipped the box when clicked arrives.
        const bool on = !g_pSenderLogic->GetEnablePortBright(m_nSenderIndex);
        m_pEnable->setChecked(on);
        SVSetPortGroupEnable enable;
        enable.enable = on ? 1 : 0;
        if (g_pSenderLogic->SetPortGroupEnable(m_nSenderIndex, &enable) != 0) {
            // The switch shows what the processor kept.
            m_pEnable->setChecked(g_pSenderLogic->GetEnablePortBright(m_nSenderIndex));
            Inform(this, tr("设置失败。"));
        }
        UpdateControlEnable();
    });
    for (int i = 0; i < m_nGroupCount; ++i) {
        QSlider* slider = m_sliders[i];
        CCustomSpinBox* box = m_valueBoxes[i];
        // Box and slider drive each other. The loop ends by itself, as QSlider emits valueChanged
        // only for a real change: typing 55 moves the slider to 55, that writes 55 to the box, and
        // a further setValue(55) is silent.
        connect(box, &QDoubleSpinBox::textChanged, this,
                [slider, box] { slider->setValue(int(box->value())); });
        connect(slider, &QSlider::valueChanged, this, [this, i, box](int v) {
            box->setValue(v);
            TakeValue(i, v);
            SendPortBright(false);
        });
        connect(box, &QDoubleSpinBox::editingFinished, this, [this, i, box] {
            TakeValue(i, box->value());
            SendPortBright(true);
        });
        connect(slider, &QSlider::sliderReleased, this, [this, i, slider] {
            TakeValue(i, slider->value());
            SendPortBright(true);
        });
        SetPortMenu(m_groupButtons[i], i);
    }
}

// Stores a percentage where SendPortBright picks it up. A processor takes hundredths of a percent,
// so 55 becomes 5500. For a sender 55 becomes 0.55 and is copied to each port checked in the
// group; with no port checked, nothing changes.
void CPortBrightenessAdjDlg::TakeValue(int group, double percent) {
    if (ProcessorV()) {
        m_groupBright[group] = int(percent * 100);
        return;
    }
    if (!g_pSenderLogic) return;
    const float coef = float(percent) * 0.01f;
    for (int p = 0; p < kPorts; ++p)
        if (g_pSenderLogic->IsPortCheckedInGroup(m_nSenderIndex, group, p)) m_coef[p] = coef;
}

// Ports 0, 1, 2 and 4 give "1-3, 5", while 0 and 1 alone give "1, 2". The count is clamped to 0 to
// 256, and an empty mask gives an empty text.
QString CPortBrightenessAdjDlg::PortListText(const unsigned char* mask, int portCount) {
    const int n = qBound(0, portCount, kMaskPorts);
    QStringList out;
    for (int p = 0; p < n; ++p) {
        if (!Bit(mask, p)) continue;
        // The bound n - 2 keeps both look-ahead ports inside the count.
        if (p < n - 2 && Bit(mask, p + 1) && Bit(mask, p + 2)) {
            int last = p + 2;
            while (last + 1 < n && Bit(mask, last + 1)) ++last;
            out << QString("%1-%2").arg(p + 1).arg(last + 1);
            // The loop's own ++p then moves on to the port after the run.
            p = last;
        } else {
            out << QString::number(p + 1);
        }
    }
    return out.join(", ");
}

// Fills m_taken, which DealSetGroupFlag hands to the port selection dialog. It is cleared again
// when the call fails, so a partly filled result is not used.
void CPortBrightenessAdjDlg::UpdateMutex() {
    std::memset(m_taken, 0, sizeof(m_taken));
    if (g_pSenderLogic && !g_pSenderLogic->GetAllCheckedPort(m_nSenderIndex, m_taken))
        std::memset(m_taken, 0, sizeof(m_taken));
}

// Reads the groups afresh and refills the rows. It runs at opening, after a change of sender and
// after a group's ports have been edited.
void CPortBrightenessAdjDlg::UpdateNotice() {
    UpdateMutex();
    if (!g_pSenderLogic) return;
    SHwPortGroupInfo info;
    g_pSenderLogic->GetPortGroupInfo(m_nSenderIndex, info);
    const int n = qBound(0, g_pSenderLogic->GetPortCount(m_nSenderIndex), kPorts);
    const bool v = ProcessorV();
    // SendPortBright sends the factors of all ports together, so those outside the edited group
    // must hold the sender's current values.
    if (!v)
        for (int p = 0; p < n; ++p)
            m_coef[p] = g_pSenderLogic->GetSenderPortBrightCoef(m_nSenderIndex, p);
    const int stored = int(sizeof(info.groups) / sizeof(info.groups[0]));
    for (int i = 0; i < m_nGroupCount; ++i) {
        static const unsigned char kEmpty[32] = {};
        // Rows beyond the groups that the structure holds get an empty mask and so list no ports.
        const unsigned char* mask = i < stored ? info.groups[i].portMask : kEmpty;
        float value = 1.0f;
        if (v) {
            const uint16_t b = g_pSenderLogic->GetPortGroupBright(m_nSenderIndex, i);
            m_groupBright[i] = b;
            // 10000 stands for 100 %, so 5500 gives 0.55.
            value = float(b) / 10000.0f;
        } else {
            for (int p = 0; p < n; ++p)
                if (Bit(mask, p)) {
                    // The first port found speaks for the whole group. A group without ports keeps
                    // 1.0 and shows 100 %.
                    value = g_pSenderLogic->GetSenderPortBrightCoef(m_nSenderIndex, p);
                    break;
                }
        }
        const QString text = PortListText(mask, n);
        // Setting the controls fires the handlers from SetConnection. While the flag is down
        // SendPortBright returns at once, so showing stored values does not write them back.
        // TakeValue still runs.
        m_bSendAllowed = false;
        m_sliders[i]->setValue(RoundHalfAway(value * 100.0f));
        m_valueBoxes[i]->setValue(double(value * 100.0f));
        QLabel* label = m_portLabels[i];
        const QString shown = ElideText(text, 230, label, Qt::ElideRight);
        label->setText(shown);
        // The empty text also removes a tooltip left by an earlier, longer list.
        label->setToolTip(shown != text ? text : QString());
        m_bSendAllowed = true;
    }
}

void CPortBrightenessAdjDlg::UpdateNames() {
    if (!g_pSenderLogic) return;
    const QString name =
        g_pProjectData ? g_pProjectData->GetShowSenderName(m_nSenderIndex, true) : QString();
    const QString text = QString("%1.%2(%3)")
                             .arg(m_nSenderIndex + 1)
                             .arg(g_pSenderLogic->GetSenderTypeName(m_nSenderIndex, false))
                             .arg(name);
    // The selector grows with the sender's name as far as the top row has
    // room; only a longer name is elided.
    const int arrow = 32;
    // 30 covers the side margins of the two nested layouts, 10 + 5 on each side, and 20 the gaps
    // around the selector.
    int room = kWidth - 30 - m_pSenderLabel->sizeHint().width() - 20;
    // isHidden is asked because isVisible is false for all children until the dialog is shown, and
    // this first runs in the constructor.
    if (!m_pEnable->isHidden()) room -= m_pEnable->sizeHint().width() + 10;
    // qMax keeps the upper bound from dropping below the lower one. With a room of 400, a text of
    // 250 pixels gets a width of 282; a text of 400 stops at 400 and is elided to 368.
    const int width =
        qBound(180, m_pSender->fontMetrics().horizontalAdvance(text) + arrow, qMax(180, room));
    m_pSender->setFixedWidth(width);
    const QString shown = ElideText(text, width - arrow, m_pSender, Qt::ElideRight);
    m_pSender->setText(shown);
    m_pSender->setToolTip(shown != text ? text : QString());
    SHwPortGroupInfo info;
    g_pSenderLogic->GetPortGroupInfo(m_nSenderIndex, info);
    const int stored = int(sizeof(info.groups) / sizeof(info.groups[0]));
    for (int i = 0; i < m_nGroupCount && i < stored; ++i) {
        if (info.groups[i].groupName.isEmpty()) continue;
        CCustomComboBox* b = m_groupButtons[i];
        b->setText(ElideText(info.groups[i].groupName, b->width() - 30, b, Qt::ElideRight));
    }
}

// Locks the sender selector when a processor node is selected or there is just one sender, then
// enables each row by the switch and by its ports.
void CPortBrightenessAdjDlg::UpdateControlEnable() {
    bool selector = true;
    if (g_pRuntimeData && g_pRuntimeData->GetCurSelectNode().nodeType == EnProcessorNode)
        selector = false;
    if (g_pProjectData && g_pProjectData->GetSenderCount() == 1) selector = false;
    m_pSender->setEnabled(selector);
    const bool on = !g_pSenderLogic || g_pSenderLogic->GetEnablePortBright(m_nSenderIndex);
    m_pEnable->setChecked(on);
    SHwPortGroupInfo info;
    if (g_pSenderLogic) g_pSenderLogic->GetPortGroupInfo(m_nSenderIndex, info);
    CSender* current = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    const int used = current ? qMin(current->GetPortCount(), kMaskPorts) : 0;
    const int stored = int(sizeof(info.groups) / sizeof(info.groups[0]));
    for (int i = 0; i < m_nGroupCount; ++i) {
        bool owns = false;
        for (int p = 0; i < stored && p < used && !owns; ++p)
            owns = Bit(info.groups[i].portMask, p);
        // The button depends on the switch alone, since its menu is where a group without ports
        // can be given some.
        m_groupButtons[i]->setEnabled(on);
        m_sliders[i]->setEnabled(on && owns);
        m_valueBoxes[i]->setEnabled(on && owns);
        m_portLabels[i]->setEnabled(on && owns);
    }
}

// Sends the values of all groups or ports, not just the edited ones. Nothing goes out while
// UpdateNotice fills the controls, after a failed detection or without the logic object.
void CPortBrightenessAdjDlg::SendPortBright(bool save) {
    if (!m_bSendAllowed || m_bDetectFailed || !g_pSenderLogic) return;
    if (ProcessorV()) {
        SSetPortGroupBright bright;
        bright.count = m_nGroupCount;
        for (int k = 0; k < m_nGroupCount; ++k) {
            bright.entries[k].group = k;
            // Clamped before the cast, because a larger value would wrap in 16 bits.
            bright.entries[k].bright = uint16_t(qBound(0, m_groupBright[k], 10000));
        }
        // A save follows only a successful send.
        if (g_pSenderLogic->SetPortGroupBright(m_nSenderIndex, &bright) == 0 && save)
            g_pSenderLogic->SaveParamToSender(m_nSenderIndex);
        return;
    }
    // A port in no group goes back to full brightness. Without this, a port taken out of a group
    // at 0.55 would stay dimmed.
    for (int p = 0; p < kPorts; ++p) {
        bool grouped = false;
        for (int g = 0; g < 8 && !grouped; ++g)
            grouped = g_pSenderLogic->IsPortCheckedInGroup(m_nSenderIndex, g, p);
        if (!grouped) m_coef[p] = 1.0f;
    }
    const int n = qBound(0, g_pSenderLogic->GetPortCount(m_nSenderIndex), kPorts);
    g_pSenderLogic->SetPortBrightness(m_nSenderIndex, m_coef, n, save);
}

// Cancelling the dialog or leaving the name unchanged writes nothing.
void CPortBrightenessAdjDlg::DealSetGroupName(int group) {
    if (group < 0 || group >= m_nGroupCount || group >= 8 || !g_pSenderLogic) return;
    SHwPortGroupInfo info;
    g_pSenderLogic->GetPortGroupInfo(m_nSenderIndex, info);
    const QString old = info.groups[group].groupName;
    CRenameDlg dialog(this, tr("重命名"), 32);
    dialog.setEditString(old);
    if (RunDialog(&dialog) != QDialog::Accepted) return;
    const QString name = dialog.getEditString();
    if (name == old) return;
    if (ProcessorV()) {
        SSetPortGroupName names;
        names.count = 1;
        names.entries[0].group = group;
        // The processor gets the name as GBK bytes, two for a Chinese character, so 32 bytes hold
        // 16 of them. Latin-1 is the fallback when Qt offers no GBK codec.
        QTextCodec* gbk = QTextCodec::codecForName("GBK");
        QByteArray bytes = gbk ? gbk->fromUnicode(name) : name.toLatin1();
        const int zero = bytes.indexOf('\0');
        if (zero >= 0) bytes.truncate(zero);
        std::memcpy(names.entries[0].name, bytes.constData(), size_t(qMin(bytes.size(), 32)));
        g_pSenderLogic->SetPortGroupName(m_nSenderIndex, &names);
    } else {
        // Read again after the modal dialog, so that the block written back differs from the
        // current state in this one name only.
        SHwPortGroupInfo again;
        g_pSenderLogic->GetPortGroupInfo(m_nSenderIndex, again);
        again.groups[group].groupName = name;
        g_pSenderLogic->SetPortGroupInfo(m_nSenderIndex, again);
    }
    CCustomComboBox* b = m_groupButtons[group];
    b->setText(ElideText(name, b->width() - 30, b, Qt::ElideRight));
}

void CPortBrightenessAdjDlg::DealSetGroupFlag(int group) {
    if (group < 0 || group >= m_nGroupCount || group >= 8 || !g_pSenderLogic) return;
    SHwPortGroupInfo info;
    g_pSenderLogic->GetPortGroupInfo(m_nSenderIndex, info);
    const QString name = info.groups[group].groupName.left(32);
    const int ports = g_pSenderLogic->GetPortCount(m_nSenderIndex);
    SHwPortGroupInfo work;
    g_pSenderLogic->GetPortGroupInfo(m_nSenderIndex, work);
    CSelectPortDlg dialog(this);
    // The dialog works on the mask inside work. After acceptance that same mask is sent; after a
    // cancel, work is dropped along with it.
    dialog.Init(name, work.groups[group].portMask, ports, m_taken);
    if (RunDialog(&dialog) != QDialog::Accepted) return;
    if (ProcessorV()) {
        SSetPortGroupSelectPort flags;
        flags.count = 1;
        flags.entries[0].group = group;
        std::memcpy(flags.entries[0].flags, work.groups[group].portMask, 32);
        g_pSenderLogic->SetPortGroupPortFlag(m_nSenderIndex, &flags);
    } else {
        g_pSenderLogic->SetPortGroupInfo(m_nSenderIndex, work);
    }
    // New ports change the port texts, m_taken and which sliders are usable, so both refreshes are
    // needed.
    UpdateNotice();
    UpdateControlEnable();
}

// Sending comes first because SendPortBright writes to m_nSenderIndex; after the switch, the old
// sender's values would go to the new one.
void CPortBrightenessAdjDlg::SwitchSender(int senderIndex) {
    SendPortBright(true);
    m_nSenderIndex = senderIndex;
    if (g_pSenderLogic) DetectOneBesideBar(g_pSenderLogic, m_nSenderIndex, this);
    UpdateNames();
    UpdateNotice();
    UpdateControlEnable();
    ResizeWindow();
}

// 4 groups give a height of 210, 8 give 370.
void CPortBrightenessAdjDlg::ResizeWindow() {
    setFixedSize(kWidth, m_nGroupCount * 40 + 50);
}
