// Moving connections between the project and the cards: reading them back,
// the checks before a save, the save and the rotated cabinets' tables.
#include <QCoreApplication>
#include <QScopeGuard>
#include <QToolButton>
#include <vector>

#include "AutoDetectPause.h"
#include "ConfigData.h"
#include "ConnectionSidePanelDlg.h"
#include "CustomMessageBox.h"
#include "CustomProgressbar.h"
#include "DesignBackground.h"
#include "IFeedstageLogic.h"
#include "IQuarvelindLabel.h"
#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "LayoutGlobal.h"
#include "InformationBoxCount.h"
#include "PageDetect.h"
#include "ProgressWatcher.h"
#include "ModuleDataLayout.h"
#include "ModuleOperation.h"
#include "Port.h"
#include "ProjectData.h"
#include "ProjectUndoRedo.h"
#include "QueuedProgressbar.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderLoadCalculation.h"
#include "SenderLogicDefine.h"
#include "Tile.h"

using namespace layout;

namespace {
constexpr uint32_t kSenderNotDetected = 0xE0831222;
constexpr uint32_t kNoReceiver = 0xE083121F;
// A card read back after the save holds another connection.
constexpr uint32_t kCardsDiffer = 0xE0830037u;
constexpr uint32_t kYallorin = 0x20017;
// Units of the rotation table of one output port.
constexpr uint32_t kRotateBudget = 128;

void Span(CCustomProgressbar* bar, int low, int high, QWidget* owner) {
    SProgressWatcherEx2* w = bar->GetProgressWatcher();
    if (!w) return;
    w->rangeBegin = low;
    w->rangeEnd = high;
    w->pOwner = owner;
}
}  // namespace

