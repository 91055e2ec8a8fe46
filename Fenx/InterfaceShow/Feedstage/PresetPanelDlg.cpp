/*
 * Shows a grid of up to 128 preset scenes for one sender, or for the senders in m_senders
 * together, and loads the chosen scene onto the devices. RefreshWindow re-reads the senders and
 * rebuilds m_valid, m_nSelected and the captions, on which the enabled state of the buttons rests.
 * A load starts from a scene click when IsSenderZ holds, or from the load button through
 * LoadPreset; both let pending page sends finish first and read the senders back afterwards.
 * LoadPreset leaves the sending to a detached worker that reports only through two process-wide
 * atomics.
 */
#include "PresetPanelDlg.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <thread>

#include "BesideBar.h"
#include "ConfigData.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "CustomScrollArea.h"
#include "CustomSwitchButton.h"
#include "FeedstageDefine.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"
#include "PageDetect.h"
#include "PresetSceneManagerDlg.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "StyleSheetDefine.h"

using namespace feedstage;

namespace {
// Number of scene buttons, and the bound of the loops over m_buttons and m_valid; with 8 columns
// it makes 16 rows.
constexpr int kScenes = 128;
// Upper limit of senders passed to one LoadPresetParam call; further senders are dropped from the
// list.
constexpr int kMaxLoadSenders = 255;
// The one sender type for which Usable looks at the bypass state.
constexpr uint32_t kYallorin = 0x20017;
const char* const kManagerStyle =
    "QToolButton:enabled{background:transparent; "
    "image:url(:/Feedstage/PresetManager/PresetManager/Normal.svg);color:white; border:0px; "
    "border-radius:2px;}QToolButton:!enabled{background:transparent; "
    "image:url(:/Feedstage/PresetManager/PresetManager/Disable.svg);color:white; border:0px; "
    "border-radius:2px;}QToolButton:hover{background:rgb(82,82,82);}";
const char* const kSceneStyle =
    "QPushButton{ min-height: 30px; color:white; border-radius: 0px; text-align:center; "
    "background-color:rgb(58,58,58)}QPushButton:hover{background-color:rgb(94,94,94)}QPushButton:"
    "pressed{"
    "background-color:rgb(116,116,116);}QPushButton:checked:enabled{background-color:rgb(62,104,"
    "157);}"
    "QPushButton:disabled{ color:rgb(120,120,120);}QToolTip{color:white;}";
}  // namespace

// Progress shared by LoadWorker and the waiting loop in LoadPreset: 0 when idle, 98 while the
// worker runs, 100 when it is done. It is one value for the whole process, not one per panel.
std::atomic<int>& CPresetPanelDlg::ProgressValue() {
    static std::atomic<int> value{0};
    return value;
}

namespace {
// Windows the page still hands to the devices go first: sent after a load
// they would undo the scene. The load's bar shows meanwhile and user input
// waits. False when the panel went meanwhile.
bool AwaitPageSends(const QPointer<CPresetPanelDlg>& panel,
                    const QPointer<CCustomProgressbar>& bar) {
    // Ensures the bar gets its first value once, and only if there is something to wait for.
    bool shown = false;
    while (g_pModuleDataFeedstage && g_pModuleDataFeedstage->IsSendingData()) {
        if (!shown && bar) {
            bar->SetValue(1);
            shown = true;
        }
        // Excluding user input keeps a second click from starting another load during the wait;
        // such events stay queued. Other events still run and may destroy the panel, which is why
        // the callers pass QPointers and test the answer before touching a member.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        SleepMs(1);
    }
    return !panel.isNull();
}
}  // namespace

// Error code of the last worker load, 0 for success. LoadWorker writes it before it sets the
// progress to 100, so a reader that has seen 100 gets the code of that load.
std::atomic<uint32_t>& CPresetPanelDlg::LoadResult() {
    static std::atomic<uint32_t> value{0};
    return value;
}

// Translates a button index into the scene number used with the device. Without support for more
// than 16 scenes the index is the number; otherwise the logic looks it up, and a negative answer
// becomes 128, one past the last button index of 127.
int CPresetPanelDlg::SceneIndexToID(int sender, int index) {
    if (g_pSenderLogic && g_pFeedstageLogic && g_pSenderLogic->IsSupportMoreThan16Scenes(sender)) {
        const int number = g_pFeedstageLogic->GetPresetSceneNumber(sender, index);
        return number < 0 ? 128 : number;
    }
    return index;
}

