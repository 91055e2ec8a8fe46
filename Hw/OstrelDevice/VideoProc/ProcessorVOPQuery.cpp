// The queries of one video processor: processor, board and group shapes,
// and the composite reads built from them.
#include <algorithm>

#include "DeviceInfo.h"
#include "ProcessorVAnalyzer.h"
#include "ProcessorVInfo.h"
#include "ProcessorVOP.h"
#include "ResultCode.h"

namespace {
// kNoModel answers both for a processor without a model and for a missing CProcessorVInfo service,
// so a caller cannot tell the two apart by the code.
constexpr uint32_t kNoModel = 0xE0830040u;
// ProcessorVOPProject.cpp has its own kNoBoard with the value 1. Both sit in unnamed namespaces,
// so they stay apart only while the two files are compiled separately, and callers see a different
// code for a missing board depending on the method they called.
constexpr uint32_t kNoBoard = 0xE0830043u;
constexpr uint32_t kGroupRange = 0xE0830251u;
constexpr uint32_t kNoGroupObject = 0xE0830244u;
// The upper limit for the splice port count in DetectGroupSplicePortInfo. It also keeps the first
// port and the count of every block within the single bytes they are passed in.
constexpr int kMaxSplicePorts = 80;
// The three block sizes below split long lists over several frames: port names by 20, port
// coordinates by 48 and scene numbers by 16. Each loop that uses them sends a shorter last block
// for the rest.
constexpr int kNamesPerBlock = 20;
constexpr int kCoordinatesPerBlock = 48;
constexpr int kScenesPerBlock = 16;

using A = CProcessorVAnalyzer;

// The cast to unsigned catches negative numbers with the same comparison: -1 becomes 4294967295
// and is refused. 255 still passes and 256 does not, because the group travels as one byte and 256
// would go out as group 0.
bool GroupOutOfRange(int group) {
    return unsigned(group) > 255u;
}
}  // namespace

// Gives null both when there is no service and when GetProcessorInfo finds nothing for the id. A
// non-null result therefore also shows that Service() was there, which some methods below rely on
// when they use Service() without testing it.
CHwProcessorInfo* CProcessorVOP::Model(unsigned int id) const {
    CProcessorVInfo* service = Service();
    return service ? service->GetProcessorInfo(id) : nullptr;
}

// Hands the reply buffer of the last query to one analyzer method, chosen by a member pointer. The
// buffer is shared by all queries of this object, so the caller must still hold m_queryMutex from
// before the send, or another thread's answer could be parsed under this id.
uint32_t CProcessorVOP::Parse(unsigned int id, Parser parser) {
    CProcessorVInfo* service = Service();
    if (!service) return kNoModel;
    return (service->GetProcessorVAnalyzer()->*parser)(id, m_pReplyBuf.data(), int(m_replyLen));
}

// The common path of queries that address the processor as a whole. One lock spans the send and
// the parse, so the reply parsed is the one just received. The service is tested first so that
// nothing is sent when no analyzer could take the answer, and a failed send returns its own code
// without parsing.
uint32_t CProcessorVOP::QueryProcessor(unsigned int id, uint8_t frame, Parser parser) {
    const QueryLock lock(m_queryMutex);
    if (!Service()) return kNoModel;
    const uint32_t rc = DoDefaultDetect(id, frame);
    return rc != RC_OK ? rc : Parse(id, parser);
}

// The common path of queries to one board: the slot is turned into the protocol coordinate the
// frame needs, then sent and parsed under one lock. checkSlot adds an IsEffectiveBoard test that
// gives kNoBoard, and noModel is the code for a missing model, since the callers do not all report
// the same one.
uint32_t CProcessorVOP::QueryBoard(unsigned int id, int slot, uint8_t frame, Parser parser,
                                   bool checkSlot, uint32_t noModel) {
    const QueryLock lock(m_queryMutex);
    const CHwProcessorInfo* model = Model(id);
    if (!model) return noModel;
    if (checkSlot && !model->IsEffectiveBoard(slot)) return kNoBoard;
    SBoardProtocolCoordinate board;
    const uint32_t found = model->GetBoardMarkBySlotNum(slot, board);
    // With checkSlot false this is the only test of the slot, and the lookup's own code goes back
    // to the caller in place of kNoBoard. In both cases nothing has been sent yet.
    if (found != RC_OK) return found;
    const uint32_t rc = DoDetectByBoard(id, frame, board);
    return rc != RC_OK ? rc : Parse(id, parser);
}

// The common path of queries to one screen group. With checkRange set, a group that does not fit
// the frame's single byte is refused before anything is sent, so the cast below cannot turn it
// into another group's number.
uint32_t CProcessorVOP::QueryGroup(unsigned int id, int group, uint8_t frame, Parser parser,
                                   bool checkRange) {
    const QueryLock lock(m_queryMutex);
    if (!Service()) return kNoModel;
    if (checkRange && GroupOutOfRange(group)) return kGroupRange;
    const uint32_t rc = DoDetectByScreenGroup(id, frame, uint8_t(group));
    return rc != RC_OK ? rc : Parse(id, parser);
}

// ------------------------------------------------------ processor shape

uint32_t CProcessorVOP::DetectProcessorSimpleInfo(unsigned int id) {
    return QueryProcessor(id, 101, &A::AnalyzeProcessorSimpleInfo);
}

// Does not go through QueryProcessor because the model's status has to be set between the send and
// the parse. A simulated processor returns RC_OK at once, with nothing sent and its status left as
// it was.
uint32_t CProcessorVOP::DetectProcessorBasicInfo(unsigned int id) {
    const QueryLock lock(m_queryMutex);
    CHwProcessorInfo* model = Model(id);
    if (!model) return kNoModel;
    if (model->IsSimulativeProcessor()) return RC_OK;
    const uint32_t rc = DoDefaultDetect(id, 96);
    // The status records whether the processor answered, not whether the answer could be parsed:
    // it is already 1 when the analyzer runs, and a parse error does not take it back to 0.
    model->m_regularInfo.m_status = rc == RC_OK ? 1 : 0;
    return rc != RC_OK ? rc : Parse(id, &A::AnalyzeProcessorBasicInfo);
}

uint32_t CProcessorVOP::DetectProcessorNetInfo(unsigned int id) {
    return QueryProcessor(id, 97, &A::AnalyzeProcessorNetInfo);
}