void CConnectionSidePanelDlg::ReadBackRcvConnection(int s, int p) {
    if (!g_pSenderLogic || !g_pReceiverLogic || !g_pRuntimeData || !g_pProjectData) return;
    if (g_pRuntimeData->GetSpecialOpType() == eSot_Demarcate) {
        g_pReceiverLogic->EepromDemarcateRelease(false, 0, 0);
        if (CPort* port = CModuleDataLayout::m_instance->GetCurPort())
            port->m_portProject.GetTileSet()->UnSelectAll(enLayoutDesignDlg);
        g_pRuntimeData->SetSpecialOpType(eSot_Normal);
        if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0x5800, false, true, false);
    }
    ReadBackButton()->setEnabled(false);
    uint32_t r = 0;
    bool detected = true;
    // A sender that does not answer holds its detection about a second.
    r = s == -1 ? DetectAllBesideBar(g_pSenderLogic, true, this)
                : DetectOneBesideBar(g_pSenderLogic, s, this);
    if (s != -1) {
        if (!g_pSenderLogic->IsSenderOnline(s)) {
            r = kSenderNotDetected;
            detected = false;
        }
    }
    // A port whose area went unread, none known before, would put its
    // cards at the wrong place, untold.
    int unread = -1;
    const int n = detected && r == 0 ? g_pProjectData->GetSenderCount() : 0;
    for (int i = 0; i < n && unread < 0; ++i)
        if ((s == -1 || s == i) &&
            (g_pSenderLogic->GetUnreadParts(i) & ISenderLogic::kUnreadPortAreas))
            unread = i;
    if (detected && r == 0 && unread < 0) {
        auto* bar = new CCustomProgressbar(this, false);
        bar->setLabelText(tr("回读..."));
        Span(bar, 0, 100, this);
        if (g_pProjectData->GetDemoModeEnable()) {
            // The steps wait on a worker; the bar follows through queued calls.
            RunOffGui([bar] {
                for (int v = 0; v < 60; ++v) {
                    QMetaObject::invokeMethod(
                        bar, [bar, v] { bar->SetValue(v); }, Qt::QueuedConnection);
                    Wait(10);
                }
            });
            r = 0;
        } else if (s != -1 && !g_pSenderLogic->IsSenderOnline(s)) {
            r = 0;
        } else {
            // The cards answer slowly: the wait goes to a worker, and the
            // bar follows through queued calls.
            CQueuedProgressbar queued(bar);
            RunOffGui(
                [&r, &queued, s] { r = g_pReceiverLogic->DetectPortReceiver(s, -1, &queued); });
        }
        bar->End();
        delete bar;
        if (r == 0) {
            r = g_pReceiverLogic->ReadbackConnection(s, p, this);
            if (r == 0 && g_pRuntimeData->GetUndoRedoInfo())
                g_pRuntimeData->GetUndoRedoInfo()->AddOneStep(
                    CSenderRecordItem::Operation_Type_Readback_Connection);
        }
        if (g_pConfigData && g_pConfigData->IsSendAfterMofifyEnable()) {
            g_pReceiverLogic->RealConnectionOpen(s);
            RunOffGui([] { Wait(500); });
        }
    }
    if (unread >= 0) {
        Inform(tr("未能读取主控%1的全部信息，请重新探测。").arg(unread + 1));
    } else if (r == kSenderNotDetected) {
        Inform(s >= 0 ? tr("没有探测到当前主控。") : tr("没有探测到主控。"));
    } else if (r == kNoReceiver) {
        if (s == -1)
            Inform(tr("没有探测到接收卡。"));
        else if (p == -1)
            Inform(tr("主控%1中没有探测到接收卡。").arg(s + 1));
    } else if (r == RC_PORT_CHAIN_TOO_LONG) {
        // Nothing is read back over a wall whose chain was not read whole.
        Inform(g_pReceiverLogic->GetLongChainText());
    } else if (r != 0) {
        Inform(tr("回读失败。"));
    } else {
        if (CDesignBackground* bg = g_pRuntimeData->GetDesignBackground())
            bg->SetViewStartPt(QPoint(0, 0), false, QSize(1920, 1080));
        if (CModuleOperation::m_pInstance) CModuleOperation::m_pInstance->AutoSetScale();
    }
    if (g_pIQuarvelindLabel) g_pIQuarvelindLabel->RefreshWindow(0xFFFFFFFF, false, false, false);
    ReadBackButton()->setEnabled(true);
    // Said once the page shows the cabinets read back.
    if (unread < 0 && r == 0) Inform(tr("回读成功。"));
}

// The first sender the save addresses that no device answers for, -1 when
// none: the current one, or of all senders each with cabinets or backing up
// another's (a backup sender holds none of its own, yet takes the wall).
int CConnectionSidePanelDlg::OfflineSaveTarget(int mode) const {
    if (!g_pSenderLogic || !g_pProjectData) return -1;
    const int current = g_pProjectData->GetCurSenderIndex();
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        CSender* sender = g_pProjectData->GetSender(i);
        if (!sender || (mode != 2 && i != current) || g_pSenderLogic->IsSenderOnline(i)) continue;
        if (mode != 2) return i;
        for (int p = 0; p < sender->GetPortCount(); ++p) {
            const CPort* port = sender->GetPort(p);
            if (!port) continue;
            if (port->m_portProject.GetTileSet()->GetCount() > 0) return i;
            if (port->m_bBackupDest && port->m_backupSrcSenderId != sender->GetId()) return i;
        }
    }
    return -1;
}

