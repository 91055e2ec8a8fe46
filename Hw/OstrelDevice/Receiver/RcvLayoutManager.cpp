/*
 * Holds one receiver layout and converts between it and the plain records of the flat interface.
 * Init and InitFromFile replace the layout object, while InitFromRcv, SetSenderInfo and SetRcvInfo
 * change the one already held. A failed InitFromFile leaves no layout at all, and the other calls
 * then fail or report 0 until Init or a good file load makes a new one.
 */
#include "RcvLayoutManager.h"

#include <cstring>
#include <vector>

#include "HwRcvSendParam.h"
#include "IDeviceManager.h"
#include "RcvLayout.h"
#include "ResultCode.h"

namespace {

constexpr uint32_t kNoReceiverOP = 0xE0830041u;
constexpr uint8_t kInvalid = 4;  // flag bit 2

}  // namespace

CRcvLayoutManager::CRcvLayoutManager(IDeviceManager* owner)
    : m_pDeviceManager(owner), m_pRcvLayout(Fresh(10)) {}

CRcvLayoutManager::~CRcvLayoutManager() = default;

// Both automatic modes are switched off, so positions and port areas stay as the caller gives
// them.
std::unique_ptr<CRcvLayout> CRcvLayoutManager::Fresh(int portCount) {
    std::unique_ptr<CRcvLayout> l(new CRcvLayout());
    l->SetSimpleStyle(false);
    l->SetAutoCalPortArea(false);
    l->ChangeSenderPort(uint16_t(portCount));
    return l;
}

uint32_t CRcvLayoutManager::InitFromRcv(int sender, int port) {
    IReceiverOP* op = m_pDeviceManager ? m_pDeviceManager->GetReceiverOP() : nullptr;
    if (!op) return kNoReceiverOP;
    if (!m_pRcvLayout) return RC_BAD_ARGUMENT;
    std::vector<unsigned char> buffer(65536, 0);
    uint32_t length = uint32_t(buffer.size());
    SRcvLayoutMappingParam read;
    read.pBuffer = buffer.data();
    read.pLength = &length;
    const uint64_t rc = op->ReadbackRcvLayoutMapping(uint32_t(sender), port, 0, read);
    // A failed read returns before the layout is touched, so the former one stays usable.
    if (rc != RC_OK) return uint32_t(rc);
    if (length == 0) return RC_OK;  // nothing stored: the layout stays
    // The length comes back from the read, so it is checked against the buffer before the loader
    // is given it.
    if (length > buffer.size()) return RC_REPLY_CHECK1;
    return m_pRcvLayout->LoadFromBufferEx(buffer.data(), length);
}

bool CRcvLayoutManager::InitFromFile(char* path) {
    std::unique_ptr<CRcvLayout> l = Fresh(10);
    // The file is loaded into a separate object, so a partly read file never becomes the current
    // layout; the former layout is dropped all the same.
    if (!path || l->LoadFromFile(path) != RC_OK) {
        m_pRcvLayout.reset();
        return false;
    }
    m_pRcvLayout = std::move(l);
    return true;
}

int CRcvLayoutManager::GetRcvCount() {
    return m_pRcvLayout ? int(m_pRcvLayout->GetInitedCount()) : 0;
}

bool CRcvLayoutManager::GetRcvInfo(SLayoutReceiver* out, int& count) {
    if (!m_pRcvLayout) return false;
    // On entry count is the room in out, in records. It must cover GetRcvCount() even though the
    // loop may write fewer, because records with the invalid flag are left out.
    if (count < GetRcvCount() || (!out && GetRcvCount() > 0)) return false;
    const int capacity = count;
    count = 0;
    const int total = m_pRcvLayout->GetTotalCount();
    for (int i = 0; i < total; ++i) {
        SRcvRegionData r;
        if (!m_pRcvLayout->GetRcvRegion(uint16_t(i), r)) return false;
        if (!(r.flags & CRcvLayout::FLAG_INITED) || (r.flags & kInvalid)) continue;
        // The flags seen here could select more records than the count tested above, so the room
        // is checked again before each write.
        if (count >= capacity) return false;
        SLayoutReceiver& o = out[count++];
        o.senderIndex = r.senderIndex;
        o.portIndex = r.portIndex;
        o.connectIndex = r.cardIndex;
        o.x = r.x;
        o.y = r.y;
        o.width = r.width;
        o.height = r.height;
    }
    return true;
}