uint32_t CProcessorVOP::DetectVSyncInfo(unsigned int id) {
    return QueryProcessor(id, 102, &A::AnalyzeVSyncInfo);
}

uint32_t CProcessorVOP::DetectFrequencyFrameInfo(unsigned int id) {
    return QueryProcessor(id, 108, &A::AnalyzeFrequencyFrameInfo);
}

uint32_t CProcessorVOP::DetectEncryptInfo(unsigned int id) {
    return QueryProcessor(id, 104, &A::AnalyzeEncryptInfo);
}

uint32_t CProcessorVOP::DetectPortGroupInfo(unsigned int id) {
    return QueryProcessor(id, 105, &A::AnalyzePortGroupInfo);
}

uint32_t CProcessorVOP::DetectPreviewVideoInfo(unsigned int id) {
    return QueryProcessor(id, 107, &A::AnalyzePreviewVideoInfo);
}

uint32_t CProcessorVOP::DetectAudioInfo(unsigned int id) {
    return QueryProcessor(id, 113, &A::AnalyzeAudioParamInfo);
}

// Written out in place of a QueryProcessor call so that the reply length can be looked at between
// the send and the parse.
uint32_t CProcessorVOP::DetectHotBackupInfo(unsigned int id) {
    const QueryLock lock(m_queryMutex);
    if (!Service()) return kNoModel;
    const uint32_t rc = DoDefaultDetect(id, 139);
    if (rc != RC_OK) return rc;
    // A processor without hot backup answers with nothing.
    if (m_replyLen == 0) return RC_OK;
    return Parse(id, &A::AnalyzeInputVideoBackup);
}

uint32_t CProcessorVOP::DetectCustomProductTypeInfo(unsigned int id) {
    return QueryProcessor(id, 126, &A::AnalyzeCustomProductTypeInfo);
}

uint32_t CProcessorVOP::DetectBoardCountInfo(unsigned int id) {
    return QueryProcessor(id, 98, &A::AnalyzeBoardCountInfo);
}

uint32_t CProcessorVOP::DetectInputBoardSourceInfo(unsigned int id) {
    return QueryProcessor(id, 99, &A::AnalyzeInputBoardSourceInfo);
}

uint32_t CProcessorVOP::DetectOutputBoardSourceInfo(unsigned int id) {
    return QueryProcessor(id, 100, &A::AnalyzeOutputBoardSourceInfo);
}

uint32_t CProcessorVOP::DetectInputVideoGrouping(unsigned int id) {
    // QueryProcessor tests only for the service. This extra test refuses an id without a model
    // before a frame goes out, and the next two queries do the same.
    if (!Model(id)) return kNoModel;
    return QueryProcessor(id, 122, &A::AnalyzeInputVideoGrouping);
}

uint32_t CProcessorVOP::DetectInputVideoGroupingCount(unsigned int id) {
    if (!Model(id)) return kNoModel;
    return QueryProcessor(id, 130, &A::AnalyzeInputVideoGroupingCount);
}

uint32_t CProcessorVOP::DetectInputVideoHotBackupInfo(unsigned int id) {
    // Uses the same frame and analyzer method as DetectHotBackupInfo, but asks for a model first
    // and passes an empty reply on to the analyzer, where the other method ends with RC_OK.
    if (!Model(id)) return kNoModel;
    return QueryProcessor(id, 139, &A::AnalyzeInputVideoBackup);
}

uint32_t CProcessorVOP::DetectOtherInfo(unsigned int id) {
    return QueryProcessor(id, 103, &A::AnalyzeOthreInfo);
}

uint32_t CProcessorVOP::DetectDeviceErrorCode(unsigned int) {
    return RC_OK;
}

// Sends the same frame 96 as DetectProcessorBasicInfo but reads one bit straight from the raw
// reply and leaves the model untouched. A processor that does not answer is reported as last and
// offline, so a loop that runs until last is true also ends there.
uint32_t CProcessorVOP::IsLastProcessor(unsigned int id, bool& last, bool& online) {
    const QueryLock lock(m_queryMutex);
    const uint32_t rc = DoDefaultDetect(id, 96);
    if (rc != RC_OK) {
        last = true;
        online = false;
        return rc;
    }
    // The length is tested first because the flag sits in byte 19, so at least 20 bytes must have
    // come; a shorter reply counts as not last. Only bit 0x10 matters: a byte of 0x30 gives true,
    // 0x2F gives false.
    last = m_replyLen > 19 && (m_pReplyBuf[19] & 0x10) != 0;
    online = true;
    return RC_OK;
}

// ---------------------------------------------------------- board shape

uint32_t CProcessorVOP::DetectVersionInfo(unsigned int id, int slot) {
    return QueryBoard(id, slot, 240, &A::AnalyzeVersionInfo, true, kNoModel);
}

uint32_t CProcessorVOP::DetectInputVideoNameInfo(unsigned int id, int slot) {
    return QueryBoard(id, slot, 1, &A::AnalyzeInpuVideoNameInfo, true, kNoModel);
}

uint32_t CProcessorVOP::DetectInputVideoSignalInfo(unsigned int id, int slot) {
    return QueryBoard(id, slot, 2, &A::AnalyzeInputVideoSignalInfo, true, kNoModel);
}

uint32_t CProcessorVOP::DetectInputVideoClipInfo(unsigned int id, int slot) {
    return QueryBoard(id, slot, 3, &A::AnalyzeInputVideoClipInfo, true, kNoModel);
}

uint32_t CProcessorVOP::DetectInputVideoEDIDInfo(unsigned int id, int slot) {
    return QueryBoard(id, slot, 4, &A::AnalyzeInputVideoEDIDInfo, true, kNoModel);
}

uint32_t CProcessorVOP::DetectInputVideoSubtitleInfo(unsigned int id, int slot) {
    return QueryBoard(id, slot, 5, &A::AnalyzeInputVideoSubtitleInfo, true, kNoModel);
}

uint32_t CProcessorVOP::DetectInputVideoLogoInfo(unsigned int id, int slot) {
    return QueryBoard(id, slot, 6, &A::AnalyzeInputVideoLogoInfo, true, kNoModel);
}

uint32_t CProcessorVOP::DetectInputVideoColorInfo(unsigned int id, int slot) {
    return QueryBoard(id, slot, 7, &A::AnalyzeInputVideoColorInfo, true, kNoModel);
}

