/*
 * Edits which inputs of a sender are monitored, whether their format is checked and which format
 * is expected. RefreshLabel resets the per-row arrays, finds the inputs, overlays the stored
 * settings and then builds the table. After that the switches and the edit button change the
 * arrays directly, and the getters hand the edited values out by row. Nothing here writes them
 * back to the monitoring data, so whoever uses the table must read the getters before the next
 * refresh discards the edits.
 */
#include "SignalChartSelectLabel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QToolButton>
#include <vector>

#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomSwitchButton.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "Monitor/MonitorData.h"
#include "MonitoringGlobal.h"
#include "RuntimeData.h"

using namespace monitoring;

namespace {
// Offered for every input without a stored entry, so the format is never empty for a valid row.
const char* const kDefaultFormat = "1920x1080@60.000Hz";
constexpr int kRowHeight = 30;

const char* const kHeaderStyle =
    "QLabel{background-color:rgb(52,52,52); color:white;border-width:1px; border-style:solid; "
    "border-color:rgb(40,40,40); border-right-style: none; border-bottom-style: none; }";
const char* const kCellStyle =
    "QLabel{background-color:rgb(98,98,98);border-width:1px; border-style:solid; "
    "border-color:rgb(40,40,40); border-right-style: none; border-bottom-style: none; "
    "color:white;}";
const char* const kEditStyle =
    "QToolButton:enabled{background:transparent; image:url(:/Monitor/SignalSet/Normal.svg);"
    "color:white; border:0px; border-radius:3px;}QToolButton:disabled{background:transparent; "
    "image:url(:/Monitor/SignalSet/Disable.svg);color:white; border:0px;border-radius:3px;}"
    "QToolButton:hover{background:rgb(82,82,82);}QToolButton:checked{background:rgb(49,114,196);}";

// Sending cards whose inputs are fixed by their model.
bool FixedInputs(uint32_t type, int& count, SSignalPosInfo* list) {
    // Only the source type and the count are written, so the list must already be reset and have
    // room for two entries. False means that the inputs have to be asked from the logic.
    switch (type) {
        case 7:
        case 8:
        case 10:
        case 11:
        case 12:
        case 14:
        case 18:
        case 21:
        case 22:
            list[0].sourceType = 16;  // HDMI
            list[1].sourceType = 1;   // DVI
            count = 2;
            return true;
        case 6:
            list[0].sourceType = 1;
            count = 1;
            return true;
        case 54:
            list[0].sourceType = 16;
            count = 1;
            return true;
        default:
            return false;
    }
}
}  // namespace

CSignalChartSelectLabel::CSignalChartSelectLabel(QWidget* parent) : QLabel(parent) {
    SetBackground(this, QColor(40, 40, 40));
    setFixedWidth(610);
    const char* const titles[] = {QT_TRANSLATE_NOOP("CSignalChartSelectLabel", "信号"),
                                  QT_TRANSLATE_NOOP("CSignalChartSelectLabel", "信号监控"),
                                  QT_TRANSLATE_NOOP("CSignalChartSelectLabel", "输入格式监控"),
                                  QT_TRANSLATE_NOOP("CSignalChartSelectLabel", "期望格式")};
    for (int c = 0; c < 4; ++c) {
        m_pHeaders[c] = new CCustomLabel(tr(titles[c]), this);
        m_pHeaders[c]->setAlignment(Qt::AlignCenter);
        m_pHeaders[c]->setStyleSheet(GetFontStyleSheet(kHeaderStyle, "QLabel", 12));
    }
}

SSignalPosInfo CSignalChartSelectLabel::GetSignalPosInfo(int row) const {
    // A row outside the table yields a default value here and null or false in the other getters,
    // so callers can probe without knowing the count.
    return InRange(row) ? m_pos[row] : SSignalPosInfo();
}
bool CSignalChartSelectLabel::IsSignalEnable(int row) const {
    return InRange(row) && m_bEnable[row];
}
bool CSignalChartSelectLabel::IsSignalFormatEnable(int row) const {
    return InRange(row) && m_bFormat[row];
}
QString CSignalChartSelectLabel::GetExpectFormat(int row) const {
    return InRange(row) ? m_format[row] : QString();
}
CCustomLabel* CSignalChartSelectLabel::Cell(int row, int column) const {
    // Rows count from 0 and leave out the header line. The pointers are replaced on each rebuild
    // and must not be kept.
    return InRange(row) && column >= 0 && column < 4 ? m_rows[row].cells[column] : nullptr;
}
CCustomSwitchButton* CSignalChartSelectLabel::MonitorSwitch(int row) const {
    return InRange(row) ? m_rows[row].monitor : nullptr;
}
CCustomSwitchButton* CSignalChartSelectLabel::FormatSwitch(int row) const {
    return InRange(row) ? m_rows[row].format : nullptr;
}
QToolButton* CSignalChartSelectLabel::EditButton(int row) const {
    return InRange(row) ? m_rows[row].edit : nullptr;
}

