// Output settings of one sender (port areas, port backup marks, rotation,
// split lines, 3D switch, measuring colours, processor modes) and the frame
// remapping, virtual pixel, dynamic brightness and port groups. Video
// processors offer no settings face yet and refuse what needs one.
#include <QRect>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "DemoSenderData.h"
#include "DeviceSetUse.h"
#include "HwProcessorVInfo.h"
#include "Port.h"
#include "ProjectData.h"
#include "ResultCode.h"
#include "RuntimeData.h"
#include "Sender.h"
#include "SenderData.h"
#include "SenderLogic.h"
#include "ProcessorVDefine.h"
#include "SenderLogicSetters.h"
#include "SendCardTypeDefine.h"

namespace {

// Answer of the test-mode, port-area and rotate-enable setters when OnlineOrDemo turns the index
// down. It is not the sole sign of that: SetSenderPortBackup answers RC_NO_TARGET, and
// SetRotateParam and SetSender3DEnable answer RC_NULL_OUTPUT for the same test, so a caller cannot
// compare with this code alone.
constexpr uint32_t RC_OFFLINE = 0xE083121Cu;

// Rectangles the S record keeps, by model type code.
int SAreaCount(uint32_t type) {
    // SetAllPortArea uses this count to limit what it stores, not what it sends. A Sablemar with 6
    // ports gets all 6 rectangles over the wire, but the record keeps the first 4; a type not
    // listed here keeps 2.
    switch (type) {
        case SEND_CARD_TYPE_Morvane:
        case SEND_CARD_TYPE_Pellidor:
        case SEND_CARD_TYPE_Brennick:
        case SEND_CARD_TYPE_Gestrin:
        case SEND_CARD_TYPE_Pardessa:
        case SEND_CARD_TYPE_Cadderly:
        case SEND_CARD_TYPE_Hallimor:
        case SEND_CARD_TYPE_Dunvorra:
        case SEND_CARD_TYPE_Sablemar:
            return 4;
        case SEND_CARD_TYPE_Frambel:
            return 6;
        default:
            return 2;
    }
}

// Upper limit for the loop over the caller's table in SetAllPortArea, whatever port count the
// processor's record reports. Raising it requires every caller's table to grow with it.
constexpr int kPortAreaEntries = 160;  // the callers' table of port areas

// The first port entry of that number among the present output boards.
SVOutputPortEntry* OutputPort(SProcessorVInfo& v, int port) {
    // boardCount comes from the record and is not trusted as an array bound, so the loop also
    // stops at kVMaxBoards.
    for (int b = 0; b < v.boardCount && b < kVMaxBoards; ++b) {
        SBoardInfo& board = v.boards[b];
        // Class 5 marks an output board here. The ports of other boards are passed over even if
        // one carries the wanted number.
        if (!board.present || board.boardClass != 5) continue;
        // The entry is taken by reference, so the returned pointer leads into the record itself
        // and callers change the record by writing through it. A by-value loop would hand back the
        // address of a dead copy.
        for (SVOutputPortEntry& e : board.ports)
            if (e.portNum == port) return &e;
    }
    // A port no present output board carries gives null. Callers treat that as nothing to store,
    // not as an error.
    return nullptr;
}

// Uses the same board test as OutputPort, so a false answer means OutputPort would find no entry
// for whatever port number it is given.
bool HasOutputPorts(const SProcessorVInfo& v) {
    for (int b = 0; b < v.boardCount && b < kVMaxBoards; ++b)
        if (v.boards[b].present && v.boards[b].boardClass == 5 && !v.boards[b].ports.empty())
            return true;
    return false;
}

}  // namespace

// Sends a test picture to the one sender at the index and keeps nothing in the records. ONE_HEAD
// supplies t, cls, demo and z1, of which z1 is not needed here. The level is treated differently
// by each class: reduced to on or off, passed on whole, or ignored.
uint32_t CSenderLogic::SetTestModeForMeasureGamut(int index, int mode, uint8_t level) {
    ONE_HEAD(RC_GENERAL_FAILURE)
    (void)z1;
    if (!OnlineOrDemo(index)) return RC_OFFLINE;
    if (cls == enProcessorV) {
        // The record is looked up before the demo test because the packet needs its current group.
        // A processor without a record is therefore refused in demo mode too.
        SProcessorVInfo* v = VRecord(t.ids[0]);
        if (!v) return RC_GENERAL_FAILURE;
        if (demo) return RC_OK;
        if (!m_pProcessorVOP) return RC_GENERAL_FAILURE;
        SVSetScreenTestMode p;
        p.groupIndex = v->curGroupIndex;
        p.testMode = uint8_t(mode);
        // A video processor gets just zero or non-zero: level 200 is sent as 1, level 0 as 0.
        p.testValue = level != 0 ? 1 : 0;
        return m_pProcessorVOP->SetScreenTestMode(t.ids[0], p);
    }
    if (cls != enSenderZ && cls != enSenderS) return RC_GENERAL_FAILURE;
    if (demo) return RC_OK;
    if (cls == enSenderZ) {
        SZTestModeParam p;
        p.mode = uint8_t(mode);
        // For a Z sender the full 0 to 255 level travels in the tail byte.
        p.tail = level;
        return m_pProcessorZOP->SetTestMode(t.ids, 1, p);
    }
    SSTestModeParam p;
    p.mode = uint8_t(mode);
    // The S packet does not carry the level; its value field is filled with ones whatever the
    // caller passed.
    p.value = 0xFFFFFFFFu;
    const uint32_t rc = m_pProcessorSOP->SetTestMode(t.ids[0], p);
    // The thread pauses for at least a millisecond after an S send, whether it succeeded or not.
    // The result is held in rc so that it outlives the pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return rc;
}

