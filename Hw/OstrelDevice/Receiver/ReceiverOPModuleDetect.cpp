// Detection of the modules behind the receiving cards: which modules each
// card has and where (module states), and their monitoring values.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "ControlPackBuilderHelper.h"
#include "DeviceInfo.h"
#include "DeviceManager.h"
#include "DeviceSetIO.h"
#include "HwReceiverModule.h"
#include "ProgressWatcher.h"
#include "QuickDetectManForModuleInfo.h"
#include "QuickDetectManForModuleState.h"
#include "ReceiverOP.h"
#include "ResultCode.h"

namespace {

constexpr uint32_t kQuickDetect = 0x807E;
constexpr uint32_t kModuleAnswer = 0x8081;
constexpr uint32_t kReadCardMemory = 0xFF09;
constexpr uint64_t kNothingToDetect = 1;
constexpr uint64_t kAnswersDiffer = RC_GENERAL_FAILURE;
constexpr uint32_t kNoFlaggedModule = 0xE0830042u;
constexpr int kMaxTableEntries = 74;  // entries of 10 bytes from byte 22, in 768 bytes
constexpr int kMaxModuleAnswers = 2048;

// Bitmap row r: data group r / 2 for even rows, 16 + r / 2 for odd rows.
int RowGroup(int row) {
    return (row % 2 == 0) ? row / 2 : 16 + row / 2;
}

bool AllSenders(uint32_t sender) {
    return sender == 0xFFFFFFFFu;
}

}  // namespace

// ---- readers of the answers ---------------------------------------------------------

int CReceiverOP::ReadModuleTable(const unsigned char* table, uint32_t length,
                                 SModuleTableEntry* entries, int capacity) {
    if (!table || !entries || capacity <= 0 || length < 22) return 0;
    int n = std::min<int>(table[5], kMaxTableEntries);
    n = std::min<int>(n, int((std::min<uint32_t>(length, 768) - 22) / 10));
    n = std::min(n, capacity);
    for (int i = 0; i < n; ++i) {
        const unsigned char* e = table + 22 + 10 * i;
        entries[i] = {e[0],
                      e[1],
                      (e[2] << 8) | e[3],
                      (e[4] << 8) | e[5],
                      (e[6] << 8) | e[7],
                      (e[8] << 8) | e[9]};
    }
    return n;
}

void CReceiverOP::ReadModuleMonitorAnswer(const unsigned char* answer, uint32_t length,
                                          SModuleMonitorItem& item) {
    unsigned char a[41] = {};
    if (answer) std::memcpy(a, answer, std::min<uint32_t>(length, sizeof a));
    item.bValid = a[0] != 0;
    item.bAnswered = a[1] != 0 || a[2] != 0;
    item.fTemperature = float(int8_t(a[18])) + float(a[19]) / 16.0f;
    item.fHumidity = float(a[20]) + float(a[21]) / 100.0f;
    item.fVoltage = float(((a[22] * 256 + a[23]) * 3300.0 / 4096.0 * 2.0 + 5.0) / 1000.0);
    item.dwInfo24 =
        (uint32_t(a[24]) << 24) | (uint32_t(a[25]) << 16) | (uint32_t(a[26]) << 8) | a[27];
    std::memcpy(&item.wInfo28, a + 28, 2);
    item.bFlag32 = a[32] != 0;
    item.bFlag33 = a[33] != 0;
    std::memcpy(&item.nInfo34, a + 34, 4);
    std::memcpy(&item.wInfo38, a + 38, 2);
    item.byInfo40 = a[40];
    std::memset(item.abyReserved, 0, sizeof item.abyReserved);
}

// ---- module states ------------------------------------------------------------------

namespace {

// The cards of one port in the store's order.
std::vector<SRcvCardInfo*> PortCards(IReceiverInfo* store, uint32_t id, int port) {
    std::vector<SRcvCardInfo*> cards;
    for (int i = 0; i < store->GetRcvCount(); ++i) {
        SRcvCardInfo* r = store->GetRcvInfo(i);
        if (r && r->senderID == id && r->portIndex == port) cards.push_back(r);
    }
    return cards;
}

}  // namespace

