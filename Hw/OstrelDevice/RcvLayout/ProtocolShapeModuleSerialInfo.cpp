#include "ProtocolShapeModuleSerialInfo.h"

void CProtocolShapeModuleSerialInfo::CreateAllScanPtrVec() {
    m_scans.clear();
    for (int s = 0; s < m_scanCount; ++s) {
        auto scan = std::make_unique<CProtocolShapeSerialOneScanInfo>();
        scan->SetScanIndex(s);
        scan->CreateAllGroupPtrVec(m_groupCount, m_pscFullMax, m_pscMaxMax);
        m_scans.push_back(std::move(scan));
    }
}

CProtocolShapeSerialOneScanInfo* CProtocolShapeModuleSerialInfo::QureyScanInfoByIndex(int i) const {
    if (i < 0 || i >= static_cast<int>(m_scans.size())) return nullptr;
    return m_scans[static_cast<size_t>(i)].get();
}

CProtocolShapeSerialOneScanInfo* CProtocolShapeModuleSerialInfo::QureyScanInfoByScan(
    int scan) const {
    for (const auto& s : m_scans)
        if (s->GetScanIndex() == scan) return s.get();
    return nullptr;
}

void CProtocolShapeModuleSerialInfo::DealPinDataBySendType() {
    for (auto& s : m_scans) s->DealPinDataBySendType(m_sendType);
}

void CProtocolShapeModuleSerialInfo::SetProtocolPixelData(int group, int pscFullTotal,
                                                          int pscMaxTotal, int slot,
                                                          const SPixelSequenceEx& entry) {
    if (CProtocolShapeSerialOneScanInfo* s = QureyScanInfoByScan(entry.scan))
        s->SetProtocolPixelData(group, pscFullTotal, pscMaxTotal, slot, entry);
}

void CProtocolShapeModuleSerialInfo::SetProtocolPinData(int group, int shift,
                                                        const SPinPositionInfo& entry) {
    if (CProtocolShapeSerialOneScanInfo* s = QureyScanInfoByScan(entry.scan))
        s->SetProtocolPinData(group, shift, entry);
}

void CProtocolShapeModuleSerialInfo::GetProtocolPixelData(uint8_t* buffer, int length) const {
    if (!buffer) return;
    int64_t written = 0;
    for (const auto& s : m_scans) s->GetProtocolPixelData(buffer, length, written);
}

void CProtocolShapeModuleSerialInfo::GetProtocolPinData(uint8_t* buffer, int length) {
    if (!buffer) return;
    int64_t written = 0;
    for (auto& s : m_scans) s->GetProtocolPinData(buffer, length, written);
}

void CProtocolShapeModuleSerialInfo::Copy(const CProtocolShapeModuleSerialInfo* src) {
    if (!src || src == this) return;
    m_pscMaxMax = src->m_pscMaxMax;
    m_pscFullMax = src->m_pscFullMax;
    m_scanCount = src->m_scanCount;
    m_groupCount = src->m_groupCount;
    m_sendType = src->m_sendType;
    std::vector<std::unique_ptr<CProtocolShapeSerialOneScanInfo>> scans;
    for (const auto& s : src->m_scans)
        scans.push_back(std::make_unique<CProtocolShapeSerialOneScanInfo>(*s));
    m_scans = std::move(scans);
}
