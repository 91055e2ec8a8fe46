/*
 * Sets the HDMI output of the current sender: preview, or video output with a chosen resolution
 * and refresh rate. Resolutions and rates are handled as ids, which are positions in two fixed
 * tables, and become pixels or hundredths of a hertz only for display and sending. RefreshWindow
 * loads the present settings, and the selection handlers change members and redraw without
 * sending. The writes happen in ButtonClicked, and the dialog is accepted only after they went
 * through. Open then brings the sender's canvas and its layers in line with the accepted size.
 */
#include "OutputSetDlg.h"

#include <QGridLayout>
#include <QMenu>
#include <QPushButton>
#include <cmath>

#include "CustomComboBox.h"
#include "CustomFont.h"
#include "CustomLabel.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "FeedstageGlobal.h"
#include "IFeedstageLogic.h"
#include "ModuleDataFeedstage.h"
#include "ISenderLogic.h"
#include "PageDetect.h"
#include "ProcessorVDefine.h"
#include "ProcessorVEdidInfo.h"
#include "ProjectData.h"
#include "ResultCode.h"
#include "Sender.h"
#include "StyleSheetDefine.h"

using namespace feedstage;

namespace {
// Gates both the resolution list and the rate lists: for other sender types they stay empty.
bool HasOwnLists(int s) {
    const uint32_t code = g_pSenderLogic->GetSenderTypeValue(s);
    return code == 0x20017 || code == 0x2001C;
}
// The position in this table is the id used in menu data and in the cases of
// GetRateListByResolution, so inserting an entry shifts later ids. The bounds 21 and 14 in the
// lookups have to follow the lengths of the two tables.
const QSize kSizes[] = {{800, 600},   {1024, 768},  {1280, 720},  {1280, 1024}, {1366, 768},
                        {1440, 900},  {1600, 900},  {1600, 1200}, {1680, 1050}, {1920, 1080},
                        {1920, 1200}, {2048, 1024}, {2560, 1440}, {2560, 1600}, {2880, 1800},
                        {3200, 1800}, {3200, 1880}, {3840, 1080}, {3840, 2160}, {4096, 2160},
                        {7680, 1080}, {8192, 1080}};
const int kRates[] = {2398, 2400, 2500, 2997,  3000,  4800,  5000, 5994,
                      6000, 7500, 8500, 10000, 12000, 14400, 24000};
}  // namespace

COutputSetDlg::COutputSetDlg(QWidget* parent) : CCustomDialog(parent, false) {
    setWindowTitle(tr("HDMI输出模式..."));
    setFixedSize(300, 170);
    InitControl();
    SetControlRect();
    InitComboBox();
    RefreshWindow();
}

// Returns 0, the same value as a cancelled dialog, when one of the global services is missing.
int COutputSetDlg::Open(QWidget* parent) {
    if (!g_pSenderLogic || !g_pFeedstageLogic || !g_pProjectData) return 0;
    const int s = CurrentSenderIndex();
    // Requested before the dialog is built, because its constructor already reads the group
    // settings through RefreshWindow.
    DetectBesideBar(g_pSenderLogic,
                    {SPageDetect::Special(s, enPrcVGroupTotal),
                     SPageDetect::Special(s, enPrcVScreenGroupOther)},
                    parent);
    COutputSetDlg dlg(parent);
    const int result = RunDialog(&dlg);
    CSender* sender = g_pProjectData->GetSender(s);
    if (result != QDialog::Accepted || !sender) return result;
    // A Yallorin in bypass shows its one layer as the canvas.
    QSize before = sender->GetCanvasSize();
    SHwSenderLayer layer;
    if (g_pSenderLogic->GetSenderTypeValue(s) == 0x20017 && g_pSenderLogic->IsSenderByPass(s) &&
        g_pFeedstageLogic->GetLayerCount(s) == 1 && g_pFeedstageLogic->GetLayerInfo(s, 0, layer))
        before = QSize(layer.width, layer.height);
    const QSize canvas = dlg.GetCanvasSize();
    const int W = canvas.width(), H = canvas.height();
    // Only an accepted dialog gets here. The sender is given the new size first, then the logic
    // layer, and then the layers are fitted to it.
    sender->SetCanvasSize(canvas);
    g_pFeedstageLogic->SetOutPutSize(s, W, H, true);
    FitLayersToCanvas(s, W, H);
    if (canvas != before)
        CCustomMessageBox::information(parent, tr("画布尺寸已变更为%1x%2。").arg(W).arg(H));
    return result;
}

// An id outside the table yields 1920x1080, the same as id 9.
QSize COutputSetDlg::GetResolutionSizeByID(int id) {
    return id >= 0 && id <= 21 ? kSizes[id] : QSize(1920, 1080);
}