uint64_t CReceiverOP::DetectPortModuleStateInfo(int processor, int port,
                                                SDetectModuleStateParam& param) {
    if (!m_pProcessorInfo || !m_pReceiverInfo || !m_pDeviceSetIO || !m_pDeviceInfo)
        return RC_BAD_ARGUMENT;
    const uint32_t id = m_pProcessorInfo->GetIDByIndex(processor);
    const std::vector<SRcvCardInfo*> cards = PortCards(m_pReceiverInfo, id, port);
    const bool refresh = param.byMode == 2;
    // A refresh updates the records it finds; only a new detection drops them.
    if (!refresh) m_pReceiverInfo->DeleleRcvModuleStateInfoByIndex(id, port, -1);
    if (cards.empty()) {
        m_pReceiverInfo->DeleleRcvModuleStateInfoByIndex(id, port, -1);
        m_pReceiverInfo->DeleleRcvModuleMonitorInfoByIndex(id, port, -1);
        return kNothingToDetect;
    }
    const unsigned char selector[5] = {uint8_t(refresh ? 2 : 1), 0, 0, 0, 0};

    std::vector<SDetectAnswerForModuleState> answers;
    const int cnnt = int(m_pDeviceInfo->GetPrcSetCnntType());
    if (cnnt == enCnntSimulate || cnnt == enCnntUSBSpecial) {
        uint32_t len = 0;
        unsigned char* packet = nullptr;
        uint32_t rc = BuildQucikDetectRcvCardEx(&len, &packet, 10, selector, 5);
        if (rc != RC_OK) return rc;
        std::vector<unsigned char> reply(1024 * cards.size(), 0);
        unsigned got = unsigned(reply.size());
        rc = m_pDeviceSetIO->SendReceiveData(id, kModuleAnswer, 0, port, 0, packet, len, 200,
                                             reply.data(), got);
        delete[] packet;
        if (rc != RC_OK) return rc;
        got = std::min<unsigned>(got, unsigned(reply.size()));
        answers.resize(got / 1024);
        for (size_t i = 0; i < answers.size(); ++i) {
            const unsigned char* record = reply.data() + i * 1024;
            std::memset(answers[i].data, 0, sizeof answers[i].data);
            if (record[13] & 0x02)
                std::memcpy(answers[i].data, record + 13, sizeof answers[i].data);
        }
    } else {
        CQuickDetectManForModuleState man(m_pDeviceInfo);
        SSDetectPack pack{};
        int32_t wire = 0;
        if (man.GetBatchDectecParck(&pack, &wire, true, nullptr, 0, selector, 5)) {
            if (pack.data[7] >= 56) return RC_NULL_OUTPUT;
            pack.data[5] = uint8_t(port);
            std::vector<unsigned char> reply(64 * 1024, 0);
            unsigned got = unsigned(reply.size());
            const uint32_t rc = m_pDeviceSetIO->SendReceiveData(
                id, kQuickDetect, 0, port, 2, pack.data, unsigned(wire), 500, reply.data(), got);
            if (rc != RC_OK) return rc;
            got = std::min<unsigned>(got, unsigned(reply.size()));
            if (got > 9 && (reply[9] & 0x02)) {
                const size_t slots = std::max<size_t>(got / 64, 1);
                std::vector<SDetectAnswerForModuleState> parsed(slots);
                std::unique_ptr<bool[]> valid(new bool[slots]());
                int32_t count = 0;
                const uint32_t prc = man.BuildAnswerByBuff(reply.data(), int32_t(got),
                                                           parsed.data(), &count, valid.get());
                if (prc != RC_OK) return prc;
                // The answers are the records that parsed: a card without
                // one leaves the port short and the port is not taken.
                parsed.resize(size_t(std::max(count, 0)));
                answers.swap(parsed);
            }
        }
    }
    if (answers.size() != cards.size()) return kAnswersDiffer;

    std::vector<unsigned char> table(1024);
    std::vector<SModuleTableEntry> entries(kMaxTableEntries);
    for (size_t p = 0; p < cards.size(); ++p) {
        const SRcvCardInfo* card = cards[p];
        const uint64_t rc =
            ReadFlashToBuffer(id, port, card->rcvIndex, 7, 6, uint32_t(table.size()), table.data());
        if (rc != RC_OK) return rc;
        const unsigned char* answer = answers[p].data;
        const bool answered = (answer[0] & 0x02) != 0;
        if (refresh) {
            SRcvModuleStateInfo* rec =
                m_pReceiverInfo->GetRcvModuleStateInfoByIndex(id, port, card->rcvIndex);
            if (!rec) continue;
            for (SModuleStateInfo* m : rec->vecModules) m->bValid = answered;
            if (answered) ++param.nStateCount;
            continue;
        }
        const int n = ReadModuleTable(table.data(), uint32_t(table.size()), entries.data(),
                                      int(entries.size()));
        auto* rec = new SRcvModuleStateInfo;
        rec->nSenderID = id;
        rec->nPortID = uint32_t(port);
        rec->nRcvIndex = uint32_t(card->rcvIndex);
        rec->rcArea[0] = card->areaLeft;
        rec->rcArea[1] = card->areaTop;
        rec->rcArea[2] = int64_t(card->areaLeft) + card->areaWidth;
        rec->rcArea[3] = int64_t(card->areaTop) + card->areaHeight;
        for (int row = 0; row < 32; ++row) {
            const uint8_t bits = answered ? answer[8 + row] : 0;
            const int group = RowGroup(row);
            for (int module = 0; module < 8; ++module) {
                const auto e = std::find_if(entries.begin(), entries.begin() + n,
                                            [&](const SModuleTableEntry& t) {
                                                return t.group == group && t.module == module;
                                            });
                if (e == entries.begin() + n) continue;
                auto* m = new SModuleStateInfo;
                m->byGroup = uint8_t(group);
                m->byModule = uint8_t(module);
                m->bFlagged = (bits >> module) & 1;
                m->bAnswered = answered;
                m->rcModule[0] = e->x;
                m->rcModule[1] = e->y;
                m->rcModule[2] = int64_t(e->x) + e->width;
                m->rcModule[3] = int64_t(e->y) + e->height;
                rec->vecModules.push_back(m);
            }
        }
        m_pReceiverInfo->AddRcvModuleStateInfo(rec);
        if (param.nStateCount >= 0 && param.nStateCount < 1024)
            param.apStateInfo[param.nStateCount++] = rec;
    }
    return RC_OK;
}