// Gives one port its rectangle, on the device first and in the record afterwards, so a refused
// send leaves the record as it was. Z senders and video processors are served; SetAllPortArea
// calls this once per port for the latter.
uint32_t CSenderLogic::SetOnePortArea(int index, int port, const QRect& rect) {
    ONE_HEAD(RC_GENERAL_FAILURE)
    if (!OnlineOrDemo(index)) return RC_OFFLINE;
    if (cls == enProcessorV) {
        SProcessorVInfo* v = VRecord(t.ids[0]);
        if (!v) return RC_BAD_ARGUMENT;
        SVPortControlArea p;
        p.portIndex = port;
        p.area.x = rect.left();
        p.area.y = rect.top();
        // QRect::right() is left + width - 1, so the 1 has to be added back. A rectangle from x
        // 128 with width 128 has right() 255, and 255 - 128 + 1 gives 128 again; without it each
        // area would lose a column, and below a row.
        p.area.width = rect.right() - rect.left() + 1;
        p.area.height = rect.bottom() - rect.top() + 1;
        // Demo mode skips the device and still updates the record, so later reads show the new
        // area.
        if (!demo) {
            if (!m_pProcessorVOP) return RC_GENERAL_FAILURE;
            const uint32_t rc = m_pProcessorVOP->SetPortControlArea(t.ids[0], p);
            if (rc != RC_OK) return rc;
        }
        // A port without an entry on an output board was still sent above. Nothing is stored for
        // it, and the answer stays RC_OK.
        if (SVOutputPortEntry* e = OutputPort(*v, port)) {
            e->x = p.area.x;
            e->y = p.area.y;
            e->width = p.area.width;
            e->height = p.area.height;
        }
        return RC_OK;
    }
    if (cls != enSenderZ) return RC_GENERAL_FAILURE;
    // The frame has one byte for the port and the record 44 rectangles.
    if (port < 0 || port >= kZPortCount) return RC_BAD_ARGUMENT;
    SZOnePortAreaInfo p;
    p.port = uint8_t(port);
    p.x = uint16_t(rect.left());
    p.y = uint16_t(rect.top());
    p.width = uint16_t(rect.right() - rect.left() + 1);
    p.height = uint16_t(rect.bottom() - rect.top() + 1);
    // The checked port number above serves twice: it fits the byte in the packet, and it is a
    // valid index into z1->portAreas below.
    if (!demo) {
        const uint32_t rc = m_pProcessorZOP->SetOnePortArea(t.ids, 1, p);
        if (rc != RC_OK) return rc;
    }
    // A sender without a record is still served; the area is then sent but not remembered.
    if (z1) z1->portAreas[port] = {p.x, p.y, p.width, p.height};
    return RC_OK;
}

// Sets the areas of all ports from the caller's table. Video processors are handled port by port
// through SetOnePortArea, Z senders with one packet to the targets in t, S senders with one packet
// of up to 6 areas. Other classes are answered with RC_OK and nothing is done.
uint32_t CSenderLogic::SetAllPortArea(int index, SHwPortAreaInfo* areas) {
    ONE_HEAD(RC_GENERAL_FAILURE)
    if (!OnlineOrDemo(index)) return RC_OFFLINE;
    if (cls == enProcessorV) {
        if (!areas) return RC_BAD_ARGUMENT;
        const SProcessorVInfo* v = VRecord(t.ids[0]);
        if (!v) return RC_BAD_ARGUMENT;
        // The caller's table holds one entry per port, at most 160.
        const int ports = std::min(v->portCount, kPortAreaEntries);
        // The table position is the port number for a video processor. The first refusal ends the
        // loop: if port 5 is refused, ports 0 to 4 keep their new areas on the device and in the
        // record.
        for (int i = 0; i < ports; ++i) {
            const SHwPortAreaInfo& a = areas[i];
            // Built from two corners, and the second one is inclusive, which is why 1 comes off.
            // With x 100 and width 50 the right edge is 149, and SetOnePortArea turns it back into
            // 149 - 100 + 1 = 50.
            const QRect r(QPoint(a.x, a.y), QPoint(a.x + a.width - 1, a.y + a.height - 1));
            const uint32_t rc = SetOnePortArea(index, i, r);
            if (rc != RC_OK) return rc;
        }
        return RC_OK;
    }
    if (cls != enSenderZ && cls != enSenderS) return RC_OK;
    if (!areas) return RC_NULL_OUTPUT;
    if (cls == enSenderZ) {
        // The record is required here, unlike in SetOnePortArea, because its senderType decides
        // about the fixed backup below.
        if (!z1) return RC_OFFLINE;
        // The ports of the record in use: in demo mode the demo record's.
        const int ports = demo ? (g_pDemoSenderData ? g_pDemoSenderData->GetPortCount(index) : 0)
                               : (g_pSenderData ? g_pSenderData->GetPortCount(t.ids[0]) : 0);
        // Bounds the reads from the caller's table and the writes to the record. A missing data
        // object or a negative count gives 0, and then no entry of the table is read.
        const int n = std::max(0, std::min(ports, kZPortCount));
        const bool fixed = IsSupportFixedBackUp(int(z1->senderType), 0);
        SZAllPortAreasInfo p;
        auto rect = [](const SHwPortAreaInfo& a) {
            return SZPortArea{a.x, a.y, a.width, a.height};
        };
        // An entry goes to the slot named by its own port field, not by its position. Port numbers
        // past the packet's slots are dropped without an error, and slots nobody names keep the
        // packet's starting value.
        for (int i = 0; i < n; ++i)
            if (areas[i].port < kZPortCount) p.areas[areas[i].port] = rect(areas[i]);
        // With fixed backup the area of port p is repeated in slot 20 + p: port 3 also fills slot
        // 23. The limit of 23 keeps the last slot at 43, the end of the 44 areas. This runs as a
        // second pass so that the repeated area wins over one the first pass put in the same slot.
        if (fixed)
            for (int i = 0; i < n; ++i)
                if (areas[i].port <= 23) p.areas[20 + areas[i].port] = rect(areas[i]);
        if (!demo) {
            const uint32_t rc = m_pProcessorZOP->SetAllPortAreas(t.ids, t.n, p);
            if (rc != RC_OK) return rc;
        }
        for (int i = 0; i < n; ++i) {
            z1->portAreas[i] = rect(areas[i]);
            if (fixed && 20 + i < kZPortCount) z1->portAreas[20 + i] = rect(areas[i]);
        }
        return RC_OK;
    }
    SSenderCardInfo* s = S_OF(t.ids[0]);
    // S senders have no demo handling here: demo mode is refused, and so is a sender without a
    // record.
    if (demo || !s) return RC_OFFLINE;
    const int ports = g_pSenderData ? g_pSenderData->GetPortCount(t.ids[0]) : 0;
    // Never more entries than the caller has ports for.
    const int sent = std::max(0, std::min(ports, 6));
    SSPortArea p;
    for (int i = 0; i < sent; ++i)
        p.ports[i] = {areas[i].x, areas[i].y, areas[i].width, areas[i].height};
    const uint32_t rc = m_pProcessorSOP->SetPrcPortArea(t.ids[0], p);
    if (rc != RC_OK) return rc;
    // The record may have room for fewer areas than were sent. With 6 sent and a type that keeps
    // 2, entries 2 to 5 reach the device but cannot be read back from the record.
    const int kept = std::min(SAreaCount(s->senderType), sent);
    for (int i = 0; i < kept; ++i) {
        s->portAreas[i][0] = areas[i].x;
        s->portAreas[i][1] = areas[i].y;
        s->portAreas[i][2] = areas[i].width;
        s->portAreas[i][3] = areas[i].height;
    }
    return RC_OK;
}

// Sends the rotation switch to a Z sender of the Sablemar type; other classes and types get
// RC_NO_FIELD. The state is not stored in a record or the project, so a caller that needs it later
// has to remember it.
uint32_t CSenderLogic::SetRotateEnable(int index, bool enable) {
    ONE_HEAD(RC_GENERAL_FAILURE)
    (void)z1;
    if (!OnlineOrDemo(index)) return RC_OFFLINE;
    if (cls != enSenderZ || GetSenderTypeValue(index) != SEND_CARD_TYPE_Sablemar)
        return RC_NO_FIELD;
    if (demo) return RC_OK;
    SZRotateEnable p;
    p.enable = enable ? 1 : 0;
    return m_pProcessorZOP->SetRotateEnable(t.ids, 1, p);
}

