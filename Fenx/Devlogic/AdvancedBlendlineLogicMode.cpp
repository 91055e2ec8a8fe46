// Soft-edge mode of the senders: the DMX / Art-Net check before work
// starts, and gap-correction mode on and off.
#include <QObject>
#include <QStringList>
#include <algorithm>
#include <cstring>

#include "AdvancedBlendlineLogic.h"
#include "DeviceSetUse.h"
#include "CaliBlendlineLogic.h"
#include "BlendlineData.h"
#include "CaliLogicCommon.h"
#include "CustomMessageBox.h"
#include "IDeviceObjects.h"
#include "FeedstageLogic.h"
#include "HwProcessorVInfo.h"
#include "ProcessorSDefine.h"
#include "ProcessorVDefine.h"
#include "ProcessorZDefine.h"
#include "ResultCode.h"
#include "SenderData.h"
#include "SenderLogic.h"
#include "SenderLogicDefine.h"
#include "VideoLayerLimit.h"

using calilogic::IsDemo;
using calilogic::SenderId;

namespace {

// The processor's seam switch for its current screen group; colours go
// low byte first.
SVSetGroupSeamsSwitch SeamSwitch(const SProcessorVInfo& v, bool on, unsigned short width,
                                 unsigned short height, unsigned int foreground,
                                 unsigned int background) {
    SVSetGroupSeamsSwitch r;
    // The switch carries the group index as one byte.
    r.value1 = uint8_t(v.curGroupIndex);
    r.value2 = on ? 1 : 0;
    r.value3 = width;
    r.value4 = height;
    // A foreground of 0xFF8000 fills values 0 to 2 with 0x00, 0x80 and 0xFF; the background
    // follows in values 3 to 5 in the same way.
    for (int i = 0; i < 3; ++i) {
        r.values[i] = uint8_t(foreground >> (8 * i));
        r.values[3 + i] = uint8_t(background >> (8 * i));
    }
    return r;
}

// Null when the sender data is absent or returns no record; the mode switches answer that with
// RC_BAD_ARGUMENT.
const SProcessorVInfo* VInfo(unsigned int id) {
    return g_pSenderData ? g_pSenderData->GetProcessorVinfoById(id) : nullptr;
}

}  // namespace

// Returns true when work may start. Otherwise it tells the user which selected senders have the
// conflicting function on, and returns false. Without project, runtime or sender data there is
// nothing to check, and the answer is true.
bool CAdvancedBlendlineLogic::CheckDMX() {
    if (g_pProjectData == nullptr || g_pRuntimeData == nullptr || g_pSenderLogic == nullptr)
        return true;
    const bool z = g_pSenderLogic->IsSenderZ();
    QList<int> counting;
    // Every sender of the project: a project may hold more than fifteen.
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        if (!g_pRuntimeData->IsSenderSelected(enBlendlineDlg, i)) continue;
        if (z) {
            const SNewSenderCardInfo* r = g_pSenderLogic->GetNewSenderInfoById(SenderId(i));
            if (r == nullptr) continue;
            // On a Z sender one set flag of the four is enough.
            if (r->dmxFlags[0] || r->dmxFlags[1] || r->dmxFlags[2] || r->dmxFlags[3])
                counting.push_back(i);
            continue;
        }
        const QString model = g_pSenderLogic->GetSenderTypeName(i, false);
        // These models are passed over before their record is looked at.
        if (model == "Tolvern" || model == "Brennick" || model == "Dunvorra") continue;
        const SSenderCardInfo* r = g_pSenderLogic->GetSenderInfoById(SenderId(i));
        if (r == nullptr) continue;
        // The record's DMX block: its control byte of function switches, then
        // its enable byte. The four named functions count, the four further
        // ones while DMX control is enabled.
        const uint8_t d = r->dmx.funcFlags;
        // The enable byte is held in the field called spare.
        const uint8_t enable = r->dmx.spare;
        // Flags of 0x04 count whatever the enable byte says; 0x20 counts with enable 1 but not
        // with enable 0.
        if ((d & 0x0F) != 0 || (enable != 0 && (d & 0xF0) != 0)) counting.push_back(i);
    }
    if (counting.isEmpty()) return true;
    const QString feature = g_pSenderLogic->IsSenderS() ? "DMX" : "Art-Net";
    QString who;
    // A single sender is given by type and shown name, several as a list of their indexes counted
    // from 0, such as 2,5,7 on a line of its own.
    if (counting.size() == 1) {
        const int i = counting.front();
        who = g_pSenderLogic->GetSenderTypeName(i, false) + " (" +
              g_pProjectData->GetShowSenderName(i, true) + ")";
    } else {
        who = "\n" + QString::number(counting.front());
        for (int k = 1; k < counting.size(); ++k) who += QString(",%1").arg(counting[k]);
    }
    // The three texts go in with one arg call, which replaces all placeholders in a single pass,
    // so a percent sign and digit in a sender's name is not taken for one.
    CCustomMessageBox::information(
        nullptr, QObject::tr("%1开启了%2设置，请先关闭%3设置。").arg(who, feature, feature), CMB_Ok,
        CMB_Ok, 0x7FFFFFFF);
    return false;
}