// The list must have room for kMaxInputs entries, as all of them are reset first. A count of 0 is
// a normal answer, for example for an offline sender whose model has no fixed inputs.
void CSignalChartSelectLabel::GetVideoInputInfo(int& count, SSignalPosInfo* list, int s) {
    count = 0;
    for (int k = 0; k < kMaxInputs; ++k) list[k] = SSignalPosInfo();
    if (!g_pSenderLogic) return;
    // Tested before the online state: these models list their inputs even when offline.
    if (FixedInputs(g_pSenderLogic->GetSenderTypeValue(s), count, list)) return;
    const bool online = g_pSenderLogic->IsSenderOnline(s);
    if (g_pSenderLogic->IsSenderZ() && online) {
        unsigned char numbers[32] = {};
        int n = 0;
        if (g_pFeedstageLogic && g_pFeedstageLogic->GetInputNumberListForAll(s, numbers, n)) {
            // The logic reports into a buffer of 32.
            n = qBound(0, n, 32);
            // This path knows only the type number, so the slot and index of the entry keep their
            // defaults.
            for (int k = 0; k < n; ++k) list[k].sourceType = numbers[k];
            count = n;
        }
        return;
    }
    if (!g_pSenderLogic->IsProcessorV() || !online || !g_pFeedstageLogic) return;
    std::vector<SSignalPosInfo> positions;
    g_pFeedstageLogic->GetProcessorInputNumberList(s, positions);
    for (const SSignalPosInfo& p : positions) {
        // Source type 37 is left out on every board, type 32 only on board type 45. The skip comes
        // before the room check, so entries left out take no place in the table.
        if ((p.boardType == 45 && p.sourceType == 32) || p.sourceType == 37) continue;
        if (count == kMaxInputs) break;  // the table has room for 50
        list[count++] = p;
    }
}

QString CSignalChartSelectLabel::InputName(int s, const SSignalPosInfo& in, bool processorV) {
    // A processor input needs slot and index for its name, as several inputs may share a type;
    // other senders are named by type alone.
    if (!g_pFeedstageLogic) return QString();
    return processorV ? g_pFeedstageLogic->GetProcessorInputTypeName(s, in.slotNum, in.sourceIndex,
                                                                     in.sourceType, true, true)
                      : g_pFeedstageLogic->GetVideoInputString(s, in.sourceType);
}

void CSignalChartSelectLabel::RefreshLabel(int s) {
    for (int k = 0; k < kMaxInputs; ++k) {
        m_pos[k] = SSignalPosInfo();
        m_bEnable[k] = m_bFormat[k] = false;
        m_format[k] = kDefaultFormat;
    }
    // The index must be set before InitData, which reads it, and InitData must set the count and
    // flags before ReSetControl builds rows from them.
    m_senderIndex = s;
    InitData();
    ReSetControl();
}

void CSignalChartSelectLabel::InitData() {
    CMonitorInterfaceData settings;
    CMonitorDetectData detect;
    if (g_pMonitorData) {
        g_pMonitorData->GetInterfaceData(settings);
        g_pMonitorData->GetDetectData(detect);
    }
    InputVideoArray stored;
    int storedType = 0;
    // Collects the entries of this sender and the first non-zero model type among them, which is
    // compared with the detected model below.
    for (const SInputSignalSetting& e : settings.GetSenderSetting()->allInputVideos) {
        if (e.senderIndex != m_senderIndex) continue;
        stored << e;
        if (storedType == 0 && e.senderType != 0) storedType = e.senderType;
    }
    const uint32_t id =
        g_pRuntimeData ? g_pRuntimeData->GetSenderIDbyIndex(m_senderIndex, detect.IsStarLink()) : 0;
    // Entries of another model than the one detected start unmonitored.
    if (const SDetectSenderData* found = detect.GetSenderData(id))
        if (found->type != storedType) stored.clear();
    m_bProcessorV = g_pSenderLogic && g_pSenderLogic->IsProcessorV();
    GetVideoInputInfo(m_count, m_pos, m_senderIndex);
    for (int r = 0; r < m_count; ++r) {
        const SSignalPosInfo& in = m_pos[r];
        for (const SInputSignalSetting& e : stored) {
            // The stored type is compared with the low byte of the source type. On a processor the
            // slot and index must agree as well, or two inputs of one type would share a setting.
            const bool match = m_bProcessorV
                                   ? e.signalType == uint8_t(in.sourceType) &&
                                         e.slotNum == in.slotNum && e.sourceIndex == in.sourceIndex
                                   : e.signalType == uint8_t(in.sourceType);
            if (!match) continue;
            // The mere presence of a stored entry means monitored; there is no separate flag for
            // it. The first match wins and later duplicates are ignored.
            m_bEnable[r] = true;
            m_bFormat[r] = e.bFormat;
            m_format[r] = MakeFormatText(e.width, e.height, e.frequency);
            break;
        }
    }
}

void CSignalChartSelectLabel::ShowFormat(int r) {
    SRow& row = m_rows[r];
    // The format text needs both switches on. The button depends on the format flag alone, so a
    // caller that turns monitoring off has to clear that flag first.
    const bool both = m_bEnable[r] && m_bFormat[r];
    row.cells[3]->setText(both ? m_format[r] : QString());
    row.edit->setVisible(m_bFormat[r]);
}