// The rotation arguments are unnamed because nothing reads them, and no return below gives RC_OK.
// The result tells only whether the sender is one of the rotating type.
uint32_t CSenderLogic::SetRotateParam(int index, int, bool, SHwParamRotate*, int) {
    ONE_HEAD(RC_GENERAL_FAILURE)
    (void)z1;
    (void)demo;
    if (!OnlineOrDemo(index)) return RC_NULL_OUTPUT;
    // Nothing is sent: the rotation of the ports is not settable here.
    if (cls == enSenderZ && GetSenderTypeValue(index) == SEND_CARD_TYPE_Sablemar) {
        (void)GetPortCount(index);
        // The sender is of the type that can rotate, yet the setting is still refused. The
        // different code separates this from RC_NO_FIELD, which means the type has no such
        // setting.
        return RC_NULL_OUTPUT;
    }
    return RC_NO_FIELD;
}

// Switches 3D on the device, then in the record and in the project's sender, in that order, so a
// refusal leaves both copies at the old value. Demo mode changes just the copies. Classes other
// than Z and video processor get RC_OK with nothing changed.
uint32_t CSenderLogic::SetSender3DEnable(int index, bool enable) {
    ONE_HEAD(RC_GENERAL_FAILURE)
    if (!OnlineOrDemo(index)) return RC_NULL_OUTPUT;
    if (cls == enProcessorV) {
        if (!demo) {
            if (!m_pProcessorVOP) return RC_GENERAL_FAILURE;
            const SProcessorVInfo* v = VRecord(t.ids[0]);
            SVSet3DOpen p;
            // The switch belongs to a screen group, not to the whole processor. Without a record
            // the current group is unknown and group 0 is used.
            p.groupIndex = v ? v->curGroupIndex : 0;
            p.enable = enable ? 1 : 0;
            const uint32_t rc = m_pProcessorVOP->SetScreenGroup3DEnable(t.ids[0], p);
            if (rc != RC_OK) return rc;
        }
        if (SScreenGroupVInfo* g = VGroup(VRecord(t.ids[0]))) g->threeD.bEnable3D = enable;
        if (CSender* s = g_pProjectData ? g_pProjectData->GetSender(index) : nullptr)
            s->Set3DEnable(enable);
        return RC_OK;
    }
    if (cls != enSenderZ) return RC_OK;
    if (!demo) {
        SZ3DEnableParam p;
        p.enable = enable ? 1 : 0;
        const uint32_t rc = m_pProcessorZOP->Set3DEnable(t.ids, 1, p);
        if (rc != RC_OK) return rc;
    }
    // The Z record's 3D byte is the switch.
    if (z1) z1->mode3D = enable ? 1 : 0;
    // The project is updated even when the sender has no record, because the two copies are
    // independent of each other.
    if (CSender* s = g_pProjectData ? g_pProjectData->GetSender(index) : nullptr)
        s->Set3DEnable(enable);
    return RC_OK;
}

// Sets or clears the backup marks of a sender's ports, one bit a port. With fromProject the marks
// come from the project instead of the mask. Z and S senders receive the complete new set of
// marks, while a video processor gets one packet for each selected port. The mask must hold 10
// bytes for Z senders and video processors; the S path reads its first byte.
uint32_t CSenderLogic::SetSenderPortBackup(int index, bool mark, uint8_t* mask, bool fromProject,
                                           bool doubled) {
    (void)doubled;  // only the video processors count doubled ports
    ONE_HEAD(RC_GENERAL_FAILURE)
    if (!OnlineOrDemo(index)) return RC_NO_TARGET;
    if (!mask && !fromProject) return RC_NULL_OUTPUT;
    // Room for 80 ports, 8 to a byte with the lowest port in the lowest bit. Port 13 lands in byte
    // 1 as bit 5, value 0x20. Ports the project lacks stay unmarked.
    uint8_t project[10] = {};
    if (fromProject)
        if (const CSender* s = g_pProjectData ? g_pProjectData->GetSender(index) : nullptr)
            for (int p = 0; p < 80; ++p)
                if (const CPort* port = s->GetPort(p))
                    if (port->m_bBackupDest) project[p / 8] |= uint8_t(1u << (p % 8));
    // Works out byte k of the new marks for Z and S senders. From current 0x0F and mask 0x03,
    // marking gives 0x0F and unmarking gives 0x0C; ports outside the mask keep their state. With
    // fromProject the project's byte replaces the current one outright, and neither mark nor mask
    // matters.
    auto next = [&](const uint8_t* current, int k) -> uint8_t {
        if (fromProject) return project[k];
        return mark ? uint8_t(current[k] | mask[k]) : uint8_t(current[k] & ~mask[k]);
    };
    if (cls == enSenderZ) {
        // The marks in force come from the record. Without one they count as all clear, so marking
        // sends just the mask and unmarking sends zeros.
        uint8_t current[10] = {};
        if (z1) std::memcpy(current, z1->portBackupSigns, 4);
        uint8_t marks[10];
        for (int k = 0; k < 10; ++k) marks[k] = next(current, k);
        SZPortBackupFlags p;
        // The packet carries 4 bytes, so marks of ports 0 to 31 are sent. Bytes 4 to 9 are worked
        // out but go no further.
        std::memcpy(&p.flags, marks, 4);
        if (!demo) {
            const uint32_t rc = m_pProcessorZOP->SetPortBackupFlags(t.ids, 1, p);
            if (rc != RC_OK) return rc;
        }
        // The stored marks match what was sent: 4 bytes from the packet, and the 4 after them
        // cleared so that no older marks linger there.
        if (z1) {
            std::memcpy(z1->portBackupSigns, marks, 4);
            std::memset(z1->portBackupSigns + 4, 0, 4);
        }
        return RC_OK;
    }
    if (cls == enSenderS) {
        SSenderCardInfo* s = S_OF(t.ids[0]);
        const uint8_t current[1] = {s ? s->r4E[3] : uint8_t(0)};
        SSPortBackupFlags p;
        p.flags = next(current, 0);
        // Demo mode stops here for an S sender, before the record is touched. This differs from
        // the Z and video processor paths, which do update their records in demo mode.
        if (demo) return RC_OK;
        const uint32_t rc = m_pProcessorSOP->SetPortBackupFlags(t.ids, 1, p);
        if (rc == RC_OK && s) s->r4E[3] = p.flags;
        return rc;
    }
    if (cls == enProcessorV) {
        SProcessorVInfo* v = VRecord(t.ids[0]);
        if (!v) return RC_BAD_ARGUMENT;
        // Doubling counts each port twice: 16 ports become numbers 0 to 31. The mask must then
        // have its bits set by the doubled numbering.
        const int ports = v->portCount << (doubled ? 1 : 0);
        if (!HasOutputPorts(*v) || ports <= 0) return RC_GENERAL_FAILURE;
        // The project's marks are handed back in the caller's mask.
        const uint8_t* use = fromProject ? project : mask;
        // Copies 10 bytes, so a mask passed along with fromProject needs that much room even
        // though its contents are not used. A null mask is accepted and just gets no copy.
        if (fromProject && mask) std::memcpy(mask, project, sizeof project);
        // The mask is 10 bytes: ports past 79 have no bit of their own.
        bool all = true;
        // Eight full bytes, the bits of ports 0 to 63, stand for every port. It is the one way to
        // reach ports from 80 up, and it also selects ports 64 to 79 when their own bits are
        // clear.
        for (int k = 0; k < 8; ++k) all = all && use[k] == 0xFF;
        for (int j = 0; j < ports; ++j) {
            // The bound of 80 must be tested before the mask is read, since j / 8 would otherwise
            // run past its 10 bytes. An unselected port is left alone, neither sent nor cleared.
            if (!all && (j >= 80 || !(use[j / 8] & (1u << (j % 8))))) continue;
            if (!demo) {
                if (!m_pProcessorVOP) return RC_GENERAL_FAILURE;
                SVSetOutputPortBackUp p;
                p.portIndex = uint16_t(j);
                // The mask picks the ports and mark gives the value, also when the marks came from
                // the project: with mark false, the ports marked there are switched off.
                p.backup = mark ? 1 : 0;
                const uint32_t rc = m_pProcessorVOP->SetOutputPortBackUp(t.ids[0], p);
                // Ports already handled stay changed on the device and in the record when a later
                // one is refused.
                if (rc != RC_OK) return rc;
            }
            if (SVOutputPortEntry* e = OutputPort(*v, j)) e->backup = mark ? 1 : 0;
        }
        return RC_OK;
    }
    return RC_GENERAL_FAILURE;
}