uint32_t CProcessorVOP::DetectInputVideoBalancedInfo(unsigned int id, int slot) {
    return QueryBoard(id, slot, 8, &A::AnalyzeInputVideoBalancedInfo, true, kNoModel);
}

uint32_t CProcessorVOP::DetectInputVideo14WayColorInfo(unsigned int id, int slot) {
    // This query and the two after it report a missing model as RC_BAD_ARGUMENT, where the other
    // board queries give kNoModel. A caller that compares codes has to know both.
    return QueryBoard(id, slot, 9, &A::AnalyzeInputVideo14WayColorInfo, true, RC_BAD_ARGUMENT);
}

uint32_t CProcessorVOP::DetectInputVideoColorCurveInfo(unsigned int id, int slot) {
    return QueryBoard(id, slot, 10, &A::AnalyzeInputVideoColorCurveInfo, true, RC_BAD_ARGUMENT);
}

uint32_t CProcessorVOP::DetectInputVideo3DLUT(unsigned int id, int slot) {
    return QueryBoard(id, slot, 11, &A::AnalyzeInputVideo3DLUTInfo, true, RC_BAD_ARGUMENT);
}

uint32_t CProcessorVOP::DetectOutputVideoSignalInfo(unsigned int id, int slot) {
    // Both output queries pass false for checkSlot, so IsEffectiveBoard is not consulted and a
    // slot that cannot be found fails with the code of GetBoardMarkBySlotNum.
    return QueryBoard(id, slot, 144, &A::AnalyzeOutputVideoSignalInfo, false, kNoModel);
}

uint32_t CProcessorVOP::DetectOutputVideoNameInfo(unsigned int id, int slot) {
    return QueryBoard(id, slot, 145, &A::AnalyzeOutputVideoNameInfo, false, kNoModel);
}

uint32_t CProcessorVOP::DetectBoardNetworkCommunicationInfo(unsigned int id, int slot) {
    return QueryBoard(id, slot, 243, &A::AnalyzeBoardNetworkCommunicationInfo, true, kNoModel);
}

// Asks the same frame 243 with the same analyzer method as DetectBoardNetworkCommunicationInfo,
// but takes the coordinate from the service's board mark. IsEffectiveBoard is not asked here: a
// slot fails with kNoBoard only when it has no mark.
uint32_t CProcessorVOP::DetectInputBoardSt2110(unsigned int id, int slot) {
    const QueryLock lock(m_queryMutex);
    CProcessorVInfo* service = Service();
    if (!service) return kNoModel;
    const SBoardMark* mark = service->GetBoardMark(id, slot);
    if (!mark) return kNoBoard;
    const uint32_t rc = DoDetectByBoard(id, 243, CoordinateOf(*mark));
    return rc != RC_OK ? rc : Parse(id, &A::AnalyzeBoardNetworkCommunicationInfo);
}

// This and the next three queries take a ready protocol coordinate from the caller and look up no
// slot, so the coordinate is sent as given. DetectAllOutputPortInfo shows how one is filled from a
// board index.
uint32_t CProcessorVOP::DetectFiberPortInfo(unsigned int id, SBoardProtocolCoordinate& board) {
    const QueryLock lock(m_queryMutex);
    if (!Service()) return kNoModel;
    const uint32_t rc = DoDetectByBoard(id, 160, board);
    return rc != RC_OK ? rc : Parse(id, &A::AnalyzeFiberPortBasicInfo);
}

uint32_t CProcessorVOP::DetectNetPortInfo(unsigned int id, SBoardProtocolCoordinate& board) {
    const QueryLock lock(m_queryMutex);
    if (!Service()) return kNoModel;
    const uint32_t rc = DoDetectByBoard(id, 161, board);
    return rc != RC_OK ? rc : Parse(id, &A::AnalyzeNetPortBasicInfo);
}

uint32_t CProcessorVOP::DetectPortControlArea(unsigned int id, SBoardProtocolCoordinate& board) {
    const QueryLock lock(m_queryMutex);
    if (!Service()) return kNoModel;
    const uint32_t rc = DoDetectByBoard(id, 162, board);
    return rc != RC_OK ? rc : Parse(id, &A::AnalyzeNetPortControlArea);
}

// The one board query here that also names a fibre. DetectAllOutputPortInfo calls it once for each
// fibre, counting from 0.
uint32_t CProcessorVOP::DetectFiberVideoLoop(unsigned int id, SBoardProtocolCoordinate& board,
                                             int fibre) {
    const QueryLock lock(m_queryMutex);
    if (!Service()) return kNoModel;
    const uint32_t rc = DoDetectFiberBoard(id, 164, board, fibre);
    return rc != RC_OK ? rc : Parse(id, &A::AnalyzeFiberPortVideoLoop);
}

// ---------------------------------------------------------- group shape

uint32_t CProcessorVOP::DetectScreenGroupNameInfo(unsigned int id, int group) {
    return QueryGroup(id, group, 56, &A::AnalyzeScreenGroupNameInfo, true);
}

uint32_t CProcessorVOP::DetectScreenGroupEDIDInfo(unsigned int id, int group) {
    return QueryGroup(id, group, 57, &A::AnalyzeScreenGroupEDIDInfo, true);
}

uint32_t CProcessorVOP::DetectScreenGroupSubtitleInfo(unsigned int id, int group) {
    return QueryGroup(id, group, 59, &A::AnalyzeScreenGroupSubtitleInfo, true);
}

uint32_t CProcessorVOP::DetectScreenGroupLogoInfo(unsigned int id, int group) {
    return QueryGroup(id, group, 60, &A::AnalyzeScreenGroupLogoInfo, true);
}

uint32_t CProcessorVOP::DetectScreenGroupColorInfo(unsigned int id, int group) {
    return QueryGroup(id, group, 61, &A::AnalyzeScreenGroupColorInfo, true);
}

uint32_t CProcessorVOP::DetectScreenGroupExactColorInfo(unsigned int id, int group) {
    return QueryGroup(id, group, 62, &A::AnalyzeScreenGroupExactColorInfo, true);
}

uint32_t CProcessorVOP::DetectScreenGroupHdrInfo(unsigned int id, int group) {
    return QueryGroup(id, group, 63, &A::AnalyzeScreenGroupHdrInfo, true);
}

