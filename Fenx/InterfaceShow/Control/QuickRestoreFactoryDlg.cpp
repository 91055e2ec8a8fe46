/*
 * Resets a whole screen to factory state: seam data and colour adjustment of the receivers, and
 * the senders. InitControlVisible offers the receiver choices only where configuration and devices
 * support them and leaves hidden boxes unticked, so DoQuickReset can go by the ticks alone.
 * DoQuickReset detects the devices, asks for confirmation and runs the ticked steps in the order
 * seams, colour, senders, stopping at the first failure. The steps share one progress bar, each
 * moving within a sub-range set for it beforehand.
 */
#include "QuickRestoreFactoryDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "ColorBrightLogic.h"
#include "ConfigData.h"
#include "ControlGlobal.h"
#include "CustomFont.h"
#include "CustomGroupBox.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "IAdvancedBlendlineLogic.h"
#include "ICaliBlendlineLogic.h"
#include "IColorBrightLogic.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "PageDetect.h"
#include "ProjectData.h"
#include "RuntimeData.h"
#include "StyleSheetDefine.h"

using namespace control;

namespace {
const QString kBoxStyle =
    "QCheckBox{font-family:Arial;color:rgb(255,255,255);spacing:5px;background:transparent;}"
    "QCheckBox:disabled{color:rgb(110,110,110);}"
    "QCheckBox::indicator{width:12px;height:12px;border:1px solid rgb(150,150,150);"
    "background:rgb(40,40,40);}"
    "QCheckBox::indicator:hover{border:1px solid rgb(0,150,255);}"
    "QCheckBox::indicator:checked{background:rgb(0,120,215);border:1px solid rgb(0,120,215);}"
    "QCheckBox::indicator:indeterminate{background:rgb(0,80,150);}"
    "QCheckBox::indicator:disabled{background:rgb(70,70,70);border:1px solid rgb(90,90,90);}";

// Where a receiver of the whole project is, by its place in the list of all.
struct SRcv {
    int sender, port, rcv;
};
// n counts from 0 over the receivers of all senders, below GetRcvCount(-1, -1). The callers check
// g_pReceiverLogic first.
SRcv RcvAt(int n) {
    return {g_pReceiverLogic->GetRcvFromScIndex(n), g_pReceiverLogic->GetRcvFromPortIndex(n),
            g_pReceiverLogic->GetRcvFromPortRcvIndex(n)};
}

// A sub-range of the watcher's, by n of count.
int Between(ICustomProgressbar* progress, long long n, long long count) {
    // n is long long, so a large count cannot overflow the product. In a range of 31 to 46, step
    // 50 of 100 gives 31 + 15 * 50 / 100 = 38. count must not be zero; the callers' loops do not
    // run in that case.
    const SProgressWatcherEx2* w = progress->GetProgressWatcher();
    return int(w->rangeBegin + (w->rangeEnd - w->rangeBegin) * n / count);
}

// Must be called before a step starts, as the step reads its bar position from this range through
// Between.
void SetRange(ICustomProgressbar* progress, int begin, int end) {
    SProgressWatcherEx2* w = progress->GetProgressWatcher();
    w->rangeBegin = begin;
    w->rangeEnd = end;
}

// Result of a colour step whose LoadRcvFlashBase call failed; DoQuickReset stops on any nonzero
// result.
constexpr uint32_t kFlashFailed = 0x80000008;
}  // namespace

// InitControlVisible sets ticks and the window size, so it needs the boxes and the main layout
// that InitControl creates.
CQuickRestoreFactoryDlg::CQuickRestoreFactoryDlg(QWidget* parent) : CCustomDialog(parent, false) {
    InitControl();
    InitControlVisible();
    InitControlConnect();
}