// Shows or hides the split lines on several senders at once. All devices are served before any
// record is written, for video processors one packet at a time and for Z senders in a single send.
uint32_t CSenderLogic::SetSpiltLineShow(uint8_t show, int* indexes, int count) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_GENERAL_FAILURE;
    STargets t;
    Targets(indexes, count, t);
    if (t.n == 0) return RC_NO_TARGET;
    const int cls = CurrentClass();
    if (cls == enProcessorV) {
        // The switch belongs to the group whose lines the video-source logic
        // sends and caches: each processor's current group.
        if (!IsDemo()) {
            if (!m_pProcessorVOP) return RC_GENERAL_FAILURE;
            for (int k = 0; k < t.n; ++k) {
                const SProcessorVInfo* v = VRecord(t.ids[k]);
                SVSetCuttingLineSwitch p;
                p.groupIndex = v ? v->curGroupIndex : 0;
                p.enable = show != 0 ? 1 : 0;
                const uint32_t rc = m_pProcessorVOP->SetScreenGroupCuttingLineSwitch(t.ids[k], p);
                // The first refusal ends the call before the store loop below, so no record
                // changes, although processors earlier in the list have already taken the switch.
                if (rc != RC_OK) return rc;
            }
        }
        for (int k = 0; k < t.n; ++k)
            if (SScreenGroupVInfo* g = VGroup(VRecord(t.ids[k]))) g->cutLineEnable = show != 0;
        return RC_OK;
    }
    if (cls != enSenderZ) return RC_NO_FIELD;
    if (!IsDemo()) {
        SZSplitLineVisible p;
        p.visible = show != 0 ? 1 : 0;
        const uint32_t rc = m_pProcessorZOP->SetSplitLineVisible(t.ids, t.n, p);
        if (rc != RC_OK) return rc;
    }
    // A target without a record is skipped; the others are still updated.
    for (int k = 0; k < t.n; ++k)
        if (SNewSenderCardInfo* z = Z_OF(t.ids[k])) z->splitLineEnabled = show != 0;
    return RC_OK;
}

// Modes of a video processor: sent to the sender's device, then kept in its
// record and the project. Only a set of video processors has them.
template <typename F>
uint32_t CSenderLogic::SetProcessorMode(int index, F&& apply) {
    // Shared body of SetDeviceMode, SetFiberMode and SetVideoOutputMode. The callable runs in two
    // passes: first with the device interface to send, then with the record and project sender to
    // store. Demo mode runs the second pass alone.
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    const unsigned id = IdOf(index);
    if (!IsDemo()) {
        // Class and interface are tested just where something will be sent. In demo mode neither
        // is needed, as the store pass works on the data objects.
        if (CurrentClass() != enProcessorV || !m_pProcessorVOP) return RC_NO_FIELD;
        // Record and project are passed as null here, so a callable must finish its send branch
        // without using them.
        const uint32_t rc = apply(m_pProcessorVOP, id, nullptr, nullptr);
        if (rc != RC_OK) return rc;
    }
    CSender* s = g_pProjectData ? g_pProjectData->GetSender(index) : nullptr;
    // The null interface selects the store branch. The record or the project sender may be
    // missing, so the callable has to test both, and its return value is not looked at.
    apply(nullptr, id, VRecord(id), s);
    return RC_OK;
}

uint32_t CSenderLogic::SetDeviceMode(int index, uint8_t mode) {
    return SetProcessorMode(
        index, [&](IProcessorVOP* op, unsigned id, SProcessorVInfo* v, CSender* s) -> uint32_t {
            // A non-null interface means this is the sending pass: answer with the device's result
            // and store nothing. SetProcessorMode calls again to store, but only after RC_OK.
            if (op) {
                SVSetDeviceMode p;
                p.mode = mode;
                return op->SetDeviceMode(id, p);
            }
            if (v) v->deviceMode = mode;
            if (s) s->SetDeviceMode(mode);
            return RC_OK;
        });
}
// Follows the same two passes as SetDeviceMode, with its own packet, record field and project
// setter.
uint32_t CSenderLogic::SetFiberMode(int index, uint8_t mode) {
    return SetProcessorMode(
        index, [&](IProcessorVOP* op, unsigned id, SProcessorVInfo* v, CSender* s) -> uint32_t {
            if (op) {
                SVSetFiberMode p;
                p.mode = mode;
                return op->SetFiberMode(id, p);
            }
            if (v) v->fiberMode = mode;
            if (s) s->SetFiberMode(mode);
            return RC_OK;
        });
}
uint32_t CSenderLogic::SetVideoOutputMode(int index, uint8_t mode) {
    return SetProcessorMode(
        index, [&](IProcessorVOP* op, unsigned id, SProcessorVInfo* v, CSender* s) -> uint32_t {
            if (op) {
                SVSetVideoOutputMode p;
                p.mode = mode;
                return op->SetVideoOutputMode(id, p);
            }
            if (v) v->videoOutputMode = mode;
            if (s) s->SetVideoOutputMode(mode);
            return RC_OK;
        });
}