uint32_t CProcessorVOP::DetectScreenGroupOutputSpliceInfo(unsigned int id, int group) {
    return QueryGroup(id, group, 55, &A::AnalyzeScreenGroupSpliceInfo, true);
}

uint32_t CProcessorVOP::DetectScreenGroupCuttingLineInfo(unsigned int id, int group) {
    return QueryGroup(id, group, 73, &A::AnalyzeScreenGroupCuttingLineInfo, true);
}

uint32_t CProcessorVOP::DetectScreenStateInfo(unsigned int id, int group) {
    return QueryGroup(id, group, 75, &A::AnalyzeScreenStateInfo, false);
}

uint32_t CProcessorVOP::DetectScreenGroupVideoOutSpiltLineInfo(unsigned int id, int group) {
    return QueryGroup(id, group, 77, &A::AnalyzeScreenGroupVideoOutSpiltLineInfo, false);
}

uint32_t CProcessorVOP::DetectScreenGroupBackupInfo(unsigned int id, int group) {
    // A simulated device answers RC_OK without a frame here and in the two queries after this one.
    // DetectOneGroupTotalInfo runs all three, and a refusal would make every simulated group count
    // as failed.
    if (m_pDeviceInfo && m_pDeviceInfo->IsPrcSimulate()) return RC_OK;
    return QueryGroup(id, group, 84, &A::AnalyzeScreenGroupSignalBackUp, false);
}

uint32_t CProcessorVOP::DetectScreenGroup3DInfo(unsigned int id, int group) {
    if (m_pDeviceInfo && m_pDeviceInfo->IsPrcSimulate()) return RC_OK;
    return QueryGroup(id, group, 83, &A::AnalyzeScreenGroup3DInfo, false);
}

uint32_t CProcessorVOP::DetectScreenGroupOtherInfo(unsigned int id, int group) {
    if (m_pDeviceInfo && m_pDeviceInfo->IsPrcSimulate()) return RC_OK;
    return QueryGroup(id, group, 87, &A::AnalyzeScreenGroupOtherInfo, false);
}

uint32_t CProcessorVOP::DetectFilePathInfo(unsigned int id, int group) {
    return QueryGroup(id, group, 80, &A::AnalyzeFilePathInfo, false);
}

uint32_t CProcessorVOP::DetectSendPicProgress(unsigned int id, int group) {
    return QueryGroup(id, group, 81, &A::AnalyzeSendPicProgress, false);
}

uint32_t CProcessorVOP::DetectPresetSceneCountInfo(unsigned int id, int group) {
    return QueryGroup(id, group, 70, &A::AnalyzePresetSceneCountInfo, true);
}

// Reads the names of count outputs from first on, in one frame. It does not split long ranges
// itself: DetectGroupSplicePortInfo cuts the ports into blocks of 20 before calling it, and into
// blocks of 48 for the coordinates read by the next method.
uint32_t CProcessorVOP::DetectScreenGroupOutputNameInfo(unsigned int id, unsigned char group,
                                                        unsigned char first, unsigned char count) {
    const QueryLock lock(m_queryMutex);
    if (!Service()) return kNoModel;
    const uint32_t rc = DoDetectGroupOutputPortInfo(id, 48, group, first, count);
    return rc != RC_OK ? rc : Parse(id, &A::AnalyzeScreenGroupOutputNameInfo);
}

uint32_t CProcessorVOP::DetectScreenGroupOutputCoordinateInfo(unsigned int id, unsigned char group,
                                                              unsigned char first,
                                                              unsigned char count) {
    const QueryLock lock(m_queryMutex);
    if (!Service()) return kNoModel;
    const uint32_t rc = DoDetectGroupOutputPortInfo(id, 49, group, first, count);
    return rc != RC_OK ? rc : Parse(id, &A::AnalyzeScreenGroupOutputCoordinateInfo);
}

uint32_t CProcessorVOP::DetectScreenGroupSceneCycleContent(unsigned int id, int group) {
    const QueryLock lock(m_queryMutex);
    if (!Model(id)) return kNoModel;
    // Service() is used without a test because Model(id) has just returned a model, which it can
    // do only through the service.
    const SVRegularBasicInfo* basic = Service()->GetProcessorBasicInfo(id);
    if (!basic) return RC_BAD_ARGUMENT;
    // No basic-information bit is known to announce scene cycles: as with
    // the flag clear, nothing is asked.
    (void)group;
    return RC_OK;
}

// ------------------------------------------------------- composite reads