// Switches one sender's seam display on, with the picture size and the two colours. If no
// interface fits, it returns RC_GENERAL_FAILURE, which makes BlendlineEnable give up; demo mode
// reports success without a command.
uint32_t CAdvancedBlendlineLogic::EnterGapCorrectMode(int sender, unsigned short width,
                                                      unsigned short height,
                                                      unsigned int foreground,
                                                      unsigned int background) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    if (IsDemo()) return RC_OK;
    unsigned int id = SenderId(sender);
    // The class numbers are written out here: 2 goes with the Z interface, and 1 below with the S
    // interface.
    if (m_prcClass == 2 && m_pZOP != nullptr) {
        SZSeamColorEnable r;
        r.enable = 1;
        r.value1 = width;
        r.value2 = height;
        r.color1 = foreground;
        r.color2 = background;
        return m_pZOP->SetSeamColorEnable(&id, 1, r);
    }
    if (m_prcClass == 1 && m_pSOP != nullptr) {
        SSSeamColorEnable r;
        r.bEnable = 1;
        r.param1 = width;
        r.param2 = height;
        r.param3 = foreground;
        r.param4 = background;
        return m_pSOP->SetSeamColorEnable(id, r);
    }
    if (m_prcClass == enProcessorV && m_pVOP != nullptr) {
        // Unlike the Z and S commands, which take each colour as one number, this one needs the
        // record's screen group and the colours split into bytes.
        const SProcessorVInfo* v = VInfo(id);
        if (v == nullptr) return RC_BAD_ARGUMENT;
        SVSetGroupSeamsSwitch r = SeamSwitch(*v, true, width, height, foreground, background);
        return m_pVOP->SetScreenGroupSeamsSwitch(id, r);
    }
    return RC_GENERAL_FAILURE;
}

// Switches the seam display off. In the V branch a sender of -1 stands for every online processor;
// for the Z and S commands the value goes through SenderId as it is.
uint32_t CAdvancedBlendlineLogic::LeaveGapCorrectMode(int sender) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (g_pSenderLogic == nullptr || !UpdateInterface()) return RC_BAD_ARGUMENT;
    if (IsDemo()) return RC_OK;
    if (m_prcClass == enProcessorV && m_pVOP != nullptr) {
        // Each processor by itself: the switch names its screen group.
        uint32_t rc = RC_GENERAL_FAILURE;
        const int count = g_pProjectData ? g_pProjectData->GetSenderCount() : 0;
        for (int i = 0; i < count; ++i) {
            if ((sender != -1 && sender != i) || !g_pSenderLogic->IsSenderOnline(i)) continue;
            const unsigned int vid = SenderId(i);
            const SProcessorVInfo* v = VInfo(vid);
            if (v == nullptr) return RC_BAD_ARGUMENT;
            // Size 0 x 0 with white on black accompanies the off switch.
            SVSetGroupSeamsSwitch r = SeamSwitch(*v, false, 0, 0, 0xFFFFFF, 0);
            rc = m_pVOP->SetScreenGroupSeamsSwitch(vid, r);
        }
        // The result of the last processor switched, or the general failure set at the start when
        // none was addressed.
        return rc;
    }
    unsigned int id = SenderId(sender);
    if (m_prcClass == 2 && m_pZOP != nullptr) {
        // Only the first colour is set, to white; the other fields keep the defaults of the
        // structure.
        SZSeamColorEnable r;
        r.color1 = 0xFFFFFF;
        return m_pZOP->SetSeamColorEnable(&id, 1, r);
    }
    if (m_pSOP == nullptr) return 1;
    SSSeamColorEnable r;
    r.param3 = 0xFFFFFF;
    return m_pSOP->SetSeamColorEnable(id, r);
}