uint64_t CReceiverOP::DetectModuleStateInfos(uint32_t sender, int port,
                                             SDetectModuleStateParam& param) {
    return RunLong(enTfModuleStateDetect, param.pWatcher,
                   [=, &param] { return DoDetectModuleStateInfos(sender, port, param); });
}

uint64_t CReceiverOP::DoDetectModuleStateInfos(uint32_t sender, int port,
                                               SDetectModuleStateParam& param) {
    if (!m_pProcessorInfo || !m_pReceiverInfo || !m_pDeviceSetIO) return RC_BAD_ARGUMENT;
    if (param.byMode == 8) {
        uint32_t len = 0;
        unsigned char* packet = nullptr;
        uint32_t rc =
            BuildModuleFlashOperationEx(&len, &packet, param.byRcvIndex, 0x0F, param.byGroup,
                                        param.byModule, 0x44, 0, 0, 1, nullptr, 0);
        if (rc != RC_OK) return rc;
        std::vector<unsigned char> reply(4096, 0);
        unsigned got = unsigned(reply.size());
        rc = m_pDeviceSetIO->SendReceiveData(sender, kReadCardMemory, 0, port, 0, packet, len, 500,
                                             reply.data(), got);
        delete[] packet;
        if (rc != RC_OK) return rc;
        SRcvModuleStateInfo* rec =
            m_pReceiverInfo->GetRcvModuleStateInfoByIndex(sender, port, param.byRcvIndex);
        SModuleStateInfo* module = nullptr;
        if (rec)
            for (SModuleStateInfo* m : rec->vecModules)
                if (m->byGroup == param.byGroup && m->byModule == param.byModule) {
                    module = m;
                    break;
                }
        if (!module || !module->bFlagged) return kNoFlaggedModule;
        if (std::min<unsigned>(got, unsigned(reply.size())) < 15 + 512) return RC_REPLY_CHECK3;
        std::memcpy(module->abyModuleInfo, reply.data() + 15, 512);
        module->nInfoLength = 512;
        param.apStateInfo[0] = rec;
        return RC_OK;
    }
    if (param.byMode != 1 && param.byMode != 2) return kNothingToDetect;
    param.nStateCount = 0;
    const int processors = m_pProcessorInfo->GetProcessorCount();
    uint64_t single = RC_OK;
    int done = 0, total = 0;
    std::vector<std::pair<int, int>> visits;
    for (int p = 0; p < processors; ++p) {
        if (!AllSenders(sender) && m_pProcessorInfo->GetIDByIndex(p) != sender) continue;
        const int ports = m_pProcessorInfo->GetPortCountByIndex(p, true);
        for (int i = 0; i < ports; ++i)
            if (port == -1 || i == port) visits.emplace_back(p, i);
    }
    total = int(visits.size());
    for (const auto& v : visits) {
        single = DetectPortModuleStateInfo(v.first, v.second, param);
        Publish(enTfModuleStateDetect, param.pWatcher, double(++done) / total);
    }
    // Only a single given sender and port report their own result.
    if (!AllSenders(sender) && port != -1) return visits.empty() ? kNothingToDetect : single;
    return RC_OK;
}