// The controls must exist before RefreshWindow runs, since it uses the buttons without testing
// them.
CPresetPanelDlg::CPresetPanelDlg(QWidget* parent) : QWidget(parent) {
    FillBackground(this, QColor(42, 42, 42));
    ReadSender();
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->GetOnlineSelSenderIndex(m_senders);
    InitControl();
    SetControlConnect();
    RefreshWindow();
}

// Without module data the sender becomes -1, which RefreshWindow and PresetManager test for before
// acting on it.
void CPresetPanelDlg::ReadSender() {
    m_nSender = g_pModuleDataFeedstage ? g_pModuleDataFeedstage->GetPresetViewSelSender() : -1;
}

bool CPresetPanelDlg::Demo() const {
    return g_pProjectData && g_pProjectData->GetDemoModeEnable();
}

bool CPresetPanelDlg::Locked() const {
    return g_pConfigData && g_pRuntimeData &&
           g_pConfigData->IsInterfaceLocked(g_pRuntimeData->GetCurInterfaceDlg());
}

// A sender of type kYallorin is refused while it is in bypass; other types pass whatever their
// bypass state. Without the sender logic nothing is usable.
bool CPresetPanelDlg::Usable(int sender) const {
    if (!g_pSenderLogic) return false;
    return g_pSenderLogic->GetSenderTypeValue(sender) != kYallorin ||
           !g_pSenderLogic->IsSenderByPass(sender);
}

void CPresetPanelDlg::InitControl() {
    m_pManager = new QToolButton(this);
    m_pManager->setFixedSize(24, 24);
    m_pManager->setStyleSheet(GetFontStyleSheet(kManagerStyle, "QToolButton", 12));
    m_pManager->setToolTip(tr("预置场景管理"));
    m_pLoad = new QPushButton(tr("加载预置"), this);
    m_pLoad->setFixedSize(89, 24);
    m_pLoad->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    m_pSwitch = new CCustomSwitchButton(this);
    m_pLabel = new CCustomLabel(tr("同时加载预置(不同主控加载自身对应序号的预置参数)"), this);
    m_pLabel->setFixedHeight(20);
    m_pLabel->setMinimumWidth(800);
    m_pLabel->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(m_pManager);
    row->addWidget(m_pLoad);
    row->addWidget(m_pSwitch);
    row->addWidget(m_pLabel);
    row->addStretch();

    m_pScroll = new CCustomScrollArea(this);
    m_pScroll->setWidgetResizable(true);
    m_pScroll->verticalScrollBar()->setStyleSheet(g_scrollBarVer);
    m_pScroll->horizontalScrollBar()->setStyleSheet(g_scrollBarHor);
    auto* content = new QWidget(m_pScroll);
    content->setMinimumWidth(800);
    content->setStyleSheet(GetFontStyleSheet(g_widgetNoFrameStyle, "QWidget", 12));
    m_pGrid = new QGridLayout(content);
    m_pGrid->setContentsMargins(5, 15, 5, 15);
    m_pGrid->setSpacing(1);
    for (int c = 0; c < 8; ++c) m_pGrid->setColumnStretch(c, 1);
    m_pGroup = new QButtonGroup(this);
    // Exclusive checking takes effect only while the buttons are checkable, which ChangeBtnStyle
    // decides by the device kind.
    m_pGroup->setExclusive(true);
    for (int i = 0; i < kScenes; ++i) {
        auto* b = new QPushButton(content);
        b->setMaximumWidth(300);
        b->setFixedHeight(30);
        b->setStyleSheet(GetFontStyleSheet(kSceneStyle, "QPushButton", 12));
        // Fills the grid row by row: index 17 lands in row 2, column 1. The same index is the
        // group id and the position in m_buttons, so the three must stay in step.
        m_pGrid->addWidget(b, i / 8, i % 8);
        m_pGroup->addButton(b, i);
        m_buttons << b;
    }
    m_pScroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 10, 20, 10);
    outer->setSpacing(10);
    outer->addLayout(row);
    outer->addWidget(m_pScroll);
}