void CConnectionSidePanelDlg::SaveConnection(int mode) {
    if (!g_pSenderLogic || !g_pReceiverLogic || !g_pProjectData) return;
    // A wall past what the cards' image holds is refused from the project
    // alone, before the save's detection, and nothing else is said (the
    // rotated cabinets' tables hold no image).
    if (!(g_pConfigData && g_pConfigData->IsEnableRotate())) {
        const int sender = mode == 2 ? -1 : g_pProjectData->GetCurSenderIndex();
        const QString over = g_pReceiverLogic->GetOversizeSaveText(sender, -1);
        if (!over.isEmpty()) {
            Inform(over);
            return;
        }
    }
    // A refused save leaves the cards as the last detection found them: its
    // notice is said again after the refusal.
    bool detectionTold = false;
    const auto tellDetection = qScopeGuard([this, &detectionTold] {
        const QString mismatch = detectionTold ? QString() : DetectMismatchText();
        if (!mismatch.isEmpty()) Inform(mismatch);
    });
    if (g_pSenderLogic->GetSenderCount() < 1) {
        // The project's senders are named when they are what is missing.
        const int offline = OfflineSaveTarget(mode);
        Inform(offline >= 0 ? tr("主控%1不在线，连接关系没有保存。").arg(offline + 1)
                            : tr("没有探测到主控。"));
        return;
    }
    const int current = g_pProjectData->GetCurSenderIndex();
    auto inScope = [&](int i) { return mode == 2 || i == current; };
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        CSender* sender = g_pProjectData->GetSender(i);
        if (!sender || !inScope(i) || !g_pSenderLogic->IsSenderOnline(i)) continue;
        SSenderLoadParameter limits;
        limits.loadWidth = 32768;
        limits.loadHeight = 16384;
        limits.loadArea = 536870912;
        g_pSenderLogic->GetSenderLoadParameter(i, limits);
        QSize size = sender->GetCanvasSize();
        SHwSenderLayer layer;
        if (g_pSenderLogic->GetSenderTypeValue(i) == kYallorin &&
            g_pSenderLogic->IsSenderByPass(i) && g_pFeedstageLogic &&
            g_pFeedstageLogic->GetLayerCount(i) == 1 &&
            g_pFeedstageLogic->GetLayerInfo(i, 0, layer))
            size = QSize(layer.width, layer.height);
        const qint64 area = qint64(size.width()) * size.height();
        if (size.width() > limits.loadWidth || size.height() > limits.loadHeight ||
            area > limits.loadArea) {
            SHwSender3D three;
            if (g_pSenderLogic->GetSender3DInfo(i, three) && three.bEnable3D)
                Inform(tr("主控%1画布大小超出合理范围：3D开启时带载宽度和面积减半，不能保存。")
                           .arg(i + 1));
            else
                Inform(tr("主控%1画布大小超出合理范围，不能保存。").arg(i + 1));
            return;
        }
    }
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        CSender* sender = g_pProjectData->GetSender(i);
        if (!sender || !inScope(i) || !g_pFeedstageLogic) continue;
        const float rate = g_pFeedstageLogic->GetAllInputMaxRate(i);
        if (rate > 0 && rate > sender->GetSignalFreq()) {
            Inform(tr("主控%1工程设置支持的最大帧率(%2)小于实际输入的最大帧率(%3)，不能保存。")
                       .arg(i + 1)
                       .arg(sender->GetSignalFreq())
                       .arg(double(rate), 0, 'f', 2));
            return;
        }
    }
    int s = 0, p = 0;
    if (!IsConnectionRight(mode, s, p)) {
        Inform(mode == 2 ? tr("请先设置主控%1，输出口%2的连接关系。").arg(s + 1).arg(p + 1)
                         : tr("请先设置输出口%1的连接关系。").arg(p + 1));
        return;
    }
    if (g_pConfigData && g_pConfigData->IsEnableRotate()) {
        detectionTold = true;
        // The project goes to the senders even when a table could not go
        // out: the failure was told, and the project holds the rotations.
        const bool sent = SaveRotateConnection(mode);
        if (g_pSenderLogic->IsSupportSaveProject(current) && g_pIQuarvelindLabel) {
            bool declined = false;
            const bool ok = g_pIQuarvelindLabel->ProjectSaveToCard(&declined, this);
            if (ok && !declined)
                Inform(tr("保存成功。"));
            else if (!ok && !declined)
                Inform(tr("保存失败。"));
        } else if (sent) {
            // Without a project stored in the sender the tables are the
            // whole save: their end is said too.
            Inform(tr("发送成功。"));
        }
        return;
    }
    if (IsOutLimit(mode, s, p)) {
        Inform(mode == 2 ? tr("主控%1，输出口%2在当前宽度下高度超限。").arg(s + 1).arg(p + 1)
                         : tr("当前主控的输出口%1在当前宽度下高度超限。").arg(p + 1));
        return;
    }
    // The sender is busy with the save to its end: no detection round asks
    // it meanwhile, and a change of the devices a round reported waits for
    // the save (a round that missed the busy sender would take it offline).
    const CAutoDetectPause pause(g_pRuntimeData);
    auto* bar = new CCustomProgressbar(this, false);
    bar->setLabelText(tr("保存..."));
    bar->SetValue(5);
    Span(bar, 5, 5, this);
    DetectAllBesideBar(g_pSenderLogic, true, this, bar);
    const int target = mode == 2 ? -1 : current;
    // The save goes to the project's own senders or nowhere: the detection
    // found their device gone (another set answering in its place is not
    // read into the project, 0xE083010A) or one of them lost.
    if (const int offline = OfflineSaveTarget(mode); offline >= 0) {
        bar->End();
        delete bar;
        Inform(tr("主控%1不在线，连接关系没有保存。").arg(offline + 1));
        return;
    }
    Span(bar, 5, 30, this);
    uint32_t r = 0;
    bool told = false;
    QString mismatch;
    {
        // The cards answer slowly: each wait goes to a worker, and the bar
        // follows through queued calls.
        CQueuedProgressbar queued(bar);
        RunOffGui([&queued, target] { g_pReceiverLogic->DetectPortReceiver(target, -1, &queued); });
        // Read before the save, which clears the ports it saved.
        mismatch = DetectMismatchText();
        detectionTold = true;
        Span(bar, 30, 98, this);
        const int shown = InformationBoxCount();
        RunOffGui([&r, &queued, target] {
            r = g_pReceiverLogic->SavePortConnection(target, -1, &queued, true);
        });
        told = InformationBoxCount() != shown;
    }
    bar->End();
    delete bar;
    // Cards that did not keep the save are named by their own message, the
    // detection before the save no longer the state of their ports.
    if (!mismatch.isEmpty() && r != kCardsDiffer) Inform(mismatch);
    r = SaveUnsavedAgain(r, target, told);
    TellSaveResult(r, told);
}