// ---- module monitors ----------------------------------------------------------------

uint64_t CReceiverOP::QuickDetectModuleInfo(uint32_t sender, uint8_t port, uint8_t group,
                                            uint8_t module, bool flag, int* list, int count,
                                            SDetectAnswerForModuleInfo* answers, int* countOut) {
    if (!answers || !countOut) return RC_NULL_OUTPUT;
    if (!m_pDeviceInfo || !m_pDeviceSetIO || !m_pReceiverInfo) return RC_BAD_ARGUMENT;
    *countOut = 0;
    const unsigned char address[2] = {group, module};
    if (m_pDeviceInfo->GetPrcClass() == enNetCard) {
        uint32_t len = 0;
        unsigned char* packet = nullptr;
        uint32_t rc = BuildQucikDetectRcvCardEx(&len, &packet, 8, address, 2);
        if (rc != RC_OK) return rc;
        const int cards = std::max(1, m_pReceiverInfo->GetRcvCountByIndex(sender, port));
        std::vector<unsigned char> reply(size_t(cards) * 1024, 0);
        unsigned got = unsigned(reply.size());
        rc = m_pDeviceSetIO->SendReceiveData(sender, kModuleAnswer, 0, port, 0, packet, len, 200,
                                             reply.data(), got);
        delete[] packet;
        const int n =
            std::min<int>(int(std::min<size_t>(got, reply.size()) / 1024), kMaxModuleAnswers);
        for (int i = 0; i < n; ++i)
            std::memcpy(answers[i].data, reply.data() + size_t(i) * 1024 + 13,
                        sizeof answers[i].data);
        *countOut = n;
        return rc;
    }
    CQuickDetectManForModuleInfo man(m_pDeviceInfo);
    SSDetectPack pack{};
    int32_t wire = 0;
    if (!man.GetBatchDectecParck(&pack, &wire, flag, list, count, address, 2) || pack.data[7] > 55)
        return RC_NULL_OUTPUT;
    pack.data[5] = port;
    std::vector<unsigned char> reply(64 * 1024, 0);
    unsigned got = unsigned(reply.size());
    uint32_t rc = m_pDeviceSetIO->SendReceiveData(sender, kQuickDetect, 0, port, 2, pack.data,
                                                  unsigned(wire), 500, reply.data(), got);
    if (rc != RC_OK) return rc;
    got = std::min<unsigned>(got, unsigned(reply.size()));
    int32_t decoded = 0;
    rc = man.BuildAnswerByBuff(reply.data(), int32_t(got), answers, &decoded);
    *countOut = decoded;
    return rc;
}