uint32_t CProcessorVOP::DetectInputVideoInfo(unsigned int id, int kind, unsigned int mask,
                                             int slot) {
    // Brings the board list up to date, then reads the input items that kind selects: 0 reads
    // eight items, 2 reads signal, clip and name, 3 reads the signal alone, and 1 reads what mask
    // names for the given slot. Kinds 0, 2 and 3 go through the input boards of the model.
    CHwProcessorInfo* model = Model(id);
    if (!model) return kNoModel;
    // A kind no caller may name is refused before anything goes out.
    if (kind < 0 || kind > 3) return RC_BAD_ARGUMENT;
    // The count is asked before the model is questioned about a change, and the board list further
    // down is taken only after a possible rebuild. In another order the loop would go through
    // boards from before the change.
    const uint32_t counted = DetectBoardCountInfo(id);
    if (counted != RC_OK) return counted;
    const SVRegularBasicInfo* basic = Service()->GetProcessorBasicInfo(id);
    if (!basic) return RC_BAD_ARGUMENT;
    if (model->IsBoardCountChanged()) model->CreatBoardInfoObjectEx();
    // The result is deliberately unused by the flow: a source query that fails does not keep the
    // items below from being read.
    DetectInputBoardSourceInfo(id);

    using Item = uint32_t (CProcessorVOP::*)(unsigned int, int);
    if (kind == 1) {
        static const struct {
            unsigned int bit;
            Item item;
        } kMasked[] = {
            {0x01, &CProcessorVOP::DetectInputVideoSignalInfo},
            {0x02, &CProcessorVOP::DetectInputVideoNameInfo},
            {0x04, &CProcessorVOP::DetectInputVideoClipInfo},
            {0x08, &CProcessorVOP::DetectInputVideoSubtitleInfo},
            {0x10, &CProcessorVOP::DetectInputVideoLogoInfo},
            {0x20, &CProcessorVOP::DetectInputVideoColorInfo},
            {0x40, &CProcessorVOP::DetectInputVideoEDIDInfo},
            {0x80, &CProcessorVOP::DetectInputVideoBalancedInfo},
        };
        uint32_t rc = RC_OK;
        // Items run in table order whatever the mask: 0x05 asks for the signal and then the clip.
        // Bits above 0x80 match nothing, and a mask without a known bit sends no item query and
        // returns RC_OK. The slot goes straight to each query, so here 0 does not stand for all
        // boards.
        for (const auto& m : kMasked)
            if (mask & m.bit) rc = (this->*m.item)(id, slot);
        return rc;
    }
    std::vector<Item> items;
    if (kind == 0) {
        items = {&CProcessorVOP::DetectInputVideoSignalInfo,
                 &CProcessorVOP::DetectInputVideoNameInfo,
                 &CProcessorVOP::DetectInputVideoClipInfo,
                 &CProcessorVOP::DetectInputVideoEDIDInfo,
                 &CProcessorVOP::DetectInputVideoSubtitleInfo,
                 &CProcessorVOP::DetectInputVideoLogoInfo,
                 &CProcessorVOP::DetectInputVideoColorInfo,
                 &CProcessorVOP::DetectInputVideoBalancedInfo};
        // 14-way colour, colour curves and 3D LUT follow only when announced,
        // and no basic-information bit is known to announce them.
    } else if (kind == 2) {
        items = {&CProcessorVOP::DetectInputVideoSignalInfo,
                 &CProcessorVOP::DetectInputVideoClipInfo,
                 &CProcessorVOP::DetectInputVideoNameInfo};
    } else {
        items = {&CProcessorVOP::DetectInputVideoSignalInfo};
    }
    std::vector<SBoardProtocolIndex> boards;
    model->GetVaildBoardMark(boards, enBoardClassInput);
    uint32_t rc = RC_OK;
    for (const SBoardProtocolIndex& b : boards) {
        // Slot 0 takes every input board in the list, and another value keeps only the board in
        // that slot. If no input board has it, no item is asked and the result stays RC_OK.
        if (slot != 0 && int(b.slotNum) != slot) continue;
        for (Item item : items) {
            rc = (this->*item)(id, int(b.slotNum));
            // Leaves the inner loop only: the remaining items of this board are skipped, and the
            // next board in the list is still asked.
            if (rc != RC_OK) break;
        }
    }
    return rc;
}

// Reads the full item set of every valid input board, one board per call, and goes on after a
// failure. The list is a local vector, so a rebuild of the model's boards inside
// DetectInputVideoInfo does not disturb the loop.
uint32_t CProcessorVOP::DetectAllInputVideoInfo(unsigned int id) {
    CHwProcessorInfo* model = Model(id);
    if (!model) return kNoModel;
    std::vector<SBoardProtocolIndex> boards;
    model->GetVaildBoardMark(boards, enBoardClassInput);
    bool any = false, failed = false;
    uint32_t last = RC_OK;
    for (const SBoardProtocolIndex& b : boards) {
        if (!b.bValid) continue;
        any = true;
        last = DetectInputVideoInfo(id, 0, 0, int(b.slotNum));
        if (last != RC_OK) failed = true;
    }
    // Without one valid input board the read counts as failed. Otherwise the last board's own
    // error is returned if it has one, and RC_GENERAL_FAILURE stands for a failure further up.
    // With two boards, a failure and then a success gives RC_GENERAL_FAILURE; a success and then a
    // failure gives the second board's code.
    if (!any) return RC_GENERAL_FAILURE;
    if (last != RC_OK) return last;
    return failed ? RC_GENERAL_FAILURE : RC_OK;
}

// Reads seven items of one board and stops at the first that fails, returning its code. Unlike
// DetectInputVideoInfo it neither asks for the board count nor rebuilds boards, so the model must
// already know the slot. The balanced item is not among the seven.
uint32_t CProcessorVOP::DetectOneInputVideoAllInfo(unsigned int id, int slot) {
    using Item = uint32_t (CProcessorVOP::*)(unsigned int, int);
    static const Item kItems[] = {
        &CProcessorVOP::DetectInputVideoNameInfo,     &CProcessorVOP::DetectInputVideoSignalInfo,
        &CProcessorVOP::DetectInputVideoClipInfo,     &CProcessorVOP::DetectInputVideoEDIDInfo,
        &CProcessorVOP::DetectInputVideoSubtitleInfo, &CProcessorVOP::DetectInputVideoLogoInfo,
        &CProcessorVOP::DetectInputVideoColorInfo,
    };
    for (Item item : kItems) {
        const uint32_t rc = (this->*item)(id, slot);
        if (rc != RC_OK) return rc;
    }
    return RC_OK;
}

// Counts the boards, rebuilds them whether or not the count changed, then reads the signal of each
// output board. The source query's result is not looked at, but the first signal query that fails
// ends the read with its code.
uint32_t CProcessorVOP::DetectAllOutputVideoInfo(unsigned int id) {
    CHwProcessorInfo* model = Model(id);
    if (!model) return kNoModel;
    const uint32_t counted = DetectBoardCountInfo(id);
    if (counted != RC_OK) return counted;
    model->CreatBoardInfoObjectEx();
    DetectOutputBoardSourceInfo(id);
    std::vector<SBoardProtocolIndex> boards;
    model->GetVaildBoardMark(boards, enBoardClassOutput);
    for (const SBoardProtocolIndex& b : boards) {
        const uint32_t rc = DetectOutputVideoSignalInfo(id, int(b.slotNum));
        if (rc != RC_OK) return rc;
    }
    return RC_OK;
}

uint32_t CProcessorVOP::DetectAllBoardVersionInfo(unsigned int id) {
    CHwProcessorInfo* model = Model(id);
    if (!model) return kNoModel;
    const uint32_t counted = DetectBoardCountInfo(id);
    if (counted != RC_OK) return counted;
    model->CreatBoardInfoObjectEx();
    std::vector<SBoardProtocolIndex> boards;
    model->GetVaildBoardMark(boards, enBoardClassAll);
    // Results are not collected: a board that does not answer must not keep the others from being
    // read. Once the count has succeeded the method returns RC_OK, so that code does not show that
    // every version arrived.
    for (const SBoardProtocolIndex& b : boards) DetectVersionInfo(id, int(b.slotNum));
    return RC_OK;
}