bool CConnectionSidePanelDlg::IsPortConnectionRight(int s, int p) {
    CSender* sender = g_pProjectData ? g_pProjectData->GetSender(s) : nullptr;
    CPort* port = sender ? sender->GetPort(p) : nullptr;
    if (!port) return true;
    CTileSet* tiles = port->m_portProject.GetTileSet();
    if (tiles->GetCount() == 0) return true;
    CTileSet numbered;
    tiles->GetTileSetNumberedNormalization(numbered);
    return numbered.GetCount() > 0;
}

bool CConnectionSidePanelDlg::IsSenderConnectionRight(int s, int& p) {
    const int n = CModuleDataLayout::m_instance->GetPortCount(s);
    for (int i = 0; i < n; ++i) {
        if (!IsPortConnectionRight(s, i)) {
            p = i;
            return false;
        }
    }
    return true;
}

bool CConnectionSidePanelDlg::IsScreenConnectionRight(int& s, int& p) {
    for (int i = 0; g_pProjectData && i < g_pProjectData->GetSenderCount(); ++i) {
        if (!IsSenderConnectionRight(i, p)) {
            s = i;
            return false;
        }
    }
    return true;
}

bool CConnectionSidePanelDlg::IsConnectionRight(int mode, int& s, int& p) {
    if (mode == 2) return IsScreenConnectionRight(s, p);
    if (mode != 1 || !g_pProjectData) return true;
    s = g_pProjectData->GetCurSenderIndex();
    return IsSenderConnectionRight(s, p);
}