uint64_t CReceiverOP::DetectModuleMonitorInfo(int processor, int port, uint8_t group,
                                              uint8_t module) {
    if (!m_pProcessorInfo || !m_pReceiverInfo) return RC_BAD_ARGUMENT;
    const uint32_t id = m_pProcessorInfo->GetIDByIndex(processor);
    const std::vector<SRcvCardInfo*> cards = PortCards(m_pReceiverInfo, id, port);
    std::vector<SDetectAnswerForModuleInfo> answers(kMaxModuleAnswers);
    int count = 0;
    QuickDetectModuleInfo(id, uint8_t(port), group, module, true, nullptr, 0, answers.data(),
                          &count);
    const int n = std::min<int>(std::clamp(count, 0, kMaxModuleAnswers), int(cards.size()));
    for (int i = 0; i < n; ++i) {
        const int rcv = cards[size_t(i)]->rcvIndex;
        SRcvModuleMonitorInfo* mon = m_pReceiverInfo->GetRcvModuleMonitorInfoByIndex(id, port, rcv);
        SRcvModuleStateInfo* state = m_pReceiverInfo->GetRcvModuleStateInfoByIndex(id, port, rcv);
        if (!mon || !mon->pItems || !state) continue;
        // Item k belongs to module k of the card's state record, so a module
        // that did not answer keeps its own item.
        for (size_t k = 0; k < state->vecModules.size() && int(k) < mon->nItemCount; ++k) {
            const SModuleStateInfo* m = state->vecModules[k];
            if (m->byGroup != group || m->byModule != module) continue;
            SModuleMonitorItem& item = mon->pItems[k];
            ReadModuleMonitorAnswer(answers[size_t(i)].data, sizeof answers[size_t(i)].data, item);
            item.byGroup = group;
            item.byModule = module;
            break;
        }
    }
    return RC_OK;
}

uint64_t CReceiverOP::DetectRcvModuleMonitorInfo(int processor, int port, int receiver) {
    if (!m_pProcessorInfo || !m_pReceiverInfo) return RC_BAD_ARGUMENT;
    const uint32_t id = m_pProcessorInfo->GetIDByIndex(processor);
    const std::vector<SRcvCardInfo*> cards = PortCards(m_pReceiverInfo, id, port);
    if (cards.empty()) {
        m_pReceiverInfo->DeleleRcvModuleMonitorInfoByIndex(id, port, -1);
        m_pReceiverInfo->DeleleRcvModuleStateInfoByIndex(id, port, -1);
        return kNothingToDetect;
    }
    std::unique_ptr<SDetectModuleStateParam> states(new SDetectModuleStateParam);
    const uint64_t rc = DetectPortModuleStateInfo(processor, port, *states);
    if (rc != RC_OK) return rc;
    std::vector<int> affected;
    if (receiver != -1) {
        affected.push_back(receiver);
    } else {
        m_pReceiverInfo->DeleleRcvModuleMonitorInfoByIndex(id, port, -1);
        for (const SRcvCardInfo* c : cards) affected.push_back(c->rcvIndex);
    }
    for (int rcv : affected) {
        auto* mon = new SRcvModuleMonitorInfo;
        mon->nSenderID = id;
        mon->nPortID = uint32_t(port);
        mon->nRcvIndex = uint32_t(rcv);
        m_pReceiverInfo->AddRcvModuleMonitorInfo(mon);  // replaces the card's old record
        const SRcvModuleStateInfo* state =
            m_pReceiverInfo->GetRcvModuleStateInfoByIndex(id, port, rcv);
        if (!state) return rc;
        mon->nItemCount = int32_t(state->vecModules.size());
        mon->pItems = new SModuleMonitorItem[state->vecModules.size()]();
    }
    // Each flagged position is asked once, for every card of the port.
    for (int row = 0; row < 32; ++row) {
        const int group = RowGroup(row);
        for (int module = 0; module < 8; ++module) {
            bool flagged = false;
            for (const SRcvCardInfo* c : cards) {
                const SRcvModuleStateInfo* s =
                    m_pReceiverInfo->GetRcvModuleStateInfoByIndex(id, port, c->rcvIndex);
                if (!s) continue;
                for (const SModuleStateInfo* m : s->vecModules)
                    flagged =
                        flagged || (m->byGroup == group && m->byModule == module && m->bFlagged);
            }
            if (flagged) DetectModuleMonitorInfo(processor, port, uint8_t(group), uint8_t(module));
        }
    }
    return RC_OK;
}