uint32_t CRcvLayoutManager::Init(int portCount) {
    m_pRcvLayout = Fresh(portCount);
    return RC_OK;
}

bool CRcvLayoutManager::SetSenderInfo(const SLayoutSenderPort* ports, int count) {
    if (!m_pRcvLayout) return false;
    if (count <= 0) return true;
    if (!ports) return false;
    for (int i = 0; i < count; ++i) {
        SSenderPortInfo info;
        // The first 16 bytes: x, y, width, height as they lie in memory.
        int32_t area[4];
        std::memcpy(area, ports[i].info, sizeof area);
        info.x = area[0];
        info.y = area[1];
        info.width = area[2];
        info.height = area[3];
        info.backupSrcSender = 0xFF;
        info.backupSrcPort = 0xFF;
        info.multiCntShow = 1;
        std::memset(info.reserved, 0, sizeof info.reserved);
        if (!m_pRcvLayout->SetSenderInfo(ports[i].senderIndex, ports[i].portIndex, info))
            return false;
    }
    return true;
}

bool CRcvLayoutManager::SetRcvInfo(const SLayoutReceiver* receivers, int count) {
    if (!m_pRcvLayout || count < 0 || count > 0xFFFF) return false;
    if (count > 0 && !receivers) return false;
    // The receiver total becomes exactly count, so each call describes the whole layout and not an
    // addition to it.
    if (!m_pRcvLayout->ChangeTotalCount(uint16_t(count))) return false;
    for (int i = 0; i < count; ++i) {
        SRcvRegionData* r = m_pRcvLayout->GetRcvRegion(i);
        if (!r) continue;
        const SLayoutReceiver& s = receivers[i];
        // The fields are cut to 16 bits: an x of 65536 would be stored as 0, so callers must keep
        // positions and sizes within 0 to 65535.
        r->cardIndex = int16_t(s.connectIndex);
        r->senderIndex = uint16_t(s.senderIndex);
        r->portIndex = uint16_t(s.portIndex);
        r->x = uint16_t(s.x);
        r->y = uint16_t(s.y);
        r->width = uint16_t(s.width);
        r->height = uint16_t(s.height);
        // Only the inited bit is added; other flags the receiver already has are kept.
        r->flags = uint8_t(r->flags | CRcvLayout::FLAG_INITED);
    }
    return true;
}

uint32_t CRcvLayoutManager::SaveToDevice(int senderCount, bool sendOnly) {
    if (!m_pRcvLayout) return RC_BAD_ARGUMENT;
    IReceiverOP* op = m_pDeviceManager ? m_pDeviceManager->GetReceiverOP() : nullptr;
    if (!op) return kNoReceiverOP;
    SSetLayoutParam param;
    param.pRcvLayout = m_pRcvLayout.get();
    param.pWatcher = nullptr;
    param.bSendOnly = sendOnly;
    param.senderCount = senderCount;
    param.bReserved = true;
    param.bSendRealTimePacks = false;
    return uint32_t(op->SendOrSaveLayout(param));
}

uint32_t CRcvLayoutManager::SaveToFile(char* path) {
    // After a failed InitFromFile there is nothing to save, and the caller gets the same code as
    // for a null path.
    if (!path || !m_pRcvLayout) return RC_BAD_ARGUMENT;
    return m_pRcvLayout->SaveToFile(path);
}
