/*
 * Draws the side panel's column of picture labels and keeps it in step with the monitoring state.
 * A label's position is the key to everything: one table maps it to a picture and a render type,
 * and the refresh code addresses labels by the same numbers. A refresh takes the settings and
 * warnings from the global monitor data, sets visibility, alarms and tooltips, then makes sure the
 * render type in use belongs to a visible label. A click, or that last step, stores a new render
 * type in the shared monitoring module and asks the host to refresh.
 */
#include "MonitorSidePanelDlg.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <cmath>

#include "ConfigData.h"
#include "CustomFont.h"
#include "ModuleDataMonitoring.h"
#include "Monitor/MonitorData.h"
#include "MonitoringGlobal.h"
#include "MultiLabel.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "StyleSheetDefine.h"

using namespace monitoring;

namespace {
// Positions of the divider lines; both must be rows without a picture in kPositions.
constexpr int kSeparators[] = {0, 3};
constexpr int kTitleHeight = 24;
constexpr int kPanelWidth = 65;  // the width the page gives the panel
constexpr int kPictureHeight = 34;

// Per position: the render type a click chooses (-1: none) and the picture.
struct SPosition {
    int renderType;
    const char* picture;
};
// The row index is the label position, and literal positions such as 8 or 14 are used throughout
// the refresh code and in kSelectOrder. Inserting or moving a row means changing all of them.
constexpr SPosition kPositions[CMonitorSidePanelDlg::kLabelCount] = {
    {-1, nullptr},
    {-1, nullptr},
    {ert_Feedstage, "VideoMonitor"},
    {-1, nullptr},
    {-1, nullptr},
    {ert_Receiver, "ReceiverAll"},
    {ert_RcvTemperature, "Temperature"},
    {ert_RcvHumidity, "Humidity"},
    {ert_RcvCableError, "CableWarning"},
    {ert_RcvSmoke, "Smog"},
    {ert_RcvFan, "Fan"},
    {ert_RcvCabinetDoor, "CabinetDoor"},
    {ert_RcvCableDetection, "CableDetecter"},
    {ert_RcvPower, "Power"},
    {ert_RcvVoltage, "Voltage"},
};
// The order in which a visible picture takes over the selection.
constexpr int kSelectOrder[] = {2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

// Positions without a render type of their own, the dividers and titles, fall back to temperature,
// as do positions out of range.
ERenderType RenderTypeOf(int position) {
    if (position < 2 || position >= CMonitorSidePanelDlg::kLabelCount ||
        kPositions[position].renderType < 0)
        return ert_RcvTemperature;
    return ERenderType(kPositions[position].renderType);
}

// Reverse lookup of RenderTypeOf. The range check has to come before the search: a render type of
// -1 would otherwise match the divider at position 0, whereas now it becomes temperature and gives
// 6. A type in range that has no row also gives 6.
int PositionOf(int renderType) {
    if (renderType < 0 || renderType > ert_RcvVoltage) renderType = ert_RcvTemperature;
    for (int p = 0; p < CMonitorSidePanelDlg::kLabelCount; ++p)
        if (kPositions[p].renderType == renderType) return p;
    return 6;
}

QPixmap SvgPixmap(const QString& path) {
    QSvgRenderer svg(path);
    // A picture that fails to load has no valid default size; one transparent pixel then stands
    // in, because a painter cannot work on an empty pixmap.
    QPixmap pixmap(svg.defaultSize().isValid() ? svg.defaultSize() : QSize(1, 1));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    svg.render(&painter);
    return pixmap;
}
}  // namespace

// The labels must exist before the state is set, since SetControlState uses them without a null
// check.
CMonitorSidePanelDlg::CMonitorSidePanelDlg(QWidget* parent) : QWidget(parent) {
    monitoring::SetBackground(this, QColor(40, 40, 40));
    InitControl();
    SetControlState();
}

// Gives an empty string for positions without a picture. For example, kind 9 with normal false
// gives ":/Monitor/SidePanel/SmogWarning.svg".
QString CMonitorSidePanelDlg::GetPixmapPath(int kind, bool normal) const {
    if (kind < 0 || kind >= kLabelCount || !kPositions[kind].picture) return QString();
    return QString(":/Monitor/SidePanel/") + kPositions[kind].picture +
           (normal ? "Normal.svg" : "Warning.svg");
}

void CMonitorSidePanelDlg::InitControl() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 0);
    column->setSpacing(2);
    const QString style = GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12);
    for (int p = 0; p < kLabelCount; ++p) {
        CMultiLabel* label = nullptr;
        if (p == 1) {
            label =
                new CMultiLabel(QCoreApplication::translate("CMonitorSidePanelDlg", "主控"), this);
        } else if (p == 4) {
            label = new CMultiLabel(QCoreApplication::translate("CMonitorSidePanelDlg", "接收卡"),
                                    this);
        } else {
            label = new CMultiLabel(this);
        }
        label->setStyleSheet(style);
        label->setAlignment(Qt::AlignCenter);
        if (p == kSeparators[0] || p == kSeparators[1]) {
            label->setPixmap(SvgPixmap(":/Monitor/SpliteLine/Horizontal.svg"));
            label->setScaledContents(true);
        } else if (p == 1 || p == 4) {
            // A title longer than the panel is wide (a translation) wraps
            // onto a second line and the label grows to hold it.
            label->ensurePolished();
            // Polishing comes first so that the metrics use the style sheet's font. The 1000 only
            // leaves room for wrapping: text 17 pixels high gives 21 and stays at the minimum of
            // 24, while 34 pixels gives 38.
            const QRect lines = label->fontMetrics().boundingRect(
                QRect(0, 0, kPanelWidth, 1000), Qt::AlignCenter | Qt::TextWordWrap,
                label->GetText());
            label->setFixedHeight(qMax(kTitleHeight, lines.height() + 4));
        } else {
            label->setFixedHeight(kPictureHeight);
            label->SetPixmap(GetPixmapPath(p, true), GetPixmapPath(p, false));
            // The position is captured by value because the loop variable is gone by the time of a
            // click. Dividers and titles are not connected.
            connect(label, &CMultiLabel::Selected, this, [this, p] { SelectChanged(p); });
        }
        m_labels[p] = label;
        column->addWidget(label);
    }
    // Takes up the spare height, so the remaining labels stay together at the top when others are
    // hidden.
    column->addStretch();
}