uint64_t CReceiverOP::QuickDetectModuleMonitorInfos(uint32_t sender, int port, int receiver,
                                                    SQuickDetectModuleMonitorParam& param) {
    SProgressWatcherEx2* watcher = param.pWatcher;
    return RunLong(enTfModuleMonitorDetect, watcher, [=, &param] {
        return DoQuickDetectModuleMonitorInfos(sender, port, receiver, param);
    });
}

uint64_t CReceiverOP::DoQuickDetectModuleMonitorInfos(uint32_t sender, int port, int receiver,
                                                      SQuickDetectModuleMonitorParam& param) {
    if (!m_pProcessorInfo || !m_pReceiverInfo) return RC_BAD_ARGUMENT;
    const SProgressWatcherEx2* watcher = param.pWatcher;
    const int processors = m_pProcessorInfo->GetProcessorCount();
    int total = 0, done = 0;
    auto step = [&](int p, int i) {
        const uint64_t rc = DetectRcvModuleMonitorInfo(p, i, receiver);
        Publish(enTfModuleMonitorDetect, watcher, double(++done) / std::max(total, 1));
        return rc;
    };
    if (AllSenders(sender)) {
        for (int p = 0; p < processors; ++p)
            total += m_pProcessorInfo->GetPortCountByIndex(p, true);
        if (total == 0) return kNothingToDetect;
        uint64_t rc = kNothingToDetect;
        for (int p = 0; p < processors; ++p) {
            const int ports = m_pProcessorInfo->GetPortCountByIndex(p, true);
            if (port == -1) {
                for (int i = 0; i < ports; ++i)
                    if ((rc = step(p, i)) != RC_OK) break;  // on to the next sender
            } else if (port < ports) {
                if ((rc = step(p, port)) != RC_OK) return rc;
            }
        }
        return rc;
    }
    int index = -1;
    for (int p = 0; p < processors && index < 0; ++p)
        if (m_pProcessorInfo->GetIDByIndex(p) == sender) index = p;
    if (index < 0) return kNothingToDetect;
    total = m_pProcessorInfo->GetPortCountByIndex(index, true);
    if (total == 0) return kNothingToDetect;
    if (port == -1) {
        for (int i = 0; i < total; ++i) {
            const uint64_t rc = step(index, i);
            if (rc != RC_OK) return rc;
        }
        return RC_OK;
    }
    if (m_pReceiverInfo->GetRcvCountByIndex(sender, port) == 0) return kNothingToDetect;
    Publish(enTfModuleMonitorDetect, watcher, 0);
    return DetectRcvModuleMonitorInfo(index, port, receiver);
}
