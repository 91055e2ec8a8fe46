// Connection read-back: the detected receiving cards become the cabinets of
// the project's ports.
#include "ConfigData.h"
#include "DeviceSetUse.h"
#include "CustomMessageBox.h"
#include "DemoReceiverData.h"
#include "DevlogicGlobal.h"
#include "IDeviceManager.h"
#include "ProjectData.h"
#include "ProjectUndoRedo.h"
#include "ReceiverData.h"
#include "ReceiverLogic.h"
#include "ReceiverLogicDemo.h"
#include "ReceiverLogicRotate.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderLogic.h"
#include "Tile.h"
#include "TileGroup.h"
#include "TileGroupSet.h"

namespace {

constexpr uint32_t RC_NO_RECEIVER = 0xE083121Fu;
constexpr uint32_t RC_NO_SENDER = 0xE0831222u;

enum EAnswer { kNotAsked = 0, kOverwrite = 1, kKeep = 2 };

// Makes one cabinet from one detected card. The card's area lies within its port, so the port's
// offset is added: areaLeft 128 on a port at x 1920 gives X 2048. The cabinet joins the set before
// SetConnectionIndex, which is handed that same set.
CTile* NewTile(const SRcvCardInfo& r, const QUuid& senderId, int port, QPoint offset,
               const QUuid& group, int connection, CTileSet* set) {
    auto* t = new CTile;
    t->SetType(MD5_CUSTOM);
    t->SetSenderId(senderId);
    t->SetPortIndex(port);
    t->SetX(r.areaLeft + offset.x());
    t->SetY(r.areaTop + offset.y());
    t->SetWidth(r.areaWidth);
    t->SetHeight(r.areaHeight);
    t->SetGroupId(group);
    set->AddTile(t);
    t->SetConnectionIndex(connection, set);
    return t;
}

}  // namespace

uint32_t CReceiverLogic::ReadbackConnection(int sender, int port, IAskRet* ask) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    ISenderLogic* logic = g_pSenderLogic;
    if (!logic || !g_pProjectData) return RC_NO_RECEIVER;
    const int senders = g_pProjectData->GetSenderCount();
    // A sender of -1 stands for all senders, and a port of -1 for all ports.
    auto concerned = [&](int i) { return sender == -1 || sender == i; };
    // In demo mode the demo cards stand for the detected ones.
    const CDemoReceiverData* demo = rcvdemo::Store();
    auto card = [&](int s, int p, int r) -> const SRcvCardInfo* {
        return demo ? demo->GetReceiverInfo(s, p, r) : GetReceiverInfo(s, p, r);
    };

    // Asks before anything is deleted. The loops stop at the first locked port that yields an
    // answer, so there is at most one question, and its answer holds for the other locked ports
    // too.
    int answer = kNotAsked;
    for (int i = 0; i < senders && answer == kNotAsked; ++i) {
        CSender* s = g_pProjectData->GetSender(i);
        if (!concerned(i) || !s || !logic->IsSenderOnline(i)) continue;
        for (int j = 0; j < logic->GetPortCount(i) && answer == kNotAsked; ++j) {
            CPort* p = (port == -1 || port == j) ? s->GetPort(j) : nullptr;
            // Without anyone to ask, locked ports are not overwritten.
            if (p && p->IsFlagLock())
                answer = ask && ask->AskForLockPort() == CMB_Yes ? kOverwrite : kKeep;
        }
    }

    if (g_pConfigData && g_pConfigData->IsEnableRotate()) {
        // A given sender must be online; with -1 it is enough that one sender is detected.
        if (!logic->IsSenderOnline(sender) && (sender != -1 || logic->GetSenderCount() == 0))
            return RC_NO_SENDER;
        if (senders == 0) return RC_NO_RECEIVER;
        // Only a real Z-class device is asked for its rotations. In demo mode or on another class
        // zop stays null and the cards are read back without a reported rotation.
        IProcessorZOP* zop = nullptr;
        if (!demo && m_pDeviceSet && m_pDeviceSet->GetPrcClass() == enSenderZ) zop = m_pZOP;
        const uint32_t rc = rcvrotate::ReadbackRotated(zop, card, sender, port, answer == kKeep);
        // When the user keeps the locked ports, an empty result is no failure, as those ports may
        // have been the only ones concerned.
        return rc == RC_OK || answer == kKeep ? RC_OK : rc;
    }
    if (senders == 0) return RC_NO_RECEIVER;

    long long total = 0;
    for (int i = 0; i < senders; ++i) {
        CSender* s = g_pProjectData->GetSender(i);
        if (!concerned(i) || !s || !logic->IsSenderOnline(i)) continue;
        // The loop below makes other ports the recent one, so the user's own is put back once the
        // sender is done.
        const int recent = s->GetRecentPortIndex();
        const int n = logic->GetPortCount(i);
        const uint32_t type = logic->GetSenderTypeValue(i);
        const bool fixed = logic->IsSupportFixedBackUp(int(type), 0);
        for (int j = 0; j < n && j < SENDER_PORT_SLOTS; ++j) {
            if (port != -1 && port != j) continue;
            CPort* p = s->GetPort(j);
            if (!p || (p->IsFlagLock() && answer == kKeep)) continue;
            // From here on the port carries cabinets of its own. With the mark left set, a later
            // save would take the cabinets of the former source port instead.
            p->m_bBackupDest = false;
            CTileSet* tiles = p->m_portProject.GetTileSet();
            // Cleared before the cards are counted, so a port on which no card is detected ends up
            // empty instead of keeping its old layout.
            tiles->DeleteAllTiles();
            p->m_portProject.GetTileGroupSet()->DeleteAll();
            const int r = GetRcvCount(i, j);
            // On senders with fixed backup, output n + j backs up port j: with 16 ports, port 3 is
            // paired with output 19.
            const int b = fixed ? GetRcvCount(i, n + j) : 0;
            if (r + b <= 0) continue;
            const int source =
                (type == 0x20002 && logic->IsSupportFixedBackUp(0x20002, i)) ? n + j : j + 20;
            const QPoint offset = logic->GetPortOffset(i, j);
            // A lone card gets no group: its group id is null and its connection index 0.
            if (r + b == 1) {
                const SRcvCardInfo* c = r == 1 ? card(i, j, 0) : card(i, source, 0);
                if (c) NewTile(*c, s->GetId(), j, offset, QUuid(), 0, tiles);
            } else {
                auto* group = new CTileGroup;
                const QUuid gid = group->GetID();
                p->m_portProject.GetTileGroupSet()->AddGroup(group, true);
                for (int k = 0; k < r + b; ++k) {
                    // The port's own cards come first, in order, then those on the backup output
                    // from last to first, since that output feeds the chain from its far end. With
                    // r = 3 and b = 2, k = 3 takes backup card 1 and k = 4 backup card 0. A card
                    // without information is skipped and its index k stays unused.
                    const SRcvCardInfo* c = k < r ? card(i, j, k) : card(i, source, r + b - 1 - k);
                    if (c) NewTile(*c, s->GetId(), j, offset, gid, k, tiles);
                }
                // The undo call names the sender only, so the port just rebuilt is made the recent
                // one beforehand.
                s->SetRecentPortIndex(j);
                if (g_pRuntimeData && g_pRuntimeData->GetUndoRedoInfo())
                    g_pRuntimeData->GetUndoRedoInfo()->AddOneStepToSender(
                        i, CSenderRecordItem::Operation_Type_Readback_Connection);
            }
            total += r + b;
        }
        s->SetRecentPortIndex(recent);
    }
    return total > 0 || answer == kKeep ? RC_OK : RC_NO_RECEIVER;
}