bool CConnectionSidePanelDlg::IsOutLimit(int mode, int& s, int& p) {
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    if (mode == 1) {
        const unsigned char* loads = data->GetLoadTable();
        for (int i = 0; i < LAYOUT_PORT_SLOTS; ++i) {
            if (loads[i] > 100) {
                s = g_pProjectData->GetCurSenderIndex();
                p = i;
                return true;
            }
        }
        return false;
    }
    if (mode != 2) return false;
    for (int i = 0; i < g_pProjectData->GetSenderCount(); ++i) {
        if (!g_pSenderLogic->IsSenderOnline(i)) continue;
        unsigned char table[LAYOUT_PORT_SLOTS] = {};
        const int n = data->GetPortCount(i);
        for (int j = 0; j < n && j < LAYOUT_PORT_SLOTS; ++j) data->GetLoadPercent(table, i, j);
        for (int j = 0; j < LAYOUT_PORT_SLOTS; ++j) {
            if (table[j] > 100) {
                s = i;
                p = j;
                return true;
            }
        }
    }
    return false;
}

bool CConnectionSidePanelDlg::SaveRotateConnection(int mode) {
    DetectAllBesideBar(g_pSenderLogic, true, this);
    const int n = g_pSenderLogic->GetSenderCount();
    if (n < 1) {
        Inform(tr("没有探测到主控。"));
        return false;
    }
    QList<int> senders;
    if (mode == 1)
        senders << g_pProjectData->GetCurSenderIndex();
    else if (mode == 2)
        for (int i = 0; i < n; ++i) senders << i;
    else
        return true;
    CModuleDataLayout* data = CModuleDataLayout::m_instance;
    for (int si : senders) {
        CSender* sender = g_pProjectData->GetSender(si);
        if (!sender) continue;
        for (int pi = 0; pi < data->GetPortCount(si); ++pi) {
            CPort* port = sender->GetPort(pi);
            if (!port) continue;
            CPort* source = port;
            const bool backup = port->m_bBackupDest;
            if (backup) {
                CSender* src = g_pProjectData->GetSender(
                    g_pProjectData->GetScIndexByID(port->m_backupSrcSenderId));
                source = src ? src->GetPort(port->m_backupSrcPortIndex) : nullptr;
            }
            if (!source) continue;
            CTileSet* tiles = source->m_portProject.GetTileSet();
            const int count = tiles->GetCount();
            if (count == 0) continue;
            std::vector<SHwParamRotate> records(static_cast<size_t>(count));
            uint32_t units = uint32_t(count);
            for (int k = 0; k < count; ++k) {
                const CTile* t = tiles->GetTile(backup ? count - 1 - k : k);
                SRotateParam param;
                if (t->GetTileRotateParam()) param = *t->GetTileRotateParam();
                SHwParamRotate& r = records[size_t(k)];
                r.valid = 1;
                r.leftTopX = float(param.m_LeftTop.x());
                r.leftTopY = float(param.m_LeftTop.y());
                r.angle = float(param.m_Angle / 180.0 * 3.1415926535);
                r.x = r.leftTopX;
                r.y = r.leftTopY;
                r.width = uint16_t(param.m_Width);
                r.height = uint16_t(param.m_Height);
                r.order = uint16_t(k);
                units += uint32_t(r.width) * uint32_t(r.height) / 32768u;
            }
            if (units > kRotateBudget) {
                Inform(tr("发送失败。"));
                return false;
            }
            const int last = g_pReceiverLogic->GetEndPortIndexWithRcv(si);
            // A table the sender did not take is a failed send, not silence;
            // no sender takes one, so the user is told the way that saves.
            if (g_pSenderLogic->SetRotateParam(si, pi, pi == last, records.data(), count) != 0) {
                Inform(tr("旋转表无法发送到主控，连接未保存，关闭旋转后即可保存连接。"));
                return false;
            }
        }
    }
    return true;
}