void CQuickRestoreFactoryDlg::InitControl() {
    setWindowTitle(tr("整屏快速恢复出厂设置"));
    m_pSendersGroup = new CCustomGroupBox(tr("主控"), this);
    m_pSendersBox = new QCheckBox(tr("所有主控恢复出厂设置"), m_pSendersGroup->GetMainView());
    m_pReceiversGroup = new CCustomGroupBox(tr("接收卡"), this);
    QWidget* rcvView = m_pReceiversGroup->GetMainView();
    m_pAllSeamsBox = new QCheckBox(tr("重置所有缝隙数据(高级修缝)"), rcvView);
    m_pCabinetSeamsBox = new QCheckBox(tr("重置箱体边缘缝数据(高级修缝)"), rcvView);
    m_pColourBox = new QCheckBox(tr("重置调整数据并关闭调整(颜色调整)"), rcvView);
    m_pOk = new QPushButton(tr("确定"), this);
    m_pCancel = new QPushButton(tr("取消"), this);

    const QString box = GetFontStyleSheet(kBoxStyle, "QCheckBox", 12);
    for (QCheckBox* b : {m_pSendersBox, m_pAllSeamsBox, m_pCabinetSeamsBox, m_pColourBox}) {
        b->setFixedHeight(26);
        b->setStyleSheet(box);
    }
    const QString button = GetFontStyleSheet(g_pushButtonStyle, "QPushButton", 12);
    for (QPushButton* b : {m_pOk, m_pCancel}) {
        b->setFixedSize(86, 26);
        b->setStyleSheet(button);
    }

    auto* senders = new QVBoxLayout(m_pSendersGroup->GetMainView());
    senders->addWidget(m_pSendersBox);
    auto* receivers = new QVBoxLayout(rcvView);
    receivers->addWidget(m_pAllSeamsBox);
    receivers->addWidget(m_pCabinetSeamsBox);
    receivers->addWidget(m_pColourBox);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(60);
    buttons->addStretch();
    buttons->addWidget(m_pOk);
    buttons->addWidget(m_pCancel);
    buttons->addStretch();
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(20, 20, 20, 20);
    main->setSpacing(20);
    main->addWidget(m_pSendersGroup);
    main->addWidget(m_pReceiversGroup);
    main->addLayout(buttons);
}

// Seams need the configuration switch, support by the current sender and at least one receiver
// with blendline support. Colour needs its own configuration switch and at least one receiver with
// gamut support.
void CQuickRestoreFactoryDlg::InitControlVisible() {
    bool seamSetup = false;
    if (g_pConfigData && g_pConfigData->IsShowAdvancedBlendline() && g_pSenderLogic &&
        g_pProjectData)
        seamSetup =
            g_pSenderLogic->IsSupportAdvancedBlendlineLabel(g_pProjectData->GetCurSenderIndex());
    const bool colourSetup = g_pConfigData && g_pConfigData->IsShowColorBright();

    bool gamut = false;
    bool blendline = false;
    if (g_pSenderLogic && g_pReceiverLogic && g_pProjectData) {
        const int senders = g_pProjectData->GetSenderCount();
        // One capable receiver anywhere is enough, so the three loops end as soon as both
        // abilities have been found.
        for (int s = 0; s < senders && !(gamut && blendline); ++s) {
            if (!g_pSenderLogic->IsSenderOnline(s)) continue;
            const int ports = g_pSenderLogic->GetPortCount(s);
            for (int p = 0; p < ports && !(gamut && blendline); ++p) {
                const int rcvs = g_pReceiverLogic->GetRcvCount(s, p);
                for (int r = 0; r < rcvs && !(gamut && blendline); ++r) {
                    gamut = gamut || g_pReceiverLogic->IsRcvSupportGamut(s, p, r);
                    blendline = blendline || g_pReceiverLogic->IsSupportBlendline(s, p, r);
                }
            }
        }
    }
    const bool seams = seamSetup && blendline;
    const bool colour = colourSetup && gamut;

    m_pSendersBox->setChecked(true);
    // Starts clear because it excludes the all-seams box. The other receiver boxes are ticked
    // exactly when they are shown, as UpdateCheck and DoQuickReset read ticks without looking at
    // visibility.
    m_pCabinetSeamsBox->setChecked(false);
    m_pAllSeamsBox->setVisible(seams);
    m_pCabinetSeamsBox->setVisible(seams);
    m_pAllSeamsBox->setChecked(seams);
    m_pColourBox->setVisible(colour);
    m_pColourBox->setChecked(colour);
    m_pReceiversGroup->setVisible(seams || colour);
    int height = 180;
    if (seams && colour)
        height = 310;
    else if (seams)
        height = 280;
    else if (colour)
        height = 250;
    // Wider when a translated box text needs it.
    layout()->activate();
    // The activate call above brings the layout in line with the visibility just set, so its
    // minimum size is current. A minimum of 530 widens the dialog to 530, while 400 leaves it at
    // 480.
    setFixedSize(qMax(480, layout()->minimumSize().width()), height);
    UpdateCheck();
}

