// Cancelling the backup of the current port: a port backup releases the one
// port, a sender backup every port of the backup sender, in the project and
// in the sender's hardware flags.
#include <cstring>

#include "ISenderLogic.h"
#include "LayoutGlobal.h"
#include "ModuleOperation.h"
#include "Port.h"
#include "ProjectData.h"
#include "Sender.h"

using namespace layout;

namespace {
constexpr int kMaskBytes = 10;

// Bit n of the hardware's port mask stands for port n; ports past the mask
// set no bit.
void PortMask(uint8_t* mask, int first, int last) {
    std::memset(mask, 0, kMaskBytes);
    for (int p = qMax(0, first); p <= last && p < kMaskBytes * 8; ++p)
        mask[p / 8] |= uint8_t(1u << (p % 8));
}

void WriteBackup(int sender, bool on, int first, int last, bool fromProject, bool doubled) {
    uint8_t mask[kMaskBytes];
    PortMask(mask, first, last);
    g_pSenderLogic->SetSenderPortBackup(sender, on, mask, fromProject, doubled);
}

bool IsPairedPortModel(uint32_t model) {
    return model == 35 || model == 44 || model == 59;
}
}  // namespace

bool CModuleOperation::CancelBackup() {
    CSender* s = g_pProjectData ? g_pProjectData->GetCurrentSender() : nullptr;
    CPort* port = s ? s->GetCurPort() : nullptr;
    if (!port) return false;
    if (!g_pSenderLogic) return true;
    const int index = g_pProjectData->GetCurSenderIndex();
    if (port->m_backupSrcSenderId == s->GetId()) {
        port->m_bBackupDest = false;
        const int p = g_pProjectData->GetCurPortIndex();
        WriteBackup(index, false, p, p, false, false);
        return true;
    }
    if (IsPairedPortModel(g_pSenderLogic->GetSenderTypeValue(index))) {
        bool on = false;
        int main = -1, backup = -1;
        s->GetMultiNetPortInfo(on, main, backup);
        if (CSender* other = g_pProjectData->GetSender(backup))
            other->SetMultiNetPortInfo(false, -1, -1);
        s->SetMultiNetPortInfo(false, -1, -1);
    }
    for (int i = 0; i < SENDER_PORT_SLOTS; ++i)
        if (CPort* p = s->GetPort(i)) p->m_bBackupDest = false;
    // The fixed pattern of the fibre processors takes the place of the
    // ordinary write.
    if (g_pSenderLogic->GetSenderTypeValue(index) == 0x2000B &&
        g_pSenderLogic->IsFirberOrPortSender(index)) {
        WriteBackup(index, true, 20, 39, false, true);
        WriteBackup(index, false, 0, 19, false, true);
    } else {
        WriteBackup(index, false, 0, kMaskBytes * 8 - 1, false, false);
    }
    const int source = g_pProjectData->GetScIndexByID(port->m_backupSrcSenderId);
    if (CSender* main = g_pProjectData->GetSender(source)) main->ResetMonitorRenderParam(true);
    s->ResetMonitorRenderParam(true);
    return true;
}
