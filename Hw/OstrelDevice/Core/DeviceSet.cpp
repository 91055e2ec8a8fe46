#include "DeviceSet.h"

#include <random>
#include <vector>

#include "DeviceChainIO.h"
#include "DeviceInfo.h"
#include "DeviceOP.h"
#include "DeviceRecord.h"
#include "DeviceSetIONet.h"
#include "DeviceSetIOUSB.h"

GUID NewRandomGUID() {
    static std::mutex m;
    static std::mt19937_64 gen{std::random_device{}()};
    std::lock_guard<std::mutex> g(m);
    uint8_t b[16];
    for (int i = 0; i < 16; i += 8) {
        const uint64_t v = gen();
        for (int k = 0; k < 8; ++k) b[i + k] = uint8_t(v >> (8 * k));
    }
    b[6] = uint8_t((b[6] & 0x0F) | 0x40);
    b[8] = uint8_t((b[8] & 0x3F) | 0x80);
    GUID id;
    std::memcpy(&id, b, sizeof(id));
    return id;
}

CDeviceSet::CDeviceSet(SCreateSetInfo& info)
    : m_id(NewRandomGUID()), m_pDeviceSetIO(nullptr), m_pDeviceOP(nullptr) {
    if (info.cnntType == enCnntUSB || info.cnntType == enCnntUSBSpecial)
        m_pDeviceSetIO = new CDeviceSetIOUSB(info);
    else if (info.cnntType != enCnntSimulate)
        m_pDeviceSetIO = new CDeviceSetIONet(info);
    m_pDeviceInfo = new CDeviceInfo(info);
    if (info.cnntType != enCnntSimulate && m_pDeviceSetIO)
        m_pDeviceOP = new CDeviceOP(m_pDeviceInfo, m_pDeviceSetIO);
}

CDeviceSet::~CDeviceSet() {
    delete m_pDeviceOP;
    delete m_pDeviceInfo;
    delete m_pDeviceSetIO;
}

EnPrcSetCnntType CDeviceSet::GetPrcSetCnntType() {
    return m_pDeviceInfo->GetPrcSetCnntType();
}
EnPrcClass CDeviceSet::GetPrcClass() {
    return m_pDeviceInfo->GetPrcClass();
}
EnPrcSubClass CDeviceSet::GetPrcSubClass() {
    return m_pDeviceInfo->GetPrcSubClass();
}
uint32_t CDeviceSet::GetPrcType() {
    return m_pDeviceInfo->GetPrcType();
}

int CDeviceSet::GetIPAddrs(unsigned int* addrs) {
    if (!m_pDeviceSetIO) return 0;
    std::vector<CDeviceChainIO*> links;
    m_pDeviceSetIO->GetChainIOInfo(links);
    if (addrs)
        for (size_t i = 0; i < links.size(); ++i) addrs[i] = links[i] ? links[i]->GetIPAddr() : 0;
    return int(links.size());
}

bool CDeviceSet::IsChainIOValid() {
    if (!m_pDeviceSetIO) return false;
    std::vector<CDeviceChainIO*> links;
    m_pDeviceSetIO->GetChainIOInfo(links);
    if (links.empty()) return false;
    for (auto* l : links)
        if (!l || !l->IsOpen()) return false;
    return true;
}

IDeviceInfo* CDeviceSet::GetDeviceInfo() {
    return m_pDeviceInfo;
}

IDeviceOP* CDeviceSet::GetDeviceOP() {
    return m_pDeviceOP;
}

int CDeviceSet::Rank() {
    const int nibble = m_pDeviceInfo->GetPrcSetCnntType() & 0x0F;
    SPlayBoxDiscoveryInfo* pb = m_pDeviceInfo->GetPlayBoxDiscoveryInfo();
    if (m_pDeviceInfo->GetPrcSubClass() == enPrcSubPlayBox && pb && pb->flags[2]) return 0;
    return nibble;
}

bool CDeviceSet::CompareLess(CDeviceSet* a, CDeviceSet* b) {
    return a->Rank() < b->Rank();
}