CMultiLabel* CMonitorSidePanelDlg::GetLabel(int position) const {
    return position >= 0 && position < kLabelCount ? m_labels[position] : nullptr;
}

void CMonitorSidePanelDlg::RefreshWindow() {
    ++m_refreshCount;
    m_refreshStamp = NextRefreshStamp();
    SetControlState();
}

// Runs in a fixed order: visibility and alarms first, then timers, tooltips and selection, because
// the timers and the selection depend on which labels are hidden. If any global is missing, the
// labels stay as they are until a later refresh.
void CMonitorSidePanelDlg::SetControlState() {
    if (!g_pMonitorData || !g_pProjectData || !g_pRuntimeData) return;
    CMonitorDetectData detect;
    CMonitorWarningData warnings;
    CMonitorInterfaceData settings;
    g_pMonitorData->GetDetectData(detect);
    g_pMonitorData->GetWarningData(warnings);
    g_pMonitorData->GetInterfaceData(settings);
    const SSenderSetting& sender = *settings.GetSenderSetting();
    const SLineSetting& line = *settings.GetLineSetting();
    const SRecevierSetting& rcv = *settings.GetReceiverSetting();

    const int cur = g_pProjectData->GetCurSenderIndex();
    const uint32_t own = g_pRuntimeData->GetSenderIDbyIndex(cur, detect.IsStarLink());
    for (int p : {0, 1, 2}) m_labels[p]->setVisible(sender.bMonitorInputSignal);
    if (sender.bMonitorInputSignal) m_labels[2]->SetWarning(warnings.HasSenderSignalWarning(own));

    // A sender whose port 0 backs up another shows the source's card alarms.
    uint32_t id = own;
    // Only the card alarms switch to the other sender. If sender 1 backs up sender 0 on port 0,
    // position 2 still reports sender 1, while the cable and card labels report sender 0.
    int other = -1, otherPort = -1;
    bool isBackup = false;
    if (g_pProjectData->MatchSrcBackup(cur, 0, other, otherPort, isBackup) && isBackup &&
        other != cur)
        id = g_pRuntimeData->GetSenderIDbyIndex(other, detect.IsStarLink());

    m_labels[8]->setVisible(line.bMonitorCableError);
    if (line.bMonitorCableError) m_labels[8]->SetWarning(warnings.HasSenderRcvWarning(id, 0x40));

    const bool power = rcv.bMonitorPower1 || rcv.bMonitorPower2 || rcv.bMonitorPower3 ||
                       rcv.bMonitorPower4 || rcv.bMonitorPower5;
    const bool voltage = rcv.bMonitorVoltage1 || rcv.bMonitorVoltage2 || rcv.bMonitorVoltage3 ||
                         rcv.bMonitorVoltage4;
    // With every card check off, the divider and title of the card section disappear together with
    // its pictures.
    const bool anyCard = rcv.bMonitorTemperature || rcv.bMonitorHumidity ||
                         line.bMonitorCableError || rcv.bMonitorSmog || rcv.bMonitorFan ||
                         rcv.bMonitorCabinetDoor || power || voltage || rcv.bCableDetection;
    if (!anyCard) {
        for (int p = 3; p < kLabelCount; ++p) m_labels[p]->hide();
    } else {
        const struct {
            int position;
            bool on;
            uint32_t mask;  // 0: no alarm bit
        } rows[] = {
            {6, rcv.bMonitorTemperature, 0x2},
            {7, rcv.bMonitorHumidity, 0x4},
            {9, rcv.bMonitorSmog, 0x8},
            {10, rcv.bMonitorFan, 0},
            {11, rcv.bMonitorCabinetDoor, 0x20},
            {12, rcv.bCableDetection, 0x10000},
            {13, power, 0xF80},
            {14, voltage, 0xF000},
        };
        for (int p : {3, 4, 5}) m_labels[p]->show();
        m_labels[8]->setVisible(line.bMonitorCableError);
        // Asks for every alarm bit, including those whose own label is switched off, and for loop
        // backup warnings too.
        m_labels[5]->SetWarning(warnings.HasSenderRcvWarning(id, 0xFFFFFFFF) ||
                                warnings.HasSenderLoopBackupWarning(id));
        // The fan row has no mask, so only its visibility is set here.
        for (const auto& r : rows) {
            m_labels[r.position]->setVisible(r.on);
            if (r.on && r.mask)
                m_labels[r.position]->SetWarning(warnings.HasSenderRcvWarning(id, r.mask));
        }
    }
    // Tests isHidden rather than isVisible: before the panel itself is shown, isVisible is false
    // for every child.
    for (int p = 2; p < kLabelCount; ++p)
        if (!m_labels[p]->isHidden()) m_labels[p]->ActiveTimer();

    m_labels[2]->setToolTip(QCoreApplication::translate("CMonitorSidePanelDlg", "视频源监控"));
    m_labels[8]->setToolTip(QCoreApplication::translate("CMonitorSidePanelDlg", "网线误码监控"));
    m_labels[5]->setToolTip(
        QCoreApplication::translate("CMonitorSidePanelDlg", "查看所有报警信息"));
    if (g_pConfigData && g_pConfigData->IsEnableFahrenheit()) {
        // The threshold is kept in Celsius and converted for the text only: 61 becomes 141.8 and
        // is shown as 142.
        const long f = std::lround(rcv.temperatureValue * 1.8 + 32);
        m_labels[6]->setToolTip(
            QCoreApplication::translate("CMonitorSidePanelDlg", "检测到温度大于 %1 ℉ 时报警")
                .arg(f));
    } else {
        m_labels[6]->setToolTip(
            QCoreApplication::translate("CMonitorSidePanelDlg", "检测到温度大于 %1 ℃ 时报警")
                .arg(rcv.temperatureValue));
    }
    // The second percent sign has no digit after it, so arg leaves it in the text: 80 reads as
    // "80%".
    m_labels[7]->setToolTip(
        QCoreApplication::translate("CMonitorSidePanelDlg", "检测到湿度大于 %1% 时报警")
            .arg(rcv.humidityValue));
    m_labels[9]->setToolTip(QCoreApplication::translate("CMonitorSidePanelDlg", "烟雾监控"));
    m_labels[10]->setToolTip(QCoreApplication::translate("CMonitorSidePanelDlg", "风扇状态"));
    m_labels[11]->setToolTip(QCoreApplication::translate("CMonitorSidePanelDlg", "箱体门监控"));
    m_labels[12]->setToolTip(QCoreApplication::translate("CMonitorSidePanelDlg", "排线异常时报警"));
    m_labels[13]->setToolTip(QCoreApplication::translate("CMonitorSidePanelDlg", "电源监控"));
    QString volts = QCoreApplication::translate("CMonitorSidePanelDlg", "电压监控:");
    const struct {
        bool on;
        double min, max;
        // Only marked for translation here and translated in the loop below, so the context must
        // be the same in both places. The minimum fills %1 and the maximum %2.
        const char* text;
    } voltages[] = {
        {rcv.bMonitorVoltage1, rcv.voltage1Min, rcv.voltage1Max,
         QT_TRANSLATE_NOOP("CMonitorSidePanelDlg", "检测到外部电压1不在正常范围%1-%2V时报警")},
        {rcv.bMonitorVoltage2, rcv.voltage2Min, rcv.voltage2Max,
         QT_TRANSLATE_NOOP("CMonitorSidePanelDlg", "检测到外部电压2不在正常范围%1-%2V时报警")},
        {rcv.bMonitorVoltage3, rcv.voltage3Min, rcv.voltage3Max,
         QT_TRANSLATE_NOOP("CMonitorSidePanelDlg", "检测到外部电压3不在正常范围%1-%2V时报警")},
        {rcv.bMonitorVoltage4, rcv.voltage4Min, rcv.voltage4Max,
         QT_TRANSLATE_NOOP("CMonitorSidePanelDlg", "检测到接收卡电压不在正常范围%1-%2V时报警")},
    };
    for (const auto& v : voltages)
        if (v.on)
            volts +=
                "\r\n" +
                QCoreApplication::translate("CMonitorSidePanelDlg", v.text).arg(v.min).arg(v.max);
    m_labels[14]->setToolTip(volts);

    // The current render type is kept as long as its label is showing.
    const int chosen =
        PositionOf(CModuleDataMonitoring::m_instance->GetCurrentMonitorShow().rendType);
    if (!m_labels[chosen]->isHidden()) {
        m_labels[chosen]->SetSelected(true);
        return;
    }
    // Otherwise the first visible label in kSelectOrder takes over. If temperature is switched off
    // while selected, with humidity on and the video source check off, position 2 is hidden and 5
    // is chosen, not 7. With no picture visible, the render type stays unchanged.
    for (int p : kSelectOrder) {
        if (!m_labels[p]->isHidden()) {
            SelectChanged(p);
            return;
        }
    }
}

// Serves both clicks and the fallback in SetControlState. Choosing the type already in use returns
// early and causes no host refresh.
void CMonitorSidePanelDlg::SelectChanged(int position) {
    const ERenderType type = RenderTypeOf(position);
    // The whole setting is read, changed in one field and written back, so its other fields
    // survive. It is stored before HostRefresh so that code run by the refresh finds the new type.
    SMonitorShow show = CModuleDataMonitoring::m_instance->GetCurrentMonitorShow();
    if (type == show.rendType) return;
    for (int p = 0; p < kLabelCount; ++p) m_labels[p]->SetSelected(p == position);
    show.rendType = type;
    CModuleDataMonitoring::m_instance->SetCurrentMonitorShow(show);
    HostRefresh(0x5000);
}