uint32_t CProcessorVOP::DetectAllBoardTemperatureInfo(unsigned int id) {
    // Held over the whole walk, so no other query under this mutex comes between two boards. The
    // board count is not asked here; the boards are those the model already has.
    const QueryLock lock(m_queryMutex);
    CHwProcessorInfo* model = Model(id);
    if (!model) return kNoModel;
    model->CreatBoardInfoObjectEx();
    std::vector<SBoardProtocolIndex> boards;
    model->GetVaildBoardMark(boards, enBoardClassAll);
    for (const SBoardProtocolIndex& b : boards) {
        SBoardProtocolCoordinate board;
        model->GetBoardMarkBySlotNum(int(b.slotNum), board);
        // Parsing is tied to a successful send because the shared buffer otherwise holds no answer
        // from this board. A silent board is passed over and the walk continues.
        if (DoDetectByBoard(id, 241, board) == RC_OK) Parse(id, &A::AnalyzeChipTemperatureInfo);
    }
    return RC_OK;
}

uint32_t CProcessorVOP::DetectBoardErrorRateInfo(unsigned int id, enumBoardClass boardClass) {
    // DetectBoardCountInfo below takes the same mutex again in QueryProcessor, so the mutex has to
    // allow repeated locking by one thread. With a plain one this method would block itself.
    const QueryLock lock(m_queryMutex);
    CHwProcessorInfo* model = Model(id);
    if (!model) return kNoModel;
    const uint32_t counted = DetectBoardCountInfo(id);
    if (counted != RC_OK) return counted;
    model->CreatBoardInfoObjectEx();
    std::vector<SBoardProtocolIndex> boards;
    model->GetVaildBoardMark(boards, boardClass);
    for (const SBoardProtocolIndex& b : boards) {
        SBoardProtocolCoordinate board;
        model->GetBoardMarkBySlotNum(int(b.slotNum), board);
        if (DoDetectByBoard(id, 242, board) == RC_OK) Parse(id, &A::AnalyzeBoardErrorRateInfo);
    }
    return RC_OK;
}

// Asks for the names of the scenes in the group's scene count record, up to 16 in a frame. That
// record must have been read before, as DetectScreenGroupSceneTotalInfo does: with no record or a
// count of 0 there is nothing to ask and the result is RC_OK.
uint32_t CProcessorVOP::DetectScreenGroupPresetSceneName(unsigned int id, int group) {
    const QueryLock lock(m_queryMutex);
    if (m_pDeviceInfo && m_pDeviceInfo->IsPrcSimulate()) return RC_OK;
    CHwProcessorInfo* model = Model(id);
    if (!model) return kNoModel;
    if (GroupOutOfRange(group)) return kGroupRange;
    const SGroupSceneCountInfo* list = model->GetSceneCountInfo(group);
    if (!list || list->count == 0) return RC_OK;
    // The number of entries the scenes array holds. The loop is bounded by the smaller of this and
    // count, so a count larger than the array cannot lead to reads past its end.
    const int room = int(sizeof list->scenes / sizeof list->scenes[0]);
    // The count is read again after every block: the answer may change it.
    for (int asked = 0; asked < std::min<int>(list->count, room);) {
        // The last block takes what is left. With 40 scenes the blocks are 16, 16 and 8: at asked
        // = 32 the minimum of 16 and 40 - 32 is 8.
        const int n = std::min(kScenesPerBlock, std::min<int>(list->count, room) - asked);
        StartBlock(71);
        m_pQueryBuf[18] = uint8_t(group);
        m_pQueryBuf[20] = uint8_t(n);
        for (int i = 0; i < n; ++i) {
            // Each scene number takes two bytes, low byte first, from byte 22 on. Scene 0x0102 at
            // i = 1 puts 0x02 in byte 24 and 0x01 in byte 25. A full block of 16 ends at byte 53.
            m_pQueryBuf[size_t(22 + 2 * i)] = uint8_t(list->scenes[asked + i]);
            m_pQueryBuf[size_t(23 + 2 * i)] = uint8_t(list->scenes[asked + i] >> 8);
        }
        // The loop condition makes n at least 1, so asked grows on every pass and the loop ends
        // after at most room scenes, even if the answers keep changing the count.
        asked += n;
        const uint32_t rc = SendQuery(id);
        if (rc != RC_OK) return rc;
        const uint32_t parsed = Parse(id, &A::AnalyzePresetSceneNameInfo);
        if (parsed != RC_OK) return parsed;
        // Fetched again because the parse may have changed the model's record. If the record is
        // gone there are no more scenes to ask, and the names read so far stand.
        list = model->GetSceneCountInfo(group);
        if (!list) return RC_OK;
    }
    return RC_OK;
}

// Reads the scenes' contents one scene per frame, where the names go in blocks. The first send or
// parse that fails ends the read, and the contents of the scenes before it have already been
// parsed.
uint32_t CProcessorVOP::DetectScreenGroupPresetSceneContent(unsigned int id, int group) {
    const QueryLock lock(m_queryMutex);
    CHwProcessorInfo* model = Model(id);
    if (!model) return kNoModel;
    const SGroupSceneCountInfo* list = model->GetSceneCountInfo(group);
    const int room = list ? int(sizeof list->scenes / sizeof list->scenes[0]) : 0;
    for (int i = 0; list && i < std::min<int>(list->count, room); ++i) {
        // Tested only when there is a scene to ask for, so a group without a scene record gives
        // RC_OK whatever its number, while DetectScreenGroupPresetSceneName refuses the number
        // first.
        if (GroupOutOfRange(group)) return kGroupRange;
        const uint32_t rc = DoDetectByScene(id, 72, uint8_t(group), list->scenes[i]);
        if (rc != RC_OK) return rc;
        const uint32_t parsed = Parse(id, &A::AnalyzePresetScenePreviewInfo);
        if (parsed != RC_OK) return parsed;
        list = model->GetSceneCountInfo(group);
    }
    return RC_OK;
}

// ------------------------------------------ groups, ports and scenes

uint32_t CProcessorVOP::DetectScreenGroupCountInfo(unsigned int id) {
    return QueryProcessor(id, 74, &A::AnalyzeScreenGroupCountInfo);
}

