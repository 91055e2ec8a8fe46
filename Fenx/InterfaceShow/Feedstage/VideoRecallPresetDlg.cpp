/*
 * Shows one button for each of the 16 preset slots reported as stored for the current sender, and
 * loads a preset when its button is clicked. The constructor scans the slots once, builds the
 * buttons from that list and then fills in their names, so a preset stored later does not appear
 * in an open dialog. A button's position is its index into the slot list, which is how a click
 * finds its preset number. After a load an online sender is detected again and its layer
 * information updated.
 */
#include "VideoRecallPresetDlg.h"

#include <QGridLayout>
#include <QPointer>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "BesideBar.h"
#include "CustomFont.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "IQuarvelindLabel.h"
#include "ISenderLogic.h"
#include "ModuleDataFeedstage.h"
#include "PageDetect.h"
#include "ProjectData.h"
#include "StyleSheetDefine.h"

using namespace feedstage;

namespace {
const char* const kButtonStyle =
    "QPushButton{background:rgba(67,67,67,255); text-align:left; padding-left:5px; "
    "color:rgba(255,255,255,255); border-radius:4px; border:0px groove gray; "
    "border-style:outset;}QPushButton:pressed{background-color:rgb(32,64,128);}QPushButton:!"
    "enabled{color:gray;}"
    "QPushButton:hover{background-color:rgb(69,89,120);}";
}  // namespace

CVideoRecallPresetDlg::CVideoRecallPresetDlg(QWidget* parent) : CCustomDialog(parent, false) {
    setWindowTitle(tr("加载预置参数"));
    InitControl();
    RefreshWindow();
}

int CVideoRecallPresetDlg::Sender() const {
    return g_pProjectData ? g_pProjectData->GetCurSenderIndex() : -1;
}

// Collects the stored slots in ascending order without gaps: with slots 2, 5 and 9 stored,
// m_presets is {2, 5, 9} and button 1 stands for slot 5.
void CVideoRecallPresetDlg::SetDlgBase() {
    m_nCount = 0;
    m_presets.clear();
    for (int n = 0; n < 16; ++n) {
        m_stored[n] = g_pFeedstageLogic && g_pFeedstageLogic->IsPresetValid(Sender(), n);
        if (m_stored[n]) {
            ++m_nCount;
            m_presets << n;
        }
    }
}

void CVideoRecallPresetDlg::InitControl() {
    SetDlgBase();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setVerticalSpacing(5);
    // No preset shown is said as it is: a sender offline or one whose
    // presets went unread holds presets this program does not know.
    const int s = Sender();
    QString empty = tr("不存在预置项。");
    if (g_pSenderLogic && !g_pSenderLogic->IsSenderOnline(s))
        empty = tr("当前主控不在线。");
    else if (g_pSenderLogic && (g_pSenderLogic->GetUnreadParts(s) & ISenderLogic::kUnreadPresets))
        empty = tr("未能读取当前主控的预置项，请重新探测。");
    m_pEmpty = new QLabel(empty, this);
    m_pEmpty->setStyleSheet(GetFontStyleSheet(g_labelWarnStyle, "QLabel", 12));
    grid->addWidget(m_pEmpty, 0, 0, 1, 2);
    m_pEmpty->setVisible(m_nCount == 0);
    for (int k = 0; k < m_presets.size(); ++k) {
        auto* b = new QPushButton(this);
        b->setCheckable(true);
        b->setFixedHeight(26);
        b->setStyleSheet(GetFontStyleSheet(kButtonStyle, "QPushButton", 12));
        connect(b, &QPushButton::clicked, this, [this, k] { OnPresetBtnClicked(k); });
        grid->addWidget(b, k / 2 + 1, k % 2);
        m_buttons << b;
    }
    // Buttons fill two columns, and the hidden label in row 0 takes no space. Three buttons give
    // (3 - 1) / 2 + 1 = 2 rows and a height of 2 * 31 + 20 = 82: 26 for a button plus 5 spacing
    // per row, and two margins of 10.
    m_nRows = m_buttons.isEmpty() ? 1 : (m_buttons.size() - 1) / 2 + 1;
    setFixedSize(420, m_nRows * 31 + 20);
}

void CVideoRecallPresetDlg::RefreshWindow() {
    for (int k = 0; k < m_buttons.size(); ++k) {
        QPushButton* b = m_buttons[k];
        const QString name =
            g_pSenderLogic ? g_pSenderLogic->GetSenderPresetName(Sender(), m_presets[k], true, -1)
                           : QString();
        // The text is cut to the current button width, so resizeEvent has to redo it; the tooltip
        // keeps the full name.
        b->setText(b->fontMetrics().elidedText(name, Qt::ElideMiddle, b->width() - 5));
        b->setToolTip(name);
    }
}

void CVideoRecallPresetDlg::resizeEvent(QResizeEvent* event) {
    CCustomDialog::resizeEvent(event);
    RefreshWindow();
}

void CVideoRecallPresetDlg::OnPresetBtnClicked(int index) {
    if (index < 0 || index >= m_presets.size() || !g_pFeedstageLogic) return;
    int s = Sender();
    int preset = m_presets[index];
    // The load waits for the devices to settle: it runs beside a bar.
    const QPointer<CVideoRecallPresetDlg> self(this);
    const uint32_t rc = LoadPresetBesideBar(this, s, preset);
    // The dialog may be gone once the bar has finished, and then no member can be touched.
    if (!self) return;
    if (rc != 0)
        CCustomMessageBox::information(
            this, tr("加载预置失败（错误码0x%1）。").arg(rc, 8, 16, QChar('0')));
    // This also runs after a failed load.
    if (g_pSenderLogic && g_pSenderLogic->IsSenderOnline(s)) {
        DetectOneBesideBar(g_pSenderLogic, s, this);
        if (g_pModuleDataFeedstage) g_pModuleDataFeedstage->UpdateSenderLayerInfos(s);
    }
    HostRefresh(0x14800);
}
