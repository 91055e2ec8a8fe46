/*
 * Unpacks board replies about net ports and fibre ports into two maps, and finds entries again by
 * map key or by a port index stored inside the entry. The basic info and fibre status replies set
 * the size of the maps, while the control area and video loop replies only fill entries that
 * already exist, so they have to come later. The maps own the entries: a pointer handed out stays
 * good only until its map is cleared or rebuilt. The demo methods fill the same maps without any
 * reply.
 */
#include "OutputNetPortInfo.h"

#include <algorithm>
#include <cstring>

#include "ResultCode.h"

using ProcessorVWire::Le16;
using ProcessorVWire::Le32;

namespace {

// Old entries are destroyed, so pointers taken earlier dangle. Keys run from 0 to count - 1 and
// the new entries hold their default zeros.
template <typename T>
void Recreate(std::map<int, std::unique_ptr<T>>& map, int count) {
    map.clear();
    for (int i = 0; i < count; ++i) map[i].reset(new T());
}

// A std::map is walked in key order, so when several entries match, the one with the lowest key
// wins.
template <typename T, typename Match>
T* FirstWhere(std::map<int, std::unique_ptr<T>>& map, Match match) {
    for (auto& e : map)
        if (match(*e.second)) return e.second.get();
    return nullptr;
}

bool IsFiberBoardType(int type) {
    return type == 128 || type == 134 || type == 135;
}

}  // namespace

uint32_t COutputNetPortInfo::SetNetPortBasicInfo(const SNetPortBasicInfoPackage* records,
                                                 int count) {
    if (!records) return RC_BAD_ARGUMENT;
    // An unchanged count updates the entries in place, which keeps their control areas and any
    // pointers to them. Going from 4 ports to 6 drops all of that, and the areas stay zero until
    // the next control area reply. A negative count empties the map.
    if (count != GetNetPortCount()) Recreate(m_netPorts, std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        const uint8_t* b = records[i].bytes;
        SNetPortInfo& p = *m_netPorts[i];
        p.slotNum = Le16(b);
        p.boardType = b[2];
        p.boardIndex = b[3];
        p.portNum = b[4];
        p.absPortIndex = Le16(b + 5);
        p.value9 = b[9];
        // Byte 10 packs three flags: 0x05 gives bCnntRcv 1, flag1 0 and flag2 1.
        p.bCnntRcv = b[10] & 1;
        p.flag1 = (b[10] >> 1) & 1;
        p.flag2 = (b[10] >> 2) & 1;
    }
    return RC_OK;
}

uint32_t COutputNetPortInfo::SetNetPortControlArea(const SNetPortControlAreaPackage* records,
                                                   int count) {
    if (!records) return RC_BAD_ARGUMENT;
    for (int i = 0; i < count; ++i) {
        auto it = m_netPorts.find(i);
        // Records beyond the known ports are skipped without an error: with 4 ports and 6 records,
        // the last two are ignored.
        if (it == m_netPorts.end()) continue;
        const uint8_t* b = records[i].bytes;
        SNetPortInfo& p = *it->second;
        p.ctrlSlotNum = Le16(b);
        p.ctrlBoardType = b[2];
        p.ctrlBoardIndex = b[3];
        p.ctrlPortNum = b[4];
        p.ctrlAbsPortIndex = Le16(b + 5);
        // Positions are signed, so 0xFFFFFFFF is stored as -1.
        p.x = int32_t(Le32(b + 7));
        p.y = int32_t(Le32(b + 11));
        p.width = int32_t(Le32(b + 15));
        p.height = int32_t(Le32(b + 19));
    }
    return RC_OK;
}

uint32_t COutputNetPortInfo::SetFiberPortInfo(const SFiberPortStatusPackage* records, int count) {
    if (!records) return RC_BAD_ARGUMENT;
    // Checked before the map is touched, so a refused reply leaves the old fibre entries as they
    // were.
    if (count > kMaxFibers) return RC_GENERAL_FAILURE;
    // With the same count the entries survive, and with them the video loop state that
    // SetFiberVideoLoop stored.
    if (count != GetFiberPortCount()) Recreate(m_fibers, std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        const uint8_t* b = records[i].bytes;
        SFiberPortInfo& f = *m_fibers[i];
        f.slotNum = Le16(b);
        f.boardType = b[2];
        f.boardIndex = b[3];
        f.absFiberIndex = b[4];
        for (int k = 0; k < 3; ++k) f.values[k] = b[7 + k];
        f.flag0 = b[10] & 1;
        f.flag4 = (b[10] >> 4) & 1;
    }
    return RC_OK;
}

uint32_t COutputNetPortInfo::SetFiberVideoLoop(const SFiberVideoLoopInfoPackage& head,
                                               const SFiberOutputVideoInfoPackage* sources,
                                               int count) {
    const uint8_t* h = head.bytes;
    // Each check returns before anything is written. A count of 0 may come with null sources and
    // then empties the port's loop list.
    if (count != h[6]) return 1;
    if (count > 0 && !sources) return RC_BAD_ARGUMENT;
    // The port is matched by the identity that SetFiberPortInfo stored, not by its map key.
    SFiberPortInfo* f = FirstWhere(m_fibers, [h](const SFiberPortInfo& p) {
        return p.slotNum == Le16(h) && p.boardType == h[2] && p.boardIndex == h[3] &&
               p.absFiberIndex == h[4];
    });
    if (!f) return 1;
    f->bVideoLoop = h[5] != 0;
    f->videoLoopCount = count;
    // The new sources replace the old list rather than add to it.
    f->videoLoopSources.clear();
    for (int i = 0; i < count; ++i) {
        const uint8_t* s = sources[i].bytes;
        sVideoMark m;
        m.slotNum = Le16(s);
        m.boardType = s[2];
        m.boardIndex = s[3];
        m.sourceType = s[4];
        m.sourceIndex = s[5];
        f->videoLoopSources.push_back(m);
    }
    return RC_OK;
}