// Asks for the group count and rebuilds the group objects only when the model reports a change.
// With an unchanged count the existing objects stay, along with what was read into them.
uint32_t CProcessorVOP::DetectGroupVaildCountForBuildObject(unsigned int id) {
    const uint32_t rc = DetectScreenGroupCountInfo(id);
    if (rc != RC_OK) return rc;
    CHwProcessorInfo* model = Model(id);
    if (!model) return kNoModel;
    if (!model->IsGroupCountChanged()) return RC_OK;
    // The old objects are cleared before new ones are created. Swapping the two calls would clear
    // the objects just made.
    model->ClearScreenGroupObject();
    return model->CreateScreenGroupInfoObject();
}

uint32_t CProcessorVOP::DetectCurrentGroupTotalInfo(unsigned int id) {
    const CHwProcessorInfo* model = Model(id);
    if (!model) return kNoModel;
    return DetectOneGroupTotalInfo(id, model->GetCurrentGroupIndex());
}

// Reads everything about one group and carries on past failures, so one lost reply costs one item
// and not the rest of the group.
uint32_t CProcessorVOP::DetectOneGroupTotalInfo(unsigned int id, int group) {
    if (!Model(id)) return RC_BAD_ARGUMENT;
    using Item = uint32_t (CProcessorVOP::*)(unsigned int, int);
    // The entries share one signature so that a loop can call them. DetectGroupSplicePortInfo
    // takes a third argument and does not fit, so nullptr holds its place in the order and the
    // loop calls it directly with 3, for names and coordinates together.
    static const Item kItems[] = {
        &CProcessorVOP::DetectScreenGroupNameInfo,
        &CProcessorVOP::DetectScreenGroupEDIDInfo,
        &CProcessorVOP::DetectScreenGroupColorInfo,
        &CProcessorVOP::DetectScreenGroupOutputSpliceInfo,
        &CProcessorVOP::DetectScreenGroupCuttingLineInfo,
        &CProcessorVOP::DetectScreenStateInfo,
        nullptr,  // the outputs, names and coordinates
        &CProcessorVOP::DetectScreenGroupLayerInfo,
        &CProcessorVOP::DetectScreenGroupSceneTotalInfo,
        &CProcessorVOP::DetectScreenGroupExactColorInfo,
        &CProcessorVOP::DetectScreenGroupHdrInfo,
        &CProcessorVOP::DetectScreenGroupBackupInfo,
        &CProcessorVOP::DetectScreenGroup3DInfo,
    };
    bool failed = false;
    for (Item item : kItems) {
        const uint32_t rc =
            item ? (this->*item)(id, group) : DetectGroupSplicePortInfo(id, group, 3);
        if (rc != RC_OK) failed = true;
    }
    const uint32_t last = DetectScreenGroupOtherInfo(id, group);
    // The last query's own code takes precedence. A failure in the table is remembered only as a
    // flag, so if the name query fails and this one succeeds the caller gets RC_GENERAL_FAILURE
    // and not the name query's code.
    if (last != RC_OK) return last;
    return failed ? RC_GENERAL_FAILURE : RC_OK;
}

uint32_t CProcessorVOP::DetectAllGroupTotalInfo(unsigned int id) {
    const CHwProcessorInfo* model = Model(id);
    if (!model) return kNoModel;
    // A copy, not a reference: the queries in the loop parse their answers into the same model,
    // and the walk should not depend on what they do to its list.
    const SScreenGroupIndexInfo list = *model->GetScreenGroupIndexInfo();
    if (list.count < 1) {
        // No groups counts as a failed read and marks the groups as unread. The mark for the
        // scenes is left as it was.
        MarkGroupsRead(id, false);
        return RC_GENERAL_FAILURE;
    }
    // Every listed group in order, a failed one once more (a reply lost on
    // the way): a group that fails again is reported, and the groups after
    // it are still read.
    const size_t n = std::min(size_t(list.count), list.groupIndexes.size());
    uint32_t first = RC_OK;
    for (size_t i = 0; i < n; ++i) {
        uint32_t rc = DetectOneGroupTotalInfo(id, list.groupIndexes[i]);
        if (rc != RC_OK) rc = DetectOneGroupTotalInfo(id, list.groupIndexes[i]);
        // Keeps the code of the first group that failed twice; later failures do not replace it. A
        // group that succeeds on its second read leaves no trace here.
        if (rc != RC_OK && first == RC_OK) first = rc;
    }
    MarkGroupsRead(id, first == RC_OK);
    // A group read in part keeps the groups known before whole, scenes too.
    MarkScenesRead(id, true);
    return first;
}

// A model whose groups missed answers is marked: a copy of one built afresh
// would show a processor without its windows or its canvas.
void CProcessorVOP::MarkGroupsRead(unsigned int id, bool whole) {
    // The model stores the opposite of whole, so true clears the mark. The model is looked up by
    // id, and without one the call does nothing; the two methods below work the same way.
    if (CHwProcessorInfo* model = Model(id)) model->SetGroupsUnread(!whole);
}

// The same for the preset scenes alone.
void CProcessorVOP::MarkScenesRead(unsigned int id, bool whole) {
    if (CHwProcessorInfo* model = Model(id)) model->SetScenesUnread(!whole);
}

// The same for the net ports: a port of a board built afresh whose area
// went unanswered stands at 0, 0.
void CProcessorVOP::MarkPortAreasRead(unsigned int id, bool whole) {
    if (CHwProcessorInfo* model = Model(id)) model->SetPortAreasUnread(!whole);
}

// Reads only the names and stops at the first group that fails. An empty list gives RC_OK here,
// while DetectAllGroupTotalInfo treats it as a failure.
uint32_t CProcessorVOP::DetectAllScreenGroupNameInfo(unsigned int id) {
    const CHwProcessorInfo* model = Model(id);
    if (!model) return kNoModel;
    const SScreenGroupIndexInfo list = *model->GetScreenGroupIndexInfo();
    // The count is tested for being positive before the cast: -1 as a size_t would be huge, and
    // the minimum would then be the whole list.
    const size_t n = list.count > 0 ? std::min(size_t(list.count), list.groupIndexes.size()) : 0;
    for (size_t i = 0; i < n; ++i) {
        const uint32_t rc = DetectScreenGroupNameInfo(id, list.groupIndexes[i]);
        if (rc != RC_OK) return rc;
    }
    return RC_OK;
}

