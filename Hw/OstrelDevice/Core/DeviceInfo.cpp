/*
 * Builds, holds and destroys the five information objects of one device set, and prunes their card
 * lists against the ports that still connect receiving cards. The constructor takes the play-box
 * record out of the creation info, so the caller no longer has it to delete. Each DeleteAll call
 * empties one list; each DeleteInvalid call hands its list, wrapped in small lambdas, to one
 * shared walk that asks the processor object about the ports. A call whose object is missing does
 * nothing and still returns true.
 */
#include "DeviceInfo.h"

#include "DeviceObjectFactory.h"
#include "DeviceRecord.h"

CDeviceInfo::CDeviceInfo(SCreateSetInfo& info)
    : m_cnntType(info.cnntType),
      m_prcClass(info.prcClass),
      m_prcSubClass(info.prcSubClass),
      m_prcType(int32_t(info.prcType)),
      m_pPlayBoxInfo(info.pPlayBoxInfo),
      m_pProcessorInfo(nullptr) {
    // With star networking off, a star connection is stored as the cascade one of the same
    // transport, so whoever reads GetPrcSetCnntType sees a cascade set. The field in info keeps
    // its star value.
    if (!info.bEnableStarNet) {
        if (m_cnntType == enCnntTCPStarNet) m_cnntType = enCnntTCPCascade;
        if (m_cnntType == enCnntUDPStarNet) m_cnntType = enCnntUDPCascade;
    }
    IDeviceObjectFactory* f = GetDeviceObjectFactory();
    // A class that is not served leaves m_pProcessorInfo null, which IsComplete reports; the other
    // objects are created all the same. The call must come before info.pPlayBoxInfo is cleared
    // below, because the processor information gets the record through info.
    if (IsServedPrcClass(m_prcClass)) m_pProcessorInfo = f->CreateProcessorInfo(info);
    m_pReceiverInfo = f->CreateReceiverInfo();
    m_pFuncCardInfo = f->CreateFuncCardInfo();
    m_pFiberSRInfo = f->CreateFiberSRInfo();
    // Ownership taken; the processor information borrows the record.
    info.pPlayBoxInfo = nullptr;
}

CDeviceInfo::~CDeviceInfo() {
    delete m_pFiberSRInfo;
    delete m_pFuncCardInfo;
    delete m_pReceiverInfo;
    // Goes before the play-box record, which it borrows.
    delete m_pProcessorInfo;
    delete m_pPlayBoxInfo;
}

bool CDeviceInfo::DeleteAllSenderInfo() {
    if (m_pProcessorInfo) m_pProcessorInfo->DeleteAllProcessorInfo();
    return true;
}
bool CDeviceInfo::DeleteAllRcvInfo() {
    if (m_pReceiverInfo) m_pReceiverInfo->DeleteAllRcvInfo();
    return true;
}
bool CDeviceInfo::DeleteAllFunCardInfo() {
    if (m_pFuncCardInfo) m_pFuncCardInfo->DeleteAllFuncCardInfo();
    return true;
}
bool CDeviceInfo::DeleteAllModuleInfo() {
    if (m_pReceiverInfo) m_pReceiverInfo->DeleteAllRcvModuleStateInfo();
    return true;
}
bool CDeviceInfo::DeleteAllModuleMonitorInfo() {
    if (m_pReceiverInfo) m_pReceiverInfo->DeleteAllRcvModuleMonitorInfo();
    return true;
}

// A true result also proves that m_pProcessorInfo is not null, so PruneEntries can call it without
// a test of its own.
bool CDeviceInfo::HasFamilyView() {
    return m_pProcessorInfo &&
           (m_pProcessorInfo->GetProcessorSInfo() || m_pProcessorInfo->GetProcessorZInfo() ||
            m_pProcessorInfo->GetProcessorVInfo());
}