// Frequency multiplication and frame remapping. Z senders: one send to all
// targets, then the frame block of each record; a failed send is the answer
// and keeps the save from hiding it. Video processors: one send a target,
// the first refusal is the answer (the save does not hide it either); a
// record keeps what its processor took.
template <typename P, typename Send, typename Store, typename VSend, typename VStore>
uint32_t CSenderLogic::SetFrameBlock(int* indexes, int count, bool save, P& param, Send&& send,
                                     Store&& store, VSend&& vsend, VStore&& vstore) {
    // Common path of the frequency and frame setters. The callables cover what differs: the member
    // function that sends to Z senders, the store into a Z record, the send to a video processor
    // and the store into its frequencyFrame block. They may capture the caller's locals by
    // reference, since they are all used before this returns.
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    STargets t;
    Targets(indexes, count, t);
    // An empty target list counts as success here, whereas SetSpiltLineShow answers RC_NO_TARGET
    // and the brightness setters RC_GENERAL_FAILURE.
    if (t.n == 0) return RC_OK;
    const int cls = CurrentClass();
    const bool demo = IsDemo();
    if (cls == enProcessorV) {
        uint32_t rc = RC_OK;
        for (int k = 0; k < t.n; ++k) {
            SProcessorVInfo* v = VRecord(t.ids[k]);
            // A processor without a record ends the call at this point. Later targets are not sent
            // to, the save is not asked for, and the answer is the first refusal so far or RC_OK.
            if (!v) return rc;
            uint32_t one = RC_OK;
            if (!demo) {
                if (!m_pProcessorVOP) return RC_BAD_ARGUMENT;
                one = vsend(*m_pProcessorVOP, t.ids[k]);
            }
            // In demo mode one stays RC_OK, so the store always runs. Otherwise a refused
            // processor keeps its old record and the loop goes on. If the second of three refuses,
            // the first and third are stored and the second's code is returned.
            if (one == RC_OK)
                vstore(v->frequencyFrame);
            else if (rc == RC_OK)
                rc = one;
        }
        // The save covers the whole target list, including processors that refused. Its own result
        // is heard only when no send failed.
        const uint32_t saved = save && !demo ? SaveParamToSenders(t.ids, t.n) : RC_OK;
        return rc != RC_OK ? rc : saved;
    }
    if (cls != enSenderZ) return RC_OK;
    if (!demo) {
        // send is a pointer to a member function of the Z interface, so one call expression serves
        // all the packet types.
        const uint32_t rc = (m_pProcessorZOP->*send)(t.ids, t.n, param);
        if (rc != RC_OK) return rc;
    }
    for (int k = 0; k < t.n; ++k) {
        SNewSenderCardInfo* z = Z_OF(t.ids[k]);
        // Stops at the first missing record with RC_OK: the records after it are not updated and
        // the save below is not reached, although the device send has gone to all targets.
        if (!z) return RC_OK;
        store(*z);
    }
    if (save && !demo) return SaveParamToSenders(t.ids, t.n);
    return RC_OK;
}

// The five single-value setters from here to SetFrameCount share one layout in a video processor's
// block: bytes13[0] is this flag, [1] the frequency setting, [2] the frequency count, [3] the
// frame flag and [4] the frame count. A change of slot in one must not collide with the others.
uint32_t CSenderLogic::SetFrequencyFlag(int* indexes, int count, SHwFrequencyFlag* value,
                                        bool save) {
    // Has to come first, because the packet and the callables below all read through the pointer.
    if (!value) return RC_NULL_OUTPUT;
    SZFrequencyEnable p;
    // The Z packet carries strictly 0 or 1, while the records and the video processor's packet
    // take the value as given. A value of 5 is sent to a Z sender as 1 and kept in its record as
    // 5.
    p.enable = value->value != 0 ? 1 : 0;
    return SetFrameBlock(
        indexes, count, save, p, &IProcessorZOP::SetFrequencyEnable,
        [&](SNewSenderCardInfo& z) { z.frequencyFlag = value->value; },
        [&](IProcessorVOP& op, unsigned id) {
            SSetFrequencyFlag v;
            v.flag = value->value;
            return op.SetFrequencyFlag(id, &v);
        },
        [&](SVRegularFrequencyInfo& b) { b.bytes13[0] = value->value; });
}

uint32_t CSenderLogic::SetFrequencySetting(int* indexes, int count, SHwFrequencySetting* value,
                                           bool save) {
    if (!value) return RC_NULL_OUTPUT;
    SZFrequencySetting p;
    // The setting is passed on as it stands to device and record; no range is tested here.
    p.setting = value->value;
    return SetFrameBlock(
        indexes, count, save, p, &IProcessorZOP::SetFrequencySetting,
        [&](SNewSenderCardInfo& z) { z.frequencySetting = value->value; },
        [&](IProcessorVOP& op, unsigned id) {
            SSetFrequencySetting v;
            v.setting = value->value;
            return op.SetFrequencySetting(id, &v);
        },
        [&](SVRegularFrequencyInfo& b) { b.bytes13[1] = value->value; });
}

uint32_t CSenderLogic::SetFrequencyCount(int* indexes, int count, SHwFrequencyCount* value,
                                         bool save) {
    // The count is not checked against the frame entries either; a null pointer is the one thing
    // refused before SetFrameBlock.
    if (!value) return RC_NULL_OUTPUT;
    SZFrequencyCount p;
    p.count = value->value;
    return SetFrameBlock(
        indexes, count, save, p, &IProcessorZOP::SetFrequencyCount,
        [&](SNewSenderCardInfo& z) { z.frequencyCount = value->value; },
        [&](IProcessorVOP& op, unsigned id) {
            SSetFrequencyCount v;
            v.count = value->value;
            return op.SetFrequencyCount(id, &v);
        },
        [&](SVRegularFrequencyInfo& b) { b.bytes13[2] = value->value; });
}

// Takes no save argument and hands false to SetFrameBlock, as do the other frame setters down to
// SetFrameFeedstage. The change is kept on the device by a later SetSaveFrequencyFrameInfo, which
// lets a caller send many entries and save once.
uint32_t CSenderLogic::SetFrameFlag(int* indexes, int count, SHwFrameFlag* value) {
    if (!value) return RC_NULL_OUTPUT;
    SZFrameRemappingEnable p;
    // Reduced to 0 or 1 for the Z packet alone, as in SetFrequencyFlag.
    p.enable = value->value != 0 ? 1 : 0;
    return SetFrameBlock(
        indexes, count, false, p, &IProcessorZOP::SetFrameRemappingEnable,
        [&](SNewSenderCardInfo& z) { z.frameFlag = value->value; },
        [&](IProcessorVOP& op, unsigned id) {
            SSetFrameFlag v;
            v.flag = value->value;
            return op.SetFrameFlag(id, &v);
        },
        [&](SVRegularFrequencyInfo& b) { b.bytes13[3] = value->value; });
}