// Qt sends clicked for user clicks and not for setChecked, so clearing the other seam box does not
// call back into KeepOneSeamBox.
void CQuickRestoreFactoryDlg::InitControlConnect() {
    connect(m_pOk, &QPushButton::clicked, this, &CQuickRestoreFactoryDlg::DoQuickReset);
    connect(m_pCancel, &QPushButton::clicked, this, [this] { done(0); });
    connect(m_pSendersBox, &QCheckBox::clicked, this, &CQuickRestoreFactoryDlg::UpdateCheck);
    connect(m_pAllSeamsBox, &QCheckBox::clicked, this,
            [this] { KeepOneSeamBox(m_pCabinetSeamsBox); });
    connect(m_pCabinetSeamsBox, &QCheckBox::clicked, this,
            [this] { KeepOneSeamBox(m_pAllSeamsBox); });
    connect(m_pColourBox, &QCheckBox::clicked, this, &CQuickRestoreFactoryDlg::UpdateCheck);
}

// Gets the box that was not clicked. If both are now ticked that one gives way, so the user's last
// click wins; having neither ticked is allowed.
void CQuickRestoreFactoryDlg::KeepOneSeamBox(QCheckBox* other) {
    if (m_pAllSeamsBox->isChecked() && m_pCabinetSeamsBox->isChecked()) other->setChecked(false);
    UpdateCheck();
}

// Has to run after each change of a tick, including changes made by code, or OK could stay enabled
// with nothing chosen.
void CQuickRestoreFactoryDlg::UpdateCheck() {
    m_pOk->setEnabled(m_pSendersBox->isChecked() || m_pAllSeamsBox->isChecked() ||
                      m_pCabinetSeamsBox->isChecked() || m_pColourBox->isChecked());
}

