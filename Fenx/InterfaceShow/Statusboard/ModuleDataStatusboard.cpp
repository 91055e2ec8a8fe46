#include "ModuleDataStatusboard.h"

#include <memory>

#include "IReceiverLogic.h"
#include "ISenderLogic.h"
#include "ProjectData.h"
#include "Sender.h"
#include "StatusboardGlobal.h"

using namespace statusboard;

namespace {
std::unique_ptr<CModuleDataStatusboard> s_instance;

// Nested clean-up: the one instance goes when the library is unloaded.
struct SCleanup {
    ~SCleanup() { s_instance.reset(); }
} s_cleanup;

uint32_t PortsWord(int ports, uint32_t low) {
    return (uint32_t(ports & 0xFF) << 16) | low;
}

uint32_t ProcessorWord(ISenderLogic* logic, uint32_t type, int sender, bool fibreOut) {
    switch (type) {
        case 0x20002:
        case 0x20004:
        case 0x2000B:
            if (logic->IsFirberOrPortSender(sender)) {
                int fibres = logic->GetFiberCount(sender);
                int ports = logic->GetPortCount(sender);
                if (logic->IsSupportFixedBackUp(int(type), sender)) {
                    fibres *= 2;
                    ports *= 2;
                }
                return (uint32_t(fibres & 0xFF) << 24) | PortsWord(ports, 0xC7);
            }
            return PortsWord(logic->GetPortCount(sender), 0x87);
        case 0x20003:
        case 0x2001D:
        case 0x2001E:
            return PortsWord(logic->GetPortCount(sender), 0x87);
        case 0x20005:
            return fibreOut ? 0x042800C7u : 0x00280007u;
        case 0x20009:
            return fibreOut ? 0x021400C7u : 0x00140007u;
        case 0x2000A:
            return fibreOut ? 0x010A00C7u : 0x000A0007u;
        case 0x20013:
            return fibreOut ? 0x030600C7u : 0x00060007u;
        case 0x20017:
            return 0x020A00C7u;
        case 0x2001C:
            return 0x041400C7u;
        case 0x2001F:
            return fibreOut ? 0x031A00C7u : 0x001A0007u;
        default:
            return 0x00100007u;
    }
}

uint32_t SenderWord(ISenderLogic* logic, uint32_t type, int sender, bool fibreOut) {
    switch (type) {
        case 2:
        case 7:
        case 10:
        case 11:
        case 14:
            return 0x0004001Fu;
        case 6:
            return 0x0002001Fu;
        case 8:
        case 12:
        case 18:
        case 21:
        case 22:
        case 54:
            return 0x0006001Fu;
        case 16:
        case 17:
        case 19:
        case 20:
        case 23:
        case 24:
        case 26:
        case 27:
        case 28:
        case 29:
        case 30:
        case 31:
        case 34:
        case 36:
        case 37:
        case 38:
        case 39:
        case 40:
        case 41:
        case 42:
        case 43:
        case 49:
        case 50:
        case 53:
        case 61:
        case 62:
        case 63:
        case 66:
        case 69:
        case 73:
            return PortsWord(logic->GetPortCount(sender), 0x07);
        case 35:
        case 44:
        case 59:
        case 68:
            return 0x042800C7u;
        case 51:
            return fibreOut ? 0x021400C7u : 0x00140007u;
        default:
            return 0x00100007u;
    }
}
}  // namespace

CModuleDataStatusboard* CModuleDataStatusboard::Instance() {
    if (!s_instance) s_instance.reset(new CModuleDataStatusboard());
    return s_instance.get();
}

uint32_t CModuleDataStatusboard::GetHardwareShowColumn(int sender) {
    CSender* project = g_pProjectData ? g_pProjectData->GetSender(sender) : nullptr;
    if (!project || !g_pSenderLogic) return 0;
    if (!g_pSenderLogic->IsSenderOnline(sender)) return 0x00000007u;
    const uint32_t type = g_pSenderLogic->GetSenderTypeValue(sender);
    const bool fibreOut = project->IsFiberout();
    return g_pSenderLogic->IsProcessorV() ? ProcessorWord(g_pSenderLogic, type, sender, fibreOut)
                                          : SenderWord(g_pSenderLogic, type, sender, fibreOut);
}

int CModuleDataStatusboard::GetFiberRcvCount(int sender, int fibre) {
    if (!g_pSenderLogic || !g_pReceiverLogic) return 0;
    const uint32_t type = g_pSenderLogic->GetSenderTypeValue(sender);
    const int perFibre = type == 0x20013 ? 2 : 10;
    // Type 35 maps its fibre outputs onto the port blocks 0, 2, 1, 3.
    const int block = type == 35 ? (fibre % 2 ? fibre / 2 + 2 : fibre / 2) : fibre;
    return GetPortGroupRcvCount(sender, block * perFibre, block * perFibre + perFibre - 1);
}

int CModuleDataStatusboard::GetPortGroupRcvCount(int sender, int firstPort, int lastPort) {
    if (!g_pReceiverLogic) return 0;
    int sum = 0;
    for (int port = firstPort; port <= lastPort; ++port)
        sum += g_pReceiverLogic->GetRcvCount(sender, port);
    return sum;
}

bool CModuleDataStatusboard::GetRcvTemperature(int sender, int port, int receiver,
                                               float& temperature) {
    if (!g_pReceiverLogic) return false;
    const bool valid = g_pReceiverLogic->IsRcvTemperatureValid(sender, port, receiver);
    if (valid) temperature = g_pReceiverLogic->GetRcvTemperature(sender, port, receiver);
    return valid;
}

bool CModuleDataStatusboard::SetSelInfo(int sender, int fibre, int port) {
    m_nSelSender = sender < 0 ? 0 : sender;
    m_nSelFiber = (GetHardwareShowColumn(sender) & kFiberBit) ? fibre : -1;
    m_nSelPort = port;
    return true;
}

bool CModuleDataStatusboard::GetSelInfo(int& sender, int& fibre, int& port) {
    sender = m_nSelSender;
    const bool hasFiber = (GetHardwareShowColumn(sender) & kFiberBit) != 0;
    fibre = hasFiber ? m_nSelFiber : -1;
    const int ports = g_pSenderLogic ? g_pSenderLogic->GetPortCount(sender) : 0;
    port = m_nSelPort < ports ? m_nSelPort : -1;
    if (hasFiber != m_bSelHadFiber) {
        m_bSelHadFiber = hasFiber;
        fibre = -1;
        port = -1;
    }
    return hasFiber;
}

bool CModuleDataStatusboard::IsExistFiber(int sender) {
    return (GetHardwareShowColumn(sender) & kFiberBit) != 0;
}

bool* CModuleDataStatusboard::ExpandEntry(bool (&table)[kMaxSenders][9], int sender, int child) {
    if (sender < 0 || sender >= kMaxSenders) return nullptr;
    return &table[sender][child >= 0 && child <= 7 ? child + 1 : 0];
}

bool CModuleDataStatusboard::GetNodeExpandState(int sender, int child) {
    const bool* entry = ExpandEntry(m_expand, sender, child);
    return entry && *entry;
}

void CModuleDataStatusboard::SetNodeExpandState(int sender, int child, bool expanded) {
    if (bool* entry = ExpandEntry(m_expand, sender, child)) *entry = expanded;
}