uint32_t CSenderLogic::SetFrameCount(int* indexes, int count, SHwFrameCount* value) {
    if (!value) return RC_NULL_OUTPUT;
    SZFrameRemappingCount p;
    p.count = value->value;
    return SetFrameBlock(
        indexes, count, false, p, &IProcessorZOP::SetFrameRemappingCount,
        [&](SNewSenderCardInfo& z) { z.frameCount = value->value; },
        [&](IProcessorVOP& op, unsigned id) {
            SSetFrameCount v;
            v.count = value->value;
            return op.SetFrameCount(id, &v);
        },
        [&](SVRegularFrequencyInfo& b) { b.bytes13[4] = value->value; });
}

// Frame entries 0 to 9 exist; others are refused before anything is sent.
uint32_t CSenderLogic::SetFrameSetting(int* indexes, int count, SHwFrameSetting* value) {
    if (!value) return RC_NULL_OUTPUT;
    // This bound also protects the records: the index goes straight into frameSettings and entries
    // in the callables, with no further test there.
    if (value->index > 9) return RC_BAD_ARGUMENT;
    // Entry and setting travel together, so one call changes a single frame and leaves the other
    // nine alone. The records also keep the index inside the entry, so that an entry names its own
    // frame.
    SZFrameRemappingSetting p;
    p.frame = value->index;
    p.setting = value->setting;
    return SetFrameBlock(
        indexes, count, false, p, &IProcessorZOP::SetFrameRemappingSetting,
        [&](SNewSenderCardInfo& z) {
            z.frameSettings[value->index].frameSource = value->index;
            z.frameSettings[value->index].frameMode = value->setting;
        },
        [&](IProcessorVOP& op, unsigned id) {
            SSetFrameSetting v;
            v.frameNum = value->index;
            v.setting = value->setting;
            return op.SetFrameSetting(id, &v);
        },
        [&](SVRegularFrequencyInfo& b) {
            b.entries[value->index].byte0 = value->index;
            b.entries[value->index].byte1 = value->setting;
        });
}

// Sets the colour of one frame entry. It touches just the three colour words of the entry; the
// mode written by SetFrameSetting and the position written by SetFrameFeedstage stay as they are,
// so the three can be called in any order.
uint32_t CSenderLogic::SetFramePureColor(int* indexes, int count, SHwFramePureColor* value) {
    if (!value) return RC_NULL_OUTPUT;
    if (value->index > 9) return RC_BAD_ARGUMENT;
    SZFrameRemappingPureColor p;
    p.frame = value->index;
    p.red = value->color[0];
    p.green = value->color[1];
    p.blue = value->color[2];
    return SetFrameBlock(
        indexes, count, false, p, &IProcessorZOP::SetFrameRemappingPureColor,
        [&](SNewSenderCardInfo& z) {
            SZFrameSetting& f = z.frameSettings[value->index];
            // Red, green and blue go into words 0, 1 and 2 in that order; the video processor's
            // block keeps them in word4, word6 and word8.
            f.frameWord0 = value->color[0];
            f.frameWord1 = value->color[1];
            f.frameWord2 = value->color[2];
        },
        [&](IProcessorVOP& op, unsigned id) {
            SSetFramePureColor v;
            v.frameNum = value->index;
            v.red = value->color[0];
            v.green = value->color[1];
            v.blue = value->color[2];
            return op.SetFramePureColor(id, &v);
        },
        [&](SVRegularFrequencyInfo& b) {
            SVRegularFrequencyEntry& e = b.entries[value->index];
            e.word4 = value->color[0];
            e.word6 = value->color[1];
            e.word8 = value->color[2];
        });
}

// Sets the two position values of one frame entry, with the same index rule as SetFrameSetting.
uint32_t CSenderLogic::SetFrameFeedstage(int* indexes, int count, SHwFrameFeedstage* value) {
    if (!value) return RC_NULL_OUTPUT;
    if (value->index > 9) return RC_BAD_ARGUMENT;
    SZFrameRemappingVideoPos p;
    p.frame = value->index;
    p.pos1 = value->position[0];
    p.pos2 = value->position[1];
    return SetFrameBlock(
        indexes, count, false, p, &IProcessorZOP::SetFrameRemappingVideoPos,
        [&](SNewSenderCardInfo& z) {
            SZFrameSetting& f = z.frameSettings[value->index];
            // Despite its name, frameColor receives the first position value, copied as 4 raw
            // bytes; the second goes into frameValue. The colour proper is in the frame words that
            // SetFramePureColor writes.
            std::memcpy(f.frameColor, &value->position[0], 4);
            f.frameValue = value->position[1];
        },
        [&](IProcessorVOP& op, unsigned id) {
            SSetFrameFeedstage v;
            v.frameNum = value->index;
            // The video processor's packet takes signed coordinates, while its record keeps the
            // values in the form the caller gave them.
            v.x = int32_t(value->position[0]);
            v.y = int32_t(value->position[1]);
            return op.SetFrameFeedstage(id, &v);
        },
        [&](SVRegularFrequencyInfo& b) {
            b.entries[value->index].value12 = value->position[0];
            b.entries[value->index].value16 = value->position[1];
        });
}

uint32_t CSenderLogic::SetFixFrame(int* indexes, int count, SHwFixFrame* value, bool save) {
    if (!value) return RC_NULL_OUTPUT;
    // SetFrameBlock takes another CDeviceSetUse while this one is still alive, so the type has to
    // allow nesting within a call. It is needed here already because the class is read before
    // SetFrameBlock runs.
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    if (CurrentClass() != enSenderZ) {
        // Only Z senders fix a frame; the others are only saved.
        STargets t;
        Targets(indexes, count, t);
        if (t.n == 0 || !save || IsDemo()) return RC_OK;
        return SaveParamToSenders(t.ids, t.n);
    }
    SZFixFrame p;
    p.frame = uint32_t(value->value);
    // The two empty callables only fill the video processor slots of the template; that class has
    // been answered above and does not get this far.
    return SetFrameBlock(
        indexes, count, save, p, &IProcessorZOP::SetFixFrame,
        [&](SNewSenderCardInfo& z) { std::memcpy(z.fixFrame, &value->value, 4); },
        [](IProcessorVOP&, unsigned) { return RC_OK; }, [](SVRegularFrequencyInfo&) {});
}

// Asks the targets to save what they hold now. It sends no values itself, so it belongs after the
// frame setters, which do not save. No targets and demo mode both count as success.
uint32_t CSenderLogic::SetSaveFrequencyFrameInfo(int* indexes, int count) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    STargets t;
    Targets(indexes, count, t);
    if (t.n == 0 || IsDemo()) return RC_OK;
    return SaveParamToSenders(t.ids, t.n);
}

// Sends the virtual pixel mode to the Z targets and then notes it in their records. The last
// argument is unnamed and has no effect: no save is asked for here. Other sender classes get RC_OK
// with nothing done.
uint32_t CSenderLogic::SetVirtualPix(int* indexes, int count, SZVirtualPix* value, bool) {
    if (!value) return RC_NULL_OUTPUT;
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    STargets t;
    Targets(indexes, count, t);
    if (t.n == 0 || CurrentClass() != enSenderZ) return RC_OK;
    if (!IsDemo()) {
        const uint32_t rc = m_pProcessorZOP->SetVirtualPix(t.ids, t.n, *value);
        if (rc != RC_OK) return rc;
    }
    for (int k = 0; k < t.n; ++k) {
        SNewSenderCardInfo* z = Z_OF(t.ids[k]);
        if (!z) return RC_OK;
        // The struct's second field is kept as the trace. The caller's values are stored
        // unchanged, after the device has accepted them.
        z->virtualPixState = value->mode;
        z->virtualPixTrace = value->second;
    }
    return RC_OK;
}