// Detection comes before the question, so the user is asked only when a sender was found. Each
// exit after the bar exists ends it first, and the unique_ptr then deletes it.
void CQuickRestoreFactoryDlg::DoQuickReset() {
    if (!g_pSenderLogic || !g_pReceiverLogic) return;
    auto progress = std::make_unique<CCustomProgressbar>(nullptr);
    progress->setLabelText(tr("设置中..."));
    progress->GetProgressWatcher()->pOwner = this;
    progress->SetValue(5);

    if (DetectAllBesideBar(g_pSenderLogic, true, this, progress.get()) != 0 ||
        g_pSenderLogic->GetSenderCount() < 1) {
        progress->End();
        Inform(this, tr("没有探测到主控。"));
        return;
    }
    // The receiver steps walk the list of all receivers, so it is detected before any of them
    // runs.
    g_pReceiverLogic->DetectPortReceiver(-1, -1, nullptr);

    const bool senders = m_pSendersBox->isChecked();
    const bool seams = m_pAllSeamsBox->isChecked() || m_pCabinetSeamsBox->isChecked();
    const bool colour = m_pColourBox->isChecked();
    // Counts the ticked steps. The seam boxes exclude each other, so the result is at most 3.
    const int g = int(senders) + int(m_pAllSeamsBox->isChecked()) +
                  int(m_pCabinetSeamsBox->isChecked()) + int(colour);
    if (g == 0) {
        progress->End();
        return;
    }
    // Affects just the wording of the question; the restore call below is the same either way.
    const bool ipReset = senders && ((g_pConfigData && g_pConfigData->GetDetectStrategy() == 2) ||
                                     g_pSenderLogic->CurDeviceSetIsStarNetLnk());
    const QString ask = ipReset ? tr("设备将进行快速恢复出厂设置（包括主控IP重置），是否继续？")
                                : tr("设备将进行快速恢复出厂设置，是否继续？");
    if (CCustomMessageBox::question(progress.get(), ask, CMB_YesNo, CMB_Cancel) != CMB_Yes) {
        progress->End();
        return;
    }

    // The text comes in untranslated: QT_TRANSLATE_NOOP only marks the literal for translation,
    // and tr looks it up here.
    auto fail = [&](const char* text) {
        progress->End();
        Inform(this, tr(text));
    };
    // Each ticked step gets an equal share of 95. With seams, colour and senders m is 31: seams
    // run from 0 to 31, colour from 31 to 46 and 46 to 61, senders from 61 to 76.
    const int m = 95 / g;
    int o = 0;
    if (seams) {
        SetRange(progress.get(), 0, m);
        if (AdvancedBlendlineReset(progress.get()) != 0)
            return fail(QT_TRANSLATE_NOOP("CQuickRestoreFactoryDlg", "高级修缝系数重置失败。"));
        o = m;
    }
    int r = o;
    // Colour splits its share between zeroing the coefficients and switching the adjustment off.
    // Using 2 * (m / 2) for the end keeps both halves equal when m is odd.
    if (colour) {
        SetRange(progress.get(), o, o + m / 2);
        if (CBAdjustmentReset(progress.get()) != 0)
            return fail(QT_TRANSLATE_NOOP("CQuickRestoreFactoryDlg", "颜色亮度调整重置失败。"));
        SetRange(progress.get(), o + m / 2, o + 2 * (m / 2));
        if (CBAdjustmentClose(progress.get()) != 0)
            return fail(QT_TRANSLATE_NOOP("CQuickRestoreFactoryDlg", "颜色亮度调整重置失败。"));
        r = o + 2 * (m / 2);
    }
    // r is the end of the steps that ran before. With the senders alone it is 0, m is 95 and the
    // range ends at 47.
    if (senders) {
        SetRange(progress.get(), r, r + m / 2);
        SRestoreFactoryInfo info;
        if (g_pSenderLogic->RestoreFactory(nullptr, -1, info, progress.get()) != 0)
            return fail(QT_TRANSLATE_NOOP("CQuickRestoreFactoryDlg", "所有主控恢复出厂设置失败。"));
    }
    // Reached only when all ticked steps have succeeded.
    if (g_pRuntimeData) g_pRuntimeData->SetModifyColorTempCheck(false);
    progress->End();
    Inform(this, tr("快速恢复出厂设置成功。"));
    HostRefresh(0xFFFFFFFF);
    // Cancel closes with 0, so the two outcomes can be told apart. After a failed step the dialog
    // stays open.
    done(1);
}

// Moves the bar at a fixed pace, without asking a device. Counting from 1 to 100 makes the last
// step land exactly on the end of the range.
void CQuickRestoreFactoryDlg::RunSeamProgress(ICustomProgressbar* progress) {
    for (int k = 1; k <= 100; ++k) {
        Pause(80);
        progress->SetValue(Between(progress, k, 100));
    }
}