// An id outside the table yields 6000, the same as id 8. Staying in integers here gives
// SendEdidData an exact value.
int COutputSetDlg::GetRateHundredthsByID(int id) {
    return id >= 0 && id <= 14 ? kRates[id] : 6000;
}

float COutputSetDlg::GetRateValueByID(int id) {
    return float(GetRateHundredthsByID(id)) / 100.0f;
}

QString COutputSetDlg::RateText(int id) {
    const float rate = GetRateValueByID(id);
    // These ids are 23.98, 29.97 and 59.94; the other rates are whole numbers and lose their
    // decimals, so id 8 reads "60Hz".
    if (id == 0 || id == 3 || id == 7) return QString::number(double(rate), 'f', 2) + "Hz";
    return QString::number(int(rate)) + "Hz";
}

// Fills ids only for an online sender of a type with its own lists, yet returns true for any
// online sender. The callers here therefore go by the list and not by the result.
bool COutputSetDlg::GetOutputVideoSupportResolution(QList<int>& ids) {
    const int s = CurrentSenderIndex();
    const bool online = g_pSenderLogic->IsSenderOnline(s);
    if (online && HasOwnLists(s)) ids = {1, 2, 3, 4, 5, 7, 8, 9, 10};
    return online;
}

// Appends to rates without clearing it, so callers pass an empty list. Each case contains id 8,
// which is why RefreshResolution can fall back to 60 Hz. Resolution 8, 1680x1050, allows nothing
// else, while 9, 1920x1080, takes the default range from 23.98 to 60.
bool COutputSetDlg::GetRateListByResolution(int id, QList<int>& rates) {
    if (!HasOwnLists(CurrentSenderIndex())) return false;
    switch (id) {
        case 1:
        case 3:
            rates << 5 << 6 << 7 << 8 << 9 << 10;
            break;
        case 4:
        case 10:
            rates << 6 << 7 << 8;
            break;
        case 5:
            rates << 8 << 9 << 10;
            break;
        case 7:
            rates << 5 << 6 << 7 << 8;
            break;
        case 8:
            rates << 8;
            break;
        default:
            rates << 0 << 1 << 2 << 3 << 4 << 5 << 6 << 7 << 8;
            break;
    }
    return true;
}

void COutputSetDlg::InitControl() {
    const QString texts[] = {tr("模式"), tr("分辨率"), tr("刷新率")};
    for (int i = 0; i < 3; ++i) {
        m_pLabel[i] = new CCustomLabel(texts[i], this);
        m_pLabel[i]->setStyleSheet(GetFontStyleSheet(g_labelNoFrameStyle, "QLabel", 12));
    }
    m_pModeBox = new CCustomComboBox(this);
    m_pResolutionBox = new CCustomComboBox(this);
    m_pRateBox = new CCustomComboBox(this);
    for (CCustomComboBox* b : {m_pModeBox, m_pResolutionBox, m_pRateBox}) b->setFixedHeight(26);
    // Only two menus are made here; the rate menu depends on the resolution and is rebuilt in
    // RefreshResolution.
    m_pModeMenu = new QMenu(this);
    m_pResolutionMenu = new QMenu(this);
    for (QMenu* m : {m_pModeMenu, m_pResolutionMenu}) {
        m->setFixedWidth(155);
        m->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    }
    m_pOk = new QPushButton(tr("确认"), this);
    m_pCancel = new QPushButton(tr("取消"), this);
    for (QPushButton* b : {m_pOk, m_pCancel}) {
        b->setFixedSize(86, 26);
        b->setStyleSheet(GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12));
    }
    connect(m_pOk, &QPushButton::clicked, this, [this] { ButtonClicked(0); });
    connect(m_pCancel, &QPushButton::clicked, this, [this] { ButtonClicked(1); });
}

void COutputSetDlg::SetControlRect() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(30, 15, 30, 10);
    grid->setHorizontalSpacing(0);
    const int stretch[] = {3, 3, 3, 2};
    for (int c = 0; c < 4; ++c) grid->setColumnStretch(c, stretch[c]);
    CCustomComboBox* boxes[] = {m_pModeBox, m_pResolutionBox, m_pRateBox};
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(m_pLabel[r], r, 0, Qt::AlignCenter);
        grid->addWidget(boxes[r], r, 1, 1, 3);
    }
    grid->addWidget(m_pOk, 3, 0, Qt::AlignLeft);
    grid->addWidget(m_pCancel, 3, 2, 1, 2, Qt::AlignRight);
}