uint32_t CSenderLogic::SetVirtualPixOffset(int* indexes, int count, SZVirtualPixOffset* value,
                                           bool) {
    if (!value) return RC_NULL_OUTPUT;
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    STargets t;
    Targets(indexes, count, t);
    if (t.n == 0 || CurrentClass() != enSenderZ) return RC_OK;
    if (!IsDemo()) {
        const uint32_t rc = m_pProcessorZOP->SetVirtualPixOffset(t.ids, t.n, *value);
        if (rc != RC_OK) return rc;
    }
    for (int k = 0; k < t.n; ++k) {
        // A missing record leaves the function with RC_OK before the project is updated, so the
        // offsets then reach the device but not the project.
        SNewSenderCardInfo* z = Z_OF(t.ids[k]);
        if (!z) return RC_OK;
        z->virtualPixRowOffset = value->first;
        z->virtualPixColOffset = value->second;
    }
    // No detection answer carries the offsets: the project keeps the ones set.
    ToProject(indexes, count, [&](CSender& s) {
        s.SetVirtualPixRowOffset(value->first);
        s.SetVirtualPixColOffset(value->second);
    });
    return RC_OK;
}

uint32_t CSenderLogic::SetDynamicBrightnessAdjCoef(int* indexes, int count,
                                                   const SSenderPeakBrightness& value, bool save) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    // The class is tested before the target list, so a set of other senders hears RC_NO_FIELD even
    // when the list is empty.
    if (CurrentClass() != enSenderZ) return RC_NO_FIELD;
    STargets t;
    Targets(indexes, count, t);
    if (t.n == 0) return RC_GENERAL_FAILURE;
    const bool demo = IsDemo();
    SZDynamicBrightnessAdjCoef p;
    // Each coefficient is cut to its low byte, not limited to 255: 300 is sent as 44. Callers must
    // keep the values within 0 to 255 themselves.
    for (int k = 0; k < 4; ++k) p.coef[k] = uint8_t(int(value.coef[k]) & 0xFF);
    if (!demo) {
        const uint32_t rc = m_pProcessorZOP->SetDynamicBrightnessAdjCoef(t.ids, t.n, p);
        if (rc != RC_OK) return rc;
    }
    for (int k = 0; k < t.n; ++k)
        if (SNewSenderCardInfo* z = Z_OF(t.ids[k]))
            std::memcpy(z->peakBrightnessAdjCoef, p.coef, sizeof(p.coef));
    if (save && !demo) return SaveParamToSenders(t.ids, t.n);
    return RC_OK;
}

// Sets the sharpen switch and its strength for several senders. A video processor keeps them in
// its current screen group, a Z sender in its own record. Video processors are served one by one
// and a refusal does not stop the rest; Z senders share one send that succeeds or fails for all.
uint32_t CSenderLogic::SetDynamicBrightnessSharpen(int* indexes, int count,
                                                   const SSenderPeakBrightness& value, bool save) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    STargets t;
    Targets(indexes, count, t);
    if (t.n == 0) return RC_GENERAL_FAILURE;
    const int cls = CurrentClass();
    const bool demo = IsDemo();
    // The switch and the low byte of the strength.
    const uint8_t on = value.bDynamicBrightness ? 1 : 0;
    // The strength keeps just its low byte, so 300 becomes 44.
    const uint8_t strength = uint8_t(value.sharpen & 0xFF);
    if (cls == enProcessorV) {
        // A refused target keeps its old values; the first refusal is what
        // the caller hears, saved or not.
        uint32_t rc = RC_OK;
        for (int k = 0; k < t.n; ++k) {
            SProcessorVInfo* v = VRecord(t.ids[k]);
            if (!demo) {
                if (!m_pProcessorVOP) return RC_BAD_ARGUMENT;
                SVSetSharpenParam p;
                p.groupIndex = v ? v->curGroupIndex : 0;
                p.sharpenEnable = on;
                p.sharpenLevel = strength;
                const uint32_t one = m_pProcessorVOP->SetSharpenParam(t.ids[k], p);
                if (one != RC_OK) {
                    if (rc == RC_OK) rc = one;
                    // Skips the store for this processor and goes on with the next one.
                    continue;
                }
            }
            if (SScreenGroupVInfo* g = VGroup(v)) {
                g->dynBrightSharpen = on;
                g->dynBrightStrength = strength;
            }
        }
        // The save goes to all targets even after a refusal, and its result is returned only if
        // each send was accepted.
        const uint32_t saved = save && !demo ? SaveParamToSenders(t.ids, t.n) : RC_OK;
        return rc != RC_OK ? rc : saved;
    }
    if (cls != enSenderZ) return RC_GENERAL_FAILURE;
    if (!demo) {
        SZDynamicBrightnessSharpen p;
        p.data[0] = on;
        p.data[1] = strength;
        const uint32_t rc = m_pProcessorZOP->SetDynamicBrightnessSharpen(t.ids, t.n, p);
        if (rc != RC_OK) return rc;
    }
    // The doubled strength needs the 16-bit field: 200 is kept as 400, and 255 as 510. The video
    // processor's group above stores the strength undoubled, so the two records are not directly
    // comparable.
    for (int k = 0; k < t.n; ++k)
        if (SNewSenderCardInfo* z = Z_OF(t.ids[k])) {
            z->peakBrightnessEnabled = on != 0;
            // Kept doubled, as the sender reports it.
            z->peakBrightnessCoef = uint16_t(2 * strength);
        }
    if (save && !demo) return SaveParamToSenders(t.ids, t.n);
    return RC_OK;
}

