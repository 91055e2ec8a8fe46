// Detection of the video processors of a set: along a cascade one ID after
// the other, or over a star network every processor at once, one frame per
// item.
#include <algorithm>
#include <iostream>

#include "DeviceInfo.h"
#include "DeviceSetIO.h"
#include "ProcessorVAnalyzer.h"
#include "ProcessorVInfo.h"
#include "ProcessorVOP.h"
#include "ResultCode.h"

namespace {
constexpr uint32_t kNoModel = 0xE0830040u;
// The normal end of a cascade walk, distinct from RC_OK. DetectAllProcessor also returns it for a
// connection type that is neither cascade nor star.
constexpr uint32_t kCascadeDone = 1;
// Results of a star query: no answer was accepted, or fewer were accepted than came back. A query
// that could not be sent gives RC_GENERAL_FAILURE instead, and callers rely on that difference to
// stop early.
constexpr uint32_t kStarNoneAnswered = 0xE0831222u;
constexpr uint32_t kStarSomeAnswered = 0xE0831238u;
constexpr unsigned int kStarOp = 1;
constexpr unsigned int kStarTimeoutMs = 500;
// IDs run from 0 to 31, so a walk asks 32 processors at most, even if none of them reports itself
// as the last.
constexpr unsigned int kLastCascadeID = 31;
// Boards of this type get an additional query, along a cascade and over a star network alike.
constexpr uint32_t kSt2110BoardType = 45;
constexpr int kScenes = 128;
// Scene names are asked for in eight passes of 16, which cover the 128 scenes.
constexpr int kScenesPerPass = 16;

using A = CProcessorVAnalyzer;
using Block = std::vector<uint8_t>;

// Makes a zeroed query with the frame number in byte 6; callers add a slot, group or scene from
// byte 18 on. The length must stay kQueryLen, because StarQuery copies that many bytes whatever it
// is given.
Block StarBlock(uint8_t frame) {
    Block b(CProcessorVOP::kQueryLen, 0);
    b[6] = frame;
    return b;
}

bool IsCascade(EnPrcSetCnntType type) {
    return type == enCnntUSB || type == enCnntTCPCascade || type == enCnntUDPCascade;
}

bool IsStarNet(EnPrcSetCnntType type) {
    return type == enCnntTCPStarNet || type == enCnntUDPStarNet;
}

// Keeps the order of first appearance. Two processors with a board in slot 3 give one entry, and
// so one round of queries for that slot.
void AddOnce(std::vector<int>& list, int value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// While set, the star queries of this thread note the processors asked that
// gave no answer they could take.
thread_local std::vector<unsigned int>* t_starMissed = nullptr;

// Points t_starMissed at a list for the length of a scope and then puts the former pointer back,
// so scopes can nest. A null list switches the noting off for the scope. Objects must end in
// reverse order on the thread that made them, as local variables do; copying is barred because a
// copy would restore the pointer a second time.
class CStarMissed {
public:
    explicit CStarMissed(std::vector<unsigned int>* missed) : m_before(t_starMissed) {
        t_starMissed = missed;
    }
    ~CStarMissed() { t_starMissed = m_before; }
    CStarMissed(const CStarMissed&) = delete;
    CStarMissed& operator=(const CStarMissed&) = delete;

private:
    std::vector<unsigned int>* m_before;
};
}  // namespace

uint32_t CProcessorVOP::DetectAllProcessor(SVDetectPrcParam& param) {
    if (!m_pDeviceInfo || !Service()) return kNoModel;
    const EnPrcSetCnntType type = m_pDeviceInfo->GetPrcSetCnntType();
    // A simulated set has nothing to find; its demo models stay.
    if (type == enCnntSimulate) return RC_OK;
    // The processors are dropped in any case and entered again as they answer. Card and module
    // records go just when the caller asks for it; otherwise they stay, and PruneInvalidCardInfo
    // removes the invalid ones later.
    m_pDeviceInfo->DeleteAllSenderInfo();
    if (param.bClearRcvInfo) {
        m_pDeviceInfo->DeleteAllRcvInfo();
        m_pDeviceInfo->DeleteAllFunCardInfo();
        m_pDeviceInfo->DeleteAllModuleInfo();
        m_pDeviceInfo->DeleteAllModuleMonitorInfo();
    }
    if (IsCascade(type)) return DetectCascade(param);
    if (IsStarNet(type)) return DetectStarNet(param);
    return kCascadeDone;
}

// Used when the caller kept the card records. It needs m_pDeviceInfo to be set, which
// DetectAllProcessor tests before either kind of detection starts.
void CProcessorVOP::PruneInvalidCardInfo() {
    m_pDeviceInfo->DeleteInvalidRcvInfo();
    m_pDeviceInfo->DeleteInvalidFunCardInfo();
    m_pDeviceInfo->DeleteInvalidModuleInfo();
    m_pDeviceInfo->DeleteInvalidModuleMonitorInfo();
}

uint32_t CProcessorVOP::DetectCascade(const SVDetectPrcParam& param) {
    // StartBlock, SendQuery and Parse hand the query and its answer on through this object and not
    // through arguments, so the lock is taken before the first of them and held for the whole
    // walk.
    const QueryLock lock(m_queryMutex);
    CProcessorVInfo* service = Service();
    for (unsigned int id = 0; id <= kLastCascadeID; ++id) {
        // Frame 96 is the basic information, the same frame that opens a star detection.
        StartBlock(96);
        std::cout << "TCP Detect begin = " << id << std::endl;
        const uint32_t rc = SendQuery(id);
        if (rc != RC_OK && !param.bClearRcvInfo) PruneInvalidCardInfo();
        std::cout << "TCP USB detect ans = " << id << " ret = " << rc << std::endl;
        // The first ID that fails ends the walk with its error. Processors found before it stay
        // entered: if 0 and 1 answer and 2 does not, the caller gets the error of 2 and still has
        // two processors.
        if (rc != RC_OK) return rc;
        // Entered before the answer is parsed, the same order StarQuery keeps for basic
        // information.
        service->AddProcessorInfo(id);
        Parse(id, &A::AnalyzeProcessorBasicInfo);
        const SVRegularBasicInfo* basic = service->GetProcessorBasicInfo(id);
        // Kept as a flag, so that the end of the walk does not depend on the pointer after the
        // further queries below. A processor without basic information does not count as the last.
        const bool last = basic && basic->lastProcessor;
        // Mode 0 stops at the basic information, 1 adds board counts and output ports, 3 adds
        // board versions to those, and any other mode, 2 included, reads everything. The results
        // are not looked at, so a failed detail does not stop the walk.
        switch (param.detectMode) {
            case 0:
                break;
            case 1:
                DetectBoardCountInfo(id);
                DetectAllOutputPortInfo(id);
                break;
            case 3:
                DetectBoardCountInfo(id);
                DetectAllOutputPortInfo(id);
                DetectAllBoardVersionInfo(id);
                break;
            default:
                DetectProcessorFully(id);
                break;
        }
        // Tested after the switch, so that the last processor gets its details too.
        if (last) return kCascadeDone;
    }
    return kCascadeDone;
}

// Reads one processor of a cascade in full. The order matters where one answer feeds the next:
// input boards come before the slots are listed, output boards before their ports, the group count
// before the groups. Failures only hold back the steps that depend on them; the return value is
// RC_OK in every case.
uint32_t CProcessorVOP::DetectProcessorFully(unsigned int id) {
    CProcessorVInfo* service = Service();
    DetectHotBackupInfo(id);
    DetectProcessorNetInfo(id);
    DetectVSyncInfo(id);
    DetectFrequencyFrameInfo(id);
    DetectPortGroupInfo(id);
    DetectBoardCountInfo(id);
    DetectOtherInfo(id);
    DetectAudioInfo(id);
    DetectInputVideoGrouping(id);

    uint32_t rc = DetectInputBoardSourceInfo(id);
    int slots[CHwProcessorInfo::kMaxReportedSlots] = {};
    int count = 0;
    // Fills slots and count from the board information just read. With no input boards the count
    // stays 0 and the loop does nothing.
    service->GetBoardSlotNumIndex(id, slots, &count, enBoardClassInput);
    for (int i = 0; i < count; ++i) {
        const SBoardMark* mark = service->GetBoardMark(id, slots[i]);
        if (mark && mark->boardType == kSt2110BoardType) rc = DetectInputBoardSt2110(id, slots[i]);
    }
    const SVRegularBasicInfo* basic = service->GetProcessorBasicInfo(id);
    if (basic && basic->IsSupportCustomProductType()) rc = DetectCustomProductTypeInfo(id);
    // rc holds the result of the latest step, so a custom type query that fails keeps the input
    // videos from being read.
    if (rc == RC_OK) DetectAllInputVideoInfo(id);

    if (DetectOutputBoardSourceInfo(id) == RC_OK) {
        // Fetched again, as queries have run since the pointer was last taken.
        basic = service->GetProcessorBasicInfo(id);
        // A processor with video output is asked for its output videos, any other for its output
        // ports.
        if (basic && basic->videoOutput)
            DetectAllOutputVideoInfo(id);
        else
            DetectAllOutputPortInfo(id);
    }
    // Without a group count there is nothing to ask the groups by, so they are marked as not read.
    if (DetectGroupVaildCountForBuildObject(id) == RC_OK)
        DetectAllGroupTotalInfo(id);
    else
        MarkGroupsRead(id, false);
    return RC_OK;
}

// Reads one processor that is already entered. Every step of the table runs even after a failure,
// so a single missing answer does not cost the rest. With collect false the result is RC_OK
// whatever happened.
uint32_t CProcessorVOP::DetectOneFully(unsigned int id, bool collect) {
    using Step = uint32_t (CProcessorVOP::*)(unsigned int);
    static const Step kSteps[] = {
        &CProcessorVOP::DetectHotBackupInfo, &CProcessorVOP::DetectProcessorNetInfo,
        &CProcessorVOP::DetectVSyncInfo,     &CProcessorVOP::DetectFrequencyFrameInfo,
        &CProcessorVOP::DetectPortGroupInfo, &CProcessorVOP::DetectBoardCountInfo,
        &CProcessorVOP::DetectOtherInfo,     &CProcessorVOP::DetectAudioInfo,
    };
    bool allOk = true;
    for (Step step : kSteps)
        if ((this->*step)(id) != RC_OK) allOk = false;
    uint32_t rc = DetectInputBoardSourceInfo(id);
    // The videos are asked for by way of the boards, so a failed board query skips them and its
    // own error stands for both.
    if (rc == RC_OK) rc = DetectAllInputVideoInfo(id);
    if (rc != RC_OK) allOk = false;
    rc = DetectOutputBoardSourceInfo(id);
    if (rc == RC_OK) rc = DetectAllOutputPortInfo(id);
    if (rc != RC_OK) allOk = false;
    if (DetectGroupVaildCountForBuildObject(id) == RC_OK)
        DetectAllGroupTotalInfo(id);
    else
        MarkGroupsRead(id, false);
    const uint32_t grouping = DetectInputVideoGrouping(id);
    if (!collect || (allOk && grouping == RC_OK)) return RC_OK;
    return grouping == RC_OK ? RC_GENERAL_FAILURE : RC_OK;
}

uint32_t CProcessorVOP::DetectOneProcessor(unsigned int id, SVDetectPrcParam& param) {
    CProcessorVInfo* service = Service();
    if (!m_pDeviceInfo || !service) return kNoModel;
    const EnPrcSetCnntType type = m_pDeviceInfo->GetPrcSetCnntType();
    if (type == enCnntSimulate) return RC_OK;
    if (IsCascade(type)) {
        // An ID at or past the number of known processors is accepted without a query. Widening
        // both sides to 64 bits with sign keeps the comparison free of unsigned conversion.
        if (int64_t(id) >= int64_t(service->GetProcessorCount())) return RC_OK;
        const uint32_t rc = DetectProcessorBasicInfo(id);
        if (rc != RC_OK) return rc;
        if (!service->GetProcessorBasicInfo(id)) return RC_GENERAL_FAILURE;
        // Modes below 2 are satisfied by the basic information. Mode 3 reads in full here, while
        // the cascade walk gives it a narrower set.
        if (param.detectMode < 2) return RC_OK;
        return DetectOneFully(id, true);
    }
    // Outside a cascade just a processor that is already known is asked again; an unknown ID gives
    // RC_OK and no query.
    if (!service->GetProcessorBasicInfo(id)) return RC_OK;
    const uint32_t rc = DetectProcessorBasicInfo(id);
    if (rc != RC_OK) return rc;
    if (param.detectMode < 2) return RC_OK;
    // The result is left aside: once the basic information has arrived, missing details do not
    // make the call fail.
    DetectOneFully(id, false);
    return RC_OK;
}

// ------------------------------------------------------------ star network

uint32_t CProcessorVOP::DetectStarNet(const SVDetectPrcParam& param) {
    // This query also rebuilds m_vecProcessorID, the list that all the later star queries are
    // addressed to, so it has to come first.
    const uint32_t rc = DetectAllSenderBasicInfo();
    // No accepted answer ends the detection here. If some processors answered, it goes on with the
    // list they formed, and their result is returned at the end.
    if (rc == kStarNoneAnswered) {
        if (!param.bClearRcvInfo) PruneInvalidCardInfo();
        return rc;
    }
    // The unsigned cast turns a negative mode into a large number, so it counts as a full
    // detection like 2, 4 and above. Modes 0, 1 and 3 stop at the basic information.
    if (param.detectMode == 2 || unsigned(param.detectMode) > 3) {
        using Step = uint32_t (CProcessorVOP::*)();
        // The order is binding for the board and group steps: each count fills the models from
        // which the following info step takes its slots or groups. Moved ahead of its count, an
        // info step would find an empty or outdated list.
        static const Step kSteps[] = {
            &CProcessorVOP::DetectAllSenderCustomProductTypeInfo,
            &CProcessorVOP::DetectAllSenderNetInfo,
            &CProcessorVOP::DetectAllSenderVSyncInfo,
            &CProcessorVOP::DetectAllSenderMultiInfo,
            &CProcessorVOP::DetectAllSenderPortGroupInfo,
            &CProcessorVOP::DetectAllSenderOtherInfo,
            &CProcessorVOP::DetectAllSenderAudioInfo,
            &CProcessorVOP::DetectAllSenderBoardCountInfo,
            &CProcessorVOP::DetectAllSenderInputVideoGrouping,
            &CProcessorVOP::DetectAllSenderHotBackupInfo,
            &CProcessorVOP::DetectAllSenderInputBoardCount,
            &CProcessorVOP::DetectAllSenderInputBoardInfo,
            &CProcessorVOP::DetectAllSenderOutputBoardCount,
            &CProcessorVOP::DetectAllSenderOutputBoardInfo,
            &CProcessorVOP::DetectAllSenderGroupCount,
            &CProcessorVOP::DetectAllSenderGroupInfo,
        };
        // Single results are dropped; the caller learns how the basic query went.
        for (Step step : kSteps) (this->*step)();
    }
    if (!param.bClearRcvInfo) PruneInvalidCardInfo();
    return rc;
}

// Copies the list in any case, and returns true just when it holds exactly one real ID. 0xFFFFFFFF
// does not count as one, since it is what the first query uses to address all processors at once.
// An empty list gives false.
bool CProcessorVOP::GetAllNeedToDetectProcessorID(std::vector<unsigned int>& ids) {
    ids = m_vecProcessorID;
    return ids.size() == 1 && ids[0] != 0xFFFFFFFFu;
}

// Sends one query to all the IDs and runs the parser over each usable answer. The IDs come by
// value, so clearing m_vecProcessorID on the way cannot touch the list being worked on. The block
// must hold at least kQueryLen bytes. successes and answers may be null, and are left unwritten
// when the query is not sent.
uint32_t CProcessorVOP::StarQuery(std::vector<unsigned int> ids, const uint8_t* block,
                                  Parser parser, bool basic, int* successes, size_t* answers) {
    CProcessorVInfo* service = Service();
    if (!m_pDeviceSetIO || !service) return RC_GENERAL_FAILURE;
    uint8_t query[kQueryLen];
    std::copy(block, block + kQueryLen, query);
    // The outcomes are pointers this function has to release, so both ways out after the sending
    // call DeleteReturnInfos.
    std::vector<SReturnInfo*> outcomes;
    const uint32_t sent = m_pDeviceSetIO->SendReceiveData(ids, kStarOp, 0, 0, 2, query, kQueryLen,
                                                          kStarTimeoutMs, outcomes);
    if (sent == 0) {
        DeleteReturnInfos(outcomes);
        // Nothing was sent, so every processor asked counts as missed.
        if (t_starMissed) t_starMissed->insert(t_starMissed->end(), ids.begin(), ids.end());
        return RC_GENERAL_FAILURE;
    }
    // Cleared only once the query has gone out: if sending fails, the former list remains.
    if (basic) m_vecProcessorID.clear();
    int ok = 0;
    std::vector<unsigned int> taken;
    for (const SReturnInfo* o : outcomes) {
        // Unusable outcomes are passed over but still count in the total below, which is how they
        // lead to kStarSomeAnswered.
        if (!o || o->nRet != RC_OK || o->nDataLen == 0 || !o->pData) continue;
        // The processor is entered and listed before its answer is parsed, so one whose basic
        // information the parser refuses is still asked by the later queries.
        if (basic) {
            service->AddProcessorInfo(o->nDevice);
            m_vecProcessorID.push_back(o->nDevice);
        }
        CProcessorVAnalyzer* analyzer = service->GetProcessorVAnalyzer();
        if ((analyzer->*parser)(o->nDevice, o->pData, int(o->nDataLen)) == RC_OK) {
            ++ok;
            taken.push_back(o->nDevice);
        }
    }
    // Missed means asked but not accepted, whether the answer was absent, failed or refused by the
    // parser. If 1, 2 and 3 are asked and the parser takes 1 and 3, then 2 is noted.
    if (t_starMissed)
        for (unsigned int id : ids)
            if (std::find(taken.begin(), taken.end(), id) == taken.end())
                t_starMissed->push_back(id);
    // Counted before the outcomes are released.
    const size_t n = outcomes.size();
    DeleteReturnInfos(outcomes);
    if (successes) *successes = ok;
    if (answers) *answers = n;
    if (n == 0 || ok == 0) return kStarNoneAnswered;
    // Compared with the outcomes that came back, not with the IDs asked: two accepted out of three
    // outcomes is a partial result, while an ID without any outcome does not lower it.
    return size_t(ok) < n ? kStarSomeAnswered : RC_OK;
}

uint32_t CProcessorVOP::StarByFrame(uint8_t frame, Parser parser) {
    // The temporary block lives until the end of the full expression, so its pointer stays valid
    // throughout the query.
    return StarQuery(m_vecProcessorID, StarBlock(frame).data(), parser, false);
}

// Asks all listed processors about the board in one slot. The slot goes low byte first into bytes
// 22 and 23, so slot 300 is sent as 44 and 1.
uint32_t CProcessorVOP::StarBySlot(int slot, uint8_t frame, Parser parser) {
    Block b = StarBlock(frame);
    b[18] = 1;
    b[22] = uint8_t(slot);
    b[23] = uint8_t(slot >> 8);
    // The board by its slot alone: type and index left open.
    b[24] = 0xFF;
    b[25] = 0xFF;
    return StarQuery(m_vecProcessorID, b.data(), parser, false);
}

// Like StarBySlot, but the group takes byte 22 alone and the bytes after it stay zero.
uint32_t CProcessorVOP::StarByGroup(int group, uint8_t frame, Parser parser) {
    Block b = StarBlock(frame);
    b[18] = 1;
    b[22] = uint8_t(group);
    return StarQuery(m_vecProcessorID, b.data(), parser, false);
}

uint32_t CProcessorVOP::DetectAllSenderBasicInfo() {
    // The one query with basic set, so the one that fills m_vecProcessorID. It is addressed to
    // 0xFFFFFFFF because no processor is known yet.
    return StarQuery({0xFFFFFFFFu}, StarBlock(96).data(), &A::AnalyzeProcessorBasicInfo, true);
}

uint32_t CProcessorVOP::DetectAllSenderCustomProductTypeInfo() {
    // Here and below, frame number and parser belong together: the number decides what the
    // processors send, and the parser must be the one for that layout.
    return StarByFrame(126, &A::AnalyzeCustomProductTypeInfo);
}
uint32_t CProcessorVOP::DetectAllSenderNetInfo() {
    return StarByFrame(97, &A::AnalyzeProcessorNetInfo);
}
uint32_t CProcessorVOP::DetectAllSenderVSyncInfo() {
    return StarByFrame(102, &A::AnalyzeVSyncInfo);
}
uint32_t CProcessorVOP::DetectAllSenderMultiInfo() {
    return StarByFrame(108, &A::AnalyzeFrequencyFrameInfo);
}
uint32_t CProcessorVOP::DetectAllSenderPortGroupInfo() {
    return StarByFrame(105, &A::AnalyzePortGroupInfo);
}
uint32_t CProcessorVOP::DetectAllSenderOtherInfo() {
    return StarByFrame(103, &A::AnalyzeOthreInfo);
}
uint32_t CProcessorVOP::DetectAllSenderAudioInfo() {
    return StarByFrame(113, &A::AnalyzeAudioParamInfo);
}
uint32_t CProcessorVOP::DetectAllSenderBoardCountInfo() {
    return StarByFrame(98, &A::AnalyzeBoardCountInfo);
}
uint32_t CProcessorVOP::DetectAllSenderInputVideoGrouping() {
    return StarByFrame(122, &A::AnalyzeInputVideoGrouping);
}
uint32_t CProcessorVOP::DetectAllSenderHotBackupInfo() {
    return StarByFrame(139, &A::AnalyzeInputVideoBackup);
}
uint32_t CProcessorVOP::DetectAllSenderInputBoardCount() {
    // Must run before DetectAllSenderInputBoardInfo, which takes its slots from the models. The
    // output board query has the same bond with its info step.
    return StarByFrame(99, &A::AnalyzeInputBoardSourceInfo);
}
uint32_t CProcessorVOP::DetectAllSenderOutputBoardCount() {
    return StarByFrame(100, &A::AnalyzeOutputBoardSourceInfo);
}
uint32_t CProcessorVOP::DetectAllSenderGroupCount() {
    // A processor whose group list went missing is marked, as along a
    // cascade: a copy of its groups built afresh would show it without its
    // windows or its canvas.
    for (unsigned int id : m_vecProcessorID) MarkGroupsRead(id, true);
    std::vector<unsigned int> missed;
    uint32_t rc;
    {
        // The inner block ends the noting as soon as the query is done and before the marks are
        // set.
        const CStarMissed noting(&missed);
        rc = StarByFrame(74, &A::AnalyzeScreenGroupCountInfo);
    }
    // Everyone was marked as read above, so just those that gave no accepted answer are set back.
    for (unsigned int id : missed) MarkGroupsRead(id, false);
    return rc;
}

// Collects the slots of one board class over all processors that have a model, each slot once.
// Without models or matching boards the list is empty, and the loops over it do nothing.
std::vector<int> CProcessorVOP::StarSlots(enumBoardClass boardClass) const {
    std::vector<int> slots;
    for (unsigned int id : m_vecProcessorID) {
        const CHwProcessorInfo* model = Model(id);
        if (!model) continue;
        std::vector<SBoardProtocolIndex> boards;
        model->GetAllBoardSlotNumInfo(boards);
        for (const SBoardProtocolIndex& b : boards)
            if (b.boardClass == boardClass) AddOnce(slots, int(b.slotNum));
    }
    return slots;
}

// The group counterpart of StarSlots: the groups of all models, each number once, even if several
// processors share it.
std::vector<int> CProcessorVOP::StarGroups() const {
    std::vector<int> groups;
    for (unsigned int id : m_vecProcessorID) {
        const CHwProcessorInfo* model = Model(id);
        if (!model) continue;
        std::vector<int> own;
        model->GetAllGroupInfo(own);
        for (int g : own) AddOnce(groups, g);
    }
    return groups;
}

// Guards the info steps: without a single model there are no slots or groups to ask for. An empty
// processor list gives false too.
bool CProcessorVOP::AnyStarModel() const {
    for (unsigned int id : m_vecProcessorID)
        if (Model(id)) return true;
    return false;
}

uint32_t CProcessorVOP::DetectAllSenderInputBoardInfo() {
    if (!AnyStarModel()) return kStarNoneAnswered;
    using Item = uint32_t (CProcessorVOP::*)(int);
    static const Item kItems[] = {
        &CProcessorVOP::DetectAllInputBoardVideoSignal,
        &CProcessorVOP::DetectAllInputBoardVideoName,
        &CProcessorVOP::DetectAllInputBoardVideoClipInfo,
        &CProcessorVOP::DetectAllInputBoardVideoEDIDInfo,
        &CProcessorVOP::DetectAllInputBoardVideoSubtitleInfo,
        &CProcessorVOP::DetectAllInputBoardVideoLogoInfo,
        &CProcessorVOP::DetectAllInputBoardVideoColorInfo,
        &CProcessorVOP::DetectAllInputBoardVideoBalancedInfo,
        &CProcessorVOP::DetectAllInputVideo14WayColorInfo,
        &CProcessorVOP::DetectAllInputVideoColorCurveInfo,
        &CProcessorVOP::DetectAllInputVideo3DLUT,
        &CProcessorVOP::DetectAllInputVideoST2110Info,
    };
    // Each item goes to all listed processors, also those without an input board in that slot.
    // Their silence shows in the results of the items, which are not used here.
    for (int slot : StarSlots(enBoardClassInput))
        for (Item item : kItems) (this->*item)(slot);
    return RC_OK;
}

uint32_t CProcessorVOP::DetectAllSenderOutputBoardInfo() {
    if (!AnyStarModel()) return kStarNoneAnswered;
    using Item = uint32_t (CProcessorVOP::*)(int);
    static const Item kItems[] = {
        &CProcessorVOP::DetectAllOutputFiberPortInfo,
        &CProcessorVOP::DetectAllOutputFiberVideoLoopInfo,
        &CProcessorVOP::DetectAllOutputNetPortInfo,
        &CProcessorVOP::DetectAllOutputPortControlArea,
        &CProcessorVOP::DetectAllOutputVideoSignalInfo,
    };
    // A processor of the board that missed its net ports or their areas is
    // marked, as for the groups.
    for (unsigned int id : m_vecProcessorID) MarkPortAreasRead(id, true);
    for (int slot : StarSlots(enBoardClassOutput)) {
        // A new list for each slot, because the check below sets the IDs against this slot.
        std::vector<unsigned int> missed;
        for (Item item : kItems) {
            const bool shown = item == &CProcessorVOP::DetectAllOutputNetPortInfo ||
                               item == &CProcessorVOP::DetectAllOutputPortControlArea;
            // Other items pass null and note nothing, so a missing signal or fibre answer does not
            // mark the port areas.
            const CStarMissed noting(shown ? &missed : nullptr);
            (this->*item)(slot);
        }
        for (unsigned int id : missed) {
            const CHwProcessorInfo* model = Model(id);
            // A processor with no board in this slot had nothing to answer and keeps its mark.
            if (model && model->GetBoardMark(slot)) MarkPortAreasRead(id, false);
        }
    }
    return RC_OK;
}

uint32_t CProcessorVOP::DetectAllSenderGroupInfo() {
    if (!AnyStarModel()) return kStarNoneAnswered;
    using Item = uint32_t (CProcessorVOP::*)(int);
    static const Item kItems[] = {
        &CProcessorVOP::DetectAllGroupNameInfo,
        &CProcessorVOP::DetectAllGroupEDIDInfo,
        &CProcessorVOP::DetectAllGroupSubtitleInfo,
        &CProcessorVOP::DetectAllGroupLogoInfo,
        &CProcessorVOP::DetectAllGroupColorInfo,
        &CProcessorVOP::DetectAllGroupOutputSpliceInfo,
        &CProcessorVOP::DetectAllGroupCuttingLineInfo,
        &CProcessorVOP::DetectAllGroupStateInfo,
        &CProcessorVOP::DetectAllGroupSplicePortInfo,
        &CProcessorVOP::DetectAllGroupLayerInfo,
        &CProcessorVOP::DetectAllGroupExactColorInfo,
        &CProcessorVOP::DetectAllGroupExactHdrInfo,
        &CProcessorVOP::DetectAllGroupSceneCount,
        &CProcessorVOP::DetectAllGroupSceneName,
        &CProcessorVOP::DetectAllGroupSceneContent,
        &CProcessorVOP::DetectAllGroupSceneCycleContent,
        &CProcessorVOP::DetectAllGroupBackupInfo,
        &CProcessorVOP::DetectAllGroup3DInfo,
        &CProcessorVOP::DetectAllGroupOtherInfo,
    };
    // The canvas and the windows: a processor of the group that missed
    // either is marked (the others are asked too, and may well say nothing);
    // so is one that missed the group's preset scenes, apart.
    for (unsigned int id : m_vecProcessorID) MarkScenesRead(id, true);
    for (int group : StarGroups()) {
        // Two lists, as the marks are separate: a processor that missed a scene name loses its
        // scenes mark but keeps its groups mark.
        std::vector<unsigned int> missed, missedScenes;
        for (Item item : kItems) {
            const bool shown = item == &CProcessorVOP::DetectAllGroupOutputSpliceInfo ||
                               item == &CProcessorVOP::DetectAllGroupLayerInfo;
            const bool scenes = item == &CProcessorVOP::DetectAllGroupSceneCount ||
                                item == &CProcessorVOP::DetectAllGroupSceneName ||
                                item == &CProcessorVOP::DetectAllGroupSceneContent;
            // The object lives for one pass of the inner loop, so each item gets its own choice of
            // list, or none.
            const CStarMissed noting(shown ? &missed : scenes ? &missedScenes : nullptr);
            (this->*item)(group);
        }
        for (unsigned int id : missed) {
            CHwProcessorInfo* model = Model(id);
            // Clears a mark that DetectAllSenderGroupCount has set; it is not set to true again
            // here, so a group count that went missing earlier stays visible. An ID may be in the
            // list twice, once for each item, with the same effect.
            if (model && model->GetGroupInfo(group)) MarkGroupsRead(id, false);
        }
        for (unsigned int id : missedScenes) {
            CHwProcessorInfo* model = Model(id);
            if (model && model->GetGroupInfo(group)) MarkScenesRead(id, false);
        }
    }
    return RC_OK;
}

// ------------------------------------------- star network by slot and group

uint32_t CProcessorVOP::DetectAllInputBoardVideoName(int slot) {
    // Frames 1 to 11 read the items of one input board, each with its own parser.
    return StarBySlot(slot, 1, &A::AnalyzeInpuVideoNameInfo);
}
uint32_t CProcessorVOP::DetectAllInputBoardVideoSignal(int slot) {
    return StarBySlot(slot, 2, &A::AnalyzeInputVideoSignalInfo);
}
uint32_t CProcessorVOP::DetectAllInputBoardVideoClipInfo(int slot) {
    return StarBySlot(slot, 3, &A::AnalyzeInputVideoClipInfo);
}
uint32_t CProcessorVOP::DetectAllInputBoardVideoEDIDInfo(int slot) {
    return StarBySlot(slot, 4, &A::AnalyzeInputVideoEDIDInfo);
}
uint32_t CProcessorVOP::DetectAllInputBoardVideoSubtitleInfo(int slot) {
    return StarBySlot(slot, 5, &A::AnalyzeInputVideoSubtitleInfo);
}
uint32_t CProcessorVOP::DetectAllInputBoardVideoLogoInfo(int slot) {
    return StarBySlot(slot, 6, &A::AnalyzeInputVideoLogoInfo);
}
uint32_t CProcessorVOP::DetectAllInputBoardVideoColorInfo(int slot) {
    return StarBySlot(slot, 7, &A::AnalyzeInputVideoColorInfo);
}
uint32_t CProcessorVOP::DetectAllInputBoardVideoBalancedInfo(int slot) {
    return StarBySlot(slot, 8, &A::AnalyzeInputVideoBalancedInfo);
}
uint32_t CProcessorVOP::DetectAllInputVideo14WayColorInfo(int slot) {
    return StarBySlot(slot, 9, &A::AnalyzeInputVideo14WayColorInfo);
}
uint32_t CProcessorVOP::DetectAllInputVideoColorCurveInfo(int slot) {
    return StarBySlot(slot, 10, &A::AnalyzeInputVideoColorCurveInfo);
}
uint32_t CProcessorVOP::DetectAllInputVideo3DLUT(int slot) {
    return StarBySlot(slot, 11, &A::AnalyzeInputVideo3DLUTInfo);
}

// Asks just the processors whose board in this slot has type 45, unlike the other items, which go
// to the whole list.
uint32_t CProcessorVOP::DetectAllInputVideoST2110Info(int slot) {
    CProcessorVInfo* service = Service();
    if (!service) return RC_GENERAL_FAILURE;
    std::vector<unsigned int> ids;
    for (unsigned int id : m_vecProcessorID) {
        const SBoardMark* mark = service->GetBoardMark(id, slot);
        if (mark && mark->boardType == kSt2110BoardType) ids.push_back(id);
    }
    // With no such board there is nothing to ask, and that counts as success.
    if (ids.empty()) return RC_OK;
    // Same layout as in StarBySlot, built here because that helper sends to the full list and this
    // query has a list of its own.
    Block b = StarBlock(243);
    b[18] = 1;
    b[22] = uint8_t(slot);
    b[23] = uint8_t(slot >> 8);
    b[24] = 0xFF;
    b[25] = 0xFF;
    return StarQuery(ids, b.data(), &A::AnalyzeBoardNetworkCommunicationInfo, false);
}

uint32_t CProcessorVOP::DetectAllOutputVideoSignalInfo(int slot) {
    // The output items use the same slot layout as the input ones, with frames from 144 on.
    return StarBySlot(slot, 144, &A::AnalyzeOutputVideoSignalInfo);
}
uint32_t CProcessorVOP::DetectAllOutputFiberPortInfo(int slot) {
    return StarBySlot(slot, 160, &A::AnalyzeFiberPortBasicInfo);
}
uint32_t CProcessorVOP::DetectAllOutputNetPortInfo(int slot) {
    return StarBySlot(slot, 161, &A::AnalyzeNetPortBasicInfo);
}
uint32_t CProcessorVOP::DetectAllOutputPortControlArea(int slot) {
    return StarBySlot(slot, 162, &A::AnalyzeNetPortControlArea);
}
uint32_t CProcessorVOP::DetectAllOutputFiberVideoLoopInfo(int slot) {
    return StarBySlot(slot, 164, &A::AnalyzeFiberPortVideoLoop);
}

uint32_t CProcessorVOP::DetectAllGroupSplicePortInfo(int group) {
    Block b = StarBlock(49);
    // This frame has the group in byte 18, not in byte 22, so StarByGroup cannot build it.
    b[18] = uint8_t(group);
    b[20] = 32;
    return StarQuery(m_vecProcessorID, b.data(), &A::AnalyzeScreenGroupOutputCoordinateInfo, false);
}

uint32_t CProcessorVOP::DetectAllGroupOutputSpliceInfo(int group) {
    // Items of one group by the common layout. The two frames for splice and layer information are
    // the ones DetectAllSenderGroupInfo watches for its groups mark.
    return StarByGroup(group, 55, &A::AnalyzeScreenGroupSpliceInfo);
}
uint32_t CProcessorVOP::DetectAllGroupNameInfo(int group) {
    return StarByGroup(group, 56, &A::AnalyzeScreenGroupNameInfo);
}
uint32_t CProcessorVOP::DetectAllGroupEDIDInfo(int group) {
    return StarByGroup(group, 57, &A::AnalyzeScreenGroupEDIDInfo);
}
uint32_t CProcessorVOP::DetectAllGroupLayerInfo(int group) {
    return StarByGroup(group, 58, &A::AnalyzeScreenGroupLayerInfo);
}
uint32_t CProcessorVOP::DetectAllGroupSubtitleInfo(int group) {
    return StarByGroup(group, 59, &A::AnalyzeScreenGroupSubtitleInfo);
}
uint32_t CProcessorVOP::DetectAllGroupLogoInfo(int group) {
    return StarByGroup(group, 60, &A::AnalyzeScreenGroupLogoInfo);
}
uint32_t CProcessorVOP::DetectAllGroupColorInfo(int group) {
    return StarByGroup(group, 61, &A::AnalyzeScreenGroupColorInfo);
}
uint32_t CProcessorVOP::DetectAllGroupExactColorInfo(int group) {
    return StarByGroup(group, 62, &A::AnalyzeScreenGroupExactColorInfo);
}
uint32_t CProcessorVOP::DetectAllGroupExactHdrInfo(int group) {
    return StarByGroup(group, 63, &A::AnalyzeScreenGroupHdrInfo);
}
uint32_t CProcessorVOP::DetectAllGroupSceneCount(int group) {
    // Has to precede the scene content, which takes its scene numbers from this answer when there
    // is a single processor.
    return StarByGroup(group, 70, &A::AnalyzePresetSceneCountInfo);
}
uint32_t CProcessorVOP::DetectAllGroupCuttingLineInfo(int group) {
    return StarByGroup(group, 73, &A::AnalyzeScreenGroupCuttingLineInfo);
}
uint32_t CProcessorVOP::DetectAllGroupStateInfo(int group) {
    return StarByGroup(group, 75, &A::AnalyzeScreenStateInfo);
}
uint32_t CProcessorVOP::DetectAllGroupSceneCycleContent(int group) {
    return StarByGroup(group, 76, &A::AnalyzeSceneCycleInfo);
}
uint32_t CProcessorVOP::DetectAllGroup3DInfo(int group) {
    return StarByGroup(group, 83, &A::AnalyzeScreenGroup3DInfo);
}
uint32_t CProcessorVOP::DetectAllGroupBackupInfo(int group) {
    return StarByGroup(group, 84, &A::AnalyzeScreenGroupSignalBackUp);
}
uint32_t CProcessorVOP::DetectAllGroupOtherInfo(int group) {
    return StarByGroup(group, 87, &A::AnalyzeScreenGroupOtherInfo);
}

uint32_t CProcessorVOP::DetectAllGroupSceneName(int group) {
    int total = 0;
    size_t lastAnswers = 0;
    for (int first = 0; first < kScenes; first += kScenesPerPass) {
        Block b = StarBlock(71);
        b[18] = uint8_t(group);
        b[20] = kScenesPerPass;
        // Scene numbers stand in every second byte from 22 on. The second pass puts 16 to 31 into
        // bytes 22 to 52, and the bytes between stay zero.
        for (int i = 0; i < kScenesPerPass; ++i) b[size_t(22 + 2 * i)] = uint8_t(first + i);
        // Set to zero in each pass, because StarQuery does not write them when the sending fails.
        int ok = 0;
        size_t answers = 0;
        const uint32_t rc = StarQuery(m_vecProcessorID, b.data(), &A::AnalyzePresetSceneNameInfo,
                                      false, &ok, &answers);
        // Gives up when a query could not be sent; a pass without accepted answers does not stop
        // the others.
        if (rc == RC_GENERAL_FAILURE) return rc;
        total += ok;
        lastAnswers = answers;
    }
    if (total == 0) return kStarNoneAnswered;
    return size_t(total) < lastAnswers ? kStarSomeAnswered : RC_OK;
}

uint32_t CProcessorVOP::DetectAllGroupSceneContent(int group) {
    std::vector<int> scenes;
    // A single processor is asked for the scenes its own count answer listed. With several, the
    // lists may differ, so all 128 numbers are tried.
    if (m_vecProcessorID.size() == 1 && m_vecProcessorID[0] != 0xFFFFFFFFu) {
        const CHwProcessorInfo* model = Model(m_vecProcessorID[0]);
        if (!model) return kNoModel;
        const SGroupSceneCountInfo* list = model->GetSceneCountInfo(group);
        // No scene list for the group means nothing to read, and so no error.
        if (!list) return RC_OK;
        // Caps the reported count at 128 before that many entries are copied from the list.
        const int n = std::min<int>(list->count, kScenes);
        scenes.assign(list->scenes, list->scenes + n);
    } else {
        for (int s = 0; s < kScenes; ++s) scenes.push_back(s);
    }
    for (int scene : scenes) {
        Block b = StarBlock(72);
        b[18] = uint8_t(group);
        // The scene goes low byte first into bytes 19 and 20, behind the group: scene 5 is sent as
        // 5 and 0.
        b[19] = uint8_t(scene);
        b[20] = uint8_t(scene >> 8);
        const uint32_t rc =
            StarQuery(m_vecProcessorID, b.data(), &A::AnalyzePresetScenePreviewInfo, false);
        // Scenes that nobody answers for are expected when all numbers are tried, so just a query
        // that could not be sent ends the loop.
        if (rc == RC_GENERAL_FAILURE) return rc;
    }
    return RC_OK;
}