void COutputSetDlg::InitComboBox() {
    connect(m_pModeMenu->addAction(tr("预监")), &QAction::triggered, this,
            [this] { OnModeComboBoxSelect(0); });
    connect(m_pModeMenu->addAction(tr("视频输出")), &QAction::triggered, this,
            [this] { OnModeComboBoxSelect(1); });
    QList<int> ids;
    GetOutputVideoSupportResolution(ids);
    for (int id : ids) {
        const QSize size = GetResolutionSizeByID(id);
        QAction* a =
            m_pResolutionMenu->addAction(QString("%1x%2").arg(size.width()).arg(size.height()));
        // The actions capture the id itself and not the menu position, because the supported ids
        // have gaps: 6 is missing between 5 and 7.
        a->setData(id);
        connect(a, &QAction::triggered, this, [this, id] { OnResolutionComboBoxSelect(id); });
    }
    m_pModeBox->setMenu(m_pModeMenu);
    m_pResolutionBox->setMenu(m_pResolutionMenu);
}

void COutputSetDlg::RefreshWindow() {
    const int s = CurrentSenderIndex();
    SGroupEDIDInfo group = {};
    g_pFeedstageLogic->GetGroupEDIDInfo(s, group);
    m_nWidth = group.width;
    m_nHeight = group.height;
    // A stored rate of 0 counts as 60 Hz, so the rate search in RefreshMode has something to
    // match.
    m_fRate = group.frameRate ? float(group.frameRate) / 100.0f : 60.0f;
    m_nMode = g_pSenderLogic->GetVideoOutputMode(unsigned(s));
    m_pModeBox->setEnabled(true);
    // Bypass overrides the mode read just above: the dialog shows preview and the mode cannot be
    // changed.
    if (g_pSenderLogic->IsSenderByPass(s)) {
        m_nMode = 0;
        m_pModeBox->setEnabled(false);
    }
    RefreshMode();
}

void COutputSetDlg::RefreshMode() {
    // Preview has nothing to choose; the fixed texts match the 1920x1080 at 6000 that SendEdidData
    // sends for this mode.
    if (m_nMode == 0) {
        m_pModeBox->setText(tr("预监"));
        m_pResolutionBox->setEnabled(false);
        m_pRateBox->setEnabled(false);
        m_pResolutionBox->setText("1920x1080");
        m_pRateBox->setText("60Hz");
        return;
    }
    m_pModeBox->setText(tr("视频输出"));
    m_pResolutionBox->setEnabled(true);
    m_pRateBox->setEnabled(true);
    QList<int> ids;
    GetOutputVideoSupportResolution(ids);
    // Switching back to video output passes here again, so a group size found in the list replaces
    // a resolution picked earlier. A size not in the list leaves m_nResolution as it was.
    for (int id : ids)
        if (GetResolutionSizeByID(id) == QSize(m_nWidth, m_nHeight)) {
            m_nResolution = id;
            break;
        }
    QList<int> rates;
    GetRateListByResolution(m_nResolution, rates);
    for (int id : rates)
        if (std::fabs(GetRateValueByID(id) - m_fRate) < 0.000001f) {
            m_nRate = id;
            break;
        }
    // Has to come before RefreshRate, because it may replace m_nRate with one the resolution
    // allows.
    RefreshResolution();
    RefreshRate();
}

void COutputSetDlg::RefreshResolution() {
    const QSize size = GetResolutionSizeByID(m_nResolution);
    m_pResolutionBox->setText(QString("%1×%2").arg(size.width()).arg(size.height()));
    // Deleting the old menu also removes its actions and its connection. For that reason a handler
    // of this menu must not call RefreshResolution, which would destroy the menu while it is still
    // emitting.
    delete m_pRateMenu;
    m_pRateMenu = new QMenu(this);
    m_pRateMenu->setFixedWidth(155);
    m_pRateMenu->setStyleSheet(GetFontStyleSheet(g_menuStyle, "QMenu", 12));
    QList<int> rates;
    GetRateListByResolution(m_nResolution, rates);
    for (int id : rates) m_pRateMenu->addAction(RateText(id))->setData(id);
    connect(m_pRateMenu, &QMenu::triggered, this, &COutputSetDlg::OnRateComboBoxSelect);
    m_pRateBox->setMenu(m_pRateMenu);
    // Going from 1280x720 at 24 Hz (id 1) to 1680x1050, whose list holds only id 8, moves the rate
    // to 60 Hz.
    if (!rates.contains(m_nRate)) m_nRate = 8;
}

void COutputSetDlg::RefreshRate() {
    if (m_pRateMenu) m_pRateBox->setText(RateText(m_nRate));
}

void COutputSetDlg::OnModeComboBoxSelect(int mode) {
    if (mode < 0) return;
    m_nMode = mode;
    RefreshMode();
}