// The current sender's Z record, or null outside a Z set.
SNewSenderCardInfo* CAdvancedBlendlineLogic::CurZRecord() {
    if (g_pSenderLogic == nullptr || g_pProjectData == nullptr || !g_pSenderLogic->IsSenderZ())
        return nullptr;
    // Callers write through this pointer, and SaveToSender then fetches the record again by the
    // same call, so edits have to land in the stored record itself.
    return g_pSenderLogic->GetNewSenderInfoById(SenderId(g_pProjectData->GetCurSenderIndex()));
}

// The native size of an input source: the first present input of that
// source, else the first of that source at all, else 1920 x 1080.
QSize CAdvancedBlendlineLogic::NativeInputSize(const SNewSenderCardInfo& r, uint8_t source) {
    const SSenderVideoInfo* found = nullptr;
    // Two passes: if the source's first input has no signal and its second has, the second is
    // taken. The order in the record decides only among equals.
    for (const SSenderVideoInfo& in : r.inputs)
        if (in.inputBoard == source && in.inputValid == 1) {
            found = &in;
            break;
        }
    if (found == nullptr)
        for (const SSenderVideoInfo& in : r.inputs)
            if (in.inputBoard == source) {
                found = &in;
                break;
            }
    if (found == nullptr) return QSize(1920, 1080);
    // Width and height fall back separately: a reported 0 x 1200 becomes 1920 x 1200.
    return QSize(found->inputWidth ? found->inputWidth : 1920,
                 found->inputHeight ? found->inputHeight : 1080);
}

// Tells whether the first layer is shown at a size other than its input's own. It needs the mode
// to be entered already, and is false as long as no input has a signal.
bool CAdvancedBlendlineLogic::IsVideoOutputScaling() {
    if (!m_bEntered || !NormalDisplay()) return false;
    const SNewSenderCardInfo* r = CurZRecord();
    if (r == nullptr) return false;
    bool anyPresent = false;
    for (const SSenderVideoInfo& in : r->inputs) anyPresent = anyPresent || in.inputValid == 1;
    if (!anyPresent) return false;
    const QSize native = NativeInputSize(*r, r->layers[0].layerSource);
    const int cur = g_pProjectData->GetCurSenderIndex();
    // With no layer to compare, the output counts as scaled. The project pointer was already
    // checked by CurZRecord, which would have returned null.
    if (g_pFeedstageLogic == nullptr || g_pFeedstageLogic->GetLayerCount(cur) < 1) return true;
    SHwSenderLayer layer;
    g_pFeedstageLogic->GetLayerInfo(cur, 0, layer);
    // An input of 1920 x 1080 shown at 1280 x 720 gives true; the position plays no part.
    return layer.width != native.width() || layer.height != native.height();
}