void CPresetPanelDlg::SetControlConnect() {
    connect(m_pManager, &QToolButton::clicked, this, &CPresetPanelDlg::PresetManager);
    connect(m_pLoad, &QPushButton::clicked, this, &CPresetPanelDlg::LoadPreset);
    // The signal's own state is ignored; the handler flips m_bTogether and sets the switch from
    // it.
    connect(m_pSwitch, &CCustomSwitchButton::checked, this,
            [this](bool) { OnTogetherButtonChecked(); });
    for (int i = 0; i < kScenes; ++i)
        connect(m_buttons[i], &QPushButton::clicked, this, [this, i] { OnPresetBtnClicked(i); });
}

// Recomputes which scenes can be chosen. In demo mode, when locked or without the logic every
// entry stays false and the selection is kept; after a full pass that finds no valid scene the
// selection is cleared to -1.
void CPresetPanelDlg::CalcPresetValid() {
    std::fill(std::begin(m_valid), std::end(m_valid), false);
    if (Demo() || Locked() || !g_pFeedstageLogic) return;
    bool any = false;
    for (int i = 0; i < kScenes; ++i) {
        if (m_bTogether) {
            if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->GetOnlineSelSenderIndex(m_senders);
            // Together, one online sender holding the scene is enough: if only the second of three
            // has scene index 4, m_valid[4] is true. The index is translated per sender because
            // the numbers may differ between them.
            for (int s : m_senders) {
                if (g_pSenderLogic && g_pSenderLogic->IsSenderOnline(s) &&
                    g_pFeedstageLogic->IsPresetValid(s, SceneIndexToID(s, i))) {
                    m_valid[i] = true;
                    break;
                }
            }
        } else {
            m_valid[i] = g_pFeedstageLogic->IsPresetValid(m_nSender, SceneIndexToID(m_nSender, i));
        }
        any = any || m_valid[i];
    }
    if (!any) m_nSelected = -1;
}

// Validity comes first, because it decides both the enabled state and whether m_nSelected
// survives. Devices other than processors get plain, uncheckable buttons and no automatic
// selection.
void CPresetPanelDlg::ChangeBtnStyle() {
    CalcPresetValid();
    const bool processor = g_pSenderLogic && g_pSenderLogic->IsProcessorV();
    for (int i = 0; i < kScenes; ++i) {
        m_buttons[i]->setEnabled(m_valid[i]);
        m_buttons[i]->setCheckable(processor);
    }
    ChangeBtnText();
    if (!processor) return;
    if (m_nSelected >= 0) {
        m_buttons[m_nSelected]->setChecked(true);
        return;
    }
    // With no selection the lowest valid index is taken: if only 3 and 5 are valid, m_nSelected
    // becomes 3. If none is valid it stays -1.
    for (int i = 0; i < kScenes; ++i)
        if (m_valid[i]) {
            m_nSelected = i;
            break;
        }
}

void CPresetPanelDlg::ChangeBtnText() {
    if (!g_pSenderLogic || !g_pFeedstageLogic) return;
    // Senders can name the same scene differently, so the button shows a neutral numbered title
    // and the tooltip lists the name for each online sender, marking those where the scene is
    // invalid.
    if (m_bTogether) {
        for (int i = 0; i < kScenes; ++i) {
            const QString title = tr("预置场景 %1").arg(i + 1);
            QString tip = title;
            for (int s : m_senders) {
                if (!g_pSenderLogic->IsSenderOnline(s)) continue;
                const int number = SceneIndexToID(s, i);
                tip += "\r\n" + tr("主控 %1：").arg(s + 1) +
                       g_pSenderLogic->GetSenderPresetName(s, number, true, i);
                if (!g_pFeedstageLogic->IsPresetValid(s, number)) tip += " (" + tr("无效") + ")";
            }
            m_buttons[i]->setText(title);
            m_buttons[i]->setToolTip(tip);
        }
        return;
    }
    const bool online = g_pSenderLogic->IsSenderOnline(m_nSender);
    for (int i = 0; i < kScenes; ++i) {
        QPushButton* b = m_buttons[i];
        if (!online) {
            b->setText(tr("空"));
            b->setToolTip(tr("空"));
            continue;
        }
        const QString name =
            g_pSenderLogic->GetSenderPresetName(m_nSender, SceneIndexToID(m_nSender, i), true, i);
        b->setToolTip(name);
        // The caption is shortened in the middle to the button width less 50 pixels, so a 150
        // pixel button leaves 100 for text. The tooltip keeps the full name.
        b->setText(fontMetrics().elidedText(name, Qt::ElideMiddle, b->width() - 50));
    }
}