// Switches dynamic brightness on or off and leaves coefficients and sharpening alone. The flow is
// that of SetDynamicBrightnessSharpen, with packets and record fields of its own.
uint32_t CSenderLogic::SetDynamicBrightnessEnabled(int* indexes, int count, bool enable,
                                                   bool save) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface()) return RC_BAD_ARGUMENT;
    STargets t;
    Targets(indexes, count, t);
    if (t.n == 0) return RC_GENERAL_FAILURE;
    const int cls = CurrentClass();
    const bool demo = IsDemo();
    if (cls == enProcessorV) {
        // As the sharpen setting: the first refusal is reported.
        uint32_t rc = RC_OK;
        for (int k = 0; k < t.n; ++k) {
            SProcessorVInfo* v = VRecord(t.ids[k]);
            if (!demo) {
                if (!m_pProcessorVOP) return RC_BAD_ARGUMENT;
                SVSetDynamicBrightness p;
                // The switch acts on the processor's current group, or on group 0 when there is no
                // record to tell.
                p.groupIndex = v ? v->curGroupIndex : 0;
                p.enable = enable ? 1 : 0;
                const uint32_t one = m_pProcessorVOP->SetDynamicBrightness(t.ids[k], p);
                if (one != RC_OK) {
                    if (rc == RC_OK) rc = one;
                    continue;
                }
            }
            if (SScreenGroupVInfo* g = VGroup(v)) g->dynBrightEnable = enable ? 1 : 0;
        }
        const uint32_t saved = save && !demo ? SaveParamToSenders(t.ids, t.n) : RC_OK;
        return rc != RC_OK ? rc : saved;
    }
    if (cls != enSenderZ) return RC_GENERAL_FAILURE;
    if (!demo) {
        SZDynamicBrightnessEnable p;
        p.enable = enable;
        const uint32_t rc = m_pProcessorZOP->SetDynamicBrightnessEnable(t.ids, t.n, p);
        if (rc != RC_OK) return rc;
    }
    for (int k = 0; k < t.n; ++k) {
        SNewSenderCardInfo* z = Z_OF(t.ids[k]);
        // Ends the call with RC_OK: the remaining records are not updated and no save is
        // requested, whereas the sharpen setter skips such a target and carries on.
        if (!z) return RC_OK;
        z->dynamicBrightnessEnabled = enable;
    }
    if (save && !demo) return SaveParamToSenders(t.ids, t.n);
    return RC_OK;
}

// Port groups of one video processor: no target list, no online test.
#define PORT_GROUP_HEAD(arg)                                                             \
    const CDeviceSetUse setUse(DevlogicDeviceManager());                                 \
    if (!UpdateInterface() || CurrentClass() != enProcessorV) return RC_GENERAL_FAILURE; \
    if (!(arg)) return RC_NULL_OUTPUT;                                                   \
    const unsigned id = IdOf(index);                                                     \
    const bool demo = IsDemo();                                                          \
    if (!demo && !m_pProcessorVOP) return RC_GENERAL_FAILURE;                            \
    SProcessorVInfo* v = VRecord(id);                                                    \
    const int n = std::max(0, std::min(int((arg)->count), 16));

namespace {
// The record keeps groups 0 to 16.
bool StoredGroup(int group) {
    // Guards the index into portGroups in the setters below. A packet may name a group outside
    // this range; it is still sent, but the record has no place for it.
    return group >= 0 && group < 17;
}
}  // namespace

// Walks through the same checks as PORT_GROUP_HEAD, written out because there is a single switch
// and no count to limit. The switch covers the port group brightness of the whole processor, not
// one group.
uint32_t CSenderLogic::SetPortGroupEnable(int index, SVSetPortGroupEnable* enable) {
    const CDeviceSetUse setUse(DevlogicDeviceManager());
    if (!UpdateInterface() || CurrentClass() != enProcessorV) return RC_GENERAL_FAILURE;
    if (!enable) return RC_NULL_OUTPUT;
    const unsigned id = IdOf(index);
    if (!IsDemo()) {
        if (!m_pProcessorVOP) return RC_GENERAL_FAILURE;
        SVPortGroupEnable p;
        p.enable = enable->enable;
        // A refused switch is reported, not passed off as done.
        const uint32_t rc = m_pProcessorVOP->SetPortGroupEnable(id, p);
        if (rc != RC_OK) return rc;
    }
    // Reached after an accepted send or in demo mode. A processor without a record still gets
    // RC_OK.
    if (SProcessorVInfo* v = VRecord(id)) v->portBrightEnable = enable->enable;
    return RC_OK;
}

uint32_t CSenderLogic::SetPortGroupName(int index, SSetPortGroupName* names) {
    PORT_GROUP_HEAD(names)
    SVPortGroupName p;
    // n comes from PORT_GROUP_HEAD, limited to 0 to 16. A caller that passes 20 entries has the
    // first 16 sent and the last 4 dropped without an error.
    p.count = n;
    for (int k = 0; k < n; ++k) {
        p.entries[k].groupIndex = names->entries[k].group;
        // A name is a fixed field of 32 bytes and is copied whole. The source must really have 32
        // bytes, and a name that fills them all has no terminating zero, so readers must go by the
        // length.
        std::memcpy(p.entries[k].name, names->entries[k].name, 32);
    }
    if (!demo) {
        const uint32_t rc = m_pProcessorVOP->SetPortGroupName(id, p);
        if (rc != RC_OK) return rc;
    }
    // Stores from the packet, after the send, what was put into it. Group 20, for instance, is
    // sent but skipped here, and the answer is still RC_OK.
    if (v)
        for (int k = 0; k < n; ++k)
            if (StoredGroup(p.entries[k].groupIndex))
                std::memcpy(v->portGroups[p.entries[k].groupIndex].name, p.entries[k].name, 32);
    return RC_OK;
}

// Assigns ports to groups, with the count limit and the storing rules of SetPortGroupName.
uint32_t CSenderLogic::SetPortGroupPortFlag(int index, SSetPortGroupSelectPort* flags) {
    PORT_GROUP_HEAD(flags)
    SVPortGroupPortFlag p;
    p.count = n;
    for (int k = 0; k < n; ++k) {
        p.entries[k].groupIndex = flags->entries[k].group;
        // The 32 bytes of flags replace the group's former selection as a whole; they are not
        // merged with it. A caller that wants to add one port has to pass the full set again.
        std::memcpy(p.entries[k].portFlags, flags->entries[k].flags, 32);
    }
    if (!demo) {
        const uint32_t rc = m_pProcessorVOP->SetPortGroupPortFlag(id, p);
        if (rc != RC_OK) return rc;
    }
    if (v)
        for (int k = 0; k < n; ++k)
            if (StoredGroup(p.entries[k].groupIndex))
                std::memcpy(v->portGroups[p.entries[k].groupIndex].portFlags,
                            p.entries[k].portFlags, 32);
    return RC_OK;
}

// Sets the brightness of up to 16 groups in one packet. An entry touches just the brightness of
// its group, so names and port flags set earlier stay.
uint32_t CSenderLogic::SetPortGroupBright(int index, SSetPortGroupBright* bright) {
    PORT_GROUP_HEAD(bright)
    SVPortGroupBright p;
    p.count = n;
    for (int k = 0; k < n; ++k) {
        p.entries[k].groupIndex = bright->entries[k].group;
        p.entries[k].bright = bright->entries[k].bright;
    }
    if (!demo) {
        const uint32_t rc = m_pProcessorVOP->SetPortGroupBright(id, p);
        if (rc != RC_OK) return rc;
    }
    // The record's field has 16 bits, so a larger brightness would be kept without its upper bits,
    // while the packet carries the value as it was assigned above.
    if (v)
        for (int k = 0; k < n; ++k)
            if (StoredGroup(p.entries[k].groupIndex))
                v->portGroups[p.entries[k].groupIndex].brightness = uint16_t(p.entries[k].bright);
    return RC_OK;
}