// Writes the layers of the current Z record to the sender, ends the batch and has the settings
// saved. Outside a Z set or in demo mode nothing is sent.
void CAdvancedBlendlineLogic::SaveToSender() {
    SNewSenderCardInfo* r = CurZRecord();
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface() || r == nullptr) return;
    if (IsDemo() || m_pZOP == nullptr) return;
    unsigned int id = r->senderID;
    // Layers without a source are written as well; that is how a source cleared in the record
    // reaches the sender.
    for (int i = 0; i < 32; ++i) {
        const SSenderLayer& l = r->layers[i];
        SZLayerInputSignalParam in;
        in.layer = uint8_t(i);
        in.inputSignal = l.layerSource;
        m_pZOP->SetLayerInputSignal(&id, 1, in);
        SZLayerAlphaParam alpha;
        alpha.layer = uint8_t(i);
        // Copies as many bytes as the parameter's alpha field holds, so layerData must be at least
        // that long.
        std::memcpy(&alpha.alpha, l.layerData, sizeof alpha.alpha);
        m_pZOP->SetLayerAlphaParam(&id, 1, alpha);
        SZLayerPostionSizeParam pos;
        pos.layer = uint8_t(i);
        // True for the first layer only.
        pos.selector = i == 0;
        pos.x = l.layerX;
        pos.y = l.layerY;
        pos.width = l.layerWidth;
        pos.height = l.layerHeight;
        m_pZOP->SetLayerPostionSizeParam(&id, 1, pos);
    }
    // Comes after the last layer's parameters and before the save, so that the save follows a
    // completed batch.
    m_pZOP->SetCmdBatchFinished(&id, 1);
    SZSaveSettingsParam save;
    save.flag1 = true;
    m_pZOP->SaveSettings(&id, 1, save);
}

// Leaves only the first of the three upper layers with a source and shows it unscaled.
// AdjustVideoInfoAfterBlendline undoes this from the values stored here.
void CAdvancedBlendlineLogic::AdjustVideoInfoBeforeBlendline() {
    SNewSenderCardInfo* r = CurZRecord();
    if (r == nullptr || g_pCaliBlendlineLogic == nullptr) return;
    SSenderLayer& first = r->layers[0];
    // Has to be stored before the lines below overwrite it; otherwise the zero sources and the
    // changed window would be restored later.
    g_pCaliBlendlineLogic->GetBlendlineData()->SetVideoInfo(
        r->layers[1].layerSource, r->layers[2].layerSource,
        QRect(first.layerX, first.layerY, first.layerWidth, first.layerHeight));
    r->layers[1].layerSource = 0;
    r->layers[2].layerSource = 0;
    // One to one: the first layer takes its input's native size, moved back
    // onto the screen when it would pass the model's limits.
    const QSize native = NativeInputSize(*r, first.layerSource);
    const int w = native.width(), h = native.height();
    CLayerLimit limit;
    // If the sender index is not accepted, the limit keeps its default values.
    if (g_pProjectData != nullptr &&
        CVideoLayerLimit::SetSenderIndex(g_pProjectData->GetCurSenderIndex()))
        CVideoLayerLimit::GetScreenLimit(limit);
    int x = first.layerX, y = first.layerY;
    // With a limit of 3840 and a width of 1920, x 2500 would end at 4420 and is moved to 1920. An
    // input wider than the limit starts at 0.
    if (x + w > limit.m_maxWidth) x = std::max(limit.m_maxWidth - w, 0);
    if (y + h > limit.m_maxHeight) y = std::max(limit.m_maxHeight - h, 0);
    // The area runs from the origin to the layer's far corner, so moving the layer to (0, 0) makes
    // it as small as it can be. The product is taken in 64 bits to avoid overflow.
    if (int64_t(x + w) * int64_t(y + h) > limit.m_maxArea) x = y = 0;
    first.layerX = uint16_t(x);
    first.layerY = uint16_t(y);
    first.layerWidth = uint16_t(w);
    first.layerHeight = uint16_t(h);
    SaveToSender();
    // Gives the sender time after the save before the caller goes on.
    m_sleep(500);
}

// Puts back the two sources and the first layer's window kept by AdjustVideoInfoBeforeBlendline,
// which must have run before, then writes them to the sender.
void CAdvancedBlendlineLogic::AdjustVideoInfoAfterBlendline() {
    SNewSenderCardInfo* r = CurZRecord();
    if (r == nullptr || g_pCaliBlendlineLogic == nullptr) return;
    int second = 0, third = 0;
    QRect window;
    g_pCaliBlendlineLogic->GetBlendlineData()->GetVideoInfo(second, third, window);
    r->layers[1].layerSource = uint8_t(second);
    r->layers[2].layerSource = uint8_t(third);
    r->layers[0].layerX = uint16_t(window.x());
    r->layers[0].layerY = uint16_t(window.y());
    r->layers[0].layerWidth = uint16_t(window.width());
    r->layers[0].layerHeight = uint16_t(window.height());
    SaveToSender();
    m_sleep(500);
}