void COutputSetDlg::OnResolutionComboBoxSelect(int id) {
    if (id < 0) return;
    m_nResolution = id;
    RefreshResolution();
    RefreshRate();
}

// One handler serves the whole menu, with the id read from the action's data; a null action counts
// as -1 and is ignored.
void COutputSetDlg::OnRateComboBoxSelect(QAction* entry) {
    const int id = entry ? entry->data().toInt() : -1;
    if (id < 0) return;
    m_nRate = id;
    RefreshRate();
}

void COutputSetDlg::ButtonClicked(int button) {
    if (button != 0) {
        done(0);
        return;
    }
    const int s = CurrentSenderIndex();
    // Preview mode returns to the original canvas. Without a usable stored one, the sender's
    // present canvas takes its place.
    m_original = g_pFeedstageLogic->GetSenderOriginalCanvasSize(s);
    if (m_original.width() <= 0 || m_original.height() <= 0) {
        CSender* sender = g_pProjectData->GetSender(s);
        m_original = sender ? sender->GetCanvasSize() : QSize(-1, -1);
    }
    const QSize canvas = m_nMode != 0 ? GetResolutionSizeByID(m_nResolution) : m_original;
    // A refusal stops the writes and keeps the dialog open: the caller
    // must not take a canvas the processor did not get.
    uint32_t rc = g_pFeedstageLogic->SetOutPutSize(CurrentSenderIndex(), canvas.width(),
                                                   canvas.height(), true);
    // Each step runs only while rc is still 0, in the order canvas, mode, EDID, save. The save
    // comes last, so nothing is stored after a refused step.
    if (!rc) rc = g_pSenderLogic->SetVideoOutputMode(CurrentSenderIndex(), uint8_t(m_nMode));
    if (!rc && !SendEdidData()) rc = 1;
    if (!rc) rc = g_pSenderLogic->SaveParamToSender(CurrentSenderIndex());
    if (rc) {
        CCustomMessageBox::information(this, tr("设置失败。"), CMB_Ok, CMB_Ok, 2147483647);
        return;
    }
    // The settings get no reply: a processor silent after them may not
    // hold them, so the dialog stays open as for a refusal.
    if (g_pFeedstageLogic->ConfirmProcessorAnswers(s) == RC_SAVE_UNCONFIRMED) {
        CCustomMessageBox::information(this,
                                       tr("写入后主控%1没有应答，无法确认已保存。").arg(s + 1));
        return;
    }
    // Set only once the writes were accepted and the processor was not reported silent.
    m_canvas = canvas;
    accept();
    CCustomProgressbar bar(this, false);
    bar.setLabelText(tr("保存中..."));
    bar.SetRange(0, 100);
    // The bar counts time and not real progress: 100 steps of 30 ms hold this handler for about 3
    // seconds after the dialog was accepted.
    for (int i = 0; i < 100; ++i) {
        bar.SetValue(i);
        SleepMs(30);
    }
    bar.End();
}

// Returns true when the logic layer reports 0. For video output with resolution 9 and rate 7 it
// sends 1920, 1080 and 5994. The largest table values, 8192 and 24000, fit the 16-bit fields.
bool COutputSetDlg::SendEdidData() {
    SVSetGrounpEDID e;  // every field zero but the depth, set below
    const int s = CurrentSenderIndex();
    e.groupIndex = g_pFeedstageLogic->GetCurScreenGroupIndex(s);
    if (m_nMode != 0) {
        const QSize size = GetResolutionSizeByID(m_nResolution);
        e.rate = uint16_t(GetRateHundredthsByID(m_nRate));
        e.width = uint16_t(size.width());
        e.height = uint16_t(size.height());
    } else {
        e.rate = 6000;
        e.width = 1920;
        e.height = 1080;
    }
    e.colorDepth = 8;
    e.standard = 1;
    e.extendedMode = true;
    e.edidType = 0;
    return g_pFeedstageLogic->SetScreenGroupEDID(s, e) == 0;
}

// Sends the size alone and hands no result back; the checked sequence with its save is in
// ButtonClicked.
void COutputSetDlg::SendCanvasData(QSize size) {
    g_pFeedstageLogic->SetOutPutSize(CurrentSenderIndex(), size.width(), size.height(), true);
}

void COutputSetDlg::SendModeData(int mode) {
    g_pSenderLogic->SetVideoOutputMode(CurrentSenderIndex(), uint8_t(mode));
}

// Uses m_original, which ButtonClicked fills, so it has to run after that.
void COutputSetDlg::SendOriginalCanvasData() {
    g_pFeedstageLogic->SetOutPutOriginalSize(CurrentSenderIndex(), m_original.width(),
                                             m_original.height(), true);
}
