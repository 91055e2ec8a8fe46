/*
 * Stores the records of one detection run in ordered maps that own the heap objects; card records
 * nest by sender, port and chain position. Records enter through the two Add methods, and the
 * destructor and assignment free them through SetToDefault. m_rcvCount mirrors the number of
 * stored cards, so a change to how cards are added or cleared must keep it in step.
 */
#include "MonitorDetectData.h"

#include <iterator>

namespace {

int CountPort(const DetectPortRcvData& ports, int portIndex) {
    // -1 sums the cards of all ports of this sender. A port without an entry yields an empty map
    // from value() below, hence 0.
    if (portIndex == -1) {
        int count = 0;
        for (const DetectConnectionRcvData& cards : ports) count += cards.size();
        return count;
    }
    return ports.value(portIndex).size();
}

}  // namespace

CMonitorDetectData::~CMonitorDetectData() {
    SetToDefault();
}

CMonitorDetectData::CMonitorDetectData(const CMonitorDetectData& other) {
    *this = other;
}

CMonitorDetectData& CMonitorDetectData::operator=(const CMonitorDetectData& other) {
    // Without this test, self-assignment would delete the very records it is about to copy.
    if (this == &other) return *this;
    SetToDefault();
    // Must follow SetToDefault, which turns the flag off.
    m_bStarLink = other.m_bStarLink;
    // Copies go to the positions the source holds them at, so the copy has
    // the same shape and count even if a record's own fields disagree.
    for (auto s = other.m_allSenderDatas.constBegin(); s != other.m_allSenderDatas.constEnd(); ++s)
        AddSenderData(s.key(), new SDetectSenderData(*s.value()));
    for (auto s = other.m_allRcvDatas.constBegin(); s != other.m_allRcvDatas.constEnd(); ++s)
        for (auto p = s.value().constBegin(); p != s.value().constEnd(); ++p)
            for (auto c = p.value().constBegin(); c != p.value().constEnd(); ++c)
                AddRcvData(s.key(), p.key(), c.key(), new SDetectReceiverData(*c.value()));
    // m_rcvCount needs no copying: AddRcvData has counted each card again from 0.
    return *this;
}

void CMonitorDetectData::SetToDefault() {
    qDeleteAll(m_allSenderDatas);
    m_allSenderDatas.clear();
    // qDeleteAll frees the records but leaves the pointers in the maps, so the clear must follow.
    // Pointers handed out by the getters dangle from here on.
    for (const DetectPortRcvData& ports : m_allRcvDatas)
        for (const DetectConnectionRcvData& cards : ports) qDeleteAll(cards);
    m_allRcvDatas.clear();
    m_rcvCount = 0;
    m_bStarLink = false;
}

void CMonitorDetectData::AddSenderData(unsigned int senderID, SDetectSenderData* data) {
    // A null record would leave a hole that every walk has to step around.
    if (!data) return;
    // A new ID gets a null slot here, and deleting null does nothing.
    SDetectSenderData*& slot = m_allSenderDatas[senderID];
    if (slot != data) delete slot;
    slot = data;
}

SDetectSenderData* CMonitorDetectData::GetSenderData(unsigned int senderID) const {
    return m_allSenderDatas.value(senderID, nullptr);
}

SDetectSenderData* CMonitorDetectData::GetSenderDataByIndex(int index) const {
    if (index < 0 || index >= m_allSenderDatas.size()) return nullptr;
    return std::next(m_allSenderDatas.constBegin(), index).value();
}

void CMonitorDetectData::AddRcvData(unsigned int senderID, int portIndex, int connectionIndex,
                                    SDetectReceiverData* data) {
    if (!data) return;
    DetectConnectionRcvData& cards = m_allRcvDatas[senderID][portIndex];
    auto it = cards.find(connectionIndex);
    if (it != cards.end()) {
        // Adding the stored pointer again must not free it.
        if (it.value() != data) delete it.value();
        it.value() = data;
        return;
    }
    // Only a new position raises the count; a replacement has returned above.
    cards.insert(connectionIndex, data);
    ++m_rcvCount;
}

SDetectReceiverData* CMonitorDetectData::GetRcvData(unsigned int senderID, int portIndex,
                                                    int connectionIndex) const {
    auto s = m_allRcvDatas.constFind(senderID);
    if (s == m_allRcvDatas.constEnd()) return nullptr;
    auto p = s.value().constFind(portIndex);
    if (p == s.value().constEnd()) return nullptr;
    return p.value().value(connectionIndex, nullptr);
}

int CMonitorDetectData::GetRcvDataCount(unsigned int senderID, int portIndex) const {
    // This is -1 converted to unsigned.
    if (senderID == 0xFFFFFFFFu) {
        int count = 0;
        for (const DetectPortRcvData& ports : m_allRcvDatas) count += CountPort(ports, portIndex);
        return count;
    }
    auto s = m_allRcvDatas.constFind(senderID);
    if (s == m_allRcvDatas.constEnd()) return 0;
    return CountPort(s.value(), portIndex);
}

SDetectReceiverData* CMonitorDetectData::GetRcvDataByIndex(int index) const {
    if (index < 0 || index >= m_rcvCount) return nullptr;
    int total = 0;
    for (const DetectPortRcvData& ports : m_allRcvDatas) {
        for (const DetectConnectionRcvData& cards : ports) {
            // With ports of 3 and 2 cards, index 4 passes the first port (total becomes 3) and
            // gives entry 1 of the second.
            if (index < total + cards.size())
                return std::next(cards.constBegin(), index - total).value();
            total += cards.size();
        }
    }
    return nullptr;
}