// Walks a list from the first entry; an entry whose port no longer connects
// receiving cards takes every entry of that sender and port with it, and the
// walk goes on with the entry now at the same position.
template <typename TCount, typename TGet, typename TDeleteAll, typename TDeleteOne>
static void PruneEntries(bool haveView, IProcessorInfo* prc, TCount count, TGet get,
                         TDeleteAll deleteAll, TDeleteOne deleteOne) {
    // The count is read again on each pass because one delete can remove several entries. With
    // entries on ports 1, 1 and 2 of a sender and port 1 gone, the delete at i = 0 takes the count
    // from 3 to 1, and i stays 0, where the entry of port 2 now stands.
    for (int i = 0; i < count();) {
        uint32_t sender = 0;
        uint8_t port = 0;
        // An entry that cannot be read is stepped over and stays in the list.
        if (!get(i, sender, port)) {
            ++i;
            continue;
        }
        // Without a processor view no port can be checked, so the first readable entry empties the
        // whole list. A list without a readable entry is left as it is.
        if (!haveView) {
            deleteAll();
            return;
        }
        if (!prc->IsPortConnectRcvsByID(sender, port)) {
            const int before = count();
            deleteOne(sender, port);
            if (count() >= before) ++i;  // nothing removed: do not loop forever
        } else {
            ++i;
        }
    }
}

bool CDeviceInfo::DeleteInvalidRcvInfo() {
    IReceiverInfo* r = m_pReceiverInfo;
    if (!r) return true;
    PruneEntries(
        HasFamilyView(), m_pProcessorInfo, [r] { return r->GetRcvCount(); },
        [r](int i, uint32_t& s, uint8_t& p) {
            SRcvCardInfo* e = r->GetRcvInfo(i);
            if (!e) return false;
            s = e->senderID;
            p = uint8_t(e->portIndex);
            return true;
        },
        [r] { r->DeleteAllRcvInfo(); },
        [r](uint32_t s, uint8_t p) { r->DeleteRcvInfoByID(s, p, -1); });
    return true;
}

bool CDeviceInfo::DeleteInvalidFunCardInfo() {
    IFuncCardInfo* f = m_pFuncCardInfo;
    if (!f) return true;
    PruneEntries(
        HasFamilyView(), m_pProcessorInfo, [f] { return f->GetFuncCardCount(); },
        [f](int i, uint32_t& s, uint8_t& p) {
            SNewFuncCardInfo* e = f->GetFuncCardInfo(i);
            if (!e) return false;
            s = e->senderID;
            p = e->port;
            return true;
        },
        [f] { f->DeleteAllFuncCardInfo(); },
        [f](uint32_t s, uint8_t p) { f->DeleteFunCardInfo(s, p, 0xFFFFFFFFu); });
    return true;
}

// Module states are a list with a count of their own, so they need their own walk beside the one
// over the cards.
bool CDeviceInfo::DeleteInvalidModuleInfo() {
    IReceiverInfo* r = m_pReceiverInfo;
    if (!r) return true;
    PruneEntries(
        HasFamilyView(), m_pProcessorInfo, [r] { return r->GetRcvModuleCount(); },
        [r](int i, uint32_t& s, uint8_t& p) {
            SRcvModuleStateInfo* e = r->GetRcvModuleStateInfo(i);
            if (!e) return false;
            s = e->nSenderID;
            p = uint8_t(e->nPortID);
            return true;
        },
        [r] { r->DeleteAllRcvModuleStateInfo(); },
        [r](uint32_t s, uint8_t p) { r->DeleleRcvModuleStateInfoByIndex(s, p, -1); });
    return true;
}

bool CDeviceInfo::DeleteInvalidModuleMonitorInfo() {
    IReceiverInfo* r = m_pReceiverInfo;
    if (!r) return true;
    PruneEntries(
        HasFamilyView(), m_pProcessorInfo, [r] { return r->GetRcvModuleMonitorCount(); },
        [r](int i, uint32_t& s, uint8_t& p) {
            SRcvModuleMonitorInfo* e = r->GetRcvModuleMonitorInfo(i);
            if (!e) return false;
            s = e->nSenderID;
            p = uint8_t(e->nPortID);
            return true;
        },
        [r] { r->DeleteAllRcvModuleMonitorInfo(); },
        [r](uint32_t s, uint8_t p) { r->DeleleRcvModuleMonitorInfoByIndex(s, p, -1); });
    return true;
}