// Brings the whole panel in line with the current senders, lock and demo state. The order matters:
// m_senders and m_nSender are read before ChangeBtnStyle uses them, and the load button comes last
// because it needs the fresh m_valid and m_nSelected.
void CPresetPanelDlg::RefreshWindow() {
    const bool locked = Locked();
    const bool demo = Demo();
    m_pSwitch->setOpen(m_bTogether, true);
    m_pSwitch->setEnable(!locked && !demo);
    m_pLabel->setEnabled(!demo);
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->GetOnlineSelSenderIndex(m_senders);
    const bool any = !m_senders.isEmpty();
    const bool processor = g_pSenderLogic && g_pSenderLogic->IsProcessorV();
    m_pManager->setVisible(processor && any);
    m_pLoad->setVisible(processor && any);
    m_pSwitch->setVisible(any);
    m_pLabel->setVisible(any);
    m_pScroll->setVisible(any);
    // With no sender in the list everything is hidden, so the remaining states need no update.
    if (!any) return;
    ReadSender();
    m_pManager->setEnabled(!m_bTogether && !demo && !locked && m_nSender >= 0 && Usable(m_nSender));
    const bool many = g_pSenderLogic && g_pSenderLogic->IsSupportMoreThan16Scenes(m_nSender);
    // Senders limited to 16 scenes see only the first two rows; the other buttons are hidden, not
    // removed, so indexes stay the same.
    for (int i = 16; i < kScenes; ++i) m_buttons[i]->setVisible(many);
    m_pScroll->setVerticalScrollBarPolicy(many ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    ChangeBtnStyle();
    // Zeroed so that a missing logic object counts as no running cycle. While a scene cycle is on,
    // manual loading is disabled.
    SVSceneCycleInfo cycle = {};
    if (g_pFeedstageLogic) g_pFeedstageLogic->GetSceneCycleInfo(m_nSender, cycle);
    // The test for m_nSelected >= 0 must stand before m_valid[m_nSelected]; it keeps -1 from being
    // used as an index.
    m_pLoad->setEnabled(m_nSelected >= 0 && !locked && !cycle.bCycleOn && m_valid[m_nSelected] &&
                        Usable(m_nSender));
}

void CPresetPanelDlg::resizeEvent(QResizeEvent* event) {
    // The shortened captions depend on the button width, so they are computed again on a resize.
    ChangeBtnText();
    QWidget::resizeEvent(event);
}

void CPresetPanelDlg::OnTogetherButtonChecked() {
    m_bTogether = !m_bTogether;
    m_pSwitch->setOpen(m_bTogether, true);
    m_pManager->setEnabled(!m_bTogether && Usable(m_nSender));
    if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->SetLoadPresetSync(m_bTogether);
    ChangeBtnStyle();
}

// Selects a scene and, when IsSenderZ holds, loads it at once; for other devices the load waits
// for the load button. A click on the scene already selected does nothing.
void CPresetPanelDlg::OnPresetBtnClicked(int index) {
    if (index == m_nSelected || index < 0 || index >= kScenes) return;
    // Mutes the clicked handlers during the load, whose waits process events; they are released
    // again near the end.
    for (QPushButton* b : m_buttons) b->blockSignals(true);
    m_nSelected = index;
    CModuleDataFeedstage* md = g_pModuleDataFeedstage;
    if (md) md->SetPresetViewSelSceneIndex(index);
    const bool z = g_pSenderLogic && g_pSenderLogic->IsSenderZ();
    uint32_t rc = 0;
    if (z && g_pFeedstageLogic) {
        // The load waits for the devices to settle (a second and the longest
        // fade): it runs beside a bar, on what the click chose.
        const bool together = m_bTogether;
        // The list is a local copy, so later changes of m_senders or the loss of the panel do not
        // affect the running load.
        std::vector<int> ids;
        if (together) {
            ids.assign(m_senders.begin(), m_senders.end());
            if (ids.size() > size_t(kMaxLoadSenders)) ids.resize(kMaxLoadSenders);
        } else {
            ids.push_back(m_nSender);
        }
        std::vector<int> numbers(ids.size(), SceneIndexToID(m_nSender, index));
        const QPointer<CPresetPanelDlg> self(this);
        const QPointer<CCustomProgressbar> bar = new CCustomProgressbar(this, false);
        bar->setLabelText(tr("加载预置..."));
        if (!AwaitPageSends(self, bar)) return;
        RunBesideBar(bar, [&](const std::function<void(int)>& report) {
            report(0);
            rc = g_pFeedstageLogic->LoadPresetParam(ids.data(), static_cast<int>(ids.size()),
                                                    numbers.data());
            if (!together) SleepMs(100);
            report(50);
            return true;
        });
        // Read on a worker beside the same bar, taken into the project here.
        std::vector<SPageDetect> detects;
        for (int s : ids) detects.push_back(SPageDetect::One(s));
        DetectBesideBar(g_pSenderLogic, detects, self ? this : nullptr, bar);
        if (bar) {
            bar->End();
            delete bar.data();
        }
        // Works on locals and the module data only, so the layers are updated even if the panel
        // was destroyed meanwhile. The test of self must come before any member is touched again.
        if (md)
            for (int s : ids) md->UpdateSenderLayerInfos(s);
        if (!self) return;
    }
    if (md) md->SetCurSelectLayer(m_nSender, -1);
    HostRefresh(0xFFFFFFFF);
    for (QPushButton* b : m_buttons) b->blockSignals(false);
    if (rc != 0)
        CCustomMessageBox::information(
            this, tr("加载预置失败（错误码0x%1）。").arg(rc, 8, 16, QChar('0')));
}

// Runs on the detached thread and uses only the job, the logic objects and the atomics, never the
// panel, which may be gone before it ends.
void CPresetPanelDlg::LoadWorker(const SLoadJob& job) {
    std::atomic<int>& progress = ProgressValue();
    progress = 98;
    uint32_t rc = 0;
    if (g_pFeedstageLogic && g_pSenderLogic) {
        // The job is const while LoadPresetParam gets plain pointers from data(), hence the local
        // copies.
        std::vector<int> senders = job.senders;
        std::vector<int> numbers = job.numbers;
        rc = g_pFeedstageLogic->LoadPresetParam(senders.data(), static_cast<int>(senders.size()),
                                                numbers.data());
        SleepMs(200);
        // The read-back waits for the fade; it is taken into the project on
        // the GUI thread once this worker is done.
        if (!job.together && g_pSenderLogic->IsSenderOnline(job.sender)) {
            const int fading = g_pFeedstageLogic->GetSenderFadingTime(job.sender);
            // The 200 ms already slept count towards the fade: a fade of 1000 ms adds 800 more,
            // one of 200 or less adds nothing.
            if (g_pSenderLogic->IsSupportFadeSwitch(job.sender) && fading > 200)
                SleepMs(fading - 200);
        }
    }
    // The result has to be stored before the 100, since that value releases the waiting GUI loop,
    // which then reads the result.
    LoadResult() = rc;
    progress = 100;
}

// Lists the senders to read after a load: the whole job list when loading together, else the
// single sender if it is still online. An empty list makes LoadPreset skip the detection.
std::vector<int> CPresetPanelDlg::ReadBackAfterLoad(const SLoadJob& job) {
    if (!g_pSenderLogic) return {};
    if (job.together) return job.senders;
    if (g_pSenderLogic->IsSenderOnline(job.sender)) return {job.sender};
    return {};
}

// Loads the selected scene with the button, waiting on the GUI thread beside a bar while
// LoadWorker does the sending. After each wait the panel and the bar are reached only through
// QPointers.
void CPresetPanelDlg::LoadPreset() {
    if (m_nSelected < 0) return;
    const QPointer<CPresetPanelDlg> self(this);
    const QPointer<CCustomProgressbar> bar = new CCustomProgressbar(this, false);
    bar->setAttribute(Qt::WA_DeleteOnClose);
    bar->setLabelText(tr("加载预置..."));
    bar->setRange(0, 100);
    ReadSender();
    SLoadJob job;
    job.together = m_bTogether;
    job.sender = m_nSender;
    if (m_bTogether) {
        // Yallorin processors in bypass are left out.
        for (int s : m_senders)
            if (Usable(s) && job.senders.size() < size_t(kMaxLoadSenders)) job.senders.push_back(s);
    } else {
        job.senders.push_back(m_nSender);
    }
    // Built from the filtered list, so numbers[i] belongs to senders[i]; the two must keep equal
    // length and order.
    for (int s : job.senders) job.numbers.push_back(SceneIndexToID(s, m_nSelected));
    if (!AwaitPageSends(self, bar)) return;
    // The job is captured by value and this is not captured, so the thread owns all the data it
    // needs.
    std::thread([job] { LoadWorker(job); }).detach();
    int total = 600;
    for (int s : m_senders)
        total = std::max(total,
                         600 + (g_pFeedstageLogic ? g_pFeedstageLogic->GetSenderFadingTime(s) : 0));
    const int own = g_pFeedstageLogic ? g_pFeedstageLogic->GetSenderFadingTime(m_nSender) : 0;
    // Delay in milliseconds per bar step, spread over about 100 steps. With an own fade of 1000
    // and a longest fade of 1000, total is 1600 and step is 2600 / 100 = 26.
    const int step = (own + total) / 100;
    std::atomic<int>& progress = ProgressValue();
    int shown = 0;
    if (progress <= 99) {
        while (progress < 100) {
            SleepMs(1);
            // The bar's steps run events; the panel may go in one.
            if (bar && shown < progress && progress < 100) {
                SleepMs(step);
                bar->SetValue(++shown);
            }
        }
    }
    // Back to idle: a 100 left here could make the next load skip its wait before the new worker
    // has stored 98.
    progress = 0;
    // A load the devices refused is told once the bar is gone.
    const uint32_t rc = LoadResult().exchange(0);
    // The loaded senders read back beside the same bar, applied here.
    std::vector<SPageDetect> detects;
    for (int s : ReadBackAfterLoad(job)) {
        detects.push_back(SPageDetect::Special(s, static_cast<EnPrcVDetectFlag>(9)));
        detects.push_back(SPageDetect::Special(s, static_cast<EnPrcVDetectFlag>(7)));
        detects.push_back(SPageDetect::One(s));
    }
    if (!detects.empty()) DetectBesideBar(g_pSenderLogic, detects, self ? this : nullptr, bar);
    if (bar) {
        bar->End();
        // Closing also deletes the bar, because WA_DeleteOnClose is set above.
        bar->close();
    }
    // The project data and the host are refreshed even when the panel is gone; only the steps
    // after the test of self need it.
    if (CModuleDataFeedstage* md = g_pModuleDataFeedstage) {
        md->UpdateAllSendersLayerInfos();
        md->SetEnableShowLowDelay(false, true);
    }
    HostRefresh(0x15000);
    if (!self) return;
    RefreshWindow();
    if (rc != 0)
        CCustomMessageBox::information(
            this, tr("加载预置失败（错误码0x%1）。").arg(rc, 8, 16, QChar('0')));
}

// Runs the scene manager, then reads back the sender selected at that point, since the selection
// is fetched again after the dialog. The detection comes before the layer update and RefreshWindow
// so that both work on the values just read.
void CPresetPanelDlg::PresetManager() {
    CPresetSceneManagerDlg dlg(this);
    RunDialog(&dlg);
    ReadSender();
    if (m_nSender >= 0 && g_pSenderLogic) {
        DetectBesideBar(g_pSenderLogic,
                        {SPageDetect::Special(m_nSender, static_cast<EnPrcVDetectFlag>(9)),
                         SPageDetect::Special(m_nSender, static_cast<EnPrcVDetectFlag>(10))},
                        this);
        if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->UpdateSenderLayerInfos(m_nSender);
    }
    RefreshWindow();
    HostRefresh(0x15000);
}