// Starts seam work. In normal display the current sender's layers are prepared; otherwise each
// online, selected sender enters gap-correction mode. The first failure returns false before the
// send thread is started.
bool CAdvancedBlendlineLogic::BlendlineEnable(void* host) {
    // Set first because IsVideoOutputScaling answers false until the mode is entered.
    SetEnterBlendlineMode(true);
    m_pHost = host;
    if (NormalDisplay()) {
        // Has to be asked before the next step, which sets the layer to its native size and would
        // hide the scaling.
        if (IsVideoOutputScaling() && g_pRuntimeData != nullptr)
            g_pRuntimeData->SetIsNeedScalingTip(true);
        AdjustVideoInfoBeforeBlendline();
        if (g_pCaliBlendlineLogic != nullptr) g_pCaliBlendlineLogic->NormalBlendlineFlagAdd(2);
        StartBlendlineSendThread();
        return true;
    }
    if (g_pProjectData == nullptr || g_pSenderLogic == nullptr) {
        StartBlendlineSendThread();
        return true;
    }
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        if (!g_pSenderLogic->IsSenderOnline(i) || g_pRuntimeData == nullptr ||
            !g_pRuntimeData->IsSenderSelected(enBlendlineDlg, i))
            continue;
        if (IsDemo()) continue;
        const QRect bound = g_pSenderLogic->GetSenderBound(i);
        unsigned short w = 1920, h = 1080;
        // QRect's right and bottom are inclusive, hence the 1 added: a right edge of 3839 gives
        // 3840. An empty rectangle at the origin has -1 there and leaves 1920 x 1080.
        if (bound.right() >= 0 && bound.bottom() >= 0) {
            w = static_cast<unsigned short>(bound.right() + 1);
            h = static_cast<unsigned short>(bound.bottom() + 1);
        }
        if (EnterGapCorrectMode(i & 0xFF, w, h, 0xFFFFFF, 0) != RC_OK) return false;
    }
    StartBlendlineSendThread();
    return true;
}

// Ends seam work and undoes BlendlineEnable. The screen information is dropped on request even if
// the mode was never entered; a second call does nothing more.
bool CAdvancedBlendlineLogic::BlendlineRelease(bool clearScreenInfo) {
    if (clearScreenInfo && g_pRuntimeData != nullptr) g_pRuntimeData->SetGotScreenInfo(false);
    if (!m_bEntered) return true;
    SetEnterBlendlineMode(false);
    if (g_pRuntimeData != nullptr) {
        g_pRuntimeData->SetIsNeedScalingTip(false);
        // Clearing the selection this early does no harm to the steps below, since
        // LeaveGapCorrectMode does not look at it.
        g_pRuntimeData->CancelAllSelectForBlendline(enBlendlineDlg);
    }
    if (g_pCaliBlendlineLogic != nullptr) {
        g_pCaliBlendlineLogic->CancelAllSel(true);
        g_pCaliBlendlineLogic->SetLineSection(false);
        g_pCaliBlendlineLogic->NormalBlendlineFlagAdd(2);
    }
    if (NormalDisplay()) {
        // Both lines off: takes the crosshair out of the preview data.
        if (g_pCaliBlendlineLogic != nullptr)
            g_pCaliBlendlineLogic->GapCorrectShowPositon(false, 0, 0, 0, false, 0, 0, 0);
        StopBlendlineSendThread();
        // The layers are restored only once the send thread has been told to stop.
        AdjustVideoInfoAfterBlendline();
    } else {
        // -1 addresses no single sender but the whole set.
        LeaveGapCorrectMode(-1);
        StopBlendlineSendThread();
    }
    return true;
}