// Returns 0 when no seam box is ticked or a needed logic object is missing, so DoQuickReset
// carries on. Both kinds of reset finish with SaveAllReset, whose result decides.
uint32_t CQuickRestoreFactoryDlg::AdvancedBlendlineReset(ICustomProgressbar* progress) {
    if (!g_pAdvBlendlineLogic || !g_pReceiverLogic) return 0;
    uint32_t result = 0;
    const char* failure = nullptr;
    if (m_pAllSeamsBox->isChecked()) {
        // This object is optional; the reset goes on without it.
        if (g_pCaliBlendlineLogic) g_pCaliBlendlineLogic->ResetAllData();
        g_pAdvBlendlineLogic->ResetAllBlendline(-1, -1, -1);
        Pause(50);
        result = g_pAdvBlendlineLogic->SaveAllReset();
        failure = QT_TRANSLATE_NOOP("CQuickRestoreFactoryDlg", "重置高级修缝所有缝隙失败。");
    } else if (m_pCabinetSeamsBox->isChecked()) {
        // Cabinet edges are changed receiver by receiver with a pause after each call, then saved
        // once for all.
        const int count = g_pReceiverLogic->GetRcvCount(-1, -1);
        for (int n = 0; n < count; ++n) {
            const SRcv at = RcvAt(n);
            g_pAdvBlendlineLogic->ModifyRcvBlendlineBorder(true, false, 1.0f, at.sender, at.port,
                                                           at.rcv, false, 0, 1);
            Pause(50);
        }
        result = g_pAdvBlendlineLogic->SaveAllReset();
        failure = QT_TRANSLATE_NOOP("CQuickRestoreFactoryDlg", "重置高级修缝箱体缝隙失败。");
    } else {
        return 0;
    }
    // The result is already known here, but a failure is reported only after the bar has run
    // through.
    RunSeamProgress(progress);
    // failure is set in the same branches as result, so it is not null when result is nonzero.
    if (result != 0) {
        progress->End();
        Inform(this, tr(failure));
    }
    return result;
}

// First half of the colour step. An unticked box or a missing logic object counts as success, as
// there is nothing to do.
uint32_t CQuickRestoreFactoryDlg::CBAdjustmentReset(ICustomProgressbar* progress) {
    if (!m_pColourBox->isChecked() || !g_pColorBrightLogic || !g_pReceiverLogic) return 0;
    uint32_t result = 0;
    const int count = g_pReceiverLogic->GetRcvCount(-1, -1);
    for (int n = 0; n < count; ++n) {
        const SRcv at = RcvAt(n);
        result = g_pColorBrightLogic->SetGamutCoefZero(at.sender, at.port, at.rcv);
        // n stops at count - 1, so with 10 receivers in a range of 31 to 46 the bar ends at 44,
        // and the next range takes over.
        progress->SetValue(Between(progress, n, count));
    }
    // One call after the loop covers all receivers instead of one call for each.
    if (!g_pColorBrightLogic->LoadRcvFlashBase(-1, -1, -1)) {
        progress->End();
        Inform(this, tr("重置颜色调整失败。"));
        return kFlashFailed;
    }
    return result;
}

// Second half of the colour step, run once CBAdjustmentReset has succeeded. It switches the
// adjustment off for each receiver in turn.
uint32_t CQuickRestoreFactoryDlg::CBAdjustmentClose(ICustomProgressbar* progress) {
    if (!m_pColourBox->isChecked() || !g_pColorBrightLogic || !g_pReceiverLogic) return 0;
    const int count = g_pReceiverLogic->GetRcvCount(-1, -1);
    for (int n = 0; n < count; ++n) {
        const SRcv at = RcvAt(n);
        // The local record is marked as off only after the call has returned 0, so it does not
        // show a state that was refused. A receiver without a record is skipped.
        if (g_pColorBrightLogic->SetColorGamutAdjEnable(at.sender, at.port, at.rcv, false) == 0) {
            if (SColourGamutCoef* rec =
                    g_pColorBrightLogic->GetGamutCoeff(at.sender, at.port, at.rcv))
                rec->enabled = 0;
        }
        progress->SetValue(Between(progress, n, count));
    }
    // A failure here gives a nonzero result, which keeps DoQuickReset from going on to the
    // senders.
    if (!g_pColorBrightLogic->LoadRcvFlashBase(-1, -1, -1)) {
        progress->End();
        Inform(this, tr("颜色调整关闭调整状态失败。"));
        return kFlashFailed;
    }
    return 0;
}