void CSignalChartSelectLabel::ReSetControl() {
    // The headers are reused, so they are taken out before the old layout goes and get their
    // parent back on either path below.
    for (CCustomLabel* h : m_pHeaders) h->setParent(nullptr);
    delete layout();
    for (SRow& row : m_rows) {
        for (CCustomLabel*& c : row.cells) {
            // The two switches and the edit button are children of the cells and go with them.
            // They must not be deleted again; resetting the row just drops their pointers.
            delete c;
            c = nullptr;
        }
        row = SRow();
    }
    if (m_count == 0) {
        // Nothing to show; the headers come back with the next rows.
        for (CCustomLabel* h : m_pHeaders) {
            h->setParent(this);
            h->hide();
        }
        return;
    }
    // One line more than there are inputs, for the header: 2 inputs give 30 * 2 + 30 = 90.
    setFixedHeight(kRowHeight * m_count + kRowHeight);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int r = 0; r <= m_count; ++r) grid->setRowMinimumHeight(r, kRowHeight);
    // Adds up to the fixed width of 610. The offsets of the switches and the edit button below are
    // set by hand for these columns, so they move along with any change.
    const int widths[] = {100, 140, 140, 230};
    for (int c = 0; c < 4; ++c) {
        grid->setColumnMinimumWidth(c, widths[c]);
        grid->addWidget(m_pHeaders[c], 0, c);
        m_pHeaders[c]->show();
    }
    const QString cellStyle = GetFontStyleSheet(kCellStyle, "QLabel", 12);
    for (int r = 0; r < m_count; ++r) {
        SRow& row = m_rows[r];
        for (int c = 0; c < 4; ++c) {
            row.cells[c] = new CCustomLabel(this);
            row.cells[c]->setFixedHeight(kRowHeight);
            row.cells[c]->setAlignment(Qt::AlignCenter);
            row.cells[c]->setStyleSheet(cellStyle);
            // Grid row 0 holds the headers, so input r sits in grid row r + 1 while m_rows and the
            // getters use r.
            grid->addWidget(row.cells[c], r + 1, c);
        }
        row.cells[0]->setText(InputName(m_senderIndex, m_pos[r], m_bProcessorV));
        row.monitor = new CCustomSwitchButton(row.cells[1]);
        row.monitor->move(52, 5);
        row.monitor->raise();
        row.monitor->setOpen(m_bEnable[r], false);
        // The row number is captured by value because the loop variable is gone when the signal
        // arrives. The connection ends with the switch at the next rebuild.
        connect(row.monitor, &CCustomSwitchButton::checked, this,
                [this, r] { BEnableCheckChange(r); });
        row.format = new CCustomSwitchButton(row.cells[2]);
        row.format->move(52, 5);
        row.format->raise();
        // Format checking is offered only for a monitored input.
        row.format->setVisible(m_bEnable[r]);
        row.format->setOpen(m_bEnable[r] && m_bFormat[r], false);
        connect(row.format, &CCustomSwitchButton::checked, this,
                [this, r] { BFormatCheckChange(r); });
        row.edit = new QToolButton(row.cells[3]);
        row.edit->setFixedSize(14, 14);
        row.edit->move(198, 8);
        row.edit->raise();
        row.edit->setStyleSheet(GetFontStyleSheet(kEditStyle, "QToolButton", 12));
        connect(row.edit, &QToolButton::clicked, this, [this, r] { OpenSignalSetDlg(r); });
        const bool both = m_bEnable[r] && m_bFormat[r];
        row.cells[3]->setText(both ? m_format[r] : QString());
        row.edit->setVisible(both);
    }
}

void CSignalChartSelectLabel::BEnableCheckChange(int r) {
    if (!InRange(r) || !m_rows[r].monitor) return;
    SRow& row = m_rows[r];
    // The array holds the state and the switch follows it, so each signal counts as one flip.
    m_bEnable[r] = !m_bEnable[r];
    row.monitor->setOpen(m_bEnable[r], true);
    row.format->setVisible(m_bEnable[r]);
    // An input that is not monitored cannot have its format checked. Turning it on again starts
    // with the format check off, but m_format still holds the format chosen before.
    if (!m_bEnable[r]) {
        row.format->setOpen(false, true);
        m_bFormat[r] = false;
    }
    ShowFormat(r);
}

void CSignalChartSelectLabel::BFormatCheckChange(int r) {
    if (!InRange(r) || !m_rows[r].format) return;
    m_bFormat[r] = !m_bFormat[r];
    m_rows[r].format->setOpen(m_bFormat[r], true);
    // Called after the flag has changed, since the text and the button are derived from it.
    ShowFormat(r);
}

void CSignalChartSelectLabel::OpenSignalSetDlg(int r) {
    if (!InRange(r) || !m_rows[r].cells[3]) return;
    // The dialog works on a copy, so the row keeps its old format when the call returns false.
    QString format = m_format[r];
    if (!RunSignalSetDlg(m_senderIndex, this, format, m_pos[r])) return;
    m_format[r] = format;
    m_rows[r].cells[3]->setText(format);
}
