/*
 * Shows one sender's Art-Net or DMX settings and writes them back to the device. RefreshWindow
 * picks the sender, then SetControlStatus loads its project settings into the boxes and switches.
 * While the user edits, the switch and range handlers keep the enabled rows and the limits
 * consistent. Saving gathers the page into a hardware record with FillRecord, compares it with the
 * device's own and sends it only when they differ. The switch, channel, minimum and maximum lists
 * are addressed by position throughout, so the order in which InitTableWidget fills them is
 * binding.
 */
#include "ArtNetWidget.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <cstring>

#include "ControlGlobal.h"
#include "CustomFont.h"
#include "CustomSpinBox.h"
#include "CustomSpinBoxEx.h"
#include "CustomSwitchButton.h"
#include "ISenderLogic.h"
#include "ModuleDataControl.h"
#include "PageDetect.h"
#include "ProjectData.h"
#include "Sender.h"
#include "SenderLogicDefine.h"
#include "SenderParam.h"
#include "StyleSheetDefine.h"

using namespace control;

namespace {
// Called while the base class is being constructed, before the widget's own members exist, so it
// relies on the globals alone. Without sender logic the title is "Art-Net".
QString Title() {
    const int current = g_pProjectData ? g_pProjectData->GetCurSenderIndex() : 0;
    return g_pSenderLogic && g_pSenderLogic->IsSupportDMX(current) ? "DMX" : "Art-Net";
}

QTableWidgetItem* FixedItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // Setting this single flag drops the default editable and selectable ones, so the captions
    // cannot be changed by a double click.
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignCenter);
    item->setForeground(Qt::white);
    item->setBackground(QColor(60, 60, 60));
    return item;
}

// A box in a small container, the container being the cell widget.
template <typename Box>
QWidget* InCell(Box* box) {
    // Adding the box to the layout makes the container its parent. EnableRow depends on this when
    // it reaches the container through parentWidget().
    auto* cell = new QWidget;
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(box);
    return cell;
}

int Truncated(double v) {
    // The cast cuts toward zero, 2.9 giving 2, so each part enters the port address as a whole
    // number.
    return int(v);
}
}  // namespace

CArtNetWidget::CArtNetWidget(QWidget* parent) : CBaseWidget(QString(), Title(), parent, false) {
    // The three steps must run in this order: the layout and the connections both use widgets that
    // InitControl creates. No sender's values are shown until RefreshWindow runs.
    setFixedSize(700, 430);
    InitControl();
    SetControlRect();
    SetConnection();
}

void CArtNetWidget::InitControl() {
    InitAddressWidget();
    InitTableWidget();
    m_pSave = new QPushButton(tr("保存"), GetContent());
}