// Looks the port up by ctrlAbsPortIndex, which the control area reply or the demo setup fills.
// Edges become a position and a size: left 100 and right 740 give x 100 and width 640. An unknown
// port changes nothing.
void COutputNetPortInfo::SetNetPortControlAreaByPortIndex(int portIndex, const SRect& area) {
    SNetPortInfo* p = FirstWhere(
        m_netPorts, [portIndex](const SNetPortInfo& n) { return n.ctrlAbsPortIndex == portIndex; });
    if (!p) return;
    p->x = int32_t(area.left);
    p->y = int32_t(area.top);
    p->width = int32_t(area.right - area.left);
    p->height = int32_t(area.bottom - area.top);
}

// Unlike SetFiberPortInfo, this rebuilds even when the count is unchanged, so status and loop data
// go back to zero.
uint32_t COutputNetPortInfo::CreateFiberPortInfoObject(const SFeedstageCountPackage& record) {
    if (!IsFiberBoardType(record.BoardType())) return RC_GENERAL_FAILURE;
    Recreate(m_fibers, record.VideoCount());
    return RC_OK;
}

// Creates nothing, because SetNetPortBasicInfo sizes the net port map itself.
uint32_t COutputNetPortInfo::CreateNetPortInfoObject(const SFeedstageCountPackage&) {
    return RC_OK;
}

SFiberPortInfo* COutputNetPortInfo::GetFiberPortInfo(int key) {
    auto it = m_fibers.find(key);
    return it == m_fibers.end() ? nullptr : it->second.get();
}

SNetPortInfo* COutputNetPortInfo::GetNetPortInfo(int key) {
    auto it = m_netPorts.find(key);
    return it == m_netPorts.end() ? nullptr : it->second.get();
}

// The argument is the index stored in the entry, which can differ from the map key that
// GetNetPortInfo takes.
SNetPortInfo* COutputNetPortInfo::GetNetPortInfoByabsIndex(int index) {
    return FirstWhere(m_netPorts,
                      [index](const SNetPortInfo& p) { return p.absPortIndex == index; });
}

SFiberPortInfo* COutputNetPortInfo::GetNetFiberInfoByabsIndex(int index) {
    return FirstWhere(m_fibers,
                      [index](const SFiberPortInfo& p) { return p.absFiberIndex == index; });
}

void COutputNetPortInfo::AddDemoNetPorts(const SBoardMark& mark, int count) {
    for (int key = 0; key < count; ++key) {
        std::unique_ptr<SNetPortInfo> p(new SNetPortInfo());
        p->slotNum = p->ctrlSlotNum = int32_t(mark.slotNum);
        p->boardType = p->ctrlBoardType = int32_t(mark.boardType);
        p->boardIndex = p->ctrlBoardIndex = int32_t(mark.boardIndex);
        // Numbering runs on from board to board: with 4 ports and classIndex 2, keys 0 to 3 get
        // indexes 8 to 11.
        p->absPortIndex = p->ctrlAbsPortIndex = key + count * int32_t(mark.classIndex);
        m_netPorts[key] = std::move(p);
    }
}

void COutputNetPortInfo::SimulativeInfo_Initialize(const SBoardMark& mark, int count) {
    m_fibers.clear();
    m_netPorts.clear();
    AddDemoNetPorts(mark, count);
}

void COutputNetPortInfo::SimulativeInfo_InitializeFibertPort(const SBoardMark& mark, int fibreCount,
                                                             int netCount) {
    m_fibers.clear();
    m_netPorts.clear();
    for (int key = 0; key < fibreCount; ++key) {
        std::unique_ptr<SFiberPortInfo> f(new SFiberPortInfo());
        f->slotNum = int32_t(mark.slotNum);
        f->boardType = int32_t(mark.boardType);
        f->boardIndex = int32_t(mark.boardIndex);
        f->absFiberIndex = key + fibreCount * int32_t(mark.classIndex);
        f->values[0] = 129;
        f->values[1] = 10;
        f->flag0 = key == 0 ? 1 : 0;
        m_fibers[key] = std::move(f);
    }
    AddDemoNetPorts(mark, netCount);
    // The guard matters: on an empty map, operator[] would insert a null pointer and the access
    // would go through it.
    if (netCount > 0) m_netPorts[0]->bCnntRcv = 1;
    const int row = int32_t(mark.classIndex);
    // Boards outside classIndex 0 to 3 keep zero areas; on the others at most the first five ports
    // are given one.
    if (row < 0 || row > 3 || netCount <= 0) return;
    for (int key = 0; key < std::min(netCount, 5); ++key) {
        SNetPortInfo& p = *m_netPorts[key];
        p.x = 768 * key;
        p.y = 540 * row;
        p.width = 768 - p.x;
        p.height = 540 - p.y;
    }
}

// The record must hold at least 20 bytes. Its last two values are taken directly as width and
// height, not as edges.
void COutputNetPortInfo::SetSimulativeInfo(int opCode, const char* record) {
    if (!record || (opCode != 0xB30 && opCode != 0xB35)) return;
    const uint8_t* b = reinterpret_cast<const uint8_t*>(record);
    const int index = int32_t(Le32(b));
    SNetPortInfo* p = FirstWhere(
        m_netPorts, [index](const SNetPortInfo& n) { return n.ctrlAbsPortIndex == index; });
    if (!p) return;
    p->x = int32_t(Le32(b + 4));
    p->y = int32_t(Le32(b + 8));
    p->width = int32_t(Le32(b + 12));
    p->height = int32_t(Le32(b + 16));
}