// Reads the output ports of one group in blocks. Bit 1 of parts asks for the names and bit 2 for
// the coordinates, so 3 reads both. A processor that is not a video output processor has nothing
// to read and gives RC_OK.
uint32_t CProcessorVOP::DetectGroupSplicePortInfo(unsigned int id, int group, unsigned int parts) {
    CHwProcessorInfo* model = Model(id);
    if (!model) return kNoModel;
    if (!model->IsVideoOutputProcessor()) return RC_OK;
    const uint32_t n = model->GetProcessorBasicInfo()->SplicePortCount();
    // The port count comes from the basic information, which must have been read before. Only 1 to
    // 80 is accepted, and this is tested before the count is used to create port objects.
    if (n < 1 || n > uint32_t(kMaxSplicePorts)) return RC_GENERAL_FAILURE;
    CScreenGroupInfo* object = model->GetGroupInfo(group);
    // The outputs belong to the group's object; without it nothing is read.
    if (!object) return kNoGroupObject;
    // The port objects are created before the first query goes out, so that they exist when the
    // answers are parsed.
    object->CreatSplicePortObject(int(n));
    const uint8_t g = uint8_t(group);
    if (parts & 1) {
        for (uint32_t first = 0; first < n; first += kNamesPerBlock) {
            // The last block is cut to the ports left. 50 ports give name blocks of 20, 20 and 10,
            // and the coordinate loop below splits the same 50 into 48 and 2.
            const uint32_t count = std::min<uint32_t>(kNamesPerBlock, n - first);
            const uint32_t rc =
                DetectScreenGroupOutputNameInfo(id, g, uint8_t(first), uint8_t(count));
            if (rc != RC_OK) return rc;
        }
    }
    if (parts & 2) {
        for (uint32_t first = 0; first < n; first += kCoordinatesPerBlock) {
            const uint32_t count = std::min<uint32_t>(kCoordinatesPerBlock, n - first);
            const uint32_t rc =
                DetectScreenGroupOutputCoordinateInfo(id, g, uint8_t(first), uint8_t(count));
            if (rc != RC_OK) return rc;
        }
    }
    // A parts value with neither bit set has read nothing and is reported as a failure, though the
    // port objects have been created by then. Other bits are ignored: 5 reads the names and
    // returns RC_OK.
    return (parts & 3) ? RC_OK : RC_GENERAL_FAILURE;
}

uint32_t CProcessorVOP::DetectScreenGroupLayerInfo(unsigned int id, int group) {
    const QueryLock lock(m_queryMutex);
    CHwProcessorInfo* model = Model(id);
    if (!model) return kNoModel;
    if (GroupOutOfRange(group)) return kGroupRange;
    // A group without its object is refused before anything goes out; the
    // layers are cleared only once the answer came, so that a query that
    // failed leaves them as they were.
    if (!model->GetGroupInfo(group)) return model->ClearScreenGroupLayerInfoObject(uint8_t(group));
    const uint32_t rc = DoDetectByScreenGroup(id, 58, uint8_t(group));
    if (rc != RC_OK) return rc;
    // Clearing comes before the parse, so the analyzer starts from a group without old layers. The
    // reply waits in the shared buffer meanwhile, which is why the lock must cover the clearing
    // too.
    const uint32_t cleared = model->ClearScreenGroupLayerInfoObject(uint8_t(group));
    if (cleared != RC_OK) return cleared;
    return Parse(id, &A::AnalyzeScreenGroupLayerInfo);
}

uint32_t CProcessorVOP::DetectScreenGroupSceneTotalInfo(unsigned int id, int group) {
    using Item = uint32_t (CProcessorVOP::*)(unsigned int, int);
    // The order matters: the count query comes first because the name and content queries go
    // through the scene record kept in the model. The first failure ends the sequence, so names
    // are not asked from a record that could not be refreshed.
    static const Item kItems[] = {
        &CProcessorVOP::DetectPresetSceneCountInfo,
        &CProcessorVOP::DetectScreenGroupPresetSceneName,
        &CProcessorVOP::DetectScreenGroupPresetSceneContent,
        &CProcessorVOP::DetectScreenGroupSceneCycleContent,
    };
    uint32_t rc = RC_OK;
    for (Item item : kItems) {
        rc = (this->*item)(id, group);
        if (rc != RC_OK) return rc;
    }
    return rc;
}

// Refreshes the basic information and the board list, then reads the fibre and net ports of each
// output board. Only the first two queries can end it with an error of their own; answers lost
// later show up in the port area mark and not in the returned code.
uint32_t CProcessorVOP::DetectAllOutputPortInfo(unsigned int id) {
    CHwProcessorInfo* model = Model(id);
    if (!model) return kNoModel;
    // The basic information has to come first because the fibre count used further down is taken
    // from it.
    uint32_t rc = DetectProcessorBasicInfo(id);
    if (rc == RC_OK) rc = DetectBoardCountInfo(id);
    if (rc != RC_OK) return rc;
    model->CreatBoardInfoObjectEx();
    // Gathers whether the port data is complete: the source query, the net port query and the
    // control area query of each board all have to succeed. Results of the fibre queries do not
    // count.
    bool whole = DetectOutputBoardSourceInfo(id) == RC_OK;
    std::vector<SBoardProtocolIndex> boards;
    model->GetVaildBoardMark(boards, enBoardClassOutput);
    const SVRegularBasicInfo* basic = Service()->GetProcessorBasicInfo(id);
    if (!basic) return kNoModel;
    const int fibres = int(basic->fiberPortCount);
    for (const SBoardProtocolIndex& b : boards) {
        // The coordinate is filled from the board index itself, without a lookup by slot, because
        // the port queries take a coordinate and not a slot number.
        SBoardProtocolCoordinate board;
        board.slotNum = uint16_t(b.slotNum);
        board.boardType = uint8_t(b.boardType);
        board.boardIndex = uint8_t(b.boardIndex);
        // Without fibres both fibre queries are left out. With a count of 4 the loop query runs
        // for fibres 0 to 3, after one query for the ports of the whole board.
        if (fibres > 0) {
            DetectFiberPortInfo(id, board);
            for (int f = 0; f < fibres; ++f) DetectFiberVideoLoop(id, board, f);
        }
        if (DetectNetPortInfo(id, board) != RC_OK) whole = false;
        if (DetectPortControlArea(id, board) != RC_OK) whole = false;
    }
    // Set once after all boards, so one missing answer marks the areas of the whole processor as
    // unread. The error returns above leave the earlier mark in place.
    MarkPortAreasRead(id, whole);
    return RC_OK;
}