void CArtNetWidget::InitAddressWidget() {
    m_pAddress = new QTableWidget(1, 2, GetContent());
    m_pAddress->horizontalHeader()->hide();
    m_pAddress->verticalHeader()->hide();
    m_pAddress->setFocusPolicy(Qt::NoFocus);
    m_pAddress->setSelectionMode(QAbstractItemView::NoSelection);
    m_pAddress->setItem(0, 0, FixedItem(tr("端口地址")));
    auto* cell = new QWidget;
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(2, 2, 2, 2);
    struct SBox {
        const char* text;
        int high;
        CCustomSpinBox** box;
    };
    // Each entry carries the address of a member pointer, so the loop can create the box and store
    // it in one go. The macro only marks the text for translation; tr() looks it up at run time.
    // The limits 127, 15 and 15 are the 7, 4 and 4 bits that FillRecord packs into the port
    // address.
    for (const SBox& b : {SBox{QT_TRANSLATE_NOOP("CArtNetWidget", "网络"), 127, &m_pNet},
                          SBox{QT_TRANSLATE_NOOP("CArtNetWidget", "子网"), 15, &m_pSubNet},
                          SBox{QT_TRANSLATE_NOOP("CArtNetWidget", "数据包"), 15, &m_pUniverse}}) {
        row->addWidget(new QLabel(tr(b.text), cell));
        *b.box = new CCustomSpinBox(0, cell);
        (*b.box)->SetMinMax(0, b.high);
        (*b.box)->setAlignment(Qt::AlignCenter);
        (*b.box)->setMinimumWidth(80);
        row->addWidget(*b.box, 1);
    }
    m_pAddress->setCellWidget(0, 1, cell);
    // The three boxes share one cell: it takes the table's width beside the
    // item column, or the boxes are too narrow to read.
    m_pAddress->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_pAddress->setColumnWidth(0, 120);
    m_pAddress->horizontalHeader()->setStretchLastSection(true);
    m_pAddress->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pAddress->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pAddress->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CArtNetWidget::InitTableWidget() {
    // Row 0 holds the captions. Rows 1 to 6 match the channel list shifted by one, so table row 5
    // is channel index 4.
    m_pTable = new QTableWidget(7, 6, GetContent());
    m_pTable->horizontalHeader()->hide();
    m_pTable->verticalHeader()->hide();
    m_pTable->setFocusPolicy(Qt::NoFocus);
    m_pTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_pTable->setItem(0, 0, FixedItem(tr("项目")));
    m_pTable->setSpan(0, 0, 1, 2);
    m_pTable->setItem(0, 2, FixedItem(tr("开关")));
    m_pTable->setItem(0, 3, FixedItem(tr("通道")));
    m_pTable->setItem(0, 4, FixedItem(tr("最小值")));
    m_pTable->setItem(0, 5, FixedItem(tr("最大值")));
    m_pTable->setItem(1, 0, FixedItem(tr("亮度")));
    m_pTable->setSpan(1, 0, 1, 2);
    m_pTable->setItem(2, 0, FixedItem(tr("颜色")));
    // Colour spans rows 2 to 4 in the first column only, which leaves the second column free for
    // R, G and B.
    m_pTable->setSpan(2, 0, 3, 1);
    m_pTable->setItem(2, 1, FixedItem("R"));
    m_pTable->setItem(3, 1, FixedItem("G"));
    m_pTable->setItem(4, 1, FixedItem("B"));
    m_pTable->setItem(5, 0, FixedItem(tr("色温")));
    m_pTable->setSpan(5, 0, 1, 2);
    m_pTable->setItem(6, 0, FixedItem(tr("测试模式")));
    m_pTable->setSpan(6, 0, 1, 2);
    // Maps switch index to table row: 0 brightness, 1 colour, 2 colour temperature, 3 test mode.
    // Rows 3 and 4 get no switch of their own.
    const int switchRows[4] = {1, 2, 5, 6};
    for (int i = 0; i < 4; ++i) {
        auto* s = new CCustomSwitchButton;
        m_switches << s;
        auto* cell = new QWidget;
        auto* row = new QHBoxLayout(cell);
        row->setContentsMargins(2, 2, 2, 2);
        row->addWidget(s, 0, Qt::AlignCenter);
        m_pTable->setCellWidget(switchRows[i], 2, cell);
    }
    // One switch governs all three colour channels, so its cell covers their rows.
    m_pTable->setSpan(2, 2, 3, 1);
    auto box = [](int low, int high) {
        auto* b = new CCustomSpinBoxEx;
        b->SetMinMax(low, high);
        b->setSingleStep(1);
        b->setAlignment(Qt::AlignCenter);
        b->SetEnableHideArrow(false);
        b->setEnabled(false);
        return b;
    };
    for (int row = 1; row <= 6; ++row) {
        // A DMX universe has 512 channels, counted from 1.
        CCustomSpinBoxEx* c = box(1, 512);
        m_channels << c;
        m_pTable->setCellWidget(row, 3, InCell(c));
        // Test mode has a channel but no range, so the minimum and maximum lists end with five
        // entries against six channels. Disabled blanks fill the two cells.
        if (row == 6) {
            for (int col : {4, 5}) {
                auto* empty = new QWidget;
                empty->setEnabled(false);
                m_pTable->setCellWidget(row, col, empty);
            }
            continue;
        }
        // Colour temperature is edited in kelvin, the other ranges as byte values. FillRecord
        // scales the kelvin down to fit a byte.
        const int low = row == 5 ? 2000 : 0;
        const int high = row == 5 ? 10000 : 255;
        CCustomSpinBoxEx* mn = box(low, high);
        CCustomSpinBoxEx* mx = box(low, high);
        m_mins << mn;
        m_maxs << mx;
        m_pTable->setCellWidget(row, 4, InCell(mn));
        m_pTable->setCellWidget(row, 5, InCell(mx));
    }
    // The containers start disabled like their boxes. Qt keeps a child disabled while its parent
    // is, so EnableRow has to switch both.
    for (CCustomSpinBoxEx* b : m_channels + m_mins + m_maxs) b->parentWidget()->setEnabled(false);
}

void CArtNetWidget::SetControlRect() {
    // Dark cells, so that the labels and boxes read as on the other pages.
    const QString table =
        "QTableWidget{background:rgb(42,42,42);color:rgb(217,219,221);"
        "gridline-color:rgb(70,70,70);border:1px solid rgb(70,70,70);}"
        "QLabel{background:transparent;color:rgb(217,219,221);}";
    m_pAddress->setStyleSheet(GetFontStyleSheet(table, "QTableWidget", 12));
    m_pTable->setStyleSheet(GetFontStyleSheet(table, "QTableWidget", 12));
    m_pSave->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    m_pSave->setFixedSize(80, 26);
    auto* box = new QVBoxLayout(GetContent());
    box->setSpacing(20);
    m_pAddress->setFixedHeight(40);
    box->addWidget(m_pAddress);
    box->addWidget(m_pTable, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_pSave);
    box->addLayout(bottom);
}

void CArtNetWidget::SetConnection() {
    for (int i = 0; i < m_switches.size(); ++i)
        connect(m_switches[i], &CCustomSwitchButton::checked, this,
                [this, i] { DealSwitchButtons(i); });
    for (int i = 0; i < m_mins.size(); ++i) {
        // The minimum is checked on every change, the maximum only once editing ends. Typing 200
        // as a maximum may pass through 2 and 20, and with a minimum of 100 a check at that point
        // would replace the half-typed number.
        connect(m_mins[i], QOverload<int>::of(&QSpinBox::valueChanged), this,
                [this, i] { DealMaxMinValue(i); });
        connect(m_maxs[i], &QSpinBox::editingFinished, this, [this, i] { DealMaxMinValue(i); });
    }
    connect(m_pSave, &QPushButton::clicked, this, &CArtNetWidget::DealSaveButton);
}

void CArtNetWidget::RefreshWindow() {
    CModuleDataControl* data = CModuleDataControl::m_pInstance;
    m_nIndex = data ? data->GetSelFirstOnScIndex() : 0;
    // A negative index falls back to the first sender, so later calls always get an index of 0 or
    // more.
    if (m_nIndex < 0) m_nIndex = 0;
    m_bDMX = g_pSenderLogic && g_pSenderLogic->IsSupportDMX(m_nIndex);
    SetControlStatus();
}

bool CArtNetWidget::Locked() const {
    return IsPageLocked();
}

// Channel boxes by row: 0 brightness, 1 to 3 red to blue, 4 colour
// temperature, 5 test mode (no range).
void CArtNetWidget::EnableRow(int channel, bool on) {
    // The page lock overrides the switch, so callers pass only the state of the switch.
    on = on && !Locked();
    // value() yields null for an index outside the list, and the loop skips nulls.
    QList<QWidget*> boxes{m_channels.value(channel)};
    if (channel < 5) boxes << m_mins.value(channel) << m_maxs.value(channel);
    for (QWidget* b : boxes) {
        if (!b) continue;
        b->setEnabled(on);
        b->parentWidget()->setEnabled(on);
    }
}

void CArtNetWidget::SetControlStatus() {
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(m_nIndex) : nullptr;
    // Without a sender the page keeps what it showed before.
    if (!s) return;
    m_pAddress->setVisible(!m_bDMX);
    SenderDMX d;
    s->GetDMX(d);
    {
        // The blockers last until the closing brace, so loading the address sends no change
        // signals.
        const QSignalBlocker a(m_pNet);
        const QSignalBlocker b(m_pSubNet);
        const QSignalBlocker c(m_pUniverse);
        m_pNet->setValue(d.netAddress);
        m_pSubNet->setValue(d.subNetAddress);
        m_pUniverse->setValue(d.universe);
    }
    const bool on[4] = {d.brightness.bEnable, d.rgb.bEnable, d.colorTemp.bEnable,
                        d.testMode.bEnable};
    for (int i = 0; i < 4; ++i) m_switches[i]->setOpen(on[i], true);
    const int channels[6] = {d.brightness.channel, d.rgb.channel,       d.gChannel,
                             d.bChannel,           d.colorTemp.channel, d.testMode.channel};
    const int mins[5] = {d.brightnessMin, d.rMin, d.gMin, d.bMin, d.colorTempMin};
    const int maxs[5] = {d.brightnessMax, d.rMax, d.gMax, d.bMax, d.colorTempMax};
    for (int i = 0; i < 6; ++i) {
        const QSignalBlocker block(m_channels[i]);
        m_channels[i]->setValue(channels[i]);
    }
    for (int i = 0; i < 5; ++i) {
        // Blocking matters here because the minimum is set before the maximum. Going from 0-50 to
        // 100-200 with the minimum box focused, DealMaxMinValue would pull the new 100 back to the
        // old 50, and the page would end at 50-200.
        const QSignalBlocker a(m_mins[i]);
        const QSignalBlocker b(m_maxs[i]);
        m_mins[i]->setValue(mins[i]);
        m_maxs[i]->setValue(maxs[i]);
    }
    EnableRow(0, on[0]);
    // The colour switch drives channel rows 1 to 3 together.
    for (int r = 1; r <= 3; ++r) EnableRow(r, on[1]);
    EnableRow(4, on[2]);
    EnableRow(5, on[3]);
    // EnableRow already applies the lock to the table's boxes; the switches, the save button and
    // the address boxes need it here.
    const bool locked = Locked();
    for (CCustomSwitchButton* sw : m_switches) sw->setEnable(!locked);
    m_pSave->setEnabled(!locked);
    for (QWidget* w : {static_cast<QWidget*>(m_pNet), static_cast<QWidget*>(m_pSubNet),
                       static_cast<QWidget*>(m_pUniverse)})
        w->setEnabled(!locked);
}

void CArtNetWidget::DealSwitchButtons(int row) {
    if (row < 0 || row >= m_switches.size()) return;
    // The signal is taken as a request to toggle: the new state is the opposite of the current one
    // and is applied here. The argument is the switch index, not the table row.
    const bool on = !m_switches[row]->isOpen();
    m_switches[row]->setOpen(on, true);
    if (row == 0) {
        EnableRow(0, on);
    } else if (row == 3) {
        EnableRow(5, on);
    } else if (row == 1) {
        // Colour and colour temperature exclude each other.
        m_switches[2]->setOpen(false, true);
        // The colour temperature row goes off even when colour is being switched off, so both can
        // be off together but never both on through this handler.
        for (int r = 1; r <= 3; ++r) EnableRow(r, on);
        EnableRow(4, false);
    } else {
        m_switches[1]->setOpen(false, true);
        for (int r = 1; r <= 3; ++r) EnableRow(r, false);
        EnableRow(4, on);
    }
}

void CArtNetWidget::DealMaxMinValue(int row) {
    CCustomSpinBoxEx* mn = m_mins.value(row);
    CCustomSpinBoxEx* mx = m_maxs.value(row);
    if (!mn || !mx) return;
    // Focus decides which box gives way. With a maximum of 100 and a minimum of 120, a focused
    // minimum drops to 100; otherwise the maximum rises to 120. The signal raised by setValue
    // finds the two equal and changes nothing more.
    if (mn->value() > mx->value() && mn->hasFocus())
        mn->setValue(mx->value());
    else if (mx->value() < mn->value())
        mx->setValue(mn->value());
}

void CArtNetWidget::FillRecord(SHwSenderDMX& dmx) const {
    // Starts from a fresh record, since only the part for the current sender type is filled below
    // and the caller compares the whole of it.
    dmx = SHwSenderDMX();
    if (!g_pSenderLogic) return;
    auto limits = [this](SHwDMXChannel& c, int channel, int range) {
        c.channel = uint16_t(m_channels[channel]->value());
        // Range 4 is colour temperature, sent in hundreds of kelvin: 6500 becomes 65 and 10000
        // becomes 100. Undivided, 6500 would wrap to 100 in a byte. The division drops the
        // remainder, so 6550 is also sent as 65.
        const bool kelvin = range == 4;
        c.minimum = uint8_t(kelvin ? m_mins[range]->value() / 100 : m_mins[range]->value());
        c.maximum = uint8_t(kelvin ? m_maxs[range]->value() / 100 : m_maxs[range]->value());
    };
    const bool on[4] = {m_switches[0]->isOpen(), m_switches[1]->isOpen(), m_switches[2]->isOpen(),
                        m_switches[3]->isOpen()};
    if (g_pSenderLogic->IsSenderZ()) {
        SHwSenderDMXZ& z = dmx.z;
        // Net 1, subnet 2 and universe 3 give 256 + 32 + 3 = 291. The largest result, 32767, fits
        // the 16-bit field.
        z.portAddress =
            uint16_t(Truncated(m_pNet->value()) * 256 + Truncated(m_pSubNet->value()) * 16 +
                     Truncated(m_pUniverse->value()));
        z.bBright = on[0];
        z.bColor = on[1];
        z.bColorTemp = on[2];
        z.bTestMode = on[3];
        limits(z.bright, 0, 0);
        // Index 0 is brightness in the lists, so the colours start at 1.
        for (int c = 0; c < 3; ++c) limits(z.color[c], c + 1, c + 1);
        z.testModeChannel = uint16_t(m_channels[5]->value());
        limits(z.colorTemp, 4, 4);
    } else if (g_pSenderLogic->IsSenderS()) {
        SHwSenderDMXS& s = dmx.s;
        // One bit per switch in list order: brightness and test mode alone give 1 + 8 = 9.
        s.sFuncFlags =
            uint8_t((on[0] ? 1 : 0) | (on[1] ? 2 : 0) | (on[2] ? 4 : 0) | (on[3] ? 8 : 0));
        limits(s.bright, 0, 0);
        for (int c = 0; c < 3; ++c) limits(s.color[c], c + 1, c + 1);
        limits(s.colorTemp, 4, 4);
        s.testModeChannel = uint16_t(m_channels[5]->value());
        // The four further functions are not on this page: keep the
        // project's, so that a save does not switch them off.
        SenderDMX d;
        CSender* sender = g_pProjectData ? g_pProjectData->GetSender(m_nIndex) : nullptr;
        if (sender && sender->GetDMX(d)) {
            const SDmxChannel further[4] = {d.hue, d.saturation, d.contrast, d.brightComp};
            // The further functions take the upper four bits, from 0x10 for hue to 0x80 for
            // brightness compensation. Their channels are copied whether or not the function is
            // enabled.
            for (int b = 0; b < 4; ++b)
                if (further[b].bEnable) s.sFuncFlags = uint8_t(s.sFuncFlags | (0x10 << b));
            s.channel5 = uint16_t(further[0].channel);
            s.channel6 = uint16_t(further[1].channel);
            s.channel7 = uint16_t(further[2].channel);
            s.channel8 = uint16_t(further[3].channel);
        }
    }
}

void CArtNetWidget::DealSaveButton() {
    // Saves to the sender chosen by the last RefreshWindow.
    if (!g_pSenderLogic) return;
    if (!g_pSenderLogic->IsSenderZ() && !g_pSenderLogic->IsSenderS()) {
        // An all-zero record would otherwise be reported as saved.
        Inform(this, tr("该功能不支持当前类型的主控。"));
        return;
    }
    SHwSenderDMX dmx;
    FillRecord(dmx);
    SHwSenderDMX device;
    g_pSenderLogic->GetSenderDMXInfo(m_nIndex, device);
    // When the device already holds the same bytes nothing is sent, and the user is told at once
    // that the save succeeded.
    if (std::memcmp(&dmx, &device, sizeof dmx) == 0) {
        Inform(this, tr("保存成功。"));
        return;
    }
    // Any result other than 0 counts as a failure, and the boxes keep the user's input for another
    // try.
    if (g_pSenderLogic->SetArtnetDMXParam(m_nIndex, dmx) != 0) {
        Inform(this, tr("保存失败。"));
        return;
    }
    // Reached only after a successful write; the unchanged and failed cases have returned by now.
    DetectOneBesideBar(g_pSenderLogic, m_nIndex, this);
    Inform(this, tr("保存成功。"));
}
